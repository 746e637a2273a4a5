#pragma once

#include "engine/base/math/geometry.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture, or a part of one, with a size, a pivot and margins for slicing. Every picture file
/// and "emoji:🍎" is one; docs/content/art.md tells how to set the rest. Its pixels are those of
/// the drawing, however finely an SVG was rasterised.
class Sprite final : public Asset {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    /// These live until they are destroyed.
    static Ref<Sprite> Create(Ref<Texture> texture);
    static Ref<Sprite> Create(Ref<Texture> texture, const Rect& area, Vector2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = DefaultPixelsPerUnit, Vector4 border = {});

    Ref<Texture> GetTexture() const { return m_Texture; }
    /// In pixels, from the texture's bottom left.
    const Rect& GetRect() const { return m_Rect; }
    Vector2 GetSize() const { return m_Rect.Size(); }
    /// The same area in 0..1.
    const Rect& GetUvRect() const { return m_UvRect; }
    /// In 0..1 of its size.
    Vector2 GetPivot() const { return m_Pivot; }
    /// The left, bottom, right and top margins that do not stretch, in pixels.
    Vector4 GetBorder() const { return m_Border; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    /// In units, around the pivot.
    Bounds GetBounds() const;

    /// For drawing; it stays valid when the texture is destroyed.
    const Gpu::Image& GetImage() const;

    void AddHeld(std::vector<ObjectId>& into) const override {
        into.push_back(m_Texture.GetObjectId());
    }

private:
    void Read(const Node& node, Reader& reader) override;
    void ReadFile(const std::filesystem::path& file) override;
    void Generate(std::string_view emoji) override;
    void ReadSettings(const Node& settings, Reader& reader);
    void Show(Ref<Texture> texture);
    void SetRect(const Rect& area);

    Ref<Texture> m_Texture;
    std::shared_ptr<TextureContent> m_Content;
    Rect m_Rect;
    Rect m_UvRect{0, 0, 1, 1};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector4 m_Border;
    float m_PixelsPerUnit = DefaultPixelsPerUnit;

    LUM_TYPE(Sprite)
};

}
