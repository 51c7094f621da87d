/*
 * Holds typed values in a map and mirrors them to one JSON file through Storage. Load fills the
 * map and records in state how that went. The setters go through Put, which raises unsaved only
 * for a real change, then SaveIfUnsaved, which commits the whole map. StageInto leaves both flags
 * alone; only Load and Save lower unsaved.
 */
#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine {

Preferences::Preferences(Storage& store) : storage(store) {
    Load();
}

Preferences::State Preferences::Load() {
    // Reloading drops changes in memory that were not saved.
    values.clear();
    unsaved = false;
    std::string bytes;
    ReadStatus status = storage.Read(FILE_NAME, bytes);
    if (status == ReadStatus::Missing) return state = State::Missing;
    if (status == ReadStatus::Ok) {
        // With exceptions off, broken text gives a discarded value, which fails the is_object test
        // just as an array does.
        auto json = nlohmann::json::parse(bytes, nullptr, false);
        if (json.is_object()) {
            for (const auto& [key, value] : json.items()) {
                // Integers go first because is_number accepts them too: 3 becomes an int, 3.5 a
                // float. Booleans, nulls and nested values are skipped, so the next save drops
                // them.
                if (value.is_number_integer())
                    values[key] = value.get<int>();
                else if (value.is_number())
                    values[key] = value.get<float>();
                else if (value.is_string())
                    values[key] = value.get<std::string>();
            }
            return state = State::Ok;
        }
        Log::Error("storage: the preferences cannot be read; keeping them as {}{}", FILE_NAME, DAMAGED_SUFFIX);
        Transaction keep;
        keep.Write(std::string(FILE_NAME) + DAMAGED_SUFFIX, bytes);
        storage.Commit(keep);
    }
    return state = State::Unreadable;
}

int Preferences::GetInt(const std::string& key) const {
    auto it = values.find(key);
    // The type is tested first because std::get throws on a mismatch. Nothing is converted: a key
    // set to the int 3 reads as 0.0 through GetFloat.
    return it != values.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : 0;
}

float Preferences::GetFloat(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : 0.0f;
}

std::string Preferences::GetString(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second)
                                                                                 : std::string();
}

bool Preferences::SetInt(const std::string& key, int value) {
    Put(key, value);
    return SaveIfUnsaved();
}

bool Preferences::SetFloat(const std::string& key, float value) {
    Put(key, value);
    return SaveIfUnsaved();
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
    return SaveIfUnsaved();
}

void Preferences::Put(const std::string& key, Value value) {
    auto [at, added] = values.try_emplace(key, value);
    // Variants of different types are unequal, so replacing int 1 by float 1.0 counts as a change.
    if (!added && at->second == value) return;
    at->second = std::move(value);
    unsaved = true;
}

bool Preferences::SaveIfUnsaved() {
    // Every start sets a few values to what they were already; each save is a synced transaction, so those skip it.
    if (!unsaved && state == State::Ok) return true;
    return Save();
}

std::string Preferences::Text() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& v) { json[entry.first] = v; }, entry.second);
    // Invalid UTF-8 is replaced; the default handler would throw.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Preferences::StageInto(Transaction& transaction) const {
    transaction.Write(FILE_NAME, Text());
}

bool Preferences::Save() {
    Transaction transaction;
    StageInto(transaction);
    bool saved = storage.Commit(transaction);
    // A failed commit leaves unsaved raised, so even setting the same value again retries the
    // save.
    if (saved) {
        state = State::Ok;
        unsaved = false;
    }
    return saved;
}

}  // namespace engine
