#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "characters/parts/body.h"
#include "characters/parts/character_animator.h"
#include "characters/parts/face.h"
#include "characters/parts/hair.h"
#include "characters/parts/hand.h"
#include "characters/parts/leg.h"
#include "items/base_item.h"
#include "items/item_component_trigger.h"

/// The dressable, posable person of the play scenes. Its model is a tree of body parts whose looks are copied by id
/// from the character template; component triggers on the hands, legs, head, face, mouth and body let other items be
/// held, worn, eaten and applied. Build and looks: character_item.cpp; holding, wearing, seating and lying:
/// character_attach.cpp; poses and the face: character_motion.cpp; eating, illness, dressing and the archive:
/// character_care.cpp.
class CharacterItem : public BaseItem {
public:
    using FaceState = CharacterParts::Face::State;
    using MouthState = CharacterParts::Face::MouthState;
    using AnimName = CharacterParts::CharacterAnimator::AnimName;

    static constexpr float CHARACTER_HEIGHT = 2.9f;  // units, the least height of a character
    static constexpr float SIT_Y_GAP = 0.852f;       // units between a seat point and the character's feet
    static constexpr int LIE_LEFT_ANGLE = 90;        // degrees

    CharacterItem();
    ~CharacterItem() override;

    // --- the operations a character adds, for the baby to override ---
    /// Builds the parts, their triggers and the animator and applies the archived look.
    virtual void InitCharacter();
    /// Back to the saved map position when this map is the character's own.
    virtual void ResetPosition();
    /// Recomputes `characterHeight` from the hair and what sits on the head or face.
    virtual void CalculateHeight();
    virtual void InitTops(int id);
    virtual void InitBody(int id, Color32 color);
    /// The per-frame work after the base item's: hair flutter, jitter, blink, cure, face, hands and legs.
    virtual void LateUpdateAction();
    virtual void ResetBlinkTime();
    /// The keys that only a full character writes: hair, print, pants, shoes, hair colour and map position.
    virtual void PackDetialData(ArchiveObject& obj);

    // --- base item operations ---
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    bool CanPutHead() override;
    bool CanPutFace() override;
    bool CanPutBody() override;
    bool CanPutHand() override { return true; }
    void ResetComponentState() override;
    void SetComponentTriggerEnabled(bool val) override;
    void ResetState() override;
    int CalculateAngle() override;
    void CheckColls() override;
    bool CanPlacePlatform() override { return true; }
    void SetColliderEnabled(bool val) override;
    void OnMove() override;
    /// Refuses, changing nothing, an item that already hangs somewhere, that is this character or carries it, or
    /// that must stay in its map while the character lies in the drawer.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;
    void UpdateFrontDepth() override;
    Color32 GetBodyColor() override;
    void PackData(ArchiveObject& obj) override;
    bool CanEatThings() override;
    void EatThings(BaseItem* eatItem) override;
    bool TakePose(Pose pose) override;
    void SetFaceSleeping() override;

    // --- face and pose ---
    void ChangeFaceAnimation(FaceState state);
    void SetMouthState(MouthState state);
    void ChangeAnimation(AnimName anim);
    void PlayShakeAnim();
    void StopShakeAnim();
    void PlayBlowHairAnim();
    void StopBlowHairAnim();
    bool IsAsleep() const;

    // --- eating and health ---
    /// Starts a one-second cure when the character is ill or its head is tinted.
    void Cure();
    void IsIll(bool val);
    bool GetIsIll() const { return isIll; }
    bool IsCuring() const { return waitCure > 0; }
    void ChangeHeadColor(Color32 color);
    Color32 GetHeadColor() const { return headColor; }

    // --- dressing: the old garment falls off as an item of its own ---
    /// `tops` is a garment item whose record names its tops id; it is worn (hidden) on the body from then on.
    bool ChangeTops(BaseItem* tops);
    bool ChangePants(int id);
    bool ChangeShoes(int id);
    int GetTopsId() const;
    int GetPantsId() const;
    int GetShoesId() const;

    // --- holding and wearing ---
    void OnComponentEnterTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    void OnComponentExitTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    /// The node that took the item, or null when the character refuses it.
    engine::Node* OnComponentAttachItemTrigger(BaseItem* item, ItemComponentTrigger* trigger);
    bool CanUseBandage(ItemComponentTrigger* trigger);

    // --- looks ---
    void InitPants(int id);
    void InitShoes(int id);
    void InitHead(int id);
    void InitHeadColor();
    void SetHair(int id);
    int GetHairId() const;
    void SetHairColor(Color32 color);
    Color32 GetHairColor() const;
    void InitFace(int browId, int eyeId, int noseId, int mouthId, int featureId);
    void SetBodyColor(Color32 color);
    int GetBrowId() const;
    int GetEyeId() const;
    int GetNoseId() const;
    int GetMouthId() const;
    int GetFeatureId() const;

    // --- posture ---
    /// Puts one side's hand and leg behind the body, for a rider facing left or right.
    void SetHalfSideToBack(bool toBack, bool isLeft);
    float CharacterHeight() const { return characterHeight; }

    // --- the parts, for kinds that work on one (each may be null on a kind that does not build it) ---
    CharacterParts::Body* GetBody() const { return body.get(); }
    CharacterParts::Head* GetHead() const { return head.get(); }
    CharacterParts::Face* GetFace() const { return face.get(); }
    CharacterParts::Hair* GetFrontHair() const { return frontHair.get(); }
    CharacterParts::Hand* GetLeftHand() const { return leftHand.get(); }
    CharacterParts::Hand* GetRightHand() const { return rightHand.get(); }
    CharacterParts::Leg* GetLeftLeg() const { return leftLeg.get(); }
    CharacterParts::Leg* GetRightLeg() const { return rightLeg.get(); }
    CharacterParts::CharacterAnimator* GetAnimator() const { return animator.get(); }

protected:
    /// Wraps the model's part nodes and sets their depths.
    void BuildParts();
    void AddComponentTriggers();
    void CollectSprites();
    void LateUpdateBlowHair();
    void LateUpdateShake();
    void LateUpdateBlink(float dt);
    void LateUpdateCure(float dt);
    /// Drawer, seat, bed; true when one of them took the character.
    bool TryStore();
    bool TrySit();
    bool TryLie();
    void AddPower(int dir, float power);
    /// Drops a new item of `config` from `from` to the ground below `groundFrom`.
    void DropNewItem(const std::shared_ptr<ItemData>& config, glm::vec2 from, glm::vec2 groundFrom);
    void PlayChangeEffects(glm::vec2 explodeOffset, glm::vec2 blinkOffset);
    bool HeadIsTinted() const { return headColor.r != 0 || headColor.g != 0 || headColor.b != 0; }
    /// True when another child hung with `type` has `flag` set in its configuration.
    bool OtherChildHas(const BaseItem* except, AttachType type, bool ItemData::*flag) const;
    bool OtherHeadChildHidesHair(const BaseItem* except) const;
    /// Takes off every hat but `hat` and lets it fall to the floor.
    void TakeOffHatsBut(const BaseItem* hat);

    float characterHeight = CHARACTER_HEIGHT;  // units above the origin
    float headStartY = 0;                      // local y of the head in the body
    float hairStartY = 0;                      // the head's y plus the front hair's
    std::unique_ptr<CharacterParts::Head> head;
    std::unique_ptr<CharacterParts::Body> body;
    std::unique_ptr<CharacterParts::Hand> leftHand, rightHand;
    std::unique_ptr<CharacterParts::Leg> leftLeg, rightLeg;
    std::unique_ptr<CharacterParts::Face> face;
    std::unique_ptr<CharacterParts::Hair> frontHair, backHair;
    Color32 headColor{0, 0, 0, 0};  // r, g, b all 0: no tint, the head shows the skin colour
    std::unique_ptr<CharacterParts::CharacterAnimator> animator;
    bool isIll = false;
    float waitCure = 0;                       // seconds left of a running cure; 0 when none runs
    glm::vec2 lastMovePos{-100.0f, -100.0f};  // (-100, -100): no position seen yet
    bool isPlayBlowHairAnim = false;
    bool isPlayShakeAnim = false;
    float blinkTime = 0;  // seconds until the next blink
};
