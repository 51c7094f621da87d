#pragma once
#include <vector>

#include "engine/object.h"
#include "items/base_item.h"

class AmbulanceContainerItem;

/// The ambulance. One waiting in a street is called in by the telephone, takes on whoever is loaded into its rear
/// box and drives them off to another place once the box is shut; there, the arriving ambulance drives in with the
/// same box and everything in it. It is always stored where it was parked.
class AmbulanceItem : public BaseItem {
public:
    enum class Type { None = 0, Arrival = 1, Departure = 2 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void LateTick() override;
    void SetChildItemLayer(BaseItem* item, int layer, int mapId) override;
    void PackData(ArchiveObject& obj) override;
    void OnRemove() override;

    /// An arriving ambulance: moved one drive to the right at once, it drives back to where it was parked.
    void MoveToPoint0();
    /// A waiting ambulance drives in to be loaded.
    void MoveToPoint1();
    /// A called-in ambulance drives off.
    void MoveToPoint2();
    /// The rear box reports that its door has shut: a departure leaves now, if its destination is a place.
    void DoorClosed();
    /// The vehicle's own colliders and those of its riders, except the rear box, which can always be tapped.
    void SetChildsEnabled(bool v);

    Type GetType() const { return type; }
    int CurPointIndex() const { return curPointIndex; }
    bool IsDriving() const { return isPlayAnim; }
    int ChangeSceneId() const { return changeSceneId; }

private:
    static constexpr float DRIVE_SECONDS = 5.0f;
    static constexpr float CHANGE_DELAY = 1.0f;    // counted down at half speed: the change comes 2 s after the door
    static constexpr float COUNTDOWN_RATE = 0.5f;  // of the delay counted down in a second
    static constexpr int PARKED = 0, CALLED_IN = 1, DRIVEN_OFF = 2;  // the points of a departure's drives

    /// Every drive: riders untouchable; the box, found anew for the drives that bring it, shut and on the move.
    void StartDrive(bool findBox);
    AmbulanceContainerItem* FindBox();

    Type type = Type::None;
    int curPointIndex = PARKED;
    std::vector<float> moveDists;  // units along x: arrival, or drive-in and drive-out
    int changeSceneId = 0;
    bool isPlayAnim = false;
    float animTimer = 0;  // 0 to 1 over a drive
    float startMoveX = 0, targetMoveX = 0;
    float originalX = 0, originalY = 0;  // world units where the place was built
    float waitChangeSceneTimer = 0;      // 0 while no change is due
    engine::Handle<AmbulanceContainerItem> ambulance;
};
