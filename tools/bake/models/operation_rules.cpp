/*
 * Checks a template's node tree against the part names and colliders its games rely on.
 * CheckOperationDisplay decides whether the tree is an operating display at all, and if so
 * DisplayChecker walks the menu and then each game. Need does the lookups by name, and Refuse
 * reports a failure against the node's path. Checking goes on after a refusal, so one run reports
 * on all the games.
 */
#include "operation_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace bake {

namespace {

constexpr int GAMES = 8;
constexpr int MENU_ENTRIES = 8;
constexpr int MIN_GERM_BOXES = 5;     // the germ game places up to five germs, one a box
constexpr int MIN_NEEDLE_WOUNDS = 7;  // the needle game sticks up to seven needles, one a wound
// Children of the needle game that are not wounds, BtnBack and Needle among them; adding another
// such part means changing this count.
constexpr int NEEDLE_OTHER_CHILDREN = 3;
// Long enough for "Tile1" and too short for "Tile1Box", so that a tile's box is not taken for a
// tile.
constexpr size_t MAX_TILE_NAME = 5;

// Looks at direct children only and returns the first of a duplicated name; the pointer leads into
// the tree, so the tree must outlive it unchanged.
const NodeDraft* Child(const NodeDraft& node, const std::string& name) {
    for (const NodeDraft& child : node.children)
        if (child.name == name) return &child;
    return nullptr;
}

class DisplayChecker {
public:
    DisplayChecker(const TemplateSource& from, BakeContext& bake) : source(from), context(bake) {}

    bool Check(const NodeDraft& model) {
        Need(model, "BtnUp", true);
        if (const NodeDraft* menu = Need(model, "Main", false))
            for (int k = 1; k <= MENU_ENTRIES; ++k) Need(*menu, std::to_string(k), true);
        for (int k = 1; k <= GAMES; ++k)
            if (const NodeDraft* game = Need(model, fmt::format("Game{}", k), false)) CheckGame(k, *game);
        return !failed;
    }

private:
    const TemplateSource& source;
    BakeContext& context;
    // Never reset, so each model gets a checker of its own.
    bool failed = false;

    void Refuse(const NodeDraft& node, const std::string& reason) {
        context.Refuse(source.file, node.path, reason);
        failed = true;
    }

    /// The child, refused when missing or, with `touched`, without a collider.
    const NodeDraft* Need(const NodeDraft& parent, const std::string& name, bool touched) {
        const NodeDraft* child = Child(parent, name);
        if (!child)
            Refuse(parent, fmt::format("its game needs a part \"{}\"", name));
        else if (touched && child->colliders.empty())
            Refuse(*child, "is touched in its game and needs a collider");
        // A child without its collider is still returned, so that the parts below it get checked
        // too.
        return child;
    }

    void CheckGame(int number, const NodeDraft& game) {
        Need(game, "BtnBack", true);
        switch (number) {
            case 1:
                CheckGerms(game);
                break;
            case 2:
                CheckSutures(game);
                break;
            case 3:
                Need(game, "CottonBall", true);
                for (int i = 1; i <= 4; ++i) Need(game, fmt::format("Wound{}", i), true);
                break;
            case 4:
            case 8:
                CheckTiles(game);
                break;
            case 5:
                for (const char* tile : {"Tile1A", "Tile1B", "Tile2A", "Tile2B"}) Need(game, tile, true);
                break;
            case 6:
                if (const NodeDraft* syringe = Need(game, "NeedleTubing", true)) {
                    Need(*syringe, "WaterFill", false);
                    Need(*syringe, "Pole", true);
                }
                Need(game, "Target", false);
                break;
            case 7:
                CheckNeedles(game);
                break;
        }
    }

    void CheckGerms(const NodeDraft& game) {
        Need(game, "GermDemo", true);
        // Counts by prefix, so the boxes need no numbering: "Box1" and "BoxLeft" both count.
        auto boxes = std::count_if(game.children.begin(), game.children.end(),
                                   [](const NodeDraft& c) { return c.name.rfind("Box", 0) == 0; });
        if (boxes < MIN_GERM_BOXES)
            Refuse(game, fmt::format("has {} germ boxes named \"Box...\"; its game needs at least {}", boxes,
                                     MIN_GERM_BOXES));
    }

    void CheckSutures(const NodeDraft& game) {
        Need(game, "SutureDemo", false);
        for (int i = 1; i <= 3; ++i)
            if (const NodeDraft* wound = Need(game, fmt::format("Wound{}", i), true)) Need(*wound, "Complete", false);
    }

    void CheckTiles(const NodeDraft& game) {
        int tiles = 0;
        for (const NodeDraft& child : game.children) {
            if (child.name.find("Tile") == std::string::npos || child.name.size() > MAX_TILE_NAME) continue;
            ++tiles;
            if (child.colliders.empty()) Refuse(child, "is touched in its game and needs a collider");
            // The box is a sibling of the tile, not its child: "Tile1" needs "Tile1Box" beside it.
            Need(game, child.name + "Box", false);
        }
        if (tiles == 0) Refuse(game, "its game needs tiles named with \"Tile\" in at most five letters");
    }

    void CheckNeedles(const NodeDraft& game) {
        Need(game, "Needle", true);
        // Every child beyond the fixed three counts as a wound, whatever its name: 10 children
        // make 7 wounds, so Wound1 to Wound7 must exist, and an eleventh child would call for
        // Wound8. The cast to int comes before the subtraction so that fewer than three children
        // give a negative count, not a huge one.
        int wounds = static_cast<int>(game.children.size()) - NEEDLE_OTHER_CHILDREN;
        if (wounds < MIN_NEEDLE_WOUNDS)
            Refuse(game, fmt::format("has {} needle wounds; its game needs at least {}, beside exactly {} other parts",
                                     std::max(wounds, 0), MIN_NEEDLE_WOUNDS, NEEDLE_OTHER_CHILDREN));
        for (int i = 1; i <= wounds; ++i) {
            const NodeDraft* wound = Need(game, fmt::format("Wound{}", i), false);
            const NodeDraft* point = wound ? Need(*wound, "Point", false) : nullptr;
            if (point) Need(*point, "Sprite", false);
        }
    }
};

}  // namespace

bool CheckOperationDisplay(const NodeDraft& root, const TemplateSource& source, BakeContext& context) {
    const NodeDraft* model = Child(root, "Model");
    if (!model) return true;
    // One of the nine names is enough to make it a display; a model with none of them passes
    // unchecked.
    bool isDisplay = Child(*model, "Main") != nullptr;
    for (int k = 1; k <= GAMES && !isDisplay; ++k) isDisplay = Child(*model, fmt::format("Game{}", k)) != nullptr;
    return !isDisplay || DisplayChecker(source, context).Check(*model);
}

}  // namespace bake
