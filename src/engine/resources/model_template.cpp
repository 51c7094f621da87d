/*
 * Reads JSON node files into template trees and checks every value on the way. The helpers throw
 * at the first wrong value, and ParseModelTemplate catches it, logs it under the origin's name and
 * returns nothing, so a caller gets a complete model or none. Pages are read before nodes, because
 * each sprite rect is checked against the size of its page. PagesShownAtFirst later walks a
 * finished tree to tell which pages are needed at once.
 */
#include "engine/resources/model_template.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr int FORMAT = 1;
constexpr int MAX_DEPTH = 64;  // deeper trees are taken for corrupt files

// Carries a failed check from any depth of the tree up to ParseModelTemplate; it must not leave
// this file, as callers expect an empty optional.
struct Corrupt : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const std::string& what) {
    if (!condition) throw Corrupt(what);
}

float Number(const Json& j) {
    Require(j.is_number(), "a number was expected");
    return j.get<float>();
}

// Stricter than Number: 12 passes, but 12.0 does not, since the library holds it as a
// floating-point value.
int Whole(const Json& j) {
    Require(j.is_number_integer(), "a whole number was expected");
    return j.get<int>();
}

glm::vec2 Pair(const Json& j) {
    Require(j.is_array() && j.size() == 2, "a pair of numbers was expected");
    return {Number(j[0]), Number(j[1])};
}

SpriteMaterial Material(const Json& j) {
    Require(j.is_string(), "a material name was expected");
    static const std::map<std::string, SpriteMaterial, std::less<>> names{{"lit", SpriteMaterial::Lit},
                                                                          {"fill", SpriteMaterial::Fill},
                                                                          {"water", SpriteMaterial::Water},
                                                                          {"blur", SpriteMaterial::Blur},
                                                                          {"plain", SpriteMaterial::Plain}};
    // The match is exact, so "Lit" is as unknown as a misspelt name and fails the whole file.
    auto it = names.find(j.get<std::string>());
    Require(it != names.end(), "unknown material");
    return it->second;
}

// Values must be quoted even when they mean a number or a flag: "3" passes and 3 does not. Whoever
// uses a property turns its text into a value, as the model builder does with "layer".
std::map<std::string, std::string> Strings(const Json& j) {
    Require(j.is_object(), "a table of texts was expected");
    std::map<std::string, std::string> table;
    for (const auto& [key, value] : j.items()) {
        Require(value.is_string(), "a property is not a text");
        table[key] = value.get<std::string>();
    }
    return table;
}

// A field that holds null counts as present, which is how "sprite" and "frames" say that a node
// has none; leaving them out is an error. The reference points into the given JSON and lives no
// longer than it.
const Json& Field(const Json& j, const char* name) {
    Require(j.is_object() && j.contains(name), std::string("no field \"") + name + "\"");
    return j.at(name);
}

// Reads the node tree against a page list that it holds only by reference, so the list must be
// filled beforehand and stay alive while nodes are read.
class Reader {
public:
    explicit Reader(const std::vector<PageInfo>& pageList) : pages(pageList) {}

    NodeTemplate Node(const Json& j, int depth) {
        // The root has depth 0, so 64 levels pass and the 65th is refused. This also bounds the
        // recursion here and in the later walks over the tree.
        Require(depth < MAX_DEPTH, "the node tree is too deep");
        NodeTemplate node;
        // Field comes before each lookup with brackets, because on a constant JSON object the
        // brackets require that the key exists.
        Require(Field(j, "name").is_string(), "a node name is not a text");
        node.name = j["name"].get<std::string>();
        const Json& position = Field(j, "position");
        Require(position.is_array() && position.size() == 3, "a position has three numbers");
        node.position = {Number(position[0]), Number(position[1]), Number(position[2])};
        node.rotation = Number(Field(j, "rotation"));
        node.scale = Pair(Field(j, "scale"));
        Require(Field(j, "active").is_boolean(), "active is true or false");
        node.active = j["active"].get<bool>();
        if (!Field(j, "sprite").is_null()) node.sprite = Sprite(j["sprite"]);
        Require(Field(j, "colliders").is_array(), "colliders are a list");
        for (const auto& c : j["colliders"])
            node.colliders.push_back(
                {Pair(Field(c, "offset")), Pair(Field(c, "size")), Strings(Field(c, "properties"))});
        if (!Field(j, "frames").is_null()) node.frames = Frames(j["frames"]);
        node.properties = Strings(Field(j, "properties"));
        Require(Field(j, "children").is_array(), "children are a list");
        for (const auto& child : j["children"]) node.children.push_back(Node(child, depth + 1));
        return node;
    }

private:
    const std::vector<PageInfo>& pages;

    SpriteTemplate Sprite(const Json& j) {
        SpriteTemplate sprite;
        sprite.page = Whole(Field(j, "page"));
        // Must come before the page is looked up below, which indexes the list without a check of
        // its own.
        Require(sprite.page >= 0 && static_cast<size_t>(sprite.page) < pages.size(), "a sprite names a missing page");
        const Json& rect = Field(j, "rect");
        Require(rect.is_array() && rect.size() == 4, "a sprite rect has four numbers");
        sprite.x = Whole(rect[0]), sprite.y = Whole(rect[1]);
        sprite.width = Whole(rect[2]), sprite.height = Whole(rect[3]);
        const PageInfo& page = pages[static_cast<size_t>(sprite.page)];
        // A rect may touch the page's edge but not cross it: on a page 256 wide, x = 200 with a
        // width of 56 passes and 57 fails. Empty rects are refused too.
        Require(sprite.x >= 0 && sprite.y >= 0 && sprite.width > 0 && sprite.height > 0 &&
                    sprite.x + sprite.width <= page.width && sprite.y + sprite.height <= page.height,
                "a sprite rect leaves its page");
        sprite.pivot = Pair(Field(j, "pivot"));
        sprite.size = Pair(Field(j, "size"));
        sprite.material = Material(Field(j, "material"));
        // Optional, unlike the other fields. MakeSprite uses the model's value when the sprite's
        // own is not positive, so a written 0 is refused here rather than quietly taken as absent.
        if (j.contains("pixelsPerUnit")) {
            sprite.pixelsPerUnit = Number(j["pixelsPerUnit"]);
            Require(sprite.pixelsPerUnit > 0, "a sprite's pixelsPerUnit must be positive");
        }
        return sprite;
    }

    FrameListTemplate Frames(const Json& j) {
        FrameListTemplate list;
        Require(Field(j, "animated").is_boolean() && Field(j, "loop").is_boolean(), "frame flags are true or false");
        list.animated = j["animated"].get<bool>();
        list.loop = j["loop"].get<bool>();
        list.interval = Number(Field(j, "interval"));
        Require(Field(j, "sprites").is_array(), "frames are a list");
        for (const auto& f : j["sprites"]) {
            Require(Field(f, "name").is_string(), "a frame name is not a text");
            FrameTemplate frame{f["name"].get<std::string>(), std::nullopt};
            // A frame with a null sprite stays in the list, so the number and order of the frames
            // are kept.
            if (!Field(f, "sprite").is_null()) frame.sprite = Sprite(f["sprite"]);
            list.frames.push_back(std::move(frame));
        }
        return list;
    }
};

}  // namespace

// Walks down one name at a time: "a/b" looks for child "a", then for "b" among its children. An
// empty path gives this node, and a step without a match gives null. Among siblings of one name
// the first is taken, with no return to the others if the rest of the path fails there. The result
// points into this tree and is valid only while the tree is unchanged.
const NodeTemplate* NodeTemplate::Find(std::string_view path) const {
    const NodeTemplate* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const NodeTemplate* next = nullptr;
        for (const auto& child : at->children)
            if (child.name == step) {
                next = &child;
                break;
            }
        at = next;
        // After the last step the path becomes empty, which ends the loop; a slash at the end of
        // the path has the same effect.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

std::optional<ModelTemplate> ParseModelTemplate(std::string_view text, std::string_view origin) {
    // The last argument turns the parser's exceptions off, so broken syntax comes back as a
    // discarded value and is reported apart from wrong content.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("{}: not a readable node file", origin);
        return std::nullopt;
    }
    try {
        // Checked before the other fields, so that a file of another format is reported as that
        // and not by the first field that differs.
        Require(Field(json, "format").is_number_integer() && json["format"].get<int>() == FORMAT,
                "unknown node file format");
        ModelTemplate model;
        Require(Field(json, "path").is_string(), "the path is not a text");
        model.path = json["path"].get<std::string>();
        model.pixelsPerUnit = Number(Field(json, "pixelsPerUnit"));
        Require(model.pixelsPerUnit > 0, "pixelsPerUnit must be positive");
        Require(Field(json, "pages").is_array(), "pages are a list");
        for (const auto& p : json["pages"]) {
            Require(Field(p, "file").is_string(), "a page file is not a text");
            model.pages.push_back({p["file"].get<std::string>(), Whole(Field(p, "width")), Whole(Field(p, "height"))});
        }
        // The reader refers to the page list inside the model, which is complete by now and
        // outlives this call.
        model.root = Reader(model.pages).Node(Field(json, "root"), 0);
        return model;
    } catch (const std::exception& e) {  // Corrupt, and the library's own type errors
        Log::Error("{}: corrupt node file: {}", origin, e.what());
        return std::nullopt;
    }
}

std::optional<ModelTemplate> LoadModelTemplate(const std::filesystem::path& nodeFile) {
    std::ifstream in(nodeFile, std::ios::binary);
    if (!in) {
        Log::Error("{}: cannot open the node file", nodeFile.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseModelTemplate(text.str(), nodeFile.string());
}

namespace {

void MarkShownPages(const NodeTemplate& node, std::vector<bool>& shown) {
    // An inactive node hides its whole subtree, so active children below it do not count.
    if (!node.active) return;
    auto mark = [&shown](const std::optional<SpriteTemplate>& sprite) {
        if (sprite && sprite->page >= 0 && sprite->page < static_cast<int>(shown.size())) shown[sprite->page] = true;
    };
    mark(node.sprite);
    // Every frame counts, not just the first, since the list may come to show any of them.
    if (node.frames)
        for (const auto& frame : node.frames->frames) mark(frame.sprite);
    for (const auto& child : node.children) MarkShownPages(child, shown);
}

}  // namespace

// A page counts as shown if at least one visible sprite uses it, even when hidden nodes share it.
// With three pages, a root on page 0 and an inactive child on page 2, the result is true, false,
// false.
std::vector<bool> PagesShownAtFirst(const ModelTemplate& model) {
    std::vector<bool> shown(model.pages.size(), false);
    MarkShownPages(model.root, shown);
    return shown;
}

}  // namespace engine
