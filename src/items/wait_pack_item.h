#pragma once
#include "engine/object.h"

class BaseItem;

/// An item waiting in a packer's queue.
struct WaitPackItem {
    engine::Handle<BaseItem> item;
    float time = 0.0f;  // seconds waited so far
};
