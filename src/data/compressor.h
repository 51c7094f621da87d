#pragma once
#include <optional>
#include <string>
#include <string_view>

/// The compression that every archive text passes through on its way to and from a file: a zlib stream.
namespace Compressor {

/// Archives and pixels larger than this after decompression are refused as damaged, so that a bad file cannot
/// exhaust memory.
inline constexpr size_t MAX_UNCOMPRESSED_BYTES = 64u << 20;

std::string Compress(std::string_view bytes);
/// The bytes that Compress was given; empty for empty input; nothing when the stream is damaged, cut short,
/// followed by other bytes, or over MAX_UNCOMPRESSED_BYTES.
std::optional<std::string> Uncompress(std::string_view bytes);

/// Base64 of the compressed bytes, and back.
std::string CompressToString(std::string_view bytes);
std::optional<std::string> UncompressToBytes(std::string_view text);

}  // namespace Compressor
