/*
 * Three cameras that switch their viewpoints directly instead of entering the manager's list. The
 * first-person one follows the local player's head, turns with touches, and ties the player's
 * control and the visibility of their renderers to its own state. The focus one obeys two events
 * of the main screen. The stage one is started by an interaction and then checks the player's
 * state each frame to find out when to stop.
 */
#include "world/cameras/close_up_cameras.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/hud/main_screen.h"
#include "world/interaction/player_interactable.h"
#include "world/player/player_components.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::FirstPersonCamera, World::VirtualCamera,
             Fields(m_lookSensitivity, m_rendererDelay), Methods(SetSwitchedOn))
LUM_DESCRIBE(World::FocusCamera, Engine::Behaviour, Methods(Focus, Unfocus))
LUM_DESCRIBE(World::LookAtStage, Engine::Behaviour, Fields(Camera))

namespace World {
namespace {

constexpr float SteepestPitch = 90;

}

void FirstPersonCamera::OnStart() {
    // Brings the viewpoint into line with the starting flag, which `SetSwitchedOn` would not do,
    // as it acts only on a change.
    m_enabled ? EnableCamera() : DisableCamera();
    if (const Ref<IslandPlayerManager> players = IslandManager::Players()) {
        // Handles a player who is already there; the subscription covers those who spawn later. A
        // null player is ignored.
        OnPlayerSpawned(players->GetLocalPlayer());
        players->OnLocalPlayerSpawnedE.Add(this, &FirstPersonCamera::OnPlayerSpawned);
    }
}

void FirstPersonCamera::OnDestroy() {
    VirtualCamera::OnDestroy();
    // An enabled camera has to give back control and show the renderers again, or the player would
    // stay held and hidden.
    if (m_enabled)
        DisableCamera();
}

void FirstPersonCamera::OnPlayerSpawned(Ref<IslandPlayer> player) {
    if (!player)
        return;
    m_camera->SetFollow(player->GetHead());
    m_Player = player;
    m_Renderers = player->GetFirstPersonComponents();
    // A player who spawns while this view is on has their renderers hidden at once, without
    // `m_rendererDelay`.
    if (m_Renderers)
        m_Renderers->SetRenderersEnabled(!m_enabled);
    else
        Log::Info("FirstPersonCamera: Couldn't find FirstPersonRenderers on spawned player");
}

void FirstPersonCamera::SetSwitchedOn(bool on) {
    // Compares the previous value with the new one, so repeated calls do not restart the hiding or
    // reset the view. The base version is not called, since the two methods switch the viewpoint
    // themselves.
    if (std::exchange(m_enabled, on) != on)
        on ? EnableCamera() : DisableCamera();
}

void FirstPersonCamera::EnableCamera() {
    // Starts with the heading of the main camera but a level view: angles of (35, 120, 0) become
    // (0, 120, 0).
    if (const Ref<Camera> main = Camera::Main())
        m_camera->GetObject()->SetEulerAngles(main->GetObject()->GetEulerAngles().WithX(0));
    m_camera->SetEnabled(true);
    if (m_Player)
        m_Player->IsUncontrollable().Set(true, this);
    if (m_Renderers) {
        // Stops an earlier countdown, so only one is pending. The callback holds its own reference
        // to the renderers and acts on those even if another player's have replaced them in
        // `m_Renderers`.
        m_Hiding.Stop();
        m_Hiding = CallLater(m_rendererDelay, {m_Renderers, [renderers = m_Renderers] {
                                                   renderers->SetRenderersEnabled(false);
                                               }});
    }
}

void FirstPersonCamera::DisableCamera() {
    // Must come before the renderers are shown again, or a countdown still running would hide them
    // after the view has closed.
    m_Hiding.Stop();
    m_camera->SetEnabled(false);
    if (m_Player)
        m_Player->MakePlayerControllable(this);
    if (m_Renderers)
        m_Renderers->SetRenderersEnabled(true);
}

void FirstPersonCamera::OnFrame() {
    if (!m_enabled || Input::GetTouches().empty())
        return;
    Vector3 angles = GetObject()->GetLocalEulerAngles();
    // The movements of all fingers add up. At a sensitivity of 0.2, a drag of 100 pixels along x
    // changes the yaw by -20 degrees, and one of 50 along y changes the pitch by 10.
    for (const Touch& touch : Input::GetTouches()) {
        angles.y -= touch.movement.x * m_lookSensitivity;
        angles.x += touch.movement.y * m_lookSensitivity;
    }
    // The pitch is first brought into the range around zero: 350 becomes -10 and is kept. Clamped
    // as it stood, 350 would jump to 90.
    angles.x = Math::Clamp(Math::DeltaAngle(0, angles.x), -SteepestPitch, SteepestPitch);
    GetObject()->SetLocalEulerAngles(angles);
}

void FocusCamera::OnEnable() {
    // Fetched before the events are subscribed to, because both handlers use it unchecked.
    m_Camera = GetComponent<Viewpoint>();
    Hub::Play_Main_UIScreen::OnFocusModeStart.Add(this, &FocusCamera::Focus);
    Hub::Play_Main_UIScreen::OnFocusModeEnd.Add(this, &FocusCamera::Unfocus);
}

void FocusCamera::OnDisable() {
    Hub::Play_Main_UIScreen::OnFocusModeStart.RemoveAllOf(this);
    Hub::Play_Main_UIScreen::OnFocusModeEnd.RemoveAllOf(this);
}

void FocusCamera::Focus() {
    m_Camera->SetEnabled(true);
}

void FocusCamera::Unfocus() {
    m_Camera->SetEnabled(false);
}

void LookAtStage::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this, &LookAtStage::OnInteract);
}

void LookAtStage::OnInteract(Ref<IslandPlayer> player) {
    Camera->SetFollow(player->GetAvatarMesh()->GetObject());
    Camera->SetEnabled(true);
    m_ActivePlayer = player;
    // The player is not seated yet at this point; the flag waits for `OnFrame` to see them sit.
    m_IsSitting = false;
}

void LookAtStage::OnFrame() {
    if (!m_ActivePlayer)
        return;
    if (m_ActivePlayer->GetState() == IslandPlayer::PlayerState::Sitting) {
        m_IsSitting = true;
    } else if (std::exchange(m_IsSitting, false)) {
        Camera->SetFollow(nullptr);
        Camera->SetEnabled(false);
        m_ActivePlayer = nullptr;
    }
}

}
