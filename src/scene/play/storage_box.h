#pragma once
#include <memory>
#include <vector>

#include "engine/object.h"
#include "framework/events/event_object.h"
#include "scene/play/drawer_layout.h"

namespace engine {
class Node;
class Collider;
}  // namespace engine
class BaseEvent;
class BaseItem;
class FrameAnimation;
class ResourceLoader;

/// The character drawer: a tall box at the right edge of the play screen that keeps the characters not standing in
/// the map, stacked lowest first. It slides out with its button, stays beside the camera and scrolls under a finger.
/// Made anew for every map build; fires "load.load_complete" on itself once its template is copied, or
/// "load.load_error" when the template is missing or incomplete.
class StorageBox : public EventObject {
public:
    static constexpr float OPEN_X = 2.0f;  // slide offset when open, world units
    static constexpr float CLOSED_X = 0.0f;
    static constexpr float SLIDE_SPEED = 4.0f;            // world units per second: a slide takes 0.5 s
    static constexpr const char* OPEN_BUTTON = "Open";    // the button's name while the drawer is closed
    static constexpr const char* CLOSE_BUTTON = "Close";  // and while it is open
    static constexpr const char* FLOOR = "Floor";         // the drawer's floor, which carries the box

    StorageBox() : EventObject("StorageBox") {}
    ~StorageBox() override;

    /// Loads "prefabs/map/storagebox".
    void Init() override;
    /// The root's world x from the camera's x and the slide.
    void SetPositionX(float cameraX);
    /// Turns the button to close (open) or to open (closed) and stops its wiggle.
    void IsOpen(bool val);
    void SetFloorVisible(bool val);
    void SetFloorColliderEnabled(bool val);

    /// Lists the characters under the item root, lowest first, and lays them out at once.
    void InitStorageBoxItems();
    /// A character joins the column (once) and the column moves to make room; anything else is ignored.
    void AddItem(BaseItem* item);
    void RemoveItem(BaseItem* item, bool needUpdateBox);
    bool Contains(const BaseItem* item) const;
    void SortItemsByY();
    /// Lays the column out, at once or by each character's animated move.
    void UpdateStorageBoxItemPosition(bool needUpdatePosition);

    void SetBoxY(float y);
    float GetBoxY() const;
    float CalBoxMoveY(float y) const { return layout.ClampMove(y); }
    float CalBoxStaticY(float y) const { return layout.ClampStatic(y); }
    /// The closed button's wiggle; called from the scene's late step.
    void LatedUpdate();
    /// Destroys the template copy.
    void Clear();

    engine::Node* Root() const { return storageBox.Get(); }
    engine::Node* ItemRoot() const { return itemTrans.Get(); }
    const std::vector<BaseItem*>& Items() const { return items; }
    const DrawerLayout& Layout() const { return layout; }

    float difValX = CLOSED_X;      // slide offset
    float screenHalfWidth = 0.0f;  // the camera's half view width, set at each build
    bool isOpen = false;

private:
    void OnLoaded(const BaseEvent& evt);
    void OnLoadError(const BaseEvent& evt);
    static float CharacterHeight(const BaseItem* item);

    std::shared_ptr<ResourceLoader> loader;
    engine::Handle<engine::Node> storageBox, floor, box, itemTrans, btnTrans, btn;
    engine::Handle<engine::Collider> floorColl;
    engine::Handle<FrameAnimation> btnAnim;
    std::vector<BaseItem*> items;  // bottom to top; each leaves the list before it is destroyed
    DrawerLayout layout;
    float waitTimer = 0.0f, animTimer = 0.0f;  // seconds, button wiggle
};
