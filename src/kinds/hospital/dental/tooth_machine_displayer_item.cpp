/*
 * Runs three small picture games on one screen, chosen by the first tool in toothTools. Adding or
 * removing a tool leads through CheckDisplayerType to SetDisplayerType, which swaps the panels and
 * resets the new game. LateTick then feeds time to AddProgress, which fades one piece after
 * another until FinishGame shows the result. The type selects the game throughout, and 0 means a
 * blank screen.
 */
#include "kinds/hospital/dental/tooth_machine_displayer_item.h"

#include <algorithm>
#include <string>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_type_const.h"
#include "framework/effects/game_pool_manager.h"
#include "items/parts/item_making.h"

namespace {

// These count from 1 while the games array counts from 0, so TILES is games[1]. Current gives null
// for anything outside 1 to 3.
constexpr int HOLES = 1, TILES = 2, MASKS = 3;

void ShowPiece(engine::SpriteRenderer* piece, bool shown, float alpha) {
    if (!piece) return;
    piece->GetNode()->SetActive(shown);
    piece->color.a = alpha;
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ToothMachineDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    FindGame(games[0], "Game1", "Hole");
    FindGame(games[1], "Game2", "Tile");
    FindGame(games[2], "Game3", "Mask");
    for (Game& game : games) SetShown(game.panel.Get(), false);
}

void ToothMachineDisplayerItem::FindGame(Game& game, const char* panel, const char* pieceName) {
    engine::Node* screen = model ? model->Find("Displayer") : nullptr;
    game.panel.Reset(screen ? screen->Find(panel) : nullptr);
    if (!game.panel) return;
    game.panel->SetLocalZ(PANEL_Z);
    // Pieces are played in the order of the panel's children, and the name may hold the word
    // anywhere. A match without a sprite renderer still takes its turn, unseen, since ShowPiece
    // skips null.
    for (engine::Node* child : game.panel->Children())
        if (child->Name().find(pieceName) != std::string::npos)
            game.pieces.emplace_back(child->GetComponent<engine::SpriteRenderer>());
    game.sprite.Reset(game.panel->Find("Sprite"));
    game.completeSprite.Reset(game.panel->Find("CompleteSprite"));
}

ToothMachineDisplayerItem::Game* ToothMachineDisplayerItem::Current() {
    return type >= HOLES && type <= MASKS ? &games[type - 1] : nullptr;
}

int ToothMachineDisplayerItem::Index() const {
    return type >= HOLES && type <= MASKS ? games[type - 1].index : 0;
}

bool ToothMachineDisplayerItem::Finished() const {
    if (type < HOLES || type > MASKS) return false;
    const Game& game = games[type - 1];
    // A panel without pieces counts as finished at once (0 >= 0), which keeps AddProgress from
    // indexing an empty list.
    return game.index >= static_cast<int>(game.pieces.size());
}

void ToothMachineDisplayerItem::AddToothTool(BaseItem* item) {
    toothTools.Prune();
    // A tool is listed once however often it is added, and keeps its place in the order.
    if (item && !toothTools.Contains(item)) toothTools.Add(item);
    CheckDisplayerType();
}

void ToothMachineDisplayerItem::RemoveToothTool(BaseItem* item) {
    toothTools.Remove(item);
    CheckDisplayerType();
}

void ToothMachineDisplayerItem::CheckDisplayerType() {
    // With the mirror first and the polisher second, the holes stay on screen; once the mirror is
    // removed, the tiles start from their first piece.
    BaseItem* first = toothTools.First();
    if (!first) {
        SetDisplayerType(0);
        RemoveAudioPlayer();
        return;
    }
    const ItemData* config = first->itemData();
    if (!config) return;
    switch (config->type) {
        case ItemTypeConst::TOOTH_TOOL_1:
            SetDisplayerType(HOLES);
            break;
        case ItemTypeConst::TOOTH_TOOL_2:
            SetDisplayerType(TILES);
            break;
        case ItemTypeConst::TOOTH_TOOL_3:
            SetDisplayerType(MASKS);
            break;
        default:
            break;  // a tool of no game keeps the game shown
    }
    if (config->dragSound && !config->dragSound->empty()) PlayAudio(config->dragSound->front(), true);
}

void ToothMachineDisplayerItem::SetDisplayerType(int t) {
    // Keeps a second tool's arrival from restarting the running game. A finished game likewise
    // stays finished until the type changes, for instance to 0 when the last tool goes.
    if (t == type) return;
    type = t;
    ReturnEffect();
    for (int i = 0; i < GAME_COUNT; ++i) SetShown(games[i].panel.Get(), i + 1 == t);
    ResetGame(t);
}

void ToothMachineDisplayerItem::ResetGame(int t) {
    Game* game = Current();
    if (!game || t != type) return;
    // Stains start out visible to be wiped away; holes and tiles start hidden and appear one by
    // one.
    for (auto& piece : game->pieces) ShowPiece(piece.Get(), t == MASKS, 1);
    SetShown(game->sprite.Get(), true);
    SetShown(game->completeSprite.Get(), false);
    game->index = 0;
    game->progress = 0;
}

void ToothMachineDisplayerItem::LateTick() {
    if (type != 0) AddProgress(engine::Time::Delta());
}

void ToothMachineDisplayerItem::AddProgress(float val) {
    toothTools.Prune();
    Game* game = Current();
    if (!toothTools.First() || !game || Finished()) return;
    static constexpr float RATES[] = {HOLE_RATE, TILE_RATE, MASK_RATE};
    // A hole takes 2 s, a tile or stain about 1.33 s. The cap keeps the alpha within 0 to 1 and
    // drops any surplus, so one call completes at most one piece, even with a val of 10.
    game->progress = std::min(game->progress + RATES[type - 1] * val, 1.0f);
    engine::SpriteRenderer* piece = game->pieces[static_cast<size_t>(game->index)].Get();
    // A stain fades out, with alpha 0.75 at progress 0.25, where a hole or tile fades in and would
    // be at 0.25.
    if (type == MASKS)
        ShowPiece(piece, true, 1 - game->progress);
    else
        ShowPiece(piece, true, game->progress);
    if (game->progress < 1) return;
    game->progress = 0;
    // Once the index reaches the number of pieces, Finished stops further calls above, so the
    // finish plays once per game.
    if (++game->index >= static_cast<int>(game->pieces.size())) FinishGame(type);
}

void ToothMachineDisplayerItem::FinishGame(int t) {
    Game* game = Current();
    // The holes stay on view with what was found in them; the other two games swap their pieces
    // for the finished picture.
    if (t != HOLES) {
        for (auto& piece : game->pieces) ShowPiece(piece.Get(), false, 0);
        SetShown(game->sprite.Get(), false);
        SetShown(game->completeSprite.Get(), true);
    }
    RemoveAudioPlayer();
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    ReturnEffect();
    // The first panel serves as the place for all three games, with the machine's own node as the
    // fallback.
    glm::vec3 at = games[0].panel ? games[0].panel->Position() : GetNode()->Position();
    at.z += SPARKLE_Z;
    efc.Reset(ItemMaking::Sparkle(at, ItemMaking::SPARKLE_SECONDS));
    // ReturnEffect compares against this time to tell whether the sparkle is still its own to give
    // back.
    efcUntil = engine::Time::Now() + ItemMaking::SPARKLE_SECONDS;
}

void ToothMachineDisplayerItem::ReturnEffect() {
    // Once its time is up the pool has taken the sparkle back itself and may have handed it to someone else.
    if (efc && engine::Time::Now() < efcUntil) GamePoolManager::Instance().Despawn(efc.Get());
    efc.Reset();
}
