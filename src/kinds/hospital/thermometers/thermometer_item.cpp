/*
 * Shows a random whole-number reading while an accepted body part is in contact. The enter and
 * exit callbacks maintain targetItems, and LateTick walks the reading by at most one per step
 * while that list is not empty. SetNumber changes temprature and the screen together, so PackData
 * stores what is shown.
 */
#include "kinds/hospital/thermometers/thermometer_item.h"

#include <algorithm>

#include "characters/patient_part.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "items/item_component_trigger.h"

void ThermometerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    numTrans.Find(model.Get(), "Num");
    if (engine::Node* num = numTrans.Node()) num->SetLocalZ(NUM_Z);
    // Readings start at MIN_TEMPATURE, so 0 can only mean that none was taken, and the number node
    // is left as the model has it.
    if (Archive().state != 0) SetNumber(Archive().state);
}

bool ThermometerItem::IsPatientPart(const ItemComponentTrigger* trigger) {
    using Type = ItemComponentTrigger::Type;
    if (!PatientPart::Owner(trigger)) return false;
    switch (trigger->type) {
        case Type::LeftHand:
        case Type::RightHand:
        case Type::Mouth:
        case Type::Head:
        case Type::Face:
        case Type::Body:
            return true;
        default:
            return false;  // a leg does not take a temperature
    }
}

void ThermometerItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (!IsPatientPart(trigger) || targetItems.Contains(trigger)) return;
    // Stale entries go first; one left in the list would make the size 2, and this contact would
    // not count as the first.
    targetItems.Prune();
    targetItems.Add(trigger);
    if (targetItems.size() == 1) {
        timer = 0;
        // This draws 36 to 41; 42 is reached only by the walk.
        SetNumber(engine::Random::Int(MIN_TEMPATURE, MAX_TEMPATURE - 1));
    }
}

void ThermometerItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    targetItems.Remove(collData.trigger.Get());
}

void ThermometerItem::LateTick() {
    BaseItem::LateTick();
    if (targetItems.empty()) return;
    timer += engine::Time::Delta();
    if (timer <= WALK_SECONDS) return;
    timer = 0;
    SetNumber(std::clamp(temprature + engine::Random::Int(-1, 1), MIN_TEMPATURE, MAX_TEMPATURE));
}

void ThermometerItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // Letting go empties the list and so stops the walk, even if the thermometer still lies on the
    // patient; the last reading stays.
    targetItems.clear();
}

void ThermometerItem::SetNumber(int num) {
    temprature = num;
    numTrans.Show(num);
    if (engine::Node* shown = numTrans.Node()) shown->SetActive(true);
}

void ThermometerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, temprature);
}
