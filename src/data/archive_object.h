#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// One item's archive record in its stored form: an object keyed by the texts of AttributeName. Numbers are written
/// and read the same in every locale, and a number reads back whether it was stored as a number or as text.
class ArchiveObject {
public:
    ArchiveObject();
    ~ArchiveObject();
    ArchiveObject(const ArchiveObject& other);
    ArchiveObject& operator=(const ArchiveObject& other);
    ArchiveObject(ArchiveObject&&) noexcept;
    ArchiveObject& operator=(ArchiveObject&&) noexcept;

    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    /// The value as text in fixed-point notation with that many decimals.
    void SetFixed(std::string_view key, float value, int decimals);
    void SetText(std::string_view key, const std::string& value);
    void SetTrue(std::string_view key);

    /// A missing key, or a value that is not a number, reads as 0; reals are cut toward zero and clamped.
    int GetInt(std::string_view key) const;
    uint32_t GetUInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    /// True for JSON true and for a number that is not 0.
    bool GetBool(std::string_view key) const;
    /// A text, or a number in its decimal form; empty when missing.
    std::string GetText(std::string_view key) const;

    std::string Dump() const;

private:
    friend struct ArchiveJson;
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Fixed-point notation with that many decimals, whatever the locale.
std::string FormatFixed(float value, int decimals);
/// A decimal number in text, whatever the locale; nothing when the text is not wholly one number.
std::optional<double> ParseNumber(std::string_view text);
