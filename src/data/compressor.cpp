/*
 * Turns bytes into a zlib stream and back, with Base64 around it for the text form.
 * CompressToString compresses and then encodes; UncompressToBytes runs the two steps in reverse.
 * Both decoding steps return nothing for input they refuse, and a refusal in the first ends the
 * call.
 */
#include "data/compressor.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace Compressor {
namespace {

constexpr size_t CHUNK_BYTES = 16384;
constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// zlib's next_in may be declared without const, but zlib does not write to its input.
Bytef* In(std::string_view bytes) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit digits; missing bytes count as 0 and show
        // as '='. "Ma" gives "TWE=".
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) group |= static_cast<uint8_t>(bytes[i + 2]);
        text += BASE64[group >> 18 & 63];
        text += BASE64[group >> 12 & 63];
        text += i + 1 < bytes.size() ? BASE64[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? BASE64[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<uint8_t>(BASE64[i])] = i;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t group = 0;
        int padding = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            bool last = i + 4 == text.size();
            // Padding may fill just the last two places of the last group, and no digit may follow
            // it: "TW=E" is refused.
            if (c == '=' && last && j >= 2) {
                ++padding;
                group <<= 6;
                continue;
            }
            // The cast to uint8_t keeps bytes above 127 from becoming a negative index.
            if (padding || value[static_cast<uint8_t>(c)] < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value[static_cast<uint8_t>(c)]);
        }
        bytes += static_cast<char>(group >> 16 & 255);
        // One '=' leaves two bytes and two leave one, so "TWE=" gives back "Ma".
        if (padding < 2) bytes += static_cast<char>(group >> 8 & 255);
        if (padding < 1) bytes += static_cast<char>(group & 255);
    }
    return bytes;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    // compressBound gives the worst-case size; compress2 then puts the real length into size, to
    // which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, In(bytes), static_cast<uLong>(bytes.size()),
              Z_DEFAULT_COMPRESSION);
    out.resize(size);
    return out;
}

std::optional<std::string> Uncompress(std::string_view bytes) {
    if (bytes.empty()) return std::string();
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    std::array<char, CHUNK_BYTES> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Tested after each chunk, so the output passes the limit by at most one chunk. The error
        // status ends the loop and makes the result count as not whole.
        if (out.size() > MAX_UNCOMPRESSED_BYTES) status = Z_MEM_ERROR;
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the stream was cut short
    }
    // Bytes left after the end of the stream also make it invalid.
    bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    // Comes before both returns, so that zlib's state is freed on failure too.
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

std::string CompressToString(std::string_view bytes) {
    return Base64Encode(Compress(bytes));
}

std::optional<std::string> UncompressToBytes(std::string_view text) {
    auto compressed = Base64Decode(text);
    if (!compressed) return std::nullopt;
    return Uncompress(*compressed);
}

}  // namespace Compressor
