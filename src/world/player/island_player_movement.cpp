// How an island player walks, is held, and goes through portals.

#include "engine/animation/animator/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "engine/ui/pointer/pointers.h"
#include "hub/animation/animation_events.h"
#include "hub/audio/audio_manager.h"
#include "world/cameras/camera_manager.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/player/nav_agent_synchroniser.h"
#include "world/player/player_components.h"
#include "world/session/island_manager.h"

namespace World {
namespace {

constexpr float TapReach = 999;
constexpr float NearestHitBonus = 8;
constexpr float GroundSampleRadius = 2;
constexpr int MaxPathAttempts = 5;
constexpr float SampleRadiusPerAttempt = 4;
constexpr float IndicatorLift = 0.1f;
// Squared, so the indicator stops when the player is within about 0.45 of it.
constexpr float ArrivalSquaredDistance = 0.2f;
constexpr float FootstepRayStart = 2;
constexpr float FootstepRayLength = 10;

struct TappedProp {
    Ref<PlayerInteractable> prop;
    Vector3 point;
};

/// Of the props under a tap, the one whose middle is nearest to it.
TappedProp ChooseProp(const std::vector<RayHit>& hits, Vector2 screenPosition) {
    const Ref<IslandManager> island = IslandManager::Instance();
    const Ref<CameraDirector> brain = island ? island->GetCameraBrain() : nullptr;
    const Ref<Camera> camera = brain ? brain->GetCamera() : Camera::Main();
    TappedProp best;
    float bestScore = -Math::Infinity;
    for (size_t i = 0; i < hits.size(); ++i) {
        const Ref<PlayerInteractable> prop = hits[i].collider->GetComponent<PlayerInteractable>();
        if (!prop)
            continue;
        const Vector3 middle = camera->WorldToScreenPoint(hits[i].collider->GetBounds().center);
        // Priority and the first hit's bonus are weighed against the distance from the tap: at
        // equal priority, a first hit 20 away scores 8 - 20 = -12 and loses to a later one 10 away
        // at -10. If the first hit carries no prop, no other gets the bonus.
        const float score = (i == 0 ? NearestHitBonus : 0) + prop->GetInteractionPriority() -
                            Vector3::Distance(middle, screenPosition);
        if (score > bestScore) {
            best = {prop, hits[i].point};
            bestScore = score;
        }
    }
    return best;
}

}

void IslandPlayer::UpdateLocalPlayer() {
    if (const Ref<Animator> animator = GetAnimator()) {
        // Time is scaled by Speed, so steps come faster at a run and not at all at a standstill: a
        // cooldown of 2 at Speed 4 gives a step every half second.
        m_CurrentFootstepCooldown -= Time::Delta() * animator->GetFloat("Speed");
        if (m_CurrentFootstepCooldown <= 0) {
            // Added rather than set, so that the overshoot counts toward the next step: from -0.1
            // with a cooldown of 2 it goes to 1.9.
            m_CurrentFootstepCooldown += m_FootstepCooldown;
            PlayFootstepSound();
        }
    }
    if (Camera::Main()) {
        HandleTap();
        if (IslandManager::Players() && playerState != PlayerState::Sitting &&
            m_navAgent->IsOnMesh())
            UpdateWalkingStatistics();
    }
    if (m_movementIndicator && m_movementIndicator->IsActive() &&
        (m_movementIndicator->GetPosition() - GetPosition()).SquaredLength() <
            ArrivalSquaredDistance)
        StopPlayerMovementIndicator();
    ResetAnimatorPose();
}

void IslandPlayer::PlayFootstepSound() {
    const Ref<Animator> animator = GetAnimator();
    if (!animator)
        return;
    // Starting 2 above the animator's object, the ray also finds ground that stands a little
    // higher than it, and reaches 8 below. Ground without a FootstepSound is silent.
    const Ray down(animator->GetObject()->GetPosition() + Vector3::Up * FootstepRayStart,
                   Vector3::Down);
    const auto hit = Physics3D::Raycast(down, FootstepRayLength, LayerMask::Of({"Foreground"}));
    if (const Ref<FootstepSound> ground =
            hit ? hit->collider->GetComponent<FootstepSound>() : nullptr)
        Hub::AudioManager::Play(ground->GetSound());
}

// A finger that stays down keeps choosing new paths, at most one per interval. The interval is
// measured in unscaled time, so slowed game time does not stretch it.
void IslandPlayer::HandleTap() {
    if (Time::UnscaledNow() - m_LastChosePath < m_IntervalBetweenPathChoices || m_isUncontrollable)
        return;
    const std::span<const Touch> touches = Input::GetTouches();
    // The flag lasts until no finger is down, so that the touch during which it was set cannot
    // stand the player up again.
    if (touches.empty())
        seatHoldPrevention = false;
    else if (!touches[0].IsOver() && !Pointers::IsOverUi(touches[0].fingerId))
        RaycastIntoCourtyard(Input::GetMousePosition());
}

void IslandPlayer::RaycastIntoCourtyard(Vector2 screenPosition) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    if (!seatHoldPrevention)
        SetState(PlayerState::Standing);
    if (TryUseProp(ray, screenPosition))
        return;
    if (const std::optional<RayHit> ground = Physics3D::Raycast(ray, TapReach, m_GroundLayer)) {
        m_LastChosePath = Time::UnscaledNow();
        ProjectAndCalculatePath(ray, ground->point);
    }
}

// True means that the tap is used up, even if MoveAndInteract refuses. False lets the caller look
// for ground, so a prop that wants a fresh press, or is left out of the isolated ones, does not
// stop the player from walking with the same tap.
bool IslandPlayer::TryUseProp(const Ray& ray, Vector2 screenPosition) {
    const auto [prop, point] =
        ChooseProp(Physics3D::RaycastAll(ray, TapReach, m_InteractableLayer), screenPosition);
    if (!prop)
        return false;
    const std::span<const Touch> touches = Input::GetTouches();
    const bool touchBegins = !touches.empty() && touches[0].phase == TouchPhase::Began;
    if (prop->InteractsOnlyOnMouseDown() && !touchBegins)
        return false;
    if (m_IsolatingInteractables && std::ranges::count(m_IsolatedInteractables, prop) == 0)
        return false;
    if (prop->MoveAndInteract(this, point))
        m_LastChosePath = Time::UnscaledNow();
    return true;
}

// A tap on a slope or a raised thing means the ground under the pointer, at the height of the
// nearest walkable surface.
bool IslandPlayer::ProjectAndCalculatePath(const Ray& ray, Vector3 hitPoint) {
    if (!m_navAgent->IsOnMesh())
        return false;
    // Takes the height of the walkable surface near the hit and follows the ray to that height. If
    // the ray meets the top of a box at 1.5 beside ground at 0, it is carried on to height 0, and
    // the second search starts there instead of at the box.
    const std::optional<Vector3> walkable = Navigation::FindNearest(hitPoint, GroundSampleRadius);
    const std::optional<float> distance =
        walkable ? Plane(Vector3::Up, *walkable).Raycast(ray) : std::nullopt;
    const std::optional<Vector3> underPointer =
        distance ? Navigation::FindNearest(ray.GetPoint(*distance), GroundSampleRadius)
                 : std::nullopt;
    if (!underPointer)
        return FindNewPath(walkable.value_or(hitPoint));
    FindNewPath(*underPointer);
    return true;
}

// Retries ever wider: starting at attempt 0, failed paths lead to searches within 4, 8, 12, 16 and
// 20, each around the last point found, and the sixth call gives up. The indicator is placed in
// each call, so it moves along to the point tried last.
bool IslandPlayer::FindNewPath(Vector3 destination, int attempt) {
    if (IsLocallyOwned() && m_movementIndicator)
        ShowMovementIndicator(destination);
    if (m_DisableNavMeshAndStoreDestination) {
        m_StoredDestination = destination;
        return true;
    }
    if (!m_navAgent->IsOnMesh() || ++attempt > MaxPathAttempts)
        return false;
    if (std::optional<NavPath> path = m_navAgent->FindPath(destination)) {
        m_navAgent->SetPath(std::move(*path));
        return true;
    }
    const std::optional<Vector3> nearby =
        Navigation::FindNearest(destination, SampleRadiusPerAttempt * float(attempt));
    return nearby && FindNewPath(*nearby, attempt);
}

void IslandPlayer::ShowMovementIndicator(Vector3 destination) {
    m_movementIndicator->SetActive(true);
    m_movementIndicator->SetPosition(destination + Vector3::Up * IndicatorLift);

    // At 10 particles a second, 0.25 seconds since the last emission make 2.5 due, and 2 are
    // emitted. After 3 seconds the 30 due are cut to 10 and the clock is set to now, so that no
    // backlog bursts out later.
    const double due = (Time::Now() - lastTimeEmitted) * particlesPerSecond;
    if (due > 1) {
        const int count = int(std::min<double>(due, particlesPerSecond));
        lastTimeEmitted =
            due > particlesPerSecond ? Time::Now() : lastTimeEmitted + count / particlesPerSecond;
        for (const Ref<Particles>& trail : m_movementIndicatorTrailParticles) {
            if (trail)
                trail->Emit(count);
        }
    }
    for (const Ref<Particles>& particles : m_movementIndicatorParticles) {
        if (particles)
            particles->Play();
    }
}

void IslandPlayer::StopPlayerMovement() {
    if (m_navAgent->IsOnMesh())
        m_navAgent->ClearPath();
}

void IslandPlayer::StopPlayerMovementIndicator() {
    for (const Ref<Particles>& particles : m_movementIndicatorParticles) {
        if (particles)
            particles->Stop();
    }
}

// Switching back does not by itself set off for the stored destination.
void IslandPlayer::ToggleActivePathfindingAndStoreDestination(bool onlyStore) {
    m_DisableNavMeshAndStoreDestination = onlyStore;
}

void IslandPlayer::SetSpeed(float speed) {
    m_navAgent->SetSpeed(speed);
    m_Synchroniser->SetFollowSpeed(m_FollowSpeedRatio * speed);
}

// Clears the path first, or the player would walk on to its end. The hold is set for the holder,
// so MakePlayerControllable must be given the same one.
void IslandPlayer::MakePlayerUncontrollable(Ref<Object> holder) {
    StopPlayerMovement();
    m_isUncontrollable.Set(true, holder);
}

void IslandPlayer::MakePlayerControllable(Ref<Object> holder) {
    m_isUncontrollable.Set(false, holder);
}

void IslandPlayer::MakePlayerUncontrollableForDuration(float seconds, Ref<Object> holder) {
    MakePlayerUncontrollable(holder);
    MakePlayerControllableAfterDelay(seconds, holder);
}

void IslandPlayer::MakePlayerControllableAfterDelay(float seconds, Ref<Object> holder) {
    CallLater(seconds, {this, [this, holder] { MakePlayerControllable(holder); }});
}

void IslandPlayer::IsolatePlayerInteractables(bool isolate,
                                              std::vector<Ref<PlayerInteractable>> props) {
    m_IsolatingInteractables = isolate;
    m_IsolatedInteractables = std::move(props);
}

void IslandPlayer::DelayCallbackUntilInteraction(Action<> callback) {
    StartRoutine(CallAtNextPress(std::move(callback)));
}

Routine IslandPlayer::CallAtNextPress(Action<> callback) {
    // Lets the current frame go by, so that the press that led here does not count as the next
    // one.
    co_await NextFrame();
    co_await WaitUntil([] { return Input::WasPressed(MouseButton::Primary); });
    callback();
}

// A teleport runs through three methods: this one turns the player round and holds it,
// FinishEnteringPortal moves it when the entering animation ends, and TeleportTo_Finish releases
// it when the leaving one ends. The player is its own holder here, and the release must name the
// same one.
void IslandPlayer::TeleportTo(Vector3 target) {
    m_navAgent->SetEnabled(false);
    m_navAgent->GetObject()->SetRotation(Quaternion::LookRotation(-GetObject()->GetForward()));
    m_Animator->SetTrigger("EnterPortal");
    m_isUncontrollable.Set(true, this);
    const auto entering = Hub::AnimationEvents::Find(m_Animator, "PortalEnter");
    if (!entering) {
        Log::Error("[Island Player] Couldn't get the animation event to start the teleport.");
        return;
    }
    entering->OnAnimationFinished.Add(this, [this, target] { FinishEnteringPortal(target); });
}

void IslandPlayer::FinishEnteringPortal(Vector3 target) {
    CameraManager::SnapCamera();
    // Moved while still disabled, the agent comes on at the target and not at the portal it left.
    m_navAgent->Warp(target);
    m_navAgent->SetEnabled(true);
    teleportAnimationEvents = Hub::AnimationEvents::Find(m_Animator, "PortalExit");
    if (teleportAnimationEvents) {
        // Removed before it is added, so that a repeated teleport that finds the same events does
        // not register it twice.
        teleportAnimationEvents->OnAnimationFinished.Remove(this, &IslandPlayer::TeleportTo_Finish);
        teleportAnimationEvents->OnAnimationFinished.Add(this, &IslandPlayer::TeleportTo_Finish);
        m_Animator->SetTrigger("ExitPortal");
    } else {
        Log::Error("[Island Player] Couldn't get the animation event to finish the teleport. Your "
                   "movement will proabably be broken. Make sure there is a portal exit animation "
                   "event.");
    }
    SetNetworkPosition(GetPosition());
}

void IslandPlayer::TeleportTo_Finish() {
    // Taken out of the field first, so a second call has nothing to remove, though it still
    // releases the hold.
    if (const auto leaving = std::exchange(teleportAnimationEvents, nullptr))
        leaving->OnAnimationFinished.Remove(this, &IslandPlayer::TeleportTo_Finish);
    MakePlayerControllable(this);
}

}
