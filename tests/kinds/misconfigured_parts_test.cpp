/*
 * Checks lamps under a central switch, and show, turn and slide parts with missing or malformed
 * settings. Items are built directly in a small scene and driven by method calls, without a played
 * finger. Lamp behaviour is read from the events a listener collects, the rest from the item's
 * state, its model and the log.
 */
#include "../items/item_scene.h"
#include "data/archive_object.h"
#include "engine/log.h"
#include "framework/consts/attribute_name.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kinds/everyday/lamps/eletric_brake_item.h"
#include "kinds/everyday/lamps/lamp_item.h"
#include "kinds/everyday/switches/click_show_item.h"
#include "kinds/everyday/switches/rotate_item.h"
#include "kinds/everyday/switches/touch_move_item.h"

// Lamps under the wall switch, and movable parts whose record or drawing lacks what they need: nothing lights, turns
// or slides that should not, and the state is still kept.
namespace {

// Collects the parameters of each lamp event while it is alive. It is bound by its own address, so
// it must not be copied or moved, and it has to exist before the first lamp is switched.
struct LampEvents {
    LampEvents() { GlobalEventSystem::Bind(GameEvent::OPEN_CLOSE_LAMP, Handler()); }
    ~LampEvents() { GlobalEventSystem::UnBind(GameEvent::OPEN_CLOSE_LAMP, Handler()); }
    // Builds a new handler at each call, so unbinding relies on two handlers for the same object
    // and method counting as equal.
    EventObjectHandler Handler() { return EventObjectHandler::Of<&LampEvents::On>(this); }
    void On(const BaseEvent& evt) { fired.push_back(evt.Parameters()); }
    std::vector<std::vector<EventValue>> fired;
};

struct EverydayParts : ItemScene {
    EverydayParts() { engine::Log::SetQuiet(true); }
    // Makes an item of the given kind from a script type and its parameters. With a model name it
    // gets that drawing; with none it is built bare, which is how the tests obtain parts that lack
    // a child node.
    template <typename Kind>
    Kind* MakeKind(const std::string& id, int scriptType, const std::string& params, const std::string& model = "") {
        auto config = Config(id, [&](ItemData& c) {
            c.scriptType = scriptType;
            c.scriptParams = params;
            if (!model.empty()) c.model = model;
        });
        return model.empty() ? Make<Kind>(config, {0, 0}) : MakeModel<Kind>(config, {0, 0});
    }
};

}  // namespace

TEST_F(EverydayParts, TheWallSwitchDarkensAndRelightsEachLitLampWithItsOwnLight) {
    LampEvents events;
    auto* bright = MakeKind<LampItem>("lamp_a", ItemScriptTypeConst::LAMP, "1.5", "bedside_lamp");
    auto* dim = MakeKind<LampItem>("lamp_b", ItemScriptTypeConst::LAMP, "0.5", "bedside_lamp");
    auto* unlit = MakeKind<LampItem>("lamp_c", ItemScriptTypeConst::LAMP, "2", "bedside_lamp");
    auto* brake = MakeKind<EletricBrakeItem>("switch", ItemScriptTypeConst::ELETRIC_BRAKE, "");
    ASSERT_TRUE(bright && dim && unlit && brake);
    // Two lamps are on and the third stays off. The events of this setup are cleared, so that the
    // counts below start at zero.
    bright->SetState(LampItem::State::Open);
    dim->SetState(LampItem::State::Open);
    events.fired.clear();

    brake->SetState(EletricBrakeItem::State::Close);
    // Cutting the power reports the two lit lamps and not the unlit one. An event for off has two
    // parameters and carries no light strength.
    ASSERT_EQ(events.fired.size(), 2u);
    for (const auto& off : events.fired) EXPECT_EQ(off.size(), 2u);
    // Switches moved while the power is cut say nothing.
    dim->SetState(LampItem::State::Close);
    unlit->SetState(LampItem::State::Open);
    // While the power is cut the lamps only remember their switch: dim goes off and on again,
    // unlit goes on. All three are therefore on when the power returns.
    dim->SetState(LampItem::State::Open);
    EXPECT_EQ(events.fired.size(), 2u);
    events.fired.clear();

    brake->SetState(EletricBrakeItem::State::Open);
    ASSERT_EQ(events.fired.size(), 3u);
    std::map<uint32_t, float> lit;
    // The first parameter is the lamp's index and the third its strength. Keyed by index, the
    // comparison does not depend on the order in which the lamps answer.
    for (const auto& on : events.fired) lit[std::get<uint32_t>(on[0])] = std::get<float>(on[2]);
    EXPECT_EQ(lit, (std::map<uint32_t, float>{{bright->Index(), 1.5f}, {dim->Index(), 0.5f}, {unlit->Index(), 2.0f}}));
    events.fired.clear();
    // Setting the state the switch already has must not light the lamps a second time.
    brake->SetState(EletricBrakeItem::State::Open);
    EXPECT_TRUE(events.fired.empty());
}

TEST_F(EverydayParts, PartsWithoutWhatTheyNeedKeepTheirStateAndDoNothingElse) {
    LampEvents events;
    // Built without a model, so there is no glow to switch. The lamp fires no event, neither on
    // opening nor when power goes and comes, yet it packs its state as 1.
    auto* dark = MakeKind<LampItem>("lamp_without_glow", ItemScriptTypeConst::LAMP, "1");
    ASSERT_TRUE(dark);
    dark->SetState(LampItem::State::Open);
    dark->HadEletric(false);
    dark->HadEletric(true);
    EXPECT_TRUE(events.fired.empty());
    EXPECT_EQ(PackedState(dark), 1);

    engine::Log::TakeProblems();
    // The parameter names the child to show, and this drawing has none by that name. The touch
    // still changes the state that is kept.
    auto* noChild = MakeKind<ClickShowItem>("show_nothing", ItemScriptTypeConst::CLICK_SHOW, "Missing");
    ASSERT_TRUE(noChild);
    TouchEventData touch;
    noChild->QuicklyTouch(touch);
    EXPECT_EQ(noChild->GetState(), ClickShowItem::State::Show);
    EXPECT_EQ(PackedState(noChild), 1);

    auto* unturned = MakeKind<RotateItem>("rotate_nowhere", ItemScriptTypeConst::ROTATE_ITEM, "");
    ASSERT_TRUE(unturned);
    EXPECT_TRUE(LoggedQuietly("rotate_nowhere 未配置旋转参数"));
    unturned->QuicklyTouch(touch);
    EXPECT_FALSE(unturned->IsTurning());
    // A single angle is applied at the start, 30 degrees, but there is no second one to turn to,
    // so a touch starts nothing.
    auto* single = MakeKind<RotateItem>("rotate_once", ItemScriptTypeConst::ROTATE_ITEM, "30");
    ASSERT_TRUE(single);
    EXPECT_FLOAT_EQ(single->Model()->LocalRotation(), 30.0f);
    single->QuicklyTouch(touch);
    EXPECT_FALSE(single->IsTurning());

    // One number, words, nothing, and three numbers: none of these is a pair of limits. The part
    // reports it and stays at 0 even when told to go to 5.
    for (const char* params : {"0.3", "low,high", "", "1,2,3"}) {
        auto* stuck = MakeKind<TouchMoveItem>("slide_nowhere", ItemScriptTypeConst::TOUCH_MOVE, params);
        ASSERT_TRUE(stuck);
        EXPECT_TRUE(LoggedQuietly("slide_nowhere配置错误")) << params;
        stuck->SetModelY(5);
        EXPECT_FLOAT_EQ(stuck->ModelY(), 0.0f) << params;
    }
    auto* slide = MakeKind<TouchMoveItem>("slide", ItemScriptTypeConst::TOUCH_MOVE, "-0.5,0.3");
    ASSERT_TRUE(slide);
    // The pair gives the lowest and the highest position: 5 is held at 0.3, -5 at -0.5, and 0.1
    // lies between them and is taken as it is.
    for (auto [to, held] : {std::pair{5.0f, 0.3f}, {-5.0f, -0.5f}, {0.1f, 0.1f}}) {
        slide->SetModelY(to);
        EXPECT_FLOAT_EQ(slide->Model()->LocalPosition().y, held) << to;
    }
}
