/*
 * Keeps two phases running, one for the in-and-out wave and one for the width, and each frame
 * rebuilds the line from resting points plus those phases. The subclasses lay out localPoints
 * once, in OnCreate, and OnFrame reads them without changing them, so the wave never adds up from
 * frame to frame. A portrait's endless scale pulse, run by a motion manager, stands apart from
 * this.
 */
#include "minigames/job_board/resource_lines.h"

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Tullova::ResourceLineRenderer, Engine::Behaviour,
             Fields(lineRenderer, waveHeight, pointsRepeat, position, speed, speedFactor,
                    widthPosition, widthRepeat, widthSpeedFactor, widthSizeFactor, widthMin,
                    widthRange, widthSpeed, widthPointCount, smoothTangentsAmount))
LUM_DESCRIBE(Tullova::ResourceCharacterLineRenderer, Tullova::ResourceLineRenderer,
             Fields(points, radiusOffset))
LUM_DESCRIBE(Tullova::ResourceKidKitLineRenderer, Tullova::ResourceLineRenderer,
             Fields(points, sizeOffset, edgeOffset))
LUM_DESCRIBE(Tullova::CharacterIcon, Engine::Behaviour, Fields(contentTransform),
             Methods(PlayScalePulse))

namespace Tullova {
namespace {

constexpr char ScalePulseId[] = "scalePulse";
constexpr float PulseOffset = 0.2f;
constexpr float PulseTime = 0.4f;
constexpr int Forever = -1;
constexpr int FrameEdges = 4;

}

Curve ResourceLineRenderer::BuildWidthCurve() const {
    Curve curve;
    // At least one piece, since the count is a divisor below; 0 gives two keys, at 0 and 1.
    const int count = std::max(widthPointCount, 1);
    for (int k = 0; k <= count; ++k) {
        const float time = float(k) / float(count);
        const float wave = std::abs(std::cos(widthPosition + time * Math::Pi * float(widthRepeat)));
        curve.AddKey({.time = time, .value = widthSizeFactor * (widthMin + wave * widthRange)});
    }
    curve.SmoothTangents(smoothTangentsAmount);
    return curve;
}

// Divides by the number of points, not by one less, because the last point's neighbour is the
// first. With 15 points and pointsRepeat 4, a sixteenth would stand at 4 pi, in step with the
// first; an odd pointsRepeat would break the wave at that joint.
std::vector<Vector3> ResourceLineRenderer::BuildWavePoints() const {
    std::vector<Vector3> moved;
    moved.reserve(localPoints.size());
    const float total = float(localPoints.size());
    for (size_t i = 0; i < localPoints.size(); ++i) {
        const Vector3& point = localPoints[i];
        const float wave = std::cos(position + float(i) / total * Math::Pi * pointsRepeat);
        moved.push_back(point + point.Normalized() * wave * waveHeight);
    }
    return moved;
}

// The phases advance even without a line to draw on.
void ResourceLineRenderer::OnFrame() {
    const float delta = Time::Delta();
    widthPosition += widthSpeed * widthSpeedFactor * delta;
    position += speed * speedFactor * delta;
    if (!lineRenderer)
        return;
    lineRenderer->widthCurve = BuildWidthCurve();
    const std::vector<Vector3> moved = BuildWavePoints();
    // The transform below writes through an iterator and cannot grow the vector, so the size must
    // fit first.
    if (lineRenderer->points.size() != moved.size())
        lineRenderer->points.resize(moved.size());
    std::ranges::transform(moved, lineRenderer->points.begin(), &Vector3::XY);
    lineRenderer->MarkMeshDirty();
}

// Starts at the right and does not repeat the first point at the end. Width 100, offset 10 and 4
// points give radius 60: (60, 0), (0, 60), (-60, 0), (0, -60).
std::vector<Vector3> ResourceCharacterLineRenderer::CirclePoints(float width, float radiusOffset,
                                                                 int points) {
    std::vector<Vector3> circle;
    const float radius = width * 0.5f + radiusOffset;
    for (int i = 0; i < points; ++i) {
        const float angle = float(i) * 2 * Math::Pi / float(points);
        circle.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    return circle;
}

void ResourceCharacterLineRenderer::OnCreate() {
    localPoints = CirclePoints(GetRect()->GetWidth(), radiusOffset, points);
}

// Shares the points evenly among the edges and drops the remainder: 15 give 3 per edge, 12 in all,
// and fewer than 4 give none. Since k starts at 1, with no edgeOffset each edge ends on its far
// corner and leaves its near one to the edge before, so no corner is doubled.
std::vector<Vector3> ResourceKidKitLineRenderer::FramePoints(Rect rect, float sizeOffset,
                                                             float edgeOffset, int points) {
    const Vector3 corners[] = {
        {rect.x - sizeOffset, rect.y - sizeOffset, 0},
        {rect.x + rect.width + sizeOffset, rect.y - sizeOffset, 0},
        {rect.x + rect.width + sizeOffset, rect.y + rect.height + sizeOffset, 0},
        {rect.x - sizeOffset, rect.y + rect.height + sizeOffset, 0}};
    std::vector<Vector3> frame;
    const int perEdge = points / FrameEdges;
    const float low = edgeOffset;
    // An edgeOffset of 0.1 gives low 0.1 and high 0.8, so three points lie at about 0.33, 0.57 and
    // 0.8 of the edge.
    const float high = 1 - 2 * edgeOffset;
    for (int edge = 0; edge < FrameEdges; ++edge) {
        const Vector3 start = corners[edge];
        const Vector3 end = corners[(edge + 1) % FrameEdges];
        for (int k = 1; k <= perEdge; ++k) {
            const float along = Math::Lerp(low, high, float(k) / float(perEdge));
            // Above an edgeOffset of one third low exceeds high, and std::clamp needs its bounds
            // in order. Clamp01 keeps a negative offset from leaving the edge.
            const float t =
                Math::Clamp01(std::clamp(along, std::min(low, high), std::max(low, high)));
            frame.push_back(start + (end - start) * t);
        }
    }
    return frame;
}

void ResourceKidKitLineRenderer::OnCreate() {
    const Ref<RectTransform> rect = GetRect();
    const Vector2 size = rect->GetSize();
    // The rectangle is centred on zero because the wave pushes each point along its direction from
    // there.
    localPoints =
        FramePoints(Rect(-size.x / 2, -size.y / 2, size.x, size.y), sizeOffset, edgeOffset, points);
}

void CharacterIcon::PlayScalePulse() {
    if (!contentTransform)
        return;
    auto pulse = Dudu::MotionUtil::ScalePulse(PulseOffset, PulseTime, Forever, contentTransform);
    pulse->id = ScalePulseId;
    const Ref<Dudu::MotionManager> motions = GetOrAddComponent<Dudu::MotionManager>();
    // Removing the running pulse by its id keeps repeated calls from stacking endless pulses.
    motions->RemoveById(ScalePulseId);
    motions->Add(pulse, false);
}

}
