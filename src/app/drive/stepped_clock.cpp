#include "app/drive/stepped_clock.h"

#include "engine/base/outside_work.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "services/local_services.h"

namespace App {

using namespace Engine;

namespace {

/// A busy machine can take many seconds over a web reply; only a hang waits this long. It stays
/// well within the harness's own limit for one answer.
constexpr std::chrono::seconds Patience{60};
/// Keeps rounding from adding a frame to a wait.
constexpr double Tolerance = 1e-4;

}

void SteppedClock::RunFrame() {
    const double seconds = 1.0 / Application::GetTargetFrameRate();
    WaitForOutsideWork(seconds);
    if (m_Services) {
        m_Services->Step(seconds);
        WaitForOutsideWork(0);
    }
    FrameLoop::Step(seconds);
    m_Seconds += seconds;
    // What the frame sent must be on its way before a test moves another program's clock.
    WaitForOutsideWork(0);
}

void SteppedClock::RunFor(double seconds) {
    const double end = m_Seconds + seconds - Tolerance;
    while (m_Seconds < end && !Application::IsQuitRequested())
        RunFrame();
}

void SteppedClock::WaitForOutsideWork(double frameSeconds) {
    if (m_IsHurried)
        return;
    const std::chrono::milliseconds realFrame(std::lround(frameSeconds * 1000));
    const bool wasStalled =
        std::exchange(m_IsStalled, !OutsideWork::WaitUntilDone(m_IsStalled ? realFrame : Patience));
    if (m_IsStalled && !wasStalled)
        Log::Warning(
            "Outside work has taken over {} s; the clock goes on in real time until it ends",
            Patience.count());
}

}
