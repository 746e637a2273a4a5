/*
 * Relays resets and rider state from the track's root to the components beneath it, and freezes
 * and restarts their particle effects. Each relay walks the hierarchy afresh, so objects added
 * since the last call are reached without registering. Pause and Resume work as a pair through a
 * map of which effects were playing.
 */
#include "minigames/escape_ride/scene_environment.h"

#include "engine/render/particles.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::SceneEnvironment, Engine::Behaviour, Fields(isPaused),
             Methods(Pause, Resume, InitialiseReset, ResetToStart, SetPlayerActivated,
                     SetPlayerDeactivated))
LUM_DESCRIBE(Dudu::Gorvane::EscapeQuelmont::LevelSectionDecal, Engine::Behaviour,
             Fields(numTextField), Methods(SetNumText))

namespace Dudu::Gorvane::EscapeQuelmont {

// Matches any part of the name, with case: "MovingPlatform" also passes a test for PLATFORM, and
// "SawObstacle" one for OBSTACLE, so the narrower name has to be tested first where the two
// differ. A null object matches nothing.
bool TrackObjectName::IsNamed(const Ref<SceneObject>& object, std::string_view part) {
    return object && object->GetName().find(part) != std::string::npos;
}

Ref<SceneEnvironment> SceneEnvironment::Current() {
    return FindComponent<SceneEnvironment>(Search::WithInactive);
}

void SceneEnvironment::Pause() {
    if (std::exchange(isPaused, true))
        return;
    wasPaused.clear();
    for (const Ref<Particles>& particles :
         GetObject()->GetComponentsInChildren<Particles>(Search::Active)) {
        // One that is not playing, paused or idle or over, counts as paused: played again, it
        // would start afresh.
        wasPaused[particles] = !particles->IsPlaying();
        particles->Pause();
    }
}

void SceneEnvironment::Resume() {
    if (!std::exchange(isPaused, false))
        return;
    for (const Ref<Particles>& particles :
         GetObject()->GetComponentsInChildren<Particles>(Search::Active)) {
        const auto found = wasPaused.find(particles);
        // Only effects that were playing at the pause start again. One missing from the map, such
        // as an effect that became active during the pause, is left as it is.
        if (found != wasPaused.end() && !found->second)
            particles->Play();
    }
    wasPaused.clear();
}

void SceneEnvironment::InitialiseReset() {
    // The list is complete before the first call goes out, so a component that a handler adds is
    // not reached in this round.
    for (ISceneResettable* resettable : Collect<ISceneResettable>())
        resettable->InitialiseReset();
}

void SceneEnvironment::ResetToStart() {
    for (ISceneResettable* resettable : Collect<ISceneResettable>())
        resettable->ResetToStart();
}

void SceneEnvironment::SetPlayerActivated() {
    for (IScenePlayerStateUpdateable* updateable : Collect<IScenePlayerStateUpdateable>())
        updateable->SetPlayerActivated();
}

void SceneEnvironment::SetPlayerDeactivated() {
    for (IScenePlayerStateUpdateable* updateable : Collect<IScenePlayerStateUpdateable>())
        updateable->SetPlayerDeactivated();
}

void LevelSectionDecal::SetNumText(const std::string& text) {
    numTextField->SetText(text);
}

}
