/*
 * Sweeps from left to right over all sides at once and builds convex polygons as it goes.
 * ListSides flattens the outlines, ListCuts finds where the strips begin and end, and
 * WeighOutlines tells holes from solids. For each strip FindFilled gives pairs of floor and roof,
 * which extend an open piece through TryToExtend or start a new one. Close finishes a piece that
 * found no successor. The strips must be visited in ascending order.
 */
#include "engine/physics2d/convex_pieces.h"

// The plane is cut into vertical strips at every corner and crossing. Within a strip no sides
// cross, so the filled parts are trapezoids; neighbours are joined while the result stays convex.

namespace Engine {

namespace {

constexpr double SameCoordinate = 1e-6;
constexpr double SameSlope = 1e-5;
constexpr float WeldDistance = 1e-3f;
constexpr float LeastArea = 1e-5f;

/// A side of an outline, from left to right.
struct Side {
    double left, right, heightAtLeft, slope;
    size_t outline;
    int winding;

    double HeightAt(double x) const {
        // A cut merged with its neighbour can lie slightly outside the side. Without the clamp, a
        // slope of 100000 would turn an overshoot of 0.000001 into a height error of 0.1.
        return heightAtLeft + slope * (std::clamp(x, left, right) - left);
    }
};

/// A piece that may still grow to the right.
struct Piece {
    Side floor, roof;
    Polygon floorCorners, roofCorners;
};

Vector2 PointOn(const Side& side, double x) {
    return {static_cast<float>(x), static_cast<float>(side.HeightAt(x))};
}

std::vector<Side> ListSides(const std::vector<Polygon>& outlines) {
    std::vector<Side> sides;
    for (size_t index = 0; index < outlines.size(); ++index) {
        const Polygon& outline = outlines[index];
        for (size_t i = 0; i < outline.size(); ++i) {
            Vector2 from = outline[i];
            Vector2 to = outline[(i + 1) % outline.size()];
            const int winding = from.x < to.x ? 1 : -1;
            if (winding < 0)
                std::swap(from, to);
            const double width = double{to.x} - from.x;
            const double rise = double{to.y} - from.y;
            // Vertical sides have no height to offer, and the ends of their neighbours already
            // give a cut there. The test also drops repeated corners and coordinates that are not
            // finite.
            if (width > 0 && std::isfinite(width + rise))
                sides.push_back({from.x, to.x, from.y, rise / width, index, winding});
        }
    }
    std::ranges::stable_sort(sides, {}, &Side::left);
    return sides;
}

std::vector<double> ListCuts(const std::vector<Side>& sides) {
    std::vector<double> cuts;
    for (auto a = sides.begin(); a != sides.end(); ++a) {
        cuts.insert(cuts.end(), {a->left, a->right});
        for (auto b = a + 1; b != sides.end() && b->left < a->right; ++b) {
            if (a->slope == b->slope)
                continue;
            // Both heights are taken at b->left, which the sorting places within a. With a rising
            // at slope 1 from (0, 0) and b falling at slope -1 from (1, 3), x = 1 + (3 - 1) / 2 =
            // 2.
            const double x =
                b->left + (b->heightAtLeft - a->HeightAt(b->left)) / (a->slope - b->slope);
            if (x > b->left && x < std::min(a->right, b->right))
                cuts.push_back(x);
        }
    }
    std::ranges::sort(cuts);
    const auto repeats =
        std::ranges::unique(cuts, [](double a, double b) { return b - a < SameCoordinate; });
    cuts.erase(repeats.begin(), repeats.end());
    return cuts;
}

bool Encloses(const std::vector<Side>& sides, size_t outline, Vector2 point) {
    int winding = 0;
    for (const Side& side : sides) {
        // The half-open range counts a corner shared by two sides once. Inside a plain square only
        // the bottom side lies below the point; above the square the top side cancels it to 0.
        if (side.outline == outline && side.left <= point.x && point.x < side.right &&
            side.HeightAt(point.x) < point.y)
            winding += side.winding;
    }
    return winding != 0;
}

/// 1 for each outline that adds what it encloses, -1 for each hole.
std::vector<int> WeighOutlines(const std::vector<Polygon>& outlines,
                               const std::vector<Side>& sides) {
    std::vector<int> weights(outlines.size(), 1);
    for (size_t inner = 0; inner < outlines.size(); ++inner) {
        for (size_t outer = 0; outer < outlines.size(); ++outer) {
            const auto isInside = [&](Vector2 point) { return Encloses(sides, outer, point); };
            // Each enclosing outline flips the sign, so an island within a hole is flipped twice
            // and adds again.
            if (inner != outer && std::ranges::all_of(outlines[inner], isInside))
                weights[inner] = -weights[inner];
        }
    }
    return weights;
}

/// The floor and roof of each filled stretch of the vertical line at `x`.
std::vector<std::pair<Side, Side>> FindFilled(const std::vector<Side>& sides,
                                              const std::vector<int>& weights, double x) {
    std::vector<Side> crossed;
    std::ranges::copy_if(sides, std::back_inserter(crossed),
                         [&](const Side& side) { return side.left <= x && x < side.right; });
    std::ranges::stable_sort(crossed, {}, [&](const Side& side) { return side.HeightAt(x); });

    std::vector<std::pair<Side, Side>> filled;
    std::vector<int> windings(weights.size());
    int depth = 0;
    for (const Side& side : crossed) {
        const bool wasFilled = depth > 0;
        int& winding = windings[side.outline];
        // An outline counts toward the depth once, however often it winds, so its old share comes
        // out before its winding changes.
        depth -= winding != 0 ? weights[side.outline] : 0;
        winding += side.winding;
        depth += winding != 0 ? weights[side.outline] : 0;
        // The roof is overwritten until the depth falls to 0. Squares spanning heights 0 to 2 and
        // 1 to 3 give depths 1, 2, 1, 0, and so one stretch from 0 to 3.
        if (wasFilled)
            filled.back().second = side;
        else if (depth > 0)
            filled.emplace_back(side, side);
    }
    return filled;
}

bool TryToExtend(Piece& piece, const Side& floor, const Side& roof, double x) {
    const auto meet = [&](const Side& a, const Side& b) {
        return std::abs(a.HeightAt(x) - b.HeightAt(x)) < WeldDistance / 10;
    };
    // A convex piece needs a floor that bends only upward and a roof that bends only downward, so
    // a negative turn on either means a dent.
    const double floorTurn = floor.slope - piece.floor.slope;
    const double roofTurn = piece.roof.slope - roof.slope;
    if (!meet(piece.floor, floor) || !meet(piece.roof, roof) ||
        std::min(floorTurn, roofTurn) < -SameSlope)
        return false;

    const bool floorBends = floorTurn > SameSlope;
    const bool roofBends = roofTurn > SameSlope;
    const size_t closingCorners = 2;
    // Close adds two corners, so six may be held here to end with at most eight. A full piece is
    // refused and a new one takes over at this cut.
    if (piece.floorCorners.size() + piece.roofCorners.size() + floorBends + roofBends >
        MaxPieceCorners - closingCorners)
        return false;
    if (floorBends)
        piece.floorCorners.push_back(PointOn(floor, x));
    if (roofBends)
        piece.roofCorners.push_back(PointOn(roof, x));
    piece.floor = floor;
    piece.roof = roof;
    return true;
}

float Area(const Polygon& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        const Vector2 a = outline[i - 1] - outline[0];
        const Vector2 b = outline[i] - outline[0];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

void Close(Piece& piece, double x, std::vector<Polygon>& finished) {
    Polygon& corners = piece.floorCorners;
    corners.insert(corners.end(), {PointOn(piece.floor, x), PointOn(piece.roof, x)});
    corners.insert(corners.end(), piece.roofCorners.rbegin(), piece.roofCorners.rend());

    const auto areApart = [](Vector2 a, Vector2 b) {
        return std::hypot(a.x - b.x, a.y - b.y) > WeldDistance;
    };
    Polygon welded = {corners.front()};
    for (const Vector2 corner : corners) {
        // The first corner is compared too: a piece that starts in a point ends its roof where its
        // floor began, and a triangle must keep three corners, not four.
        if (areApart(corner, welded.back()) && areApart(corner, welded.front()))
            welded.push_back(corner);
    }
    if (Area(welded) > LeastArea)
        finished.push_back(std::move(welded));
}

}

std::vector<Polygon> CutIntoConvexPieces(const std::vector<Polygon>& outlines) {
    const std::vector<Side> sides = ListSides(outlines);
    const std::vector<double> cuts = ListCuts(sides);
    const std::vector<int> weights = WeighOutlines(outlines, sides);

    std::vector<Polygon> finished;
    std::vector<Piece> open;
    for (size_t strip = 0; strip + 1 < cuts.size(); ++strip) {
        const double x = cuts[strip];
        std::vector<Piece> growing;
        for (const auto& [floor, roof] : FindFilled(sides, weights, (x + cuts[strip + 1]) / 2)) {
            auto piece = open.begin();
            while (piece != open.end() && !TryToExtend(*piece, floor, roof, x))
                ++piece;
            if (piece == open.end()) {
                growing.push_back({floor, roof, {PointOn(floor, x)}, {PointOn(roof, x)}});
            } else {
                growing.push_back(std::move(*piece));
                // Once taken out, the piece cannot be extended by a second stretch of the same
                // strip. Whatever stays in open has no successor and ends at x.
                open.erase(piece);
            }
        }
        for (Piece& piece : open)
            Close(piece, x, finished);
        open = std::move(growing);
    }
    for (Piece& piece : open)
        Close(piece, cuts.back(), finished);
    return finished;
}

}
