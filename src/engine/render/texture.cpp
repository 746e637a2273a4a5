/*
 * Gives textures their pixels from pictures in memory, files, emoji or other textures, and lets
 * render textures be drawn into. A texture holds little more than a density and a shared
 * `TextureContent`, which keeps size, sampling and pixels. Files, emoji and references to other
 * textures set a size at once and a loader that makes the pixels later, so the loader must yield a
 * picture of the size given beside it. Being shared, the content can outlive its texture or serve
 * several.
 */
#include "engine/render/texture.h"

#include "engine/content/reader.h"
#include "engine/engine.h"
#include "engine/render/camera/blit.h"
#include "engine/render/picture/model_picture.h"
#include "engine/render/picture/svg_header.h"
#include "engine/render/picture/texture_content.h"

LUM_DESCRIBE(Engine::Texture, Engine::Asset)
LUM_DESCRIBE(Engine::RenderTexture, Engine::Texture)
LUM_ASSET_FILES(Engine::Texture, ".png", ".jpg", ".jpeg", ".svg", ".texture.yaml", "emoji:")

namespace Engine {

namespace {

/// Drawings up to this size get two pixels for each unit, to stay sharp on large screens.
constexpr float LargestDoubledDrawing = 512;

}

Texture::Texture() : m_Content(std::make_shared<TextureContent>()) {}

Ref<Texture> Texture::Create(Picture picture) {
    const Ref<Texture> texture = CreateAsset<Texture>();
    texture->SetPicture(std::move(picture));
    // Comes after `SetPicture`, which turns mipmaps off.
    texture->m_Content->SetSampling({.hasMipmaps = true});
    return texture;
}

Ref<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    std::optional<Picture> picture = Picture::Decode(bytes);
    return picture ? Create(std::move(*picture)) : nullptr;
}

int Texture::GetWidth() const {
    return m_Content->GetWidth();
}

int Texture::GetHeight() const {
    return m_Content->GetHeight();
}

Picture Texture::GetPicture() const {
    return m_Content->GetPicture();
}

void Texture::SetPicture(Picture picture) {
    const Gpu::Sampling sampling = m_Content->GetSampling();
    // Keeps the chosen smoothing and repeating but drops mipmaps, so a picture that changes every
    // frame needs no smaller copies.
    m_Content->SetSampling({sampling.isSmooth, sampling.repeats, false});
    m_Content->SetPicture(std::move(picture));
    m_Density = 1;
}

void Texture::SetRepeats(bool repeats) {
    Gpu::Sampling sampling = m_Content->GetSampling();
    sampling.repeats = repeats;
    m_Content->SetSampling(sampling);
}

void Texture::SetSmooth(bool isSmooth) {
    Gpu::Sampling sampling = m_Content->GetSampling();
    sampling.isSmooth = isSmooth;
    m_Content->SetSampling(sampling);
}

const Gpu::Image& Texture::GetImage() const {
    return m_Content->GetImage();
}

// Replaces the sampling as a whole: an absent key gives its default, smooth and not repeating,
// whatever was set before.
void Texture::ReadSampling(const Node& settings, Reader& reader) {
    m_Content->SetSampling({.isSmooth = !reader.ReadOr(settings, "pixelated", false),
                            .repeats = reader.ReadOr(settings, "repeat", false),
                            .hasMipmaps = true});
}

void Texture::Read(const Node& node, Reader& reader) {
    // Handed on before the check of keys below, which would refuse `model`.
    if (node.Find("model"))
        return ShowModelPicture(m_Content, node, reader);
    node.AllowOnly({"picture", "repeat", "pixelated", "name", "address", "labels"});
    const Texture& source = *reader.Read<Ref<Texture>>(node.Require("picture"));
    // The loader holds the source's content rather than the source, so the pixels stay within
    // reach after that texture is destroyed.
    m_Content->SetLoader(source.GetWidth(), source.GetHeight(),
                         [pixels = source.m_Content] { return pixels->GetPicture(); });
    m_Density = source.m_Density;
    ReadSampling(node, reader);
}

void Texture::ReadFile(const std::filesystem::path& file) {
    m_Content->SetSampling({.hasMipmaps = true});
    Vector2Int size;
    if (file.extension() == ".svg") {
        const SvgHeader header = SvgHeader::Read(file);
        // A drawing of 300 by 200 is small, gets density 2 and becomes 600 by 400 pixels; one of
        // 1024 by 512 stays at density 1. A `scale` in the drawing's settings wins over either.
        const bool isSmall = std::max(header.width, header.height) <= LargestDoubledDrawing;
        Reader reader;
        m_Density = reader.ReadOr(header.settings, "scale", isSmall ? 2.0f : 1.0f);
        ReadSampling(header.settings, reader);
        size = {Math::RoundToInt(header.width * m_Density),
                Math::RoundToInt(header.height * m_Density)};
    } else {
        size = Picture::Measure(file);
    }
    // The scale is captured by value and is the one that `size` was worked out with, so a later
    // change of `m_Density` cannot part the two.
    m_Content->SetLoader(size.x, size.y,
                         [file, scale = m_Density] { return Picture::Load(file, scale); });
}

void Texture::Generate(std::string_view emoji) {
    // Checked now because the drawing is put off: an unknown emoji fails here and not at its first
    // use.
    if (!Picture::HasEmoji(emoji))
        throw std::runtime_error("the emoji font has no such picture");
    // Drawn from the font when first wanted, and again rather than kept in memory once it is on
    // the device.
    m_Content->SetLoader(Picture::EmojiSize, Picture::EmojiSize, [emoji = std::string(emoji)] {
        std::optional<Picture> picture = Picture::FromEmoji(emoji);
        if (!picture)
            throw std::runtime_error(fmt::format("the emoji font cannot draw '{}'", emoji));
        return std::move(*picture);
    });
    m_Content->SetSampling({.hasMipmaps = true});
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, bool hasMipmaps) {
    const Ref<RenderTexture> texture = CreateAsset<RenderTexture>();
    texture->SetSize(width, height);
    texture->GetContent()->SetSampling({.hasMipmaps = hasMipmaps});
    return texture;
}

Ref<RenderTexture> RenderTexture::Share() const {
    const Ref<RenderTexture> texture = CreateAsset<RenderTexture>();
    // Lets go of the content that the constructor made. From here on, `SetSize` or `Draw` on
    // either texture changes both.
    texture->m_Content = m_Content;
    return texture;
}

void RenderTexture::SetSize(int width, int height) {
    GetContent()->SetDrawable(width, height);
}

void RenderTexture::Draw(const Texture& source, const Rect& area) {
    // Asked for before the target scope opens, since the first request uploads the pixels.
    const Gpu::Image& image = source.GetImage();
    const Gpu::TargetScope scope(&GetContent()->GetCopyTarget(),
                                 PixelsOf(area, GetWidth(), GetHeight()));
    Blit(image, Gpu::Blend::Opaque);
}

void RenderTexture::UpdateMipmaps() {
    GetContent()->UpdateMipmaps();
}

void RenderTexture::FreeDepth() {
    GetContent()->FreeDepth();
}

const Gpu::Target& RenderTexture::GetTarget() const {
    return GetContent()->GetTarget();
}

void RenderTexture::Read(const Node& node, Reader& reader) {
    node.AllowOnly({"size", "class", "name", "address", "labels"});
    const auto size = reader.Read<Vector2Int>(node.Require("size"));
    SetSize(size.x, size.y);
}

}
