#pragma once

/// What an item counts as on a platform (its `placeType`, and the `canPlaceTypes` of platforms).
namespace PlaceTypeConst {
inline constexpr int NULL_TYPE = 0;  // never placed; named so because NULL is taken by the language
inline constexpr int NORMAL = 1;
inline constexpr int TOPS = 3;
inline constexpr int PANTS = 5;
inline constexpr int ELEMENT = 9;
inline constexpr int CHARACTER = 1024;
}  // namespace PlaceTypeConst
