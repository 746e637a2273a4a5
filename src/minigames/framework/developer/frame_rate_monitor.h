#pragma once

#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Dudu {

/// Takes a sample of the frame rate every half second of real time, and starts afresh after twenty.
class FrameRateSampler : public Behaviour {
public:
    static constexpr float measurePeriod = 0.5f;
    static constexpr size_t fpsRecordCount = 20;

protected:
    /// Rounded, over the samples; zeros without any.
    struct Summary {
        float average = 0;
        float min = 0;
        float max = 0;
    };

    Summary Summarise() const;
    bool IsHistoryFull() const { return m_FpsHistory.size() >= fpsRecordCount; }
    /// From the frames of the running period so far.
    float GetRunningRate() const { return float(m_FrameCounter) / measurePeriod; }
    virtual void OnSample(float framesPerSecond) = 0;

private:
    void OnStart() override { m_NextMeasurePeriod = Time::RealNow() + measurePeriod; }
    void OnFrame() override;

    int m_FrameCounter = 0;
    double m_NextMeasurePeriod = 0;
    std::vector<float> m_FpsHistory;

    LUM_TYPE(FrameRateSampler)
};

/// Keeps the figures of the latest sample for code to read.
class FrameRateMonitor : public FrameRateSampler {
public:
    float lastAverageFPS = 0;
    float lastMinFPS = 0;
    float lastMaxFPS = 0;
    float lastCurrentFPS = 0;
    bool isReady = false;

    bool IsReady() const { return isReady; }
    float GetAverageFPS() const { return lastAverageFPS; }

private:
    void OnSample(float framesPerSecond) override;

    LUM_TYPE(FrameRateMonitor)
};

/// Writes the figures into a text every ten seconds.
class FPSMonitor : public FrameRateSampler {
public:
    Ref<Text> outputTextField;

    bool IsReady() const { return IsHistoryFull(); }
    float GetAverageFPS() const { return Summarise().average; }
    float GetMinFPS() const { return Summarise().min; }
    float GetMaxFPS() const { return Summarise().max; }
    float GetCurrentFPS() const { return GetRunningRate(); }

private:
    void OnSample(float framesPerSecond) override;

    LUM_TYPE(FPSMonitor)
};

}
