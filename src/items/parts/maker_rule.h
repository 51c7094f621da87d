#pragma once
#include <string>

class BaseItem;

/// What a maker may make: its configuration's `createIds`, while fewer than `createAmount` of the items it made
/// still exist. The made items are the maker's record's list, so the count lives on across a restart.
class MakerRule {
public:
    static int MadeCount(const BaseItem& maker);
    /// False at the limit, without ids to make, and for a maker that is leaving the scene.
    static bool CanMake(const BaseItem& maker);
    /// As `CanMake`, for a maker that names what it makes otherwise than by its `createIds`.
    static bool HasRoom(const BaseItem& maker);
    /// The first id, or any one of them with `atRandom`; empty without ids.
    static std::string PickId(const BaseItem& maker, bool atRandom);
};
