#pragma once

#include "engine/render/mesh/mesh_data.h"

#include <optional>

namespace Engine {

/// One corner of a facet. What is unset is left for an enclosing group to fill in.
struct FacetCorner {
    Vector3 position;
    Vector2 uv;
    Vector3 normal;
    std::optional<Color> color;
    float sway = 0;
    /// Blend shape numbers, each with how far it moves this corner.
    std::vector<std::pair<int, Vector3>> morphs;
};

struct Facet {
    static constexpr int Unset = -1;

    std::array<FacetCorner, 3> corners;
    float glow = 0;
    int material = Unset;
    int boneChain = Unset;

    Vector3 GetCenter() const;
};

/// Loose triangles: what a mesh is made of while its shapes are bent, painted and copied.
class Facets {
public:
    /// Skips a triangle without area.
    void AddTriangle(const FacetCorner& a, const FacetCorner& b, const FacetCorner& c);
    /// Seen from outside, rows run upward and columns to the right. `cornerAt(row, column)` is
    /// asked from 0 to the counts, inclusive.
    void AddGrid(int rows, int columns, const std::function<FacetCorner(int, int)>& cornerAt);
    void Append(Facets other);
    /// Room for `count` more triangles, so that adding them moves none of those already here.
    void Reserve(size_t count);

    Bounds ComputeBounds() const;
    void Transform(const Matrix4& transform);
    /// Faces that meet at less than the angle are shaded as one surface.
    void ComputeNormals(float creaseDegrees);

    template <class Visit>
    void ForEachCorner(Visit visit) {
        for (Facet& facet : m_Facets) {
            for (FacetCorner& corner : facet.corners)
                visit(corner);
        }
    }

    size_t GetCount() const { return m_Facets.size(); }
    auto begin() { return m_Facets.begin(); }
    auto end() { return m_Facets.end(); }
    auto begin() const { return m_Facets.begin(); }
    auto end() const { return m_Facets.end(); }

private:
    std::vector<Facet> m_Facets;
};

}
