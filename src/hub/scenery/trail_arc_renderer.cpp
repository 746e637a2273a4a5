/*
 * Draws a ribbon behind a moving object. Emit saves a point whenever the object has moved far
 * enough, and every four neighbouring points yield a smoothed stretch between the middle two.
 * Reveal lets the smoothed points show at the pace at which they were made, and BuildMesh turns
 * the shown ones into a strip. When emission ends, RunOut completes the curve; once all of it
 * shows, the trail fades and its object is destroyed.
 */
#include "hub/scenery/trail_arc_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

LUM_DESCRIBE(Hub::TrailArcRenderer, Engine::Behaviour,
             Fields(material, isEmitEnabled, faceCamera, lifetime, colors, widths, pointDistance,
                    segmentsPerPoint),
             Methods(SetEmissionEnabled))

namespace Hub {

namespace {

constexpr std::string_view Tint = "_TintColor";

/// Between `b` and `c`.
Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float s) {
    // The curve passes through b at s = 0 and c at s = 1, with (c - a) / 2 and (d - b) / 2 as its
    // slopes there, so neighbouring stretches join without a kink.
    const float square = s * s;
    const float cube = square * s;
    return b * (2 * cube - 3 * square + 1) + c * (3 * square - 2 * cube) +
           (c - a) * ((cube - 2 * square + s) / 2) + (d - b) * ((cube - square) / 2);
}

/// `values` run from the head, where `u` is 1, to the tail. There are at least two.
template <class T>
T Sample(const std::vector<T>& values, float u) {
    // With three values and u = 0.25 the place is 1.5, halfway between the second and the third.
    // At u = 0 it is 2, and the limit on `before` keeps the value after it inside the list.
    const float place = float(values.size() - 1) * (1 - u);
    const size_t before = std::min(size_t(place), values.size() - 2);
    return values[before] + (values[before + 1] - values[before]) * (place - float(before));
}

Color SampleColor(const std::vector<Color>& colors, float u) {
    if (colors.size() > 1)
        return Sample(colors, u);
    // A single colour fades out toward the tail by itself; a list is used just as given.
    return (colors.empty() ? Color::White : colors.front()) * u;
}

float SampleWidth(const std::vector<float>& widths, float u) {
    return widths.size() > 1 ? Sample(widths, u) : widths.empty() ? 1 : widths.front();
}

}

void TrailArcRenderer::OnStart() {
    // The smoothing and the timing both divide by this.
    segmentsPerPoint = std::max(segmentsPerPoint, 1);
    trailObject = SceneObject::Create("Trail");
    trailObject->SetLayer(GetObject()->GetLayer());
    trailObject->SetParent(GetObject());
    mesh = Mesh::Create({}, this);
    // The fade changes the tint, so it needs a material of its own.
    trailMaterial = (material ? material : Material::Flat())->Copy(this);
    tintColorAlpha = trailMaterial->GetColor(Tint).a;
    meshRenderer = trailObject->AddComponent<MeshRenderer>();
    meshRenderer->SetMesh(mesh);
    meshRenderer->SetMaterial(trailMaterial);
    meshRenderer->SetCastsShadows(false);
}

void TrailArcRenderer::OnFrame() {
    // The vertices are in the world's space.
    trailObject->SetPose({}, {});
    // Once emission has ended it cannot be resumed: isEmittingDone is never cleared here.
    if (isEmitEnabled && !isEmittingDone)
        Emit();
    else
        RunOut();
    Reveal();
    if (isEmittingDone && displayCount == points.size())
        Fade();
    else
        BuildMesh();
}

void TrailArcRenderer::Emit() {
    if (saved.empty()) {
        // A stretch needs a neighbour on either side, so the first real point gets one behind it.
        SavePoint(-pointDistance);
        SavePoint(0);
        lastPointCreationTime = Time::Now();
    }
    if (Vector3::Distance(GetObject()->GetPosition(), saved.back().position) <= pointDistance)
        return;
    const float interval = float(Time::Now() - std::exchange(lastPointCreationTime, Time::Now()));
    // The newest interval counts for half: 0.2 seconds and then 0.1 give 0.15. The first one is
    // averaged with itself.
    averageCreationTime = (averageCreationTime.value_or(interval) + interval) / 2;
    SavePoint(0);
}

void TrailArcRenderer::RunOut() {
    isEmitEnabled = false;
    if (std::exchange(isEmittingDone, true) || points.empty())
        return;
    // Two points ahead of the object supply the neighbours that the last stretches still lack.
    SavePoint(pointDistance);
    SavePoint(2 * pointDistance);
}

void TrailArcRenderer::SavePoint(float ahead) {
    saved.push_back({GetObject()->TransformPoint({0, 0, ahead}), GetObject()->GetUp()});
    if (saved.size() > 3)
        SmoothNewestSegment();
    if (saved.size() > MaxSavedPoints) {
        saved.erase(saved.begin());
        // The oldest saved point takes one stretch with it. displayCount drops by as much, so that
        // it still ends at the same point, but not below zero, as it is unsigned.
        points.erase(points.begin(), points.begin() + segmentsPerPoint);
        displayCount -= std::min<size_t>(displayCount, segmentsPerPoint);
    }
}

void TrailArcRenderer::SmoothNewestSegment() {
    const std::span<const Point> last = std::span(saved).last(4);
    for (int step = 0; step < segmentsPerPoint; ++step) {
        // s stops short of 1, because that point opens the next stretch; four segments give 0,
        // 0.25, 0.5 and 0.75.
        const float s = float(step) / float(segmentsPerPoint);
        points.push_back(
            {CatmullRom(last[0].position, last[1].position, last[2].position, last[3].position, s),
             Vector3::Lerp(last[1].up, last[2].up, s)});
    }
}

void TrailArcRenderer::Reveal() {
    if (displayCount == points.size())
        return;
    const float insertionTime = averageCreationTime.value_or(0) / float(segmentsPerPoint);
    elapsedInsertionTime += Time::Delta();
    // At 0.05 seconds a point, 0.12 elapsed seconds show two points and carry 0.02 over. Before
    // any interval has been measured the time is zero and all points show at once.
    for (; displayCount < points.size() && elapsedInsertionTime >= insertionTime; ++displayCount)
        elapsedInsertionTime -= insertionTime;
}

void TrailArcRenderer::Fade() {
    Color tint = trailMaterial->GetColor(Tint);
    // An initial alpha of 0.5 and a lifetime of 2 lose 0.25 a second, so the fade takes the
    // lifetime.
    tint.a -= tintColorAlpha * lifeTimeRatio * Time::Delta();
    trailMaterial->SetColor(Tint, tint);
    if (tint.a <= 0)
        Destroy(GetObject());
}

void TrailArcRenderer::BuildMesh() {
    meshRenderer->SetEnabled(displayCount >= 2);
    if (displayCount < 2)
        return;
    // Kept for Fade. The lower limit lets a lifetime of zero fade at once without dividing by
    // zero.
    lifeTimeRatio = 1 / std::max(lifetime, std::numeric_limits<float>::epsilon());
    MeshData& data = mesh->Edit() = {};
    std::vector<uint32_t>& triangles = data.subMeshes.emplace_back();
    // Runs from the tail, u = 0, to the head, u = 1. Point i owns vertices 2i and 2i + 1, so point
    // 1 adds the triangles 0, 1, 2 and 2, 1, 3.
    for (uint32_t i = 0; i < displayCount; ++i) {
        const float u = float(i) / float(displayCount - 1);
        const Vector3 half = GetSideAt(i) * (SampleWidth(widths, u) / 2);
        data.positions.insert(data.positions.end(),
                              {points[i].position + half, points[i].position - half});
        data.colors.insert(data.colors.end(), 2, SampleColor(colors, u));
        data.uvs[0].insert(data.uvs[0].end(), {Vector2(u, 0), Vector2(u, 1)});
        if (i > 0)
            triangles.insert(triangles.end(),
                             {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
}

Vector3 TrailArcRenderer::GetSideAt(size_t index) const {
    const Ref<Camera> camera = faceCamera ? Camera::Main() : nullptr;
    if (!camera)
        return points[index].up;
    // The last point has none after it and borrows the direction of the segment before: of five
    // shown, index 4 uses 3 to 4.
    const size_t from = std::min(index, displayCount - 2);
    const Vector3 along = points[from + 1].position - points[from].position;
    // Perpendicular to both the trail and the line to the camera, which turns the ribbon's flat
    // side to the viewer.
    return Vector3::Cross(along, camera->GetObject()->GetPosition() - points[index].position)
        .Normalized();
}

}
