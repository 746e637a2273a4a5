#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class SpriteSkin;

/// Draws a sprite in its object's xy plane, with the pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    bool IsFlippedX() const { return m_FlipX; }
    void SetFlippedX(bool isFlipped) { m_FlipX = isFlipped; }
    bool IsFlippedY() const { return m_FlipY; }
    void SetFlippedY(bool isFlipped) { m_FlipY = isFlipped; }
    Masking GetMasking() const { return m_Masking; }
    void SetMasking(Masking masking) { m_Masking = masking; }

    /// In units: the sprite's own unless one was set. The sprite's borders keep their size, and the
    /// rest is stretched, or repeated if it is `tiled`.
    Vector2 GetSize() const;
    void SetSize(Vector2 size) { m_Size = size; }

    /// What it covers in its object's space, before any flip.
    Rect GetLocalRect() const;
    Bounds GetBounds() const override;
    /// From that space to the world's, flipped, for a view turned by `view`: one that faces the
    /// camera turns with it.
    Matrix4 GetDrawnMatrix(const Quaternion& view) const;

private:
    void Submit(DrawList& list) override;
    Matrix4 GetFlip() const;

    Ref<Sprite> m_Sprite;
    Color m_Color;
    std::optional<Vector2> m_Size;
    bool m_Tiled = false;
    bool m_FlipX = false;
    bool m_FlipY = false;
    /// Turns it to the camera, whichever way its object is turned.
    bool m_FacesCamera = false;
    Masking m_Masking = Masking::None;

    Ref<SpriteSkin> m_Skin;
    Gpu::FlatMesh m_Quads;

    friend class SpriteSkin;

    LUM_TYPE(SpriteRenderer)
};

/// An unseen shape that sprites are shown only inside or only outside of; see `Masking`.
class SpriteMask final : public Renderer {
public:
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Bounds GetBounds() const override;

private:
    void Submit(DrawList& list) override;

    Ref<Sprite> m_Sprite;
    Gpu::FlatMesh m_Quad;

    LUM_TYPE(SpriteMask)
};

/// Bends the sprite on its object with bones. They are bound as they stand when it is created; each
/// reaches to its first child among them, and the sprite follows the nearest.
class SpriteSkin final : public Component {
public:
    const std::vector<Ref<SceneObject>>& GetBones() const { return m_Bones; }
    /// Binds them as they stand now.
    void SetBones(std::vector<Ref<SceneObject>> bones);

    /// Where a point of the unbent sprite is now, in the world.
    Vector3 Bend(Vector3 local) const;

private:
    struct Binding {
        Ref<SceneObject> bone;
        Matrix4 spriteToBone;
        Vector3 start;
        Vector3 end;
    };

    void OnCreate() override;
    void OnEnable() override;

    std::vector<Ref<SceneObject>> m_Bones;
    std::vector<Binding> m_Bindings;

    LUM_TYPE(SpriteSkin)
};

}
