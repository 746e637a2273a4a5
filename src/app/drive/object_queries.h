#pragma once

#include "engine/base/value.h"
#include "engine/scene/scene_object.h"

namespace App {

// An object is named by its name, after any of its ancestors' in order ("Shop/Buy"), or by "*" for
// any. A component is named by its type, with or without the namespace.

/// The active objects of that name which have that component, if one is given.
Engine::ValueList DescribeObjects(std::string_view name, std::string_view component);

/// Where the first active object of that name stands, as `DescribeObjects` gives its position.
std::optional<Engine::Vector3> FindPosition(std::string_view name);

/// Where a world point is on the screen, what interface lies over it, what a tap there would use
/// (`over`, by the shapes that take taps), and what is drawn in front of it (`hiddenBy`, by the
/// meshes drawn, not their shapes).
Engine::ValueMap DescribeWorldPoint(Engine::Vector3 point);

/// From the first such component, on an active object if there is one. Throws when there is none.
/// With `index`, from the one that `DescribeObjects` lists at that place among the active objects
/// of that name and component, for objects whose names and paths are alike.
Engine::Value ReadField(std::string_view object, std::string_view component, std::string_view field,
                        std::optional<int> index = std::nullopt);

/// What the program holds now: all its living things counted by type (objects, components and
/// assets alike, the content's too), those in the open scenes and the kept one, and the sounds
/// playing there, by their clips, scenes and whether they loop, and the routines running, counted
/// by the type of their host.
Engine::ValueMap DescribeHeld();

/// The middle of an object's rectangle or collider, or else its position, on the screen. None when
/// no camera has it in front.
std::optional<Engine::Vector2> FindOnScreen(const Engine::SceneObject& object);

}
