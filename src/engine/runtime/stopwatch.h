#pragma once

namespace Engine {

/// Measures real time, as a clock on the wall does: the time scale does not reach it, so it goes on
/// while the game is paused until it is stopped itself. It starts stopped at zero.
class Stopwatch {
public:
    static Stopwatch StartNew();

    /// Goes on from where it was stopped; nothing when it runs.
    void Start();
    /// Keeps what it has measured.
    void Stop();
    /// Stops it at zero.
    void Reset();
    /// From zero, running.
    void Restart();

    bool IsRunning() const { return m_StartedAt >= 0; }
    double GetElapsedSeconds() const;

private:
    double m_Banked = 0;
    /// Real time when it last started; negative while it is stopped.
    double m_StartedAt = -1;
};

}
