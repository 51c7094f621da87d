#pragma once
#include "engine/render/sprite_list.h"

/// An authored list of sprites, in order: the frames of a flip-book, the digits of a readout. A template node's list
/// comes with it as drawn.
using AtlasData = engine::SpriteList;
