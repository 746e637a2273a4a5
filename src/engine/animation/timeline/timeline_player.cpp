/*
 * Plays a timeline with its time kept in laps, where 1 is the full length, so that a loop shows as
 * a whole number being crossed. `Play` looks up the objects and creates the behaviours, `Step`
 * advances the time, shows objects, runs cues and then the clip, and `Stop` ends open cues and
 * restores the objects. `m_Shown` and `m_Cues` match the timeline's activations and cues by index.
 */
#include "engine/animation/timeline/timeline_player.h"

#include "engine/animation/clip/animated_property.h"
#include "engine/animation/timeline/timeline.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::TimelineBehaviour, Engine::Object)
LUM_DESCRIBE(Engine::TimelinePlayer, Engine::AnimationDriver,
             Fields(m_Timeline, m_AutoPlay, OnStopped), Watched(m_IsPlaying), Methods(Play, Stop))

namespace Engine {

float TimelinePlayer::GetDuration() const {
    return m_Timeline ? m_Timeline->GetDuration() : 0;
}

bool TimelinePlayer::Loops() const {
    return m_Timeline && m_Timeline->Loops();
}

void TimelinePlayer::Play() {
    // The length is 0 without a timeline, so this also guards the uses of `m_Timeline` in
    // `Prepare`. The time is not reset, so a `SetTime` before `Play` picks the starting point.
    if (!m_IsPlaying && GetDuration() > 0) {
        m_IsPlaying = true;
        m_HasMoved = false;
        Prepare();
    }
}

void TimelinePlayer::Stop() {
    m_Laps = 0;
    // The flag is cleared first, so a `Stop` called from `OnEnd` or `OnStopped` does not release a
    // second time.
    if (std::exchange(m_IsPlaying, false)) {
        Release();
        OnStopped.RaiseGuarded(this);
    }
}

float TimelinePlayer::GetTime() const {
    return m_Timeline ? m_Timeline->GetClip().TimeAt(m_Laps) : 0;
}

void TimelinePlayer::SetTime(float seconds) {
    m_Laps = Math::InverseLerp(0, GetDuration(), seconds);
    m_HasMoved = false;
}

void TimelinePlayer::CheckContent() {
    if (!m_Timeline) {
        return;
    }
    CheckClip(m_Timeline->GetClip());
    for (const Timeline::Cue& cue : m_Timeline->GetCues()) {
        CreateAttachment(cue.behaviour, TimelineBehaviour::StaticType());
    }
    for (const Timeline::Activation& activation : m_Timeline->GetActivations()) {
        const std::string& path = activation.path.AsText();
        if (!ClipTarget::FindObject(*GetObject(), path)) {
            // Only reported: `Prepare` stores a null entry for such an object and the rest plays
            // on.
            Log::Error("{}: '{}' has no object '{}' to show", activation.path.Where(),
                       GetObject()->GetPath(), path);
        }
    }
}

void TimelinePlayer::OnEnable() {
    AnimationDriver::OnEnable();
    if (m_AutoPlay) {
        Play();
    }
}

void TimelinePlayer::OnDisable() {
    // A scene that is being torn down must not go on as if its cut-scene had ended.
    if (IsDoomed() || GetObject()->IsDoomed()) {
        // With the flag off, `Stop` only resets the time: no `OnEnd`, no restored objects and no
        // `OnStopped`.
        m_IsPlaying = false;
    }
    Stop();
}

void TimelinePlayer::Step(float seconds) {
    if (!m_IsPlaying) {
        return;
    }
    const double from = m_Laps;
    const double unbounded = from + seconds / GetDuration();
    // On a 10-second timeline, 1 second from lap 0.95 leads to 1.05; a loop keeps that, anything
    // else stops at 1.
    const double to = m_Laps = Loops() ? unbounded : std::clamp(unbounded, 0.0, 1.0);
    // Set before any game code runs, so that a `SetTime` from there still makes the next step a
    // first step.
    const bool isFirstStep = !std::exchange(m_HasMoved, true);

    // Each of these runs game code, which may stop the timeline or set its time.
    ShowObjects(GetTime());
    RunCues(from, to);
    if (m_IsPlaying) {
        Show(m_Timeline->GetClip(), from, to, isFirstStep);
    }
    // Tests `m_Laps` and not `to`, so game code that has just set the time back keeps the timeline
    // playing.
    if (m_IsPlaying && m_Laps >= 1 && !Loops() && !m_Timeline->Holds()) {
        Stop();
    }
}

void TimelinePlayer::Prepare() {
    for (const Timeline::Activation& activation : m_Timeline->GetActivations()) {
        const Ref<SceneObject> object =
            ClipTarget::FindObject(*GetObject(), activation.path.AsText());
        m_Shown.push_back({object, object && object->IsActiveSelf()});
    }
    for (const Timeline::Cue& cue : m_Timeline->GetCues()) {
        m_Cues.push_back({CreateAttachment(cue.behaviour, TimelineBehaviour::StaticType())
                              .As<TimelineBehaviour>()});
    }
}

void TimelinePlayer::Release() {
    // The lists are swapped out before game code runs, so a nested call finds them empty.
    for (const RunningCue& cue : std::exchange(m_Cues, {})) {
        if (cue.isInside) {
            Guarded([&] { cue.behaviour->OnEnd(); });
        }
        Destroy(cue.behaviour);
    }
    for (const ShownObject& shown : std::exchange(m_Shown, {})) {
        if (shown.object) {
            shown.object->SetActive(shown.wasActive);
        }
    }
}

void TimelinePlayer::ShowObjects(float time) {
    const auto covers = [&](const TimelineSpan& span) {
        // An end is exclusive except at the timeline's length: with length 10, [4, 8] does not
        // cover 8 but [4, 10] covers 10, which keeps the object shown while the timeline holds.
        return time >= span.start && (time < span.end || span.end == GetDuration());
    };
    for (size_t i = 0; i < m_Shown.size(); ++i) {
        if (const Ref<SceneObject> object = m_Shown[i].object) {
            object->SetActive(std::ranges::any_of(m_Timeline->GetActivations()[i].spans, covers));
        }
    }
}

void TimelinePlayer::RunCues(double fromLaps, double toLaps) {
    const auto runAll = [&](float from, float to) {
        // The size is read again each time round because a cue may stop the timeline, which
        // empties the list.
        for (size_t i = 0; i < m_Cues.size(); ++i) {
            Guarded([&] { RunCue(i, from, to); });
        }
    };
    const ClipData& clip = m_Timeline->GetClip();
    // Going from lap 0.9 to 1.1 of 10 seconds runs 9 to 10 and then 0 to 1. Cues that reach the
    // length thus end before the new lap begins.
    if (clip.loops && std::floor(toLaps) > std::floor(fromLaps)) {
        runAll(clip.TimeAt(fromLaps), clip.length);
        runAll(0, clip.TimeAt(toLaps));
    } else {
        runAll(clip.TimeAt(fromLaps), clip.TimeAt(toLaps));
    }
}

void TimelinePlayer::RunCue(size_t index, float from, float to) {
    const TimelineSpan span = m_Timeline->GetCues()[index].span;
    const RunningCue cue = m_Cues[index];
    const bool isInside = to >= span.start && to < span.end;
    // Catches a span that one step jumps over: for 2 to 3 and a step from 1 to 4, begin, full
    // progress and end all come in this call.
    const bool isPassed = from < span.end && to >= span.start;
    // A cue that was inside is let through even when neither test holds, so that it gets its
    // `OnEnd` after the time was set elsewhere.
    if (!cue.behaviour || !(cue.isInside || isInside || isPassed)) {
        return;
    }
    m_Cues[index].isInside = isInside;
    if (!cue.isInside) {
        cue.behaviour->OnBegin();
    }
    cue.behaviour->OnProgress(Math::Clamp(to, span.start, span.end) - span.start,
                              span.end - span.start);
    if (!isInside) {
        cue.behaviour->OnEnd();
    }
}

}
