#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/color32.h"
#include "data/compose_data.h"

/// The configuration record of one item id, shared read-only by every item built from it. The fields are in the order
/// of a record in the item table; VisitItemFields walks them in that order.
struct ItemData {
    static constexpr Color32 WHITE{255, 255, 255, 255};

    struct SIT_TYPE {
        static constexpr uint8_t Point = 1;
        static constexpr uint8_t Platform = 2;
        static constexpr uint8_t PointLocal = 3;
    };
    struct HOLD_TYPE {
        static constexpr uint8_t Normal = 0;
        static constexpr uint8_t Upright = 1;
    };

    std::string id;               // unique key; archives and map templates name items by it
    uint8_t type = 0;             // family code of ItemTypeConst, for kinds that react to families
    uint8_t layer = 0;            // not read by the game
    std::string name;             // not read by the game
    std::string model;            // model template under the model folder
    float scale = 1.0f;           // grab zoom, float range, water line and place points follow it
    uint8_t scriptType = 0;       // ItemScriptTypeConst: picks the kind class and its archive keys
    bool canEat = false;          // edible: a character's mouth takes it on drop
    bool canSit = false;          // characters can sit on it
    uint8_t sitType = 0;          // SIT_TYPE; with Platform any number may sit, else one at a time
    uint8_t lieType = 0;          // 0: nobody lies on it; else a lying pose of GameConst
    int32_t placeType = 0;        // what it counts as on a platform (PlaceTypeConst); 0: never placed
    int32_t placeAttachType = 0;  // as a platform: GameConst ATTACH_TYPE_NORMAL or ATTACH_TYPE_POINT
    int32_t placeSortType = 0;    // as a platform: the depth list that placed items take
    std::optional<std::vector<int32_t>>
        canPlaceTypes;         // as a platform: 0 takes any placed item, else that place type; absent: no platform
    int32_t placeAmount = 0;   // as a platform: the most children; 0 or less: no limit
    uint8_t checkDirType = 0;  // as a platform: 0 casts only the downward rays, else all sixteen
    bool canDrag = true;       // the finger can pick it up and drag it
    float dragX = 0;           // offset from the finger after the lift, units
    float dragY = 0;
    int32_t dragAngle = 0;                                      // degrees
    std::string dragEfc;                                        // effect under the item while dragged; empty: none
    std::optional<std::vector<std::string>> dragSound;          // one, at random, loops while dragging
    std::string effect;                                         // used by kinds, loaded with the model
    std::optional<std::vector<std::string>> clickSound;         // one, at random, at touch-down
    std::optional<std::vector<std::string>> quicklyClickSound;  // one, at random, on a tap
    bool canHold = false;                                       // a character's hand may take it
    float holdX = 0;                                            // offset in the taking hand
    float holdY = 0;
    int32_t holdAngle = 0;    // degrees while held
    bool holdFlip = false;    // the item is mirrored while held
    bool canPutHead = false;  // may be put on a character's head
    float putHeadX = 0;       // offset on the head
    float putHeadY = 0;
    int32_t putHeadAngle = 0;  // resting angle on the head
    bool hideHair = false;     // hides the character's hair while it is on the head or face
    bool hideTops = false;     // hides the character's tops while it is put on a hand
    bool hidePants = false;    // hides the character's pants while it is put on a leg
    bool hideShoes = false;    // hides the character's shoes while it is put on a leg
    bool canPutFace = false;   // may be put on a character's face
    float putFaceX = 0;        // offset on the face
    float putFaceY = 0;
    int32_t putFaceAngle = 0;  // resting angle on the face
    bool canPutBody = false;   // may be put on a character's body
    float putBodyX = 0;        // offset on the body
    float putBodyY = 0;
    int32_t putBodyAngle = 0;  // angle on the body
    bool canPutHand = false;   // may be worn on a character's hand
    float putHandX = 0;        // offset on the hand
    float putHandY = 0;
    int32_t putHandAngle = 0;  // angle on the hand
    bool putHandFlip = false;  // mirrored while put on a hand
    bool canPutLeg = false;    // may be put on a character's leg
    float putLegX = 0;         // offset on the leg
    float putLegY = 0;
    int32_t putLegAngle = 0;  // angle on the leg
    bool canDestroy = false;  // a bin that takes it swallows it
    int32_t headId = 0;       // character part ids: a character's look; garments say which part they are
    int32_t hairId = 0;
    int32_t bodyId = 0;
    int32_t topsId = 0;
    int32_t topsIconId = 0;
    int32_t pantsId = 0;
    int32_t shoesId = 0;
    int32_t browId = 0;
    int32_t eyeId = 0;
    int32_t noseId = 0;
    int32_t mouthId = 0;
    int32_t featureId = 0;
    int32_t normalAngle = 0;  // resting angle on the ground or on a platform without a special angle
    std::optional<std::vector<int32_t>> parentAngleTyes;  // place types of parents that impose a resting angle
    std::optional<std::vector<int32_t>> parentAngles;     // the angle for each entry of parentAngleTyes
    Color32 hairColor = WHITE;
    Color32 bodyColor = WHITE;                          // skin, or the liquid or body colour of cups, kettles and food
    Color32 color = WHITE;                              // used by painting and colouring kinds
    std::string scriptParams;                           // free parameters that the item's kind parses itself
    std::optional<std::vector<std::string>> createIds;  // item ids that a maker kind creates
    int32_t createAmount = 0;                           // stock or count used by maker kinds
    std::string changeId;         // item id that this item turns into (cooking, growing, processing kinds)
    uint8_t tyreId = 0;           // tyre part id of tyre items
    int32_t state = 0;            // initial state of a new instance (kinds with states)
    bool canFlip = false;         // a sideways finger move while dragging turns it round
    bool canBurn = false;         // burner kinds cook or burn it
    bool forceStand = false;      // the item always rests upright (angle 0)
    bool collForceFront = false;  // its contacts come first in drop resolution
    uint8_t floatType = 0;  // behaviour in water: GameConst FLOAT_IN_WATER, FLOAT_UNDER_WATER or FLOAT_STATIC_IN_WATER
    float floatWaterHeight = 0;      // for FLOAT_STATIC_IN_WATER: depth of the float line when created
    bool dontPutOtherScene = false;  // never leaves its map with a character
    bool canTouch = false;           // reacts to touches although it cannot be dragged
    bool lockCamera = false;         // a touch on this non-draggable item does not scroll the camera
    bool isPoison = false;           // eating it makes a character ill
    uint8_t holdType = 0;            // HOLD_TYPE: how a hand holds it

    /// The combination rules in which the id takes part; filled by the play scene when the model is first queued.
    std::optional<std::vector<ComposeData>> composeData;
};

/// Calls visit(name, field) for every field of the table record, in table order. The field's type gives its encoding:
/// string, byte (uint8_t), bool, int32, float32, an array that may be absent, or three colour bytes.
template <typename Record, typename Visitor>
void VisitItemFields(Record& record, Visitor&& visit) {
    visit("id", record.id);
    visit("type", record.type);
    visit("layer", record.layer);
    visit("name", record.name);
    visit("model", record.model);
    visit("scale", record.scale);
    visit("scriptType", record.scriptType);
    visit("canEat", record.canEat);
    visit("canSit", record.canSit);
    visit("sitType", record.sitType);
    visit("lieType", record.lieType);
    visit("placeType", record.placeType);
    visit("placeAttachType", record.placeAttachType);
    visit("placeSortType", record.placeSortType);
    visit("canPlaceTypes", record.canPlaceTypes);
    visit("placeAmount", record.placeAmount);
    visit("checkDirType", record.checkDirType);
    visit("canDrag", record.canDrag);
    visit("dragX", record.dragX);
    visit("dragY", record.dragY);
    visit("dragAngle", record.dragAngle);
    visit("dragEfc", record.dragEfc);
    visit("dragSound", record.dragSound);
    visit("effect", record.effect);
    visit("clickSound", record.clickSound);
    visit("quicklyClickSound", record.quicklyClickSound);
    visit("canHold", record.canHold);
    visit("holdX", record.holdX);
    visit("holdY", record.holdY);
    visit("holdAngle", record.holdAngle);
    visit("holdFlip", record.holdFlip);
    visit("canPutHead", record.canPutHead);
    visit("putHeadX", record.putHeadX);
    visit("putHeadY", record.putHeadY);
    visit("putHeadAngle", record.putHeadAngle);
    visit("hideHair", record.hideHair);
    visit("hideTops", record.hideTops);
    visit("hidePants", record.hidePants);
    visit("hideShoes", record.hideShoes);
    visit("canPutFace", record.canPutFace);
    visit("putFaceX", record.putFaceX);
    visit("putFaceY", record.putFaceY);
    visit("putFaceAngle", record.putFaceAngle);
    visit("canPutBody", record.canPutBody);
    visit("putBodyX", record.putBodyX);
    visit("putBodyY", record.putBodyY);
    visit("putBodyAngle", record.putBodyAngle);
    visit("canPutHand", record.canPutHand);
    visit("putHandX", record.putHandX);
    visit("putHandY", record.putHandY);
    visit("putHandAngle", record.putHandAngle);
    visit("putHandFlip", record.putHandFlip);
    visit("canPutLeg", record.canPutLeg);
    visit("putLegX", record.putLegX);
    visit("putLegY", record.putLegY);
    visit("putLegAngle", record.putLegAngle);
    visit("canDestroy", record.canDestroy);
    visit("headId", record.headId);
    visit("hairId", record.hairId);
    visit("bodyId", record.bodyId);
    visit("topsId", record.topsId);
    visit("topsIconId", record.topsIconId);
    visit("pantsId", record.pantsId);
    visit("shoesId", record.shoesId);
    visit("browId", record.browId);
    visit("eyeId", record.eyeId);
    visit("noseId", record.noseId);
    visit("mouthId", record.mouthId);
    visit("featureId", record.featureId);
    visit("normalAngle", record.normalAngle);
    visit("parentAngleTyes", record.parentAngleTyes);
    visit("parentAngles", record.parentAngles);
    visit("hairColor", record.hairColor);
    visit("bodyColor", record.bodyColor);
    visit("color", record.color);
    visit("scriptParams", record.scriptParams);
    visit("createIds", record.createIds);
    visit("createAmount", record.createAmount);
    visit("changeId", record.changeId);
    visit("tyreId", record.tyreId);
    visit("state", record.state);
    visit("canFlip", record.canFlip);
    visit("canBurn", record.canBurn);
    visit("forceStand", record.forceStand);
    visit("collForceFront", record.collForceFront);
    visit("floatType", record.floatType);
    visit("floatWaterHeight", record.floatWaterHeight);
    visit("dontPutOtherScene", record.dontPutOtherScene);
    visit("canTouch", record.canTouch);
    visit("lockCamera", record.lockCamera);
    visit("isPoison", record.isPoison);
    visit("holdType", record.holdType);
}
