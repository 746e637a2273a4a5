/*
 * Runs the world of a level in time steps and holds the things that stand in it: beacon, breakable
 * walls, currents, doors, the screen cover and the draggable view. A step tells its listeners that
 * it starts, lets every stepper move, waits until all scene objects are ready, and then announces
 * its end, which is when a touched beacon is collected. Sections save and restore their contents
 * through a shared interface, so an attempt can be taken back. Doors and triggers react to the
 * submarine by its tag and pass the news on through their own events.
 */
#include "minigames/missions/submarine/submarine_world.h"

#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/submarine/submarine.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_hazards.h"

LUM_DESCRIBE_ENUM(Dudu::Minedive::AttackType, EXPLOSIVE, ELECTRIC)
LUM_DESCRIBE(Dudu::Minedive::MinediveSceneEnvironmentContainer, Engine::Behaviour,
             Fields(onPlayTimeUpdateStarted, onPlayTimeUpdateCompleted))
LUM_DESCRIBE(Dudu::Minedive::MinediveSceneContainer, Engine::Behaviour,
             Fields(startLocationTransform, entryDoor, exitDoor),
             Methods(SaveCurrentState, ResetToLastState, SetMinesHidden))
LUM_DESCRIBE(Dudu::Minedive::MinediveSceneItemInfoMarkerLabel, Engine::Behaviour,
             Fields(showTime, labelTextField, canvasGroup, isUpdating))
LUM_DESCRIBE(Dudu::Minedive::Beacon, Engine::Behaviour, Fields(messagesTransform),
             Watched(isCollected, isContacted),
             Methods(PlayIdle, PlayCollected, ShowInfoMarkerMessage, ClearMessages,
                     OnAnimEventCollected))
LUM_DESCRIBE(Dudu::Minedive::BreakableWallBlockParticle, Engine::Behaviour,
             Fields(velocityX, velocityY, velocityZ, angularVelocity, scaleDamping, alphaDecay,
                    passedTime, lifeTime))
LUM_DESCRIBE(Dudu::Minedive::BreakableWallAnimation, Engine::Behaviour, Watched(passedTime))
LUM_DESCRIBE_RECORD(Dudu::Minedive::BreakableWall::BreakableWallStateInfo, Fields(isDestroyed))
LUM_DESCRIBE(Dudu::Minedive::BreakableWall, Engine::Behaviour,
             Fields(BreakAnimationTemplate, stateInfo), Watched(savedStateInfo),
             Methods(PlayBreak, RefreshToState))
LUM_DESCRIBE(Dudu::Minedive::Wall, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::WaterCurrent, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::Doorway, Engine::Behaviour, Fields(isActive, audioPlayer),
             Methods(PlayOpen, PlayClose))
LUM_DESCRIBE(Dudu::Minedive::NextSectionTrigger, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::MinediveScreenTransitionEffect, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(Dudu::Minedive::MinediveSceneScrollableView, Engine::Behaviour,
             Fields(contentTransform, velocityDamping, dragSpeed, positionDamping,
                    isInteractionEnabled, scrollMinExtent, scrollMaxExtent),
             Watched(isDragging, targetPosition, velocity),
             Methods(ResetValues, ClearContents, ClearVelocity, SetInteractionEnabled))

namespace Dudu::Minedive {

namespace {

/// Between the moves of a step and its end, and between two counts of the unready.
constexpr float StepPause = 0.5f;
constexpr float ReadyPoll = 0.1f;
constexpr float LabelFadeSeconds = 0.3f;
constexpr float BreakLife = 3;
constexpr float CoverSeconds = 2;
constexpr float UncoverDelay = 0.5f;
constexpr float UncoverSeconds = 1;
/// The most of its speed that a glide keeps from one frame to the next.
constexpr float MostVelocityKept = 0.9f;

// The tag decides, so any collider whose object carries CharacterTag counts as the submarine.
bool IsSubmarine(const Collider2D& collider) {
    return collider.GetObject()->GetTag() == CharacterTag;
}

}

void MinediveSceneEnvironmentContainer::PlayNextTimeStep(Action<> onComplete) {
    // A step still under way is dropped in favour of the new one, and its onComplete is then not
    // called.
    m_Step.Stop();
    m_Step = StartRoutine(PlayTimeStep(std::move(onComplete)));
}

// The order matters: start event, moves, wait, end event, pause, second wait, onComplete. The
// caller hears of the end when both the moves and whatever the end event set off have settled.
Routine MinediveSceneEnvironmentContainer::PlayTimeStep(Action<> onComplete) {
    onPlayTimeUpdateStarted();
    const std::vector<ISceneTimeStepUpdateable*> steppers =
        Vantrix::FindInterfaces<ISceneTimeStepUpdateable>(*GetObject());
    // With nothing to move, both events still go out, so a beacon under the submarine is collected
    // all the same, and the step still takes at least the half second of the pause.
    if (steppers.empty()) {
        onPlayTimeUpdateCompleted();
        co_await Seconds(StepPause);
        co_await WaitUntilReady();
        onComplete();
        co_return;
    }
    // The list was gathered before the first move, so a stepper that is made during this loop
    // waits for the next step.
    for (ISceneTimeStepUpdateable* each : steppers)
        each->PlayNextTimeStep();
    co_await WaitUntilReady();
    // A beacon touched now is collected, and a gate takes on its new charge.
    onPlayTimeUpdateCompleted();
    co_await Seconds(StepPause);
    // The end event may have started something new, so readiness is asked for a second time.
    co_await WaitUntilReady();
    onComplete();
}

// The test comes before the pause: a world that is ready costs no time, while one that becomes
// ready between two looks is noticed up to a tenth of a second later.
Routine MinediveSceneEnvironmentContainer::WaitUntilReady() {
    // Objects made during the step, such as explosions, count as soon as they are there.
    while (!IsReady())
        co_await Seconds(ReadyPoll);
}

bool MinediveSceneEnvironmentContainer::IsReady() const {
    // Searched afresh on every call, which is what lets objects made in the middle of a step be
    // waited for. With no scene objects at all the answer is true.
    const auto objects = Vantrix::FindInterfaces<ISceneObject>(*GetObject());
    return std::ranges::all_of(objects, [](const ISceneObject* each) { return each->IsReady(); });
}

bool MinediveSceneEnvironmentContainer::HasBeacon() const {
    return bool(GetComponentInChildren<Beacon>());
}

void MinediveSceneEnvironmentContainer::SetTimeSpeed(float value) {
    for (ISceneTimeSpeedSettable* each :
         Vantrix::FindInterfaces<ISceneTimeSpeedSettable>(*GetObject()))
        each->SetTimeSpeed(value);
}

void MinediveSceneContainer::SaveCurrentState() {
    for (ISceneTimeStateSettable* each :
         Vantrix::FindInterfaces<ISceneTimeStateSettable>(*GetObject(), true))
        each->SaveCurrentState();
}

// A broken wall has switched its own object off, and this reset is what switches it on again, so
// the search is asked to take in inactive objects too.
void MinediveSceneContainer::ResetToLastState() {
    for (ISceneTimeStateSettable* each :
         Vantrix::FindInterfaces<ISceneTimeStateSettable>(*GetObject(), true))
        each->ResetToLastState();
}

void MinediveSceneContainer::SetTimeSpeed(float value) {
    for (ISceneTimeSpeedSettable* each :
         Vantrix::FindInterfaces<ISceneTimeSpeedSettable>(*GetObject(), true))
        each->SetTimeSpeed(value);
}

bool MinediveSceneContainer::HasBreakableWalls() const {
    return bool(GetComponentInChildren<BreakableWall>());
}

bool MinediveSceneContainer::HasBeacon() const {
    return bool(GetComponentInChildren<Beacon>());
}

bool MinediveSceneContainer::HasHiddenMines() const {
    return bool(GetComponentInChildren<HiddenMine>());
}

void MinediveSceneContainer::SetMinesHidden() {
    for (const Ref<HiddenMine>& mine : GetComponentsInChildren<HiddenMine>())
        mine->PlayHidden();
}

void MinediveSceneItemInfoMarkerLabel::OnCreate() {
    // The fade waits for showTime and then takes 0.3 seconds. With a showTime of 2 the label is
    // gone after about 2.3 seconds.
    m_FadeOut = MakeMotion<AlphaCanvasGroupMotion>({LabelFadeSeconds, Quadratic::easeOut, showTime},
                                                   0.0f, canvasGroup);
}

void MinediveSceneItemInfoMarkerLabel::SetLabelText(const std::string& text) {
    labelTextField->SetText(Strings::ToUpper(text));
}

void MinediveSceneItemInfoMarkerLabel::OnFrame() {
    // The waiting time runs inside the motion, so a label that is not updating keeps both its time
    // and its alpha.
    if (!isUpdating)
        return;
    m_FadeOut->Update(Time::Delta());
    if (m_FadeOut->IsComplete())
        Destroy(GetObject());
}

void Beacon::OnCreate() {
    m_Animator = GetComponent<Animator>();
    m_Collider = GetComponent<BoxCollider2D>();
}

// May run many times as the object is switched off and on. The flag keeps the listeners from being
// added twice, and a beacon enabled before the world is there gets another chance at its next
// enabling.
void Beacon::OnEnable() {
    PlayIdle();
    if (m_IsListening || !MinediveSceneEnvironmentContainer::IsAvailable())
        return;
    const Ref<MinediveSceneEnvironmentContainer> world =
        MinediveSceneEnvironmentContainer::Instance();
    world->onPlayTimeUpdateStarted.Add(this, &Beacon::OnPlayTimeUpdateStarted);
    world->onPlayTimeUpdateCompleted.Add(this, &Beacon::OnPlayTimeUpdateCompleted);
    m_IsListening = true;
}

void Beacon::OnDestroy() {
    // The world can be destroyed before the beacon, and then there is no event left to leave.
    if (!m_IsListening || !MinediveSceneEnvironmentContainer::IsAvailable())
        return;
    const Ref<MinediveSceneEnvironmentContainer> world =
        MinediveSceneEnvironmentContainer::Instance();
    world->onPlayTimeUpdateStarted.Remove(this, &Beacon::OnPlayTimeUpdateStarted);
    world->onPlayTimeUpdateCompleted.Remove(this, &Beacon::OnPlayTimeUpdateCompleted);
}

void Beacon::PlayIdle() {
    if (m_Animator)
        m_Animator->SetTrigger("Idle");
}

// Contact is merely noted here. Whether it counts is decided at the end of the step, so a
// submarine that passes over the beacon and leaves it within one step does not collect it.
void Beacon::OnOverlapStay(Ref<Collider2D> other) {
    if (IsSubmarine(*other))
        isContacted = true;
}

void Beacon::OnOverlapEnd(Ref<Collider2D> other) {
    if (other && IsSubmarine(*other))
        isContacted = false;
}

void Beacon::OnPlayTimeUpdateCompleted() {
    // A submarine sunk during its move slides on into the beacon, but it has not reached it.
    if (!isContacted || !Submarine::IsAvailable() || !Submarine::Instance()->isAlive)
        return;
    PlayCollected();
}

// Collects at most once, since later calls return at the flag.
void Beacon::PlayCollected() {
    if (isCollected)
        return;
    // Set before the submarine changes its state, so a call that comes back during that change
    // does nothing.
    isCollected = true;
    if (m_Animator)
        m_Animator->SetTrigger("Collected");
    if (Submarine::IsAvailable())
        Submarine::Instance()->SetState<SubmarineBeaconCollectedState>();
}

void Beacon::ShowInfoMarkerMessage() {
    // The label is placed under messagesTransform, where ClearMessages can remove it before its
    // fade is over.
    const auto label = Instantiate<MinediveSceneItemInfoMarkerLabel>(
        MinediveTemplateManager::Instance()->ItemMarkerInfoTemplate, messagesTransform);
    label->SetLabelText("Beacon");
}

void Beacon::ClearMessages() {
    messagesTransform->DestroyChildren();
}

void Beacon::SetColliderEnabled(bool value) {
    m_Collider->SetEnabled(value);
}

void BreakableWallBlockParticle::OnFrame() {
    const float delta = Time::Delta();
    const Ref<SceneObject> block = GetObject();
    block->SetLocalPosition(block->GetLocalPosition() +
                            Vector3{velocityX, velocityY, velocityZ} * delta);
    block->SetLocalRotation(block->GetLocalRotation() * Quaternion::Euler({0, 0, angularVelocity}));
    Vector3 scale = block->GetLocalScale();
    // Held at zero, because a negative scale would turn the block over and let it grow again,
    // mirrored.
    scale.x = std::max(scale.x - scaleDamping * delta, 0.0f);
    scale.y = std::max(scale.y - scaleDamping * delta, 0.0f);
    block->SetLocalScale(scale);
    if (const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>())
        sprite->SetAlpha(std::max(sprite->GetColor().a - alphaDecay * delta, 0.0f));
    passedTime += delta;
    if (passedTime >= lifeTime)
        Destroy(block);
}

// Gives each block its own random flight away from the wall's middle. A block at {3, 4, 0} has the
// direction {0.6, 0.8, 0}, so its speed reaches at most about 0.6 along x and 0.8 along y. The z
// speed and the spin take a random sign instead.
void BreakableWallAnimation::OnCreate() {
    const auto range = [](float from, float to) { return RandomUtil::GetRange(from, to); };
    for (const Ref<BreakableWallBlockParticle>& block :
         GetComponentsInChildren<BreakableWallBlockParticle>()) {
        const Vector3 away = block->GetObject()->GetLocalPosition().Normalized();
        block->velocityX = range(0, 10) * away.x * 0.1f;
        block->velocityY = away.y * 0.1f * range(0, 10);
        block->velocityZ = range(3, 30) * 0.1f * float(RandomUtil::GetDirection());
        block->angularVelocity = range(5, 20) * 0.15f * float(RandomUtil::GetDirection());
        // Between 1 and 3 units of scale a second: a block of scale 1 has shrunk to nothing within
        // a third of a second to one second, well before its life ends.
        block->scaleDamping = range(10, 30) * 0.1f;
        // Between 0.25 and 0.5 a second, so a fully opaque block loses at least 0.75 of its alpha
        // in the three seconds it lives.
        block->alphaDecay = range(5, 10) * 0.05f;
        block->lifeTime = BreakLife;
    }
}

void BreakableWallAnimation::OnFrame() {
    passedTime += Time::Delta();
    // The holder lives as long as its blocks, and whatever is left under it goes with it.
    if (passedTime >= BreakLife)
        Destroy(GetObject());
}

void BreakableWall::OnCreate() {
    RefreshToState();
}

// Brings the object and its collider into line with stateInfo. It runs at creation too, so a wall
// whose data says it is destroyed starts out switched off.
void BreakableWall::RefreshToState() {
    GetObject()->SetActive(!stateInfo.isDestroyed);
    if (const Ref<Collider2D> collider = GetComponent<Collider2D>())
        collider->SetEnabled(!stateInfo.isDestroyed);
}

// The kind of attack makes no difference. A wall already broken ignores further hits, so its
// pieces do not fly a second time.
void BreakableWall::OnAttacked(AttackType, Ref<SceneObject>) {
    if (!stateInfo.isDestroyed)
        PlayBreak();
}

void BreakableWall::PlayBreak() {
    stateInfo.isDestroyed = true;
    RefreshToState();
    if (BreakAnimationTemplate) {
        // The pieces go beside the wall and not under it: the wall's object has just been switched
        // off, and its children would be hidden with it.
        const Ref<SceneObject> pieces =
            Instantiate(BreakAnimationTemplate, GetObject()->GetParent());
        pieces->SetLocalPosition(GetObject()->GetLocalPosition());
    }
}

void BreakableWall::ResetToLastState() {
    // Restored from a copy, so breaking the wall again leaves the saved state untouched and the
    // next reset still works.
    stateInfo = savedStateInfo.Copy();
    RefreshToState();
}

// The current flows along the object's own right side: unrotated it is {1, 0, 0}, and turned by 90
// degrees about z it is {0, 1, 0}. The rotation is the local one, so a turn of the parent does not
// count.
Vector3 WaterCurrent::MovementDirection() const {
    return GetObject()->GetLocalRotation() * Vector3::Right;
}

void Doorway::OnCreate() {
    m_Animator = GetComponent<Animator>();
}

void Doorway::PlayOpen() {
    if (m_Animator)
        m_Animator->SetTrigger("Open");
    if (audioPlayer)
        audioPlayer->PlayAudio("open");
}

void Doorway::PlayClose() {
    if (m_Animator)
        m_Animator->SetTrigger("Close");
    if (audioPlayer)
        audioPlayer->PlayAudio("close");
}

void Doorway::OnOverlapBegin(Ref<Collider2D> other) {
    // An inactive door neither opens nor reports the submarine.
    if (!isActive || !IsSubmarine(*other))
        return;
    PlayOpen();
    onTriggered();
}

// Closes behind the submarine without telling the listeners. The other collider may be null by
// now, so it is tested before its tag is read.
void Doorway::OnOverlapEnd(Ref<Collider2D> other) {
    if (isActive && other && IsSubmarine(*other))
        PlayClose();
}

void NextSectionTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!IsSubmarine(*other) || !GetObject()->IsActive())
        return;
    // Switched off before the listeners are told, so one passage reports once. The trigger has to
    // be activated again before it can fire anew.
    GetObject()->SetActive(false);
    onTriggered();
}

// Builds the sequence at the first enabling and keeps it afterwards. From clear, the cover takes 2
// seconds, then comes a wait of 0.5 and an uncovering of 1, about 3.5 seconds in all.
void MinediveScreenTransitionEffect::OnEnable() {
    if (m_Sequence)
        return;
    canvasGroup->SetAlpha(0);
    auto cover = MakeMotion<AlphaCanvasGroupMotion>({CoverSeconds}, 1.0f, canvasGroup);
    // Told at full cover, which leaves listeners the half second of the delay to change what lies
    // behind it before it begins to show.
    cover->onComplete = {this, [this] { onTransitionedIn(); }};
    auto uncover = MakeMotion<AlphaCanvasGroupMotion>(
        {UncoverSeconds, Quadratic::easeOut, UncoverDelay}, 0.0f, canvasGroup);
    m_Sequence = MakeSequence({cover, uncover}, this);
    m_Sequence->onComplete = onComplete;
}

void MinediveScreenTransitionEffect::OnFrame() {
    m_Sequence->Update(Time::Delta());
    if (m_Sequence->IsComplete())
        Destroy(GetObject());
}

// The starting place is remembered as the one that ResetValues returns to.
void MinediveSceneScrollableView::OnCreate() {
    targetPosition = contentTransform->GetPosition();
    m_OriginPosition = targetPosition;
}

Ref<Camera> MinediveSceneScrollableView::MainCamera() const {
    // Looked up at first use and again whenever the reference is empty.
    if (!m_Camera)
        m_Camera = Camera::Main();
    return m_Camera;
}

// A screen point has no depth of its own, so the distance along z from the camera to the given
// place is used: a camera at z = -10 and content at z = 0 give a depth of 10. Pointer movement
// then matches movement in the plane of the content.
Vector3 MinediveSceneScrollableView::GetWorldPosition(Vector3 screenPosition,
                                                      Vector3 atPosition) const {
    const Ref<Camera> camera = MainCamera();
    const float depth = atPosition.z - camera->GetObject()->GetPosition().z;
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

void MinediveSceneScrollableView::OnBeginDrag(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    m_DragInputPosition = {pointer.position.x, pointer.position.y, 0};
    // Taking hold of the view stops a glide that is still running.
    velocity = {};
    m_LastDragPosition =
        GetWorldPosition(m_DragInputPosition, contentTransform->GetLocalPosition());
}

void MinediveSceneScrollableView::OnDrag(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    isDragging = true;
    m_DragInputPosition += Vector3{pointer.movement.x, pointer.movement.y, 0};
    const Vector3 world =
        GetWorldPosition(m_DragInputPosition, contentTransform->GetLocalPosition());
    // Movement adds to the velocity and leaves the content where it is. OnFrame turns that
    // velocity into a new target.
    velocity += (world - m_LastDragPosition) * dragSpeed;
    m_LastDragPosition = world;
}

void MinediveSceneScrollableView::OnEndDrag(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    isDragging = false;
    // Zero stands for no earlier position, which OnFrame checks before it measures a touch.
    m_LastDragPosition = {};
}

// Moves in two stages: the velocity carries the target, and the content follows the target by a
// share of the distance. The target is clamped before the content follows, so a fast drag cannot
// pull the content towards a place outside the bounds.
void MinediveSceneScrollableView::OnFrame() {
    const float delta = Time::Delta();
    const std::span<const Touch> touches = Input::GetTouches();
    if (!touches.empty() && isInteractionEnabled) {
        m_DragInputPosition += Vector3{touches[0].movement.x, touches[0].movement.y, 0};
        const Vector3 world = GetWorldPosition(m_DragInputPosition, targetPosition);
        // The first frame of a touch has nothing to compare with and just records its place.
        // Measuring from zero would make the view jump.
        if (m_LastDragPosition != Vector3{})
            velocity += (world - m_LastDragPosition) * dragSpeed;
        m_LastDragPosition = world;
    }
    targetPosition += velocity;
    // The share kept is velocityDamping times the frame time, at most 0.9. With a damping of 30, a
    // frame of 0.02 seconds keeps 0.6 of the speed. One of 0.05 would give 1.5 and speed the glide
    // up, so the cap makes it 0.9.
    velocity *= std::min(MostVelocityKept, velocityDamping * delta);
    targetPosition = Clamped(targetPosition);
    const Vector3 from = contentTransform->GetPosition();
    // The cap of 1 keeps a long frame from overshooting: with a damping of 10, a frame of 0.02
    // seconds covers a fifth of the way, and one of 0.2 goes exactly to the target.
    contentTransform->SetPosition(from + (targetPosition - from) *
                                             std::min(1.0f, positionDamping * delta));
}

// Keeps x and y inside the scroll extents, scaled with the content and shifted by the camera's
// corner. At scale 1, extents of -10 and 10 and a corner at 5 allow -15 to 5. The larger of the
// two extents serves as the upper bound because std::clamp is undefined when its bounds are the
// wrong way round. The z passes through unchanged.
Vector3 MinediveSceneScrollableView::Clamped(Vector3 position) const {
    const Ref<Camera> camera = MainCamera();
    // The corner that the camera sees at the world's plane, z = 0.
    const Vector3 corner =
        camera->ViewportToWorldPoint({1, 1, -camera->GetObject()->GetPosition().z});
    const Vector3 scale = contentTransform->GetLocalScale();
    // Extents that cross hold the content at the lower bound.
    position.x =
        std::clamp(position.x, scale.x * scrollMinExtent.x - corner.x,
                   std::max(scale.x * scrollMinExtent.x, scale.x * scrollMaxExtent.x) - corner.x);
    position.y =
        std::clamp(position.y, scale.y * scrollMinExtent.y - corner.y,
                   std::max(scale.y * scrollMinExtent.y, scale.y * scrollMaxExtent.y) - corner.y);
    return position;
}

// Sets the place to glide to, within the bounds, and keeps the target's z. The content gets there
// over the next frames.
void MinediveSceneScrollableView::SetTargetPosition(Vector3 value) {
    const Vector3 clamped = Clamped(value);
    targetPosition.x = clamped.x;
    targetPosition.y = clamped.y;
}

void MinediveSceneScrollableView::ResetValues() {
    velocity = {};
    m_LastDragPosition = {};
    m_DragInputPosition = {};
    targetPosition = m_OriginPosition;
    // Target and content are both put back, so the view stands at its origin at once instead of
    // gliding there.
    contentTransform->SetPosition(m_OriginPosition);
}

// The flag makes the drag handlers and the touch branch of OnFrame do nothing, and the collider,
// where there is one, follows it. A glide already begun still runs out.
void MinediveSceneScrollableView::SetInteractionEnabled(bool value) {
    if (const Ref<Collider> collider = GetComponent<Collider>())
        collider->SetEnabled(value);
    isInteractionEnabled = value;
}

}
