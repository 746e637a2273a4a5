/*
 * Collects loose triangles, moves them and works out normals that make neighbouring faces look
 * smooth or sharp. Each facet owns its three corners, so faces share a normal by finding corners
 * that lie at one place. ComputeNormals overwrites the normals from the positions, while Transform
 * carries the present ones along, so the order of the two matters.
 */
#include "engine/render/mesh/recipe/facets.h"

namespace Engine {

namespace {

// Places are compared after rounding to this grid, so 0.5 becomes 4096 and corners a rounding
// error apart can still meet.
constexpr float WeldsPerUnit = 8192;
constexpr float SmallestDoubledArea = 1e-9f;

Vector3 DoubledArea(const Vector3& a, const Vector3& b, const Vector3& c) {
    return Vector3::Cross(b - a, c - a);
}

/// A face as one of its corners sees it.
struct CornerFace {
    Vector3Int place;
    Vector3 normal;
    float weight;
    // Points into the facet itself, so no facets may be added or removed while touches are in use.
    FacetCorner* corner;
};

/// Weighing by area keeps large faces flat beside their small bevels.
void AddTouches(Facet& facet, std::vector<CornerFace>& touches) {
    auto& corners = facet.corners;
    const Vector3 area = DoubledArea(corners[0].position, corners[1].position, corners[2].position);
    // A transform can flatten a facet after AddTriangle let it in; the floor keeps the division
    // below from being by zero.
    const float size = std::max(area.Length(), SmallestDoubledArea);
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = corners[i].position, cell = at * WeldsPerUnit;
        // The cross product has the same length at each corner, so with the dot product of the two
        // edges it gives the corner's angle: a dot of 0 gives half of pi.
        const float angle = std::atan2(size, Vector3::Dot(corners[(i + 1) % 3].position - at,
                                                          corners[(i + 2) % 3].position - at));
        touches.push_back(
            {{Math::RoundToInt(cell.x), Math::RoundToInt(cell.y), Math::RoundToInt(cell.z)},
             area / size,
             size * angle,
             &corners[i]});
    }
}

void ShareNormals(std::span<const CornerFace> meeting, float creaseCosine) {
    for (const CornerFace& touch : meeting) {
        Vector3 sum;
        for (const CornerFace& other : meeting) {
            // Each corner picks partners by its own face, so corners at one place can end with
            // different normals, which shows as a hard edge.
            if (Vector3::Dot(touch.normal, other.normal) >= creaseCosine)
                sum += other.normal * other.weight;
        }
        const float length = sum.Length();
        touch.corner->normal = length > 0 ? sum / length : touch.normal;
    }
}

}

Vector3 Facet::GetCenter() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3;
}

void Facets::AddTriangle(const FacetCorner& a, const FacetCorner& b, const FacetCorner& c) {
    const bool hasTwins =
        a.position == b.position || b.position == c.position || c.position == a.position;
    // A grid row whose corners all fall on one point thus gives one triangle for each cell in
    // place of two.
    if (!hasTwins && DoubledArea(a.position, b.position, c.position).Length() > SmallestDoubledArea)
        m_Facets.push_back({{a, b, c}});
}

void Facets::AddGrid(int rows, int columns, const std::function<FacetCorner(int, int)>& cornerAt) {
    std::vector<FacetCorner> below, above;
    Reserve(static_cast<size_t>(rows) * columns * 2);
    for (int row = 0; row <= rows; ++row) {
        below = std::exchange(above, {});
        for (int column = 0; column <= columns; ++column)
            above.push_back(cornerAt(row, column));
        for (int column = 0; row > 0 && column < columns; ++column) {
            AddTriangle(below[column], above[column], above[column + 1]);
            AddTriangle(below[column], above[column + 1], below[column + 1]);
        }
    }
}

void Facets::Append(Facets other) {
    if (m_Facets.empty())
        m_Facets = std::move(other.m_Facets);
    else {
        Reserve(other.m_Facets.size());
        m_Facets.insert(m_Facets.end(), std::make_move_iterator(other.m_Facets.begin()),
                        std::make_move_iterator(other.m_Facets.end()));
    }
}

void Facets::Reserve(size_t count) {
    // Growing by at least half keeps many small additions from moving everything each time.
    const size_t needed = m_Facets.size() + count;
    if (needed > m_Facets.capacity())
        m_Facets.reserve(std::max(needed, m_Facets.capacity() + m_Facets.capacity() / 2));
}

Bounds Facets::ComputeBounds() const {
    if (m_Facets.empty())
        return {};
    Vector3 min = m_Facets.front().corners[0].position, max = min;
    for (const Facet& facet : m_Facets) {
        for (const FacetCorner& corner : facet.corners) {
            min = Vector3::Min(min, corner.position);
            max = Vector3::Max(max, corner.position);
        }
    }
    return Bounds::FromMinMax(min, max);
}

void Facets::Transform(const Matrix4& transform) {
    if (transform == Matrix4::Identity)
        return;
    const Matrix4 normalMatrix = NormalMatrixOf(transform);
    ForEachCorner([&](FacetCorner& corner) {
        corner.position = transform.MultiplyPoint(corner.position);
        corner.normal = normalMatrix.MultiplyVector(corner.normal).Normalized();
        // Offsets are differences between points, so the translation must not be added to them.
        for (auto& [shape, offset] : corner.morphs)
            offset = transform.MultiplyVector(offset);
    });
    // A mirroring transform reverses the winding, and the swap keeps the front side facing out.
    if (transform.Determinant() < 0) {
        for (Facet& facet : m_Facets)
            std::swap(facet.corners[1], facet.corners[2]);
    }
}

void Facets::ComputeNormals(float creaseDegrees) {
    std::vector<CornerFace> touches;
    touches.reserve(m_Facets.size() * 3);
    for (Facet& facet : m_Facets)
        AddTouches(facet, touches);
    // Brings corners at one place side by side; being stable, it keeps them in facet order, so the
    // sums come out alike each time.
    std::ranges::stable_sort(touches, {}, &CornerFace::place);

    const float creaseCosine = std::cos(creaseDegrees * Math::DegToRad);
    for (auto first = touches.begin(); first != touches.end();) {
        const auto last = std::find_if(first, touches.end(), [&](const CornerFace& touch) {
            return touch.place != first->place;
        });
        ShareNormals({first, last}, creaseCosine);
        first = last;
    }
}

}
