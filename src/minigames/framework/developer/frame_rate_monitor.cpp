/*
 * Counts frames over periods of real time, turns each count into a rate and keeps the rates in a
 * short history. OnFrame drives it all and calls OnSample of the derived class, which uses
 * Summarise to get its figures from that history.
 */
#include "minigames/framework/developer/frame_rate_monitor.h"

#include "engine/ui/text/text.h"

#include <numeric>

LUM_DESCRIBE(Dudu::FrameRateSampler, Engine::Behaviour)
LUM_DESCRIBE(Dudu::FrameRateMonitor, Dudu::FrameRateSampler,
             Watched(lastAverageFPS, lastMinFPS, lastMaxFPS, lastCurrentFPS, isReady))
LUM_DESCRIBE(Dudu::FPSMonitor, Dudu::FrameRateSampler, Fields(outputTextField))

namespace Dudu {

void FrameRateSampler::OnFrame() {
    ++m_FrameCounter;
    if (Time::RealNow() <= m_NextMeasurePeriod)
        return;
    // The rate must be taken before the counter is reset: 30 frames in a period of 0.5 seconds
    // give 60.
    m_FpsHistory.push_back(GetRunningRate());
    m_FrameCounter = 0;
    m_NextMeasurePeriod = Time::RealNow() + measurePeriod;
    OnSample(m_FpsHistory.back());
    // Cleared only after OnSample, so that the twentieth sample is still seen with a full history.
    if (IsHistoryFull())
        m_FpsHistory.clear();
}

FrameRateSampler::Summary FrameRateSampler::Summarise() const {
    if (m_FpsHistory.empty())
        return {};
    // minmax needs at least one element, hence the return above. Samples 58, 60 and 63 give an
    // average of 60, as 60.33 is rounded; min and max stay as sampled.
    const auto [min, max] = std::ranges::minmax(m_FpsHistory);
    const float sum = std::accumulate(m_FpsHistory.begin(), m_FpsHistory.end(), 0.0f);
    return {Math::Round(sum / float(m_FpsHistory.size())), min, max};
}

void FrameRateMonitor::OnSample(float framesPerSecond) {
    const Summary summary = Summarise();
    lastCurrentFPS = framesPerSecond;
    lastAverageFPS = summary.average;
    lastMinFPS = summary.min;
    lastMaxFPS = summary.max;
    isReady = true;
}

void FPSMonitor::OnSample(float framesPerSecond) {
    // Lets through just the sample that fills the history, one in twenty.
    if (!IsHistoryFull())
        return;
    const Summary summary = Summarise();
    outputTextField->SetText(
        fmt::format("FPS : AVG: {}, MIN:{}, MAX: {}", summary.average, summary.min, summary.max));
}

}
