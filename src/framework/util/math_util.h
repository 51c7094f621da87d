#pragma once

class MathUtil {
public:
    MathUtil() = delete;

    /// A triangle wave of period 4 through (0, 0), (1, 1), (2, 0), (3, -1), (4, 0) for v >= 0. For a negative v the
    /// remainder keeps its sign and comes back as it is, between -4 and 0.
    static float GetCurveValue(float v);
};
