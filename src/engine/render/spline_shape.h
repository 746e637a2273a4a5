#pragma once

#include "engine/render/flat/spline.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {

/// A flat shape in its object's xy plane: an edge along a spline, and a fill if it is closed. It
/// may be edited every frame.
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
    void BuildFill(std::span<const Spline::Sample> samples);
    void BuildEdges(std::vector<Spline::Sample> samples);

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
    /// The units that one copy of a texture covers; the textures must be ones that repeat.
    float m_TileSize = 1;
    /// Moves the collider outward; for an open shape, to the left of its direction.
    float m_ColliderOffset = 0;

    bool m_IsStale = true;
    Gpu::FlatMesh m_Fill;
    std::vector<Edge> m_Edges;

    LUM_TYPE(SplineShape)
};

}
