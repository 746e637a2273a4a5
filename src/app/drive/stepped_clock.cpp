#include "app/drive/stepped_clock.h"

#include "engine/base/outside_work.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "services/local_services.h"

namespace App {

using namespace Engine;

namespace {

constexpr std::chrono::seconds Patience{20};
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
    m_IsStalled = !OutsideWork::WaitUntilDone(m_IsStalled ? realFrame : Patience);
}

}
