#pragma once
#include "items/base_item.h"

/// An item kind that adds nothing to the plain item; no script type names it.
class ZNullItem : public BaseItem {};
