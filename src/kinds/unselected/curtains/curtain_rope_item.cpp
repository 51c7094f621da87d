/*
 * Plays a tap as two timed phases, the rope going down and then springing back. The scene's
 * curtain is looked up when needed, not held: it must be free before a pull starts, and it is told
 * to change when the rope reaches the bottom.
 */
#include "kinds/unselected/curtains/curtain_rope_item.h"

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/trace.h"
#include "items/item_registry.h"
#include "kinds/unselected/curtains/curtain_item.h"

namespace {

constexpr double CURTAIN_Z = 0.00001;

CurtainItem* SceneCurtain() {
    ItemRegistry* registry = ItemRegistry::Current();
    return registry ? dynamic_cast<CurtainItem*>(registry->GetItemByScriptType(ItemScriptTypeConst::CURTAIN)) : nullptr;
}

}  // namespace

void CurtainRopeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    rope = model ? model->Find("Rope") : nullptr;
    if (!rope) Trace::LogError(Id() + " has no rope to pull", GetNode());
    // This is a child of the rope's own model and only gets its depth set; the curtain that
    // changes pattern is a separate item, found by SceneCurtain.
    curtain = model ? model->Find("Curtain") : nullptr;
    if (curtain) curtain->SetLocalZ(CURTAIN_Z);
}

void CurtainRopeItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (anim != Anim::Static) return;
    CurtainItem* scene = SceneCurtain();
    // With no curtain, or one still changing, the rope neither moves nor sounds.
    if (!scene || !scene->CanChangeCurtain()) return;
    anim = Anim::Down;
    animTimer = 0;
    AudioManager::Instance().PlaySound(AudioConst::CURTAIN);
}

void CurtainRopeItem::LateTick() {
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    // The timer counts seconds, so each phase divides by its own length: 0.1 seconds into the pull
    // is half way, y = -0.15.
    float y = anim == Anim::Down ? engine::Lerp(UP_POSITION, DOWN_POSITION, animTimer / DOWN_SECONDS)
                                 : engine::Lerp(DOWN_POSITION, UP_POSITION, animTimer / UP_SECONDS);
    if (rope) rope->SetLocalPosition(glm::vec2(rope->LocalPosition().x, y));
    if (anim == Anim::Down && animTimer >= DOWN_SECONDS) {
        anim = Anim::Up;
        animTimer = 0;
        // Looked up again, as the curtain may have gone since the tap.
        if (CurtainItem* scene = SceneCurtain()) scene->ChangeNextCurtain();
    } else if (anim == Anim::Up && animTimer >= UP_SECONDS) {
        anim = Anim::Static;
    }
}
