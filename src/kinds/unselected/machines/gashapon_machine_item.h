#pragma once
#include "items/base_item.h"

/// The capsule machine: it stands in the shop as a plain thing, with nothing of its own to do.
class GashaponMachineItem : public BaseItem {};
