#pragma once

namespace Engine {

struct Atmosphere;
struct View;

/// Paints the gradient, stars and drifting clouds wherever nothing has been drawn yet.
void DrawSky(const Atmosphere& atmosphere, const View& view);

}
