#pragma once

namespace Services {
class LocalServices;
}

namespace App {

/// Runs the game's frames as fast as the machine can, but never past work that is in flight
/// outside: a web reply or a room message takes no game time, however long it really takes.
class SteppedClock {
public:
    /// `services` are stepped along; null when the server is another program.
    explicit SteppedClock(Services::LocalServices* services) : m_Services(services) {}

    void RunFrame();
    /// Whole frames, until at least that much time has passed or the game asks to quit.
    void RunFor(double seconds);

    double GetSeconds() const { return m_Seconds; }
    /// A hurried clock waits for nothing, so that a slow server can be played.
    void SetHurried(bool hurried) { m_IsHurried = hurried; }

private:
    void WaitForOutsideWork(double frameSeconds);

    Services::LocalServices* m_Services;
    double m_Seconds = 0;
    /// Some work has outlasted all patience; until it ends, frames go by in real time.
    bool m_IsStalled = false;
    bool m_IsHurried = false;
};

}
