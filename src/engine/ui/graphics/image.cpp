/*
 * Builds the meshes of pictures and of plain styled boxes. `Image` first fits its rectangle to the
 * sprite, then adds the whole picture or only the filled part of it; `AddWhole` decides between a
 * box, tiles, slices and a single picture. `RawImage` always draws one picture box from a texture.
 * A content check goes through the images under a root and logs the style settings that the chosen
 * way of drawing leaves out.
 */
#include "engine/ui/graphics/image.h"

#include "engine/content/content_check.h"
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

namespace {

/// A part of a box's dressing, by the name that content gives it, and whether a style asks for it.
struct Dressing {
    std::string_view name;
    // A plain function pointer, which a lambda without captures converts to, so the entries can be
    // constants.
    bool (*isAsked)(const BoxStyle& style);
};

constexpr Dressing Radius = {"radius", [](const BoxStyle& style) { return style.radius > 0; }};
constexpr Dressing Outline = {"outline", [](const BoxStyle& style) { return style.outline > 0; }};
constexpr Dressing Hollow = {"hollow", [](const BoxStyle& style) { return style.hollow; }};
constexpr Dressing Gradient = {"gradientTo",
                               [](const BoxStyle& style) { return style.gradientTo.has_value(); }};
constexpr Dressing Shine = {"shine", [](const BoxStyle& style) { return style.shine > 0; }};
constexpr Dressing Gloss = {"gloss", [](const BoxStyle& style) { return style.gloss > 0; }};
constexpr Dressing Lip = {"lip", [](const BoxStyle& style) { return style.lip > 0; }};
constexpr Dressing Shadow = {"shadowColor",
                             [](const BoxStyle& style) { return style.shadowColor.a > 0; }};

/// What each kind of picture leaves undrawn of a box's dressing: a picture drawn whole takes the
/// box's corners, border, shading and shadow, one of repeats its border and shadow only, with
/// square corners, and a sliced one none, its rim being its own.
constexpr std::array WholeDrops = {Hollow, Gloss, Lip};
// These lists mirror the branches of `Image::AddWhole` and have to change with them. Tiles lose
// the gradient, for one, because `AddFrameBorder` clears the face that would carry it.
constexpr std::array TiledDrops = {Radius, Hollow, Gradient, Shine, Gloss, Lip};
constexpr std::array SlicedDrops = {Radius, Outline, Hollow, Gradient, Shine, Gloss, Lip, Shadow};

/// An image that asks for dressing that its picture cannot take would lose it without a word.
void CheckDressing(SceneObject& root, const std::string& address) {
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(Search::WithInactive)) {
        const std::vector<std::string_view> dropped = image->FindUndrawnDressing();
        if (dropped.empty())
            continue;
        // Not null here: without a sprite the list of dropped names is empty and the loop has
        // moved on.
        const Ref<Sprite> sprite = image->GetSprite();
        // Tested in the same order as in `FindUndrawnDressing`, with tiling before borders, so
        // that the reason given matches the list used.
        const char* kind = image->IsTiled()                       ? "repeats its picture"
                           : sprite->GetBorder() != Vector4::Zero ? "is a sliced picture"
                                                                  : "shows a picture";
        Log::Error("{}: {} asks for {}, which it cannot draw as it {}", address,
                   image->GetObject()->GetName(), fmt::join(dropped, ", "), kind);
    }
}

}

std::vector<std::string_view> Image::FindUndrawnDressing() const {
    // Without a sprite the image is drawn by `AddBox`, which takes the whole style.
    if (!m_Sprite)
        return {};
    // The lists differ in length and so in type; spans give the choice one common type.
    const std::span<const Dressing> drops = m_Tiled ? std::span<const Dressing>(TiledDrops)
                                            : m_Sprite->GetBorder() != Vector4::Zero
                                                ? std::span<const Dressing>(SlicedDrops)
                                                : std::span<const Dressing>(WholeDrops);
    std::vector<std::string_view> dropped;
    // The names point to string literals, so the result may outlive the image.
    for (const Dressing& dressing : drops) {
        if (dressing.isAsked(m_Style))
            dropped.push_back(dressing.name);
    }
    return dropped;
}

void Image::SetNativeSize() {
    if (m_Sprite)
        RequireRect().SetSize(m_Sprite->GetSize());
}

const Gpu::Image* Image::GetDeviceImage() const {
    return m_Sprite ? &m_Sprite->GetImage() : nullptr;
}

void Image::BuildMesh(UiMesh& mesh) {
    Rect rect = GetLocalRect();
    // Fitting comes before the fill, so that the fill is measured on the visible picture and not
    // on the empty space beside it.
    if (m_Sprite && m_KeepAspect)
        rect = FitAspect(rect, m_Sprite->GetSize().x / m_Sprite->GetSize().y);

    const Fill fill = {m_Fill, m_FillOrigin, m_FillAmount, m_FillClockwise};
    if (fill.IsWhole())
        return AddWhole(mesh, rect);

    UiMesh whole;
    // A sprite drawn into a shorter rectangle would be squeezed, and a circle fill needs wedges,
    // so both are built whole and then cut.
    if (m_Sprite || fill.method != FillMethod::Line) {
        AddWhole(whole, rect);
        return fill.AddPart(mesh, whole, rect);
    }
    // A bar keeps its round end, and is cut only once it is shorter than its two corners.
    const float corners = std::min({2 * m_Style.radius, rect.width, rect.height});
    // With a rectangle of 200 by 20 and a radius of 10, `corners` is 20. An amount of 0.5 gives a
    // length of 100 and a complete box that long. An amount of 0.05 gives 10, so a box 20 long is
    // built and cut at 10.
    const float length = fill.GetBarLength(rect);
    if (length > corners)
        return AddWhole(mesh, fill.GetBar(rect, length));
    AddWhole(whole, fill.GetBar(rect, corners));
    // Takes the full rectangle and not the bar, since the amount is a share of the full length.
    fill.AddPart(mesh, whole, rect);
}

void Image::AddWhole(UiMesh& mesh, const Rect& rect) const {
    if (!m_Sprite)
        return AddBox(mesh, rect, GetColor(), m_Style);

    const Rect uv = m_Sprite->GetUvRect();
    const Vector2 size = m_Sprite->GetSize();
    const Vector4 border = m_Sprite->GetBorder();
    // Tiling wins over borders: a repeated sprite is not sliced even if it has them.
    if (m_Tiled) {
        // The order matters, as the tiles must cover the shadow and the border must cover the
        // tiles.
        AddFrameShadow(mesh, rect, GetColor(), m_Style);
        AddTiled(mesh, rect, size * m_SpriteScale, uv, GetColor());
        return AddFrameBorder(mesh, rect, GetColor(), m_Style);
    }
    if (border == Vector4::Zero)
        return AddPictureBox(mesh, rect, uv, GetColor(), m_Style);

    // Borders are in the sprite's pixels. If 64 pixels span 0.25 of the texture, a border of 16
    // becomes 16 * 0.25 / 64 = 0.0625.
    const Vector2 perPixel(uv.width / size.x, uv.height / size.y);
    const Vector4 uvBorder(border.x * perPixel.x, border.y * perPixel.y, border.z * perPixel.x,
                           border.w * perPixel.y);
    // The scale applies to the border on the canvas only; the part of the picture shown in it
    // stays the same.
    AddSliced(mesh, rect, border * m_SpriteScale, uv, uvBorder, GetColor());
}

void RawImage::SetNativeSize() {
    if (m_Texture) {
        // Only the part shown counts: half the width of a texture 1920 wide gives 960.
        RequireRect().SetSize(
            {m_Texture->GetWidth() * m_UvRect.width, m_Texture->GetHeight() * m_UvRect.height});
    }
}

// Asked for at every draw, which is why `SetTexture` can change the texture without a rebuild:
// nothing in the mesh depends on it.
const Gpu::Image* RawImage::GetDeviceImage() const {
    return m_Texture ? &m_Texture->GetImage() : nullptr;
}

void RawImage::BuildMesh(UiMesh& mesh) {
    AddPictureBox(mesh, GetLocalRect(), m_UvRect, GetColor(), m_Style);
}

}

LUM_CONTENT_CHECK(&Engine::CheckDressing)
