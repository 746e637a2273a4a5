/*
 * Turns a styled box into a few quads, laid from back to front: shadow, thick base, face and
 * highlight. Each of these is a `Layer`, which writes its corners, gradient and rounding into the
 * vertices and leaves the smoothing of edges to the shader. The public functions differ in which
 * layers they add and whether the face is a colour, a picture or only a border. Y points up, so a
 * box's top is at `YMax`.
 */
#include "engine/ui/graphics/box_mesh.h"

namespace Engine {

namespace {

/// Room outside an edge for its smoothing.
constexpr float EdgeRoom = 1;
constexpr float LipDepth = 0.24f;
constexpr float OutlineDepth = 0.3f;

/// The highlight's distance from the edge and its height, as shares of the box's height.
constexpr float GlossInset = 0.075f;
constexpr float GlossHeight = 0.44f;
constexpr float GlossFade = 0.15f;

/// An opaque box at least this large both ways has no shadow drawn under its middle.
constexpr float HollowShadowSize = 200;

Rect Grow(const Rect& rect, float amount) {
    return {rect.x - amount, rect.y - amount, rect.width + 2 * amount, rect.height + 2 * amount};
}

/// One rounded box with a vertical gradient, drawn whole or in parts.
struct Layer {
    Rect box;
    float radius = 0;
    Color top;
    Color bottom;
    float blur = 0;
    float outline = 0;
    Color outlineColor;
    std::optional<Rect> uv;

    bool IsPlain() const { return radius <= 0 && blur <= 0 && outline <= 0; }
    // The shader fades a blurred edge from half the blur inside to half outside, so a blur of 16
    // needs 16 / 2 + 1 = 9 units of room. A picture gets none, as a larger quad would sample
    // beyond its `uv`.
    Rect GetReach() const { return IsPlain() || uv ? box : Grow(box, blur / 2 + EdgeRoom); }

    UiShape GetShape() const {
        // With a share of 0 the shader ignores the texel, so a shadow stays a flat colour in the
        // same mesh as a picture.
        UiShape shape = {.textureShare = uv ? 1.0f : 0.0f};
        if (IsPlain())
            return shape;
        // Half the shorter side is the limit, which keeps the core from going negative: a box of
        // 100 by 40 with a radius of 30 gets a radius of 20 and a core of 30 by 0, a pill.
        shape.radius = std::clamp(radius, 0.0f, std::min(box.width, box.height) / 2);
        shape.core = box.Size() / 2 - Vector2::One * shape.radius;
        shape.blur = blur;
        shape.outline = outline;
        shape.outlineColor = outlineColor;
        return shape;
    }

    void AddTo(UiMesh& mesh) const { AddPart(mesh, GetReach()); }

    // `part` only chooses which area is covered. Gradient, picture and shape are measured from the
    // whole box, so neighbouring parts join without a seam.
    void AddPart(UiMesh& mesh, const Rect& part) const {
        // Strips and insets may come out empty or negative and are dropped here. `GetShape` relies
        // on it too, since `std::clamp` needs an upper bound that is not below zero.
        if (box.width <= 0 || box.height <= 0 || part.width <= 0 || part.height <= 0)
            return;
        const UiShape shape = GetShape();
        const auto corners = GetCorners(part);
        std::array<UiVertex, 4> vertices;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 share((corners[i].x - box.x) / box.width,
                                (corners[i].y - box.y) / box.height);
            vertices[i] = {.position = corners[i],
                           .uv = uv ? uv->Min() + Vector2::Scale(uv->Size(), share) : Vector2(),
                           .color = Color::Lerp(bottom, top, share.y),
                           .shapePoint = IsPlain() ? Vector2() : corners[i] - box.Center(),
                           .shape = shape};
        }
        mesh.AddQuad(vertices);
    }

    // The strips below and above the hole run the full width, and those at its sides only its
    // height, so none overlap; a translucent shadow would be darker where they did.
    void AddAround(UiMesh& mesh, const Rect& middle) const {
        const Rect all = GetReach();
        const Rect hole = middle.Intersection(all);
        AddPart(mesh, Rect::FromMinMax(all.Min(), {all.XMax(), hole.y}));
        AddPart(mesh, Rect::FromMinMax({all.x, hole.YMax()}, all.Max()));
        AddPart(mesh, Rect::FromMinMax({all.x, hole.y}, {hole.x, hole.YMax()}));
        AddPart(mesh, Rect::FromMinMax({hole.XMax(), hole.y}, {all.XMax(), hole.YMax()}));
    }
};

Color Fade(Color color, float opacity) {
    return color.WithAlpha(color.a * opacity);
}

Color Lighten(Color color, float amount) {
    return Color::Lerp(color, Color::White.WithAlpha(color.a), amount);
}

void AddShadow(UiMesh& mesh, const Rect& rect, float opacity, bool isCovered,
               const BoxStyle& style) {
    if (style.shadowColor.a <= 0)
        return;
    const Color color = Fade(style.shadowColor, opacity);
    const Layer shadow = {.box = {rect.Min() + style.shadowOffset, rect.Size()},
                          .radius = style.radius,
                          .top = color,
                          .bottom = color,
                          .blur = style.shadowBlur};
    const float shortSide = std::min(rect.width, rect.height);
    // The hole must stay hidden by the face, round corners included. A square corner fits inside a
    // round one when inset by about 0.293 of the radius, so a third is enough: a radius of 30
    // gives 10 + 1 units where 8.8 would do.
    if (isCovered && shortSide >= HollowShadowSize)
        shadow.AddAround(mesh, Grow(rect, -std::min(style.radius, shortSide) / 3 - EdgeRoom));
    else
        shadow.AddTo(mesh);
}

// The radius is limited here as well as in `GetShape`, because `AddLip` and `AddGloss` calculate
// with the face's radius directly.
Layer MakeFace(const Rect& rect, Color color, const BoxStyle& style) {
    return {.box = rect,
            .radius = std::min(style.radius, std::min(rect.width, rect.height) / 2),
            .top = Lighten(color, style.shine),
            .bottom = style.gradientTo ? Fade(*style.gradientTo, color.a) : color,
            .outline = style.outline,
            .outlineColor = style.outlineColor ? Fade(*style.outlineColor, color.a)
                                               : Deepen(color, OutlineDepth)};
}

/// Draws the thick base, which takes over the border, and lifts the face onto it.
void AddLip(UiMesh& mesh, Layer& face, float lip) {
    // The copy has to be made before the face shrinks, as the base keeps the full size and the
    // border.
    Layer base = face;
    base.top = base.bottom = Deepen(face.bottom, LipDepth);
    Rect part = base.GetReach();
    // Without a border only the bottom of the base can show. A radius of 12 and a lip of 6 give 19
    // units, which start 1 below the box and end 18 above its bottom, where the lifted face's
    // round corners end.
    if (face.outline <= 0)
        part.height = std::min(part.height, face.radius + lip + EdgeRoom);
    base.AddPart(mesh, part);

    face.box = Grow(face.box, -face.outline);
    face.box.y += lip;
    face.box.height -= lip;
    // Taking the border's width off keeps the face's corners concentric with the base's. A result
    // below zero counts as square.
    face.radius -= face.outline;
    face.outline = 0;
}

void AddGloss(UiMesh& mesh, const Layer& face, float strength) {
    const Rect inner = Grow(face.box, -face.outline);
    const float inset = inner.height * GlossInset;
    const float height = inner.height * GlossHeight;
    // A corner that is rounder than the highlight can be pushes it inwards.
    const float corner = std::min(face.radius - face.outline, inner.height / 2) - inset;
    // For a pill with an inner height of 100 the inset is 7.5, the height 44 and the corner 50 -
    // 7.5 = 42.5, so the side is 7.5 + (42.5 - 22) * 0.75, about 22.9. `GetShape` then cuts the
    // radius to 22.
    const float side = inset + std::max(corner - height / 2, 0.0f) * 0.75f;
    const Layer gloss = {
        .box = {inner.x + side, inner.YMax() - inset - height, inner.width - 2 * side, height},
        .radius = corner,
        .top = Color::White.WithAlpha(strength),
        .bottom = Color::White.WithAlpha(strength * GlossFade)};
    gloss.AddTo(mesh);
}

}

Color Deepen(Color color, float amount) {
    // Weak channels fall faster, and blue more slowly, so that shades are not muddy.
    const float strongest = std::max({color.r, color.g, color.b, 0.001f});
    const auto deepen = [&](float channel, float rate) {
        // With an amount of 0.3, the strongest channel at rate 1 keeps 1 - 0.3 * 0.65 = 0.805 of
        // itself, and one at zero strength would keep 0.55. The outer limit stops large amounts
        // from turning a channel negative.
        return channel * std::max(1 - amount * rate * (1.5f - 0.85f * channel / strongest), 0.0f);
    };
    return {deepen(color.r, 1), deepen(color.g, 1.1f), deepen(color.b, 0.9f), color.a};
}

void AddBox(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style) {
    Layer face = MakeFace(rect, color, style);
    // Both ends of the gradient count, since a translucent one would show the hole in the shadow.
    const bool isOpaque = face.top.a >= 1 && face.bottom.a >= 1 && !style.hollow;
    AddShadow(mesh, rect, color.a, isOpaque, style);
    if (style.hollow) {
        face.top = face.bottom = Color::Clear;
        // With no face to be a shade of, the border takes the box's own colour.
        face.outlineColor = style.outlineColor ? face.outlineColor : color;
        face.AddTo(mesh);
        return;
    }
    if (style.lip > 0)
        AddLip(mesh, face, style.lip);
    face.AddTo(mesh);
    if (style.gloss > 0)
        AddGloss(mesh, face, style.gloss * color.a);
}

void AddPictureBox(UiMesh& mesh, const Rect& rect, const Rect& uv, Color color,
                   const BoxStyle& style) {
    // Never treated as covered, because a picture may have transparent pixels that show the
    // shadow's middle.
    AddShadow(mesh, rect, color.a, false, style);
    Layer face = MakeFace(rect, color, style);
    face.uv = uv;
    face.AddTo(mesh);
}

void AddFrameShadow(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style) {
    BoxStyle square = style;
    square.radius = 0;
    AddShadow(mesh, rect, color.a, false, square);
}

void AddFrameBorder(UiMesh& mesh, const Rect& rect, Color color, const BoxStyle& style) {
    if (style.outline <= 0)
        return;
    BoxStyle square = style;
    square.radius = 0;
    Layer border = MakeFace(rect, color, square);
    // A clear face leaves only the border, so the tiles drawn earlier stay visible.
    border.top = border.bottom = Color::Clear;
    border.AddTo(mesh);
}

}
