/*
 * Draws a line that waves and trembles by offsetting a row of resting points anew each time. The
 * resting points are either stored or laid out by `UpdatePoints`, and `Invalidate` reads them
 * without changing them, so the offsets never add up. `NextFrame` moves the wave's phase and then
 * draws.
 */
#include "minigames/framework/effects/lightning_line.h"

#include "engine/render/line_renderer.h"

LUM_DESCRIBE(Dudu::LightningLine, Engine::Behaviour,
             Fields(ImpactTemplate, lineRenderer, pointsCount, offsetDistance, xOffsetRange,
                    yOffsetRange, zOffsetRange, yOffsetHeight, archHeight, floorOffset, floorY,
                    position, scrollSpeed, indexStartOffset, indexEndOffset, clearPointsOnStart,
                    useFloorOffset, updatesItself, originPoints, startPoint, endPoint, scaleFactor,
                    widthMultiplier, textureScrollSpeed, pulsesColor, colorPulsePosition,
                    colorPulseSpeed, startColor, endColor),
             Methods(SetVisible, ClearEffects, UpdatePoints, NextFrame, Invalidate))

namespace Dudu {

void LightningLine::OnCreate() {
    if (!lineRenderer)
        lineRenderer = GetComponent<LineRenderer>();
    lineRenderer->SetInWorldSpace(false);
    lineRenderer->SetPointCount(pointsCount);
    // The width is read once, before a multiplier touches it; `Invalidate` multiplies this value,
    // so the factor does not compound from frame to frame.
    m_Width = lineRenderer->GetWidth();
}

void LightningLine::OnStart() {
    if (clearPointsOnStart) {
        UpdatePoints();
        return;
    }
    const int count = std::min(pointsCount, int(originPoints.size()));
    for (int index = 0; index < count; ++index)
        lineRenderer->SetPoint(index, originPoints[index]);
}

void LightningLine::UpdatePoints() {
    const int count = std::max(pointsCount, 2);
    lineRenderer->SetPointCount(count);
    originPoints.clear();
    // There is one step fewer than there are points, so the last point lands on `endPoint`: 12
    // points make 11 steps.
    const Vector3 step = (endPoint - startPoint) / float(count - 1);
    for (int index = 0; index < count; ++index) {
        originPoints.push_back(startPoint + step * float(index));
        lineRenderer->SetPoint(index, originPoints.back());
    }
}

void LightningLine::OnFrame() {
    if (updatesItself)
        NextFrame();
}

void LightningLine::NextFrame() {
    position += scrollSpeed * Time::Delta();
    Invalidate();
}

// Draws a size from 0 up to `range`, then a sign by an even chance. It takes two numbers even for
// a range of 0, so changing a range does not shift the sequence for later points.
float LightningLine::Tremble(float range) {
    const float reach = float(m_Chance.NextDouble()) * range;
    return m_Chance.NextDouble() < 0.5 ? -reach : reach;
}

// Besides drawing, this moves the texture and the colour pulse on by a frame's time, so a second
// call in the same frame makes both run faster.
void LightningLine::Invalidate() {
    lineRenderer->SetWidth(m_Width * widthMultiplier);
    const int count = std::min(int(originPoints.size()), lineRenderer->GetPointCount());
    const auto& origin = originPoints;
    const Vector3 scale = scaleFactor;
    // Below four points the pinned pairs would overlap. The pins come before the wave, so with an
    // index offset under 2 the wave draws over them.
    if (useFloorOffset && count >= 4) {
        const auto pin = [&](int index, float height) {
            lineRenderer->SetPoint(
                index, {origin[index].x * scale.x, height * scale.y, origin[index].z * scale.z});
        };
        pin(0, floorY);
        pin(count - 1, floorY);
        pin(1, floorY + floorOffset);
        pin(count - 2, floorY + floorOffset);
    }
    float phase = position;
    for (int index = indexStartOffset; index < count - indexEndOffset; ++index) {
        const float share = float(index) / float(count - 1);
        // The phase adds up growing steps, which is what tightens the wave. With 12 points and a
        // distance of 4, index 2 adds 0.73 and index 9 adds 3.27.
        phase += share * offsetDistance;
        const Vector3 rest = origin[index];
        const float x = Tremble(xOffsetRange);
        const float y = Tremble(yOffsetRange);
        const float z = Tremble(zOffsetRange);
        lineRenderer->SetPoint(index,
                               {(rest.x + x) * scale.x,
                                scale.y * (std::cos(phase) * yOffsetHeight + y + rest.y + floorY +
                                           floorOffset + std::sin(share * Math::Pi) * archHeight),
                                (rest.z + z) * scale.z});
    }
    if (textureScrollSpeed != Vector2::Zero)
        lineRenderer->SetTextureOffset(lineRenderer->GetTextureOffset() +
                                       textureScrollSpeed * Time::Delta());
    if (pulsesColor) {
        colorPulsePosition += colorPulseSpeed * Time::Delta();
        // The cosine's absolute value is 1 at position 0, which shows `endColor`, and 0 a quarter
        // turn later, which shows `startColor`.
        lineRenderer->SetColor(
            Color::Lerp(startColor, endColor, std::abs(std::cos(colorPulsePosition))));
    }
}

void LightningLine::SetVisible(bool isVisible) {
    lineRenderer->SetEnabled(isVisible);
}

void LightningLine::AddImpactPoint(Vector3 worldPosition, Quaternion worldRotation) {
    const Ref<SceneObject> spark = Instantiate(ImpactTemplate, GetObject());
    spark->SetPosition(worldPosition);
    spark->SetRotation(worldRotation);
    effectObjects.push_back(spark);
}

void LightningLine::ClearEffects() {
    for (const Ref<SceneObject>& spark : effectObjects) {
        // A spark may have gone by itself before this.
        if (spark)
            Destroy(spark);
    }
    effectObjects.clear();
}

}
