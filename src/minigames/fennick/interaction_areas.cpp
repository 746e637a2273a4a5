/*
 * Turns mouse and touch input into drags of handles in the scene, and shows a no-drawing cursor
 * where clay may not be drawn. In each frame a draggable area first looks for a press or a
 * release, then moves its target by how far the press has travelled, and last eases the shown
 * value towards that target. During a drag the area is registered with the local player as its
 * target interactable, which keeps the blocking area out of the way. Touches take precedence over
 * the mouse throughout.
 */
#include "minigames/fennick/interaction_areas.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/fennick/cursor.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/local_player.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Fennick::InteractionArea, Engine::Behaviour,
             Fields(onPressed, onChanged, onReleased, isInteractionEnabled, handleTransform,
                    hitAreaCollider),
             Watched(isDragging))
LUM_DESCRIBE(Fennick::FaceDirectionInteractionArea, Fennick::InteractionArea,
             Fields(priority, angleLimits, moveSpeed, minMoveAngle),
             Watched(dragAngle, dragTargetAngle))
LUM_DESCRIBE(Fennick::SlideInteractionArea, Fennick::InteractionArea,
             Fields(priority, startTransform, endTransform, moveSpeed, minMoveDistance),
             Watched(dragValue, dragTargetValue))
LUM_DESCRIBE(Fennick::BlockDrawingInteractionArea, Engine::Behaviour,
             Fields(hitAreaCollider, isInteractionEnabled), Watched(hasActivePlayer, isPressing))

namespace Fennick {
namespace {

// In real seconds, so that a steady drag does not restart the sound in every frame.
constexpr float MovedSoundGap = 0.5f;
constexpr float MovedVolume = 0.1f;

// Goes through everything the ray pierces and not just the nearest hit, so a collider lying behind
// another one still counts.
bool HitsCollider(const Ref<Collider2D>& collider, Vector3 screenPosition) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !collider)
        return false;
    const Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y});
    return std::ranges::any_of(Physics2D::Pierce(ray, {QueryFilter::UsualLayers, Triggers::Hit}),
                               [&](const auto& hit) { return hit.collider == collider; });
}

bool PressBegan() {
    const auto touches = Input::GetTouches();
    if (touches.empty())
        return Input::WasPressed(MouseButton::Primary);
    return std::ranges::any_of(touches,
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

// Looked up at each use, since players are added and removed during the game.
Ref<LocalPlayer> ScenePlayer() {
    return FindComponent<LocalPlayer>();
}

}

void InteractionArea::OnCreate() {
    currentTransform = GetObject();
}

// `isDragging` is left as it is, so a drag can go on after `Resume`, or end there if the press is
// over by then.
void InteractionArea::Pause() {
    SetEnabled(false);
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void InteractionArea::Resume() {
    SetEnabled(true);
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

bool InteractionArea::InputHitTest(Vector3 position) const {
    return HitsCollider(hitAreaCollider, position);
}

// Only drawing is switched: the collider and the frame updates go on, so a hidden area can still
// be pressed.
void InteractionArea::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// The handle stays inactive until `startDelay` has passed, then springs from 0.3 of its size to
// full in 2 seconds. The motion goes to the manager on the area's own object, the one that `Pause`
// and `Resume` reach.
void InteractionArea::PlayAnimateIn(float startDelay) {
    if (!handleTransform)
        return;
    const Ref<SceneObject> handle = handleTransform;
    handle->SetActive(false);
    handle->SetLocalScale({0.3f, 0.3f, 1});
    const auto grow = Dudu::MakeMotion<Dudu::ScaleMotion>({2, Dudu::Elastic::easeOut, startDelay},
                                                          Vector3::One, handle);
    grow->onStart = {handle, [handle] { handle->SetActive(true); }};
    GetObject()->GetOrAddComponent<Dudu::MotionManager>()->Add(grow);
}

bool InteractionArea::IsPressed() const {
    const auto touches = Input::GetTouches();
    if (touches.empty())
        return Input::WasPressed(MouseButton::Primary) && InputHitTest(PressPosition());
    // Only a touch that begins on the area counts; a finger that slides onto it from outside does
    // not start a drag.
    return std::ranges::any_of(touches, [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began &&
               InputHitTest({touch.position.x, touch.position.y, 0});
    });
}

// Tells the present state and not just the moment of letting go, so a release missed while the
// area was disabled is found in its next frame. With two fingers down, lifting one is not a
// release.
bool InteractionArea::IsReleased() {
    const auto touches = Input::GetTouches();
    if (touches.empty())
        return !Input::IsHeld(MouseButton::Primary);
    return touches.size() == 1 && touches.front().IsOver() && !Input::IsHeld(MouseButton::Primary);
}

// With several touches, the first in the list gives the position.
Vector3 InteractionArea::PressPosition() {
    const auto touches = Input::GetTouches();
    const Vector2 screen = touches.empty() ? Input::GetMousePosition() : touches.front().position;
    return {screen.x, screen.y, 0};
}

Vector3 InteractionArea::WorldPressPosition() {
    const Vector3 screen = PressPosition();
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return screen;
    // The depth is the camera's distance from the plane z = 0: a camera at z = -10 gives 10.
    // Without a camera the screen position is returned unchanged.
    Vector3 world =
        camera->ScreenToWorldPoint({screen.x, screen.y, -camera->GetObject()->GetPosition().z});
    world.z = 0;
    return world;
}

void InteractionArea::PlaySound(std::string_view name, float volume) const {
    if (const Ref<Dudu::AudioPlayer> player = GetComponent<Dudu::AudioPlayer>())
        player->PlayAudio(name, volume);
}

float FaceDirectionInteractionArea::PressAngle() const {
    const Vector3 handle =
        handleTransform ? handleTransform->GetPosition() : GetObject()->GetPosition();
    const Vector3 press = WorldPressPosition();
    // In degrees, with y negated so that angles grow clockwise: a press to the right of the handle
    // gives 0, one straight below it 90, one straight above it -90.
    return std::atan2(-(press.y - handle.y), press.x - handle.x) * 57.29578f;
}

void FaceDirectionInteractionArea::OnFrame() {
    if (!isInteractionEnabled)
        return;
    if (isDragging && IsReleased()) {
        isDragging = false;
        PlaySound("released", 1);
        onReleased();
        if (const Ref<LocalPlayer> player = ScenePlayer())
            player->ClearTargetInteractable();
    } else if (!isDragging && IsPressed()) {
        isDragging = true;
        lastPressAngle = PressAngle();
        PlaySound("pressed", 1);
        // One second back is more than `MovedSoundGap`, so the first movement of a new drag is
        // heard at once.
        lastChangePlayedAudioTime = float(Time::RealNow()) - 1;
        onPressed();
        if (const Ref<LocalPlayer> player = ScenePlayer())
            player->SetTargetInteractable(Ref<ISceneInteractable>(this));
    }
    if (isDragging) {
        const float angle = PressAngle();
        // Taken as a difference of angles and not by plain subtraction, because `PressAngle` jumps
        // between 180 and -180 on the left of the handle.
        angleOffset = Math::DeltaAngle(angle, lastPressAngle);
        if (angleOffset != 0) {
            // `angleLimits.min` must not exceed `angleLimits.max`, as `std::clamp` requires.
            const float target =
                std::clamp(dragTargetAngle + angleOffset, angleLimits.min, angleLimits.max);
            lastPressAngle = angle;
            if (target != dragTargetAngle &&
                Time::RealNow() - lastChangePlayedAudioTime > MovedSoundGap) {
                PlaySound("moved", MovedVolume);
                lastChangePlayedAudioTime = float(Time::RealNow());
            }
            dragTargetAngle = target;
            // Raised for each movement of the press, even when the limits keep the target where it
            // was; the sound needs a real change.
            onChanged();
        }
    }
    // Runs outside the drag, so the handle still glides to its target after the release. Disabling
    // interaction halts this too.
    if (dragAngle != dragTargetAngle) {
        const float next = Math::LerpAngle(dragAngle, dragTargetAngle,
                                           std::clamp(moveSpeed * Time::Delta(), 0.0f, 1.0f));
        dragVelocity = next - dragAngle;
        dragAngle = std::abs(Math::DeltaAngle(next, dragTargetAngle)) < minMoveAngle
                        ? dragTargetAngle
                        : next;
        OnContentMoved();
    }
}

// A missing limit falls back to the area's own position.
Vector3 SlideInteractionArea::StartLimit() const {
    return startTransform ? startTransform->GetPosition() : GetObject()->GetPosition();
}

Vector3 SlideInteractionArea::EndLimit() const {
    return endTransform ? endTransform->GetPosition() : GetObject()->GetPosition();
}

void SlideInteractionArea::OnFrame() {
    if (!isInteractionEnabled)
        return;
    // The values are world x positions, not shares of the way. They are read from the handle in
    // the first enabled frame, so it starts where it stands and does not glide there from zero.
    if (!m_HasStart) {
        m_HasStart = true;
        dragValue = dragTargetValue =
            handleTransform ? handleTransform->GetPosition().x : GetObject()->GetPosition().x;
    }
    if (isDragging && IsReleased()) {
        isDragging = false;
        onReleased();
        PlaySound("released", 1);
        if (const Ref<LocalPlayer> player = ScenePlayer())
            player->ClearTargetInteractable();
    } else if (!isDragging && IsPressed()) {
        isDragging = true;
        lastPosition = WorldPressPosition().x;
        PlaySound("pressed", 1);
        onPressed();
        lastChangePlayedAudioTime = float(Time::RealNow()) - 1;
        if (const Ref<LocalPlayer> player = ScenePlayer())
            player->SetTargetInteractable(Ref<ISceneInteractable>(this));
    }
    if (isDragging) {
        const float press = WorldPressPosition().x;
        dragOffset = press - lastPosition;
        if (dragOffset != 0) {
            // The start may lie to the right of the end, so the limits are sorted first: with a
            // start at 4 and an end at -2 the range is -2 to 4, and a target of 3 moved by 2.5
            // stops at 4.
            const float low = std::min(StartLimitX(), EndLimitX());
            const float high = std::max(StartLimitX(), EndLimitX());
            const float target = std::clamp(dragTargetValue + dragOffset, low, high);
            // Follows the press even past a limit, so turning back moves the handle at once,
            // without first covering the overshoot.
            lastPosition = press;
            if (target != dragTargetValue &&
                Time::RealNow() - lastChangePlayedAudioTime > MovedSoundGap) {
                PlaySound("moved", MovedVolume);
                lastChangePlayedAudioTime = float(Time::RealNow());
            }
            dragTargetValue = target;
            onChanged();
        }
    }
    if (dragValue != dragTargetValue) {
        // With a `moveSpeed` of 10 and a frame of 0.02 seconds the handle covers a fifth of the
        // way: from 0 towards 1 it gets to 0.2, and `OnContentMoved` receives the remaining 0.8.
        // The cap at 1 keeps a long frame from overshooting.
        const float next = Math::Lerp(dragValue, dragTargetValue,
                                      std::clamp(moveSpeed * Time::Delta(), 0.0f, 1.0f));
        dragVelocity = next - dragValue;
        // Easing alone would only creep closer, so the last stretch below `minMoveDistance` is
        // skipped.
        dragValue = std::abs(dragTargetValue - next) < minMoveDistance ? dragTargetValue : next;
        OnContentMoved(dragTargetValue - next);
    }
    OnUpdate();
}

bool BlockDrawingInteractionArea::InputHitTest(Vector3 position) const {
    return HitsCollider(hitAreaCollider, position);
}

void BlockDrawingInteractionArea::OnStart() {
    if (const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance()) {
        manager->onPlayerAdded.Add(this, &BlockDrawingInteractionArea::OnPlayerAdded);
        manager->onPlayerRemoved.Add(this, &BlockDrawingInteractionArea::OnPlayerRemoved);
    }
    if (const Ref<SceneEnvironment> environment = FindComponent<SceneEnvironment>())
        m_SceneInteractables = environment->SceneInteractables();
    // A player present before this area started has been announced already, so it is picked up
    // here.
    if (FindComponent<LocalPlayer>())
        OnPlayerAdded();
}

void BlockDrawingInteractionArea::OnDestroy() {
    if (const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance()) {
        manager->onPlayerAdded.Remove(this, &BlockDrawingInteractionArea::OnPlayerAdded);
        manager->onPlayerRemoved.Remove(this, &BlockDrawingInteractionArea::OnPlayerRemoved);
    }
}

void BlockDrawingInteractionArea::OnPlayerAdded() {
    hasActivePlayer = true;
    currentPlayer = FindComponent<LocalPlayer>();
}

void BlockDrawingInteractionArea::OnPlayerRemoved() {
    hasActivePlayer = false;
    currentPlayer = {};
}

void BlockDrawingInteractionArea::Pause() {
    SetEnabled(false);
}

void BlockDrawingInteractionArea::Resume() {
    SetEnabled(true);
}

void BlockDrawingInteractionArea::OnFrame() {
    // Steps aside while the player is not drawing or is dragging another control.
    if (!isInteractionEnabled || !hasActivePlayer || !currentPlayer ||
        !currentPlayer->IsCurrentModeDrawing() || currentPlayer->HasTargetInteractable())
        return;
    // The press may begin anywhere; whether it is over the area is tested anew in each frame, so a
    // stroke drawn into it also brings up the cursor.
    if (PressBegan()) {
        isPressing = true;
    } else if (InteractionArea::IsReleased()) {
        isPressing = false;
        HideCursor();
    }
    if (!isPressing)
        return;
    const Vector3 press = InteractionArea::PressPosition();
    const bool onControl =
        std::ranges::any_of(m_SceneInteractables, [&](const Ref<ISceneInteractable>& control) {
            return control && control->InputHitTest(press);
        });
    // Over a control inside the area neither branch applies, and the cursor stays as it was.
    if (InputHitTest(press) && !onControl)
        ShowCursor();
    else if (!InputHitTest(press))
        HideCursor();
}

void BlockDrawingInteractionArea::ShowCursor() {
    const Ref<PlayerCursor> cursor =
        currentPlayer ? currentPlayer->currentCursor : Ref<PlayerCursor>();
    // Called in each frame of a held press, so this check keeps the bounce from starting over
    // every time.
    if (!cursor || cursor->currentType == PlayerCursor::CursorType::NO_DRAW)
        return;
    cursor->SetVisible(true);
    cursor->SetContent(PlayerCursor::CursorType::NO_DRAW);
    cursor->PlayBounce();
    hasShownCursor = true;
}

void BlockDrawingInteractionArea::HideCursor() {
    const Ref<PlayerCursor> cursor =
        currentPlayer ? currentPlayer->currentCursor : Ref<PlayerCursor>();
    // Only the area that put the cursor up takes it down, so several areas do not hide each
    // other's.
    if (!hasShownCursor || !cursor || cursor->currentType != PlayerCursor::CursorType::NO_DRAW)
        return;
    cursor->SetVisible(false);
    cursor->ClearContents();
    hasShownCursor = false;
}

}
