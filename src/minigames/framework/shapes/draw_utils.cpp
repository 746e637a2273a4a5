/*
 * Builds triangle meshes for flat shapes: pies, rings, lines, dashes and rounded rectangles. Most
 * drawing functions clear the mesh, add their vertices in the order that a fan or a strip expects,
 * and then join them by counting every vertex in the mesh, so nothing else may be in it at that
 * point. A dashed line instead draws each dash in a scratch mesh and appends it. Separately, an
 * outline can be cut into triangles by clipping its corners one at a time; the result is a list of
 * indices into the caller's points.
 */
#include "minigames/framework/shapes/draw_utils.h"

#include <numeric>

namespace Dudu::ShapeTopology {

std::vector<int> TriangleFan(int total) {
    std::vector<int> indices;
    for (int i = 0; i < total; ++i) {
        // All triangles share vertex 0: two of them give 0, 2, 1 and 0, 3, 2. A rim that runs
        // counter-clockwise, with y up, thus gets clockwise triangles.
        indices.insert(indices.end(), {0, i + 2, i + 1});
    }
    return indices;
}

std::vector<int> TriangleStrip(int total) {
    std::vector<int> indices;
    for (int i = 0; i < total; ++i) {
        // Odd triangles swap their last two corners so that all wind the same way: 0, 1, 2, then
        // 1, 3, 2, then 2, 3, 4.
        indices.insert(indices.end(), {i, i + 1 + i % 2, i + 2 - i % 2});
    }
    return indices;
}

std::vector<int> TriangleQuad(int total) {
    std::vector<int> indices;
    for (int i = 0; i < 4 * total; i += 4) {
        // Quads share no vertices: the second takes 4 to 7, as 4, 5, 6 and 6, 7, 4.
        indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
    }
    return indices;
}

}

namespace Dudu::Polygon {

namespace {

/// Whether a corner turns left and holds none of the other points that are `left`.
bool Snip(std::span<const Vector2> points, std::array<int, 3> ear, std::span<const int> left) {
    const Vector2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
    // The strict test refuses a flat corner, whose three points lie on one line.
    return Vector2::Cross(b - a, c - a) > 0 && std::ranges::none_of(left, [&](int other) {
               // Where an outline comes back to a point, as a full disc's does, the twin is no
               // obstacle.
               const Vector2 point = points[other];
               // The ear's own corners are still in the list, and comparing by value passes over
               // them too.
               return point != a && point != b && point != c && InsideTriangle(a, b, c, point);
           });
}

}

// The area is signed: positive for a counter-clockwise outline with y up, negative for a clockwise
// one. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float Area(std::span<const Vector2> points) {
    float sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        sum += Vector2::Cross(points[i], points[(i + 1) % points.size()]);
    }
    return sum / 2;
}

// Expects the corners counter-clockwise; a point on an edge counts as inside.
bool InsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return Vector2::Cross(c - b, point - b) >= 0 && Vector2::Cross(b - a, point - a) >= 0 &&
           Vector2::Cross(a - c, point - c) >= 0;
}

// Cuts one ear at a time until two points are left, so n points give n - 2 triangles. A
// counter-clockwise square first loses point 0 as ear 3, 0, 1, then yields 1, 2, 3; reversed, that
// is 3, 2, 1, 1, 0, 3. Fewer than three points give none.
std::vector<int> Triangulate(std::span<const Vector2> points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    // Snip accepts left turns alone, so a clockwise outline is walked backward.
    if (Area(points) <= 0)
        std::ranges::reverse(left);

    std::vector<int> indices;
    size_t attempts = 2 * left.size();
    for (size_t tip = left.size() - 1; left.size() > 2;) {
        // Two laps without an ear, as a self-crossing outline may cause, end the search with the
        // triangles cut so far.
        if (attempts-- == 0)
            return indices;
        const size_t before = tip < left.size() ? tip : 0;
        tip = (before + 1) % left.size();
        const std::array ear = {left[before], left[tip], left[(tip + 1) % left.size()]};
        if (Snip(points, ear, left)) {
            indices.insert(indices.end(), ear.begin(), ear.end());
            left.erase(left.begin() + tip);
            attempts = 2 * left.size();
        }
    }
    // Ears are cut counter-clockwise; reversing the whole list turns each triangle clockwise, as
    // the fan's are.
    std::ranges::reverse(indices);
    return indices;
}

}

namespace Dudu::DrawUtils {

namespace {

constexpr float FullTurn = 2 * Math::Pi;
constexpr Vector2 MiddleUv{0.5f, 0.5f};

Vector2 Toward(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

float AngleAt(const Arc& arc, int step) {
    // An arc of n steps has n + 1 points, from step 0 to step n; the lower bound of 1 avoids
    // dividing by zero when there are no steps.
    return arc.from + (arc.to - arc.from) * float(step) / float(std::max(arc.steps, 1));
}

/// A point of the rim, or `inset` inside it, with its place in a picture that spans the ellipse.
void AddRimVertex(UiMesh& vh, const Arc& arc, int step, float inset, Color color) {
    const Vector2 direction = Toward(AngleAt(arc, step));
    // With radius (10, 5) and inset 2, the point at angle 0 lies 8 from the centre and has u 0.9.
    // Without an inset the division is skipped, so a radius of 0 does no harm.
    const Vector2 share =
        inset == 0 ? Vector2::One : Vector2(1 - inset / arc.radius.x, 1 - inset / arc.radius.y);
    vh.AddVertex(arc.position + Vector2::Scale(direction, arc.radius - Vector2::One * inset),
                 MiddleUv + Vector2::Scale(direction, share) / 2, color);
}

void JoinAsStrip(UiMesh& vh) {
    AddIndices(vh, ShapeTopology::TriangleStrip(int(vh.GetVertices().size()) - 2));
}

void JoinAsFan(UiMesh& vh) {
    AddIndices(vh, ShapeTopology::TriangleFan(int(vh.GetVertices().size()) - 2));
}

/// By Ramanujan's second approximation.
float GetPerimeter(Vector2 radius) {
    // For a circle q is 0 and the result is exactly 2 pi r.
    const float sum = radius.x + radius.y;
    const float q = 3 * std::pow((radius.x - radius.y) / sum, 2.0f);
    return Math::Pi * sum * (1 + q / (10 + std::sqrt(4 - q)));
}

/// The part of a sprite's picture inside its borders.
Rect GetInnerUv(const Sprite& sprite) {
    const Rect& outer = sprite.GetUvRect();
    const Vector4 border = sprite.GetBorder();
    // Borders are in pixels, so they are scaled to the picture's share: 10 of 100 pixels across a
    // u range of 0.5 make 0.05.
    const Vector2 pixel(outer.width / sprite.GetSize().x, outer.height / sprite.GetSize().y);
    return Rect::FromMinMax(outer.Min() + Vector2::Scale(pixel, {border.x, border.y}),
                            outer.Max() - Vector2::Scale(pixel, {border.z, border.w}));
}

}

void AddIndices(UiMesh& vh, std::span<const int> indices) {
    // Adding 2 to the index, rather than taking it from the unsigned size, keeps an empty list
    // from wrapping round; a leftover pair is ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        vh.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
    }
}

void DrawArc(UiMesh& vh, const Arc& arc, Color color) {
    vh.Clear();
    vh.AddVertex(arc.position, MiddleUv, color);
    for (int step = 0; step <= arc.steps; ++step) {
        AddRimVertex(vh, arc, step, 0, color);
    }
    JoinAsFan(vh);
}

void DrawCone(UiMesh& vh, const Arc& arc, float width, Color color) {
    vh.Clear();
    for (int step = 0; step <= arc.steps; ++step) {
        AddRimVertex(vh, arc, step, 0, color);
        AddRimVertex(vh, arc, step, width, color);
    }
    JoinAsStrip(vh);
}

void DrawCone(UiMesh& vh, const Arc& arc, float lineWidth, Color color, const BandLook& look) {
    vh.Clear();
    // For radius 10 and line width 4, a centred band runs from 8 to 12, another from 6 to 10.
    const Vector2 outer = arc.radius + Vector2::One * (look.isCenterAligned ? lineWidth / 2 : 0);
    const Vector2 inner = outer - Vector2::One * lineWidth;
    const auto addSegment = [&](float angle, float u, const Rect& rows) {
        vh.AddVertex(arc.position + Vector2::Scale(outer, Toward(angle)), {u, rows.y}, color);
        vh.AddVertex(arc.position + Vector2::Scale(inner, Toward(angle)), {u, rows.YMax()}, color);
    };
    const Ref<Sprite> sprite = look.sprite;
    const Rect middle = sprite ? GetInnerUv(*sprite) : Rect(0, 0, 1, 1);
    const bool hasCaps =
        sprite && look.isBordersUsed && sprite->GetBorder().x != 0 && arc.to != arc.from;
    // The angle that covers one unit of the rim: 0.01 radians on a circle of radius 100, so a
    // border of 20 makes a cap of 0.2. Its sign follows the arc's direction, which keeps both caps
    // outside the arc when it runs backward.
    const float anglePerPixel = Math::Sign(arc.to - arc.from) * FullTurn / GetPerimeter(arc.radius);

    if (hasCaps) {
        const float cap = anglePerPixel * sprite->GetBorder().x * look.borderStartScaleFactor;
        addSegment(arc.from - cap, sprite->GetUvRect().x, sprite->GetUvRect());
    }
    for (int step = 0; step <= arc.steps; ++step) {
        const float angle = AngleAt(arc, step);
        // Stretched, the picture spans a full turn, so half a turn shows half of it. Otherwise
        // each step shows it whole, mirrored every second time because neighbouring steps share
        // vertices.
        const float along =
            look.isStretchToFill ? std::abs(angle - arc.from) / FullTurn : float(step % 2);
        addSegment(angle, Math::Lerp(middle.x, middle.XMax(), along), middle);
    }
    if (hasCaps) {
        const float cap = anglePerPixel * sprite->GetBorder().z * look.borderEndScaleFactor;
        addSegment(arc.to + cap, sprite->GetUvRect().XMax(), sprite->GetUvRect());
    }
    JoinAsStrip(vh);
}

void DrawLine(UiMesh& vh, std::span<const Vector2> positions, float width, Color color,
              const Curve& widthCurve) {
    vh.Clear();
    const int last = int(positions.size()) - 1;
    std::vector<float> lengths(positions.size(), 0);
    for (int i = 1; i <= last; ++i)
        lengths[i] = lengths[i - 1] + Vector2::Distance(positions[i - 1], positions[i]);
    const float total = last > 0 ? lengths[last] : 0;
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the point before to the point after, so a bend gets one slanted
        // pair of vertices that both its pieces share. At either end the point itself stands in
        // for the missing neighbour.
        const Vector2 along = positions[std::min(i + 1, last)] - positions[std::max(i - 1, 0)];
        const float u = i % 2 == 0 ? 1 : 0;
        const float share = total > 0 ? lengths[i] / total : 0;
        const float thickness =
            widthCurve.keys.empty() ? width : width * widthCurve.Evaluate(share);
        vh.AddVertex(positions[i], {u, 0}, color);
        // The given positions form one edge of the line, and its whole thickness lies to one side
        // of them.
        vh.AddVertex(positions[i] + along.Normalized().Perpendicular() * thickness, {u, 1}, color);
    }
    JoinAsStrip(vh);
}

std::vector<std::vector<Vector2>> GetDashes(std::span<const Vector2> positions,
                                            const DashPattern& pattern) {
    std::vector<std::vector<Vector2>> dashes;
    const float period = pattern.dash + std::max(pattern.gap, 0.0f);
    if (positions.size() < 2 || pattern.dash <= 0 || period <= 0)
        return dashes;
    std::vector<float> lengths(positions.size(), 0);
    for (size_t i = 1; i < positions.size(); ++i)
        lengths[i] = lengths[i - 1] + Vector2::Distance(positions[i - 1], positions[i]);
    const float total = lengths.back();
    const auto pointAt = [&](float along) {
        // Finds the first point farther along than the place asked for; the clamp keeps a piece
        // before it even at the very end of the line.
        const size_t after = size_t(std::ranges::upper_bound(lengths, along) - lengths.begin());
        const size_t end = std::clamp<size_t>(after, 1, positions.size() - 1);
        const float piece = lengths[end] - lengths[end - 1];
        const float t = piece > 0 ? (along - lengths[end - 1]) / piece : 0;
        return Vector2::Lerp(positions[end - 1], positions[end], Math::Clamp01(t));
    };
    // Starting at or before 0 lets the offset cut into the first dash. Dash 3, gap 2 and offset 1
    // on a line of length 10 start at -1, 4 and 9, and give 0 to 2, 4 to 7 and 9 to 10.
    for (float start = -Math::Repeat(pattern.offset, period); start < total; start += period) {
        const float from = std::max(start, 0.0f);
        const float to = std::min(start + pattern.dash, total);
        if (to <= from)
            continue;
        std::vector<Vector2> dash = {pointAt(from)};
        // Points inside the dash are kept so that it bends with the line; the strict bounds avoid
        // doubling its two ends.
        for (size_t i = 0; i < positions.size(); ++i)
            if (lengths[i] > from && lengths[i] < to)
                dash.push_back(positions[i]);
        dash.push_back(pointAt(to));
        dashes.push_back(std::move(dash));
    }
    return dashes;
}

void DrawDashedLine(UiMesh& vh, std::span<const Vector2> positions, float width, Color color,
                    const DashPattern& pattern) {
    vh.Clear();
    UiMesh piece;
    std::vector<int> indices;
    for (const std::vector<Vector2>& dash : GetDashes(positions, pattern)) {
        // DrawLine clears the mesh it is given, so it cannot draw straight into the one that
        // gathers the dashes.
        DrawLine(piece, dash, width, color);
        indices.assign(piece.GetIndices().begin(), piece.GetIndices().end());
        vh.AddTriangles(piece.GetVertices(), indices);
    }
}

void DrawRoundRect(UiMesh& vh, const Rect& rect, const CornerRadii& radii, int steps, Color color,
                   std::optional<float> borderWidth) {
    // Counter-clockwise from the corner where x and y are both largest, so corner n begins at n
    // quarter turns; the radii are read in the same order.
    constexpr Vector2 Sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    vh.Clear();
    const auto addVertex = [&](Vector2 offset) {
        vh.AddVertex(rect.Center() + offset,
                     MiddleUv + Vector2(offset.x / rect.width, offset.y / rect.height), color);
    };
    const auto addRimPoint = [&](int corner, int step) {
        const float radius = radii[corner];
        // In a 100 by 60 rectangle with radius 10, the first corner's arc is centred at (40, 20)
        // from the middle and runs from (50, 20) to (40, 30). Joining it to the next corner's
        // first point makes the straight side.
        const Vector2 center =
            Vector2::Scale(Sides[corner], rect.Size() / 2 - Vector2::One * radius);
        const Vector2 direction =
            Toward((float(corner) + float(step) / float(std::max(steps, 1))) * FullTurn / 4);
        addVertex(center + direction * radius);
        if (borderWidth)
            addVertex(center + direction * (radius - *borderWidth));
    };

    // A filled shape needs its middle as vertex 0, the hub of the fan; a border is a strip of
    // outer and inner pairs and has none.
    if (!borderWidth)
        addVertex({});
    for (int corner = 0; corner < std::ssize(Sides); ++corner) {
        for (int step = 0; step <= steps; ++step) {
            addRimPoint(corner, step);
        }
    }
    // Repeating the first rim point closes the outline; without it the side between the last
    // corner and the first would stay open.
    addRimPoint(0, 0);
    borderWidth ? JoinAsStrip(vh) : JoinAsFan(vh);
}

}
