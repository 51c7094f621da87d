#pragma once
// The JSON behind ArchiveObject, for the data folder's own source files only.
#include <nlohmann/json.hpp>

#include "data/archive_object.h"

struct ArchiveObject::Impl {
    nlohmann::json json = nlohmann::json::object();
};

struct ArchiveJson {
    static nlohmann::json& Of(ArchiveObject& object) { return object.impl->json; }
    static const nlohmann::json& Of(const ArchiveObject& object) { return object.impl->json; }
    static ArchiveObject From(nlohmann::json json) {
        ArchiveObject object;
        object.impl->json = std::move(json);
        return object;
    }
};

/// Text of JSON whose strings may hold bytes that are not UTF-8 (they are replaced, never thrown on).
inline std::string DumpJson(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
