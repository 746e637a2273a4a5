#pragma once

#include "engine/render/flat/spline.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {

/// A flat shape in its object's xy plane: an edge along a spline, and a fill if it is closed. It
/// may be edited every frame. Its textures repeat, in units of the world: however its object is
/// scaled, one copy of the fill's texture covers `tileSize` units across, and one of an edge's
/// texture `edgeTileSize` along the edge.
class SplineShape final : public Renderer {
public:
    const Spline& GetSpline() const { return m_Spline; }
    /// To change it; ask again for later changes. The collider waits for `BakeCollider`.
    Spline& EditSpline();
    bool IsClosed() const { return m_Closed; }
    void SetClosed(bool isClosed);
    /// Pieces for each curved stretch, for the drawing and the collider alike.
    int GetDetail() const { return m_Detail; }
    void SetDetail(int detail);
    Color GetFillColor() const { return m_FillColor; }
    void SetFillColor(Color color);
    Color GetEdgeColor() const { return m_EdgeColor; }
    void SetEdgeColor(Color color);

    /// The line that colliders follow, in the object's space.
    std::vector<Vector2> GetColliderOutline() const;
    /// Gives that line to the polygon and edge colliders on its object. Done by itself at creation.
    void BakeCollider();
    Bounds GetBounds() const override;

private:
    struct Edge {
        Gpu::FlatMesh band;
        int textureIndex = 0;
    };

    void OnCreate() override;
    void OnFieldsChanged() override { m_IsStale = true; }
    void Submit(DrawList& list) override;
    void BuildFill(std::span<const Spline::Sample> samples, Vector2 scale);
    void BuildEdges(std::vector<Spline::Sample> samples, Vector2 scale);
    /// The fill's and the edges' textures are made to repeat.
    void RepeatTextures() const;

    Spline m_Spline;
    bool m_Closed = true;
    /// Pieces for each curved stretch.
    int m_Detail = 12;
    Color m_FillColor;
    Ref<Texture> m_FillTexture;
    Color m_EdgeColor;
    float m_EdgeWidth = 0;
    /// A point's sprite index picks from these.
    std::vector<Ref<Texture>> m_EdgeTextures;
    /// The world units that one copy of the fill's texture covers, across and up.
    float m_TileSize = 1;
    /// The world units along an edge that one copy of its texture covers; 0 for `m_TileSize`.
    float m_EdgeTileSize = 0;
    /// Moves the collider outward; for an open shape, to the left of its direction.
    float m_ColliderOffset = 0;

    bool m_IsStale = true;
    /// The object's scale in the world when the meshes were built.
    Vector2 m_BuiltScale = Vector2::One;
    Gpu::FlatMesh m_Fill;
    std::vector<Edge> m_Edges;

    LUM_TYPE(SplineShape)
};

}
