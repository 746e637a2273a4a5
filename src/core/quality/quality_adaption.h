#pragma once

#include "engine/engine.h"

namespace Core {

/// The running average of frame rates.
struct FrameRateAverage {
    float value = 0;
    int count = 0;

    float Add(float sample) { return value += (sample - value) / float(++count); }
};

/// Watches the frame rate in the first seconds of play, and moves the quality level until it holds.
class QualityAdaption : public Behaviour {
public:
    bool HasFinishedTesting() const { return m_finishedTesting; }
    float UpdateCumulativeAverageFPS(float newFPS) { return currentAverageFps.Add(newFPS); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine AdaptQuality();
    void Move(bool down);

    bool m_bDontDestroyOnLoad = true;
    float m_timeIntervalBeforeStart = 2;
    float TimeIntervalToAdaptQualitySettings = 2;
    float LowerFPSThreshold = 29;
    float UpperFPSThreshold = 40;

    FrameRateAverage currentAverageFps;
    /// Of the frames measured since the last check: a check waits for a whole interval of them.
    float m_measuredSeconds = 0;
    /// Checks in a row that moved nothing.
    int stability = 0;
    bool lastMovementWasDown = false;
    /// Changes of direction.
    int flickering = 0;
    bool m_bStartedtesting = false;
    bool m_finishedTesting = false;
    float m_timeSinceStart = 0;

    LUM_TYPE(QualityAdaption)
};

/// Dynamic resolution: scales the world's drawing so that its time stays within a band.
class vyxDRR : public Behaviour {
public:
    static Ref<vyxDRR> Instance() { return m_Instance; }

    /// Stopped means full resolution.
    void Toggle();

private:
    static constexpr int FramesBetweenTimings = 3;

    void OnStart() override;
    void OnFrame() override;
    void MeasureFrame();
    void StepScale(float direction);

    static inline Ref<vyxDRR> m_Instance;

    int m_minFPS = 28;
    int m_maxFPS = 35;
    float minResolutionWidthScale = 0.5f;
    float minResolutionHeightScale = 0.5f;
    float maxResolutionWidthScale = 1;
    float maxResolutionHeightScale = 1;
    float scaleWidthIncrement = 0.1f;
    float scaleHeightIncrement = 0.1f;
    float m_intervalTweenFPSAverage = 0.5f;
    bool m_bInitiallyEnabled = true;
    /// For debugging: pretends that a frame takes a second.
    bool m_bHackedfpson = false;

    float m_widthScale = 1;
    float m_heightScale = 1;
    bool m_bRunning = false;
    int m_frameCount = 0;
    /// In milliseconds.
    float m_latestDrawTime = 0;
    FrameRateAverage m_currentAverageFpsGPU;
    float m_timeSinceLastFPSReset = 0;

    LUM_TYPE(vyxDRR)
};

}
