/*
 * Makes sprites from textures, whether they come from a picture file, an `emoji:` address, a
 * settings node or code. All of these go through `Show`, which takes the texture and sets the
 * rectangle to the whole of it; a rectangle or settings of its own must come afterwards. Sizes are
 * in pixels of the drawing, which are the texture's divided by its density.
 */
#include "engine/render/sprite.h"

#include "engine/content/reader.h"
#include "engine/engine.h"
#include "engine/render/picture/svg_header.h"
#include "engine/render/picture/texture_content.h"

LUM_DESCRIBE(Engine::Sprite, Engine::Asset)
LUM_ASSET_FILES(Engine::Sprite, ".png", ".jpg", ".jpeg", ".svg", ".sprite.yaml", "emoji:")

namespace Engine {

Ref<Sprite> Sprite::Create(Ref<Texture> texture) {
    const Ref<Sprite> sprite = CreateAsset<Sprite>();
    sprite->SetName(texture->GetName());
    sprite->Show(texture);
    return sprite;
}

Ref<Sprite> Sprite::Create(Ref<Texture> texture, const Rect& area, Vector2 pivot,
                           float pixelsPerUnit, Vector4 border) {
    const Ref<Sprite> sprite = Create(texture);
    sprite->SetRect(area);
    sprite->m_Pivot = pivot;
    sprite->m_PixelsPerUnit = pixelsPerUnit;
    sprite->m_Border = border;
    return sprite;
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = GetSize() / m_PixelsPerUnit;
    // The pivot is the origin: 200 by 100 pixels at 100 per unit make 2 by 1 units, and a pivot of
    // (0, 0) puts the centre at (1, 0.5).
    return Bounds::FromSize(Vector2::Scale(Vector2::One / 2 - m_Pivot, size), size);
}

const Gpu::Image& Sprite::GetImage() const {
    return m_Content ? m_Content->GetImage() : Gpu::Image::Clear();
}

void Sprite::Show(Ref<Texture> texture) {
    m_Texture = texture;
    m_Content = texture->GetContent();
    m_Rect = {{}, Vector2(texture->GetWidth(), texture->GetHeight()) / texture->GetDensity()};
}

void Sprite::SetRect(const Rect& area) {
    // The share of the texture that one pixel of the drawing covers. With a density of 2 and a
    // texture 400 wide it is 2 / 400 across, so an area 100 wide spans 0.5.
    const Vector2 perPixel(m_Texture->GetDensity() / m_Texture->GetWidth(),
                           m_Texture->GetDensity() / m_Texture->GetHeight());
    m_Rect = area;
    m_UvRect = {Vector2::Scale(area.Min(), perPixel), Vector2::Scale(area.Size(), perPixel)};
}

void Sprite::ReadSettings(const Node& settings, Reader& reader) {
    if (const Node* area = settings.Find("rect"))
        SetRect(reader.Read<Rect>(*area));
    if (const Node* border = settings.Find("border"))
        m_Border =
            border->IsScalar() ? Vector4::One * border->AsFloat() : reader.Read<Vector4>(*border);
    m_Pivot = reader.ReadOr(settings, "pivot", m_Pivot);
    m_PixelsPerUnit = reader.ReadOr(settings, "ppu", m_PixelsPerUnit);
    // Put this way round, the test also turns down NaN, which `<= 0` would let through.
    if (!(m_PixelsPerUnit > 0))
        settings.Fail("ppu must be above 0");
}

void Sprite::Read(const Node& node, Reader& reader) {
    node.AllowOnly({"picture", "rect", "border", "pivot", "ppu", "name", "address", "labels"});
    const Node& picture = node.Require("picture");
    Show(reader.Read<Ref<Texture>>(picture));
    // A picture given by its address passes on the pivot, border and pixels per unit of its plain
    // sprite, such as those within an SVG. The node's own settings are read last and override
    // them; the rectangle is not passed on.
    if (const auto plain =
            picture.IsScalar() ? Assets::TryLoad<Sprite>(picture.AsText()) : nullptr) {
        m_Pivot = plain->m_Pivot;
        m_Border = plain->m_Border;
        m_PixelsPerUnit = plain->m_PixelsPerUnit;
    }
    if (GetName().empty())
        SetName(m_Texture->GetName());
    ReadSettings(node, reader);
}

void Sprite::ReadFile(const std::filesystem::path& file) {
    Show(Assets::Load<Texture>(GetAddress()));
    if (file.extension() != ".svg")
        return;
    const Node settings = SvgHeader::Read(file).settings;
    settings.AllowOnly({"border", "pivot", "ppu", "scale", "repeat", "pixelated"});
    Reader reader;
    ReadSettings(settings, reader);
}

void Sprite::Generate(std::string_view) {
    Show(Assets::Load<Texture>(GetAddress()));
    // Makes the picture one unit wide at any resolution. The lower limit keeps the divisor in
    // `GetBounds` above zero.
    m_PixelsPerUnit = std::max(m_Rect.width, 1.0f);
}

}
