#pragma once

#include "engine/base/math/curve.h"
#include "engine/render/flat/ribbon.h"
#include "engine/render/mesh/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace Engine {

/// What lines and trails share: a band whose width and colour change along its length.
class RibbonRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float GetWidth() const { return m_Width; }
    void SetWidth(float width) { m_Width = width; }
    /// Multiplies the width, from 0 at the start to 1 at the end. Without keys it does not.
    const Curve& GetWidthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(Curve curve) { m_WidthCurve = std::move(curve); }
    /// Replaces both the width and its curve.
    void SetWidths(float start, float end);
    const Gradient& GetColors() const { return m_Color; }
    void SetColors(Gradient colors) { m_Color = std::move(colors); }
    void SetColors(Color start, Color end) { m_Color = {{{0, start}, {1, end}}}; }
    void SetColor(Color color) { SetColors(color, color); }
    void SetCapVertices(int count) { m_CapVertices = count; }
    /// Slides the texture along the band (x) and across it (y), in lengths of the texture.
    Vector2 GetTextureOffset() const { return m_TextureOffset; }
    void SetTextureOffset(Vector2 offset) { m_TextureOffset = offset; }

    /// The band as a mesh in the world's space, facing -z. Every vertex lies on its outline.
    MeshData Bake() const;
    Bounds GetBounds() const override;

protected:
    /// From start to end.
    virtual std::vector<Vector3> GetWorldPoints() const = 0;
    virtual bool IsClosed() const { return false; }

private:
    void Submit(DrawList& list) override;
    void Build(Gpu::FlatMesh& mesh, const RibbonFacing& facing) const;

    float m_Width = 0.1f;
    Curve m_WidthCurve;
    Gradient m_Color;
    /// Stretched along it, or repeated every `tileLength` units where that is above 0.
    Ref<Texture> m_Texture;
    float m_TileLength = 0;
    int m_CapVertices = 0;
    Vector2 m_TextureOffset;
    /// If not, it lies in its object's xy plane.
    bool m_FacesCamera = true;
    Gpu::FlatMesh m_Band;

    LUM_TYPE(RibbonRenderer)
};

/// A band through points, which are in its object's space unless `worldSpace` is set.
class LineRenderer final : public RibbonRenderer {
public:
    const std::vector<Vector3>& GetPoints() const { return m_Points; }
    void SetPoints(std::vector<Vector3> points) { m_Points = std::move(points); }
    int GetPointCount() const { return static_cast<int>(m_Points.size()); }
    void SetPointCount(int count) { m_Points.resize(std::max(count, 0)); }
    /// These throw for a bad index.
    Vector3 GetPoint(int index) const { return m_Points.at(index); }
    void SetPoint(int index, Vector3 point) { m_Points.at(index) = point; }

    bool IsInWorldSpace() const { return m_WorldSpace; }
    void SetInWorldSpace(bool isInWorld) { m_WorldSpace = isInWorld; }
    bool IsClosed() const override { return m_Closed; }
    void SetClosed(bool isClosed) { m_Closed = isClosed; }

private:
    std::vector<Vector3> GetWorldPoints() const override;

    std::vector<Vector3> m_Points;
    bool m_WorldSpace = false;
    bool m_Closed = false;

    LUM_TYPE(LineRenderer)
};

/// A band that starts at its object and follows where it has been. By default it tapers.
class TrailRenderer final : public RibbonRenderer {
public:
    TrailRenderer();

    /// While it is off nothing is added, and what is there runs out: turned off, it keeps the
    /// stretch to where its object stands as a last mark, so that the trail does not shorten at
    /// once.
    bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool isEmitting);
    /// In seconds.
    float GetLifetime() const { return m_Lifetime; }
    void SetLifetime(float seconds) { m_Lifetime = seconds; }
    int GetPointCount() const { return static_cast<int>(m_Marks.size()); }
    void Clear() { m_Marks.clear(); }

private:
    struct Mark {
        Vector3 position;
        double time;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    std::vector<Vector3> GetWorldPoints() const override;

    bool m_Emitting = true;
    float m_Lifetime = 0.5f;
    /// How far the object moves between two marks.
    float m_Spacing = 0.1f;
    /// The newest first.
    std::deque<Mark> m_Marks;

    LUM_TYPE(TrailRenderer)
};

}
