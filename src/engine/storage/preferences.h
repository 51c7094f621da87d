#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/storage/storage.h"

namespace engine {

/// Small values by key (whole numbers, reals, texts), kept in one file of the data folder and replaced whole.
class Preferences {
public:
    enum class State { Missing, Unreadable, Ok };

    explicit Preferences(Storage& storage);

    /// Reads the file again. An unreadable one is kept beside itself as FILE_NAME + ".damaged" before it can be
    /// overwritten, and reads as no values.
    State Load();
    State LoadState() const { return state; }

    bool Has(const std::string& key) const { return values.count(key) != 0; }
    /// A missing key, or one that holds another type, reads as 0 or the empty text.
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    /// Each changes the value and saves the file at once; false when the save failed, in which case the value is
    /// kept in memory and goes out with the next save. A value that the file holds already is not written again.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    /// Changes without saving, for a caller that puts the preferences into its own transaction or leaves the value
    /// to go out with the next save.
    void Change(const std::string& key, int value) { Put(key, value); }
    void Change(const std::string& key, float value) { Put(key, value); }
    void Change(const std::string& key, const std::string& value) { Put(key, value); }
    void StageInto(Transaction& transaction) const;
    bool Save();

    static constexpr const char* FILE_NAME = "preferences.json";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

private:
    using Value = std::variant<int, float, std::string>;

    std::string Text() const;
    void Put(const std::string& key, Value value);
    /// Saves unless the file is known to hold every value already.
    bool SaveIfUnsaved();

    Storage& storage;
    std::map<std::string, Value> values;
    State state = State::Missing;
    bool unsaved = false;  // some value in memory has not reached the file
};

}  // namespace engine
