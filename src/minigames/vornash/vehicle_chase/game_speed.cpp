/*
 * Slows the whole game to a crawl and brings it back by moving the global time scale, with the
 * grey filter and the music pitch following it. A vehicle entering a SlowMoTrigger puts a slowing
 * behaviour on the manager's object, and when the trigger's list empties, a resuming behaviour
 * takes its place and removes itself at full speed. Both write the same global scale and physics
 * step, so whoever adds one destroys the running one first.
 */
#include "minigames/vornash/vehicle_chase/game_speed.h"

#include "hub/scenery/post_processors.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/util/math_util.h"
#include "minigames/vornash/vehicle_chase/game_camera.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/player.h"

LUM_DESCRIBE(Vornash::ZoboRacers::GameTimeSpeedBehaviour, Dudu::DisabledWhilePaused,
             Fields(startTimescale, targetTimeScale, passedTime, duration))
LUM_DESCRIBE(Vornash::ZoboRacers::SlowMoGameSpeedBehaviour,
             Vornash::ZoboRacers::GameTimeSpeedBehaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::ResumeGameSpeedBehaviour,
             Vornash::ZoboRacers::GameTimeSpeedBehaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::SlowMoTrigger, Engine::Behaviour,
             Fields(isAvailable, collidedObjects))

namespace Vornash::ZoboRacers {

namespace {

constexpr float SlowScale = 0.05f;
constexpr float SlowDuration = 0.1f;
constexpr float ResumeDuration = 1.5f;
constexpr float MostGrey = 0.9f;
constexpr float LowestPitch = 0.8f;
/// A resume keeps the slow look until the time scale passes this.
constexpr float ResumeLookStart = 0.1f;

using Dudu::FloatExtensions::Normalize;

}

void GameTimeSpeedBehaviour::OnCreate() {
    // Resuming leaves the filter disabled, so the search has to take in inactive ones.
    grayscalePostprocessor = FindComponent<Hub::GrayscalePostprocessor>(Search::WithInactive);
}

// Counts unscaled time, or the slowdown would stretch itself as the scale fell. The physics step
// shrinks with the scale, so slow motion moves in finer steps. Going from 1 to 0.05 over 0.1 s,
// the scale is 0.525 after 0.05 s. A zero duration lands on the target at once.
float GameTimeSpeedBehaviour::StepTimeScale() {
    passedTime = std::min(passedTime + Time::UnscaledDelta(), duration);
    const float scale =
        Math::Lerp(startTimescale, targetTimeScale, duration > 0 ? passedTime / duration : 1);
    Time::SetScale(scale);
    Time::SetStepLength(scale * GameConstants::fixedDeltaTime);
    return scale;
}

void GameTimeSpeedBehaviour::SetMusicPitch(float pitch) const {
    const Ref<ZoboRacersGameManager> manager = GetComponent<ZoboRacersGameManager>();
    if (manager && manager->music.channel)
        manager->music.channel->SetPitch(pitch);
}

void SlowMoGameSpeedBehaviour::OnStart() {
    // Starts from the present scale, as a vehicle may enter while an earlier resume is still
    // climbing.
    startTimescale = Time::GetScale();
    if (grayscalePostprocessor) {
        grayscalePostprocessor->SetEnabled(true);
        grayscalePostprocessor->SetValue(0);
    }
}

// Has no end check: past the duration the target scale is written again each frame, which holds
// the game slow and restores the crawl after a pause has reset the scale.
void SlowMoGameSpeedBehaviour::OnFrame() {
    const float scale = StepTimeScale();
    if (grayscalePostprocessor)
        grayscalePostprocessor->SetValue(
            Normalize(scale, startTimescale, targetTimeScale, 0, MostGrey, true));
    SetMusicPitch(Normalize(scale, startTimescale, targetTimeScale, 1, LowestPitch, true));
}

void ResumeGameSpeedBehaviour::OnCreate() {
    GameTimeSpeedBehaviour::OnCreate();
    duration = 0.2f;
}

void ResumeGameSpeedBehaviour::OnStart() {
    startTimescale = Time::GetScale();
    targetTimeScale = 1;
}

void ResumeGameSpeedBehaviour::OnFrame() {
    const float scale = StepTimeScale();
    // The look follows the scale, not the clock. From 0.05 over 1.5 s the scale passes 0.1 after
    // about 0.08 s; until then grey stays at 0.9 and pitch at 0.8.
    if (grayscalePostprocessor)
        grayscalePostprocessor->SetValue(Normalize(scale, ResumeLookStart, 1, MostGrey, 0, true));
    SetMusicPitch(Normalize(scale, ResumeLookStart, 1, LowestPitch, 1, true));
    if (passedTime < duration)
        return;
    if (grayscalePostprocessor)
        grayscalePostprocessor->SetEnabled(false);
    Destroy(this);
}

bool ResumeGameSpeed(Ref<SceneObject> manager, float duration) {
    if (!manager->GetComponent<SlowMoGameSpeedBehaviour>())
        return false;
    // Looked up before the new behaviour is added, since the base type would match that one too.
    if (const Ref<GameTimeSpeedBehaviour> running = manager->GetComponent<GameTimeSpeedBehaviour>())
        Destroy(running);
    const Ref<ResumeGameSpeedBehaviour> resume = manager->AddComponent<ResumeGameSpeedBehaviour>();
    resume->duration = duration;
    resume->targetTimeScale = 1;
    return true;
}

void SlowMoTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!isAvailable || !HasTag(other, GameTagName::VEHICLE))
        return;
    const Ref<SceneObject> object = other->GetObject();
    if (std::ranges::find(collidedObjects, object) == collidedObjects.end())
        collidedObjects.push_back(object);
    // A second object entering while the first is inside makes the count 2, and the running slow
    // motion is left alone.
    if (collidedObjects.size() != 1)
        return;
    const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance();
    if (!manager)
        return;
    if (const Ref<GameTimeSpeedBehaviour> running = manager->GetComponent<GameTimeSpeedBehaviour>())
        Destroy(running);
    const Ref<SlowMoGameSpeedBehaviour> slow =
        manager->GetObject()->AddComponent<SlowMoGameSpeedBehaviour>();
    slow->duration = SlowDuration;
    slow->targetTimeScale = SlowScale;
    if (manager->hud)
        manager->hud->ShowActionVisionMessage();
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>())
        camera->FrameSlowMotion(true);
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventSlowMoStarted");
}

void SlowMoTrigger::OnOverlapEnd(Ref<Collider2D> other) {
    if (!isAvailable || !HasTag(other, GameTagName::VEHICLE))
        return;
    std::erase(collidedObjects, other->GetObject());
    if (!collidedObjects.empty())
        return;
    if (const Ref<ZoboRacersGameManager> manager = ZoboRacersGameManager::Instance()) {
        // A crash may have ended the slow motion already. Then this does nothing, while the
        // message and the camera are still put back.
        ResumeGameSpeed(manager->GetObject(), ResumeDuration);
        if (manager->hud)
            manager->hud->HideActionVisionMessage();
    }
    if (const Ref<GameCamera> camera = FindComponent<GameCamera>())
        camera->FrameSlowMotion(false);
    if (const Ref<Player> player = Player::Current())
        player->GetObject()->SendMessage("OnEventSlowMoEnded");
}

}
