/*
 * Keeps a viewpoint at the local player's head and turns it by drags. SetSwitchedOn joins two
 * halves: TurnOn and TurnOff hold or release the player and switch the inherited m_camera, while
 * OpenOverlay and CloseOverlay swap the screens. While it is on, OnFrame calls Aim, which writes
 * the rotator's angles and reads the pitch back from them a frame later, so the rotator itself
 * holds the aim. TakePicture works apart from this, through m_Camera, which is a different field
 * from m_camera.
 */
#include "world/cameras/selfie_camera.h"

#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "engine/ui/pointer/pointers.h"
#include "ui/screens/event_ui_screen.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::SelfieCamera, World::VirtualCamera,
             Fields(m_OverlayCanvas, m_DisableCanvases, m_lookSensitivity, maxXAngle,
                    maxSittingYAngle, m_rotator, m_Camera, m_SelfieTexture))

namespace World {

namespace {

/// The rotator stands this far below the head.
constexpr float BelowHead = 0.2f;

/// An angle of 0..360 held within `limit` degrees of 0.
float LimitAngle(float angle, float limit) {
    // With a limit of 40, 350 stands for -10 and stays, 300 rises to 320, and 100 drops to 40.
    return angle > 180 ? std::max(angle, 360 - limit) : std::min(angle, limit);
}

bool IsSeated(const IslandPlayer& player) {
    return player.GetState() == IslandPlayer::PlayerState::Sitting;
}

}

void SelfieCamera::OnCreate() {
    VirtualCamera::OnCreate();
    s_Instance = this;
}

void SelfieCamera::OnStart() {
    // SetPlayer passes over null, so m_player may still be empty after this; the event below then
    // brings the player in.
    SetPlayer(IslandManager::LocalPlayer());
    // Only the camera's own half: the screens are left as the scene has them.
    if (m_enabled && m_player)
        TurnOn();
    else
        TurnOff();
    if (const Ref<IslandPlayerManager> players = IslandManager::Players())
        players->OnLocalPlayerSpawnedE.Add(this, &Self::SetPlayer);
}

void SelfieCamera::OnDestroy() {
    VirtualCamera::OnDestroy();
    if (!IslandManager::Instance())
        return;
    if (const Ref<IslandPlayerManager> players = IslandManager::Players())
        players->OnLocalPlayerSpawnedE.RemoveAllOf(this);
    if (m_player)
        m_player->MakePlayerControllable(this);
}

void SelfieCamera::SetPlayer(Ref<IslandPlayer> player) {
    if (player)
        m_player = player;
}

void SelfieCamera::SetSwitchedOn(bool on) {
    // A second OpenOverlay would find the listed screens already closed and forget which of them
    // to bring back.
    if (on == m_enabled)
        return;
    if (on) {
        if (!m_player)
            return Log::Warning("The selfie camera has no player to look at");
        TurnOn();
        OpenOverlay();
    } else {
        TurnOff();
        CloseOverlay();
    }
}

void SelfieCamera::TurnOn() {
    m_enabled = true;
    // Starts from the avatar's own rotation, so that the aim of the last time is dropped.
    m_rotator->SetRotation(m_player->GetVisualRoot()->GetRotation());
    if (m_camera) {
        m_camera->SetLookAt({});
        m_camera->SetEnabled(true);
    }
    m_player->MakePlayerUncontrollable(this);
}

void SelfieCamera::TurnOff() {
    m_enabled = false;
    if (m_camera)
        m_camera->SetEnabled(false);
    if (m_rotator) {
        if (const Ref<IslandManager> island = IslandManager::Instance())
            m_rotator->SetParent(island->GetObject());
        m_rotator->SetParent({});
    }
    if (m_player)
        m_player->MakePlayerControllable(this);
}

void SelfieCamera::OpenOverlay() {
    if (m_OverlayCanvas)
        m_OverlayCanvas->Open();
    m_DisabledCanvases.clear();
    // Only screens open at this moment are noted, so that CloseOverlay does not open one that was
    // shut before.
    for (const Ref<vyxEventUI_ScreenObject>& screen : m_DisableCanvases) {
        if (screen && screen->IsOpen()) {
            screen->Close();
            m_DisabledCanvases.push_back(screen);
        }
    }
}

void SelfieCamera::CloseOverlay() {
    if (m_OverlayCanvas)
        m_OverlayCanvas->Close();
    for (const Ref<vyxEventUI_ScreenObject>& screen : m_DisabledCanvases)
        if (screen)
            screen->Open();
    m_DisabledCanvases.clear();
}

void SelfieCamera::OnFrame() {
    if (m_enabled && m_player && m_rotator)
        Aim();
}

void SelfieCamera::Aim() {
    const bool isSeated = IsSeated(*m_player);
    const Ref<SceneObject> body = m_player->GetNavAgent()->GetObject();
    m_rotator->SetPosition(m_player->GetHead()->GetPosition() + Vector3::Down * BelowHead);

    const Vector3 angles = m_rotator->GetLocalEulerAngles();
    float pitch = angles.x;
    // Standing, the body leads: its yaw is read here and the dragged yaw is written back to it
    // below, so avatar and viewpoint turn together. Seated, the body stays and only the rotator
    // turns.
    float yaw = isSeated ? angles.y : body->GetLocalEulerAngles().y;
    for (const Touch& touch : Input::GetTouches()) {
        if (Pointers::IsOverUi(touch.fingerId))
            continue;
        pitch += touch.movement.y * m_lookSensitivity;
        yaw += touch.movement.x * m_lookSensitivity;
    }
    pitch = LimitAngle(Math::Repeat(pitch, 360), maxXAngle);
    if (isSeated) {
        const float facing = body->GetLocalEulerAngles().y;
        // The turn is measured from the seat's facing, so that the limit holds across 0. With a
        // facing of 350 and a yaw of 20, -330 becomes 30, which is within 60, and the yaw comes
        // out as 380, the same direction as 20.
        float turn = yaw - facing;
        if (turn < 0)
            turn += 360;
        yaw = LimitAngle(Math::Repeat(turn, 360), maxSittingYAngle) + facing;
    }
    m_rotator->SetLocalEulerAngles({pitch, yaw, angles.z});
    if (!isSeated) {
        const Vector3 facing = body->GetLocalEulerAngles();
        body->SetLocalEulerAngles({facing.x, yaw, facing.z});
    }
}

Ref<Texture> SelfieCamera::TakePicture() {
    // The target has to be set before Render, as the texture returned is made from what was drawn
    // into it.
    m_Camera->SetTarget(m_SelfieTexture);
    m_Camera->Render();
    return Texture::Create(m_SelfieTexture->GetPicture());
}

}
