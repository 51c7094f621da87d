#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// A configuration table that cannot be read: names the table, the record and what was wrong.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The binary codec of the configuration tables.
namespace ParseUtil {

/// Reads the big-endian fields of a configuration table, never past its end. Strings are an int16 byte count and
/// UTF-8 bytes; arrays and lists a uint16 count and their elements. An array of count 0 is absent, a list of count 0
/// is empty.
class Reader {
public:
    static constexpr int MAX_STRING_BYTES = 2048;

    Reader(std::span<const uint8_t> data, std::string tableName) : bytes(data), table(std::move(tableName)) {}

    /// Names the record now being read, for errors: "record 3 (id \"cup\")".
    void SetRecord(std::string label) { record = std::move(label); }
    /// Names the field now being read, for errors.
    void SetField(const char* name) { field = name; }
    size_t Remaining() const { return bytes.size() - position; }

    uint8_t ReadByte() { return Take(1)[0]; }
    bool ReadBool() { return ReadByte() == 1; }
    uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadUnsigned(2)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    int32_t ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadUnsigned(4))); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadUnsigned(8)); }
    float ReadFloat32() { return std::bit_cast<float>(static_cast<uint32_t>(ReadUnsigned(4))); }

    std::string ReadString() {
        int16_t count = ReadInt16();
        if (count < 0 || count > MAX_STRING_BYTES) Fail("a text of " + std::to_string(count) + " bytes");
        auto text = Take(static_cast<size_t>(count));
        return std::string(reinterpret_cast<const char*>(text.data()), text.size());
    }

    std::optional<std::vector<int32_t>> ReadInt32Array() { return Absent(ReadInt32List()); }
    std::optional<std::vector<float>> ReadFloat32Array() { return Absent(ReadList(&Reader::ReadFloat32)); }
    std::optional<std::vector<std::string>> ReadStringArray() { return Absent(ReadStringList()); }
    std::optional<std::vector<uint8_t>> ReadByteArray() { return Absent(ReadList(&Reader::ReadByte)); }
    std::vector<int32_t> ReadInt32List() { return ReadList(&Reader::ReadInt32); }
    std::vector<std::string> ReadStringList() { return ReadList(&Reader::ReadString); }

    [[noreturn]] void Fail(const std::string& reason) const {
        std::string where = table;
        if (!record.empty()) where += ": " + record;
        if (field) where += std::string(": field ") + field;
        throw TableError(where + ": " + reason);
    }

private:
    std::span<const uint8_t> Take(size_t count) {
        if (count > Remaining())
            Fail("ends after " + std::to_string(Remaining()) + " of " + std::to_string(count) + " bytes");
        auto taken = bytes.subspan(position, count);
        position += count;
        return taken;
    }
    uint64_t ReadUnsigned(size_t size) {
        uint64_t value = 0;
        for (uint8_t byte : Take(size)) value = value << 8 | byte;
        return value;
    }
    template <typename T>
    std::vector<T> ReadList(T (Reader::*element)()) {
        uint16_t count = ReadUInt16();
        std::vector<T> list;
        for (uint16_t i = 0; i < count; ++i) list.push_back((this->*element)());
        return list;
    }
    template <typename T>
    static std::optional<std::vector<T>> Absent(std::vector<T> list) {
        if (list.empty()) return std::nullopt;
        return list;
    }

    std::span<const uint8_t> bytes;
    size_t position = 0;
    std::string table;
    std::string record;
    const char* field = nullptr;
};

/// The exact inverse of Reader, for the tool that makes the tables.
class Writer {
public:
    std::vector<uint8_t> bytes;

    void WriteByte(uint8_t value) { bytes.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteUInt16(uint16_t value) { WriteUnsigned(value, 2); }
    void WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }
    void WriteInt32(int32_t value) { WriteUnsigned(static_cast<uint32_t>(value), 4); }
    void WriteLong(int64_t value) { WriteUnsigned(static_cast<uint64_t>(value), 8); }
    void WriteFloat32(float value) { WriteUnsigned(std::bit_cast<uint32_t>(value), 4); }

    /// False, writing nothing, for a text over Reader::MAX_STRING_BYTES.
    bool WriteString(const std::string& text) {
        if (text.size() > Reader::MAX_STRING_BYTES) return false;
        WriteInt16(static_cast<int16_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return true;
    }
    /// False, writing nothing, when the list is too long or holds a text that is.
    bool WriteList(const std::vector<int32_t>& list) {
        return WriteElements(list, [this](int32_t v) { return WriteInt32(v), true; });
    }
    bool WriteList(const std::vector<float>& list) {
        return WriteElements(list, [this](float v) { return WriteFloat32(v), true; });
    }
    bool WriteList(const std::vector<uint8_t>& list) {
        return WriteElements(list, [this](uint8_t v) { return WriteByte(v), true; });
    }
    bool WriteList(const std::vector<std::string>& list) {
        return WriteElements(list, [this](const std::string& v) { return WriteString(v); });
    }
    /// An absent array is written as count 0.
    template <typename T>
    bool WriteArray(const std::optional<std::vector<T>>& array) {
        return WriteList(array.value_or(std::vector<T>{}));
    }

private:
    static constexpr size_t MAX_ELEMENTS = 65535;

    void WriteUnsigned(uint64_t value, size_t size) {
        for (size_t i = size; i-- > 0;) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    template <typename List, typename Put>
    bool WriteElements(const List& list, Put put) {
        if (list.size() > MAX_ELEMENTS) return false;
        size_t start = bytes.size();
        WriteUInt16(static_cast<uint16_t>(list.size()));
        for (const auto& element : list) {
            if (!put(element)) {
                bytes.resize(start);
                return false;
            }
        }
        return true;
    }
};

}  // namespace ParseUtil
