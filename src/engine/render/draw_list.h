#pragma once

#include "engine/render/camera/frustum.h"
#include "engine/render/sorting.h"
#include "engine/scene/layers.h"

#include <functional>
#include <memory>
#include <span>

namespace Engine {

class Camera;
class Material;
class MeshSource;

namespace Gpu {
struct FlatMesh;
class Image;
}

/// A camera as it stands while it draws.
struct View {
    /// None on an overlay.
    Ref<Camera> camera;
    Matrix4 worldToClip;
    Vector3 position;
    Quaternion rotation;
    Vector3 forward;
    bool isOrthographic = false;
    LayerMask layers;
    Frustum frustum;

    float DepthOf(Vector3 point) const { return Vector3::Dot(point - position, forward); }
};

/// One sub-mesh with one material.
struct MeshDraw {
    MeshSource* source = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4 transform;
    /// In the world.
    Bounds bounds;
    int layer = 0;
    /// Its vertex colours are see-through.
    bool isTranslucent = false;
    bool castsShadows = true;
    bool receivesShadows = true;
    /// Sub-meshes from `subMesh` on that are drawn at once, which lie in a row in the buffer.
    int subMeshCount = 1;

    /// Sub-meshes in a row in the buffer, drawn at once.
    struct Run {
        int first = 0;
        int count = 0;
    };
    /// Where set, the view draws only these, in this order, of the sub-meshes above: those of a
    /// merged mesh's parts that it can see. A shadow is cast by all of them.
    std::shared_ptr<const std::vector<Run>> runs;
    /// What added it; the list fills this in, and leaves it null for a merged mesh.
    const SortedComponent* owner = nullptr;
};

/// Where a sprite shows, in relation to the `SpriteMask`s.
enum class Masking { None, Inside, Outside };

/// Flat triangles. Neighbours in the order that are alike but for their mesh become one draw.
struct FlatDraw {
    const Gpu::FlatMesh* mesh = nullptr;
    Matrix4 transform;
    const Material* material = nullptr;
    /// In place of the material's texture.
    const Gpu::Image* image = nullptr;
    Masking masking = Masking::None;
    /// The innermost group around it; the list fills this in.
    const SortingGroup* group = nullptr;
};

/// Draws things that it was handed at their places in the order, and draws neighbours there
/// together, in fewer draws than one each.
class RunPainter {
public:
    virtual ~RunPainter() = default;
    /// `items` are neighbours in the order, back first. It finds the stencil clear, and must leave
    /// it so.
    virtual void DrawRun(std::span<const size_t> items) = 0;
};

/// One of the things that a `RunPainter` was handed.
struct RunDraw {
    std::shared_ptr<RunPainter> painter;
    size_t item = 0;
};

/// What one camera is to draw. Whatever is added must last until the camera is done.
///
/// Opaque meshes come first. The rest follow by sorting layer, order and material queue, then from
/// far to near along the camera's axis, then as they were added.
class DrawList {
public:
    /// The place of a thing, or of a group, among its siblings.
    struct Rank {
        SortingLayer layer;
        int order;
        int queue;
        float nearness;
        size_t arrival;

        auto operator<=>(const Rank&) const = default;
    };

    struct Sorted {
        /// From the outermost group in.
        std::vector<Rank> ranks;
        std::variant<MeshDraw, FlatDraw, std::function<void()>, RunDraw> draw;
    };

    explicit DrawList(Camera& camera);
    /// For an overlay, which has no camera and in which distance plays no part.
    explicit DrawList(const Matrix4& worldToClip);

    /// Drawn before everything else, in any order, since the depth test alone decides what shows.
    static bool IsOpaque(const MeshDraw& draw);

    const View& GetView() const { return m_View; }

    /// Culls it, though it may still cast a shadow into the view. `owner` is null for merged
    /// meshes.
    void AddMesh(const SortedComponent* owner, const MeshDraw& draw);
    void AddFlat(const SortedComponent& owner, Vector3 center, FlatDraw draw);
    /// Its shape becomes a mask for the sprites in its group, or without a group for all.
    void AddMask(const SortedComponent& owner, FlatDraw draw);
    /// `draw` does its own drawing, as a canvas does, at its place in the order. It finds the
    /// stencil clear, and must leave it so. Test the layers first.
    void AddCustom(const SceneObject& owner, SortOrder order, Vector3 center,
                   std::function<void()> draw);
    /// The same for a thing that its painter may draw along with its neighbours in the order.
    void AddCustom(const SceneObject& owner, SortOrder order, Vector3 center, RunDraw draw);

    /// Puts the lists below into drawing order.
    void Sort();
    const std::vector<MeshDraw>& GetOpaque() const { return m_Opaque; }
    const std::vector<Sorted>& GetSorted() const { return m_Sorted; }
    const std::vector<MeshDraw>& GetShadowCasters() const { return m_ShadowCasters; }
    const std::vector<FlatDraw>& GetMasks() const { return m_Masks; }

private:
    std::vector<Rank> RanksOf(const std::vector<const SortingGroup*>& groups, SortOrder order,
                              int queue, Vector3 center);

    View m_View;
    std::vector<MeshDraw> m_Opaque;
    std::vector<Sorted> m_Sorted;
    std::vector<MeshDraw> m_ShadowCasters;
    std::vector<FlatDraw> m_Masks;
    std::unordered_map<const SortingGroup*, size_t> m_GroupArrivals;
};

}
