#pragma once
#include <glm/vec3.hpp>

#include "items/base_item.h"
#include "items/parts/partner_item.h"

/// A tool on a cable from its holder (its home, named by the tool's free configuration text): it rests at the
/// home's place point, and when a finger lets it go it flies back there, unless its kind lets it stay where it was
/// put. Without a home it is a plain item.
///
/// Kinds built on it follow one contract: ResetState is the base's and then InitPlaceItem; LateTick the base's and
/// then UpdatePutBackAnim; TouchDown the base's and then needBack; TouchUp the base's and then PutBackPlaceItem, or
/// StayOnCharacterElseGoHome for a kind that may be left on a patient.
class HadRopeItem : public BaseItem {
public:
    static constexpr float FLY_HOME_RATE = 10.0f;  // per second: the share of the way left that is covered
    static constexpr float HOME_SNAP = 0.01f;      // units from the place point at which the tool is home

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

    /// Finds the home and, unless the tool hangs somewhere already, hangs the tool at its place point at once.
    void InitPlaceItem();
    /// One frame of the flight home.
    void UpdatePutBackAnim();
    /// Sends the tool home from where it is now: it hangs on the home at once and eases onto the place point.
    void PutBackPlaceItem();
    /// The touch-up of a kind that may be left on a patient: a tool now on a character or a baby stays there, any
    /// other is sent home. Returns whether it stays.
    bool StayOnCharacterElseGoHome();

    BaseItem* Home() { return placeItem.Get(); }
    bool IsFlyingHome() const { return needBack; }

protected:
    PartnerItem placeItem;
    bool needBack = false;
    glm::vec3 newPosition{0.0f};
    glm::vec3 targetPosition{0.0f};  // the local origin of the tool's parent: the home's place point

private:
    void HangOnHome(bool updatePosition);

    bool sendingHome = false;  // PutBackPlaceItem runs: the release it causes must not send the tool home again
};
