#pragma once
#include <array>
#include <vector>

#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

class CharacterItem;

/// The face-lift machine: a preview head with six buttons that change its eyes, nose, brows, mouth, facial feature and
/// skin colour. The bed it carries copies the face of whoever lies down into the preview; the confirm button draws a
/// curtain over the patient and, behind it, gives the patient the preview's face.
class FaceLiftMachineItem : public BaseItem {
public:
    enum class Anim { Static = 0, MoveRight = 1, StayRight = 2, MoveLeft = 3 };

    static constexpr float ORIGINAL_X = 0.6f;  // the curtain's local x, open
    static constexpr float TARGET_X = 3.0f;    // and drawn over the patient
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr float STAY_SECONDS = 1.5f;
    static constexpr int MAX_EYE_ID = 10, MAX_NOSE_ID = 6, MAX_BROW_ID = 16, MAX_MOUTH_ID = 13, MAX_FEATURE_ID = 11;
    static constexpr std::array<Color32, 5> colors{
        {{237, 178, 160, 255}, {255, 222, 194, 255}, {237, 178, 160, 255}, {161, 114, 84, 255}, {168, 100, 77, 255}}};

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void LateTick() override;
    void OnRemove() override;
    void PackData(ArchiveObject& obj) override;

    void InitFace(int eye, int nose, int brow, int mouth, int feature);
    /// The first skin colour of the table that equals `color`, or the first one when none does.
    void InitColor(Color32 color);

    int EyeId() const { return eyeId; }
    int NoseId() const { return noseId; }
    int BrowId() const { return browId; }
    int MouthId() const { return mouthId; }
    int FeatureId() const { return featureId; }
    int ColorIndex() const { return colorIndex; }
    Anim GetAnim() const { return anim; }
    float CurtainX() const;

private:
    void ResetEye();
    void ResetNose();
    void ResetBrow();
    void ResetMouth();
    void ResetFeature();
    void ResetColor();
    void Confirm();
    /// The first character on the bed, or null.
    CharacterItem* Patient() const;
    void SetCurtainX(float x);
    void GiveNewFace();

    int eyeId = 0, noseId = 0, browId = 0, mouthId = 0, featureId = 0, colorIndex = 0;
    Anim anim = Anim::Static;
    float animTimer = 0;  // seconds into the current step
    engine::Handle<engine::Node> head, face, mask;
    std::vector<Button> btns;
    engine::Handle<CharacterItem> selectCharacter;
};
