#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Camouflage {

using namespace Lumtree;

/// Lays a scene's background out of picture tiles, row by row from the top left, in a grid centred
/// on its object, and sizes its box collider to the grid. It lays them as it is loaded, unless
/// they are laid already.
class BackgroundSpriteTileContainer : public Behaviour {
public:
    /// Lays the tiles afresh, in place of the children it had.
    void Refresh();
    Vector3 GetExtents() const { return extents; }

private:
    void OnCreate() override;
    void OnDestroy() override { ForgetPictures(); }
    void ForgetPictures();

    std::vector<Ref<Sprite>> tileSprites;
    /// In units.
    Vector2 tileSize{1, 1};
    float pixelsPerUnit = 100;
    Vector3 extents;
    int columns = 1;
    /// Where the tiles draw among the scene's pictures.
    int sortingOrder = 0;
    /// The tiles' own pictures, which go with them.
    std::vector<Ref<Sprite>> m_Made;

    LUM_TYPE(BackgroundSpriteTileContainer)
};

}
