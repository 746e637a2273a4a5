#include "app/drive/screen_survey.h"

#include "app/drive/object_queries.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/image_shapes.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/immediate/gui_pass.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/screens/toast.h"
#include "world/fading/fade_under_interface.h"
#include "world/player/island_player.h"
#include "world/player/player_components.h"

#include <bit>
#include <numbers>
#include <ranges>

namespace App {

using namespace Engine;

namespace {

constexpr float Opaque = 0.95f;
constexpr float SlackPixels = 2;
/// Fainter than this, what lies over a text does not hide its letters.
constexpr float Hiding = 0.3f;
/// Below this, a picture's pixel lets what is behind it show through.
constexpr uint8_t SeeThrough = 100;
/// The share of a line's height, at its top and at its foot, that holds no letters but accents
/// and tails, and that a neighbour may touch.
constexpr float LineMargin = 0.2f;
/// Of the smaller of two lines of letters that look alike on one line of the screen, how far apart
/// their ends must stand for a child to read them as two, as two names over players standing side
/// by side: a few spaces; and how much larger one may be than the other and still look alike.
constexpr float LinesApart = 2;
constexpr float SizesAlike = 1.5f;
/// The angles, in degrees, at which the pieces that fill a box with round corners meet the arcs of
/// its corners.
constexpr float CornerSteps[] = {0, 22.5f, 45, 67.5f, 90};
/// Where a control is tried when its middle does not take the tap, as shares of its rectangle.
constexpr Vector2 OtherSpots[] = {{0.5f, 0.2f},   {0.5f, 0.8f},   {0.15f, 0.5f},  {0.85f, 0.5f},
                                  {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

Rect GetScreen() {
    return {{}, Screen::GetSize()};
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Vector2 lost = inner.Size() - outer.Intersection(inner).Size();
    return lost.x <= SlackPixels && lost.y <= SlackPixels;
}

ValueList ToList(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// What texts and targets have in common.
ValueMap DescribePlace(const std::string& path, Vector2 point, const Rect& rect) {
    return {{"name", path.substr(path.rfind('/') + 1)},
            {"path", path},
            {"x", point.x},
            {"y", point.y},
            {"rect", ToList(rect)}};
}

struct TextFaults {
    bool covered = false;
    /// What lies over part of the text; empty when nothing does.
    std::string partlyCoveredBy;
    /// The veil over all of the text; empty when none lies over it.
    std::string veiledBy;
    bool cut = false;
    bool offScreen = false;
};

/// A text that is read in the world, by its place among the texts of a survey.
struct WorldText {
    size_t entry;
    const ShownGraphic* shown;
};

/// What a graphic in the world is a part of, and laid out with.
Ref<SceneObject> FindThingOf(const Graphic& graphic) {
    if (const Ref<World::PlayerAnchors> avatar =
            graphic.GetComponentInParent<World::PlayerAnchors>())
        return avatar->GetObject();
    const Ref<Canvas> canvas = graphic.GetCanvas();
    return canvas ? canvas->GetObject() : graphic.GetObject();
}

/// Whether two graphics in the world are judged against each other: of two things, both over
/// players or both the world's own, as a portal's name and a sign. What stands over a player
/// passes in front of the world's own texts and behind them as the figure under it walks, and is
/// laid out among the players' alone.
bool AreJudgedTogether(const Graphic& one, const Graphic& other) {
    return FindThingOf(one) != FindThingOf(other) &&
           bool(one.GetComponentInParent<World::PlayerAnchors>()) ==
               bool(other.GetComponentInParent<World::PlayerAnchors>());
}

/// `alpha` is how opaque the text is drawn, its groups' fading included, so that a harness can
/// tell a panel that is still fading in from one at rest.
ValueMap DescribeText(const std::string& path, const std::string& text, const Rect& rect,
                      const TextFaults& faults, float alpha = 1) {
    ValueMap entry = DescribePlace(path, rect.Center(), rect);
    entry["text"] = text;
    entry["alpha"] = alpha;
    entry["covered"] = faults.covered;
    entry["partlyCovered"] =
        faults.partlyCoveredBy.empty() ? Value(false) : Value(faults.partlyCoveredBy);
    entry["veiled"] = faults.veiledBy.empty() ? Value(false) : Value(faults.veiledBy);
    entry["cut"] = faults.cut;
    entry["offScreen"] = faults.offScreen;
    entry["runsInto"] = false;
    return entry;
}

Rect GetInkRect(const Text& text) {
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const TextLine& line : text.GetLayout().lines) {
        min = Vector2::Min(min, line.box.Min());
        max = Vector2::Max(max, line.box.Max());
    }
    return ScreenPoints::GetScreenRect(text.GetObject(), Rect::FromMinMax(min, max));
}

/// Where the letters of each line stand on the screen, without the room above and below them. The
/// slack at the ends is the screen's pixels, whatever the units of the text's own space: a name
/// that stands in the world on no canvas of its own measures its lines in the world's units.
std::vector<Rect> GetLetterRects(const Text& text) {
    std::vector<Rect> rects;
    for (const TextLine& line : text.GetLayout().lines) {
        if (line.box.width <= 0)
            continue;
        const Rect box = ScreenPoints::GetScreenRect(text.GetObject(), line.box);
        const float margin = box.height * LineMargin;
        rects.emplace_back(box.x + SlackPixels, box.y + margin,
                           std::max(0.f, box.width - 2 * SlackPixels), box.height - 2 * margin);
    }
    return rects;
}

bool Touches(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 0 && both.height > 0;
}

/// What of a sprite its pixels really fill: the part, as shares of its size, and how round its
/// corners are, as a share of the part's shorter side, half of it for a disc, as a portrait's, and
/// none for a square.
struct FilledShare {
    Rect part;
    float rounding = 0;
};

/// How far in from a corner of the filled part the first filled pixel stands along the diagonal,
/// in pixels.
int FindCornerInset(const Picture& picture, int x, int y, int stepX, int stepY, int reach) {
    for (int inset = 0; inset < reach; ++inset) {
        if (picture.At(x + inset * stepX, picture.GetHeight() - 1 - (y + inset * stepY)).a >=
            SeeThrough)
            return inset;
    }
    return reach;
}

FilledShare FindFilledShare(const Ref<Sprite>& sprite) {
    static std::unordered_map<Ref<Sprite>, FilledShare> known;
    if (const auto found = known.find(sprite); found != known.end())
        return found->second;
    FilledShare share{.part = Rect(0, 0, 1, 1)};
    const Ref<Texture> texture = sprite->GetTexture();
    const Picture picture = texture ? texture->GetPicture() : Picture(0, 0);
    // In the texture's pixels, which may be finer than the drawing's, as an SVG's are.
    const Rect uv = sprite->GetUvRect();
    const Vector2 pixels(float(picture.GetWidth()), float(picture.GetHeight()));
    const Rect area(Vector2::Scale(uv.Min(), pixels), Vector2::Scale(uv.Size(), pixels));
    const int left = int(area.x), right = std::min(int(area.x + area.width), picture.GetWidth());
    const int bottom = int(area.y), top = std::min(int(area.y + area.height), picture.GetHeight());
    if (!picture.IsEmpty() && left < right && bottom < top) {
        Vector2 min(Math::Infinity, Math::Infinity);
        Vector2 max = -min;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                if (picture.At(x, picture.GetHeight() - 1 - y).a < SeeThrough)
                    continue;
                min = Vector2::Min(min, Vector2(float(x), float(y)));
                max = Vector2::Max(max, Vector2(float(x + 1), float(y + 1)));
            }
        }
        if (min.x > max.x) {
            share.part = Rect();
        } else {
            share.part = Rect((min.x - area.x) / area.width, (min.y - area.y) / area.height,
                              (max.x - min.x) / area.width, (max.y - min.y) / area.height);
            // A round corner's arc crosses the diagonal a share of its radius in from the corner.
            const int x0 = int(min.x), x1 = int(max.x) - 1, y0 = int(min.y), y1 = int(max.y) - 1;
            const int shorter = std::min(x1 - x0, y1 - y0) + 1;
            const int inset = std::min({FindCornerInset(picture, x0, y0, 1, 1, shorter / 2),
                                        FindCornerInset(picture, x1, y0, -1, 1, shorter / 2),
                                        FindCornerInset(picture, x0, y1, 1, -1, shorter / 2),
                                        FindCornerInset(picture, x1, y1, -1, -1, shorter / 2)});
            // A pixel or so clear is the soft edge of a square.
            if (inset > 1)
                share.rounding =
                    std::min(0.5f, inset / (1 - 1 / std::numbers::sqrt2_v<float>) / float(shorter));
        }
    }
    return known[sprite] = share;
}

/// How opaque a graphic is drawn, its groups' fading included.
float GetShownAlpha(const Graphic& graphic) {
    return CanvasGroup::GetEffectOn(graphic.GetObject()).alpha * graphic.GetAlpha() *
           graphic.GetTint().a;
}

/// Where a picture draws its sprite, in its own units.
Rect FindPictureArea(const Image& image) {
    const Rect drawn = image.GetLocalRect();
    const Vector2 size = image.GetSprite()->GetSize();
    if (image.KeepsAspect() && size.x > 0 && size.y > 0) {
        const float scale = std::min(drawn.width / size.x, drawn.height / size.y);
        return Rect(drawn.Center() - size * scale / 2, size * scale);
    }
    return drawn;
}

/// Where a point of a sliced sprite along one side, `at` of its own pixels, is drawn: each of the
/// sprite's slices there, cut at `own`, is drawn over its slice of the side, cut at `drawn`.
float MapSlice(float at, const std::array<float, 4>& own, const std::array<float, 4>& drawn) {
    size_t slice = 0;
    while (slice < 2 && at > own[slice + 1])
        ++slice;
    const float span = own[slice + 1] - own[slice];
    return drawn[slice] +
           (span > 0 ? (at - own[slice]) / span * (drawn[slice + 1] - drawn[slice]) : 0);
}

/// Where a sliced picture drawn over `drawn` fills its share of its sprite, in its own units: what
/// lies in the sprite's rims keeps its size, as a clear margin round the panel does, and only the
/// middle stretches.
Rect FindSlicedShare(const Image& image, const Rect& drawn, const Rect& share) {
    const Vector2 size = image.GetSprite()->GetSize();
    const Vector4 border = image.GetSprite()->GetBorder();
    const Vector4 rim = border * image.GetSpriteScale();
    const auto xs = GetSliceCuts(drawn.x, drawn.width, rim.x, rim.z);
    const auto ys = GetSliceCuts(drawn.y, drawn.height, rim.y, rim.w);
    const std::array<float, 4> us{0, border.x, size.x - border.z, size.x};
    const std::array<float, 4> vs{0, border.y, size.y - border.w, size.y};
    return Rect::FromMinMax(
        {MapSlice(share.x * size.x, us, xs), MapSlice(share.y * size.y, vs, ys)},
        {MapSlice(share.XMax() * size.x, us, xs), MapSlice(share.YMax() * size.y, vs, ys)});
}

/// Where a picture's pixels are filled, on the screen, masks aside; nothing where none are. One
/// that repeats its sprite across its rectangle reaches all of it, though its pieces may leave
/// gaps between the drawings.
Rect FindPictureRect(const Image& image) {
    const Rect drawn = FindPictureArea(image);
    const Rect share = FindFilledShare(image.GetSprite()).part;
    if (share.width <= 0 || share.height <= 0)
        return {};
    if (image.IsTiled())
        return ScreenPoints::GetScreenRect(image.GetObject(), drawn);
    if (image.GetSprite()->GetBorder() != Vector4::Zero)
        return ScreenPoints::GetScreenRect(image.GetObject(), FindSlicedShare(image, drawn, share));
    const Rect filled(drawn.x + share.x * drawn.width, drawn.y + share.y * drawn.height,
                      share.width * drawn.width, share.height * drawn.height);
    return ScreenPoints::GetScreenRect(image.GetObject(), filled);
}

/// Where a picture's pixels are filled, on the screen; nothing where none are.
Rect FindFilledRect(const Image& image, const ShownGraphic& shown) {
    const Rect filled = FindPictureRect(image);
    return filled.width > 0 && filled.height > 0 ? filled.Intersection(shown.screenRect) : Rect();
}

/// Where a picture or a box really hides what lies behind it, on the screen; none for what is
/// faint, and for what only outlines.
std::optional<Rect> FindHidingRect(const ShownGraphic& shown, float alpha) {
    if (alpha < Hiding)
        return std::nullopt;
    const Ref<Image> image = shown.graphic.As<Image>();
    if (!image)
        return shown.graphic.As<RawImage>() ? std::optional(shown.screenRect) : std::nullopt;
    if (!image->GetSprite())
        return image->GetStyle().hollow ? std::nullopt : std::optional(shown.screenRect);
    return FindFilledRect(*image, shown);
}

/// Where a graphic puts colour on the screen, however faintly; none where it draws nothing there:
/// a bare graphic, which only takes taps, a picture with no pixel filled, corners all clear, and a
/// frame or a vignette round the screen, which only outlines it. A text draws nothing but its
/// letters, and no veil.
std::optional<Rect> FindDrawnRect(const ShownGraphic& shown) {
    if (shown.graphic.As<Text>())
        return std::nullopt;
    const Ref<Image> image = shown.graphic.As<Image>();
    if (image && !image->GetSprite() && image->GetStyle().hollow)
        return std::nullopt;
    if (image && image->GetSprite()) {
        const Rect filled = FindFilledRect(*image, shown);
        return filled.width > 0 && filled.height > 0 ? std::optional(filled) : std::nullopt;
    }
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const UiVertex& vertex : shown.graphic->GetMesh().GetVertices()) {
        if (vertex.color.a == 0)
            continue;
        min = Vector2::Min(min, vertex.position.XY());
        max = Vector2::Max(max, vertex.position.XY());
    }
    if (min.x >= max.x || min.y >= max.y)
        return std::nullopt;
    const Rect drawn =
        ScreenPoints::GetScreenRect(shown.graphic->GetObject(), Rect::FromMinMax(min, max))
            .Intersection(shown.screenRect);
    return drawn.width > 0 && drawn.height > 0 ? std::optional(drawn) : std::nullopt;
}

/// A box with round corners, on the screen.
struct RoundBox {
    Rect box;
    float radius = 0;
};

/// The box that a graphic with round corners draws in, and the radius of its corners there; none
/// for a square box, or a picture that fills its corners. A picture whose corners are clear, as a
/// round portrait, draws in one as its filled pixels round them, and a sliced one as they round
/// the sprite's own corners.
std::optional<RoundBox> FindRoundBox(const ShownGraphic& shown) {
    const Ref<Image> image = shown.graphic.As<Image>();
    if (!image)
        return std::nullopt;
    Rect box;
    float radius = 0;
    const Rect local = image->GetLocalRect();
    // Screen pixels for each unit of the picture's own.
    const float scale =
        local.width > 0 ? ScreenPoints::GetScreenRect(image->GetObject(), local).width / local.width
                        : 0;
    if (const Ref<Sprite> sprite = image->GetSprite()) {
        box = FindPictureRect(*image);
        const FilledShare share = FindFilledShare(sprite);
        float shorter = std::min(box.width, box.height);
        // A sliced picture draws its corners at the sprite's own size, however large it stands.
        if (sprite->GetBorder() != Vector4::Zero) {
            const Vector2 own = Vector2::Scale(share.part.Size(), sprite->GetSize());
            shorter = std::min(own.x, own.y) * image->GetSpriteScale() * scale;
        }
        // A tiled one rounds its tiles, not its rect. One drawn whole in a box with round
        // corners, as a photo in a round frame, has the box's; a tiled or a sliced one is drawn
        // in none, whatever radius it is given.
        const bool boxed = !image->IsTiled() && sprite->GetBorder() == Vector4::Zero;
        radius = std::max(image->IsTiled() ? 0 : share.rounding * shorter,
                          boxed ? image->GetStyle().radius * scale : 0);
    } else {
        box = ScreenPoints::GetScreenRect(image->GetObject(), local);
        radius = image->GetStyle().radius * scale;
    }
    if (radius <= 0 || box.width <= 0 || box.height <= 0)
        return std::nullopt;
    return RoundBox{box, std::min({radius, box.width / 2, box.height / 2})};
}

/// What a picture that repeats its sprite fills of a part of the screen: the filled pixels of each
/// drawing, those at the far ends cut where its rectangle ends, so that a strip of rivets leaves
/// the gaps between them clear, and its border where it has one. One whose sprite is filled to its
/// edges fills all of the part.
std::vector<Rect> FindTiledPieces(const Image& image, const Rect& part) {
    const Rect share = FindFilledShare(image.GetSprite()).part;
    if (share.x <= 0 && share.y <= 0 && share.XMax() >= 1 && share.YMax() >= 1)
        return {part};
    const Rect drawn = FindPictureArea(image);
    const Vector2 tile = GetTileSize(drawn, image.GetSprite()->GetSize() * image.GetSpriteScale());
    std::vector<Rect> pieces;
    const auto add = [&](const Rect& filled) {
        const Rect piece =
            ScreenPoints::GetScreenRect(image.GetObject(), filled).Intersection(part);
        if (piece.width > 0 && piece.height > 0)
            pieces.push_back(piece);
    };
    // Its border lies over the repeats all round, inside its edge.
    if (const float border = std::min({image.GetStyle().outline, drawn.width, drawn.height});
        border > 0) {
        add({drawn.x, drawn.y, drawn.width, border});
        add({drawn.x, drawn.YMax() - border, drawn.width, border});
        add({drawn.x, drawn.y, border, drawn.height});
        add({drawn.XMax() - border, drawn.y, border, drawn.height});
    }
    for (float y = 0; y < drawn.height; y += tile.y) {
        for (float x = 0; x < drawn.width; x += tile.x) {
            const Vector2 corner = drawn.Min() + Vector2(x, y);
            const Rect filled =
                Rect(corner + Vector2::Scale(share.Min(), tile), Vector2::Scale(share.Size(), tile))
                    .Intersection(Rect(corner, Vector2::Min(tile, drawn.Size() - Vector2(x, y))));
            if (filled.width > 0 && filled.height > 0)
                add(filled);
        }
    }
    return pieces;
}

/// What of a part of the screen a graphic fills there, as rects that may overlap. A box with round
/// corners, or a picture whose filled pixels round its corners, fills its rect but for the corners'
/// outer parts, where a round button or a round portrait draws nothing: each piece reaches the arcs
/// of its corners at one angle, and they leave out no more than a sliver beside the arcs; with
/// `around`, each reaches past the arcs between two angles, and they hold all that it fills and no
/// more than a sliver beyond. A picture that repeats its sprite fills each drawing's filled part;
/// another picture, by its filled pixels, or a square box fills all of it.
std::vector<Rect> FindFilledPieces(const ShownGraphic& shown, const Rect& part,
                                   bool around = false) {
    if (const Ref<Image> image = shown.graphic.As<Image>();
        image && image->GetSprite() && image->IsTiled())
        return FindTiledPieces(*image, part);
    const std::optional<RoundBox> round = FindRoundBox(shown);
    if (!round)
        return {part};
    const auto& [box, radius] = *round;
    std::vector<Rect> pieces;
    for (size_t step = around ? 1 : 0; step < std::size(CornerSteps); ++step) {
        const float across = CornerSteps[around ? step - 1 : step] * Math::DegToRad;
        const float up = CornerSteps[step] * Math::DegToRad;
        const Vector2 inset(radius * (1 - std::cos(across)), radius * (1 - std::sin(up)));
        const Rect piece = Rect(box.Min() + inset, box.Size() - 2 * inset).Intersection(part);
        if (piece.width > 0 && piece.height > 0)
            pieces.push_back(piece);
    }
    return pieces;
}

/// What a survey reads of the graphics and objects of a still screen, each read once and kept:
/// nothing changes while the screen stands still, and the same graphic is weighed against every
/// text drawn behind it. Without keeping, every read is made afresh, as a check that keeping them
/// changes no answer.
class Readings {
public:
    Readings(std::span<const ShownGraphic> shown, bool keeps)
        : m_Shown(shown), m_Graphics(shown.size()), m_Keeps(keeps) {
        for (size_t i = 0; i < shown.size(); ++i)
            m_Places.emplace(shown[i].graphic.Get(), i);
    }

    /// Where a graphic stands in the order of drawing; none for one that is not drawn.
    std::optional<size_t> FindPlace(const Engine::Graphic& graphic) const {
        const auto found = m_Places.find(&graphic);
        return found == m_Places.end() ? std::nullopt : std::optional(found->second);
    }

    std::span<const ShownGraphic> GetShown() const { return m_Shown; }

    float GetAlpha(const ShownGraphic& shown) {
        return Keep(Of(shown).alpha, [&] { return GetShownAlpha(*shown.graphic); });
    }

    /// Whether it is drawn on a canvas of the screen rather than in the world.
    bool IsOnScreen(const ShownGraphic& shown) {
        return Keep(Of(shown).isOnScreen, [&] {
            const Ref<Canvas> canvas = shown.graphic->GetCanvas();
            return canvas && canvas->GetMode() != CanvasMode::World;
        });
    }

    const std::optional<Rect>& GetHidingRect(const ShownGraphic& shown) {
        return Keep(Of(shown).hiding, [&] { return FindHidingRect(shown, GetAlpha(shown)); });
    }

    const std::optional<Rect>& GetDrawnRect(const ShownGraphic& shown) {
        return Keep(Of(shown).drawn, [&] { return FindDrawnRect(shown); });
    }

    /// A text's letters, each line's cut to what its masks let show.
    const std::vector<Rect>& GetLetters(const ShownGraphic& shown) {
        return Keep(Of(shown).letters, [&] {
            std::vector<Rect> letters = GetLetterRects(*shown.graphic.As<Text>());
            for (Rect& line : letters)
                line = line.Intersection(shown.screenRect);
            return letters;
        });
    }

    /// Whether what a graphic hides may reach any of the lines. It lies inside the graphic's part
    /// of the screen, so a graphic that stands more than a pixel clear of them all cannot reach
    /// them, and what it hides need not be read; read afresh, every graphic may.
    bool MayReach(const ShownGraphic& shown, std::span<const Rect> lines) const {
        if (!m_Keeps)
            return true;
        const Rect& rect = shown.screenRect;
        const Rect around(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2);
        return std::ranges::any_of(lines,
                                   [&around](const Rect& line) { return Touches(around, line); });
    }

    bool IsBlank(const ShownGraphic& shown) {
        return Keep(Of(shown).isBlank,
                    [&] { return Strings::IsBlank(shown.graphic.As<Text>()->GetPlainText()); });
    }

    /// What takes a tap at a point of the screen, the front first.
    const std::vector<PointerHit>& FindHits(Vector2 point) {
        // By the bits, which tell apart what a comparison would not.
        const auto key =
            std::pair(std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y));
        return Keep(m_Hits[key], [&] { return FindHitsAt(point); });
    }

    /// What a tap at a point of the screen reaches first.
    Ref<SceneObject> FindFront(Vector2 point) {
        const std::vector<PointerHit>& hits = FindHits(point);
        return hits.empty() ? nullptr : hits[0].object;
    }

    Pointers::Receivers FindReceivers(Ref<SceneObject> hit) {
        return Keep(m_Receivers[hit], [&] { return Pointers::FindReceivers(hit); });
    }

private:
    struct Graphic {
        std::optional<float> alpha;
        std::optional<bool> isOnScreen;
        std::optional<std::optional<Rect>> hiding;
        std::optional<std::optional<Rect>> drawn;
        std::optional<std::vector<Rect>> letters;
        std::optional<bool> isBlank;
    };

    Graphic& Of(const ShownGraphic& shown) { return m_Graphics[&shown - m_Shown.data()]; }

    template <class T, class Read>
    const T& Keep(std::optional<T>& kept, Read read) {
        if (!kept || !m_Keeps)
            kept = read();
        return *kept;
    }

    static std::vector<PointerHit> FindHitsAt(Vector2 point);

    std::span<const ShownGraphic> m_Shown;
    std::unordered_map<const Engine::Graphic*, size_t> m_Places;
    std::vector<Graphic> m_Graphics;
    std::map<std::pair<uint32_t, uint32_t>, std::optional<std::vector<PointerHit>>> m_Hits;
    std::unordered_map<Ref<SceneObject>, std::optional<Pointers::Receivers>> m_Receivers;
    bool m_Keeps;
};

/// Whether something drawn later spreads over most of the screen and lies over all of a text or
/// a picture that stands on the screen, as a sign in the world may run out past its edge: a popup's
/// backdrop or a fade. What draws nothing there, as an empty layer, or only outlines the screen, as
/// a frame, is none.
bool IsVeilOver(const Rect& ink, const ShownGraphic& shown, Readings& readings) {
    const Vector2 half = Screen::GetSize() / 2;
    const auto spreads = [&](const Rect& over) {
        return over.width >= half.x && over.height >= half.y && Holds(over, ink);
    };
    if (!spreads(shown.screenRect))
        return false;
    const std::optional<Rect>& drawn = readings.GetDrawnRect(shown);
    return drawn && spreads(*drawn);
}

/// The first veil drawn over a text or a picture, which puts it out of the player's hands while it
/// stands.
Ref<Graphic> FindVeil(const Rect& whole, std::span<const ShownGraphic> inFront,
                      Readings& readings) {
    const Rect ink = whole.Intersection(GetScreen());
    const auto found = std::ranges::find_if(
        inFront, [&](const ShownGraphic& shown) { return IsVeilOver(ink, shown, readings); });
    return found == inFront.end() ? nullptr : found->graphic;
}

/// The veils over a text or a picture. Under veils that only dim it, as a popup's does, it is
/// still seen: what the screens that spread them draw over their own veils, as the popup's window,
/// is meant to lie over it, and what its own screen drew before the first veil is out of play
/// while they stand, but what another screen draws over it covers it all the same, over the veils
/// or under them, as a banner over the dimmed HUD or what a screen that spreads a veil drew before
/// it and dims with the rest. In the world, under the screens, all that they drew before the first
/// veil is out of play with it, as the HUD over a sign while the game is paused. Under a veil that
/// hides it, as a fade that has come in, nothing covers it; nor under veils that hide it
/// together, each dimming what the one before left, as three popups' over one another do.
struct Veiling {
    bool hides = false;
    /// In the order they are drawn; none without a veil.
    std::vector<const ShownGraphic*> veils;
    /// The screen that the text or the picture stands on; none in the world.
    Ref<Canvas> own;

    /// Whether something drawn later may cover it.
    bool MayCover(const ShownGraphic& shown) const {
        if (hides || veils.empty())
            return !hides;
        const Ref<Canvas> screen = shown.canvas->GetRootCanvas();
        const bool onVeil = std::ranges::any_of(veils, [&](const ShownGraphic* veil) {
            return &shown >= veil && veil->canvas->GetRootCanvas() == screen;
        });
        return !onVeil && (&shown > veils[0] || (own && screen != own));
    }
};

Veiling FindVeiling(const ShownGraphic& covered, const Rect& whole,
                    std::span<const ShownGraphic> inFront, Readings& readings) {
    const Rect ink = whole.Intersection(GetScreen());
    Veiling veiling;
    if (const Ref<Canvas> screen = covered.canvas->GetRootCanvas();
        screen->GetMode() != CanvasMode::World)
        veiling.own = screen;
    // How much of what is behind still shows through the veils so far.
    float through = 1;
    for (const ShownGraphic& shown : inFront) {
        if (!IsVeilOver(ink, shown, readings))
            continue;
        through *= 1 - std::clamp(readings.GetAlpha(shown), 0.f, 1.f);
        veiling.veils.push_back(&shown);
    }
    veiling.hides = 1 - through >= Opaque;
    return veiling;
}

/// Whether the part of an area that some of the rects cover, or with `covered` false the part that
/// they all leave open, holds a patch wider and taller than the slack. The rects are judged
/// together, as the eye sees them: two slivers side by side hide as much as one cover of both, and
/// where they overlap each other, that part counts once.
bool HoldsPatch(const Rect& area, std::span<const Rect> rects, bool covered) {
    std::vector<float> xs{area.x, area.XMax()};
    std::vector<float> ys{area.y, area.YMax()};
    std::vector<Rect> inside;
    for (const Rect& rect : rects) {
        const Rect part = rect.Intersection(area);
        if (part.width <= 0 || part.height <= 0)
            continue;
        inside.push_back(part);
        xs.insert(xs.end(), {part.x, part.XMax()});
        ys.insert(ys.end(), {part.y, part.YMax()});
    }
    for (std::vector<float>* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::ranges::unique(*edges).begin(), edges->end());
    }
    if (xs.size() < 2 || ys.size() < 2)
        return false;
    // Between the edges, each cell is either under a rect or clear of all of them.
    const size_t columns = xs.size() - 1, rows = ys.size() - 1;
    std::vector<bool> wanted(columns * rows);
    for (size_t column = 0; column < columns; ++column) {
        for (size_t row = 0; row < rows; ++row) {
            const Vector2 middle((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
            wanted[column * rows + row] = std::ranges::any_of(inside, [middle](const Rect& r) {
                                              return r.Contains(middle);
                                          }) == covered;
        }
    }
    // A patch is a block of wanted cells; every span of columns is tried with its runs of rows.
    for (size_t first = 0; first < columns; ++first) {
        std::vector<bool> run(rows, true);
        for (size_t last = first; last < columns; ++last) {
            for (size_t row = 0; row < rows; ++row)
                run[row] = run[row] && wanted[last * rows + row];
            if (xs[last + 1] - xs[first] <= SlackPixels)
                continue;
            std::optional<float> start;
            for (size_t row = 0; row < rows; ++row) {
                if (!run[row]) {
                    start.reset();
                    continue;
                }
                start = start.value_or(ys[row]);
                if (ys[row + 1] - *start > SlackPixels)
                    return true;
            }
        }
    }
    return false;
}

/// What drawn later hides some of a text's letters, yet not all of the text: boxes, the filled
/// parts of pictures, and other texts, taken together. The world's canvases are drawn before the
/// screen's. Under a veil that only dims the text, only another screen's graphics cover it. Empty
/// when they leave the letters to be read.
std::vector<Ref<Graphic>> FindPartCovers(const ShownGraphic& shownText, const Rect& ink,
                                         std::span<const ShownGraphic> inFront,
                                         Readings& readings) {
    const Veiling veiling = FindVeiling(shownText, ink, inFront, readings);
    if (veiling.hides)
        return {};
    // What a mask cuts away is not there to be covered.
    const std::vector<Rect> letters = readings.GetLetters(shownText);
    // Over a text in the world, what another thing judged with it shows in the world in front of
    // it, as a bubble over a sign, covers it as the screen's own graphics do; what fades away is
    // out of play.
    const bool inWorld = !readings.IsOnScreen(shownText);
    const auto coversInWorld = [&](const ShownGraphic& shown) {
        if (!inWorld || !AreJudgedTogether(*shownText.graphic, *shown.graphic))
            return false;
        const Ref<World::FadeUnderInterface> fade =
            shown.graphic->GetComponentInParent<World::FadeUnderInterface>();
        return !fade || !fade->IsFaded();
    };
    std::vector<std::pair<Ref<Graphic>, std::vector<Rect>>> covers;
    for (const ShownGraphic& shown : inFront) {
        if (!shown.screenRect.Overlaps(ink) ||
            !(readings.IsOnScreen(shown) || coversInWorld(shown)) || !veiling.MayCover(shown))
            continue;
        std::vector<Rect> hiding;
        if (shown.graphic.As<Text>()) {
            if (readings.IsBlank(shown))
                continue;
            hiding = readings.GetLetters(shown);
        } else if (const std::optional<Rect>& rect = readings.GetHidingRect(shown);
                   // A see-through box over the whole text only tints it, as a dimmed tab is.
                   rect && (readings.GetAlpha(shown) >= Opaque || !Holds(*rect, ink))) {
            hiding = FindFilledPieces(shown, *rect);
        }
        if (!hiding.empty())
            covers.emplace_back(shown.graphic, std::move(hiding));
    }
    std::vector<Ref<Graphic>> found;
    for (const Rect& line : letters) {
        std::vector<Rect> over;
        std::vector<Ref<Graphic>> meeting;
        for (const auto& [graphic, rects] : covers) {
            for (const Rect& rect : rects) {
                if (!Touches(rect, line))
                    continue;
                over.push_back(rect);
                if (std::ranges::find(meeting, graphic) == meeting.end())
                    meeting.push_back(graphic);
            }
        }
        if (!HoldsPatch(line, over, true))
            continue;
        for (const Ref<Graphic>& graphic : meeting)
            if (std::ranges::find(found, graphic) == found.end())
                found.push_back(graphic);
    }
    return found;
}

/// Where the masks above an object let it show, on the screen; none without a mask.
std::optional<Rect> FindMaskWindow(const SceneObject& object) {
    std::optional<Rect> window;
    const auto narrow = [&window](const Rect& rect) {
        window = window ? window->Intersection(rect) : rect;
    };
    for (Ref<SceneObject> above = object.GetParent(); above; above = above->GetParent()) {
        if (const Ref<RectMask> mask = above->GetComponent<RectMask>(); mask && mask->IsRunning())
            narrow(ScreenPoints::GetScreenRect(above, mask->GetWindow()));
        const Ref<Mask> shape = above->GetComponent<Mask>();
        if (shape && shape->IsRunning() && !shape->IsInverted() && above->GetRect())
            narrow(ScreenPoints::GetScreenRect(above->GetRect()));
        // The masks above a canvas of its own order do not reach into it.
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>();
            canvas && (canvas->IsRootCanvas() || canvas->OverridesSorting()))
            break;
    }
    return window;
}

/// Whether the opaque boxes and pictures drawn later hide all of a text that its masks let show,
/// one alone or several side by side, as a shut lid hides the letters of the tray under it: nobody
/// can read any of it. What the masks cut away is not judged, so a line that only shows in part is
/// hidden by what covers that part. Veils that hide it together hide it too, though each alone
/// only dims it. A text whose every line its masks cut away, though its box reaches into their
/// window, is hidden whole as well: none of it is there to be read.
bool IsHiddenWhole(const ShownGraphic& shownText, std::span<const ShownGraphic> inFront,
                   Readings& readings) {
    // A text that runs beyond its own box is still drawn there; only a mask cuts it.
    const Text& text = *shownText.graphic.As<Text>();
    const std::optional<Rect> window = FindMaskWindow(*text.GetObject());
    const std::vector<Rect> lines = GetLetterRects(text);
    std::vector<Rect> shown;
    for (const Rect& line : lines) {
        const Rect seen = window ? line.Intersection(*window) : line;
        if (seen.width > 0 && seen.height > 0)
            shown.push_back(seen);
    }
    if (shown.empty())
        return !lines.empty();
    const Rect ink = window ? GetInkRect(text).Intersection(*window) : GetInkRect(text);
    if (FindVeiling(shownText, ink, inFront, readings).hides)
        return true;
    std::vector<Rect> hiding;
    for (const ShownGraphic& over : inFront) {
        if (!readings.IsOnScreen(over) || over.graphic.As<Text>() ||
            readings.GetAlpha(over) < Opaque || !readings.MayReach(over, shown))
            continue;
        const std::optional<Rect>& rect = readings.GetHidingRect(over);
        if (rect &&
            std::ranges::any_of(shown, [&rect](const Rect& line) { return Touches(*rect, line); }))
            hiding.push_back(*rect);
    }
    return !hiding.empty() && std::ranges::none_of(shown, [&hiding](const Rect& line) {
        return HoldsPatch(line, hiding, false);
    });
}

/// Whether a text stands partly out of its mask's window along one axis only, though it would fit
/// inside it there: it is on its way through, as a ticker's line runs across its bar, rather than
/// cut off. A text that the window cuts across, or that is longer than the window, is cut.
bool RunsThrough(const Rect& ink, const Rect& window) {
    const Vector2 lost = ink.Size() - window.Intersection(ink).Size();
    const bool outAlongX = lost.x > SlackPixels;
    if (outAlongX == (lost.y > SlackPixels))
        return false;
    return outAlongX ? ink.width <= window.width + SlackPixels
                     : ink.height <= window.height + SlackPixels;
}

/// What of a graphic the masks between it and an object above it let show, on the screen.
Rect ClipByMasksBelow(const SceneObject& object, const SceneObject& above, Rect rect) {
    for (Ref<SceneObject> up = object.GetParent(); up && up.Get() != &above; up = up->GetParent())
        if (const Ref<RectMask> mask = up->GetComponent<RectMask>(); mask && mask->IsRunning())
            rect = rect.Intersection(ScreenPoints::GetScreenRect(up, mask->GetWindow()));
    return rect;
}

/// Whether the window of a list that a graphic scrolls in cuts it along an axis in which that
/// list cannot move: that part can never be brought into sight. What a window of its own inside
/// the list cuts away, as a slide show's does, is not the list's to show.
bool IsCutAcrossItsList(const Graphic& graphic, const Rect& drawn) {
    for (const Ref<ScrollView>& list : graphic.GetComponentsInParent<ScrollView>()) {
        if (!list->GetContent() || !graphic.GetObject()->IsUnder(list->GetContent()->GetObject()))
            continue;
        const Rect window = ScreenPoints::GetScreenRect(list->GetViewport());
        const Rect whole =
            ClipByMasksBelow(*graphic.GetObject(), *list->GetContent()->GetObject(), drawn);
        const Vector2 lost = whole.Size() - window.Intersection(whole).Size();
        if ((!list->IsHorizontal() && lost.x > SlackPixels) ||
            (!list->IsVertical() && lost.y > SlackPixels))
            return true;
    }
    return false;
}

/// Whether two texts look alike, of one face and outline, so that two beside each other read on as
/// one line would.
bool LookAlike(const Text& one, const Text& other) {
    return one.GetFont() == other.GetFont() && one.GetOutlineColor() == other.GetOutlineColor();
}

/// Whether two lines of letters of about one size stand on one line of the screen, sharing more
/// than half of their height, and meet there or stand so close that they read as one.
bool ReadAsOne(const Rect& one, const Rect& other) {
    const float lower = std::min(one.height, other.height);
    if (lower <= 0 || std::max(one.height, other.height) > SizesAlike * lower)
        return false;
    const float shared = std::min(one.YMax(), other.YMax()) - std::max(one.y, other.y);
    const float apart = std::max(one.x, other.x) - std::min(one.XMax(), other.XMax());
    return shared > lower / 2 && apart < LinesApart * lower;
}

/// Marks each text in the world that reads as one line with another thing's judged with it, that
/// looks alike, as the names over two players who stand side by side or of two portals whose boards
/// stand close: nobody can tell which name is whose. What one thing shows, as a sign's words, is
/// laid out together.
void MarkRunningTogether(ValueList& texts, std::span<const WorldText> inWorld, Readings& readings) {
    for (auto one = inWorld.begin(); one != inWorld.end(); ++one)
        for (auto other = std::next(one); other != inWorld.end(); ++other) {
            const Text& a = *one->shown->graphic.As<Text>();
            const Text& b = *other->shown->graphic.As<Text>();
            if (!AreJudgedTogether(a, b) || !LookAlike(a, b))
                continue;
            const std::vector<Rect>& aLines = readings.GetLetters(*one->shown);
            const std::vector<Rect>& bLines = readings.GetLetters(*other->shown);
            if (!std::ranges::any_of(aLines, [&](const Rect& line) {
                    return std::ranges::any_of(
                        bLines, [&](const Rect& beside) { return ReadAsOne(line, beside); });
                }))
                continue;
            for (const auto& [marked, with] : {std::pair(one, &b), std::pair(other, &a)})
                if (Value& runsInto = texts[marked->entry].AsMap()["runsInto"]; !runsInto.IsText())
                    runsInto = with->GetObject()->GetPath();
        }
}

/// Where a text in the world stands on the plate that it shows, as a portal's name off its board.
std::optional<Rect> FindShownPlate(const ShownGraphic& shown) {
    const Ref<World::FadeUnderInterface> fade =
        shown.graphic->GetComponentInParent<World::FadeUnderInterface>();
    return fade ? fade->FindShownPlate() : std::nullopt;
}

/// The texts in the world drawn in front of one in the world, each a thing's of its own, whose
/// plate lies over its letters or meets its plate: a name with another's plate over its letters,
/// or on a plate that meets another's as one board, reads as neither's. Letters over its letters
/// the graphics in front find, and letters over no more than the rim of its plate leave it to be
/// read; what one thing shows is laid out together, and a text that fades away is out of play.
std::vector<Ref<Graphic>> FindPlateCovers(const ShownGraphic& shownText,
                                          std::span<const ShownGraphic> inFront,
                                          Readings& readings) {
    const std::vector<Rect>& letters = readings.GetLetters(shownText);
    const std::optional<Rect> plate = FindShownPlate(shownText);
    std::vector<Ref<Graphic>> found;
    for (const ShownGraphic& shown : inFront) {
        const Ref<Text> text = shown.graphic.As<Text>();
        if (!text || readings.IsOnScreen(shown) || readings.IsBlank(shown) ||
            !AreJudgedTogether(*shownText.graphic, *text))
            continue;
        const Ref<World::FadeUnderInterface> fade =
            text->GetComponentInParent<World::FadeUnderInterface>();
        if (fade && fade->IsFaded())
            continue;
        const std::optional<Rect> theirs = FindShownPlate(shown);
        if (theirs && (std::ranges::any_of(
                           letters, [&](const Rect& line) { return Touches(*theirs, line); }) ||
                       (plate && Touches(*plate, *theirs))))
            found.push_back(shown.graphic);
    }
    return found;
}

ValueMap DescribeCutPicture(const ShownGraphic& shown) {
    return DescribePlace(shown.graphic->GetObject()->GetPath(), shown.screenRect.Center(),
                         shown.screenRect);
}

/// The texts, and the pictures that their list's window cuts for good.
std::pair<ValueList, ValueList> SurveyGraphics(std::span<const ShownGraphic> shown,
                                               Readings& readings) {
    ValueList texts;
    ValueList cutPictures;
    std::vector<WorldText> worldTexts;
    for (auto entry = shown.begin(); entry != shown.end(); ++entry) {
        const std::span<const ShownGraphic> inFront(entry + 1, shown.end());
        const Ref<Text> text = entry->graphic.As<Text>();
        if (!text) {
            // A layer that draws nothing, as a bare one that only takes taps, has nothing to cut.
            const Graphic& graphic = *entry->graphic;
            if (readings.GetDrawnRect(*entry) &&
                IsCutAcrossItsList(graphic, ScreenPoints::GetScreenRect(graphic.GetObject(),
                                                                        graphic.GetLocalRect())))
                cutPictures.push_back(DescribeCutPicture(*entry));
            continue;
        }
        if (readings.IsBlank(*entry))
            continue;
        const Rect ink = GetInkRect(*text);
        // These show a part of their text by design.
        const bool isTyped = text->GetComponentInParent<InputField>() && !text->IsRich();
        const bool inWorld = !readings.IsOnScreen(*entry);
        const bool moves = isTyped || text->GetComponentInParent<ScrollView>() || inWorld;
        const Rect seen = ink.Intersection(entry->screenRect);
        const Rect place = seen.width > 0 && seen.height > 0 ? seen : ink;
        const std::optional<Rect> window =
            moves ? std::nullopt : FindMaskWindow(*text->GetObject());
        // Such a text is judged by what its window lets through, and must still fit its own box.
        const bool runsThrough = window && RunsThrough(ink, *window);
        const Rect letThrough = runsThrough ? ink.Intersection(*window) : ink;
        const Rect box = runsThrough
                             ? ScreenPoints::GetScreenRect(text->GetObject(), text->GetLocalRect())
                             : entry->screenRect;
        const bool offScreen = !moves && !Holds(GetScreen(), letThrough);
        const bool masked = !moves && !offScreen && !Holds(box, ink);
        const bool covered = IsHiddenWhole(*entry, inFront, readings);
        // A name or a sign in the world is read as the screen's own texts are, so what the screen
        // draws over its letters covers them, unless it fades away under the screen's panels as
        // the camera moves: while it fades, in or out, it is out of play. Of the world's own
        // graphics, another thing's text in front covers it, with the plate it stands on: the
        // rest, as the props and figures that names stand over, are the world that it is read in.
        const Ref<World::FadeUnderInterface> fade =
            text->GetComponentInParent<World::FadeUnderInterface>();
        const bool read = !fade || !fade->IsFaded();
        // What its masks cut away, as a list's window cuts a row at its foot, is not there to be
        // covered: only what shows of it is judged.
        const std::optional<Rect> clip = window ? window : FindMaskWindow(*text->GetObject());
        const Rect shownInk = clip ? ink.Intersection(*clip) : ink;
        std::string coveredBy;
        if (!covered && read) {
            std::vector<Ref<Graphic>> covers = FindPartCovers(*entry, shownInk, inFront, readings);
            if (inWorld)
                for (const Ref<Graphic>& cover : FindPlateCovers(*entry, inFront, readings))
                    if (std::ranges::find(covers, cover) == covers.end())
                        covers.push_back(cover);
            for (const Ref<Graphic>& cover : covers)
                coveredBy += (coveredBy.empty() ? "" : " and ") + cover->GetObject()->GetPath();
        }
        const Ref<Graphic> veil = FindVeil(ink, inFront, readings);
        // Names are read as one line with each other: those over players, and those that the
        // world shows as names, whole or not at all, as a portal's; a map's labels, a letter on
        // each tile, stand side by side on purpose.
        if (inWorld && !covered && read &&
            (text->GetComponentInParent<World::PlayerAnchors>() || fade))
            worldTexts.push_back({texts.size(), &*entry});
        texts.push_back(DescribeText(text->GetObject()->GetPath(), text->GetPlainText(), place,
                                     {.covered = covered,
                                      .partlyCoveredBy = coveredBy,
                                      .veiledBy = veil ? veil->GetObject()->GetPath() : "",
                                      .cut = masked || (text->IsOverflowing() && !isTyped) ||
                                             (!isTyped && IsCutAcrossItsList(*text, ink)),
                                      .offScreen = offScreen},
                                     readings.GetAlpha(*entry)));
    }
    MarkRunningTogether(texts, worldTexts, readings);
    return {std::move(texts), std::move(cutPictures)};
}

/// What of a graphic shows on the screen: a text's letters, or the pieces that a box or a picture
/// fills; none where it draws nothing.
std::vector<Rect> FindShownPieces(const ShownGraphic& shown, Readings& readings) {
    if (shown.graphic.As<Text>())
        return readings.IsBlank(shown) ? std::vector<Rect>() : readings.GetLetters(shown);
    const std::optional<Rect>& drawn = readings.GetDrawnRect(shown);
    return drawn ? FindFilledPieces(shown, *drawn) : std::vector<Rect>();
}

/// What drawn over a graphic hides it, the toasts aside: opaque boxes and pictures of the screen,
/// but what the graphic itself holds, as a button's icon, which is part of it.
std::vector<Rect> FindHidingApartFromToasts(const ShownGraphic& thing, const Rect& bounds,
                                            std::span<const ShownGraphic> inFront,
                                            Readings& readings) {
    const Ref<SceneObject> own = thing.graphic->GetObject();
    std::vector<Rect> hiding;
    for (const ShownGraphic& over : inFront) {
        if (!over.screenRect.Overlaps(bounds) || over.graphic.As<Text>() ||
            !readings.IsOnScreen(over) || Ui::Toast::IsOn(*over.canvas) ||
            readings.GetAlpha(over) < Opaque || over.graphic->GetObject()->IsUnder(own))
            continue;
        if (const std::optional<Rect>& rect = readings.GetHidingRect(over)) {
            const std::vector<Rect> pieces = FindFilledPieces(over, *rect);
            hiding.insert(hiding.end(), pieces.begin(), pieces.end());
        }
    }
    return hiding;
}

/// What another screen must keep in sight and a toast lies over, in whole or in part, where
/// nothing else hides it: words, a control, a picture it marks, a name over the world that does not
/// fade under the toast. A toast is there for a few seconds, over whatever stands there, so what
/// it hides is covered, never tucked away on purpose. What a veil hides, or what fades away as the
/// camera moves, is out of play.
ValueList SurveyToasts(std::span<const ShownGraphic> shown, Readings& readings) {
    std::vector<std::pair<size_t, std::vector<Rect>>> toasts;
    for (size_t place = 0; place < shown.size(); ++place) {
        if (!Ui::Toast::IsOn(*shown[place].canvas) || readings.GetAlpha(shown[place]) < Hiding)
            continue;
        const bool isText = bool(shown[place].graphic.As<Text>());
        const std::optional<Rect> hiding =
            isText ? std::nullopt : readings.GetHidingRect(shown[place]);
        std::vector<Rect> pieces = isText   ? FindShownPieces(shown[place], readings)
                                   : hiding ? FindFilledPieces(shown[place], *hiding)
                                            : std::vector<Rect>();
        if (!pieces.empty())
            toasts.emplace_back(place, std::move(pieces));
    }
    ValueList found;
    // What stands on a thing found, as a button's icon, is part of it, and drawn after it.
    std::vector<Ref<SceneObject>> under;
    for (size_t place = 0; !toasts.empty() && place < toasts.back().first; ++place) {
        const ShownGraphic& thing = shown[place];
        const Ref<SceneObject> object = thing.graphic->GetObject();
        if (Ui::Toast::IsOn(*thing.canvas) || !Ui::IsMustSee(thing) ||
            std::ranges::any_of(under,
                                [&](const Ref<SceneObject>& one) { return object->IsUnder(one); }))
            continue;
        const std::vector<Rect> pieces = FindShownPieces(thing, readings);
        const auto meets = [&pieces](const Rect& rect) {
            return std::ranges::any_of(pieces,
                                       [&rect](const Rect& piece) { return piece.Overlaps(rect); });
        };
        // Most things stand clear of every toast.
        const auto toast = std::ranges::find_if(toasts, [&](const auto& entry) {
            return entry.first > place && std::ranges::any_of(entry.second, meets);
        });
        if (toast == toasts.end())
            continue;
        const Ref<World::FadeUnderInterface> fade =
            thing.graphic->GetComponentInParent<World::FadeUnderInterface>();
        if (fade && fade->IsFaded())
            continue;
        Rect bounds = pieces[0];
        for (const Rect& piece : pieces)
            bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), piece.Min()),
                                      Vector2::Max(bounds.Max(), piece.Max()));
        const std::span<const ShownGraphic> inFront = shown.subspan(place + 1);
        if (FindVeiling(thing, bounds, inFront, readings).hides)
            continue;
        const std::vector<Rect> hiding =
            FindHidingApartFromToasts(thing, bounds, inFront, readings);
        for (auto entry = toast; entry != toasts.end(); ++entry) {
            const auto& [over, covers] = *entry;
            const bool lies =
                over > place && std::ranges::any_of(covers, [&](const Rect& cover) {
                    return std::ranges::any_of(pieces, [&](const Rect& piece) {
                        const Rect both = piece.Intersection(cover);
                        return both.width > 0 && both.height > 0 && HoldsPatch(both, hiding, false);
                    });
                });
            if (lies) {
                ValueMap entry = DescribePlace(object->GetPath(), bounds.Center(), bounds);
                entry["toast"] = shown[over].graphic->GetObject()->GetPath();
                found.push_back(std::move(entry));
                under.push_back(object);
                break;
            }
        }
    }
    return found;
}

/// A player's figure in the world that shows, as a camera sees it.
struct Figure {
    Ref<World::PlayerAnchors> player;
    World::FigureOnScreen seen;
};

/// None while it is hidden or stands behind the camera.
std::optional<Figure> FindFigure(const Ref<World::PlayerAnchors>& player, const Camera& camera) {
    if (const Ref<World::IslandPlayer> island = player->GetComponent<World::IslandPlayer>();
        island && (!island->IsModelWanted() || island->IsPlayerModelHidden()))
        return std::nullopt;
    if (std::optional<World::FigureOnScreen> seen = World::FindFigureOnScreen(*player, camera))
        return Figure{player, *seen};
    return std::nullopt;
}

/// What a graphic over a player's head draws on the screen: where it stands at a slant, as a
/// bubble's tail that leans from the head to the bubble and narrows to its point at its pivot,
/// strips of it along its length, each in its own box, and not the box round all of it, which
/// reaches over what the tail passes by. The point itself, within a little of where it points
/// over the head, is no part of it: it must reach the speaker, over whoever stands behind.
std::vector<Rect> FindOverheadPieces(const ShownGraphic& over, const Camera& camera,
                                     Readings& readings) {
    // Strips along a tail, and how near its point, in metres, a strip is part of the point.
    constexpr int Strips = 8;
    constexpr float Point = 0.5f;
    const Ref<SceneObject> object = over.graphic->GetObject();
    std::array<Vector2, 4> corners;
    for (int index = 0; const Vector3& corner : object->GetRect()->GetWorldCorners())
        corners[index++] = camera.WorldToScreenPoint(corner).XY();
    const Vector2 up = corners[1] - corners[0], across = corners[3] - corners[0];
    if (std::abs(up.x) < 1 || std::abs(up.y) < 1)
        return FindShownPieces(over, readings);
    const Vector3 tip = object->GetPosition();
    const Vector2 aimed = camera.WorldToScreenPoint(tip).XY();
    const float near =
        Point *
        Vector2::Distance(camera.WorldToScreenPoint(tip + camera.GetObject()->GetUp()).XY(), aimed);
    const Rect point(aimed.x - near, aimed.y - near, 2 * near, 2 * near);
    const Vector2 pivot = corners[0] + across * object->GetRect()->GetPivot().x;
    std::vector<Rect> strips;
    for (int strip = 0; strip < Strips; ++strip) {
        const float from = float(strip) / Strips, to = float(strip + 1) / Strips;
        // As wide at each end as the tail is there, narrowing from its top to its point.
        const Vector2 low = pivot + up * from, high = pivot + up * to;
        const Vector2 lowHalf = across * (from / 2), highHalf = across * (to / 2);
        const Rect box =
            Rect::FromMinMax(Vector2::Min(Vector2::Min(low - lowHalf, low + lowHalf),
                                          Vector2::Min(high - highHalf, high + highHalf)),
                             Vector2::Max(Vector2::Max(low - lowHalf, low + lowHalf),
                                          Vector2::Max(high - highHalf, high + highHalf)));
        if (point.Intersection(box).width < box.width ||
            point.Intersection(box).height < box.height)
            strips.push_back(box);
    }
    return strips;
}

/// The players' figures in sight that what another player nearer the camera says or shows over
/// its head covers in part, its bubble or the bubble's tail, as a long bubble over one who stands
/// behind the speaker: a child sees the bubble where a friend stands, and not who it is. Its name
/// is no part of it, nor is what fades away under the screen's panels.
ValueList SurveyFigures(std::span<const ShownGraphic> shown, Readings& readings) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    std::vector<Figure> figures;
    for (const Ref<World::PlayerAnchors>& player : FindComponents<World::PlayerAnchors>())
        if (std::optional<Figure> figure = FindFigure(player, *camera);
            figure && figure->seen.rect.Overlaps(GetScreen()))
            figures.push_back(std::move(*figure));
    ValueList found;
    for (const Figure& figure : figures) {
        // What lies over it is judged together, as over a text.
        const Rect& rect = figure.seen.rect;
        std::vector<Rect> pieces;
        std::string coveredBy;
        for (const ShownGraphic& over : shown) {
            const Ref<World::PlayerAnchors> owner =
                over.graphic->GetComponentInParent<World::PlayerAnchors>();
            if (!owner || owner == figure.player || !owner->ChatBubbleAnchor ||
                !over.graphic->GetObject()->IsUnder(owner->ChatBubbleAnchor) ||
                readings.IsOnScreen(over) || !over.screenRect.Overlaps(rect))
                continue;
            const Ref<World::FadeUnderInterface> fade =
                over.graphic->GetComponentInParent<World::FadeUnderInterface>();
            const std::optional<Figure> speaker = FindFigure(owner, *camera);
            const float depth =
                speaker ? speaker->seen.depth
                        : camera->WorldToScreenPoint(owner->GetObject()->GetPosition()).z;
            if ((fade && fade->IsFaded()) || depth >= figure.seen.depth)
                continue;
            const std::vector<Rect> drawn = FindOverheadPieces(over, *camera, readings);
            if (std::ranges::none_of(drawn, [&](const Rect& piece) {
                    const Rect both = piece.Intersection(rect);
                    return both.width > 0 && both.height > 0;
                }))
                continue;
            pieces.insert(pieces.end(), drawn.begin(), drawn.end());
            coveredBy += (coveredBy.empty() ? "" : " and ") + over.graphic->GetObject()->GetPath();
        }
        if (coveredBy.empty() || !HoldsPatch(rect, pieces, true))
            continue;
        ValueMap entry = DescribePlace(figure.player->GetObject()->GetPath(), rect.Center(), rect);
        entry["coveredBy"] = coveredBy;
        found.push_back(std::move(entry));
    }
    return found;
}

/// What reads wrong of what the players say over their heads: a player partly in sight who says
/// something that does not show whole on the screen, as one whose head stands by the screen's
/// edge, though nothing of the interface lies over it, and a bubble's tail that leans so far aside
/// that it is a thin wedge, which reads as a line on the ground and not as pointing at the speaker.
ValueList SurveyBubbles() {
    // How far across a tail may lean on the screen for each pixel that it rises, a little more
    // than its shape leans in the world, seen at a slant.
    constexpr float MostLean = 1.25f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    ValueList found;
    for (const Ref<World::PlayerAnchors>& anchors : FindComponents<World::PlayerAnchors>()) {
        const Ref<World::IslandPlayer> player = anchors->GetComponent<World::IslandPlayer>();
        const std::optional<Figure> figure = player ? FindFigure(anchors, *camera) : std::nullopt;
        if (!figure)
            continue;
        const Rect& rect = figure->seen.rect;
        const std::string path = player->GetObject()->GetPath();
        const Ref<SceneObject> bubble = player->GetShownBubble();
        const Ref<World::FadeUnderInterface> fade =
            bubble ? bubble->GetComponentInParent<World::FadeUnderInterface>() : nullptr;
        if (!player->IsLocallyOwned() && player->IsSaying() &&
            World::IsFigureInSight(figure->seen, GetScreen()) &&
            (!bubble || (fade && fade->IsFaded() && !fade->IsUnderInterface()))) {
            ValueMap entry = DescribePlace(path, rect.Center(), rect);
            entry["fault"] =
                bubble ? "says what the screen's edge cuts" : "says what does not show";
            found.push_back(std::move(entry));
        }
        if (const Ref<SceneObject> tail = player->GetShownTail();
            tail && !(fade && fade->IsFaded())) {
            std::array<Vector2, 4> corners;
            for (int index = 0; const Vector3& corner : tail->GetRect()->GetWorldCorners())
                corners[index++] = camera->WorldToScreenPoint(corner).XY();
            const Vector2 up = corners[1] - corners[0];
            if (up.y <= 0 || std::abs(up.x) > MostLean * up.y) {
                const Rect drawn = ScreenPoints::GetScreenRect(tail->GetRect());
                ValueMap entry = DescribePlace(tail->GetPath(), drawn.Center(), drawn);
                entry["fault"] = fmt::format("leans {:.0f} px across as it rises "
                                             "{:.0f} px",
                                             std::abs(up.x), up.y);
                found.push_back(std::move(entry));
            }
        }
    }
    return found;
}

bool Receives(Ref<SceneObject> object, Ref<SceneObject> hit, Readings& readings) {
    const Pointers::Receivers receivers = readings.FindReceivers(hit);
    return object == receivers.press || object == receivers.click || object == receivers.drag;
}

/// Where a part of the screen is tried for a tap: `first`, then spread over it.
std::vector<Vector2> GetSpots(const Rect& rect, Vector2 first) {
    std::vector<Vector2> spots{first};
    for (const Vector2 share : OtherSpots)
        spots.push_back(rect.Min() + Vector2::Scale(rect.Size(), share));
    return spots;
}

/// Whether, at a point of the screen, an object or what it holds takes a tap before a control, as
/// a sticker over it that does not let the tap through, whatever lies over them both.
bool TakesTapBefore(Ref<SceneObject> object, Ref<SceneObject> control, Vector2 spot,
                    Readings& readings) {
    for (const PointerHit& hit : readings.FindHits(spot)) {
        if (Receives(control, hit.object, readings))
            return false;
        if (hit.object->IsUnder(object))
            return true;
    }
    return false;
}

std::vector<PointerHit> Readings::FindHitsAt(Vector2 point) {
    if (!GetScreen().Contains(point) || GuiPass::Covers(point))
        return {};
    return Pointers::HitTest(point);
}

/// A point at which a tap really reaches the object.
std::optional<Vector2> FindTapPoint(Ref<SceneObject> object, Vector2 middle, const Rect& rect,
                                    Readings& readings) {
    std::vector<Vector2> spots = GetSpots(rect, middle);
    for (const Ref<SceneObject>& child : object->GetChildren()) {
        if (const std::optional<Vector2> spot = FindOnScreen(*child); spot && child->IsActive())
            spots.push_back(*spot);
    }
    const auto found = std::ranges::find_if(
        spots, [&](Vector2 spot) { return Receives(object, readings.FindFront(spot), readings); });
    return found == spots.end() ? std::nullopt : std::optional(*found);
}

/// The window of a scroll view, if a drag there would bring a point into it.
std::optional<Rect> FindScrollArea(Ref<SceneObject> object, Vector2 point, Readings& readings) {
    std::vector<Ref<ScrollView>> views = object->GetComponentsInParent<ScrollView>();
    for (const Ref<ScrollView>& view : views | std::views::reverse) {
        const Rect area =
            ScreenPoints::GetScreenRect(view->GetViewport()).Intersection(GetScreen());
        const Ref<SceneObject> front = readings.FindFront(area.Center());
        if (!area.Contains(point) && front && front->IsUnder(view->GetObject()))
            return area;
    }
    return std::nullopt;
}

bool IsHidden(Ref<SceneObject> object) {
    return CanvasGroup::GetEffectOn(object).alpha <= 0 ||
           !std::ranges::all_of(object->GetComponentsInParent<Canvas>(), &Canvas::IsRunning);
}

/// Whether a tap on an object reaches the control, as on its own picture or its label; not on a
/// control of its own inside it.
bool GoesTo(Ref<SceneObject> control, Ref<SceneObject> object, Readings& readings) {
    const Pointers::Receivers receivers = readings.FindReceivers(object);
    return receivers.click ? receivers.click == control : receivers.press == control;
}

/// Whether something over a control is what a list that holds it draws over its own window, as its
/// scroll bar, under which its rows pass as they scroll.
bool IsOverItsList(Ref<SceneObject> control, Ref<SceneObject> object) {
    return std::ranges::any_of(
        control->GetComponentsInParent<ScrollView>(), [&](const Ref<ScrollView>& list) {
            const Ref<SceneObject> content =
                list->GetContent() ? list->GetContent()->GetObject() : nullptr;
            return content && control->IsUnder(content) && object->IsUnder(list->GetObject()) &&
                   !object->IsUnder(content);
        });
}

/// Whether something drawn over a control belongs to what it shows, not over it: a mark smaller
/// than its picture that lets a tap through and does not reach across it, as its badge, a sticker
/// of its state or the rider on a chosen card; and what a list draws over its own window, as its
/// scroll bar, under which its rows pass as they scroll.
bool IsShownOn(Ref<SceneObject> control, const Rect& bounds,
               std::span<const std::pair<size_t, Rect>> pictures, const ShownGraphic& cover,
               const Rect& hiding, Readings& readings) {
    const Ref<SceneObject> object = cover.graphic->GetObject();
    // A bar that reaches across it, as a panel's edge would, is no mark of its own: across its
    // rect, or across what each of its pictures draws in the widest of the rows where the bar
    // runs, as a chord across a round button's circle.
    const auto reaches = [&](Rect (*turn)(const Rect&)) {
        const Rect bar = turn(hiding);
        bool met = false;
        for (const auto& [place, rect] : pictures) {
            const Rect part = turn(rect);
            const float top = std::max(part.y, bar.y), foot = std::min(part.YMax(), bar.YMax());
            if (top >= foot)
                continue;
            float start = part.x, end = part.XMax();
            if (const std::optional<RoundBox> round = FindRoundBox(readings.GetShown()[place])) {
                // The row nearest the box's middle is the widest; in a corner's height, its arc
                // cuts the row's ends.
                const Rect box = turn(round->box);
                const float radius = round->radius;
                const float row = Math::Clamp(box.Center().y, top, foot);
                const float up = radius - std::min(row - box.y, box.YMax() - row);
                const float inset = up > 0 ? radius - std::sqrt(radius * radius - up * up) : 0;
                start = std::max(start, box.x + inset);
                end = std::min(end, box.XMax() - inset);
            }
            if (bar.x > start + SlackPixels || bar.XMax() < end - SlackPixels)
                return false;
            met = true;
        }
        return met;
    };
    const auto asIs = [](const Rect& rect) { return rect; };
    const auto turned = [](const Rect& rect) {
        return Rect(rect.y, rect.x, rect.height, rect.width);
    };
    const bool crosses = (hiding.x <= bounds.x && hiding.XMax() >= bounds.XMax()) ||
                         (hiding.y <= bounds.y && hiding.YMax() >= bounds.YMax()) ||
                         reaches(asIs) || reaches(turned);
    // It lets a tap through all over it, not only at its middle.
    const auto takesTaps = [&] {
        return std::ranges::any_of(GetSpots(hiding, hiding.Center()), [&](Vector2 spot) {
            return TakesTapBefore(object, control, spot, readings);
        });
    };
    return (hiding.width * hiding.height < bounds.width * bounds.height && !crosses &&
            !takesTaps()) ||
           IsOverItsList(control, object);
}

/// What takes the taps at some point of a control that no tap reaches, when it is a layer spread
/// over most of the screen that draws nothing over the control, as the one round a ring of buttons
/// that a tap beside them folds away; none otherwise. A panel of its own size that takes the taps
/// over it, whether or not it draws there, is none.
Ref<SceneObject> FindCatcher(Ref<SceneObject> control, const Rect& bounds, Readings& readings) {
    const Vector2 half = Screen::GetSize() / 2;
    for (const Vector2 spot : GetSpots(bounds, bounds.Center())) {
        const Ref<SceneObject> front = readings.FindFront(spot);
        const Ref<Graphic> graphic =
            front && !front->IsUnder(control) ? front->GetComponent<Graphic>() : nullptr;
        const std::optional<size_t> place = graphic ? readings.FindPlace(*graphic) : std::nullopt;
        if (!place)
            continue;
        const ShownGraphic& layer = readings.GetShown()[*place];
        const Rect& over = layer.screenRect;
        const std::optional<Rect>& drawn = readings.GetDrawnRect(layer);
        if (over.width >= half.x && over.height >= half.y && Holds(over, bounds) &&
            !(drawn && Touches(*drawn, bounds)))
            return front;
    }
    return nullptr;
}

/// Whether a graphic belongs to one of the controls that stand with a layer that takes the taps
/// beside them, apart from the control under it, as a ring's buttons do: they fold away with it at
/// a tap. A window or a panel there is none, and stays where it is, and so is a button beside the
/// control on what holds them both.
bool StandsWithCatcher(Ref<SceneObject> control, const ShownGraphic& cover,
                       const Ref<SceneObject>& catcher, Readings& readings) {
    const Ref<SceneObject> object = cover.graphic->GetObject();
    const Pointers::Receivers receivers = readings.FindReceivers(object);
    const Ref<SceneObject> taker = receivers.click ? receivers.click : receivers.press;
    const Ref<SceneObject> layer = catcher->GetParent();
    return taker && taker != catcher && layer && object->IsUnder(layer) && !control->IsUnder(layer);
}

/// Whether a layer over a control that shows nothing there, as a bare one or a picture with no
/// pixel filled over it, takes the taps over a part of its picture before the control: it shows
/// whole, yet a tap there does nothing, or something else, whatever lies over them both meanwhile.
/// A layer spread over most of the screen, as the one round a ring of buttons or a popup's
/// backdrop, is none: what it lies over is out of play while it stands.
bool BlocksUnseen(Ref<SceneObject> control, std::span<const Rect> seen, const ShownGraphic& layer,
                  Readings& readings) {
    const Vector2 half = Screen::GetSize() / 2;
    const Rect& over = layer.screenRect;
    if (!layer.graphic->TakesPointer() || (over.width >= half.x && over.height >= half.y))
        return false;
    const Ref<SceneObject> object = layer.graphic->GetObject();
    for (const Rect& part : seen) {
        const Rect both = part.Intersection(over);
        if (both.width <= SlackPixels || both.height <= SlackPixels)
            continue;
        for (const Vector2 spot : GetSpots(both, both.Center()))
            if (TakesTapBefore(object, control, spot, readings))
                return true;
    }
    return false;
}

/// Whether a text over a control reads as its own caption: one that stands beside it, under the
/// same parent, and whose letters lie within its picture, as a word under a close button's cross;
/// or one on a picture of its own drawn over the control's, as a badge's count, which is judged
/// with that picture, as a mark of the control's or a cover. Another element's words over it, as a
/// hint that runs across it or a word of another panel inside it, are none of its own, though a
/// child would read them so, even where the screen itself holds both.
bool IsCaptionOf(Ref<SceneObject> control, const Rect& bounds, size_t place,
                 const ShownGraphic& text, Readings& readings) {
    const Ref<SceneObject> group = control->GetParent();
    const Ref<SceneObject> object = text.graphic->GetObject();
    if (!group || !object->IsUnder(group))
        return false;
    const std::vector<Rect>& letters = readings.GetLetters(text);
    for (Ref<SceneObject> above = object->GetParent(); above && above != group;
         above = above->GetParent()) {
        const Ref<Graphic> backdrop = above->GetComponent<Graphic>();
        const std::optional<size_t> drawn = backdrop ? readings.FindPlace(*backdrop) : std::nullopt;
        if (!drawn || *drawn <= place)
            continue;
        if (const std::optional<Rect>& hiding = readings.GetHidingRect(readings.GetShown()[*drawn]);
            hiding &&
            std::ranges::all_of(letters, [&](const Rect& line) { return Holds(*hiding, line); }))
            return true;
    }
    return object->GetParent() == group &&
           std::ranges::all_of(letters, [&bounds](const Rect& line) {
               return !Touches(line, bounds) || Holds(bounds, line);
           });
}

/// What drawn later hides a part of one of a control's pictures, yet leaves some of that picture to
/// be seen, so that it looks cut: a panel, a toast, another window in front. Its pictures are what
/// it draws on it and under it that a tap there reaches it through, without the shadow or the glow
/// round their rects, and what a box with round corners leaves clear at them, where a neighbour's
/// corner may stand; what it holds, a badge, a label or a control of its own, is part of it, and a
/// box that holds all of a picture, as a ring round it, leaves it whole, and so do its marks. A
/// picture that something hides all of, as a timer tucked under a panel, looks whole. Letters over
/// it cover it as a panel would, but for its caption's. Only the screen's graphics cover, as for a
/// text: a control in the world that fades away under the screen's panels is out of play while it
/// fades, and one under a veil that hides it is too, as is a backdrop spread over most of the
/// screen, which what stands on it is meant to lie over; under a veil that only dims it, only
/// another screen's graphics cover it, as a toast over the dimmed HUD. A control that no tap
/// reaches is judged as well, since a child sees it all the same; where a layer over most of the
/// screen takes the taps beside it, the controls that stand with that layer, as a ring's buttons,
/// fold away at a tap and do not cover it. A layer that shows nothing over it, yet takes the taps
/// over a part of it, covers it all the same. Empty when the control shows as it should.
std::vector<Ref<Graphic>> FindControlCovers(Ref<SceneObject> control, bool reachable,
                                            Readings& readings) {
    const Ref<World::FadeUnderInterface> fade =
        control->GetComponentInParent<World::FadeUnderInterface>();
    if (fade && fade->IsFaded())
        return {};
    const std::span<const ShownGraphic> shown = readings.GetShown();
    std::vector<std::pair<size_t, Rect>> pictures;
    for (const Ref<Graphic>& graphic : control->GetComponentsInChildren<Graphic>()) {
        const std::optional<size_t> place = readings.FindPlace(*graphic);
        if (!place || graphic.As<Text>() || !GoesTo(control, graphic->GetObject(), readings) ||
            readings.GetAlpha(shown[*place]) < Hiding)
            continue;
        if (const std::optional<Rect>& drawn = readings.GetDrawnRect(shown[*place]))
            pictures.emplace_back(*place, *drawn);
    }
    if (pictures.empty())
        return {};
    Rect bounds = pictures[0].second;
    size_t first = pictures[0].first;
    for (const auto& [place, rect] : pictures) {
        bounds = Rect::FromMinMax(Vector2::Min(bounds.Min(), rect.Min()),
                                  Vector2::Max(bounds.Max(), rect.Max()));
        first = std::min(first, place);
    }
    const Vector2 half = Screen::GetSize() / 2;
    const Veiling veiling = FindVeiling(shown[first], bounds, shown.subspan(first + 1), readings);
    if ((bounds.width >= half.x && bounds.height >= half.y) || veiling.hides)
        return {};
    const Ref<SceneObject> catcher = reachable ? nullptr : FindCatcher(control, bounds, readings);
    std::vector<Ref<Graphic>> found;
    for (const auto& [place, rect] : pictures) {
        const std::vector<Rect> seen = FindFilledPieces(shown[place], rect);
        // What hides a part of it is judged by the pieces inside the shapes drawn; whether it
        // leaves a part to be seen, by the pieces that hold them, so that the sliver between a
        // round corner's arc and its pieces shows nothing, but a square's corner out of a circle
        // over it shows.
        std::vector<Rect> around, pieces;
        std::vector<Ref<Graphic>> meeting;
        const auto meets = [&seen](const Rect& piece) {
            return std::ranges::any_of(seen,
                                       [&piece](const Rect& part) { return Touches(piece, part); });
        };
        for (const ShownGraphic& cover : shown.subspan(place + 1)) {
            if (!cover.screenRect.Overlaps(rect) || !readings.IsOnScreen(cover) ||
                cover.graphic->GetObject()->IsUnder(control) || !veiling.MayCover(cover))
                continue;
            // What hides nothing of it, as a bare layer, a faint one, a picture whose pixels are
            // clear there or a text with no letter there, yet takes the taps over a part of it,
            // blocks it unseen, whether or not the rest of it shows; what stands on a cover of it
            // there already, as the icon of a button over it, is part of that.
            const auto blocksUnseen = [&] {
                const Ref<SceneObject> layer = cover.graphic->GetObject();
                if (!IsOverItsList(control, layer) &&
                    std::ranges::none_of(meeting,
                                         [&](const Ref<Graphic>& drawn) {
                                             return layer->IsUnder(drawn->GetObject());
                                         }) &&
                    BlocksUnseen(control, seen, cover, readings) &&
                    !(catcher && StandsWithCatcher(control, cover, catcher, readings)) &&
                    std::ranges::find(found, cover.graphic) == found.end())
                    found.push_back(cover.graphic);
            };
            // A text hides what its letters lie over, and its pieces hold all that it draws.
            std::vector<Rect> hides, holds;
            if (cover.graphic.As<Text>()) {
                if (!readings.IsBlank(cover) && readings.GetAlpha(cover) >= Hiding)
                    hides = holds = readings.GetLetters(cover);
                if (!std::ranges::any_of(hides, meets)) {
                    blocksUnseen();
                    continue;
                }
                if (IsCaptionOf(control, bounds, place, cover, readings))
                    continue;
            } else {
                const std::optional<Rect>& hiding = readings.GetHidingRect(cover);
                if (hiding)
                    hides = FindFilledPieces(cover, *hiding);
                if (!std::ranges::any_of(hides, meets)) {
                    blocksUnseen();
                    continue;
                }
                // A see-through box over all of it only tints it, as a dimmed row is.
                if ((readings.GetAlpha(cover) < Opaque && Holds(*hiding, bounds)) ||
                    IsShownOn(control, bounds, pictures, cover, *hiding, readings))
                    continue;
                holds = FindFilledPieces(cover, *hiding, true);
            }
            if (catcher && StandsWithCatcher(control, cover, catcher, readings))
                continue;
            around.insert(around.end(), holds.begin(), holds.end());
            pieces.insert(pieces.end(), hides.begin(), hides.end());
            meeting.push_back(cover.graphic);
        }
        const auto leaves = [&seen](std::span<const Rect> rects, bool covered) {
            return std::ranges::any_of(
                seen, [&](const Rect& part) { return HoldsPatch(part, rects, covered); });
        };
        if (!leaves(pieces, true) || !leaves(around, false))
            continue;
        for (const Ref<Graphic>& graphic : meeting)
            if (std::ranges::find(found, graphic) == found.end())
                found.push_back(graphic);
    }
    return found;
}

ValueList GetLabels(Ref<SceneObject> object, Readings& readings) {
    if (const Ref<InputField> field = object->GetComponent<InputField>()) {
        const Ref<Text> placeholder = field->GetPlaceholder();
        return placeholder ? ValueList{placeholder->GetPlainText()} : ValueList();
    }
    ValueList labels;
    for (const Ref<Text>& text : object->GetComponentsInChildren<Text>()) {
        const Pointers::Receivers receivers = readings.FindReceivers(text->GetObject());
        const bool isOwn = receivers.click ? receivers.click == object : receivers.press == object;
        const bool isPiece = receivers.drag == object && !receivers.click && !receivers.press &&
                             !object->GetComponent<ScrollView>();
        if ((isOwn || isPiece) && text->IsRunning() && !Strings::IsBlank(text->GetPlainText()))
            labels.push_back(text->GetPlainText());
    }
    return labels;
}

/// The kind of control, and what it is set to.
std::pair<std::string, Value> Classify(const SceneObject& object) {
    if (const Ref<InputField> field = object.GetComponent<InputField>())
        return {"field", field->GetLabel() ? field->GetLabel()->GetText() : ""};
    if (const Ref<Dropdown> dropdown = object.GetComponent<Dropdown>())
        return {"dropdown", dropdown->GetChosenText()};
    if (const Ref<Toggle> toggle = object.GetComponent<Toggle>())
        return {"toggle", toggle->IsOn()};
    if (const Ref<TrackWidget> slider = object.GetComponent<TrackWidget>())
        return {"slider", slider->GetValue()};
    if (object.GetComponent<ScrollView>())
        return {"scroll", {}};
    return {object.GetComponent<Button>() ? "button" : "area", {}};
}

std::optional<ValueMap> DescribeTarget(Ref<SceneObject> object, Readings& readings) {
    const std::optional<Vector2> middle = FindOnScreen(*object);
    if (!middle || IsHidden(object))
        return std::nullopt;
    const Rect rect =
        object->GetRect() ? ScreenPoints::GetScreenRect(object->GetRect()) : Rect(*middle, {});
    const std::optional<Vector2> point = FindTapPoint(object, *middle, rect, readings);
    const std::optional<Rect> scrollArea =
        point ? std::nullopt : FindScrollArea(object, *middle, readings);
    if (!point && !scrollArea && !GetScreen().Contains(*middle))
        return std::nullopt;

    const Ref<Widget> widget = object->GetComponent<Widget>();
    const Ref<SceneObject> cover = point || scrollArea ? nullptr : readings.FindFront(*middle);
    ValueMap entry = DescribePlace(object->GetPath(), point.value_or(*middle), rect);
    const auto [kind, value] = Classify(*object);
    entry["kind"] = kind;
    entry["value"] = value;
    entry["labels"] = GetLabels(object, readings);
    entry["enabled"] = Pointers::IsEnabled() && (!widget || widget->IsUsable());
    entry["hittable"] = point.has_value();
    entry["behind"] = cover ? Value(cover->GetPath()) : Value();
    entry["scrollArea"] = scrollArea ? Value(ToList(*scrollArea)) : Value();
    // A control in play: one that takes a tap, neither faded nor on its way in or out, whether or
    // not a tap reaches it, as one peeking out from under a panel that takes the taps over it does
    // not; one in a list, out of its window, waits there to be scrolled to.
    std::string coveredBy;
    if ((kind == "button" || kind == "toggle" || kind == "dropdown") && entry["enabled"].AsBool() &&
        !scrollArea && CanvasGroup::GetEffectOn(object).alpha >= Opaque) {
        for (const Ref<Graphic>& over : FindControlCovers(object, point.has_value(), readings))
            coveredBy += (coveredBy.empty() ? "" : " and ") + over->GetObject()->GetPath();
    }
    entry["partlyCovered"] = coveredBy.empty() ? Value(false) : Value(coveredBy);
    return entry;
}

void AddTargetsUnder(const SceneObject& parent, ValueList& targets, Readings& readings) {
    for (const Ref<SceneObject>& object : parent.GetChildren()) {
        if (!object->IsActive() || object->IsDoomed())
            continue;
        if (Pointers::IsReceiver(*object)) {
            if (std::optional<ValueMap> target = DescribeTarget(object, readings))
                targets.push_back(std::move(*target));
        }
        AddTargetsUnder(*object, targets, readings);
    }
}

void AddGuiItems(ValueList& texts, ValueList& targets) {
    using Kind = GuiPass::Item::Kind;
    for (const GuiPass::Item& item : GuiPass::GetItems()) {
        const bool isField = item.kind == Kind::Field;
        const std::string path = isField ? "Gui/Gui Field" : "Gui/Gui Item";
        if (!item.text.empty())
            texts.push_back(DescribeText(path, item.text, item.rect, {}));
        if (!isField && item.kind != Kind::Button)
            continue;
        ValueMap entry = DescribePlace(path, item.rect.Center(), item.rect);
        entry["kind"] = isField ? "field" : "button";
        entry["value"] = isField ? Value(item.text) : Value();
        entry["labels"] = isField ? ValueList() : ValueList{item.text};
        entry["enabled"] = item.enabled;
        entry["hittable"] = true;
        entry["behind"] = Value();
        entry["scrollArea"] = Value();
        entry["partlyCovered"] = false;
        targets.push_back(std::move(entry));
    }
}

/// A journey's white space: runs of it count as one space, and none at either end.
bool IsJourneySpace(char letter) {
    return letter == ' ' || (letter >= '\t' && letter <= '\r') ||
           (letter >= '\x1c' && letter <= '\x1f');
}

/// As a journey compares texts: in lower case, with runs of white space as single spaces.
std::string Fold(std::string_view text) {
    std::string folded;
    for (const char letter : text) {
        if (IsJourneySpace(letter)) {
            if (!folded.empty() && folded.back() != ' ')
                folded += ' ';
        } else {
            folded += char(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    if (!folded.empty() && folded.back() == ' ')
        folded.pop_back();
    return folded;
}

bool IsPlainAscii(std::string_view text) {
    return std::ranges::all_of(
        text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
}

/// The characters beyond ASCII that a journey, folding case as it compares texts, reads as ASCII
/// letters with others or alone, as a sharp s as "ss" or the ligature of f and i as "fi", and those
/// that it takes for white space. Every other one stays itself, so that no plain words run across
/// it, as none run across an emoji.
constexpr std::array<char32_t, 38> ReadAsAscii = {
    0x85,   0xA0,   0xDF,   0x130,  0x149,  0x17F,  0x1F0,  0x1680, 0x1E96, 0x1E97,
    0x1E98, 0x1E99, 0x1E9A, 0x1E9E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x212A,
    0x3000, 0xFB00, 0xFB01, 0xFB02, 0xFB03, 0xFB04, 0xFB05, 0xFB06};

/// Whether a text may hold the plain ASCII words `wanted` as a journey reads it: its ASCII folded
/// holds them between its other characters, or one of those may read as ASCII.
bool MayHoldPlainWords(std::string_view text, const std::string& wanted) {
    if (IsPlainAscii(text))
        return Fold(text).find(wanted) != std::string::npos;
    std::string ascii;
    for (size_t offset = 0; offset < text.size();) {
        const char32_t character = Utf8::Next(text, offset);
        if (std::ranges::find(ReadAsAscii, character) != ReadAsAscii.end())
            return true;
        // A byte that no plain words hold stands for the character.
        ascii += character < 0x80 ? char(character) : '\xFF';
    }
    return Fold(ascii).find(wanted) != std::string::npos;
}

ValueMap Survey(std::span<const ShownGraphic> shown, bool keeps) {
    Readings readings(shown, keeps);
    auto [texts, cutPictures] = SurveyGraphics(shown, readings);
    ValueList targets;
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept())
        AddTargetsUnder(scene->GetHolder(), targets, readings);
    AddGuiItems(texts, targets);
    return {{"size", ValueList{Screen::GetWidth(), Screen::GetHeight()}},
            {"texts", std::move(texts)},
            {"cutPictures", std::move(cutPictures)},
            {"underToasts", SurveyToasts(shown, readings)},
            {"coveredFigures", SurveyFigures(shown, readings)},
            {"bubbleFaults", SurveyBubbles()},
            {"targets", std::move(targets)}};
}

/// Where two answers first part, as "texts 3: A, B"; empty when they are alike.
std::string FindDifference(const ValueMap& one, const ValueMap& other) {
    const Value others(other);
    for (const auto& [key, value] : one) {
        const Value& theirs = others[key];
        if (value == theirs)
            continue;
        if (!value.IsList() || !theirs.IsList() || value.AsList().size() != theirs.AsList().size())
            return fmt::format("{}: {}, {}", key, Json::Write(value), Json::Write(theirs));
        for (size_t i = 0; i < value.AsList().size(); ++i) {
            if (value[i] != theirs[i])
                return fmt::format("{} {}: {}, {}", key, i, Json::Write(value[i]),
                                   Json::Write(theirs[i]));
        }
    }
    return one.size() == other.size() ? "" : "another list";
}

/// Whether an uncovered text may hold `wanted`, folded as a journey compares it.
bool FindsText(std::span<const ShownGraphic> shown, bool keeps, const std::string& wanted) {
    Readings readings(shown, keeps);
    const auto holds = [&](const std::string& text) { return MayHoldPlainWords(text, wanted); };
    // As `SurveyGraphics` judges the texts, but only those that may hold the words.
    for (auto entry = shown.begin(); entry != shown.end(); ++entry) {
        const Ref<Text> text = entry->graphic.As<Text>();
        if (!text || !holds(text->GetPlainText()) || readings.IsBlank(*entry))
            continue;
        if (!IsHiddenWhole(*entry, std::span<const ShownGraphic>(entry + 1, shown.end()), readings))
            return true;
    }
    return std::ranges::any_of(GuiPass::GetItems(), [&](const GuiPass::Item& item) {
        return !item.text.empty() && holds(item.text);
    });
}

}

ValueMap SurveyScreen(bool check) {
    const Canvas::StillScreen still;
    const std::vector<ShownGraphic> shown = Canvas::GetShownGraphics();
    ValueMap survey = Survey(shown, true);
    if (check) {
        if (const std::string difference = FindDifference(survey, Survey(shown, false));
            !difference.empty())
            throw std::logic_error(fmt::format(
                "the survey kept its readings and read afresh parts at {}", difference));
    }
    return survey;
}

bool MayShowText(std::string_view part, bool check) {
    const std::string wanted = Fold(part);
    if (!IsPlainAscii(wanted))
        return true;
    const Canvas::StillScreen still;
    const std::vector<ShownGraphic> shown = Canvas::GetShownGraphics();
    const bool found = FindsText(shown, true, wanted);
    if (check && FindsText(shown, false, wanted) != found)
        throw std::logic_error(fmt::format(
            "the survey kept its readings and read afresh parts on whether a text may hold '{}'",
            part));
    return found;
}

}
