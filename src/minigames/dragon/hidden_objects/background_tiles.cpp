/*
 * Turns a list of source pictures into a grid of child objects, cutting a new sprite for each
 * picture that is set. Refresh does the whole job: it clears the old tiles, lays new ones from the
 * object's origin, then measures the grid and shifts it to the centre. The sprites it makes stay
 * in m_Made until the next Refresh or the object's end.
 */
#include "minigames/dragon/hidden_objects/background_tiles.h"

#include "engine/physics3d/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

LUM_DESCRIBE(Camouflage::BackgroundSpriteTileContainer, Engine::Behaviour,
             Fields(tileSprites, tileSize, pixelsPerUnit, extents, columns, sortingOrder),
             Methods(Refresh))

namespace Camouflage {
namespace {

/// Each tile hangs from its top left corner.
constexpr Vector2 TilePivot{0, 1};

}

void BackgroundSpriteTileContainer::OnCreate() {
    if (GetObject()->GetChildCount() == 0)
        Refresh();
}

void BackgroundSpriteTileContainer::ForgetPictures() {
    // The list is emptied before the sprites are destroyed, so a second call finds nothing to
    // destroy.
    for (const Ref<Sprite>& picture : std::exchange(m_Made, {}))
        Destroy(picture);
}

void BackgroundSpriteTileContainer::Refresh() {
    // The old tiles go at once, before their sprites, so no renderer is left holding a destroyed
    // picture.
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        DestroyNow(child);
    ForgetPictures();
    const int across = std::max(columns, 1);
    std::vector<Ref<SceneObject>> tiles;
    for (size_t i = 0; i < tileSprites.size(); ++i) {
        const int row = int(i) / across;
        const int column = int(i) % across;
        const Ref<SceneObject> tile = SceneObject::Create(fmt::format("tile_{}", i), GetObject());
        const auto renderer = tile->AddComponent<SpriteRenderer>();
        // An empty entry still takes its cell, which keeps the later tiles in place.
        if (const Ref<Sprite> picture = tileSprites[i]) {
            m_Made.push_back(Sprite::Create(picture->GetTexture(), picture->GetRect(), TilePivot,
                                            pixelsPerUnit));
            renderer->SetSprite(m_Made.back());
        }
        renderer->SetSortingOrder(sortingOrder);
        tile->SetLocalPosition({tileSize.x * float(column), -tileSize.y * float(row), 0});
        tiles.push_back(tile);
    }
    // A last row that is not full is laid but not counted.
    const int count = int(tileSprites.size());
    const int rows = count / across;
    const int cols = std::min(count, across);
    extents = {tileSize.x * float(cols), tileSize.y * float(rows), extents.z};
    // Six 2 by 2 tiles in three columns give extents of 6 by 4, so the first tile's corner moves
    // from (0, 0) to (-3, 2).
    for (const Ref<SceneObject>& tile : tiles)
        tile->SetLocalPosition(tile->GetLocalPosition() +
                               Vector3(-extents.x / 2, extents.y / 2, 0));
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>())
        box->SetSize({extents.x, extents.y, 1});
}

}
