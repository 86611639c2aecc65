#pragma once

#include "engine/base/call_action.h"
#include "engine/base/colour.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"

// The engine's values and handles are the vocabulary of every layer above it.
using engine::CallAction;
using engine::make;
using engine::Point;
using engine::Rect;
using engine::Ref;
using engine::Rgb8;
using engine::Rgba8;
using engine::RgbaF;
using engine::Size;
using engine::WeakRef;

struct Float2 {
    float x = 0, y = 0;
};

struct Float3 {
    float x = 0, y = 0, z = 0;
};
