#include "engine/ui/graphics/image.h"

#include "engine/object/describe.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE_ENUM(Engine::FillMethod, None, Line, Circle)
LUM_DESCRIBE_ENUM(Engine::FillOrigin, Left, Top, Right, Bottom)
LUM_DESCRIBE(Engine::Image, Engine::Graphic, Fields(m_Sprite, m_KeepAspect, m_Tiled, m_SpriteScale),
             Fields(m_Style.radius, m_Style.outline, m_Style.outlineColor, m_Style.hollow,
                    m_Style.gradientTo, m_Style.shine, m_Style.gloss, m_Style.lip,
                    m_Style.shadowColor, m_Style.shadowOffset, m_Style.shadowBlur),
             Fields(m_Fill, m_FillOrigin, m_FillAmount, m_FillClockwise),
             Methods(SetSprite, SetFillAmount))
LUM_DESCRIBE(Engine::RawImage, Engine::Graphic,
             Fields(m_Texture, m_UvRect, m_Style.radius, m_Style.outline, m_Style.outlineColor))

namespace Engine {

void Image::SetNativeSize() {
    if (m_Sprite)
        RequireRect().SetSize(m_Sprite->GetSize());
}

const Gpu::Image* Image::GetDeviceImage() const {
    return m_Sprite ? &m_Sprite->GetImage() : nullptr;
}

void Image::BuildMesh(UiMesh& mesh) {
    Rect rect = GetLocalRect();
    if (m_Sprite && m_KeepAspect)
        rect = FitAspect(rect, m_Sprite->GetSize().x / m_Sprite->GetSize().y);

    const Fill fill = {m_Fill, m_FillOrigin, m_FillAmount, m_FillClockwise};
    if (fill.IsWhole())
        return AddWhole(mesh, rect);

    UiMesh whole;
    if (m_Sprite || fill.method != FillMethod::Line) {
        AddWhole(whole, rect);
        return fill.AddPart(mesh, whole, rect);
    }
    // A bar keeps its round end, and is cut only once it is shorter than its two corners.
    const float corners = std::min({2 * m_Style.radius, rect.width, rect.height});
    const float length = fill.GetBarLength(rect);
    if (length > corners)
        return AddWhole(mesh, fill.GetBar(rect, length));
    AddWhole(whole, fill.GetBar(rect, corners));
    fill.AddPart(mesh, whole, rect);
}

void Image::AddWhole(UiMesh& mesh, const Rect& rect) const {
    if (!m_Sprite)
        return AddBox(mesh, rect, GetColor(), m_Style);

    const Rect uv = m_Sprite->GetUvRect();
    const Vector2 size = m_Sprite->GetSize();
    const Vector4 border = m_Sprite->GetBorder();
    if (m_Tiled)
        return AddTiled(mesh, rect, size * m_SpriteScale, uv, GetColor());
    if (border == Vector4::Zero)
        return AddPictureBox(mesh, rect, uv, GetColor(), m_Style);

    const Vector2 perPixel(uv.width / size.x, uv.height / size.y);
    const Vector4 uvBorder(border.x * perPixel.x, border.y * perPixel.y, border.z * perPixel.x,
                           border.w * perPixel.y);
    AddSliced(mesh, rect, border * m_SpriteScale, uv, uvBorder, GetColor());
}

void RawImage::SetNativeSize() {
    if (m_Texture) {
        RequireRect().SetSize(
            {m_Texture->GetWidth() * m_UvRect.width, m_Texture->GetHeight() * m_UvRect.height});
    }
}

const Gpu::Image* RawImage::GetDeviceImage() const {
    return m_Texture ? &m_Texture->GetImage() : nullptr;
}

void RawImage::BuildMesh(UiMesh& mesh) {
    AddPictureBox(mesh, GetLocalRect(), m_UvRect, GetColor(), m_Style);
}

}
