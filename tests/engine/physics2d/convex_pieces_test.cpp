/*
 * Checks the cutting of outlines into convex pieces, first against areas and piece counts worked
 * out by hand, then against random scribbles. For the scribbles, a point must lie in some piece
 * exactly when the outline winds about it, which the helpers find out in two independent ways.
 */
#include "engine/physics2d/convex_pieces.h"

#include "engine/base/random.h"

namespace Engine {
namespace {

// Sums signed areas, positive for counterclockwise pieces, so a piece wound the wrong way lowers
// the total instead of passing unseen.
float AreaOf(const std::vector<Polygon>& pieces) {
    float area = 0;
    for (const Polygon& piece : pieces) {
        for (size_t i = 0; i < piece.size(); ++i)
            area += Vector2::Cross(piece[i], piece[(i + 1) % piece.size()]) / 2;
    }
    return area;
}

// A point is in a counterclockwise convex piece if it is right of none of its edges; points on an
// edge count as inside.
bool Covers(const std::vector<Polygon>& pieces, Vector2 point) {
    return std::ranges::any_of(pieces, [&](const Polygon& piece) {
        for (size_t i = 0; i < piece.size(); ++i) {
            if (Vector2::Cross(piece[(i + 1) % piece.size()] - piece[i], point - piece[i]) < 0)
                return false;
        }
        return true;
    });
}

// Adds up the signed angles by which the outline turns about the point: 360 degrees for one
// counterclockwise lap, -360 for a clockwise one, near 0 from outside. Rounding takes off the
// float error.
int WindingAbout(const Polygon& outline, Vector2 point) {
    float degrees = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i] - point;
        const Vector2 to = outline[(i + 1) % outline.size()] - point;
        degrees += std::atan2(Vector2::Cross(from, to), Vector2::Dot(from, to)) * Math::RadToDeg;
    }
    return Math::RoundToInt(degrees / 360);
}

Polygon Square(float left, float bottom, float side) {
    return {
        {left, bottom}, {left + side, bottom}, {left + side, bottom + side}, {left, bottom + side}};
}

TEST(ConvexPieces, CoverWhatTheOutlinesEnclose) {
    // A path wholly inside another cuts a hole though both wind the same way, 9 - 1 = 8, while
    // paths that merely overlap are joined, 4 + 4 - 1 = 7. The bow tie's halves wind in opposite
    // ways and must both count, 1 + 1 = 2.
    const struct {
        const char* name;
        std::vector<Polygon> outlines;
        float area;
        size_t pieces;
    } cases[] = {
        {"square", {Square(0, 0, 2)}, 4, 1},
        {"clockwise diamond", {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}, 2, 1},
        {"cup", {{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}, 5, 3},
        {"bow tie", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}, 2, 2},
        {"hole", {Square(0, 0, 3), Square(1, 1, 1)}, 8, 4},
        {"overlapping paths", {Square(0, 0, 2), Square(1, 1, 2)}, 7, 3},
        {"no area", {{{0, 0}, {1, 1}, {2, 2}}, {{5, 5}}, {}}, 0, 0},
    };
    for (const auto& example : cases) {
        const std::vector<Polygon> pieces = CutIntoConvexPieces(example.outlines);
        EXPECT_NEAR(AreaOf(pieces), example.area, 1e-4f) << example.name;
        EXPECT_EQ(pieces.size(), example.pieces) << example.name;
    }
}

TEST(ConvexPieces, FillScribblesExactly) {
    Random::Seed(7);
    const auto anywhere = [] {
        return Vector2(Random::Range(0.0f, 5.0f), Random::Range(0.0f, 5.0f));
    };
    for (int scribble = 0; scribble < 20; ++scribble) {
        Polygon outline(14);
        std::ranges::generate(outline, anywhere);
        const std::vector<Polygon> pieces = CutIntoConvexPieces({outline});
        for (const Polygon& piece : pieces)
            ASSERT_LE(piece.size(), MaxPieceCorners);
        for (int sample = 0; sample < 50; ++sample) {
            const Vector2 point = anywhere();
            ASSERT_EQ(Covers(pieces, point), WindingAbout(outline, point) != 0) << scribble;
        }
    }
}

}
}
