#pragma once
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class SpriteRenderer;
}

/// The dentist's screen. While a tool is at a patient's mouth it plays that tool's little game, one piece after
/// another: the mirror finds the germs in their holes, the polisher lays shiny tiles, the straw wipes the stains
/// away. When the last piece is done the screen sparkles and the tool's sound stops. The first tool to arrive
/// decides; when it leaves, the next one takes over.
class ToothMachineDisplayerItem : public BaseItem {
public:
    static constexpr float HOLE_RATE = 0.5f;   // of a hole a second
    static constexpr float TILE_RATE = 0.75f;  // of a tile a second
    static constexpr float MASK_RATE = 0.75f;  // of a stain a second

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

    void AddToothTool(BaseItem* item);
    void RemoveToothTool(BaseItem* item);
    void CheckDisplayerType();
    /// 0 shows nothing; 1 to 3 show that game from its start. The same game again changes nothing.
    void SetDisplayerType(int t);
    /// Moves the game on by `val` seconds.
    void AddProgress(float val);

    int Type() const { return type; }
    /// The pieces of the current game done so far.
    int Index() const;
    bool Finished() const;
    std::vector<BaseItem*> Tools() const { return toothTools.Snapshot(); }

private:
    static constexpr int GAME_COUNT = 3;
    static constexpr double PANEL_Z = -0.00001;
    static constexpr float SPARKLE_Z = -0.00001f;  // from the first panel: the finish's sparkle just in front of it

    struct Game {
        engine::Handle<engine::Node> panel;
        std::vector<engine::Handle<engine::SpriteRenderer>> pieces;
        engine::Handle<engine::Node> sprite, completeSprite;  // the unfinished and the finished picture, if any
        int index = 0;
        float progress = 0;
    };

    void FindGame(Game& game, const char* panel, const char* pieceName);
    void ResetGame(int t);
    void FinishGame(int t);
    Game* Current();
    void ReturnEffect();

    engine::HandleList<BaseItem> toothTools;  // in order of arrival
    engine::Handle<engine::Node> efc;         // the sparkle of the last finish, while it shows
    double efcUntil = 0;                      // game seconds
    Game games[GAME_COUNT];
    int type = 0;
};
