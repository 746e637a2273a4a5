#pragma once

#include "engine/base/date_time.h"

namespace Engine {

/// The game's one clock. Times are in seconds. It is stepped: nothing moves but by
/// `FrameLoop::Step`, until `FollowSystemClock` ties real and wall time to the machine's.
class Time {
public:
    /// The length of this frame in game time; inside a physics step, the length of the step.
    static float Delta() { return s_Delta; }
    static float UnscaledDelta() { return s_UnscaledDelta; }
    /// Game time since start-up, at the beginning of this frame or physics step.
    static double Now() { return s_Now; }
    static double UnscaledNow() { return s_UnscaledNow; }
    static double SinceSceneLoad() { return s_Now - s_SceneLoadTime; }
    static int FrameCount() { return s_FrameCount; }

    /// Real time since start-up. Any thread may ask for it, and for the wall time.
    static double RealNow();
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Takes effect with the next frame. At 0 game time and physics stand still; frames go on.
    static void SetScale(float scale);
    static float GetScale() { return s_Scale; }
    /// The game time that one physics step covers.
    static void SetStepLength(float seconds);
    static float GetStepLength() { return s_StepLength; }
    static bool IsInPhysicsStep() { return s_IsInPhysicsStep; }
    /// Lays the physics steps out afresh from this frame, so that a game started now steps alike
    /// whatever ran before it: the first step falls one step length after this frame. Asked once
    /// this frame's steps have begun (in a step, a frame hook or a routine), it lays out the next
    /// frame's and leaves those that ran, which stepped what stood then by the old layout: a level
    /// that opens in this frame asks for it as it opens (in its load's callback), before the steps.
    static void RestartPhysicsSteps();

    static void FollowSystemClock();
    /// Sets the wall time, which goes on from there.
    static void SetUtcNow(DateTime now);

private:
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step that is due; false, with the frame's times back, when none is.
    static bool NextPhysicsStep();

    static inline float s_Delta = 0;
    static inline float s_UnscaledDelta = 0;
    static inline double s_Now = 0;
    static inline double s_UnscaledNow = 0;
    static inline double s_SceneLoadTime = 0;
    static inline int s_FrameCount = 0;
    static inline float s_Scale = 1;
    static inline float s_StepLength = 0.02f;
    static inline bool s_IsInPhysicsStep = false;

    friend class FrameLoop;
    friend class Scenes;
};

}
