#pragma once

#include "engine/base/math/matrix.h"
#include "engine/object/object.h"

#include <string>
#include <vector>

namespace Engine {

/// The size of those who walk on a navigation mesh, in metres.
struct NavSettings {
    /// How far the walkable ground stays from walls and edges.
    float agentRadius = 0.4f;
    float agentHeight = 1.5f;
    float stepHeight = 0.4f;
    /// In degrees.
    float maxSlope = 45;
    /// The grain of the bake; 0 chooses one by the size of the ground.
    float cellSize = 0;

    LUM_RECORD(NavSettings)
};

/// What a navigation mesh is baked from, in world space.
struct NavGeometry {
    struct Solid {
        /// Three corners to a triangle, clockwise seen from outside.
        std::vector<Vector3> corners;
        /// A convex solid is filled, so that the ground inside it is not walkable.
        bool isConvex = false;
        bool isWalkable = true;
        std::string area;
    };

    /// An upright box that names or blocks the ground inside it.
    struct Volume {
        /// Takes the cube of side 1 about the origin to the box.
        Matrix4 placement;
        bool isWalkable = true;
        std::string area;

        bool operator==(const Volume&) const = default;
    };

    std::vector<Solid> solids;
    std::vector<Volume> volumes;
};

/// What is changed on baked ground while the game runs, in world space.
struct NavChanges {
    /// An upright prism over a convex footprint, or an upright cylinder, taken out of the ground.
    struct Cut {
        /// In order round the footprint, at its bottom; a single corner is the centre of a circle.
        std::vector<Vector3> corners;
        float radius = 0;
        float height = 2;

        bool operator==(const Cut&) const = default;
    };

    /// Boxes that block the ground inside them, or give it an area name. They never make ground
    /// where the bake found none.
    std::vector<NavGeometry::Volume> boxes;
    std::vector<Cut> cuts;

    bool operator==(const NavChanges&) const = default;
};

}
