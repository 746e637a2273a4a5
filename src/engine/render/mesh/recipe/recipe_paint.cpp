/*
 * Colours the corners of a shape's facets from its options. Define stores named paints and SetCopy
 * sets the copy that any and each choose by, so both must come before the painting that relies on
 * them. Read turns a node into a list of colours, calling itself for nested choices and gradients.
 * PaintPattern should run before PaintByHeight, which fills corners that have no colour yet and
 * then lays top and tint over the result.
 */
#include "engine/render/mesh/recipe/recipe_paint.h"

#include "engine/render/mesh/recipe/recipe_values.h"
#include "engine/render/palette.h"

namespace Engine::Recipe {

namespace {

constexpr int DefaultStripeRepeats = 4;
/// How far up a surface must face before `top` begins to show, and before it covers.
constexpr float TopBegins = 0.45f, TopCovers = 0.75f;

// The paint must not be empty. With three colours a share of 0.75 gives place 1.5, halfway between
// the second and the third. At share 1 the next index would pass the end, so it is held at the
// last colour.
Color ColorAt(const Paint& paint, float share) {
    const float place = Math::Clamp01(share) * (paint.size() - 1);
    const size_t first = static_cast<size_t>(place);
    return Color::Lerp(paint[first], paint[std::min(first + 1, paint.size() - 1)], place - first);
}

float HeightShare(const Bounds& bounds, Vector3 point) {
    return Math::InverseLerp(bounds.Min().y, bounds.Max().y, point.y);
}

// Runs once around the y axis: 0.5 at +z, 0.25 at +x, with the seam at -z. The unused bounds give
// it the same signature as HeightShare, so PaintPattern can pick either.
float TurnShare(const Bounds&, Vector3 point) {
    return std::atan2(-point.x, point.z) / (2 * Math::Pi) + 0.5f;
}

}

void Painter::SetCopy(int index, int seed) {
    m_CopyIndex = index;
    m_CopySeed = seed;
}

void Painter::Define(const Node& names, bool areDefaults) {
    if (!names.IsMap())
        names.Fail("expected a map from names to colours");
    for (const Node& entry : names) {
        // The paint is read here and now, so an entry may use names defined before it, and a later
        // change to those names does not reach it. A choice inside it is settled by the current
        // copy.
        if (!areDefaults || !m_Names.contains(entry.GetKey()))
            m_Names.insert_or_assign(entry.GetKey(), Read(entry));
    }
}

Paint Painter::ReadName(const Node& node) const {
    const std::string_view text = node.AsText(), name = Palette::NameIn(text);
    const auto known = m_Names.find(name);
    const std::optional<Color> plain = Palette::Parse(name);
    if (known == m_Names.end() && !plain)
        node.Fail(fmt::format("unknown colour '{}'", text));

    // A name defined by the recipe wins over a palette colour of the same name. What follows the
    // name in the text adjusts every colour of a gradient.
    Paint paint = known != m_Names.end() ? known->second : Paint{*plain};
    for (Color& color : paint) {
        const std::optional<Color> adjusted = Palette::Adjust(color, text.substr(name.size()));
        if (!adjusted)
            node.Fail(fmt::format("'{}' should go on like +20, -20 or /50", text));
        color = *adjusted;
    }
    return paint;
}

Paint Painter::Read(const Node& node) const {
    if (node.IsScalar())
        return ReadName(node);
    if (node.size() == 0)
        node.Fail("expected a colour (a #hex colour needs quotes)");
    if (node.IsMap()) {
        node.AllowOnly({"any", "each"});
        const Node& choices = node.Items().front();
        if (choices.size() == 0)
            choices.Fail("expected a list of colours");
        *m_Varies = true;
        // The key any picks by the copy's seed and each by its index, so with three choices copy 4
        // takes the second. Two any lists of equal length pick the same place within one copy.
        return Read(
            choices[(choices.GetKey() == "any" ? m_CopySeed : m_CopyIndex) % choices.size()]);
    }
    Paint gradient;
    // An item that is itself a gradient adds all its colours in order.
    for (const Node& item : node)
        std::ranges::copy(Read(item), std::back_inserter(gradient));
    return gradient;
}

int Painter::CountPattern(const Node& shape, std::string_view key) {
    const Node* colors = shape.Find(key);
    if (!colors)
        return 1;
    if (!colors->IsList() || colors->size() == 0)
        colors->Fail("expected a list of colours");
    const Node* times = shape.Find("times");
    // Three colours make 12 stripes by default but 3 bands. Giving times replaces either default.
    return colors->size() * (times              ? Count(*times, 1, 32)
                             : key == "stripes" ? DefaultStripeRepeats
                                                : 1);
}

int Painter::CountRows(const Node& shape) const {
    const Node* color = shape.Find("color");
    // A gradient of four colours needs three rows, so that each colour falls on an edge between
    // rows or at an end. A single colour needs one.
    return std::max<int>(CountPattern(shape, "bands"), color ? Read(*color).size() - 1 : 1);
}

void Painter::PaintPattern(const Node& shape, Facets& facets) const {
    for (const auto& [key, shareOf] : {std::pair("stripes", &TurnShare), {"bands", &HeightShare}}) {
        const Node* list = shape.Find(key);
        if (!list)
            continue;
        const int count = CountPattern(shape, key);
        std::vector<Paint> paints;
        for (const Node& item : *list)
            paints.push_back(Read(item));
        const Bounds bounds = facets.ComputeBounds();
        for (Facet& facet : facets) {
            // The whole facet takes the piece that its centre lies in, which keeps borders sharp.
            // A share of 1 would give a piece past the last, hence the limit.
            const int piece = std::min<int>(shareOf(bounds, facet.GetCenter()) * count, count - 1);
            // A gradient within a stripe or band runs over the height of the whole shape, not of
            // the piece.
            for (FacetCorner& corner : facet.corners)
                corner.color =
                    ColorAt(paints[piece % paints.size()], HeightShare(bounds, corner.position));
        }
    }
}

void Painter::PaintByHeight(const Node& shape, Facets& facets) const {
    if (const Node* color = shape.Find("color")) {
        const Paint paint = Read(*color);
        const Bounds bounds = facets.ComputeBounds();
        facets.ForEachCorner([&](FacetCorner& corner) {
            // Keeps the colours of stripes and bands.
            if (!corner.color)
                corner.color = ColorAt(paint, HeightShare(bounds, corner.position));
        });
    }
    if (const Node* top = shape.Find("top")) {
        const Color cover = Read(*top).back();
        facets.ForEachCorner([&](FacetCorner& corner) {
            // Needs normals that are already computed and turned with the shape. A normal with y =
            // 0.6 is halfway between the two limits and mixes evenly.
            corner.color = Color::Lerp(corner.color.value_or(Color::White), cover,
                                       Math::InverseLerp(TopBegins, TopCovers, corner.normal.y));
        });
    }
    // Comes last, so it multiplies the cover from top as well.
    if (const Node* tint = shape.Find("tint")) {
        const Color factor = Read(*tint).front();
        facets.ForEachCorner([&](FacetCorner& corner) {
            corner.color = corner.color.value_or(Color::White) * factor;
        });
    }
}

}
