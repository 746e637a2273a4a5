/*
 * Gathers the light of one view and draws the sun's shadow map for it. The constructor picks the
 * sun and the point lights in view; `FindNearby` then chooses among those for one mesh, while
 * `DrawShadowMap` fits a sphere around what receives shadows and draws the casters into a depth
 * target from the sun's side. That target is shared by every `Lighting`, so the map that one
 * points at holds only until the next is drawn.
 */
#include "engine/render/lighting/lighting.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu/image.h"
#include "engine/render/material.h"
#include "engine/render/material/surface_painter.h"
#include "engine/render/quality.h"

namespace Engine {

namespace {

constexpr Vector3 MiddaySunAngles(48, 32, 0);
/// How far toward the sun a caster may stand, in radii of the shadowed area.
constexpr float CasterReach = 3;
constexpr float ShadowBiasPixels = 0.3f;
/// The shadowed area grows in steps of this factor, since every change makes its edges crawl.
constexpr float AreaStep = 1.15f;

struct Sphere {
    Vector3 center;
    float radius;
};

/// Around the part of the view that gets shadows; none when nothing there receives any.
std::optional<Sphere> FindShadowedArea(const DrawList& list) {
    std::optional<Bounds> receivers;
    for (const MeshDraw& draw : list.GetOpaque()) {
        if (draw.receivesShadows && draw.material->GetShader() != Shader::Unlit)
            (receivers ? *receivers : receivers.emplace(draw.bounds)).Encapsulate(draw.bounds);
    }
    if (!receivers)
        return std::nullopt;

    const View& view = list.GetView();
    // The depth at which receivers begin, clamped to 0 where their nearest point lies behind the
    // camera.
    const float start = std::max(view.DepthOf(receivers->ClosestPoint(view.position)), 0.0f);
    const float length = Quality::GetDrawnSettings().shadowDistance, middle = start + length / 2;
    const float across = view.camera->GetViewSizeAt(middle).Length() / 2;
    // Centred halfway through the shadowed depth: with a start of 5 and a distance of 40, the
    // centre lies 25 ahead and the radius is at least 20.
    Sphere area{view.position + view.forward * middle, std::max(across, length / 2)};
    // Receivers that fit in a smaller sphere get one of their own, which spends the map's pixels
    // on them alone.
    if (receivers->extents.Length() < area.radius)
        area = {receivers->center, std::max(receivers->extents.Length() * AreaStep, 1.0f)};
    // Rounds up to a whole power of the step, so the area never shrinks here: a radius of 10 is
    // 1.15 to the power 16.5, and becomes 1.15 to the power 17, about 10.76.
    area.radius = std::pow(AreaStep, std::ceil(std::log(area.radius) / std::log(AreaStep)));
    return area;
}

const Gpu::Target& ShadowTarget() {
    static std::unique_ptr<Gpu::Target> target;
    static bool isSoft = false;
    const Quality::Settings& settings = Quality::GetDrawnSettings();
    const bool wantsSoft = settings.shadowEdge != Quality::ShadowEdge::Hard;
    // Smoothness is fixed when the target is made, so a change of edge between hard and soft needs
    // a new one just as a change of size does.
    if (!target || target->GetWidth() != settings.shadowMapSize || isSoft != wantsSoft) {
        isSoft = wantsSoft;
        target = std::make_unique<Gpu::Target>(settings.shadowMapSize, settings.shadowMapSize,
                                               Gpu::Target::Kind::DepthOnly,
                                               Gpu::Sampling{.isSmooth = isSoft});
    }
    return *target;
}

}

Lighting::Lighting(const View& view)
    : atmosphere(Environment::GetCurrent()),
      toSun(Quaternion::Euler(MiddaySunAngles) * Vector3::Back), sunColor(SunShare) {
    for (const Light* light : Light::GetAll()) {
        const SceneObject& object = *light->GetObject();
        if (light->GetKind() == LightKind::Point) {
            // The box encloses the light's whole reach, so its corners may let in a light too many
            // but lose none.
            if (view.frustum.Intersects({object.GetPosition(), Vector3::One * light->GetRange()}))
                pointLights.push_back(light);
        } else if ((light->GetLayers() & view.layers).bits != 0) {
            // Each later sun overwrites these three together, so the last one that shares a layer
            // with the view wins.
            toSun = -object.GetForward();
            sunColor = SunShare * light->GetColor() * light->GetIntensity();
            sunCastsShadows = light->CastsShadows();
        }
    }
    if (atmosphere.usesGlobalFog)
        atmosphere.fog = {ShaderGlobals().GetFloat("_SkyDistanceMinimum"),
                          ShaderGlobals().GetFloat("_SkyDistanceMaximum")};
}

size_t Lighting::MostNearby() {
    return std::min<size_t>(MaxPointLights, Quality::GetDrawnSettings().pointLights);
}

Lighting::Nearby Lighting::FindNearby(const Bounds& bounds, int layer) const {
    // Sorted by distance as a share of range: a light 6 away with range 10 (0.6) goes before one 4
    // away with range 5 (0.8). A multimap keeps both of two equally near lights.
    std::multimap<float, const Light*> byNearness;
    for (const Light* light : pointLights) {
        const Vector3 place = light->GetObject()->GetPosition();
        // Measured to the nearest point of the box, so a large mesh is lit at its edge too. A
        // range of 0 fails here, before the division by it.
        if (light->GetLayers().Contains(layer) && light->GetIntensity() > 0 &&
            Vector3::Distance(bounds.ClosestPoint(place), place) < light->GetRange())
            byNearness.emplace(Vector3::Distance(bounds.center, place) / light->GetRange(), light);
    }
    Nearby nearby;
    const size_t most = MostNearby();
    for (const auto& [nearness, light] : byNearness) {
        if (nearby.count == most)
            break;
        nearby.places[nearby.count] = {light->GetObject()->GetPosition(),
                                       1 / (light->GetRange() * light->GetRange())};
        nearby.colors[nearby.count++] = (light->GetColor() * light->GetIntensity()).ToVector();
    }
    return nearby;
}

void Lighting::DrawShadowMap(const DrawList& list) {
    if (Quality::GetDrawnSettings().shadowMapSize <= 0 || !sunCastsShadows ||
        list.GetShadowCasters().empty())
        return;
    const std::optional<Sphere> area = FindShadowedArea(list);
    if (!area)
        return;

    const Gpu::Target& target = ShadowTarget();
    const float radius = area->radius;
    shadowPixelSize = 2 * radius / target.GetWidth();
    // Turns the direction of the sunlight into +z, which leaves x and y to run along the map;
    // hence only those two are rounded below.
    const Matrix4 worldToSun = Matrix4::Rotate(Quaternion::LookRotation(-toSun).Inverse());
    // Moving by whole pixels keeps shadows still while the camera travels.
    Vector3 center = worldToSun.MultiplyPoint(area->center);
    for (int axis = 0; axis < 2; ++axis)
        center[axis] = std::round(center[axis] / shadowPixelSize) * shadowPixelSize;
    const Matrix4 projection =
        Matrix4::Orthographic(center.x - radius, center.x + radius, center.y - radius,
                              center.y + radius, center.z - radius * CasterReach,
                              center.z + radius * CasterReach) *
        worldToSun;

    // All but the matrix stays the camera's, frustum included, so casters are tested against
    // `lit`: one outside the camera's view can still throw a shadow into it.
    View sunView = list.GetView();
    sunView.worldToClip = projection;
    const Frustum lit(projection);
    const Gpu::TargetScope scope(target);
    Gpu::ClearDepthAndStencil();
    SurfacePainter painter(sunView, *this);
    for (const MeshDraw& caster : list.GetShadowCasters()) {
        if (lit.Intersects(caster.bounds))
            painter.DrawShadow(caster);
    }

    const Vector3 half = Vector3::One / 2;
    // Applied from right to left: the point moves 0.3 of a pixel toward the sun, so that a surface
    // does not shadow itself, is projected, and goes from -1..1 to 0..1, where -1 becomes 0 and 1
    // becomes 1.
    worldToShadowMap = Matrix4::TRS(half, {}, half) * projection *
                       Matrix4::Translate(toSun * (shadowPixelSize * ShadowBiasPixels));
    shadowMap = &target.GetImage();
}

}
