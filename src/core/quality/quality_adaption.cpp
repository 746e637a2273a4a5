/*
 * Steers the drawing by measured frame rates, with two behaviours that work apart from each other.
 * QualityAdaption waits out the start, averages the rate in OnFrame while its routine judges it
 * after each interval, steps the quality level through VyxQuality, and disables itself once done.
 * vyxDRR goes on measuring draw times and steps the render scale between its bounds.
 * QualityAdaption clears its average after a move, vyxDRR after each interval.
 */
#include "core/quality/quality_adaption.h"

#include "core/quality/vyx_quality.h"
#include "engine/render/quality.h"

LUM_DESCRIBE(Core::QualityAdaption, Engine::Behaviour,
             Fields(m_bDontDestroyOnLoad, m_timeIntervalBeforeStart,
                    TimeIntervalToAdaptQualitySettings, LowerFPSThreshold, UpperFPSThreshold),
             Watched(m_finishedTesting))
LUM_DESCRIBE(Core::vyxDRR, Engine::Behaviour,
             Fields(m_minFPS, m_maxFPS, minResolutionWidthScale, minResolutionHeightScale,
                    maxResolutionWidthScale, maxResolutionHeightScale, scaleWidthIncrement,
                    scaleHeightIncrement, m_intervalTweenFPSAverage, m_bInitiallyEnabled,
                    m_bHackedfpson),
             Watched(m_widthScale, m_heightScale), Methods(Toggle))

namespace Core {
namespace {

constexpr int StableChecksToFinish = 2;
constexpr int FlickersToFinish = 2;

}

void QualityAdaption::OnCreate() {
    if (m_bDontDestroyOnLoad)
        Scenes::Keep(GetObject());
}

void QualityAdaption::OnStart() {
    m_timeSinceStart = 0;
    m_finishedTesting = false;
    currentAverageFps = {};
    m_measuredSeconds = 0;
}

void QualityAdaption::OnFrame() {
    // Unscaled time lets the wait run on while the game is paused; the measuring below counts
    // scaled time.
    m_timeSinceStart += Time::UnscaledDelta();
    if (m_timeSinceStart <= m_timeIntervalBeforeStart)
        return;
    if (!std::exchange(m_bStartedtesting, true))
        StartRoutine(AdaptQuality());
    // A paused frame has no rate, and one that readies the drawing for a new level tells nothing
    // of the level's own.
    if (Time::Delta() > 0 && !Quality::WasFrameWarmingUp()) {
        // Frames count alike whatever their length: 0.02 and 0.05 seconds give rates of 50 and 20,
        // and an average of 35.
        UpdateCumulativeAverageFPS(1 / Time::Delta());
        m_measuredSeconds += Time::Delta();
    }
}

Routine QualityAdaption::AdaptQuality() {
    // Once it turns back down after a step up, it keeps the lower level for good.
    while (stability < StableChecksToFinish && !m_finishedTesting) {
        while (m_measuredSeconds < TimeIntervalToAdaptQualitySettings)
            co_await NextFrame();
        m_measuredSeconds = 0;
        // With the default thresholds a rate of 25 steps down and 45 steps up. A rate of 35 counts
        // as stable, and so does 25 at level 0, where no lower level is left. A stable check keeps
        // the average, so the next one judges both intervals together.
        if (currentAverageFps.value < LowerFPSThreshold && Quality::GetLevel() > 0)
            Move(true);
        else if (currentAverageFps.value > UpperFPSThreshold &&
                 Quality::GetLevel() < Quality::LevelCount - 1)
            Move(false);
        else
            ++stability;
    }
    // From here on VyxQuality::GetCurrentQualityLevel returns the stored level and no longer
    // detects one.
    m_finishedTesting = true;
    SetEnabled(false);
}

void QualityAdaption::Move(bool down) {
    if (down)
        VyxQuality::DecreaseLevel();
    else
        VyxQuality::IncreaseLevel();
    stability = 0;
    // The field starts as false, so a first step down counts as a change: down, up, down counts 1,
    // 2, 3 and ends the test at the third move.
    if (std::exchange(lastMovementWasDown, down) != down)
        ++flickering;
    // Only a step down can end the test here, which leaves the lower of the two levels in force.
    m_finishedTesting |= down && flickering >= FlickersToFinish;
    // Rates measured at the old level would distort the next check.
    currentAverageFps = {};
}

void vyxDRR::OnStart() {
    Log::Info("[DORV] drr started");
    m_Instance = this;
    // Has to be true before the check below, because Toggle flips it.
    m_bRunning = true;
    Scenes::Keep(GetObject());
    if (!m_bInitiallyEnabled)
        Toggle();
}

void vyxDRR::Toggle() {
    Log::Info(m_bRunning ? "[DORV] disabling DRR, setting res back to 100%"
                         : "[DORV] enabling DRR");
    m_bRunning = !m_bRunning;
}

void vyxDRR::OnFrame() {
    const Vector2 before(m_widthScale, m_heightScale);
    MeasureFrame();
    m_timeSinceLastFPSReset += Time::Delta();
    if (m_timeSinceLastFPSReset > m_intervalTweenFPSAverage) {
        m_timeSinceLastFPSReset = 0;
        // Without any timing in the interval the average is 0, and the scale stays.
        const float average = std::exchange(m_currentAverageFpsGPU, {}).value;
        if (average > 0 && average < float(m_minFPS))
            StepScale(-1);
        else if (average > float(m_maxFPS))
            StepScale(1);
    }

    // StepScale stays within the maximum, so this acts when the maximum lies below the current
    // scale. It then comes down by one increment in each frame.
    if (m_widthScale > maxResolutionWidthScale)
        m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
    if (m_heightScale > maxResolutionHeightScale)
        m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
    if (!m_bRunning)
        m_widthScale = m_heightScale = 1;
    if (const Vector2 scale(m_widthScale, m_heightScale); scale != before)
        Quality::SetRenderScale(scale);
}

void vyxDRR::MeasureFrame() {
    if (++m_frameCount >= FramesBetweenTimings) {
        const std::optional<float> drawTime = Quality::GetFrameDrawTime();
        m_latestDrawTime = drawTime.value_or(0);
        // A game that draws nothing would otherwise log this line in every frame.
        if (!drawTime && m_frameCount == FramesBetweenTimings)
            Log::Info("Skipping frame {0}, didn't get enough frame timings.", m_frameCount);
        // After a failure the count stays at the limit, so the next frame asks again, with a count
        // of 4 that skips the log.
        m_frameCount = drawTime ? 0 : FramesBetweenTimings;
    }
    // Between timings the latest one is counted again; 20 milliseconds add a rate of 50.
    if (m_latestDrawTime > 0)
        m_currentAverageFpsGPU.Add(1000 / m_latestDrawTime);
    if (m_bHackedfpson)
        m_currentAverageFpsGPU = {1, 1};
}

void vyxDRR::StepScale(float direction) {
    m_widthScale = Math::Clamp(m_widthScale + direction * scaleWidthIncrement,
                               minResolutionWidthScale, maxResolutionWidthScale);
    m_heightScale = Math::Clamp(m_heightScale + direction * scaleHeightIncrement,
                                minResolutionHeightScale, maxResolutionHeightScale);
}

}
