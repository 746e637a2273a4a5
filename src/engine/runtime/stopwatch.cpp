/*
 * Adds the time banked by earlier runs to that of the current run, which counts from m_StartedAt
 * while that is not negative.
 */
#include "engine/runtime/stopwatch.h"

#include "engine/runtime/time.h"

namespace Engine {

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    if (!IsRunning())
        m_StartedAt = Time::RealNow();
}

void Stopwatch::Stop() {
    // Must come first: clearing the start would lose the current run.
    m_Banked = GetElapsedSeconds();
    m_StartedAt = -1;
}

void Stopwatch::Reset() {
    m_Banked = 0;
    m_StartedAt = -1;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::GetElapsedSeconds() const {
    return m_Banked + (IsRunning() ? Time::RealNow() - m_StartedAt : 0);
}

}
