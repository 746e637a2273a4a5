/*
 * Moves a marker with the mouse or first finger and fills it with an icon telling why clay cannot
 * be laid. OnFrame handles position and visibility alone, while SetContent and the clearing
 * methods handle what the marker holds. The two sides meet only in containerObject, which is moved
 * and shown by one and given children by the other. Each icon plays its sound when it starts, so
 * swapping the content is also what triggers the sound.
 */
#include "minigames/fennick/cursor.h"

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_ENUM(Fennick::PlayerCursor::CursorType, NONE, NO_DRAW, NO_CLAY)
LUM_DESCRIBE(Fennick::PlayerCursor, Engine::Behaviour,
             Fields(NoDrawIconTemplate, NoClayIconTemplate, dragSpeed, offsetY, containerObject))
LUM_DESCRIBE(Fennick::PlayerCursorNoClayIcon, Engine::Behaviour, Fields(currentAnimator))
LUM_DESCRIBE(Fennick::PlayerCursorNoDrawIcon, Engine::Behaviour)

namespace Fennick {
namespace {

/// The mouse, or the first finger.
Vector3 CursorPressPosition() {
    const auto touches = Input::GetTouches();
    const Vector2 screen = touches.empty() ? Input::GetMousePosition() : touches.front().position;
    const Ref<Camera> camera = Camera::Main();
    // With no main camera the raw screen point is returned, in pixels rather than world units.
    if (!camera)
        return {screen.x, screen.y, 0};
    // The depth is the distance from the camera to the plane z = 0: a camera at z -65 asks for the
    // point 65 units ahead.
    Vector3 world =
        camera->ScreenToWorldPoint({screen.x, screen.y, -camera->GetObject()->GetPosition().z});
    world.z = 0;
    return world;
}

bool CursorPressed() {
    return !Input::GetTouches().empty() || Input::WasPressed(MouseButton::Primary);
}

bool CursorReleased() {
    const auto touches = Input::GetTouches();
    if (touches.empty())
        return !Input::IsHeld(MouseButton::Primary);
    return touches.size() == 1 && touches.front().IsOver();
}

// The icon's own audio player is preferred and the manager's is the fallback; with neither, the
// icon appears silently.
void PlayShowSound(Component& icon) {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    Ref<Dudu::AudioPlayer> player = icon.GetComponent<Dudu::AudioPlayer>();
    if (!player && manager)
        player = manager->audioPlayer;
    if (player)
        player->PlayAudio("show", 0.3f);
}

}

void PlayerCursor::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent);
}

void PlayerCursor::SetVisible(bool value) {
    if (value == isVisible)
        return;
    isVisible = value;
    if (containerObject)
        containerObject->SetActive(value);
}

// Asking for the type already held does nothing, so callers may repeat the request each frame
// without restarting the icon or its sound.
void PlayerCursor::SetContent(CursorType type) {
    if (type == currentType)
        return;
    ClearContents();
    // Set after ClearContents, which resets the type to NONE.
    currentType = type;
    const Ref<Template> icon = type == CursorType::NO_CLAY   ? NoClayIconTemplate
                               : type == CursorType::NO_DRAW ? NoDrawIconTemplate
                                                             : Ref<Template>();
    if (icon && containerObject)
        Instantiate(icon, containerObject);
}

void PlayerCursor::ClearContents() {
    if (currentType == CursorType::NONE)
        return;
    // A clear still waiting from ClearContentsAfterDelay is cancelled here, or it would later
    // remove whichever icon replaces this one.
    Dudu::ComponentExtensions::StopAllDelayCallbacks(Ref<PlayerCursor>(this));
    if (containerObject)
        containerObject->DestroyChildren();
    currentType = CursorType::NONE;
}

void PlayerCursor::ClearContentsAfterDelay(float delayTime) {
    Dudu::ComponentExtensions::DelayCallback(Ref<PlayerCursor>(this), delayTime,
                                             {this, [this] { ClearContents(); }});
}

void PlayerCursor::PlayBounce() {
    using namespace Dudu;
    GetObject()->SetLocalScale({1.3f, 1.15f, 1});
    const Ref<MotionManager> motions = GetObject()->GetOrAddComponent<MotionManager>();
    // The earlier bounce is removed first, so that two motions never pull at the same scale.
    motions->Remove(MotionTarget(Ref<PlayerCursor>(this)));
    motions->Add(
        MakeGroup({MakeMotion<ScaleMotion>({1.5f, Elastic::easeOut}, Vector3::One, GetObject())},
                  MotionTarget(Ref<PlayerCursor>(this))));
}

void PlayerCursor::OnFrame() {
    if (!containerObject)
        return;
    const Vector3 press = CursorPressPosition();
    if (CursorPressed()) {
        isDragging = true;
        SetVisible(true);
        containerObject->SetPosition(press);
    } else if (CursorReleased()) {
        isDragging = false;
        SetVisible(false);
        containerObject->SetPosition(press);
    }
    // The share of the gap closed grows with frame time: at 40 and 1/60 s it is two thirds. The
    // clamp makes frames of 1/40 s or longer land on the target instead of passing it.
    if (isDragging) {
        const Vector3 target = press + Vector3::Up * offsetY;
        containerObject->SetPosition(
            Vector3::Lerp(containerObject->GetPosition(), target,
                          std::clamp(Time::Delta() * dragSpeed, 0.0f, 1.0f)));
    }
}

void PlayerCursorNoClayIcon::OnStart() {
    PlayShowSound(*this);
}

void PlayerCursorNoClayIcon::Pause() {
    if (currentAnimator)
        currentAnimator->SetEnabled(false);
}

void PlayerCursorNoClayIcon::Resume() {
    if (currentAnimator)
        currentAnimator->SetEnabled(true);
}

void PlayerCursorNoDrawIcon::OnStart() {
    PlayShowSound(*this);
}

}
