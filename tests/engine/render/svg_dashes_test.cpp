/*
 * Checks dashing at two levels. The first tests cut an SvgPath with Dashed and compare where the
 * dashes start and end, how long they are and whether they are closed, with outlines whose lengths
 * can be worked out by hand. The later ones put a shape through Svg and Picture::FromSvg and judge
 * the pixels, either against the same arcs written out one by one or by their distance from a
 * sampled outline. The path data reader, on which the hand-written outlines rest, has a test of
 * its own between them.
 */
#include "engine/render/picture/picture.h"
#include "engine/render/picture/svg_path.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Engine;

namespace {

/// Where each dash starts and ends.
std::vector<std::pair<Vector2, Vector2>> Ends(const SvgPath& path) {
    // Each dash must hold at least one segment, as front() and back() are read without a check.
    std::vector<std::pair<Vector2, Vector2>> ends;
    for (const SvgPath::Subpath& dash : path.subpaths)
        ends.emplace_back(dash.segments.front().from, dash.segments.back().to);
    return ends;
}

float LengthOf(const SvgPath::Subpath& subpath) {
    float length = 0;
    for (const SvgPath::Segment& segment : subpath.segments)
        length += segment.Length();
    return length;
}

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << where;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << where;
}

/// Pixels whose cover differs by more than a quarter.
int Differences(const Picture& a, const Picture& b) {
    // Only alpha is compared, so a wrong colour goes unnoticed. The index runs over a's pixels and
    // is used on b too, so both pictures must have the same size.
    int differences = 0;
    for (size_t i = 0; i < a.GetPixels().size(); ++i)
        differences += std::abs(a.GetPixels()[i].a - b.GetPixels()[i].a) > 64;
    return differences;
}

std::string Svg(std::string_view body) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)",
                       body);
}

}

TEST(SvgDashes, CutOpenLinesByThePatternItsOffsetAndAListOfOddLength) {
    struct Case {
        std::vector<float> lengths;
        float offset;
        std::vector<std::pair<float, float>> dashes;
    };
    // With {30, 20} the pattern repeats every 50. Offset 40 starts 10 before the end of a gap, so
    // the first dash is 10 to 40, and -10 lands on the same spot. Offset 130 is 30 into the third
    // round, where a gap of 20 begins. A list of odd length is run through twice, so {10, 5, 5}
    // repeats every 40 with dashes at 0, 15 and 30; the one due at 110 has no line left and is not
    // expected.
    const Case cases[] = {
        {{30, 20}, 0, {{0, 30}, {50, 80}, {100, 110}}},
        {{30, 20}, 40, {{10, 40}, {60, 90}}},
        {{30, 20}, -10, {{10, 40}, {60, 90}}},
        {{30, 20}, 130, {{20, 50}, {70, 100}}},
        {{10, 5, 5},
         0,
         {{0, 10}, {15, 20}, {30, 35}, {40, 50}, {55, 60}, {70, 75}, {80, 90}, {95, 100}}},
        {{10}, 5, {{0, 5}, {15, 25}, {35, 45}, {55, 65}, {75, 85}, {95, 105}}},
    };
    const SvgPath line = SvgPath::FromData("M0 0 H110");
    for (const Case& c : cases) {
        const auto ends = Ends(line.Dashed(c.lengths, c.offset));
        // Must stop the test on a mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(ends.size(), c.dashes.size()) << "offset " << c.offset;
        for (size_t i = 0; i < ends.size(); ++i) {
            ExpectNear(ends[i].first, {c.dashes[i].first, 0}, fmt::format("dash {} start", i));
            ExpectNear(ends[i].second, {c.dashes[i].second, 0}, fmt::format("dash {} end", i));
        }
    }
}

TEST(SvgDashes, LeaveAPathWholeForPatternsThatDrawNoGaps) {
    // The outline is 40 long, so the 1000 in the patterns below covers it in one dash, which must
    // stay closed and not become an open path that meets itself. The z counts as the fourth
    // segment.
    const SvgPath square = SvgPath::FromData("M0 0 h10 v10 h-10 z");
    for (const std::vector<float>& lengths :
         std::vector<std::vector<float>>{{}, {0, 0}, {5, -1}, {1000, 5}, {0.0001f}}) {
        const SvgPath dashed = square.Dashed(lengths, 0);
        ASSERT_EQ(dashed.subpaths.size(), 1u);
        EXPECT_TRUE(dashed.subpaths[0].closed);
        EXPECT_EQ(dashed.subpaths[0].segments.size(), 4u);
    }
}

TEST(SvgDashes, ADashRunningIntoTheStartOfAClosedShapeGoesOnAsItsFirst) {
    // The rectangle's outline starts at its top left and is 300 long: four dashes, the last
    // one from 280 round the corner to 40.
    const SvgPath rectangle = SvgPath::Rectangle({0, 0}, {100, 50}, {0, 0});
    const SvgPath dashed = rectangle.Dashed({40, 30}, 0);
    const auto ends = Ends(dashed);
    ASSERT_EQ(ends.size(), 4u);
    ExpectNear(ends[0].first, {70, 0}, "second dash");
    // The third dash in the list runs from 210 to 250, and 100 + 50 + 100 along the outline is the
    // bottom left corner.
    ExpectNear(ends[2].second, {0, 50}, "fourth dash's end");
    ExpectNear(ends[3].first, {0, 20}, "the dash over the start");
    ExpectNear(ends[3].second, {40, 0}, "the dash over the start");
    EXPECT_NEAR(LengthOf(dashed.subpaths[3]), 60, 0.01f);
    for (const SvgPath::Subpath& dash : dashed.subpaths)
        EXPECT_FALSE(dash.closed);

    // Started in a gap, the pattern leaves the start of the outline bare.
    EXPECT_NEAR(Ends(rectangle.Dashed({40, 30}, 50)).front().first.x, 20, 0.01f);

    const SvgPath circle = SvgPath::Ellipse({50, 50}, {10, 10}).Dashed({10, 5}, 0);
    // The circle is 20 pi, about 62.83, long and the pattern repeats every 15. The dash begun at
    // 60 has 2.83 left before the start and joins the first 10, which makes 12.83, or 20 pi - 50,
    // and leaves four dashes instead of five.
    ASSERT_EQ(circle.subpaths.size(), 4u);
    EXPECT_NEAR(LengthOf(circle.subpaths.back()), 20 * std::numbers::pi_v<float> - 50, 0.01f);
    // Points within each segment are tested as well as its ends, so a dash turned into a straight
    // chord would fail.
    for (const SvgPath::Subpath& dash : circle.subpaths)
        for (const SvgPath::Segment& s : dash.segments)
            for (float t : {0.0f, 0.3f, 0.5f, 1.0f})
                EXPECT_NEAR(Vector2::Distance(s.Between(0, t).to, {50, 50}), 10, 0.01f);
}

TEST(SvgDashes, ReadPathDataAsSvgDoesAndDropWhatFollowsAnError) {
    const auto length = [](std::string_view data) {
        float total = 0;
        for (const SvgPath::Subpath& subpath : SvgPath::FromData(data).subpaths)
            total += LengthOf(subpath);
        return total;
    };
    EXPECT_NEAR(length("m10 10 h20 v20 h-20 z"), 80, 0.01f);
    EXPECT_NEAR(length("M0,0L10-0 20 0"), 20, 0.01f);
    EXPECT_NEAR(length("M0 0 A10 10 0 0 1 20 0"), 10 * std::numbers::pi_v<float>, 0.01f);
    // Arc flags are single digits, so "1020" reads as flags 1 and 0, then x = 20. A radius of 5
    // cannot span 20 and is scaled up to 10, which gives a half circle again.
    EXPECT_NEAR(length("M0 0 a5 5 0 1020 0"), 10 * std::numbers::pi_v<float>, 0.01f);
    // T mirrors the last control point about the current point: (10, 0) about (10, 10) gives (10,
    // 20). S below does the same with (10, 10) about (10, 0).
    EXPECT_NEAR(length("M0 0 Q10 0 10 10 T10 30"), length("M0 0 Q10 0 10 10 Q10 20 10 30"), 0.01f);
    EXPECT_NEAR(length("M0 0 C0 10 10 10 10 0 S20 -10 20 0"),
                length("M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"), 0.01f);
    EXPECT_NEAR(length("M0 0 L10 0 L20"), 10, 0.01f);
    EXPECT_NEAR(length("M0 0 L10 0 X L30 0"), 10, 0.01f);

    // Closing takes the current point back to (0, 0), so the relative move lands on (20, 0) and
    // not on (30, 10).
    const SvgPath twice = SvgPath::FromData("M0 0 h10 v10 z m20 0 h10");
    ASSERT_EQ(twice.subpaths.size(), 2u);
    EXPECT_TRUE(twice.subpaths[0].closed);
    ExpectNear(twice.subpaths[1].segments[0].from, {20, 0}, "after the close");
}

TEST(SvgDashes, ARoundCappedDashedRingIsDrawnAsItsArcs) {
    // Each dash of the ring on its own, as arcs; the last one runs on over the start.
    constexpr float Radius = 42, Dash = 14, Gap = 9;
    const float around = 2 * std::numbers::pi_v<float> * Radius;
    std::string arcs;
    // Starts at the second dash, since the first is drawn as the tail of the last. The ring is
    // about 263.9 long, so the dash begun at 253 would end at 267 and is carried on to 263.9 + 14.
    for (float from = Dash + Gap; from < around; from += Dash + Gap) {
        const float to = from + Dash > around ? around + Dash : from + Dash;
        const auto point = [&](float along) {
            return fmt::format("{:.4f} {:.4f}", 50 + Radius * std::cos(along / Radius),
                               50 + Radius * std::sin(along / Radius));
        };
        arcs += fmt::format("M{}A42 42 0 0 1 {}", point(from), point(to));
    }
    const std::string dashed = Svg(R"(<circle cx="50" cy="50" r="42" fill="none" stroke="navy"
        stroke-width="9" stroke-dasharray="14 9" stroke-linecap="round"/>)");
    const std::string cut = Svg(fmt::format(R"(<path d="{}" fill="none" stroke="navy"
        stroke-width="9" stroke-linecap="round"/>)",
                                            arcs));
    const Picture drawn = Picture::FromSvg(dashed, 4).value();
    const Picture expected = Picture::FromSvg(cut, 4).value();
    EXPECT_LT(Differences(drawn, expected), 20);
}

TEST(SvgDashes, ClosedShapesThatEndInADashAreInkedOnlyAlongTheirOutlineAndWithGaps) {
    constexpr float Scale = 2, HalfWidth = 3;
    // Each side gets about 500 points whatever its length, so the share of bare points below is
    // not weighted by length.
    const auto along = [](Vector2 a, Vector2 b, std::vector<Vector2>& points) {
        for (float t = 0; t <= 1; t += 0.002f)
            points.push_back(Vector2::Lerp(a, b, t));
    };
    const auto arc = [](Vector2 centre, Vector2 radii, float from, float to,
                        std::vector<Vector2>& points) {
        for (float a = from; a <= to; a += 0.002f)
            points.push_back(centre + Vector2(radii.x * std::cos(a), radii.y * std::sin(a)));
    };
    constexpr float Quarter = std::numbers::pi_v<float> / 2;
    // These outlines repeat by hand the geometry of the shapes in cases, so a change to one needs
    // the same change to the other.
    std::vector<Vector2> triangle, box, oval;
    along({20, 20}, {80, 20}, triangle);
    along({80, 20}, {50, 80}, triangle);
    along({50, 80}, {20, 20}, triangle);
    along({25, 25}, {75, 25}, box);
    along({85, 35}, {85, 65}, box);
    along({75, 75}, {25, 75}, box);
    along({15, 65}, {15, 35}, box);
    for (int corner = 0; corner < 4; ++corner) {
        const Vector2 centres[] = {{75, 35}, {75, 65}, {25, 65}, {25, 35}};
        arc(centres[corner], {10, 10}, (corner - 1) * Quarter, corner * Quarter, box);
    }
    arc({50, 50}, {40, 25}, 0, 4 * Quarter, oval);
    // Each pattern ends partway through a dash. The triangle is about 194.2 long and 11 rounds of
    // 17 make 187, so it ends 7.2 into a dash of 12. The markup is left open for the shared stroke
    // attributes added in the loop.
    const std::pair<std::string_view, const std::vector<Vector2>*> cases[] = {
        {R"(<path d="M20 20 L80 20 L50 80 Z" stroke-dasharray="12 5" stroke-linejoin="round")",
         &triangle},
        {R"(<rect x="15" y="25" width="70" height="50" rx="10" stroke-dasharray="9 8"
            stroke-linecap="round")",
         &box},
        {R"(<ellipse cx="50" cy="50" rx="40" ry="25" stroke-dasharray="10 6"
            stroke-dashoffset="3")",
         &oval},
    };
    for (const auto& [shape, outline] : cases) {
        const Picture drawn =
            Picture::FromSvg(
                Svg(fmt::format(R"({} fill="none" stroke="navy" stroke-width="6"/>)", shape)),
                Scale)
                .value();
        int inked = 0, astray = 0;
        for (int y = 0; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x) {
                // Faintly covered pixels at the edge of the stroke are not counted as ink.
                if (drawn.At(x, y).a < 160)
                    continue;
                const Vector2 spot((x + 0.5f) / Scale, (y + 0.5f) / Scale);
                const auto nearest = std::ranges::min(
                    *outline, {}, [&](Vector2 p) { return Vector2::Distance(p, spot); });
                ++inked;
                // The margin of 0.75 units is one and a half pixels at this scale. Ink cutting
                // across the shape, as from a dash closed back to its own start, would lie farther
                // off.
                astray += Vector2::Distance(nearest, spot) > HalfWidth + 0.75f;
            }
        const auto bare = std::ranges::count_if(*outline, [&](Vector2 p) {
            return drawn.At(static_cast<int>(p.x * Scale), static_cast<int>(p.y * Scale)).a < 100;
        });
        // Without this an empty picture would pass the check for stray ink.
        EXPECT_GT(inked, 2000) << shape;
        EXPECT_EQ(astray, 0) << shape;
        EXPECT_GT(bare, std::ssize(*outline) / 20) << shape;
    }
}

TEST(SvgDashes, AShapeKeepsItsFillUnderTheDashesAndGroupsPassThemOn) {
    // The stroke covers 5 to 15 across the top edge, and the first dash runs from x = 10 to 30,
    // followed by a gap up to 50.
    const Picture drawn =
        Picture::FromSvg(Svg(R"(<g style="stroke-dasharray: 20px, 20"><rect x="10" y="10"
            width="80" height="80" fill="#00FF00" stroke="#FF0000" stroke-width="10"/></g>)"))
            .value();
    const Color32 green(0, 255, 0), red(255, 0, 0);
    EXPECT_EQ(drawn.At(50, 50), green);
    EXPECT_EQ(drawn.At(20, 10), red);
    EXPECT_EQ(drawn.At(40, 7).a, 0);
    // In the gap and within the stroke's band, yet inside the rectangle, so the fill shows. At y =
    // 7 above, the same gap lies outside the fill and stays clear.
    EXPECT_EQ(drawn.At(40, 12), green);

    const std::string plain = Svg(R"(<path d="M0 0 L10 10" stroke="red"/>)");
    EXPECT_EQ(CutSvgDashes(plain), plain);
    // A dash length in percent is not cut: the text comes back unchanged.
    const std::string percent = Svg(R"(<path d="M0 0 L10 10" stroke-dasharray="5%"/>)");
    EXPECT_EQ(CutSvgDashes(percent), percent);
}
