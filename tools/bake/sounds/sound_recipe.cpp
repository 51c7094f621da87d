/*
 * Turns the TOML files in sounds and the ABC files in music into a list of checked recipes with
 * unique names. Each TOML table goes through ReadClip, which reads its layers with ReadLayer,
 * while a tune becomes a single-layer recipe in ReadTune. Faults are reported through the context
 * and reading goes on, so one run shows as many as it can; a clip with a fault is left out of the
 * result.
 */
#include "sounds/sound_recipe.h"

#include <fmt/format.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "files.h"

namespace bake {
namespace {

constexpr double MIN_LEVEL = -3;  // dB; a wider spread would let one clip drown another
constexpr double MAX_LEVEL = 2;
constexpr double MIN_GAIN = -40;
constexpr double MAX_GAIN = 12;

// A clip without a layer list is its own single layer, so its table may mix these keys with those
// of CLIP_KEYS.
const std::set<std::string> LAYER_KEYS = {"abc",   "program", "bank", "drums", "font",
                                          "tempo", "unit",    "sox",  "at",    "gain"};
const std::set<std::string> CLIP_KEYS = {"layer", "loop", "level", "length"};

// Where the faults of one clip are gathered. Refuse does not stop the reading; ReadClip looks at
// ok once, at the end. It holds references, so it must not outlive the call that made it.
struct Reading {
    BakeContext& context;
    const std::filesystem::path& file;
    const std::string& name;
    bool ok = true;

    void Refuse(const std::string& reason) {
        context.Refuse(file, name, reason);
        ok = false;
    }
};

// Names become file names and space-separated manifest fields, so the narrow alphabet matters to
// both.
bool IsClipName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Splits at white space only. Quotes have no meaning here, so a single word cannot contain a
// space.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The fallback is not held to the range, so it can mark an absent key: length falls back to 0
// though its lowest allowed value is 0.05. A refused value also returns the fallback, to let the
// reading go on.
template <typename T>
T Number(Reading& reading, const toml::table& table, const char* key, T fallback, T low, T high) {
    const toml::node* node = table.get(key);
    if (!node) return fallback;
    std::optional<T> value = node->value<T>();
    if (!value || *value < low || *value > high) {
        reading.Refuse(fmt::format("{} must be a number from {} to {}", key, low, high));
        return fallback;
    }
    return *value;
}

std::string Text(Reading& reading, const toml::table& table, const char* key) {
    const toml::node* node = table.get(key);
    if (!node) return {};
    if (!node->is_string()) {
        reading.Refuse(std::string(key) + " must be text");
        return {};
    }
    return node->as_string()->get();
}

// keysChecked is true when the table is the whole clip: ReadClip has then checked its keys against
// both sets, and checking here would refuse clip keys such as loop.
SoundLayer ReadLayer(Reading& reading, const toml::table& table, bool keysChecked) {
    if (!keysChecked) {
        for (const auto& [key, node] : table) {
            if (!LAYER_KEYS.count(std::string(key.str()))) reading.Refuse("unknown key " + std::string(key.str()));
        }
    }
    SoundLayer layer;
    layer.abc = Text(reading, table, "abc");
    layer.program = Number<int64_t>(reading, table, "program", 0, 0, 127);
    layer.bank = Number<int64_t>(reading, table, "bank", 0, 0, 128);
    layer.tempo = Number<int64_t>(reading, table, "tempo", 120, 20, 400);
    layer.at = Number<double>(reading, table, "at", 0, 0, 30);
    layer.gain = Number<double>(reading, table, "gain", 0, MIN_GAIN, MAX_GAIN);
    layer.sox = Words(Text(reading, table, "sox"));
    // When absent, the unit that SoundLayer starts with stays in place.
    if (table.contains("unit")) layer.unit = Text(reading, table, "unit");
    if (const toml::node* drums = table.get("drums")) {
        if (!drums->is_boolean()) reading.Refuse("drums must be true or false");
        layer.drums = drums->value_or(false);
    }
    std::string font = table.contains("font") ? Text(reading, table, "font") : "gm";
    if (font == "sfx") {
        layer.font = SoundFont::Effects;
    } else if (font != "gm") {
        reading.Refuse("font must be \"gm\" or \"sfx\", not \"" + font + "\"");
    }

    // Blank abc text counts as no notes. A layer then needs the separate word synth among its sox
    // words: "synth 0.2 sine 880" passes alone, "reverb 40" only alongside notes.
    bool hasNotes = !Words(layer.abc).empty();
    bool generates = std::find(layer.sox.begin(), layer.sox.end(), "synth") != layer.sox.end();
    if (!hasNotes && layer.sox.empty()) {
        reading.Refuse("names no sound: give abc notes or a sox recipe");
    } else if (!hasNotes && !generates) {
        reading.Refuse("a sox recipe without notes must make its sound with synth");
    }
    std::istringstream lines(layer.abc);
    for (std::string line; std::getline(lines, line);) {
        // A letter followed by a colon at the start of a line is an ABC header field, such as
        // "K:G". A repeat sign "|:" passes, as it does not begin with a letter.
        auto start = line.find_first_not_of(" \t");
        if (start != std::string::npos && line.size() > start + 1 &&
            std::isalpha(static_cast<unsigned char>(line[start])) && line[start + 1] == ':')
            reading.Refuse("abc holds notes only (tempo, unit and the common key are given by the bake): " + line);
    }
    return layer;
}

void ReadClip(BakeContext& context, const std::filesystem::path& file, const std::string& name,
              const toml::table& table, std::vector<SoundRecipe>& recipes) {
    Reading reading{context, file, name};
    SoundRecipe recipe;
    recipe.name = name;
    recipe.file = file;
    bool layered = table.contains("layer");
    for (const auto& [key, node] : table) {
        std::string k(key.str());
        // In a layered clip, layer keys at the top level would apply to no layer, so they are
        // refused with a message of their own.
        bool known = CLIP_KEYS.count(k) || (!layered && LAYER_KEYS.count(k));
        if (!known) reading.Refuse(layered && LAYER_KEYS.count(k) ? k + " belongs in a layer" : "unknown key " + k);
    }
    if (layered) {
        // as_array gives null when layer is some other type, which the next check catches before
        // the list is used.
        const toml::array* layers = table.get("layer")->as_array();
        if (!layers || layers->empty() || !layers->is_array_of_tables()) {
            reading.Refuse("layer must be a list of tables ([[" + name + ".layer]])");
        } else {
            for (const auto& node : *layers) recipe.layers.push_back(ReadLayer(reading, *node.as_table(), false));
        }
    } else {
        recipe.layers.push_back(ReadLayer(reading, table, true));
    }
    // A positive number both switches looping on and sets the cycle: loop = 2.5 gives loop true
    // and loopSeconds 2.5, while 0 is refused.
    if (const toml::node* loop = table.get("loop")) {
        if (loop->is_boolean()) {
            recipe.loop = loop->value_or(false);
        } else if (auto seconds = loop->value<double>(); seconds && *seconds > 0) {
            recipe.loop = true;
            recipe.loopSeconds = *seconds;
        } else {
            reading.Refuse("loop must be true or the seconds of one cycle");
        }
    }
    recipe.level = Number<double>(reading, table, "level", 0, MIN_LEVEL, MAX_LEVEL);
    recipe.length = Number<double>(reading, table, "length", 0, 0.05, 60);
    // The parsed table is printed, not the file's text, so editing a TOML comment does not remake
    // the clip. Defaults filled in by this code are not part of it either: when one changes,
    // SOUND_BAKE_VERSION has to be raised for existing clips to follow.
    std::ostringstream fingerprint;
    fingerprint << table;
    recipe.fingerprint = fingerprint.str();
    if (reading.ok) recipes.push_back(std::move(recipe));
}

// Looks at the folder itself, not below it, and a missing folder simply gives no files. Directory
// order is unspecified; sorting makes it stable, and with it which of two clips of the same name
// is kept.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(dir, error)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ReadTune(BakeContext& context, const std::filesystem::path& file, std::vector<SoundRecipe>& recipes) {
    std::string name = file.stem().string();
    // An unreadable file becomes empty text and is refused below for its missing lines.
    std::string abc = ReadWhole(file).value_or("");
    if (!IsClipName(name)) {
        context.Refuse(file, name, "a clip name is lower-case letters, digits and _");
    } else if (abc.find("X:") == std::string::npos || abc.find("K:") == std::string::npos) {
        context.Refuse(file, name, "a tune needs its X: and K: lines");
    } else {
        SoundLayer tune;
        tune.abc = abc;
        tune.wholeTune = true;
        SoundRecipe recipe;
        recipe.name = name;
        recipe.file = file;
        recipe.music = true;
        recipe.loop = true;
        recipe.layers = {tune};
        // The whole text counts here, so any edit to a tune, even to a comment, makes it again.
        recipe.fingerprint = abc;
        recipes.push_back(std::move(recipe));
    }
}

}  // namespace

std::vector<SoundRecipe> ReadSoundRecipes(BakeContext& context) {
    std::vector<SoundRecipe> recipes;
    for (const auto& file : FilesIn(context.contentDir / "sounds", ".toml")) {
        toml::table document;
        try {
            document = toml::parse_file(file.string());
        } catch (const toml::parse_error& error) {
            context.Refuse(file, "-", std::string(error.description()));
            // A file that does not parse loses all its clips for this run, but the other files are
            // still read.
            continue;
        }
        for (const auto& [key, node] : document) {
            std::string name(key.str());
            if (!IsClipName(name)) {
                context.Refuse(file, name, "a clip name is lower-case letters, digits and _");
            } else if (!node.is_table()) {
                context.Refuse(file, name, "a clip is a table of keys");
            } else {
                ReadClip(context, file, name, *node.as_table(), recipes);
            }
        }
    }
    for (const auto& file : FilesIn(context.contentDir / "music", ".abc")) ReadTune(context, file, recipes);

    // The first recipe of a name wins, and sounds are read before music, so a tune named like a
    // sound clip is the one refused. Clips refused earlier are not in the list and claim no name.
    // The baking step relies on this uniqueness, as it names scratch folders and output files
    // after the clips.
    std::map<std::string, std::filesystem::path> seen;
    std::vector<SoundRecipe> unique;
    for (auto& recipe : recipes) {
        auto [it, fresh] = seen.emplace(recipe.name, recipe.file);
        if (fresh) {
            unique.push_back(std::move(recipe));
        } else {
            context.Refuse(recipe.file, recipe.name, "already made in " + it->second.filename().string());
        }
    }
    return unique;
}

}  // namespace bake
