#pragma once

#include "engine/render/gpu/geometry.h"

namespace Engine {

struct RibbonPoint {
    Vector3 position;
    float width = 0;
    Color color;
    /// The texture's u here; v runs from 0 on the right edge to 1 on the left.
    float u = 0;
};

/// Which way a ribbon's face is turned: toward `eye`, or without one against `forward`.
struct RibbonFacing {
    Vector3 forward = Vector3::Forward;
    std::optional<Vector3> eye;
};

struct RibbonStyle {
    bool isClosed = false;
    /// Extra vertices that round off each end.
    int capVertices = 0;
};

/// Adds a strip through the points. Its triangles share their vertices and wind one way, and every
/// vertex lies on its outline, so the outline can be traced from the edges that are used once.
void AddRibbon(Gpu::FlatMesh& mesh, std::span<const RibbonPoint> points, const RibbonFacing& facing,
               const RibbonStyle& style = {});

}
