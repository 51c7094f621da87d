#pragma once
#include <array>
#include <string_view>

namespace bake {

/// How a key of an emitter is written in an effect file.
enum class EffectValue { Number, WholeNumber, Flag, Range, Point, SizeCurve, ColorCurve };

struct EffectKey {
    std::string_view name;
    EffectValue value;
};

/// Every key an `[[emitter]]` table may hold; anything else is refused.
inline constexpr std::array<EffectKey, 17> EFFECT_KEYS{{
    {"rate", EffectValue::Number},
    {"burst", EffectValue::WholeNumber},
    {"duration", EffectValue::Number},
    {"loop", EffectValue::Flag},
    {"lifetime", EffectValue::Range},
    {"speed", EffectValue::Range},
    {"direction", EffectValue::Number},
    {"spread", EffectValue::Number},
    {"radius", EffectValue::Number},
    {"gravity", EffectValue::Point},
    {"drag", EffectValue::Number},
    {"size", EffectValue::Range},
    {"size_over_life", EffectValue::SizeCurve},
    {"color_over_life", EffectValue::ColorCurve},
    {"rotation", EffectValue::Range},
    {"spin", EffectValue::Range},
    {"max_particles", EffectValue::WholeNumber},
}};

}  // namespace bake
