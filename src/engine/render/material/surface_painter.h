#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"

namespace Engine {

struct Lighting;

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
    SurfacePainter(const View& view, const Lighting& lighting);

    void DrawOpaque(const MeshDraw& draw) { DrawMesh(draw, true); }
    void DrawBlended(const MeshDraw& draw) { DrawMesh(draw, false); }
    void DrawShadow(const MeshDraw& draw);
    /// `mesh` is in the world's space; the rest of `draw` says how.
    void DrawFlat(const Gpu::FlatMesh& mesh, const FlatDraw& draw);
    /// Marks the stencil where the image is solid, for `Masking`.
    void DrawMask(const Gpu::FlatMesh& mesh, const FlatDraw& draw);

private:
    void DrawMesh(const MeshDraw& draw, bool isOpaque);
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
