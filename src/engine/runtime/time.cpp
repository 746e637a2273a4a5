#include "engine/runtime/time.h"

#include "engine/runtime/frame_loop.h"

namespace Engine {
namespace {

using namespace std::chrono;

/// A longer frame counts as this long in game time, so that a stall does not throw things about.
constexpr double MaxFrameSeconds = 1.0 / 3;
constexpr float MinStepLength = 0.0001f;
/// Keeps a step that is due exactly now from slipping a frame through rounding.
constexpr double StepTolerance = 1e-7;
constexpr double TicksPerSecond = 1e7;

std::atomic<bool> FollowsSystemClock = false;
std::atomic<double> SteppedSeconds = 0;
/// What `SetUtcNow` added to the wall time.
std::atomic<int64_t> WallOffsetTicks = 0;

double FrameTime = 0;
float FrameDelta = 0;
double PhysicsTime = 0;
/// The step length that the physics time goes on by.
double StepSeconds = 0.02;

/// One such number would spoil the clock for the rest of the run.
void RequireFinite(float value, std::string_view meaning) {
    if (!std::isfinite(value))
        throw std::invalid_argument(fmt::format("The {} cannot be {}.", meaning, value));
}

int64_t SystemTicks() {
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    return DateTime::FromUnixMilliseconds(0).GetTicks() + sinceEpoch.count() / 100;
}

int64_t WallTicks() {
    static const int64_t start = SystemTicks();
    return FollowsSystemClock ? SystemTicks()
                              : start + std::llround(SteppedSeconds * TicksPerSecond);
}

}

double Time::RealNow() {
    static const steady_clock::time_point start = steady_clock::now();
    return FollowsSystemClock ? duration<double>(steady_clock::now() - start).count()
                              : SteppedSeconds.load();
}

DateTime Time::UtcNow() {
    return DateTime(WallTicks() + WallOffsetTicks, DateTime::Kind::Utc);
}

DateTime Time::LocalNow() {
    return UtcNow().ToLocal();
}

void Time::SetScale(float scale) {
    RequireFinite(scale, "time scale");
    s_Scale = std::max(scale, 0.0f);
}

void Time::SetStepLength(float seconds) {
    RequireFinite(seconds, "step length");
    s_StepLength = std::max(seconds, MinStepLength);
    // A step of the float nearest a whole fraction of a second, as 1/60, is that fraction: the
    // float's error would pile up step on step until a frame of the same length had none.
    const double perSecond = std::round(1.0 / s_StepLength);
    const bool isFraction = std::abs(1.0 / perSecond - s_StepLength) <=
                            s_StepLength * std::numeric_limits<float>::epsilon();
    StepSeconds = isFraction ? 1.0 / perSecond : s_StepLength;
}

bool FrameLoop::IsClockStepped() {
    return !FollowsSystemClock;
}

void Time::FollowSystemClock() {
    FollowsSystemClock = true;
    RealNow();
}

void Time::SetUtcNow(DateTime now) {
    WallOffsetTicks = now.ToUtc().GetTicks() - WallTicks();
}

void Time::BeginFrame(double realSeconds) {
    ++s_FrameCount;
    SteppedSeconds += realSeconds;
    s_UnscaledDelta = static_cast<float>(realSeconds);
    s_UnscaledNow += realSeconds;
    const double delta = std::min(realSeconds, MaxFrameSeconds) * s_Scale;
    s_Delta = FrameDelta = static_cast<float>(delta);
    s_Now = FrameTime += delta;
}

void Time::RestartPhysicsSteps() {
    PhysicsTime = FrameTime;
}

bool Time::NextPhysicsStep() {
    s_IsInPhysicsStep = PhysicsTime + StepSeconds <= FrameTime + StepTolerance;
    if (s_IsInPhysicsStep)
        PhysicsTime += StepSeconds;
    s_Now = s_IsInPhysicsStep ? PhysicsTime : FrameTime;
    s_Delta = s_IsInPhysicsStep ? s_StepLength : FrameDelta;
    return s_IsInPhysicsStep;
}

}
