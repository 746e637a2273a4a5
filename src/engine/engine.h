#pragma once

// The engine's core, which nearly all game code needs. It is precompiled. Drawing, UI, sound,
// animation and physics have headers of their own.

#include "engine/base/log.h"
#include "engine/base/math/color.h"
#include "engine/base/math/curve.h"
#include "engine/base/math/geometry.h"
#include "engine/base/math/scalar.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "engine/content/template.h"
#include "engine/object/describe.h"
#include "engine/object/record_json.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "floors.h"
