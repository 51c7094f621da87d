/*
 * Keeps one record as a JSON object and converts values on the way in and out. Setters replace
 * whatever the key held. The numeric getters go through Find and NumberOf, so a missing key and an
 * unreadable value both end as 0 or false instead of an error.
 */
#include "data/archive_object.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "data/archive_json.h"
#include "engine/read_number.h"

namespace {

// The pointer leads into the record itself, so use it before the record changes.
const nlohmann::json* Find(const nlohmann::json& json, std::string_view key) {
    auto it = json.find(std::string(key));
    return it == json.end() ? nullptr : &*it;
}

// Booleans count as 1 and 0 and text is parsed; null, arrays and objects give nothing.
std::optional<double> NumberOf(const nlohmann::json* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1.0 : 0.0;
    if (value->is_string()) return ParseNumber(value->get_ref<const std::string&>());
    return std::nullopt;
}

template <typename T>
T Clamped(double value) {
    // NaN and out-of-range values are settled before the cast, which would be undefined for them.
    // So 3.9 gives 3, -5 as uint32_t gives 0 and 1e20 as int gives 2147483647.
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace

std::string FormatFixed(float value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::optional<double> ParseNumber(std::string_view text) {
    text = engine::TrimSpaces(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return engine::ReadNumber<double>(text);
}

ArchiveObject::ArchiveObject() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
ArchiveObject::~ArchiveObject() = default;
// Copies the JSON itself, so the two records do not share later changes.
ArchiveObject::ArchiveObject(const ArchiveObject& other) : impl(std::make_unique<Impl>(*other.impl)) {}
ArchiveObject& ArchiveObject::operator=(const ArchiveObject& other) {
    *impl = *other.impl;
    return *this;
}
// The source is left without an impl: after a move, destroy it or move a new record into it before
// any other use.
ArchiveObject::ArchiveObject(ArchiveObject&&) noexcept = default;
ArchiveObject& ArchiveObject::operator=(ArchiveObject&&) noexcept = default;

bool ArchiveObject::Has(std::string_view key) const {
    return Find(impl->json, key) != nullptr;
}

void ArchiveObject::SetInt(std::string_view key, int64_t value) {
    impl->json[std::string(key)] = value;
}

void ArchiveObject::SetFloat(std::string_view key, float value) {
    // Through its shortest text, so that 0.1f is stored as 0.1 and not as 0.10000000149.
    impl->json[std::string(key)] = ParseNumber(fmt::format("{}", value)).value_or(0.0);
}

void ArchiveObject::SetFixed(std::string_view key, float value, int decimals) {
    // Stored as text: 1.5 with 2 decimals becomes "1.50", which GetFloat still reads as 1.5.
    impl->json[std::string(key)] = FormatFixed(value, decimals);
}

void ArchiveObject::SetText(std::string_view key, const std::string& value) {
    impl->json[std::string(key)] = value;
}

void ArchiveObject::SetTrue(std::string_view key) {
    impl->json[std::string(key)] = true;
}

int ArchiveObject::GetInt(std::string_view key) const {
    return Clamped<int>(NumberOf(Find(impl->json, key)).value_or(0));
}

uint32_t ArchiveObject::GetUInt(std::string_view key) const {
    return Clamped<uint32_t>(NumberOf(Find(impl->json, key)).value_or(0));
}

float ArchiveObject::GetFloat(std::string_view key) const {
    double value = NumberOf(Find(impl->json, key)).value_or(0);
    // Infinity and NaN read as 0.
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

bool ArchiveObject::GetBool(std::string_view key) const {
    return NumberOf(Find(impl->json, key)).value_or(0) != 0;
}

std::string ArchiveObject::GetText(std::string_view key) const {
    const auto* value = Find(impl->json, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // Numbers are written out as text; a boolean, such as SetTrue stores, gives an empty string
    // here.
    if (value->is_number()) return value->dump();
    return {};
}

std::string ArchiveObject::Dump() const {
    return DumpJson(impl->json);
}
