#pragma once
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "data/archivable.h"
#include "data/color32.h"
#include "engine/component.h"
#include "engine/object.h"
#include "items/collider_data.h"
#include "items/depth_type.h"
#include "items/place_point_data.h"

namespace engine {
class Node;
class Collider;
class SpriteRenderer;
}  // namespace engine
struct ItemArchiveData;
class DepthSystem;
struct TouchEventData;
class AudioPlayer;

/// What every item of a play scene is: furniture, machines, food, clothes, characters. Kinds change behaviour only by
/// overriding the virtual operations below, as a rule calling the base first or last. The base gives every item its
/// touch and drag (base_item_drag.cpp), its drop resolution (base_item_drop.cpp), placement, falling and floating
/// (base_item_place.cpp, base_item_fall.cpp), attaching and releasing with facing and masks (base_item_attach.cpp)
/// and its archive record (base_item.cpp).
///
/// The item's node holds the kind and a body; its child "Model" holds the touch collider and the sprites, the masks
/// "Front" and "Back", the platform areas "Platform..." and the anchors.
class BaseItem : public engine::Behaviour, public Archivable {
public:
    enum class AttachType {
        None = 0,
        Place = 1,
        PlacePoint = 2,
        LeftHandTake = 3,
        RightHandTake = 4,
        Sit = 5,
        LieLeft = 6,
        LieRight = 7,
        PutHead = 8,
        PutFace = 9,
        PutBody = 10,
        Wear = 11,
        StackUp = 12,
        Pack = 13,
        LieCenter = 14,
        PutLeftHand = 15,
        PutRightHand = 16,
        PutLeftLeg = 17,
        PutRightLeg = 18,
        LieLeftPlace = 19
    };
    enum class MoveAnimType {
        Static = 0,
        MoveToPoint = 1,
        MoveToLocalPoint = 2,
        MoveToTransform = 3,
        WalkToLocalPoint = 4,
        FreeFall = 5
    };
    enum class ZoomAnimType { Static = 0, ZoomIn = 1, ZoomOut = 2 };
    enum class RotateAnimType { Static = 0, Rotation = 1 };
    enum class DragMoveAnimType { Static = 0, MoveUp = 1 };
    enum class ShaderType { Default = 0, Water = 1 };
    enum class ChildDoThingType { Eat = 0 };
    /// Character poses that attaching asks for (the character's animator names them the same).
    enum class Pose { Idle = 0, Sit = 1, LieLeft = 2, LieRight = 3, LieCenter = 4 };

    static constexpr float COAT_HANGER_Y = -0.68f;         // a coat hangs this far below a hanger's point
    static constexpr float MAX_ZOOM_TIME = 0.14f;          // seconds of the grab zoom
    static constexpr float DRAG_MOVE_UP_ANIM_TIME = 0.2f;  // seconds of the lift under the finger

    BaseItem();
    ~BaseItem() override;

    // --- the virtual operations, in the order of their slots ---
    virtual void Init(std::shared_ptr<ItemArchiveData> data);
    void LateTick() override;
    virtual void LatedUpdateDrag();
    virtual void FreeFallComplete() {}
    virtual void SetVisible(bool val);
    virtual void FlipHorizontal(bool turnToFront);
    virtual bool CanSit();
    virtual bool CanDestroyItem(BaseItem*) { return false; }
    virtual bool CanTouch();
    virtual bool CanLie();
    virtual bool CanPlaceInHead();
    virtual bool CanPutHead() { return false; }
    virtual bool CanPlaceInFace();
    virtual bool CanPutFace() { return false; }
    virtual bool CanPlaceInBody();
    virtual bool CanPutBody() { return false; }
    virtual bool CanPlaceInHand();
    virtual bool CanPutHand() { return false; }
    void OnContactEnter(engine::Collider* other) override;
    virtual void OnItemTriggerEnter(const ColliderData&) {}
    virtual void OnPlatformCheckAreaTriggerEnter(const ColliderData&) {}
    virtual void OnItemCompTriggerEnter(const ColliderData&) {}
    void OnContactExit(engine::Collider* other) override;
    virtual void OnItemTriggerExit(const ColliderData&) {}
    virtual void OnPlatformCheckAreaTriggerExit(const ColliderData&) {}
    virtual void OnItemCompTriggerExit(const ColliderData&) {}
    virtual void TouchDown(TouchEventData& touch);
    virtual void PlayDragEffect(float z);
    virtual void PlayClickSound();
    virtual void PlayQuicklyClickSound();
    virtual void PlayDragSound();
    virtual void StopDragSound();
    virtual void ResetComponentState() {}
    virtual void SetComponentTriggerEnabled(bool) {}
    virtual void PlayDragRotateAnim(bool isBack);
    virtual void ResetState();
    virtual int CalculateAngle();
    virtual void TouchMove(TouchEventData& touch);
    virtual void TriggerTouchUpEvent() {}
    virtual void TouchUp(TouchEventData& touch);
    virtual void QuicklyTouch(TouchEventData& touch);
    virtual void TouchUpOnSameItem(TouchEventData&) {}
    virtual void CheckColls();
    virtual bool CanPlaceOnPlatform(BaseItem* platform);
    virtual bool CanPlacePlatform();
    virtual bool CanAttatchItem() { return true; }
    virtual bool CanEat();
    virtual bool ScriptCheckCollsStart() { return false; }
    virtual bool ScriptCheckCollsEnd() { return false; }
    virtual void SetColliderEnabled(bool val);
    virtual void SetChildsColliderEnabled(bool val);
    virtual void SortCollList(std::vector<ColliderData>& list);
    virtual bool CanPlaceItem(BaseItem* item);
    virtual void PlayDestroyShakeAnim() {}
    virtual void OnMove() {}
    virtual void AddCreateItem(BaseItem* item);
    virtual void RemoveCreateItem(BaseItem* item);
    /// Hangs `item` on this one; false, with nothing changed, when it already hangs somewhere or would hang on
    /// itself. Kinds that re-parent in their override ask CanHangItem first.
    virtual bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition);
    virtual void SetChildItemLayer(BaseItem* item, int layer, int mapId);
    virtual void OnAttachItemComplete(bool) {}
    virtual void ReleaseAttachItem(BaseItem* item);
    virtual void OnReleaseAttachItem(BaseItem*) {}
    virtual engine::Node* GetDestroyPoint();
    virtual engine::Node* GetSitPoint();
    virtual AudioPlayer* GetAudioPlayer(bool is3DAudio);
    virtual engine::Node* GetLiePoint();
    virtual void UpdateFrontDepth();
    virtual void SetLayer(int layer, int mapId);
    virtual Color32 GetBodyColor();
    virtual void StartBurn() {}
    virtual void Burn(float) {}
    virtual void OnChildDoThing(BaseItem*, ChildDoThingType, void*) {}
    /// Writes the record's keys; kinds call it and add their own.
    void PackData(ArchiveObject& obj) override;
    static std::string PackUIntList(const std::vector<uint32_t>& list);
    static std::string PackIntList(const std::vector<int>& list);

    // --- hooks through which the base asks characters, babies and water (answered by those kinds) ---
    virtual bool CanEatThings() { return false; }
    virtual void EatThings(BaseItem*) {}
    /// For water: the height below which a dropped item may enter it.
    virtual float GetCheckPlaceY() { return 0.0f; }
    /// A character takes the pose; true when it is then its current pose.
    virtual bool TakePose(Pose) { return false; }
    /// A character or a baby closes its eyes.
    virtual void SetFaceSleeping() {}

    // --- as the scene model sees the item when it saves a map ---
    bool IsAlive() const override;
    bool HasTransform() const override { return GetNode() != nullptr; }
    const ItemData& Config() const override;
    bool IsInsideCharacter() const override { return ParentIsCharacter(); }
    void ReleaseKeptInScene() override { CheckCanPutOtherScene(); }

    // --- touches the play scene routes ---
    /// A finger that the system took away: the drag ends as on touch-up, but it is no tap and the kind's tap hooks
    /// do not run. The play scene calls this instead of TouchUp and then skips TouchUpOnSameItem.
    void TouchCancel(TouchEventData& touch);

    // --- records and links ---
    const ItemData* itemData() const;
    ItemArchiveData& Archive() { return *archiveData; }
    const std::shared_ptr<ItemArchiveData>& ArchivePtr() const { return archiveData; }
    uint32_t Index() const;
    const std::string& Id() const;
    int ScriptType() const;
    /// A character or a kind derived from one (script type 1 unless the kind says otherwise); babies are not.
    virtual bool IsCharacter() const;
    void SetArchiveDataPosition(glm::vec2 point);
    /// Writes the keys common to every live item.
    void PackBasicData(ArchiveObject& obj);
    /// Where the item will rest once every fall of it and of what carries it has ended (world units).
    glm::vec2 LandingPosition() const;
    /// Every descendant item: each child followed by its own descendants, in child order.
    std::vector<BaseItem*> GetAllChilds() const;
    bool ContainsChild(const BaseItem* item) const;
    /// False when `item` is this one or carries it at any depth: hanging it here would make a loop.
    bool CanHangItem(const BaseItem* item) const;
    /// True when the item carries, at any depth, a character, a baby or something that may be neither thrown away
    /// nor eaten: it must then not be thrown away or eaten with its load.
    bool CarriesKeptItem() const;
    bool ParentIsCharacter() const;
    bool ParentIsWater() const;
    bool IsStatic() const { return moveAnimType == MoveAnimType::Static; }
    BaseItem* ParentItem() const { return parentItem.Get(); }
    std::vector<BaseItem*> ChildItems() const { return childItems.Snapshot(); }
    AttachType GetAttachType() const { return attachType; }
    DepthSystem* Depth() const { return depthSystem.get(); }
    engine::Node* Model() const { return model.Get(); }
    engine::Collider* Coll() const { return coll.Get(); }
    const std::vector<engine::Handle<engine::Node>>& Platforms() const { return platforms; }
    bool IsDrag() const { return isDrag; }
    bool IsDestroying() const { return isDestroy; }
    bool InWaterNow() const { return inWater; }

    // --- transform helpers ---
    void SetPosition(float x, float y);
    void SetPosition(float x, float y, float z);
    void SetLocalPosition(float x, float y);
    void SetParent(engine::Node* parent);
    void SetRotation(float degrees);
    void SetLocalRotation(float degrees);
    float GetRotation() const;
    float GetLocalRotation() const;
    glm::vec2 GetLocalScale() const;
    /// Applies a scale under the facing rule: the item faces its record's way in world space whatever its parents.
    void SetLocalScale(glm::vec2 scale);
    void ResetLocalScale();
    void SetAlpha(float alpha);
    void SetChildsVisible(bool val);
    void SetAllCollidersEnabled(bool val);
    void SetPlatformColliderEnable(bool val);
    void UpdateBackDepth();
    engine::Node* GetPlacePoint();
    engine::Node* GetStackPoint();
    engine::Node* GetPlatform();
    engine::Node* GetPlatformPoint();

    // --- motion used by kinds ---
    void FreeFall(glm::vec2 start, glm::vec2 end, bool rebound);
    void MoveToLocalPosition(glm::vec2 point);
    void DropDown(glm::vec2 position, bool needCheckPlatform);
    void PutBackPlatform();
    void InWater(bool val, float newWaterHeight);
    void CalculateFloatData(glm::vec2 position, float placeAngle, bool isMute);
    bool CheckPlatforms(std::vector<ColliderData>& list);
    bool CheckWater(std::vector<ColliderData>& list);
    /// Casts the sixteen rays (or the downward ones) from `startPoint` against one physics layer and gives the first
    /// place where the item fits; with `parent`, only colliders directly under that node count.
    PlacePointData CheckPlatform(glm::vec2 startPoint, int layer, engine::Node* parent, bool onlyCheckDown,
                                 bool calPlacePoint, float placeAngle);
    bool PlaceOnPlatform(BaseItem* platform, engine::Node* platformTrans, bool onlyCheckPlace, bool onlyCheckDown);
    int CalculatePlaceAngle(BaseItem* parent);
    bool CanPlacePoint();
    void RotateToAngle(float angle);
    void ResetAngle();
    void ClearColls();
    /// Whether any collider of the item's own still touches `other`.
    bool StillTouches(const engine::Collider* other) const;
    /// Files what the item already touches as it is picked up, as if those contacts began now.
    void FileContactsAtPickUp();
    /// Carried out of the drawer by its finger: that it touched the drawer no longer counts as a drop into it.
    void ForgetDrawerContacts();
    void StopDragEffect();
    static void SetEffectLoop(engine::Node* effect, bool val);
    static int GenarateDragIndex();

    // --- sound and life ---
    void PlayAudio(const std::string& name, bool isLoop);
    void RemoveAudioPlayer();
    void CheckCanPutOtherScene();
    void CheckDontPutOtherSceneItem();
    /// Released from its parent, depth node removed, drag stopped, engine object destroyed.
    void DestroySelf();
    void OnRemove() override;

protected:
    void InitData(std::shared_ptr<ItemArchiveData> data);
    void InitPlatform();
    /// The record's scale factor and size of the item without its grab zoom, from its collider (0 without one).
    float UnzoomedWidth() const;
    float UnzoomedHeight() const;

    engine::Handle<engine::Node> model;
    std::shared_ptr<ItemArchiveData> archiveData;
    std::unique_ptr<DepthSystem> depthSystem;
    engine::Handle<BaseItem> parentItem;
    engine::HandleList<BaseItem> childItems;  // attach order
    AttachType attachType = AttachType::None;
    engine::Handle<engine::Node> frontMask, backMask;
    bool isDestroy = false;
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    engine::Handle<AudioPlayer> audioPlayer;  // given back to the audio manager on release and at removal

    float curModelOffsetX = 0, curModelOffsetY = 0, targetModelOffsetX = 0, targetModelOffsetY = 0;
    float originalModelOffsetX = 0, originalModelOffsetY = 0;

    MoveAnimType moveAnimType = MoveAnimType::Static;
    glm::vec2 moveEndPoint{0};
    engine::Handle<engine::Node> fallFrame;    // the node the item hung under when its fall's frame was kept
    glm::mat3 fallFrameWorld{1.0f};            // that node's world matrix then
    engine::Handle<engine::Node> moveToTrans;  // the anchor a drop moves the item onto
    float moveTime = 0;                        // seconds

    bool needRebound = false;
    float startMoveX = 0, startMoveY = 0;               // units
    float accSpeed = 30, accSpeedX = 0, accSpeedY = 0;  // units per second squared
    float moveYInitV = 0;                               // units per second, of a rebound
    int reboundNum = 0;
    bool isDown = false, isArriveX = false, isArriveY = false;

    int dragIndex = 0;
    glm::vec2 dragDifVal{0};
    float originalDifValX = 0, originalDifValY = 0;
    glm::vec2 dragPosition{0}, lastTouchPoint{0};
    float moveSpeedX = 0;
    bool isInSBArea = false;
    bool isDrag = false;
    engine::Handle<engine::Node> dragEfc;

    engine::Handle<engine::Collider> coll;
    std::vector<ColliderData> itemColls, itemCompColls, platformColls;
    std::vector<engine::Handle<engine::Collider>> storageBoxColls;

    ZoomAnimType zoomAnimType = ZoomAnimType::Static;
    float zoomTime = 0, zoomSize = 1;
    DragMoveAnimType dragMoveAnimType = DragMoveAnimType::Static;
    float dragMoveUpTime = 0, dragMoveUpTimePercent = 0;
    RotateAnimType rotateAnimType = RotateAnimType::Static;
    float curAngle = 0, targetAngle = 0, angleDif = 0;  // degrees

    bool forceStand = false;
    static const glm::vec2 checkDirs[16];
    std::vector<engine::Handle<engine::Node>> platforms;

    bool inWater = false;
    float floatValue = 0, floatY = 0, floatRange = 0, waterHeight = 0, waterY = 0;
    engine::Handle<engine::Node> waterLine;
    bool isMuteInWater = false;

    double touchDownTime = 0;           // game seconds since start, so that a driven run sees the same taps
    glm::vec2 touchDownPosition{0.0f};  // world x, y of a draggable item at touch-down, where a tap leaves it
    glm::vec2 touchDownFinger{0.0f};    // world x, y of the finger then
    uint32_t putParentItemIndex = 0;
    int putParentItemAttachType = 0;
    int putParentItemDepthType = 0;

    static int globalDragIndex;

private:
    // Drag and motion steps of LateTick.
    void UpdateModelOffset(float dt);
    void UpdateMove(float dt);
    void UpdateFreeFall(float dt);
    /// Remembers the node the item hangs under and where it is, as the frame of a fall's world points.
    void KeepFallFrame();
    /// How that node has moved since, so that an item still settling on a holder that is picked up goes with it.
    glm::mat3 FallFrameShift();
    void UpdateFloat(float dt);
    void UpdateZoom(float dt);
    void UpdateLift(float dt);
    void UpdateRotation(float dt);
    void UpdateWaterLine();
    glm::vec2 CalculateModelOffset(bool isLeft) const;
    void SetModelTargetForAngle(float angle, bool jump);
    void EndDrag();

    // Drop resolution steps.
    bool TryPutOn(bool canPlace, int triggerType, bool (BaseItem::*ownerAccepts)(), glm::vec2 localPoint);
    bool TryPutOnHand();
    bool TryHold();
    bool TryEat();
    bool TryThrowAway();
    bool TryCombine();
    void DropToGround();
    /// Moves a landing on the ground out from behind standing furniture; true when the furniture took the item.
    bool KeepInView(PlacePointData& place, float angle);
    void StartMoveToAnchor(engine::Node* anchor, glm::vec2 localPoint);
    static bool IsOwnerUsable(const BaseItem* self, const BaseItem* owner);

    // Place search.
    PlacePointData PlacePointOfHit(glm::vec2 point, engine::Collider* hit, int layer, bool calculatePoint,
                                   float placeAngle);
    PlacePointData CalculatePlacePoint(glm::vec2 point, engine::Collider* box, bool checkLeft, bool checkRight,
                                       float placeAngle);
    void AddWaterLine();
    void RemoveWaterLine();
    engine::Node* Anchor(const char* path, const char* missingWarning);
    /// The way still to go of this item's own fall or move (world units).
    glm::vec2 OwnPendingMove() const;
    /// How much nearer to it what this item carries comes once its grab zoom has shrunk back.
    float RestScaleRatio() const;
    void SanitizeRecord();

    bool touchCancelled = false;
    bool needsGround = false;  // the stored position was not a number: drop to the ground once the map is built
};
