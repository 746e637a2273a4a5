#include "minigames/vornash/vehicle_chase/power_bar.h"

#include "minigames/framework/motion/motions.h"
#include "minigames/vornash/vehicle_chase/power_effects.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowBar, Engine::Behaviour,
             Fields(spriteShapeController, height, width, currentScale, wavePoints, waveSpeedX,
                    waveSpeedY, waveHeight1, waveHeight2, waveLengthX, waveLengthY))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersPlayerPowerCollectedBarInfo, Engine::Behaviour,
             Fields(bar, highlightEffect, activeHighlight, label, containerTransform,
                    targetTransform, motionManager),
             Watched(currentValue, targetValue))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersPlayerCharacterInfo, Engine::Behaviour,
             Fields(powerCollectedBarInfo, motionManager))

namespace Vornash::ZoboRacers {

namespace {

/// An empty bar still shows a strip this high.
constexpr float LowestLevel = 10;
constexpr float TangentShare = 0.2f;
constexpr float FillRate = 30;
constexpr float FillSnap = 0.01f;

}

void ZoboRacersZoboPowBar::OnFrame() {
    positionX += waveSpeedX * Time::Delta();
    positionY += waveSpeedY * Time::Delta();
    Redraw();
}

void ZoboRacersZoboPowBar::Redraw() {
    if (!spriteShapeController)
        return;
    std::vector<SplinePoint>& points = spriteShapeController->EditSpline().points;
    points.clear();
    const float half = width / 2;
    points.push_back({.position = {-half, 0, 0}, .tangentMode = TangentMode::Broken});
    const float level = std::max(height * currentScale, LowestLevel);
    for (int i = 0; i <= wavePoints; ++i) {
        const float t = float(i) / float(wavePoints);
        const float x = t * width - half;
        const float y = level + std::sin(positionX + t * waveLengthX) * waveHeight1 +
                        std::sin(positionY + t * waveLengthY) * waveHeight2;
        const Vector3 left{(-half - x) * TangentShare, (level - y) * TangentShare, 0};
        points.push_back({.position = {x, y, 0},
                          .leftTangent = left,
                          .rightTangent = -left,
                          .tangentMode = TangentMode::Continuous,
                          .isCorner = false});
    }
    points.push_back({.position = {half, 0, 0}, .tangentMode = TangentMode::Broken});
}

void ZoboRacersPlayerPowerCollectedBarInfo::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    if (containerTransform)
        m_ContainerOrigin = containerTransform->GetLocalPosition();
}

void ZoboRacersPlayerPowerCollectedBarInfo::OnFrame() {
    if (m_IsPaused || currentValue == targetValue)
        return;
    currentValue = Math::Lerp(currentValue, targetValue, Time::Delta() * FillRate);
    if (std::abs(currentValue - targetValue) < FillSnap)
        currentValue = targetValue;
    if (bar)
        bar->currentScale = currentValue;
}

void ZoboRacersPlayerPowerCollectedBarInfo::ResetToStart() {
    if (bar) {
        bar->currentScale = 0;
        bar->Redraw();
    }
    if (highlightEffect)
        highlightEffect->ResetToStart();
    if (activeHighlight)
        activeHighlight->ResetToStart();
    if (label)
        label->ResetToStart();
    if (containerTransform) {
        containerTransform->SetLocalPosition(m_ContainerOrigin);
        containerTransform->SetLocalScale(Vector3::One);
    }
    motionManager->Clear();
}

void ZoboRacersPlayerPowerCollectedBarInfo::Bounce() {
    if (label)
        label->Bounce();
    if (highlightEffect)
        highlightEffect->Bounce();
}

void ZoboRacersPlayerPowerCollectedBarInfo::PlayAnimateOut(float startDelay) {
    const Ref<SceneObject> target = containerTransform ? containerTransform : GetObject();
    auto drop = Dudu::MakeMotion<Dudu::PositionMotion>({0.4f, Dudu::Back::easeIn, startDelay},
                                                       m_ContainerOrigin - Vector3(0, 450, 0),
                                                       target, true);
    auto squash = Dudu::MakeMotion<Dudu::ScaleMotion>({0.2f, Dudu::Back::easeIn, startDelay},
                                                      Vector3(0.5f, 2, 1), target);
    motionManager->Add(Dudu::MakeGroup({drop, squash}, Dudu::MotionTarget(target)));
}

void ZoboRacersPlayerPowerCollectedBarInfo::Pause() {
    m_IsPaused = true;
    motionManager->Pause();
}

void ZoboRacersPlayerPowerCollectedBarInfo::Resume() {
    m_IsPaused = false;
    motionManager->Resume();
}

void ZoboRacersPlayerCharacterInfo::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
}

void ZoboRacersPlayerCharacterInfo::ResetToStart() {
    if (powerCollectedBarInfo)
        powerCollectedBarInfo->ResetToStart();
    motionManager->Clear();
}

void ZoboRacersPlayerCharacterInfo::Pause() {
    motionManager->Pause();
}

void ZoboRacersPlayerCharacterInfo::Resume() {
    motionManager->Resume();
}

}
