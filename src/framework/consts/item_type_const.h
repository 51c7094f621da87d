#pragma once

/// Item family codes of an item record's `type`, tested by kinds that react to families.
namespace ItemTypeConst {
inline constexpr int DEFAULT = 0;
inline constexpr int CHARACTER = 1;
inline constexpr int TRASH_CAN = 2;
inline constexpr int HANGER = 3;
inline constexpr int TOPS = 4;
inline constexpr int PANTS = 5;
inline constexpr int ICE_CREAM_MACHINE = 6;
inline constexpr int STACK_FOOD = 8;
inline constexpr int POPCORN = 9;
inline constexpr int PILL = 10;
inline constexpr int TOOTH_TOOL_1 = 12;
inline constexpr int TOOTH_TOOL_2 = 13;
inline constexpr int TOOTH_TOOL_3 = 14;
}  // namespace ItemTypeConst
