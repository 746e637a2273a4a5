#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/mesh/mesh_buffer.h"

namespace Engine {

namespace Gpu {
class Program;
}

/// Draws meshes and flat triangles for one view, each with the leanest form of the surface shader
/// that its material and light allow. It reads these `ShaderGlobals`:
///
///   WIND_ON                       _WindDirection, _WindStrength, _WindSpeed
///   QO_MINIGAME_CURVE_ON          _HorizonOffset: how far things are shifted at _HorizonDist
///   QO_OVERRIDE_CHAR_LIGHT_COLOR  QO_CharacterLightColor, QO_CharacterLightAmbient: for avatars
///   QO_OVERRIDE_LIGHT_SPECULAR    QO_SceneLightSpecular: scales every gloss
///   (always)                      _SilhouetteColor
class SurfacePainter {
public:
    /// While one exists, painters, and the sky, draw only what readies the drawing for the
    /// settings being drawn: they make the meshes' coarser copies that are missing, and draw once
    /// each kind of draw that was never drawn, a program with a blend, depth test and kind of
    /// target of its own, which compiles it. They leave out masks and all else, and the frame that
    /// follows draws over what they drew.
    class WarmUp {
    public:
        /// A software rasteriser takes a tenth of a second or so to compile a program, far more
        /// than a frame has to spare, so a warm-up compiles one at most, and spends what is left
        /// of `length` on the rest.
        explicit WarmUp(std::chrono::steady_clock::duration length);
        ~WarmUp();
        WarmUp(const WarmUp&) = delete;
        WarmUp& operator=(const WarmUp&) = delete;

        /// None when painters draw for real.
        static WarmUp* GetCurrent();
        /// Whether all was ready or made ready, and nothing left for later.
        bool IsComplete() const { return !m_Budget.IsSpent(); }
        WorkBudget& GetBudget() { return m_Budget; }

    private:
        WorkBudget m_Budget;
    };

    /// One draw of a mesh, as a profile of a frame lists it.
    struct DrawnMesh {
        /// The path of the object that drew it, or for meshes merged since they stand still, how
        /// many there are.
        std::string what;
        std::string material;
        int64_t triangles = 0;
        /// Copies of it drawn at once.
        int copies = 1;
        bool isShadow = false;
    };

    /// Until it is called again with none, each mesh that painters draw is added to `record`.
    static void RecordDraws(std::vector<DrawnMesh>* record);

    SurfacePainter(const View& view, const Lighting& lighting);

    /// How far the wind now moves a vertex that sways fully, at most, along each axis.
    static Vector3 GetFullSway();
    /// Whether far things are now bent toward the horizon, by more the farther they are.
    static bool Bends();

    /// The opaque meshes of a view, in the order of the list, where the depth test alone decides
    /// what shows. Copies of one sub-mesh with one material that are alike in their lights and
    /// state are drawn at once, each looking just as it would alone. The draws go to the device
    /// by program and state, and within those by textures and material, since a software
    /// rasteriser stores its whole state anew for a draw after any change of these; the
    /// material's queues follow each other, and draws that may meet at one depth, where the later
    /// shows, such as the sub-meshes of one thing, keep their order.
    void DrawOpaque(std::span<const MeshDraw> draws);
    void DrawBlended(const MeshDraw& draw) { DrawMesh(draw, false); }
    void DrawShadow(const MeshDraw& draw);
    /// `mesh` is in the world's space; the rest of `draw` says how.
    void DrawFlat(const Gpu::FlatMesh& mesh, const FlatDraw& draw);
    /// Marks the stencil where the image is solid, for `Masking`.
    void DrawMask(const Gpu::FlatMesh& mesh, const FlatDraw& draw);

private:
    /// How a mesh is to be drawn.
    struct Plan {
        uint32_t features = 0;
        Lighting::Nearby lights;
        Gpu::State state;

        /// Exactly, to the bit: it is the same draw.
        bool IsLike(const Plan& other) const;
    };

    /// Triangles in a row in a mesh's buffer that the point lights of its plan reach, or do not,
    /// and that may show in the view, or lie wholly beyond it.
    struct MeshPart {
        size_t first = 0;
        size_t count = 0;
        bool isLit = false;
        bool isSeen = true;
    };

    /// A draw of the opaque pass, as planned before the pass puts them in order: a mesh whole,
    /// those of its parts that share a plan, or copies of a mesh at once.
    struct OpaqueStep {
        Plan plan;
        /// More than one are drawn at once.
        std::vector<const MeshDraw*> draws;
        /// None where the mesh is drawn whole.
        std::vector<MeshPart> parts;
        /// Where its vertices may be, in the world; none where they may be anywhere.
        std::optional<Bounds> reach;
        /// Steps that must be drawn before it.
        std::vector<size_t> after;
    };

    /// None when a warm-up is to leave it out.
    std::optional<Plan> PlanMesh(const MeshDraw& draw, bool isOpaque) const;
    Gpu::Program& BeginMesh(const MeshDraw& draw, const Plan& plan);
    void DrawMesh(const MeshDraw& draw, bool isOpaque);
    void DrawPlanned(const MeshDraw& draw, const Plan& plan, bool isOpaque);
    static Plan WithoutPointLights(Plan plan);
    static Plan WithoutFog(Plan plan);
    /// Whether any vertex of the draw may stand as far along the view as the fog begins, or
    /// further; `features` are those of its plan.
    bool IsReachedByFog(const MeshDraw& draw, const MeshBuffer& buffer, uint32_t features) const;
    /// The draw's triangles in the order that it draws them, in parts by whether a light of the
    /// plan may reach them and whether they may show, by the boxes of the buffer.
    std::vector<MeshPart> FindParts(const MeshBuffer& buffer, const MeshDraw& draw,
                                    const Plan& plan) const;
    /// Where some parts of the mesh lie wholly beyond the view, or out of reach of the plan's
    /// lights, it leaves out the first and draws the second without the lights, which spares
    /// their triangles and pixels the work; false where it drew nothing.
    bool DrawInParts(const MeshBuffer& buffer, const MeshDraw& draw, const Plan& plan);
    std::vector<OpaqueStep> PlanOpaque(std::span<const MeshDraw> draws) const;
    /// As `DrawPlanned` would draw it, whole or in steps of its parts.
    void PlanAlone(const MeshDraw& draw, const Plan& plan, std::vector<OpaqueStep>& steps) const;
    /// Gives each step the earlier ones that may draw a pixel at the same depth as it, which the
    /// later of them takes, so that such two keep their order.
    void FindPredecessors(std::vector<OpaqueStep>& steps) const;
    /// About how many pixels the parts cover at most.
    float PixelsOf(const MeshBuffer& buffer, const MeshDraw& draw,
                   std::span<const MeshPart> parts) const;
    static std::optional<Bounds> ReachOf(const OpaqueStep& step);
    static std::optional<Bounds> ReachOf(const MeshBuffer& buffer, const MeshDraw& draw,
                                         const Plan& plan, const MeshPart& part);
    /// By how much a place is grown so that another, grown alike, that it then does not overlap
    /// never has a pixel at the same depth as it.
    float GapAt(const Bounds& reach) const;
    /// Indices of the steps in the order in which they are to be drawn.
    static std::vector<size_t> OrderOpaque(const std::vector<OpaqueStep>& steps);
    void DrawStep(const OpaqueStep& step);
    static Gpu::State MeshState(const MeshDraw& draw, uint32_t features, bool isOpaque);
    Gpu::Program& Begin(uint32_t features, const Material& material);
    void SetViewUniforms(Gpu::Program& program) const;
    void SetLightUniforms(Gpu::Program& program, const Material& material) const;

    const View& m_View;
    const Lighting& m_Lighting;
    /// What every draw of this view has, and what it has besides if it is a mesh.
    uint32_t m_ViewFeatures = 0;
    uint32_t m_MeshFeatures = 0;
    /// The material whose values each program holds; absent until it has the view's.
    std::unordered_map<const Gpu::Program*, const Material*> m_Loaded;
};

}
