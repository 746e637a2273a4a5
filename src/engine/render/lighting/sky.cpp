#include "engine/render/lighting/sky.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/camera/frustum.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/light.h"
#include "engine/render/material/surface_painter.h"

namespace Engine {

namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec4 v_Color;

void main() {
    v_Color = a_Color;
    vec4 place = u_ViewProjection * vec4(a_Position, 1.0);
    gl_Position = vec4(place.xy, place.w * 0.999999, place.w);
}
)";

constexpr const char* FragmentSource = R"(
in vec4 v_Color;
out vec4 o_Color;

void main() {
    o_Color = v_Color;
}
)";

/// The depth, as a share of w, at which the vertex shader puts the sky: behind all else.
constexpr float DrawnDepth = 0.999999f;
constexpr float DomeElevations[] = {-90, -50, -30, -18, -10, -4, 0, 4, 10, 18, 30, 50, 90};
constexpr int DomeSides = 24;
constexpr int PuffSides = 20;
constexpr float DriftDegreesPerSecond = 0.35f;
constexpr float FieldOfViewWithoutPerspective = 45;
/// Steps of this angle spread any number of things evenly around a circle.
constexpr float GoldenAngle = 137.508f;

/// A cloud's round puffs as (x, y, radius), standing on y = 0.
constexpr Vector3 Puffs[] = {{-1.55f, 0.3f, 0.42f},
                             {-0.9f, 0.5f, 0.62f},
                             {0, 0.7f, 0.9f},
                             {0.95f, 0.45f, 0.66f},
                             {1.65f, 0.27f, 0.4f}};

Color SkyColorAt(const Atmosphere& air, float elevation) {
    const float share = 1 - std::exp(-std::abs(elevation) / (elevation > 0 ? 20 : 14));
    return Color::Lerp(air.skyHorizon, elevation > 0 ? air.skyTop : air.skyBottom, share);
}

Quaternion Toward(float elevation, float heading) {
    return Quaternion::Euler(-elevation, heading, 0);
}

void AddDome(Gpu::FlatMesh& mesh, const Atmosphere& air) {
    const auto corner = [&](size_t row, int side) {
        const float elevation = DomeElevations[row];
        return Gpu::FlatVertex{Toward(elevation, 360.0f * (side % DomeSides) / DomeSides) *
                                   Vector3::Forward,
                               {},
                               SkyColorAt(air, elevation)};
    };
    for (size_t row = 0; row + 1 < std::size(DomeElevations); ++row) {
        for (int side = 0; side < DomeSides; ++side)
            mesh.AddQuad(corner(row, side), corner(row + 1, side), corner(row + 1, side + 1),
                         corner(row, side + 1));
    }
}

void AddStars(Gpu::FlatMesh& mesh, int count, RandomGenerator& chance) {
    for (int i = 0; i < count; ++i) {
        const float elevation = std::asin(2 * chance.NextDouble() - 1) * Math::RadToDeg;
        const Quaternion toward = Toward(elevation, 360 * chance.NextDouble());
        const float size = Math::Lerp(0.0012f, 0.004f, std::pow(chance.NextDouble(), 3));
        const auto tip = [&](Vector2 side) {
            return Gpu::FlatVertex{toward * (side * size).WithZ(1), {}, Color::FromRgb(0xFFF6D6)};
        };
        mesh.AddQuad(tip(Vector2::Left), tip(Vector2::Up), tip(Vector2::Right), tip(Vector2::Down));
    }
}

void AddCloud(Gpu::FlatMesh& mesh, const Atmosphere& air, float heading, RandomGenerator& chance) {
    const auto between = [&](float a, float b) { return Math::Lerp(a, b, chance.NextDouble()); };
    // The islands float, so there are clouds below as well as above.
    const float elevation = between(-52, 34);
    const Quaternion toward = Toward(elevation, heading);
    const float size = between(0.028f, 0.062f), stretch = between(1, 1.35f);
    const Color behind = SkyColorAt(air, elevation);
    const Color top = Color::Lerp(behind, air.cloudColor, between(0.75f, 1));
    const Color bottom = Color::Lerp(behind, top, 0.6f);
    const auto add = [&](Vector2 at) {
        at.y = std::max(at.y, 0.0f);
        mesh.vertices.push_back({toward * Vector3(at.x * size * stretch, at.y * size, 1),
                                 {},
                                 Color::Lerp(bottom, top, at.y / 1.6f + 0.2f)});
    };

    for (const Vector3& puff : Puffs) {
        const auto center = static_cast<uint32_t>(mesh.vertices.size());
        const float radius = puff.z * between(0.85f, 1.15f);
        add(puff.XY());
        for (uint32_t side = 0; side < PuffSides; ++side) {
            add(puff.XY() + Vector2(radius, 0).Rotated(360.0f * side / PuffSides));
            mesh.indices.insert(mesh.indices.end(),
                                {center, center + 1 + side, center + 1 + (side + 1) % PuffSides});
        }
    }
}

/// Each of the dome's quads, each star and each cloud is a piece, drawn only while it is in view.
struct SkyShape {
    struct Piece {
        Bounds bounds;
        size_t firstIndex = 0, indexCount = 0;
    };

    Gpu::Geometry geometry;
    std::vector<uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<uint32_t> shown;

    /// Makes the indices from `firstIndex` to `endIndex` a piece, bounded by their vertices.
    void AddPiece(const Gpu::FlatMesh& mesh, size_t firstIndex, size_t endIndex) {
        Bounds bounds{mesh.vertices[mesh.indices[firstIndex]].position, {}};
        for (size_t i = firstIndex; i < endIndex; ++i)
            bounds.Encapsulate(mesh.vertices[mesh.indices[i]].position);
        pieces.push_back({bounds, firstIndex, endIndex - firstIndex});
    }
};

SkyShape& ShapeFor(const Atmosphere& air) {
    static SkyShape shape;
    static std::optional<Atmosphere> builtFor;
    if (std::exchange(builtFor, air) == air)
        return shape;
    Gpu::FlatMesh mesh;
    RandomGenerator chance(7);
    AddDome(mesh, air);
    AddStars(mesh, air.stars, chance);
    shape.pieces.clear();
    // The dome and the stars are quads of six indices each.
    constexpr size_t QuadIndices = 6;
    for (size_t first = 0; first < mesh.indices.size(); first += QuadIndices)
        shape.AddPiece(mesh, first, first + QuadIndices);
    for (int i = 0; i < air.clouds; ++i) {
        const size_t firstIndex = mesh.indices.size();
        AddCloud(mesh, air, i * GoldenAngle, chance);
        shape.AddPiece(mesh, firstIndex, mesh.indices.size());
    }
    shape.geometry.Upload(mesh.vertices, mesh.indices);
    shape.indices = std::move(mesh.indices);
    shape.shown = shape.indices;
    return shape;
}

/// What lies out of view costs a software rasteriser as much as what is in it, or more: much of
/// the sky lies behind the eye and has to be cut. A piece is left out only where it lies wholly
/// beyond one side of the view, which the depth that the sky is drawn at leaves without a near or
/// a far side, so that the picture is the same as with all of it; in the order that all of it
/// has, for the same reason.
void ShowPiecesInView(SkyShape& shape, const Matrix4& skyToClip, bool culls) {
    Matrix4 drawnToClip = skyToClip;
    for (int column = 0; column < 4; ++column)
        drawnToClip.At(2, column) = skyToClip.At(3, column) * DrawnDepth;
    const Frustum frustum = culls ? Frustum(drawnToClip) : Frustum();
    std::vector<uint32_t> wanted;
    wanted.reserve(shape.indices.size());
    for (const SkyShape::Piece& piece : shape.pieces) {
        if (!frustum.Intersects(piece.bounds))
            continue;
        const auto first = shape.indices.begin() + static_cast<ptrdiff_t>(piece.firstIndex);
        wanted.insert(wanted.end(), first, first + static_cast<ptrdiff_t>(piece.indexCount));
    }
    if (wanted != shape.shown) {
        shape.geometry.UploadIndices(wanted);
        shape.shown = std::move(wanted);
    }
}

}

void DrawSky(const Atmosphere& atmosphere, const View& view) {
    // A software rasteriser compiles the sky's program for each kind of target, or the window.
    static std::set<std::optional<Gpu::Target::Kind>> drawnInto;
    const Gpu::Target* target = Gpu::Target::GetSelected();
    const auto into = target ? std::optional(target->GetKind()) : std::nullopt;
    SurfacePainter::WarmUp* warmUp = SurfacePainter::WarmUp::GetCurrent();
    if (warmUp && (drawnInto.contains(into) || !warmUp->GetBudget().Take()))
        return;
    const float fieldOfView =
        view.isOrthographic ? FieldOfViewWithoutPerspective : view.camera->GetFieldOfView();
    const Quaternion drift =
        Quaternion::Euler(0, std::fmod(Time::Now() * DriftDegreesPerSecond, 360), 0);
    const Matrix4 skyToClip =
        Matrix4::Perspective(fieldOfView, view.camera->GetAspect(), 0.1f, 10) *
        Matrix4::Rotate(view.rotation.Inverse() * drift);
    SkyShape& shape = ShapeFor(atmosphere);
    ShowPiecesInView(shape, skyToClip, view.camera->Culls());
    static Gpu::Program program(VertexSource, FragmentSource);
    program.Use();
    program.Set("u_ViewProjection", skyToClip);
    Gpu::SetState({.blend = Gpu::Blend::Opaque, .depthTest = Gpu::DepthTest::Nearer});
    shape.geometry.Draw();
    drawnInto.insert(into);
}

}
