#pragma once
#include <string>
#include <vector>

#include "data/compose_data.h"
#include "data/item_data.h"
#include "data/parse_util.h"

/// The two configuration tables as bytes. "item.bytes": an int32 record count, then the records, each its fields in
/// table order with nothing between them. "compose.bytes": an int32 rule count, then three strings per rule.
/// Both are read before descrambling is undone by the caller, and written without it.
namespace ConfigTable {

inline constexpr const char* ITEM_TABLE = "item.bytes";
inline constexpr const char* COMPOSE_TABLE = "compose.bytes";

namespace detail {

struct FieldReader {
    ParseUtil::Reader& in;

    void operator()(const char* name, std::string& field) { Read(name, field, &ParseUtil::Reader::ReadString); }
    void operator()(const char* name, uint8_t& field) { Read(name, field, &ParseUtil::Reader::ReadByte); }
    void operator()(const char* name, bool& field) { Read(name, field, &ParseUtil::Reader::ReadBool); }
    void operator()(const char* name, int32_t& field) { Read(name, field, &ParseUtil::Reader::ReadInt32); }
    void operator()(const char* name, float& field) { Read(name, field, &ParseUtil::Reader::ReadFloat32); }
    void operator()(const char* name, std::optional<std::vector<int32_t>>& field) {
        Read(name, field, &ParseUtil::Reader::ReadInt32Array);
    }
    void operator()(const char* name, std::optional<std::vector<std::string>>& field) {
        Read(name, field, &ParseUtil::Reader::ReadStringArray);
    }
    void operator()(const char* name, Color32& field) {
        in.SetField(name);
        field.r = in.ReadByte();
        field.g = in.ReadByte();
        field.b = in.ReadByte();
        field.a = 255;
    }

    template <typename T, typename R>
    void Read(const char* name, T& field, R (ParseUtil::Reader::*read)()) {
        in.SetField(name);
        field = (in.*read)();
    }
};

struct FieldWriter {
    ParseUtil::Writer& out;
    const char* failedField = nullptr;  // the first field that could not be written

    void operator()(const char* name, const std::string& field) { Check(name, out.WriteString(field)); }
    void operator()(const char*, uint8_t field) { out.WriteByte(field); }
    void operator()(const char*, bool field) { out.WriteBool(field); }
    void operator()(const char*, int32_t field) { out.WriteInt32(field); }
    void operator()(const char*, float field) { out.WriteFloat32(field); }
    template <typename T>
    void operator()(const char* name, const std::optional<std::vector<T>>& field) {
        Check(name, out.WriteArray(field));
    }
    void operator()(const char*, const Color32& field) {
        out.WriteByte(field.r);
        out.WriteByte(field.g);
        out.WriteByte(field.b);
    }

    void Check(const char* name, bool written) {
        if (!written && !failedField) failedField = name;
    }
};

inline int32_t ReadCount(ParseUtil::Reader& in, const char* what) {
    in.SetField(what);
    int32_t count = in.ReadInt32();
    if (count < 0) in.Fail("a count of " + std::to_string(count));
    in.SetField(nullptr);
    return count;
}

}  // namespace detail

/// Throws TableError naming the table, the record and the field when the bytes end early or hold a bad count.
inline std::vector<ItemData> ReadItemTable(std::span<const uint8_t> bytes) {
    ParseUtil::Reader in(bytes, ITEM_TABLE);
    int32_t count = detail::ReadCount(in, "record count");
    std::vector<ItemData> records;
    detail::FieldReader reader{in};
    for (int32_t i = 0; i < count; ++i) {
        in.SetRecord("record " + std::to_string(i + 1) + " of " + std::to_string(count));
        ItemData record;
        reader("id", record.id);
        in.SetRecord("record " + std::to_string(i + 1) + " (id \"" + record.id + "\")");
        VisitItemFields(record, [&](const char* name, auto& field) {
            if (&field != static_cast<void*>(&record.id)) reader(name, field);
        });
        records.push_back(std::move(record));
    }
    in.SetField(nullptr);
    if (in.Remaining() != 0) in.Fail(std::to_string(in.Remaining()) + " bytes after the last record");
    return records;
}

inline std::vector<ComposeData> ReadComposeTable(std::span<const uint8_t> bytes) {
    ParseUtil::Reader in(bytes, COMPOSE_TABLE);
    int32_t count = detail::ReadCount(in, "rule count");
    std::vector<ComposeData> rules;
    detail::FieldReader reader{in};
    for (int32_t i = 0; i < count; ++i) {
        in.SetRecord("rule " + std::to_string(i + 1) + " of " + std::to_string(count));
        ComposeData rule;
        reader("id1", rule.id1);
        reader("id2", rule.id2);
        reader("id3", rule.id3);
        rules.push_back(std::move(rule));
    }
    in.SetField(nullptr);
    if (in.Remaining() != 0) in.Fail(std::to_string(in.Remaining()) + " bytes after the last rule");
    return rules;
}

/// Writes one record; the name of the first field too long to write, else nothing.
inline const char* WriteItemRecord(ParseUtil::Writer& out, const ItemData& record) {
    detail::FieldWriter writer{out};
    VisitItemFields(record, writer);
    return writer.failedField;
}

}  // namespace ConfigTable
