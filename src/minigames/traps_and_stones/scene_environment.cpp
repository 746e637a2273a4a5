/*
 * Slides a level's content under the hero and runs the short states of its stepping stones.
 * SceneEnvironment turns a world target into a local x for the content; a new slide replaces the
 * one before, and lastTarget records the place asked for. A SceneStone holds its current state in
 * a slot. The landed and broken states fire an animator trigger on Startup and wait for the
 * animation's event, which runs their onComplete only while they are current.
 */
#include "minigames/traps_and_stones/scene_environment.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/sprite_renderer.h"
#include "hub/audio/sound_chance.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_ENUM(TrapsAndStones::SceneMovementLocation::LocationType, START, END, STONE)
LUM_DESCRIBE(TrapsAndStones::SceneMovementLocation, Engine::Behaviour, Fields(locationType))
LUM_DESCRIBE(TrapsAndStones::SceneCharacterLocation, Engine::Behaviour)
LUM_DESCRIBE(TrapsAndStones::SceneAreaZone, Engine::Behaviour, Fields(stones, movementLocations),
             Methods(RefreshContents))
LUM_DESCRIBE(TrapsAndStones::SceneEnvironment, Engine::Behaviour,
             Fields(zones, contentTransform, positionOffset), Watched(lastTarget),
             Methods(RefreshContents))
LUM_DESCRIBE(TrapsAndStones::SceneStoneState, Engine::Behaviour)
LUM_DESCRIBE(TrapsAndStones::SceneStoneLandedState, TrapsAndStones::SceneStoneState,
             Methods(OnAnimEventLandedComplete))
LUM_DESCRIBE(TrapsAndStones::SceneStoneBreakState, TrapsAndStones::SceneStoneState,
             Methods(OnAnimEventBreakComplete))
LUM_DESCRIBE(TrapsAndStones::SceneStoneResetState, TrapsAndStones::SceneStoneState)
LUM_DESCRIBE(TrapsAndStones::SceneStone, Engine::Behaviour,
             Fields(moveTarget, currentAnimator, defaultSprite, activeSprite,
                    currentSpriteRenderer),
             Methods(OnAnimEventLandedComplete, OnAnimEventBreakComplete))

namespace TrapsAndStones {
namespace {

constexpr float SlideUnitsPerSecond = 10;
constexpr float LongestSlide = 2;
constexpr float BreakVolume = 0.3f;

// Turns a distance in either direction into a time: 12 units at factor 3 take 0.4 seconds, while
// 50 units at factor 1 would take 5 and are cut to 2.
float SlideSeconds(float distance, float speedFactor) {
    // Zero would divide by zero and a negative factor would give a negative time, so both take the
    // longest slide.
    if (speedFactor <= 0)
        return LongestSlide;
    return std::min(std::abs(distance) / SlideUnitsPerSecond / speedFactor, LongestSlide);
}

}

void SceneAreaZone::RefreshContents() {
    stones = GetComponentsInChildren<SceneStone>(Search::WithInactive);
    movementLocations = GetComponentsInChildren<SceneMovementLocation>(Search::WithInactive);
}

void SceneEnvironment::OnCreate() {
    // Inactive points count too. RefreshContents rebuilds the zones but not this list, so nodes
    // already handed out stay valid across it.
    for (const Ref<SceneMovementLocation>& location :
         GetComponentsInChildren<SceneMovementLocation>(Search::WithInactive))
        movementLocations.push_back(location);
}

// The content moves against the target. With an offset of -5.5, a point at x 20 within the content
// gives -25.5, which brings that point to -5.5 if the content is unscaled. The inverse transform
// takes out the present slide, so the answer does not depend on where the content is now.
float SceneEnvironment::LocalXOf(Vector3 worldTarget) const {
    return positionOffset.x - contentTransform->InverseTransformPoint(worldTarget).x;
}

void SceneEnvironment::SetPosition(Vector3 target) {
    lastTarget = {LocalXOf(target), 0, 0};
    contentTransform->SetLocalPosition(lastTarget);
}

void SceneEnvironment::MoveTo(Vector3 target, float speedFactor, float startDelay, bool isLocal,
                              Action<> onComplete) {
    // A local target is already a position of the content, such as a saved lastTarget, and must
    // not be converted again.
    const float x = isLocal ? target.x : LocalXOf(target);
    const float seconds = SlideSeconds(contentTransform->GetLocalPosition().x - x, speedFactor);
    Slide({x, 0, 0}, seconds, startDelay, std::move(onComplete));
}

void SceneEnvironment::OffsetTo(Vector3 offset, float speedFactor, float startDelay,
                                Action<> onComplete) {
    // Counts from the last goal, not from the present position, so an offset given in mid-slide
    // adds to where that slide was going: -25.5 with an offset of -3 leads to -28.5.
    Slide(lastTarget + offset, SlideSeconds(offset.x, speedFactor), startDelay,
          std::move(onComplete));
}

void SceneEnvironment::Slide(Vector3 local, float seconds, float startDelay, Action<> onComplete) {
    using namespace Dudu;
    const auto slide = MakeMotion<PositionMotion>(
        {.duration = seconds, .ease = Linear::easeNone, .startDelay = startDelay}, local,
        contentTransform, true);
    slide->onComplete = std::move(onComplete);
    const Ref<MotionManager> motions = GetComponent<MotionManager>();
    // Drops a slide still under way, so that two motions do not pull the content to different
    // places.
    motions->Clear();
    motions->Add(slide);
    lastTarget = local;
}

void SceneEnvironment::StopMovement() {
    GetComponent<Dudu::MotionManager>()->Clear();
}

SceneEnvironment::LocationNode
SceneEnvironment::GetMovementLocationNode(Ref<SceneMovementLocation> value) {
    return std::ranges::find(movementLocations, value);
}

SceneEnvironment::LocationNode SceneEnvironment::Next(LocationNode node) {
    // The end is tested first because stepping past it is undefined. The last node throws as well,
    // so a returned node can be dereferenced.
    if (IsEnd(node) || IsEnd(std::next(node)))
        throw std::runtime_error(
            fmt::format("The level's path in {} ends too soon", GetObject()->GetPath()));
    return std::next(node);
}

Ref<SceneCharacterLocation> SceneEnvironment::FindCharacterLocation(std::string_view name) const {
    for (const Ref<SceneCharacterLocation>& location :
         GetComponentsInChildren<SceneCharacterLocation>(Search::WithInactive)) {
        if (location->GetObject()->GetName() == name)
            return location;
    }
    return {};
}

void SceneEnvironment::RefreshContents() {
    zones = GetComponentsInChildren<SceneAreaZone>(Search::WithInactive);
}

void SceneEnvironment::Pause() {
    GetComponent<Dudu::MotionManager>()->Pause();
}

void SceneEnvironment::Resume() {
    GetComponent<Dudu::MotionManager>()->Resume();
}

void SceneStoneState::OnCreate() {
    stone = GetComponent<SceneStone>();
}

bool SceneStoneState::IsCurrent() const {
    // A state that has been replaced fails this test, so a late animation event does not run its
    // onComplete.
    return stone && stone->IsCurrentState(this);
}

void SceneStoneLandedState::Startup() {
    stone->SetAnimatorTrigger(SceneStone::LANDED);
}

void SceneStoneLandedState::OnAnimEventLandedComplete() {
    if (IsCurrent())
        onComplete();
}

void SceneStoneBreakState::Startup() {
    stone->SetAnimatorTrigger(SceneStone::BREAK);
    if (const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio(SceneStone::BREAK_SOUND, BreakVolume, Dudu::AudioLayerType::SFX,
                          Hub::SoundChance::Range(0.75f, 1.0f));
}

void SceneStoneBreakState::OnAnimEventBreakComplete() {
    if (IsCurrent())
        onComplete();
}

void SceneStoneResetState::Startup() {
    stone->SetAnimatorTrigger(SceneStone::RESET);
}

void SceneStoneResetState::OnFrame() {
    if (IsCurrent())
        stone->RemoveState();
}

void SceneStone::SetLandedState(Action<> onComplete) {
    // The closure holds onComplete by reference, so it is good only for as long as this call
    // lasts; the state keeps its own copy.
    m_State.Set<SceneStoneLandedState>(
        *this, [&onComplete](SceneStoneLandedState& state) { state.onComplete = onComplete; });
}

void SceneStone::SetBreakState(Action<> onComplete) {
    m_State.Set<SceneStoneBreakState>(
        *this, [&onComplete](SceneStoneBreakState& state) { state.onComplete = onComplete; });
}

void SceneStone::SetResetState() {
    m_State.Set<SceneStoneResetState>(*this);
}

void SceneStone::SetAnimatorTrigger(const std::string& name) {
    currentAnimator->SetTrigger(name);
}

void SceneStone::SetStoneSprite(Ref<Sprite> value) {
    currentSpriteRenderer->SetSprite(value);
}

void SceneStone::Pause() {
    // At speed 0 the animation stands still, so its closing event, and the onComplete that hangs
    // on it, waits for Resume.
    currentAnimator->SetSpeed(0);
}

void SceneStone::Resume() {
    currentAnimator->SetSpeed(1);
}

}
