/*
 * Bakes the item and combination TOML files into two binary tables and refuses values of the wrong
 * kind, unknown keys and names that refer to nothing. TableBake::Run gathers the names of models
 * and clips, reads the items, and only then checks references, since an item may name another from
 * a later file. Problems collect in the context without ending the run, so one bake can report
 * many, and tables are written only if this run added none. ReadItem fills a record by handing its
 * fields to ValueReader, whose overloads choose the conversion by field type. The sources map
 * serves both as the set of known ids and as the origin named in messages.
 */
#include <toml++/toml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "bake_context.h"
#include "data/config_table_codec.h"
#include "data/table_scramble.h"
#include "files.h"
#include "table_rules.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* ITEMS_FOLDER = "items";
constexpr const char* MODELS_FOLDER = "models";  // models/<place>/<model>.svg
constexpr const char* MODEL_ENDING = ".svg";
constexpr const char* SOUNDS_FOLDER = "sounds";  // each top-level table of sounds/*.toml is one clip
constexpr const char* MUSIC_FOLDER = "music";    // one clip per music/*.abc
constexpr const char* MUSIC_ENDING = ".abc";
constexpr const char* COMBINATIONS_FILE = "combinations.toml";
constexpr const char* ITEM_ARRAY = "item";
constexpr const char* RULE_ARRAY = "combine";
constexpr const char* OUTPUT_FOLDER = "config";

// Puts one TOML value into a record field of the matching type, or says why it does not fit.
struct ValueReader {
    // Borrowed from the parsed table, so a reader must not outlive that table.
    const toml::node& node;
    // Stays empty while the value fits; otherwise it reads on from the field's name, which the
    // caller puts in front.
    std::string problem;

    // The overload follows from the field's C++ type, so a record field of a new type needs an
    // overload here. The name is not used.
    void operator()(const char*, std::string& field) {
        if (auto text = node.value<std::string>(); text && node.is_string())
            field = *text;
        else
            problem = "expects a text";
    }
    void operator()(const char*, bool& field) {
        if (node.is_boolean())
            field = *node.value<bool>();
        else
            problem = "expects true or false";
    }
    // Whole checks the range before the cast, so 300 is refused instead of wrapping to 44.
    void operator()(const char*, uint8_t& field) { field = static_cast<uint8_t>(Whole(0, 255)); }
    void operator()(const char*, int32_t& field) { field = static_cast<int32_t>(Whole(INT32_MIN, INT32_MAX)); }
    void operator()(const char*, float& field) {
        // Whole numbers are accepted too, so 2 may be written for 2.0.
        if (node.is_number())
            field = static_cast<float>(*node.value<double>());
        else
            problem = "expects a number";
    }
    void operator()(const char*, std::optional<std::vector<int32_t>>& field) {
        field = Array<int32_t>([](const toml::node& n) -> std::optional<int32_t> {
            auto v = n.value<int64_t>();
            // The range is tested on the 64-bit value, before the cast could cut it short.
            if (!n.is_integer() || !v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
            return static_cast<int32_t>(*v);
        });
    }
    void operator()(const char*, std::optional<std::vector<std::string>>& field) {
        field = Array<std::string>([](const toml::node& n) -> std::optional<std::string> {
            if (!n.is_string()) return std::nullopt;
            return n.value<std::string>();
        });
    }
    void operator()(const char*, Color32& field) {
        auto text = node.value<std::string>();
        unsigned r = 0, g = 0, b = 0;
        // Testing is_string first matters, since text is empty for other kinds and must not be
        // read then. "#ff8000" gives 255, 128, 0, with alpha fixed at 255.
        if (!node.is_string() || text->size() != 7 || (*text)[0] != '#' ||
            std::sscanf(text->c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) {
            problem = "expects a colour \"#rrggbb\"";
            return;
        }
        field = Color32{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
    }

    int64_t Whole(int64_t low, int64_t high) {
        auto v = node.value<int64_t>();
        // The kind is checked apart from the value, because value() may convert between kinds of
        // number, while a whole number is required here.
        if (node.is_integer() && v && *v >= low && *v <= high) return *v;
        problem = "expects a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        // Only a filler that fits any of the field types; the problem set above is what counts.
        return 0;
    }
    template <typename T, typename Element>
    std::optional<std::vector<T>> Array(Element element) {
        // The element function returns nothing for an entry it rejects. One such entry drops the
        // whole list, so no partly filled field is left behind.
        const auto* array = node.as_array();
        if (!array) {
            problem = "expects a list";
            return std::nullopt;
        }
        std::vector<T> values;
        for (const auto& entry : *array) {
            auto value = element(entry);
            if (!value) {
                problem = "holds an element of the wrong kind";
                return std::nullopt;
            }
            values.push_back(*value);
        }
        if (values.empty()) return std::nullopt;  // the table cannot tell an empty list from none
        return values;
    }
};

// Holds the state of a single bake. The members fill up as Run proceeds and are not reset, so each
// bake needs a new object.
class TableBake {
public:
    explicit TableBake(BakeContext& bakeContext) : context(bakeContext) {}

    bool Run() {
        // Compares counts instead of testing for none, because the context may already hold
        // problems from elsewhere.
        size_t problemsBefore = context.problems.size();
        FindModels();
        FindSounds();
        for (const auto& file : ItemFiles()) ReadItems(file);
        // Needs the items of all files, as an id is known only once its file has been read.
        CheckCreatedIds();
        for (const auto& broken : CheckItemRules(records)) context.Refuse(sources[broken.id], broken.id, broken.reason);
        // Comes after the items, because the ids in rules are looked up among them.
        ReadRules(context.contentDir / COMBINATIONS_FILE);
        if (context.problems.size() != problemsBefore) return false;  // the last good tables stay in place
        return WriteTables();
    }

private:
    std::vector<fs::path> ItemFiles() const {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code a missing folder gives an empty list instead of an exception.
        for (fs::directory_iterator it(context.contentDir / ITEMS_FOLDER, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == ".toml") files.push_back(it->path());
        std::sort(files.begin(), files.end());  // records keep the order of file names, then of the file
        return files;
    }

    // Turns a syntax error into a refusal with its line number. The caller then skips this file
    // and the bake goes on to the next.
    std::optional<toml::table> Parse(const fs::path& file) {
        try {
            return toml::parse_file(file.string());
        } catch (const toml::parse_error& error) {
            std::ostringstream where;
            where << "line " << error.source().begin.line;
            context.Refuse(file, where.str(), std::string(error.description()));
            return std::nullopt;
        }
    }

    // The array of tables under `key`, refusing any other top-level key.
    const toml::array* Entries(const toml::table& root, const fs::path& file, const char* key) {
        // A misspelt [[itme]] would otherwise just leave its items out without a word. Reading
        // goes on afterwards, so that faults in the valid entries are reported too.
        for (const auto& [name, node] : root)
            if (name.str() != key) context.Refuse(file, std::string(name.str()), "unknown key");
        const auto* array = root[key].as_array();
        // Null is returned both for a missing key, which is allowed, and for one of the wrong
        // kind, which is refused here.
        if (!array && root.contains(key)) context.Refuse(file, key, "expects [[" + std::string(key) + "]] tables");
        return array;
    }

    void ReadItems(const fs::path& file) {
        auto root = Parse(file);
        if (!root) return;
        const auto* entries = Entries(*root, file, ITEM_ARRAY);
        if (!entries) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            const auto* table = (*entries)[i].as_table();
            // Counted from 1 within the file, to identify an entry that has no usable id yet.
            std::string label = "item " + std::to_string(i + 1);
            if (!table) {
                context.Refuse(file, label, "is not a table");
                continue;
            }
            auto id = (*table)["id"].value<std::string>();
            if (!id || id->empty()) {
                context.Refuse(file, label, "has no id");
                continue;
            }
            ReadItem(file, *id, *table);
        }
    }

    void ReadItem(const fs::path& file, const std::string& id, const toml::table& table) {
        // The first definition stays, and the later one is dropped without looking at its fields.
        if (auto earlier = sources.find(id); earlier != sources.end()) {
            context.Refuse(file, id, "duplicate id, first defined in " + earlier->second.string());
            return;
        }
        // Entered before the fields are checked, so an item with a bad field still counts as
        // defined and references to it raise no further complaints.
        sources[id] = file;
        ItemData record;
        std::set<std::string> known;
        VisitItemFields(record, [&](const char* name, auto& field) {
            // Noted before the test for presence, so the set ends up with each field name the
            // record has. The check for unknown keys below therefore needs no list of its own.
            known.insert(name);
            const toml::node* node = table.get(name);
            // A key that is left out keeps the default value of its field.
            if (!node) return;
            // A new reader for each field, so that a problem in one is not reported again for the
            // next.
            ValueReader reader{*node, {}};
            reader(name, field);
            if (!reader.problem.empty()) context.Refuse(file, id, std::string(name) + " " + reader.problem);
        });
        for (const auto& [key, node] : table)
            if (!known.count(std::string(key.str()))) context.Refuse(file, id, "unknown key " + std::string(key.str()));
        // A trial write whose bytes are thrown away. It finds oversized fields here, where the
        // file and id are at hand for the message; the result is the name of such a field, or
        // null.
        ParseUtil::Writer probe;
        if (const char* tooLong = ConfigTable::WriteItemRecord(probe, record))
            context.Refuse(file, id, std::string(tooLong) + " is too long for the table");
        records.push_back(std::move(record));
    }

    // Only the file's stem counts, not its folder: models/kitchen/cup.svg is known as "cup", and a
    // second cup.svg in another place adds nothing. If the folder is missing the set stays empty,
    // and CheckCreatedIds then refuses any model an item names.
    void FindModels() {
        std::error_code error;
        for (fs::recursive_directory_iterator it(context.contentDir / MODELS_FOLDER, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == MODEL_ENDING) models.insert(it->path().stem().string());
    }

    // Clips by name; a recipe file that cannot be read is the sound step's to refuse.
    void FindSounds() {
        std::error_code error;
        for (fs::directory_iterator it(context.contentDir / SOUNDS_FOLDER, error), end; !error && it != end;
             it.increment(error)) {
            if (it->path().extension() != ".toml") continue;
            try {
                // Parsing finishes before the first name is added, so a file with a syntax error
                // contributes none, and items that use its clips are refused here as well.
                for (const auto& [name, node] : toml::parse_file(it->path().string())) sounds.emplace(name.str());
            } catch (const toml::parse_error&) {
            }
        }
        for (fs::directory_iterator it(context.contentDir / MUSIC_FOLDER, error), end; !error && it != end;
             it.increment(error))
            if (it->path().extension() == MUSIC_ENDING) sounds.insert(it->path().stem().string());
    }

    // The three lists are optional, and a missing one is treated as empty.
    void CheckSounds(const ItemData& record) {
        for (const auto* list : {&record.dragSound, &record.clickSound, &record.quicklyClickSound})
            for (const auto& sound : list->value_or(std::vector<std::string>{}))
                if (!sounds.count(sound))
                    context.Refuse(sources[record.id], record.id, "sound " + sound + " has no recipe under sounds/");
    }

    void CheckCreatedIds() {
        for (const auto& record : records) {
            CheckSounds(record);
            if (record.model.empty())
                context.Refuse(sources[record.id], record.id, "has no model");
            else if (!models.count(record.model))
                context.Refuse(sources[record.id], record.id, "model " + record.model + " is not drawn under models/");
            // Looks in sources, not in records, so an id counts as defined from the moment its
            // entry was accepted.
            auto check = [&](const std::string& created, const char* field) {
                if (!sources.count(created))
                    context.Refuse(sources[record.id], record.id, std::string(field) + " names no item: " + created);
            };
            for (const auto& created : record.createIds.value_or(std::vector<std::string>{}))
                check(created, "createIds");
            // An empty changeId means that the item has none, whereas createIds has its entries
            // checked one by one.
            if (!record.changeId.empty()) check(record.changeId, "changeId");
        }
    }

    void ReadRules(const fs::path& file) {
        // Combinations are optional: without the file the second table is written with a count of
        // 0.
        if (!fs::exists(file)) return;
        auto root = Parse(file);
        if (!root) return;
        const auto* entries = Entries(*root, file, RULE_ARRAY);
        if (!entries) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            std::string label = "rule " + std::to_string(i + 1);
            const auto* table = (*entries)[i].as_table();
            if (!table) {
                context.Refuse(file, label, "is not a table");
                continue;
            }
            ComposeData rule;
            std::pair<const char*, std::string*> fields[] = {
                {"id1", &rule.id1}, {"id2", &rule.id2}, {"id3", &rule.id3}};
            // Goes through all three ids even after a bad one, so a rule with two wrong names gets
            // two messages.
            for (auto& [key, target] : fields) {
                auto id = (*table)[key].value<std::string>();
                if (!id)
                    context.Refuse(file, label, std::string("has no ") + key);
                else if (!sources.count(*id))
                    context.Refuse(file, label, std::string(key) + " names no item: " + *id);
                else
                    *target = *id;
            }
            for (const auto& [key, node] : *table)
                if (key.str() != "id1" && key.str() != "id2" && key.str() != "id3")
                    context.Refuse(file, label, "unknown key " + std::string(key.str()));
            // A rule with gaps is added too, but its refusal makes Run return before anything is
            // written.
            rules.push_back(std::move(rule));
        }
    }

    // Both tables start with a 32-bit count, followed by the entries in reading order. A loader
    // has to read them back in that same layout.
    bool WriteTables() {
        ParseUtil::Writer items;
        items.WriteInt32(static_cast<int32_t>(records.size()));
        for (const auto& record : records) ConfigTable::WriteItemRecord(items, record);
        ParseUtil::Writer compose;
        compose.WriteInt32(static_cast<int32_t>(rules.size()));
        for (const auto& rule : rules)
            compose.WriteString(rule.id1), compose.WriteString(rule.id2), compose.WriteString(rule.id3);
        // If the item table cannot be written, the combination table is not attempted.
        bool written = WriteIfChanged(ConfigTable::ITEM_TABLE, items.bytes) &&
                       WriteIfChanged(ConfigTable::COMPOSE_TABLE, compose.bytes);
        if (changed) {
            // A change in either table lists all the source files as redone, since the tables are
            // built from them as a whole. Paths are given relative to the content folder.
            for (const auto& file : ItemFiles()) context.redone.push_back(file.lexically_relative(context.contentDir));
            if (fs::exists(context.contentDir / COMBINATIONS_FILE)) context.redone.emplace_back(COMBINATIONS_FILE);
        }
        return written;
    }

    // An unchanged table keeps its file and its time, so that nothing downstream redoes its work.
    bool WriteIfChanged(const char* name, std::vector<uint8_t> bytes) {
        // Works on this function's own copy, which is why bytes is taken by value. It must run
        // before the comparison, because the file on disk holds the bytes in this form.
        TableScramble::DeEncrypt(bytes);
        fs::path target = context.outputDir / OUTPUT_FOLDER / name;
        // The bake:: prefix is needed, as the member function of the same name would hide the free
        // one.
        WriteResult result = bake::WriteIfChanged(target, std::string(bytes.begin(), bytes.end()));
        if (result == WriteResult::Unchanged) return true;
        changed = true;
        if (result == WriteResult::Failed) context.Refuse(target, name, "cannot be written");
        return result == WriteResult::Written;
    }

    BakeContext& context;
    std::map<std::string, fs::path> sources;  // item id -> the file that defines it
    std::set<std::string> models;             // names of the drawn models
    std::set<std::string> sounds;             // names of the clips that the sound step makes
    std::vector<ItemData> records;
    std::vector<ComposeData> rules;
    bool changed = false;  // a table was written anew in this run
};

}  // namespace

bool BakeTables(BakeContext& context) {
    return TableBake(context).Run();
}

}  // namespace bake
