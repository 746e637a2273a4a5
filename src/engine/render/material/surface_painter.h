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

    SurfacePainter(const View& view, const Lighting& lighting);

    /// How far the wind now moves a vertex that sways fully, at most, along each axis.
    static Vector3 GetFullSway();
    /// Whether far things are now bent toward the horizon, by more the farther they are.
    static bool Bends();

    void DrawOpaque(const MeshDraw& draw) { DrawMesh(draw, true); }
    /// Opaque draws of one sub-mesh of one source with one material, which may differ in where
    /// they stand: those alike in their lights and state are drawn at once, and each looks just as
    /// `DrawOpaque` would have drawn it.
    void DrawOpaqueAlike(std::span<const MeshDraw* const> draws);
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

    /// None when a warm-up is to leave it out.
    std::optional<Plan> PlanMesh(const MeshDraw& draw, bool isOpaque) const;
    Gpu::Program& BeginMesh(const MeshDraw& draw, const Plan& plan);
    void DrawMesh(const MeshDraw& draw, bool isOpaque);
    void DrawPlanned(const MeshDraw& draw, const Plan& plan, bool isOpaque);
    static Plan WithoutPointLights(Plan plan);
    /// The draw's triangles in the order that it draws them, in parts by whether a light of the
    /// plan may reach them and whether they may show, by the boxes of the buffer.
    std::vector<MeshPart> FindParts(const MeshBuffer& buffer, const MeshDraw& draw,
                                    const Plan& plan) const;
    /// Where some parts of the mesh lie wholly beyond the view, or out of reach of the plan's
    /// lights, it leaves out the first and draws the second without the lights, which spares
    /// their triangles and pixels the work; false where it drew nothing.
    bool DrawInParts(const MeshBuffer& buffer, const MeshDraw& draw, const Plan& plan);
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
