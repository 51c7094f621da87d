// Effects: content/effects/<name>.toml, one or more [[emitter]] tables of particle settings, become
// assets/effect/<name>.effect, the same settings checked and written as JSON for the engine.
#include <toml++/toml.h>
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <variant>

#include "bake_context.h"
#include "effects/effect_keys.h"
#include "files.h"

namespace bake {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* EFFECT_FOLDER = "assets/effect";
// Also what the clean-up in BakeEffects goes by: files with another ending are left alone.
constexpr const char* EFFECT_ENDING = ".effect";

// Takes whole numbers too, so 2 in the TOML reads as 2.0. A null node gives nothing, which lets
// callers pass on the result of an array lookup unchecked.
std::optional<double> NumberOf(const toml::node* node) {
    if (!node) return std::nullopt;
    if (auto v = node->value<double>()) return *v;
    return std::nullopt;
}

/// "#rrggbb" or "#rrggbbaa" as four components 0..1.
std::optional<std::array<double, 4>> ColorOf(const toml::node* node) {
    auto text = node ? node->value<std::string>() : std::nullopt;
    if (!text || (text->size() != 7 && text->size() != 9) || (*text)[0] != '#') return std::nullopt;
    // Alpha starts at 1 and keeps that value for the short form, whose loop runs three times
    // instead of four.
    std::array<double, 4> rgba{0, 0, 0, 1};
    for (size_t i = 0; i < (text->size() - 1) / 2; ++i) {
        unsigned value = 0;
        std::istringstream in(text->substr(1 + i * 2, 2));
        // The end-of-text test refuses a pair such as "1g", where reading stops after the 1. For
        // "#ff8000" the pairs give 255, 128 and 0, so the result is about 1, 0.502, 0, 1.
        if (!(in >> std::hex >> value) || !in.eof()) return std::nullopt;
        rgba[i] = value / 255.0;
    }
    return rgba;
}

/// Checks one key's value and gives its JSON form, or a reason.
std::variant<json, std::string> Convert(const EffectKey& key, const toml::node& node) {
    // The alternative that is returned carries the verdict: json is an accepted value, std::string
    // is a reason to refuse it. Reasons are worded to follow the key's name in the message.
    switch (key.value) {
        case EffectValue::Number:
            if (auto n = NumberOf(&node)) return json(*n);
            return std::string("must be a number");
        case EffectValue::WholeNumber:
            if (auto n = node.value<int64_t>(); n && *n >= 0) return json(*n);
            return std::string("must be a whole number of 0 or more");
        case EffectValue::Flag:
            if (auto b = node.value<bool>()) return json(*b);
            return std::string("must be true or false");
        case EffectValue::Range: {
            // A single number stands for a range without spread: 3 becomes [3.0, 3.0], so the
            // output has one form for both spellings.
            if (auto n = NumberOf(&node)) return json::array({*n, *n});
            const toml::array* a = node.as_array();
            // `a` is null for anything but an array, and a list of another length leaves both ends
            // empty, so all wrong shapes meet in the one reason below.
            auto lo = a && a->size() == 2 ? NumberOf(a->get(0)) : std::nullopt;
            auto hi = a && a->size() == 2 ? NumberOf(a->get(1)) : std::nullopt;
            if (lo && hi) return json::array({*lo, *hi});
            return std::string("must be a number or [least, most]");
        }
        case EffectValue::Point: {
            const toml::array* a = node.as_array();
            auto x = a && a->size() == 2 ? NumberOf(a->get(0)) : std::nullopt;
            auto y = a && a->size() == 2 ? NumberOf(a->get(1)) : std::nullopt;
            if (x && y) return json::array({*x, *y});
            return std::string("must be [x, y]");
        }
        case EffectValue::SizeCurve:
        case EffectValue::ColorCurve: {
            const toml::array* a = node.as_array();
            if (!a || a->empty()) return std::string("must be a list of [at, value] pairs");
            json keys = json::array();
            for (const auto& entry : *a) {
                const toml::array* pair = entry.as_array();
                // `at` gets a value only if the entry is an array of exactly two, so past the next
                // check `pair` can be used without testing it again.
                auto at = pair && pair->size() == 2 ? NumberOf(pair->get(0)) : std::nullopt;
                if (!at || *at < 0 || *at > 1) return std::string("each pair starts with a life fraction from 0 to 1");
                if (key.value == EffectValue::SizeCurve) {
                    auto value = NumberOf(pair->get(1));
                    if (!value) return std::string("each size is a number");
                    // The braces make a JSON array here, because the first element is a number and
                    // not a string: [0, 1.5] stays a pair.
                    keys.push_back({*at, *value});
                } else {
                    auto color = ColorOf(pair->get(1));
                    if (!color) return std::string("each colour is \"#rrggbb\" or \"#rrggbbaa\"");
                    // The colour nests as its own array: [0.5, "#ff000080"] becomes [0.5, [1.0,
                    // 0.0, 0.0, 0.502]], with the last figure rounded.
                    keys.push_back({*at, {(*color)[0], (*color)[1], (*color)[2], (*color)[3]}});
                }
            }
            return keys;
        }
    }
    // Met when `key.value` equals none of the cases above, so a new kind of value needs a case of
    // its own to be accepted.
    return std::string("has no known form");
}

/// The effect as JSON, or nothing after refusing it.
std::optional<json> ReadEffect(BakeContext& context, const fs::path& file, const std::string& name) {
    toml::table table;
    try {
        // A syntax error leaves no table to look at, so it ends the reading here, unlike a wrong
        // key, which is noted while the checks go on.
        table = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
        context.Refuse(file, name, std::string("not readable: ") + std::string(error.description()));
        return std::nullopt;
    }
    // Cleared by a wrong key or value while reading continues, so one run lists all such problems
    // of a file that has its emitters.
    bool ok = true;
    table.for_each([&](const toml::key& key, const toml::node&) {
        if (key.str() != "emitter") {
            context.Refuse(file, name, "unknown key " + std::string(key.str()));
            ok = false;
        }
    });
    // A table written with single brackets, [emitter], is no array and is refused in the same way
    // as a missing one.
    const toml::array* emitters = table["emitter"].as_array();
    if (!emitters || emitters->empty()) {
        context.Refuse(file, name, "has no [[emitter]]");
        return std::nullopt;
    }
    json out = {{"emitters", json::array()}};
    for (const auto& entry : *emitters) {
        const toml::table* emitter = entry.as_table();
        if (!emitter) {
            context.Refuse(file, name, "an emitter must be a table");
            return std::nullopt;
        }
        json settings = json::object();
        emitter->for_each([&](const toml::key& key, const toml::node& value) {
            auto known = std::find_if(EFFECT_KEYS.begin(), EFFECT_KEYS.end(),
                                      [&](const EffectKey& k) { return k.name == key.str(); });
            // Refusing unknown keys brings a misspelt setting to light; dropping it would leave
            // the effect without that setting and no word about it.
            if (known == EFFECT_KEYS.end()) {
                context.Refuse(file, name, "unknown key " + std::string(key.str()));
                ok = false;
                return;
            }
            auto converted = Convert(*known, value);
            if (auto* reason = std::get_if<std::string>(&converted)) {
                context.Refuse(file, name, std::string(key.str()) + " " + *reason);
                ok = false;
            } else {
                settings[std::string(key.str())] = std::get<json>(converted);
            }
        });
        // May lack refused settings; that does no harm to the output, since `ok` is then false and
        // the whole effect is withheld.
        out["emitters"].push_back(settings);
    }
    return ok ? std::optional<json>(out) : std::nullopt;
}

}  // namespace

// Turns each TOML effect into its JSON file and then clears out stale ones. An output is removed
// when it was not made in this run and its TOML file is gone: if glow.toml is merely refused,
// glow.effect stays, and if glow.toml is deleted, glow.effect goes.
bool BakeEffects(BakeContext& context) {
    fs::path source = context.contentDir / "effects";
    std::error_code error;
    // A content folder without effects is no failure; the bake ends before it creates or removes
    // anything.
    if (!fs::is_directory(source, error)) return true;
    fs::path target = context.outputDir / EFFECT_FOLDER;
    fs::create_directories(target, error);
    bool ok = true;
    std::vector<std::string> made;
    for (const auto& entry : fs::directory_iterator(source, error)) {
        if (entry.path().extension() != ".toml") continue;
        std::string name = entry.path().stem().string();
        auto effect = ReadEffect(context, entry.path(), name);
        if (!effect) {
            ok = false;
            continue;  // the last good one stays
        }
        made.push_back(name);
        fs::path out = target / (name + EFFECT_ENDING);
        // The JSON library keeps object keys sorted, so reordering settings in the TOML gives the
        // same text and counts as unchanged.
        WriteResult result = WriteIfChanged(out, effect->dump(1));
        if (result == WriteResult::Failed) {
            context.Refuse(out, name, "cannot be written");
            ok = false;
        }
        if (result != WriteResult::Unchanged)
            context.redone.push_back(entry.path().lexically_relative(context.contentDir));
    }
    // An effect whose file went away goes too.
    for (const auto& entry : fs::directory_iterator(target, error))
        if (entry.path().extension() == EFFECT_ENDING &&
            std::find(made.begin(), made.end(), entry.path().stem().string()) == made.end() &&
            !fs::exists(source / (entry.path().stem().string() + ".toml")))
            fs::remove(entry.path(), error);
    return ok;
}

}  // namespace bake
