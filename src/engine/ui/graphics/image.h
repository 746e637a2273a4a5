#pragma once

#include "engine/ui/graphics/box_mesh.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image_shapes.h"

namespace Engine {

class Sprite;
class Texture;

/// A sprite, or without one a smooth-edged box in a `BoxStyle`. A sprite that has borders is
/// sliced, and one that repeats takes the style's outline and shadow with square corners; any
/// other takes the style's corners, outline, shading and shadow.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { SetAndRedraw(m_Sprite, sprite); }
    /// Shows the sprite as large as fits without stretching it.
    bool KeepsAspect() const { return m_KeepAspect; }
    void SetKeepAspect(bool keeps) { SetAndRedraw(m_KeepAspect, keeps); }
    /// Gives the object the sprite's own size.
    void SetNativeSize();
    /// Whether the sprite repeats at its own size across the rectangle, rather than stretching.
    bool IsTiled() const { return m_Tiled; }
    /// Canvas units for each of the sprite's own pixels in its borders and tiles.
    float GetSpriteScale() const { return m_SpriteScale; }

    const BoxStyle& GetStyle() const { return m_Style; }
    void SetStyle(const BoxStyle& style) { SetAndRedraw(m_Style, style); }
    /// The names of the parts of its style that its sprite, as it is drawn, leaves out.
    std::vector<std::string_view> FindUndrawnDressing() const;

    /// From 0 to 1. It has no effect without a fill method.
    float GetFillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { SetAndRedraw(m_FillAmount, Math::Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { SetAndRedraw(m_Fill, method); }
    void SetFillOrigin(FillOrigin origin) { SetAndRedraw(m_FillOrigin, origin); }
    bool IsFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { SetAndRedraw(m_FillClockwise, clockwise); }

    const Gpu::Image* GetDeviceImage() const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    void AddWhole(UiMesh& mesh, const Rect& rect) const;

    Ref<Sprite> m_Sprite;
    bool m_KeepAspect = false;
    bool m_Tiled = false;
    /// Canvas units for each of the sprite's own, in borders and tiles.
    float m_SpriteScale = 1;
    BoxStyle m_Style;
    FillMethod m_Fill = FillMethod::None;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    float m_FillAmount = 1;
    bool m_FillClockwise = true;

    LUM_TYPE(Image)
};

/// Any texture as it stands: a camera's picture, a video, a download.
class RawImage : public Graphic {
public:
    Ref<Texture> GetTexture() const { return m_Texture; }
    void SetTexture(Ref<Texture> texture) { m_Texture = texture; }
    /// The part of the texture that is shown, in 0..1.
    Rect GetUvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& rect) { SetAndRedraw(m_UvRect, rect); }
    void SetNativeSize();

    const Gpu::Image* GetDeviceImage() const override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    Ref<Texture> m_Texture;
    Rect m_UvRect = {0, 0, 1, 1};
    BoxStyle m_Style;

    LUM_TYPE(RawImage)
};

}
