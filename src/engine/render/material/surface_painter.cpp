#include "engine/render/material/surface_painter.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/lighting/lighting.h"
#include "engine/render/material.h"
#include "engine/render/material/surface_look.h"
#include "engine/render/material/surface_shader_source.h"
#include "engine/render/mesh/mesh_buffer.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"

#include <queue>

namespace Engine {

namespace {

enum Feature : uint32_t {
    IsMesh = 1 << 0,
    Lit = 1 << 1,
    Textured = 1 << 2,
    Shadows = 1 << 3,
    PointLights = 1 << 4,
    Fog = 1 << 5,
    Bend = 1 << 6,
    Sway = 1 << 7,
    Cutout = 1 << 8,
    Dither = 1 << 9,
    Adjust = 1 << 10,
    Water = 1 << 11,
    Avatar = 1 << 12,
    BakedColors = 1 << 13,
    Face = 1 << 14,
    Silhouette = 1 << 15,
    Gloss = 1 << 16,
    BlurredShadows = 1 << 17,
    OneAtlas = 1 << 18,
    Hologram = 1 << 19,
    Instanced = 1 << 20,
};

/// Beside `PointLights`, how many the quality level lets fall on a mesh, less one. A light left
/// out of the shader costs nothing, where one that adds nothing costs every pixel as much as one in
/// use; a count of the mesh's own would compile a program in the middle of play whenever a light
/// came near or went, where a new level's programs are compiled before it shows.
constexpr int LightCountShift = 21;
constexpr uint32_t LightCountMask = 3;
static_assert(Lighting::MaxPointLights - 1 <= LightCountMask);
/// A light reaches a point where the square of its distance over that of the light's range is
/// below 1; a little more leaves room for the rounding of the place that a pixel works out.
constexpr float ReachMargin = 1.02f;
/// Metres around a box of triangles beyond the view in which they are still drawn, for the rounding
/// of the view's planes.
constexpr float ViewMargin = 0.01f;

/// In the order of the bits.
constexpr const char* FeatureDefines[] = {
    "MESH", "LIT",        "TEXTURE", "SHADOWS",         "POINT_LIGHTS", "FOG",      "CURVE",
    "SWAY", "CUTOUT",     "DITHER",  "ADJUST",          "WATER",        "AVATAR",   "BAKED_COLORS",
    "FACE", "SILHOUETTE", "GLOSS",   "BLURRED_SHADOWS", "ONE_ATLAS",    "HOLOGRAM", "INSTANCED",
};

constexpr const char* SamplerNames[] = {"u_MainTex", "u_Layer1", "u_Layer2", "u_Layer3"};
constexpr int ShadowUnit = 4;
constexpr float ShadowOffsetPixels = 0.8f;
constexpr float MaskCutoff = 0.2f;
constexpr Vector4 Breeze(0.1f, 0, 0.05f, 1.6f);
constexpr float SwayAtFullWind = 0.15f;
constexpr Color DefaultSilhouette = Color::FromRgb(0x6C63D9, 0.6f);
/// Metres by which the boxes of two opaque draws must stand apart, besides the steps of the depth
/// buffer there, for their pixels never to meet at one depth: for the rounding of the boxes.
constexpr float TieMargin = 0.001f;
/// Of the depth buffer over the view's depth: it has 24 bits, and a little room is left for the
/// rounding of each fragment's depth.
constexpr float DepthSteps = 1 << 22;
/// Pixels whose point lights a software rasteriser works out in about the time that the main
/// thread takes to change the program twice, with the copies of the rasteriser's state that those
/// make, where the pixels' own threads share out the work.
constexpr float PixelsWorthTwoPrograms = 65536;
/// Shader time starts over after this long, before a float gets too coarse for it.
constexpr double TimeWrapSeconds = 3600;

Gpu::Program& ProgramWith(uint32_t features) {
    static std::unordered_map<uint32_t, std::unique_ptr<Gpu::Program>> programs;
    std::unique_ptr<Gpu::Program>& program = programs[features];
    if (program)
        return *program;
    std::string defines;
    for (size_t bit = 0; bit < std::size(FeatureDefines); ++bit) {
        if (features >> bit & 1)
            defines += fmt::format("#define {}\n", FeatureDefines[bit]);
    }
    if (features & PointLights)
        defines += fmt::format("#define POINT_LIGHT_COUNT {}\n",
                               1 + (features >> LightCountShift & LightCountMask));
    const auto source = [&](const char* direction, const char* body) {
        return fmt::format("{}#define VARYING {}\n{}{}", defines, direction,
                           ShaderSource::SurfaceVaryings, body);
    };
    program = std::make_unique<Gpu::Program>(source("out", ShaderSource::SurfaceVertex),
                                             source("in", ShaderSource::SurfaceFragment));
    return *program;
}

/// A crowd's atlas holds the head and all clothes, in places that the coordinates already name.
bool HasOneAtlas(const SurfaceLook& look) {
    return look.textures[0] && std::ranges::all_of(look.textures, [&](TextureContent* texture) {
               return texture == look.textures[0];
           });
}

uint32_t FeaturesOf(const Material& material) {
    const SurfaceLook& look = material.GetLook();
    const uint32_t common = (look.AdjustsColor() ? Adjust : 0) | (look.cutoff > 0 ? Cutout : 0) |
                            (look.fade < 1 ? Dither : 0) | (look.gloss > 0 ? Gloss : 0);
    const uint32_t textured = look.textures[0] ? Textured : 0;
    switch (material.GetShader()) {
    case Shader::Toon:
        return common | Lit | textured;
    case Shader::Water:
        return common | Lit |
               (Quality::GetShaderDetailLimit() >= Quality::RipplingWaterDetail ? Water : 0);
    case Shader::Avatar:
        return common | Lit | Avatar | (HasOneAtlas(look) ? OneAtlas : 0);
    case Shader::BakedAvatar:
        return common | Lit | Avatar | BakedColors | (HasOneAtlas(look) ? OneAtlas : 0);
    case Shader::Face:
        return common | Face;
    case Shader::Silhouette:
        return Silhouette;
    case Shader::Hologram:
        return common | Hologram | textured;
    default:
        return common | textured;
    }
}

uint32_t ShadowFeatures() {
    return Shadows |
           (Quality::GetDrawnSettings().shadowEdge == Quality::ShadowEdge::Blurred ? BlurredShadows
                                                                                   : 0);
}

float ShaderTime() {
    return static_cast<float>(std::fmod(Time::Now(), TimeWrapSeconds));
}

Vector4 Wind() {
    const ShaderValues& globals = ShaderGlobals();
    if (!globals.IsKeywordOn("WIND_ON"))
        return Breeze;
    return {globals.GetVector("_WindDirection").XYZ() *
                (globals.GetFloat("_WindStrength") * SwayAtFullWind),
            globals.GetFloat("_WindSpeed")};
}

void SetMaterialUniforms(Gpu::Program& program, const SurfaceLook& look) {
    const Vector2 scrolled = look.scroll * ShaderTime();
    program.Set("u_Color", look.color);
    program.Set("u_Tint", look.color);
    program.Set("u_UvTransform", look.uvTransform + Vector4(0, 0, scrolled.x, scrolled.y));
    program.Set("u_SkinColor", look.skin.WithAlpha(1));
    program.Set("u_HairColor", look.hair.WithAlpha(1));
    program.Set("u_EyeColor", look.eyes);
    program.Set("u_FoamColor", look.foam);
    program.Set("u_Replace", look.replacement);
    program.Set("u_Added", look.added);
    program.Set("u_Grayscale", look.grayscale);
    program.Set("u_Cutoff", look.cutoff);
    program.Set("u_Fade", look.fade);
    program.Set("u_Rim", look.rim);
    program.Set("u_Flow", look.flow);
    program.Set("u_Glitch", look.glitch);
    program.Set("u_Amplitude", look.amplitude);
}

void BindTextures(Gpu::Program& program, uint32_t features, const SurfaceLook& look) {
    const size_t count = features & (Avatar | Face) && !(features & OneAtlas)
                             ? look.textures.size()
                             : (features & (Textured | OneAtlas) ? 1 : 0);
    for (size_t unit = 0; unit < count; ++unit) {
        TextureContent* texture = look.textures[unit];
        program.Set(SamplerNames[unit], texture ? texture->GetImage() : Gpu::Image::Clear(), unit);
    }
}

/// The side that is not drawn, for a mesh that is seen as it is or from behind.
Gpu::Cull CullOf(const MeshDraw& draw, bool showsBackFaces) {
    if (draw.material->IsTwoSided())
        return Gpu::Cull::None;
    return (draw.transform.Determinant() < 0) != showsBackFaces ? Gpu::Cull::Front
                                                                : Gpu::Cull::Back;
}

Gpu::State BlendedState(const Material& material) {
    const Gpu::Blend blend = material.GetBlend();
    return {.blend = blend == Gpu::Blend::Opaque ? Gpu::Blend::Alpha : blend,
            .depthTest = material.IsOnTop() ? Gpu::DepthTest::Off : Gpu::DepthTest::Nearer};
}

/// The depth of a see-through figure, drawn before its colour, so that only its nearest surface
/// shows: a hologram lets the world through, never its own far side.
Gpu::State NearestOnly(Gpu::State state) {
    state.depthTest = Gpu::DepthTest::Nearer;
    state.writeDepth = true;
    state.writeColor = false;
    return state;
}

SurfacePainter::WarmUp* currentWarmUp = nullptr;
std::vector<SurfacePainter::DrawnMesh>* drawRecord = nullptr;

/// Adds a draw to the record, if there is one, with the triangles that the device counted while
/// this lived.
class DrawRecording {
public:
    DrawRecording(const MeshDraw& draw, int copies, bool isShadow)
        : m_Draw(draw), m_Copies(copies), m_IsShadow(isShadow),
          m_TrianglesBefore(Gpu::GetStatistics().triangles) {}
    ~DrawRecording() {
        if (!drawRecord || currentWarmUp)
            return;
        drawRecord->push_back(
            {m_Draw.owner ? m_Draw.owner->GetObject()->GetPath()
                          : fmt::format("merged still meshes ({})", m_Draw.subMeshCount),
             m_Draw.material->GetName(), Gpu::GetStatistics().triangles - m_TrianglesBefore,
             m_Copies, m_IsShadow});
    }
    DrawRecording(const DrawRecording&) = delete;
    DrawRecording& operator=(const DrawRecording&) = delete;

private:
    const MeshDraw& m_Draw;
    int m_Copies;
    bool m_IsShadow;
    int64_t m_TrianglesBefore;
};

/// A software rasteriser compiles a program anew for each such kind of draw, when first drawn.
using DrawKind = std::array<uint32_t, 8>;

DrawKind KindOf(uint32_t features, const Gpu::State& state) {
    // The window, or the kind of target.
    const Gpu::Target* target = Gpu::Target::GetSelected();
    return {features,
            uint32_t(state.blend),
            uint32_t(state.cull),
            uint32_t(state.depthTest),
            state.writeDepth,
            state.writeColor,
            uint32_t(state.stencilTest),
            target ? 1 + uint32_t(target->GetKind()) : 0};
}

std::set<DrawKind>& DrawnKinds() {
    static std::set<DrawKind> kinds;
    return kinds;
}

/// During a warm-up, whether to draw a kind of draw that was never drawn, which compiles it.
bool IsToWarm(uint32_t features, const Gpu::State& state) {
    WorkBudget& budget = currentWarmUp->GetBudget();
    if (DrawnKinds().contains(KindOf(features, state)) || !budget.Take())
        return false;
    // Compiling a program takes longer than any budget.
    if (!ProgramWith(features).IsLinked())
        budget.UseUp();
    return true;
}

void DrawWith(const MeshBuffer& buffer, const MeshDraw& draw, uint32_t features,
              const Gpu::State& state) {
    Gpu::SetState(state);
    // A warm-up draws all, so that an empty view of the parts still compiles what they need.
    if (draw.runs && !currentWarmUp) {
        for (const MeshDraw::Run& run : *draw.runs)
            buffer.Draw(run.first, run.count);
    } else {
        buffer.Draw(draw.subMesh, draw.subMeshCount);
    }
    DrawnKinds().insert(KindOf(features, state));
}

/// Opaque draws that share a sub-mesh and a material, so that they may be drawn at once.
std::vector<std::vector<const MeshDraw*>> GatherAlike(std::span<const MeshDraw> opaque) {
    std::map<std::tuple<const MeshSource*, int, int, const Material*>, size_t> found;
    std::vector<std::vector<const MeshDraw*>> alike;
    for (const MeshDraw& draw : opaque) {
        const auto [at, isNew] = found.try_emplace(
            {draw.source, draw.subMesh, draw.subMeshCount, draw.material}, alike.size());
        if (isNew)
            alike.emplace_back();
        alike[at->second].push_back(&draw);
    }
    return alike;
}

void DrawOnce(const Gpu::FlatMesh& mesh) {
    static Gpu::Geometry geometry;
    geometry.Upload(mesh.vertices, mesh.indices);
    geometry.Draw();
}

}

SurfacePainter::WarmUp::WarmUp(std::chrono::steady_clock::duration length) : m_Budget(length) {
    if (currentWarmUp)
        throw std::logic_error("A warm-up has begun inside another");
    currentWarmUp = this;
}

SurfacePainter::WarmUp::~WarmUp() {
    currentWarmUp = nullptr;
}

SurfacePainter::WarmUp* SurfacePainter::WarmUp::GetCurrent() {
    return currentWarmUp;
}

void SurfacePainter::RecordDraws(std::vector<DrawnMesh>* record) {
    drawRecord = record;
}

SurfacePainter::SurfacePainter(const View& view, const Lighting& lighting)
    : m_View(view), m_Lighting(lighting) {
    if (Bends())
        m_ViewFeatures |= Bend;
    m_MeshFeatures = m_ViewFeatures | IsMesh;
    if (lighting.atmosphere.fog.y > lighting.atmosphere.fog.x)
        m_MeshFeatures |= Fog;
}

Vector3 SurfacePainter::GetFullSway() {
    const Vector3 wind = Wind().XYZ();
    return {std::abs(wind.x), std::abs(wind.y), std::abs(wind.z)};
}

bool SurfacePainter::Bends() {
    const ShaderValues& globals = ShaderGlobals();
    return globals.IsKeywordOn("QO_MINIGAME_CURVE_ON") && globals.GetFloat("_HorizonDist") > 0;
}

void SurfacePainter::SetViewUniforms(Gpu::Program& program) const {
    const ShaderValues& globals = ShaderGlobals();
    const Atmosphere& air = m_Lighting.atmosphere;
    program.Set("u_ViewProjection", m_View.worldToClip);
    program.Set("u_CameraPosition", m_View.position);
    program.Set("u_CameraForward", m_View.forward);
    program.Set("u_Time", ShaderTime());
    program.Set("u_ToSun", m_Lighting.toSun);
    program.Set("u_FogRange", air.fog);
    program.Set("u_FogColor", air.fogColor.value_or(air.skyHorizon));
    program.Set("u_Wind", Wind());
    program.Set("u_Curve",
                Vector4(m_View.rotation * Vector3(globals.GetVector("_HorizonOffset").XY()),
                        globals.GetFloat("_HorizonDist")));
    program.Set("u_Silhouette", globals.GetColor("_SilhouetteColor", DefaultSilhouette));
    program.Set("u_ShadowMatrix", m_Lighting.worldToShadowMap);
    program.Set("u_ShadowOffset", m_Lighting.shadowPixelSize * ShadowOffsetPixels);
    if (m_Lighting.shadowMap)
        program.Set("u_ShadowMap", *m_Lighting.shadowMap, ShadowUnit);
}

void SurfacePainter::SetLightUniforms(Gpu::Program& program, const Material& material) const {
    const ShaderValues& globals = ShaderGlobals();
    Color sun = m_Lighting.sunColor;
    Color sky = m_Lighting.atmosphere.skyLight, ground = m_Lighting.atmosphere.groundLight;
    if ((FeaturesOf(material) & Avatar) && globals.IsKeywordOn("QO_OVERRIDE_CHAR_LIGHT_COLOR")) {
        sun = Lighting::SunShare * globals.GetColor("QO_CharacterLightColor");
        sky = ground = globals.GetColor("QO_CharacterLightAmbient", sky);
    }
    const bool scalesGloss = globals.IsKeywordOn("QO_OVERRIDE_LIGHT_SPECULAR");
    program.Set("u_SunColor", sun);
    program.Set("u_SkyLight", sky);
    program.Set("u_GroundLight", ground);
    program.Set("u_Gloss", material.GetLook().gloss *
                               (scalesGloss ? globals.GetFloat("QO_SceneLightSpecular", 1) : 1));
}

Gpu::Program& SurfacePainter::Begin(uint32_t features, const Material& material) {
    Gpu::Program& program = ProgramWith(features);
    program.Use();
    const auto [loaded, isNew] = m_Loaded.emplace(&program, nullptr);
    if (isNew)
        SetViewUniforms(program);
    if (std::exchange(loaded->second, &material) != &material) {
        SetMaterialUniforms(program, material.GetLook());
        if (features & Lit)
            SetLightUniforms(program, material);
    }
    BindTextures(program, features, material.GetLook());
    return program;
}

bool SurfacePainter::Plan::IsLike(const Plan& other) const {
    const auto same = [](const auto& a, const auto& b) {
        return std::memcmp(&a, &b, sizeof(a)) == 0;
    };
    return features == other.features && state == other.state &&
           lights.count == other.lights.count && same(lights.places, other.lights.places) &&
           same(lights.colors, other.lights.colors);
}

std::optional<SurfacePainter::Plan> SurfacePainter::PlanMesh(const MeshDraw& draw,
                                                             bool isOpaque) const {
    if (currentWarmUp && !draw.source->PrepareAhead(currentWarmUp->GetBudget()))
        return std::nullopt;
    // A warm-up goes by the buffer as it was, which keeps it from making every buffer anew, unless
    // the mesh changed since, which the frame makes anew anyway: whether it sways may have changed.
    const MeshBuffer* before = currentWarmUp ? draw.source->GetBuffer() : nullptr;
    const MeshBuffer& prepared = before ? *before : draw.source->PrepareBuffer();
    Plan plan{.features =
                  FeaturesOf(*draw.material) | m_MeshFeatures | (prepared.Sways() ? Sway : 0)};
    // Fog that a draw stands wholly short of mixes none of its colour into any pixel of it, so
    // it is spared the work; a warm-up compiles both, as the view may come nearer or go further.
    if (draw.material->GetBlend() == Gpu::Blend::Add ||
        (!currentWarmUp && plan.features & Fog && !IsReachedByFog(draw, prepared, plan.features)))
        plan.features &= ~Fog;
    if (plan.features & Lit) {
        plan.lights = m_Lighting.FindNearby(draw.bounds, draw.layer);
        if (plan.lights.count > 0)
            plan.features |= PointLights | uint32_t(Lighting::MostNearby() - 1) << LightCountShift;
        plan.features |= (m_Lighting.shadowMap && draw.receivesShadows ? ShadowFeatures() : 0);
    }
    plan.state = MeshState(draw, plan.features, isOpaque);
    return plan;
}

bool SurfacePainter::IsReachedByFog(const MeshDraw& draw, const MeshBuffer& buffer,
                                    uint32_t features) const {
    // A hologram's glitch throws vertices further than its box allows for.
    if (features & Hologram)
        return true;
    Vector3 extents = draw.bounds.extents;
    if (features & Sway)
        extents += GetFullSway() * buffer.GetMostSway();
    const Vector3 along = m_View.forward;
    const float farthest =
        m_View.DepthOf(draw.bounds.center) +
        Vector3::Dot(extents, {std::abs(along.x), std::abs(along.y), std::abs(along.z)});
    return farthest + ViewMargin >= m_Lighting.atmosphere.fog.x;
}

Gpu::Program& SurfacePainter::BeginMesh(const MeshDraw& draw, const Plan& plan) {
    Gpu::Program& program = Begin(plan.features, *draw.material);
    if (plan.features & PointLights) {
        program.Set("u_LightPlaces", plan.lights.places);
        program.Set("u_LightColors", plan.lights.colors);
    }
    if (plan.features & Shadows)
        m_Lighting.shadowMap->Bind(ShadowUnit);
    return program;
}

void SurfacePainter::DrawMesh(const MeshDraw& draw, bool isOpaque) {
    if (const std::optional<Plan> plan = PlanMesh(draw, isOpaque))
        DrawPlanned(draw, *plan, isOpaque);
}

void SurfacePainter::DrawPlanned(const MeshDraw& draw, const Plan& plan, bool isOpaque) {
    const bool isLitInParts = plan.features & PointLights && !(plan.features & Hologram);
    if (currentWarmUp) {
        const MeshBuffer* buffer = draw.source->GetBuffer();
        if (isLitInParts && buffer && !buffer->GetTriangleBoxes().empty())
            DrawPlanned(draw, WithoutPointLights(plan), isOpaque);
        if (plan.features & Fog)
            DrawPlanned(draw, WithoutFog(plan), isOpaque);
        if (!IsToWarm(plan.features, plan.state))
            return;
    }
    const DrawRecording recording(draw, 1, false);
    const MeshBuffer& buffer = draw.source->PrepareBuffer();
    if (!currentWarmUp && DrawInParts(buffer, draw, plan))
        return;
    Gpu::Program& program = BeginMesh(draw, plan);
    program.Set("u_Model", draw.transform);
    program.Set("u_NormalMatrix", NormalMatrixOf(draw.transform));
    if (plan.features & Hologram && !isOpaque)
        DrawWith(buffer, draw, plan.features, NearestOnly(plan.state));
    DrawWith(buffer, draw, plan.features, plan.state);
}

SurfacePainter::Plan SurfacePainter::WithoutPointLights(Plan plan) {
    plan.features &= ~(PointLights | LightCountMask << LightCountShift);
    plan.lights = {};
    return plan;
}

SurfacePainter::Plan SurfacePainter::WithoutFog(Plan plan) {
    plan.features &= ~Fog;
    return plan;
}

std::vector<SurfacePainter::MeshPart>
SurfacePainter::FindParts(const MeshBuffer& buffer, const MeshDraw& draw, const Plan& plan) const {
    std::vector<std::pair<size_t, size_t>> ranges;
    if (draw.runs) {
        for (const MeshDraw::Run& run : *draw.runs)
            ranges.push_back(buffer.TrianglesOf(run.first, run.count));
    } else {
        ranges.push_back(buffer.TrianglesOf(draw.subMesh, draw.subMeshCount));
    }
    const std::span<const Bounds> boxes = buffer.GetTriangleBoxes();
    const Vector3 sway = plan.features & Sway ? GetFullSway() * buffer.GetMostSway() : Vector3();
    // A hologram's glitch and the bend toward the horizon move vertices by more than a box
    // allows for, so those draws show all their triangles. Boxes are tested only where the whole
    // draw reaches out of view, and in the buffer's own space, against the view's sides brought
    // there: a vertex sways in the world's space, after the transform, so the sway and the margin
    // are brought there too.
    const Vector3 reach = sway + Vector3::One * ViewMargin;
    bool isCulled = !(plan.features & (Hologram | Bend)) &&
                    !m_View.frustum.Encloses({draw.bounds.center, draw.bounds.extents + reach});
    Frustum ownView;
    Vector3 ownReach;
    if (isCulled) {
        ownView = Frustum(m_View.worldToClip * draw.transform);
        ownReach = Bounds{{}, reach}.Transformed(draw.transform.Inverse()).extents;
        isCulled = std::isfinite(ownReach.x + ownReach.y + ownReach.z);
    }
    const bool isLitInParts = plan.features & PointLights && !(plan.features & Hologram);
    const auto isReached = [&](const Bounds& around) {
        for (size_t light = 0; light < plan.lights.count; ++light) {
            const Vector4& place = plan.lights.places[light];
            const Vector3 center = place.XYZ();
            if ((around.ClosestPoint(center) - center).SquaredLength() * place.w < ReachMargin)
                return true;
        }
        return false;
    };
    std::vector<MeshPart> parts;
    for (const auto [begin, end] : ranges) {
        for (size_t first = begin; first < end;) {
            const size_t box = first / MeshBuffer::TrianglesPerBox;
            const size_t last = std::min(end, (box + 1) * MeshBuffer::TrianglesPerBox);
            const bool isSeen =
                !isCulled || ownView.Intersects({boxes[box].center, boxes[box].extents + ownReach});
            bool isLit = isSeen;
            if (isSeen && isLitInParts) {
                Bounds around = boxes[box].Transformed(draw.transform);
                around.extents += sway;
                isLit = isReached(around);
            }
            if (!parts.empty() && parts.back().isLit == isLit && parts.back().isSeen == isSeen &&
                parts.back().first + parts.back().count == first)
                parts.back().count += last - first;
            else
                parts.push_back({first, last - first, isLit, isSeen});
            first = last;
        }
    }
    return parts;
}

bool SurfacePainter::DrawInParts(const MeshBuffer& buffer, const MeshDraw& draw, const Plan& plan) {
    if (buffer.GetTriangleBoxes().empty())
        return false;
    const std::vector<MeshPart> parts = FindParts(buffer, draw, plan);
    if (std::ranges::all_of(parts, [](const MeshPart& part) { return part.isLit && part.isSeen; }))
        return false;
    const Plan unlit = WithoutPointLights(plan);
    const Matrix4 normalMatrix = NormalMatrixOf(draw.transform);
    for (const MeshPart& part : parts) {
        if (!part.isSeen)
            continue;
        const Plan& partPlan = part.isLit ? plan : unlit;
        Gpu::Program& program = BeginMesh(draw, partPlan);
        program.Set("u_Model", draw.transform);
        program.Set("u_NormalMatrix", normalMatrix);
        Gpu::SetState(partPlan.state);
        buffer.DrawTriangles(part.first, part.count);
        DrawnKinds().insert(KindOf(partPlan.features, partPlan.state));
    }
    return true;
}

void SurfacePainter::DrawOpaque(std::span<const MeshDraw> draws) {
    std::vector<OpaqueStep> steps = PlanOpaque(draws);
    // What a warm-up draws is drawn over, so its order matters not; each new kind of draw asks
    // the budget after the one before has been drawn, so that the budget sees the time that the
    // device took to compile it.
    if (currentWarmUp) {
        for (const OpaqueStep& step : steps) {
            if (IsToWarm(step.plan.features, step.plan.state))
                DrawStep(step);
        }
        return;
    }
    // Without a camera, or where far things bend toward the horizon, no step knows where its
    // pixels lie: each waits for all before it, and so they keep their order.
    if (!m_View.camera || m_ViewFeatures & Bend) {
        for (const OpaqueStep& step : steps)
            DrawStep(step);
        return;
    }
    FindPredecessors(steps);
    for (const size_t step : OrderOpaque(steps))
        DrawStep(steps[step]);
}

std::vector<SurfacePainter::OpaqueStep>
SurfacePainter::PlanOpaque(std::span<const MeshDraw> draws) const {
    std::vector<OpaqueStep> steps;
    for (const std::vector<const MeshDraw*>& alike : GatherAlike(draws)) {
        std::vector<std::pair<const MeshDraw*, Plan>> planned;
        for (const MeshDraw* draw : alike) {
            if (std::optional<Plan> plan = PlanMesh(*draw, true))
                planned.emplace_back(draw, *plan);
        }
        // Those that the same program draws in the same state, with the same lights, go at once; a
        // silhouette's stencil must see each limb in turn.
        for (size_t at = 0, count = 1; at < planned.size(); at += count) {
            const auto [first, plan] = planned[at];
            const auto rest = std::ranges::subrange(planned.begin() + at + 1, planned.end());
            count = plan.features & Silhouette
                        ? 1
                        : planned.size() - at -
                              std::ranges::stable_partition(rest, [&](const auto& other) {
                                  return other.second.IsLike(plan);
                              }).size();
            if (count == 1) {
                PlanAlone(*first, plan, steps);
                continue;
            }
            Plan together = plan;
            together.features |= Instanced;
            OpaqueStep& step = steps.emplace_back(OpaqueStep{.plan = together});
            for (size_t i = at; i < at + count; ++i)
                step.draws.push_back(planned[i].first);
            step.reach = ReachOf(step);
            if (currentWarmUp && together.features & Fog) {
                OpaqueStep unfogged = step;
                unfogged.plan = WithoutFog(together);
                steps.push_back(std::move(unfogged));
            }
        }
    }
    return steps;
}

void SurfacePainter::PlanAlone(const MeshDraw& draw, const Plan& plan,
                               std::vector<OpaqueStep>& steps) const {
    const auto addWhole = [&](const Plan& whole) {
        OpaqueStep& step = steps.emplace_back(OpaqueStep{.plan = whole, .draws = {&draw}});
        step.reach = ReachOf(step);
    };
    const bool isLitInParts = plan.features & PointLights && !(plan.features & Hologram);
    if (currentWarmUp) {
        const MeshBuffer* buffer = draw.source->GetBuffer();
        if (isLitInParts && buffer && !buffer->GetTriangleBoxes().empty())
            PlanAlone(draw, WithoutPointLights(plan), steps);
        if (plan.features & Fog)
            PlanAlone(draw, WithoutFog(plan), steps);
        return addWhole(plan);
    }
    const MeshBuffer& buffer = draw.source->PrepareBuffer();
    if (buffer.GetTriangleBoxes().empty())
        return addWhole(plan);
    const std::vector<MeshPart> parts = FindParts(buffer, draw, plan);
    if (std::ranges::all_of(parts, [](const MeshPart& part) { return part.isLit && part.isSeen; }))
        return addWhole(plan);
    // The parts out of the lights' reach and those in it have programs of their own, and go in
    // the order of the buffer. A run of parts out of reach between two in it is drawn with the
    // lights, which add nothing to its pixels, where it covers fewer pixels than are worth two
    // changes of program.
    std::vector<MeshPart> seen;
    std::ranges::copy_if(parts, std::back_inserter(seen), &MeshPart::isSeen);
    const Plan unlit = WithoutPointLights(plan);
    for (size_t at = 0, end = 0; at < seen.size(); at = end) {
        while (end < seen.size() && seen[end].isLit == seen[at].isLit)
            ++end;
        const std::span run(seen.begin() + at, seen.begin() + end);
        const bool isLit = seen[at].isLit || (at > 0 && end < seen.size() &&
                                              PixelsOf(buffer, draw, run) < PixelsWorthTwoPrograms);
        if (steps.empty() || steps.back().draws.front() != &draw || steps.back().parts.empty() ||
            steps.back().plan.features != (isLit ? plan : unlit).features)
            steps.push_back({.plan = isLit ? plan : unlit, .draws = {&draw}});
        OpaqueStep& step = steps.back();
        for (const MeshPart& part : run) {
            const std::optional<Bounds> reach = ReachOf(buffer, draw, plan, part);
            if (step.parts.empty() || !reach || !step.reach)
                step.reach = reach;
            else
                step.reach->Encapsulate(*reach);
            // Parts that follow each other in the buffer go in one draw.
            if (!step.parts.empty() &&
                step.parts.back().first + step.parts.back().count == part.first)
                step.parts.back().count += part.count;
            else
                step.parts.push_back(part);
        }
    }
}

float SurfacePainter::PixelsOf(const MeshBuffer& buffer, const MeshDraw& draw,
                               std::span<const MeshPart> parts) const {
    // The triangles' area as it would show facing the view, at the nearest point of their box. The
    // projection's own scale is the length of the row that gives the clip's height, which the
    // view's turn leaves as it was.
    const float pixelsPerMetre =
        m_View.worldToClip.GetRow(1).XYZ().Length() * Gpu::GetViewport().height / 2;
    const Vector3 scale = draw.transform.GetScale();
    const float areaScale = std::max({scale.x * scale.x, scale.y * scale.y, scale.z * scale.z});
    const float near = m_View.camera ? m_View.camera->GetNear() : 1;
    const std::span<const Bounds> boxes = buffer.GetTriangleBoxes();
    const std::span<const float> areas = buffer.GetBoxAreas();
    float pixels = 0;
    for (const MeshPart& part : parts) {
        for (size_t box = part.first / MeshBuffer::TrianglesPerBox;
             box <= (part.first + part.count - 1) / MeshBuffer::TrianglesPerBox; ++box) {
            const Bounds around = boxes[box].Transformed(draw.transform);
            const float depth =
                m_View.isOrthographic
                    ? 1
                    : std::max(m_View.DepthOf(around.center) - around.extents.Length(), near);
            const float perMetre = pixelsPerMetre / depth;
            pixels += areas[box] * areaScale * perMetre * perMetre;
        }
    }
    return pixels;
}

void SurfacePainter::FindPredecessors(std::vector<OpaqueStep>& steps) const {
    // Each reach grown by the gap at its far end: two that then stand apart cannot meet. A step
    // that may be anywhere follows all before it, and those after it follow it.
    struct Span {
        Vector3 min, max;
        size_t step;
    };
    std::vector<Span> spans;
    std::vector<size_t> anywhere;
    spans.reserve(steps.size());
    for (size_t at = 0; at < steps.size(); ++at) {
        const std::optional<Bounds>& reach = steps[at].reach;
        const Vector3 margin = reach ? Vector3::One * GapAt(*reach) : Vector3();
        const Span span{reach ? reach->Min() - margin : Vector3(),
                        reach ? reach->Max() + margin : Vector3(), at};
        // One that reaches without end, and one that nothing can be measured against, are
        // anywhere too.
        if (!reach || !std::isfinite(span.min.x + span.min.y + span.min.z + span.max.x +
                                     span.max.y + span.max.z)) {
            for (size_t before = 0; before < at; ++before)
                steps[at].after.push_back(before);
            anywhere.push_back(at);
            continue;
        }
        for (const size_t before : anywhere)
            steps[at].after.push_back(before);
        spans.push_back(span);
    }
    // The others along x, by where they begin: each may meet only those begun before it that
    // have not ended where it begins.
    std::ranges::sort(spans, {}, [](const Span& span) { return span.min.x; });
    std::vector<const Span*> open;
    for (const Span& one : spans) {
        std::erase_if(open, [&](const Span* other) { return other->max.x < one.min.x; });
        for (const Span* other : open) {
            if (one.min.y <= other->max.y && other->min.y <= one.max.y &&
                one.min.z <= other->max.z && other->min.z <= one.max.z) {
                const auto [before, at] = std::minmax(one.step, other->step);
                steps[at].after.push_back(before);
            }
        }
        open.push_back(&one);
    }
}

float SurfacePainter::GapAt(const Bounds& reach) const {
    // Two points on one ray that the depth buffer cannot tell apart lie at most a step of it apart
    // along the view, and so, within the view's angle, at most twice that apart in the world.
    const Camera& camera = *m_View.camera;
    const float far = m_View.DepthOf(reach.center) + reach.extents.Length();
    const float step = m_View.isOrthographic ? (camera.GetFar() - camera.GetNear()) / DepthSteps
                                             : far * far / (camera.GetNear() * DepthSteps);
    return 2 * (step + TieMargin);
}

std::optional<Bounds> SurfacePainter::ReachOf(const OpaqueStep& step) {
    // The bend and a hologram's glitch move vertices by more than a box allows for.
    if (step.plan.features & (Bend | Hologram))
        return std::nullopt;
    Bounds reach = step.draws.front()->bounds;
    for (const MeshDraw* draw : step.draws)
        reach.Encapsulate(draw->bounds);
    if (const MeshBuffer* buffer = step.draws.front()->source->GetBuffer();
        buffer && step.plan.features & Sway)
        reach.extents += GetFullSway() * buffer->GetMostSway();
    return reach;
}

std::optional<Bounds> SurfacePainter::ReachOf(const MeshBuffer& buffer, const MeshDraw& draw,
                                              const Plan& plan, const MeshPart& part) {
    if (plan.features & (Bend | Hologram))
        return std::nullopt;
    const std::span<const Bounds> boxes = buffer.GetTriangleBoxes();
    const size_t last = (part.first + part.count - 1) / MeshBuffer::TrianglesPerBox;
    Bounds reach = boxes[part.first / MeshBuffer::TrianglesPerBox].Transformed(draw.transform);
    for (size_t box = part.first / MeshBuffer::TrianglesPerBox + 1; box <= last; ++box)
        reach.Encapsulate(boxes[box].Transformed(draw.transform));
    if (plan.features & Sway)
        reach.extents += GetFullSway() * buffer.GetMostSway();
    return reach;
}

std::vector<size_t> SurfacePainter::OrderOpaque(const std::vector<OpaqueStep>& steps) {
    // How alike two steps are: nothing, their queue, program and state, their textures besides,
    // and their material and lights besides.
    constexpr int Levels = 4;
    const auto isAlike = [](const OpaqueStep& a, const OpaqueStep& b, int level) {
        const Material& one = *a.draws.front()->material;
        const Material& other = *b.draws.front()->material;
        return level == 0 ||
               (a.plan.features == b.plan.features && a.plan.state == b.plan.state &&
                one.GetQueue() == other.GetQueue() &&
                (level == 1 || (one.GetLook().textures == other.GetLook().textures &&
                                (level == 2 || (&one == &other && a.plan.IsLike(b.plan))))));
    };
    // Each step's first alike step at each level, so that steps compare by those. Those alike at
    // one level are alike at all below it, so the first of each kind at a level is looked for
    // among the firsts within its kind of the level below.
    const size_t count = steps.size();
    std::vector<std::array<size_t, Levels>> firstAlike(count);
    std::vector<std::vector<size_t>> firstsWithin(count * Levels);
    for (size_t at = 0; at < count; ++at) {
        for (int level = 1; level < Levels; ++level) {
            std::vector<size_t>& firsts = firstsWithin[level * count + firstAlike[at][level - 1]];
            const auto first = std::ranges::find_if(
                firsts, [&](size_t first) { return isAlike(steps[first], steps[at], level); });
            firstAlike[at][level] = first == firsts.end() ? firsts.emplace_back(at) : *first;
        }
    }

    std::vector<size_t> order, waitingFor(count);
    std::vector<std::vector<size_t>> followers(count);
    for (size_t at = 0; at < count; ++at) {
        waitingFor[at] = steps[at].after.size();
        for (const size_t before : steps[at].after)
            followers[before].push_back(at);
    }
    // The steps that are ready, lowest first: all of them, and those of each kind at each level
    // above the first, by the kind's first step. A step stays in them once drawn, until it comes
    // up.
    using Ready = std::priority_queue<size_t, std::vector<size_t>, std::greater<>>;
    Ready ready;
    std::vector<Ready> readyOfKind(count * Levels);
    const auto makeReady = [&](size_t step) {
        ready.push(step);
        for (int level = 1; level < Levels; ++level)
            readyOfKind[level * count + firstAlike[step][level]].push(step);
    };
    std::vector<bool> isDone(count);
    const auto lowest = [&](Ready& queue) {
        while (!queue.empty() && isDone[queue.top()])
            queue.pop();
        return queue.empty() ? std::nullopt : std::optional(queue.top());
    };
    for (size_t at = 0; at < count; ++at) {
        if (waitingFor[at] == 0)
            makeReady(at);
    }
    // Next is the first step left that is most like the last one drawn, so that the draws stay
    // front first where nothing else decides. The first step left is always ready, and of the
    // lowest queue left, as the steps come in the order of their queues and wait only for earlier
    // ones: the queues follow each other.
    while (order.size() < count) {
        std::optional<size_t> next;
        for (int level = Levels - 1; level > 0 && !order.empty() && !next; --level)
            next = lowest(readyOfKind[level * count + firstAlike[order.back()][level]]);
        if (!next)
            next = lowest(ready);
        isDone[*next] = true;
        order.push_back(*next);
        for (const size_t follower : followers[*next]) {
            if (--waitingFor[follower] == 0)
                makeReady(follower);
        }
    }
    return order;
}

void SurfacePainter::DrawStep(const OpaqueStep& step) {
    const MeshDraw& first = *step.draws.front();
    const DrawRecording recording(first, int(step.draws.size()), false);
    const MeshBuffer& buffer = first.source->PrepareBuffer();
    Gpu::Program& program = BeginMesh(first, step.plan);
    if (step.draws.size() > 1) {
        std::vector<MeshBuffer::Instance> instances;
        instances.reserve(step.draws.size());
        for (const MeshDraw* draw : step.draws)
            instances.push_back({draw->transform, NormalMatrixOf(draw->transform)});
        Gpu::SetState(step.plan.state);
        buffer.DrawInstances(first.subMesh, first.subMeshCount, instances);
        DrawnKinds().insert(KindOf(step.plan.features, step.plan.state));
        return;
    }
    program.Set("u_Model", first.transform);
    program.Set("u_NormalMatrix", NormalMatrixOf(first.transform));
    if (step.parts.empty())
        return DrawWith(buffer, first, step.plan.features, step.plan.state);
    Gpu::SetState(step.plan.state);
    for (const MeshPart& part : step.parts)
        buffer.DrawTriangles(part.first, part.count);
    DrawnKinds().insert(KindOf(step.plan.features, step.plan.state));
}

Gpu::State SurfacePainter::MeshState(const MeshDraw& draw, uint32_t features, bool isOpaque) {
    Gpu::State state = BlendedState(*draw.material);
    state.cull = CullOf(draw, false);
    if (features & Silhouette) {
        // The stencil lets each pixel be tinted once, however many limbs lie behind it.
        state.depthTest = Gpu::DepthTest::Farther;
        state.stencilTest = Gpu::StencilTest::NotEqual;
        state.stencilWrite = Gpu::StencilWrite::Replace;
        state.stencilValue = 1;
    } else if (isOpaque) {
        state.blend = Gpu::Blend::Opaque;
        state.writeDepth = true;
    }
    return state;
}

void SurfacePainter::DrawShadow(const MeshDraw& draw) {
    uint32_t features = FeaturesOf(*draw.material);
    features = IsMesh | (features & Cutout ? features & (Cutout | Textured) : 0);
    // The far side casts the shadow, so that the lit side cannot shade itself.
    const Gpu::State state{.blend = Gpu::Blend::Opaque,
                           .cull = CullOf(draw, true),
                           .depthTest = Gpu::DepthTest::Nearer,
                           .writeDepth = true,
                           .writeColor = false};
    if (currentWarmUp &&
        (!draw.source->PrepareAhead(currentWarmUp->GetBudget()) || !IsToWarm(features, state)))
        return;
    const DrawRecording recording(draw, 1, true);
    const MeshBuffer& buffer = draw.source->PrepareBuffer();
    Begin(features, *draw.material).Set("u_Model", draw.transform);
    DrawWith(buffer, draw, features, state);
}

void SurfacePainter::DrawFlat(const Gpu::FlatMesh& mesh, const FlatDraw& draw) {
    const uint32_t features =
        (FeaturesOf(*draw.material) & ~Lit) | m_ViewFeatures | (draw.image ? Textured : 0);
    Gpu::State state = BlendedState(*draw.material);
    if (draw.masking != Masking::None)
        state.stencilTest =
            draw.masking == Masking::Inside ? Gpu::StencilTest::NotEqual : Gpu::StencilTest::Equal;
    if (currentWarmUp && !IsToWarm(features, state))
        return;
    Gpu::Program& program = Begin(features, *draw.material);
    if (draw.image)
        program.Set(SamplerNames[0], *draw.image, 0);
    Gpu::SetState(state);
    DrawOnce(mesh);
    DrawnKinds().insert(KindOf(features, state));
}

void SurfacePainter::DrawMask(const Gpu::FlatMesh& mesh, const FlatDraw& draw) {
    if (currentWarmUp)
        return;
    Gpu::Program& program = Begin(Textured | Cutout | m_ViewFeatures, *draw.material);
    program.Set(SamplerNames[0], draw.image ? *draw.image : Gpu::Image::White(), 0);
    program.Set("u_Cutoff", MaskCutoff);
    m_Loaded[&program] = nullptr;
    Gpu::SetState({.writeColor = false,
                   .stencilTest = Gpu::StencilTest::Always,
                   .stencilWrite = Gpu::StencilWrite::Replace,
                   .stencilValue = 1});
    DrawOnce(mesh);
}

}
