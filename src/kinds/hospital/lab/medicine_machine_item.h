#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "data/color32.h"
#include "items/base_item.h"
#include "items/parts/button.h"
#include "items/parts/digit_readout.h"
#include "items/parts/drifting_readings.h"
#include "items/parts/fill_sprite.h"
#include "kinds/hospital/lab/swinging_pointer.h"

/// The first station of the pharmacy: an ingredient dropped on its tray is shaken for four seconds while the bottle
/// empties down the tube, the bars and dials jump and the readout flickers; then the ingredient is gone and its
/// medicine drops out of the chute. A tap on the bottle changes the liquid's colour, which the machine remembers.
class MedicineMachineItem : public BaseItem {
public:
    enum class Anim { Static = 0, Running = 1 };

    static constexpr float BAR_NORMAL_FILL = 0.7f;
    static constexpr float BAR_MIN_FILL = 0.4f;
    static constexpr float BAR_MAX_FILL = 1.0f;
    static constexpr float TUBE_NORMAL_FILL = 0.45f;
    static constexpr int MIN_NUM = 0;
    static constexpr int MAX_NUM = 999;
    static constexpr int READINGS = 1;
    static constexpr int DRIFT = 10;  // a step moves the reading by at most this either way
    static constexpr int COLOR_COUNT = 6;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    void SetColor(int index);
    void SetNumber(int val);
    /// Starts a run on the ingredient; nothing while a run is on.
    void StartRunning(BaseItem* item);

    Anim GetAnim() const { return anim; }
    int Stage() const { return stage; }
    int ColorIndex() const { return colorIndex; }
    int Number() const { return readings.Value(0); }
    float RedFill() const { return redWater.Fill(); }
    float BlueFill() const { return blueWater.Fill(); }
    float Pointer1Angle() const { return pointer1.Angle(); }
    float Pointer2Angle() const { return pointer2.Angle(); }

private:
    void SetTubeFill(float level);
    void Shake();
    void Process(float dt);
    void Deliver();
    void Reset(float dt);

    Anim anim = Anim::Static;
    int stage = 0;
    float timer = 0;  // share of the stage done, 0..1
    engine::Handle<BaseItem> targetItem;
    FillSprite bottleWater, tubeWater, redWater, blueWater;
    float tubeFillAmount = 0;  // shown as 0.45 plus 0.55 of it: the tube's lower part always holds some
    Button bottle;
    glm::vec2 modelOriginal{0.0f};         // the shake's rest point, the model's local position when built
    SwingingPointer pointer1{0.2f, 0.5f};  // works the blue bar
    SwingingPointer pointer2{0.2f, 0.5f};  // works the red bar
    int colorIndex = 0;
    DigitReadout readout;
    DriftingReadings readings{READINGS, MIN_NUM, MAX_NUM, DRIFT};
};
