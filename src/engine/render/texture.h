#pragma once

#include "engine/content/asset.h"
#include "engine/render/picture/picture.h"

namespace Engine {

class TextureContent;

namespace Gpu {
class Image;
class Target;
}

/// A picture that can be drawn with: a picture file, "emoji:🍎", or pixels from code. In content it
/// may also be `{picture, repeat, pixelated}`. (0, 0) is its bottom left.
class Texture : public Asset {
public:
    Texture();

    /// These live until they are destroyed. Sprites and materials that show one keep its pixels.
    static Ref<Texture> Create(Picture picture);
    /// None unless the bytes are a picture file.
    static Ref<Texture> Decode(std::span<const uint8_t> bytes);

    int GetWidth() const;
    int GetHeight() const;
    /// Pixels for each unit of the drawing that it was made from; 1 but for SVG.
    float GetDensity() const { return m_Density; }

    /// A copy of the pixels, read back from the device if need be.
    Picture GetPicture() const;
    /// Replaces size and pixels; cheap enough for every frame of a video.
    void SetPicture(Picture picture);
    void SetRepeats(bool repeats);
    void SetSmooth(bool isSmooth);

    /// For drawing; uploads it when first asked.
    const Gpu::Image& GetImage() const;
    const std::shared_ptr<TextureContent>& GetContent() const { return m_Content; }

private:
    void Read(const Node& node, Reader& reader) override;
    void ReadFile(const std::filesystem::path& file) override;
    void Generate(std::string_view emoji) override;
    void ReadSampling(const Node& settings, Reader& reader);

    std::shared_ptr<TextureContent> m_Content;
    float m_Density = 1;

    friend class RenderTexture;
    LUM_TYPE(Texture)
};

/// A texture that a camera draws into; it has depth and transparency, though one that pictures are
/// only copied into with `Draw` keeps no depth. In content it is
/// `{class: RenderTexture, size: [256, 128]}`, in place or in a `.texture.yaml` file.
class RenderTexture final : public Texture {
public:
    /// Transparent at first. It lives until it is destroyed. One with mipmaps, for a texture that
    /// is mostly shown small, samples them only once `UpdateMipmaps` has made them.
    static Ref<RenderTexture> Create(int width, int height, bool hasMipmaps = false);

    /// A further texture of the same pixels, which live for as long as either texture or anything
    /// that shows them does: destroying one leaves the other whole.
    Ref<RenderTexture> Share() const;

    /// Clears it.
    void SetSize(int width, int height);
    /// Draws `source` over `area`, given in 0..1, in place of what was there.
    void Draw(const Texture& source, const struct Rect& area);
    /// Makes the smaller copies from what is drawn now; call it once drawing is done.
    void UpdateMipmaps();
    /// Lets the depth and stencil go once the last scene has been drawn into it; a scene drawn
    /// later brings them back, clear.
    void FreeDepth();

    const Gpu::Target& GetTarget() const;

private:
    void Read(const Node& node, Reader& reader) override;

    LUM_TYPE(RenderTexture)
};

}
