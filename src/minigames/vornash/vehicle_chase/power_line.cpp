/*
 * Draws the line that carries a power to the robber, and ends the message that plays on arrival.
 * The line effect builds a curve from its own position to targetPosition, and its bezierLines lay
 * a moving wave and a changing width over the part drawn so far. The target has to be set before
 * Invalidate, which computes the samples that Redraw reads. After that the lines keep moving by
 * themselves in OnFrame.
 */
#include "minigames/vornash/vehicle_chase/power_line.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/line_renderer.h"
#include "minigames/framework/paths/bezier_spline.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowSplineBezierLineEffect, Engine::Behaviour,
             Fields(bezierSpline, lineRenderer, drawPosition, waveSpeed, waveHeight, waveFrequency,
                    waveLength, wavePointCount, widthSpeed, widthMin, widthHeight, widthFrequency,
                    widthLength, widthPointCount, blendFactor, widthMultiplier))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowLineEffect, Engine::Behaviour,
             Fields(bezierSpline, midPointOffset, tangentLength, scaleFactor, bezierLines))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowActivatedMessage, Engine::Behaviour,
             Fields(currentAnimator), Methods(OnAnimEventPlayCompleted))

namespace Vornash::ZoboRacers {

using Dudu::Paths::BezierSpline;

void ZoboRacersZoboPowSplineBezierLineEffect::OnCreate() {
    m_SplineTransform = bezierSpline ? bezierSpline->GetObject() : GetObject();
}

// The absolute sine keeps the width between widthMin and widthMin + widthHeight; widthPosition
// moves the pattern along the line over time.
float ZoboRacersZoboPowSplineBezierLineEffect::GetWidthValue(int index) const {
    const float time = float(index) / float(std::max(widthPointCount, 1));
    return widthMin +
           std::abs(std::sin(widthLength * (widthPosition + time * widthFrequency))) * widthHeight;
}

void ZoboRacersZoboPowSplineBezierLineEffect::OnFrame() {
    widthPosition += widthSpeed * Time::Delta();
    wavePosition += waveSpeed * Time::Delta();
    Redraw();
}

void ZoboRacersZoboPowSplineBezierLineEffect::Redraw() {
    // OnFrame can run before the curve has been sampled, and then there is nothing to draw.
    if (!lineRenderer || !bezierSpline || bezierSpline->GetSampleCount() == 0)
        return;
    lineRenderer->SetWidth(widthMultiplier);
    Curve widths;
    for (int i = 0; i <= widthPointCount; ++i)
        widths.AddKey(
            {.time = float(i) / float(std::max(widthPointCount, 1)), .value = GetWidthValue(i)});
    widths.SmoothTangents(0);
    lineRenderer->SetWidthCurve(std::move(widths));

    const float length = bezierSpline->GetTotalDistance();
    // A draw position of 0 gives an end of 0, so the loop adds no points and the line is empty.
    const float end = std::min(length * drawPosition, length);
    const float step = length / float(std::max(wavePointCount, 1));
    m_Positions.clear();
    // Points lie one step apart and stop short of the end: with a length of 100, ten wave points
    // and a draw position of 0.55, they lie at 0, 10 and so on to 50.
    for (float distance = 0; distance < end && step > 0;
         distance = std::min(distance + step, end)) {
        const BezierSpline::SplineCurveSample sample = bezierSpline->GetSampleAtDistance(distance);
        const Vector3 point = m_SplineTransform->TransformPoint(sample.position);
        const Vector3 direction = m_SplineTransform->TransformDirection(sample.direction);
        // Perpendicular to both the path and the forward axis, so the wave swings sideways in the
        // plane of the screen.
        const Vector3 normal = Vector3::Cross(direction, Vector3::Forward);
        const float wave = std::sin(waveLength * (wavePosition + distance / waveFrequency));
        Vector3 moved = point + normal * wave * waveHeight;
        // Measured over the drawn part and not the whole curve, so the wave also flattens toward
        // the growing tip. With a blendFactor of 0.2 the start lies on the curve, 0.1 has half the
        // wave, 0.2 to 0.8 all of it, and 0.9 half again.
        const float along = distance / end;
        if (along <= blendFactor)
            moved = Vector3::Lerp(moved, point, Math::Clamp01(1 - along / blendFactor));
        else if (along >= 1 - blendFactor)
            moved = Vector3::Lerp(moved, point,
                                  Math::Clamp01((along - (1 - blendFactor)) / blendFactor));
        m_Positions.push_back(moved);
    }
    // The points were already turned into world positions above.
    lineRenderer->SetInWorldSpace(true);
    lineRenderer->SetPoints(m_Positions);
}

void ZoboRacersZoboPowLineEffect::Invalidate() {
    if (!bezierSpline)
        return;
    const Vector3 target = GetObject()->InverseTransformPoint(targetPosition);
    const float k = scaleFactor;
    // The engaged state calls this every frame while the line grows, so the old points have to go
    // first.
    bezierSpline->Clear();
    bezierSpline->AddFirstPoint({}, {2 * k, 0, 0}, BezierSpline::Mode::FREE);
    // Halfway to the target, moved by the offset. Its diagonal handles, with the vertical ones at
    // the target, bend the path instead of leaving it straight.
    const Vector3 middle = target / 2 + midPointOffset * k;
    bezierSpline->AddPoint(middle, middle + Vector3(-1, -1, 0) * tangentLength * k,
                           middle + Vector3(1, 1, 0) * tangentLength * k,
                           BezierSpline::Mode::MIRRORED);
    bezierSpline->AddPoint(target, target + Vector3(0, -2 * k, 0), target + Vector3(0, 2 * k, 0),
                           BezierSpline::Mode::FREE);
    bezierSpline->RemoveLast();
    bezierSpline->CalculatePathSamples();
}

void ZoboRacersZoboPowLineEffect::SetDrawPosition(float value) {
    for (const Ref<ZoboRacersZoboPowSplineBezierLineEffect>& line : bezierLines) {
        if (!line)
            continue;
        line->drawPosition = value;
        // Redrawn at once, so the line matches a curve that Invalidate has just rebuilt.
        line->Redraw();
    }
}

void ZoboRacersZoboPowActivatedMessage::OnAnimEventPlayCompleted() {
    // Listeners are called while the object is still there; it is destroyed afterwards.
    onPlayComplated();
    Destroy(GetObject());
}

void ZoboRacersZoboPowActivatedMessage::Pause() {
    // With the animation held, the event at its end waits too, and so does whatever listens for
    // it.
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ZoboRacersZoboPowActivatedMessage::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
