/*
 * Carries the local player from one island to another on a mount, as a chain of routines and
 * animation events. The ride object is kept across the scene change, with the player as its child:
 * the mount arrives, the player jumps on, the screen fades to black, the next scene loads, and the
 * ride reappears there to let the player off. A world event skips the landing animation and drops
 * the player in through a portal. `ReleasePlayer` undoes the holds on the player and must come
 * before the ride is destroyed; a timer does both if a step never completes.
 */
#include "world/travel/island_transition.h"

#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/animation/animation_events.h"
#include "hub/main_menu/menu_popups.h"
#include "hub/progress/world_events/scheduled_map_game.h"
#include "ui/loading/generic_loading_helpers.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/screens/event_ui_screen.h"
#include "world/cameras/camera_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(World::TransitionMount, Engine::Behaviour, Fields(m_Animator, m_Seat))
LUM_DESCRIBE(World::IslandTransition, Engine::Behaviour,
             Fields(m_MountTemplateRef, camera, blackBackground, m_MainPlayUI, m_ChatUI,
                    m_RateAppPopup, m_DoPlayAniamtionOnLand),
             Watched(scene, m_IsSeated))

namespace World {
namespace {

// Counted from `StartTransition`, so boarding, loading and landing must all fit into it.
constexpr float FallbackSeconds = 100;
constexpr float FlightBeforeFadeSeconds = 2;
// Stands in for the length of the dismount animation when landing without one.
constexpr float DropInSeconds = 1.75f;
/// How far into their flying states both animators jump, to be in step.
constexpr float TakeOffTime = 0.1f;
// Where the ride waits, out of sight, while the next scene loads.
constexpr Vector3 BehindLoadingScreen{1000, 1000, 1000};
constexpr Vector3 BeforeArrival{0, 0, -1000};

template <class... Args>
void AddOnce(Event<Args...>& event, Ref<IslandTransition> ride, Action<Args...> handler) {
    const auto pending = std::make_shared<Action<Args...>>(std::move(handler));
    // The slot is emptied before the handler runs, so an animation that repeats, or an event
    // raised from inside the handler, can't run it a second time.
    event.Add(ride, [pending](Args... args) { std::exchange(*pending, {})(args...); });
}

// A length of zero or less completes at once, which also avoids the division. The result may pass
// 1: 0.9 plus a 0.1 second frame of a 0.5 second move gives 1.1.
float Advance(float progress, float duration) {
    return duration > 0 ? progress + Time::Delta() / duration : 1;
}

}

void IslandTransition::OnCreate() {
    s_Instance = this;
    player = IslandManager::LocalPlayer();
    // A screen set on the prop wins over the island's own.
    if (!m_MainPlayUI)
        m_MainPlayUI = IslandManager::Players()->GetMainPlayerUI();
    SetDarkness(0);
}

// The handler receives the animation's length. When the animator has no event of that name the
// handler is dropped silently, here and in the finished variant, and the chain stops until
// `DestroyFallback` ends the ride.
void IslandTransition::AddAnimationStartedEventHandlerByEventName(Ref<Animator> animator,
                                                                  std::string_view name,
                                                                  Action<float> handler) {
    if (const auto listener = Hub::AnimationEvents::Find(animator, name))
        AddOnce(listener->OnAnimationStarted, this, std::move(handler));
}

void IslandTransition::AddAnimationFinishedEventHandlerByEventName(Ref<Animator> animator,
                                                                   std::string_view name,
                                                                   Action<> handler) {
    if (const auto listener = Hub::AnimationEvents::Find(animator, name))
        AddOnce(listener->OnAnimationFinished, this, std::move(handler));
}

void IslandTransition::StartTransitionToWorldEvent(Ref<IWorldEventDataModel> worldEvent) {
    m_DestinationWorldEvent = worldEvent;
    // Must be set before the landing, where `Arrive`, `Unmount` and `Finish` each choose their
    // path by it.
    m_DoPlayAniamtionOnLand = false;
    StartTransition(worldEvent->GetIsland()->GetSceneName());
}

void IslandTransition::StartTransition(const std::string& sceneName) {
    for (const Ref<vyxEventUI_ScreenObject>& screen : {m_MainPlayUI, m_ChatUI}) {
        if (screen)
            screen->Close();
    }
    scene = sceneName;
    // Keeps the ride, and later the player and camera below it, alive when the next scene replaces
    // this one.
    Scenes::Keep(GetObject());
    // Started ahead of the asset load and the animations, so that a failure in any of them is
    // still covered.
    StartRoutine(DestroyFallback());
    if (camera)
        CameraManager::EnableCamera(camera);
    CameraManager::SnapCamera();

    // This place and the zero rotation are the pose from which `JumpOn` starts to interpolate, so
    // the player doesn't jerk at the first step.
    player->SetPosition(GetBoardingPoint());
    player->SetEulerAngles(Vector3::Zero);
    player->StopPlayerMovementIndicator();
    player->IsUncontrollable().Set(true, this);
    player->HidePlayerName();
    player->HidePlayerMessage();
    StartRoutine(CallMount());
}

// Follows the ride's current position, so after the scene change it also serves as the spot where
// the player gets off.
Vector3 IslandTransition::GetBoardingPoint() const {
    return GetObject()->GetPosition() + Vector3::Back;
}

Routine IslandTransition::DestroyFallback() {
    co_await Seconds(FallbackSeconds);
    Log::Error("Islandtransition wasn't destroyed by itself afetr 100 seconds, destroying it "
               "automatically now...");
    // The player is a child of the ride, and would go with it.
    if (player && player->IsUncontrollable().Get(this)) {
        player->SetPosition(GetBoardingPoint());
        // Needed when the ride got stuck between `HidePlayer` in `Unmount` and `ShowPlayer` in
        // `DropIn`.
        player->ShowPlayer(this);
        player->GetAnimator()->Rebind();
        ReleasePlayer();
    }
    DestroyMount();
}

Routine IslandTransition::CallMount() {
    const Load<Template> load = Assets::LoadLater<Template>(m_MountTemplateRef);
    co_await load;
    const Ref<SceneObject> original = load.GetResult()->GetRoot();
    mount =
        Instantiate(original, GetObject()->GetPosition(), original->GetLocalRotation(), GetObject())
            ->GetComponent<TransitionMount>();
    // From here on the ride moves the player directly. `ReleasePlayer` switches the agent on
    // again.
    player->GetNavAgent()->SetEnabled(false);
    player->GetObject()->SetParent(GetObject());
    GetMountAnimator()->SetTrigger("Arrival");
    AddAnimationFinishedEventHandlerByEventName(GetMountAnimator(), "Arrival",
                                                {this, &Self::OnMountArrived});
}

void IslandTransition::OnMountArrived() {
    GetMountAnimator()->SetBool("Mounted", true);
    player->GetAnimator()->SetTrigger("EnterMount");
    // The jump waits for this animation to start because its length sets the pace of the movement.
    AddAnimationStartedEventHandlerByEventName(
        player->GetAnimator(), "GetOnCarpet",
        {this, [this](float length) { StartRoutine(JumpOn(length)); }});
    if (const Ref<CameraDirector> brain = IslandManager::Instance()->GetCameraBrain())
        brain->SetCutting(true);
}

Routine IslandTransition::JumpOn(float length) {
    for (float progress = 0; progress < 1;) {
        progress = Advance(progress, length);
        // The seat is read afresh each frame, so the player still lands on it if the mount moves
        // meanwhile.
        const SceneObject& seat = *mount->GetSeat();
        player->MoveTo(Vector3::Lerp(GetBoardingPoint(), seat.GetPosition(), progress));
        player->SetRotation(Quaternion::Slerp(Quaternion::Identity, seat.GetRotation(), progress));
        co_await NextFrame();
    }
    // Hands the player over to `OnLateFrame`, which pins them to the seat. Set any earlier, it
    // would fight the interpolation above.
    m_IsSeated = true;
    const std::array animators{player->GetAnimator(), GetMountAnimator()};
    for (const Ref<Animator>& animator : animators) {
        animator->SetBool("Mounted", true);
        // 0 marks the departure; `Arrive` sets 1 for the landing.
        animator->SetFloat("Transition", 0);
        animator->SetTrigger("Departure");
    }
    GetMountAnimator()->SetTrigger("EnterMount");
    // Lets the animators act on the triggers first, so that the time is set on the new states and
    // not on those being left.
    co_await NextFrame();
    co_await EndOfFrame();
    for (const Ref<Animator>& animator : animators) {
        for (int layer = 0; layer < animator->GetLayerCount(); ++layer)
            animator->SetNormalizedTime(TakeOffTime, layer);
    }

    if (camera) {
        const Ref<Viewpoint> view = camera->GetCamera();
        // As a child of the ride the camera comes along into the next scene.
        camera->GetObject()->SetParent(GetObject());
        view->SetFollow(player->GetHead());
        // Keeps the present distance to the head: a camera at (0, 3, -5) and a head at (0, 1, 0)
        // give an offset of (0, 2, -5).
        view->SetFollowOffset(view->GetObject()->GetPosition() - player->GetHead()->GetPosition());
    }
    // Kept so that `Arrive` can stop it if it is still running.
    m_Fade = StartRoutine(FadeToBlack());
    AddAnimationFinishedEventHandlerByEventName(GetMountAnimator(), "Departure",
                                                {this, &Self::LoadNextScene});
}

void IslandTransition::OnLateFrame() {
    if (!player)
        return;
    // The seat moves with the mount's animation, so the player has to be placed on it again each
    // frame.
    if (m_IsSeated) {
        player->MoveTo(mount->GetSeat()->GetPosition());
        player->SetRotation(mount->GetSeat()->GetRotation());
    }
    if (blackBackground && blackBackground->IsEnabled() && player->GetHead()) {
        SceneObject& quad = *blackBackground->GetObject();
        // Keeps the black quad one unit before the head on z, leaving x and y alone: a head at z
        // 12 puts it at 11.
        quad.SetPosition(quad.GetPosition().WithZ(player->GetHead()->GetPosition().z - 1));
    }
}

void IslandTransition::SetDarkness(float amount) {
    if (!blackBackground)
        return;
    // At zero or below the quad isn't drawn at all. Fades may overshoot, such as 1.01 or -0.01,
    // which the clamp below absorbs.
    blackBackground->SetEnabled(amount > 0);
    const Ref<Material> material = blackBackground->GetMaterial();
    material->SetColor(material->GetColor().WithAlpha(Math::Clamp01(amount)));
}

// Adds the frame time itself, so the fade takes one second and the screen is black about three
// seconds after the start.
Routine IslandTransition::FadeToBlack() {
    co_await Seconds(FlightBeforeFadeSeconds);
    for (float fade = 0; fade < 1;) {
        fade += Time::Delta();
        SetDarkness(fade);
        co_await NextFrame();
    }
}

// Begins at full black, however far the first fade got.
Routine IslandTransition::FadeIn() {
    for (float fade = 1; fade > 0;) {
        fade -= Time::Delta();
        SetDarkness(fade);
        co_await NextFrame();
    }
}

void IslandTransition::LoadNextScene() {
    const Ref<IslandModel> island = IslandModelList::Instance().GetIslandDataModel(scene);
    // A scene without an island model still loads, with no picture and an empty name.
    const Ref<Sprite> picture = island ? island->GetSprite() : nullptr;
    m_LoadingScreneHandle = GenericLoadingHelpers::MakeSceneContainer(
        scene, picture, island ? island->GetIslandName() : "");
    LoadingScreenManager::Instance()->StartLoadingScreen(m_LoadingScreneHandle);
    IslandManager::Instance()->LeaveRoom();
    GenericLoadingHelpers::TryLoadScene_ManualLoadingScreen(
        scene, picture, true, m_LoadingScreneHandle, {this, &Self::OnSceneLoaded});
}

// Parks the ride far from the scene and holds both animators in their seated idle state while the
// loading screen shows.
void IslandTransition::LoadingSceneInit() {
    // The loading screen may be another's, or come up only after a quick load.
    if (!m_LoadingScreneHandle)
        return;
    GetObject()->SetPosition(BehindLoadingScreen);
    GetMountAnimator()->Play("IdleMounted");
    player->GetAnimator()->Play("MagicCarpetIdle");
}

void IslandTransition::OnSceneLoaded(bool loaded) {
    if (loaded) {
        GetObject()->SetPosition(BeforeArrival);
        StartRoutine(Arrive());
    } else {
        // The player is still a child of the ride and goes with it; the next stop is the main
        // menu.
        Destroy(GetObject());
        IslandManager::ReturnToMainMenuFromError();
    }
}

Routine IslandTransition::Arrive() {
    // Clearing the member first makes a late `LoadingSceneInit` do nothing, so it can't move the
    // landing ride away again.
    const auto loadingScreen = std::exchange(m_LoadingScreneHandle, nullptr);
    IslandManager::Players()->AddExistingPlayer(player);
    const std::array animators{player->GetAnimator(), GetMountAnimator()};
    if (m_DoPlayAniamtionOnLand) {
        for (const Ref<Animator>& animator : animators)
            animator->SetFloat("Transition", 1);
    }
    co_await NextFrame();
    // Brings the ride from its waiting place to the arrival point, which from now on also decides
    // `GetBoardingPoint`.
    GetObject()->SetPosition(IslandTransitionManager::Instance()->GetObject()->GetPosition());
    if (camera)
        camera->GetCamera()->Snap();
    player->HidePlayerName();
    player->HidePlayerMessage();
    // Ended only after the ride and camera are in place, so the jump stays hidden.
    LoadingScreenManager::Instance()->EndLoadingScreen(loadingScreen);
    co_await NextFrame();

    if (m_DoPlayAniamtionOnLand) {
        // Registered before the triggers are set, so the start of the animation can't be missed.
        AddAnimationStartedEventHandlerByEventName(player->GetAnimator(), "GetOffCarpet",
                                                   {this, &Self::Unmount});
        for (const Ref<Animator>& animator : animators)
            animator->SetTrigger("Arrival");
    } else {
        Unmount(DropInSeconds);
    }
    // After a quick load the fade to black may still be running, and two fades would overwrite
    // each other's alpha.
    m_Fade.Stop();
    m_Fade = StartRoutine(FadeIn());
}

void IslandTransition::Unmount(float duration) {
    // Must come first, or `OnLateFrame` would pull the player back to the seat during the way
    // down.
    m_IsSeated = false;
    if (m_DoPlayAniamtionOnLand) {
        StartRoutine(JumpOff(duration));
    } else {
        mount->GetObject()->SetActive(false);
        // Hidden while being moved to the landing spot; `DropIn` shows the player again with the
        // same key.
        player->HidePlayer(this);
        const auto game = Hub::IScheduledMapGames::FindGameOf(m_DestinationWorldEvent);
        const Ref<SpawnBeacon> beacon = game ? game->GetMapGameSpawnBeacon() : nullptr;
        // An event without a map game, or a game without a beacon, lands the player beside the
        // ride.
        player->SetPosition(beacon ? beacon->GetRandomSpawnLocation() : GetBoardingPoint());
        CameraManager::SnapCamera();
        CallLater(duration, {this, &Self::DropIn});
    }
    if (camera) {
        CameraManager::DisableCamera(camera);
        Destroy(camera->GetObject());
    }
}

Routine IslandTransition::JumpOff(float duration) {
    const Vector3 start = player->GetPosition();
    // The player is tested each round because `DestroyFallback` may release them in mid-jump.
    for (float progress = 0; progress < 1 && player;) {
        progress = Advance(progress, duration);
        player->MoveTo(Vector3::Lerp(start, GetBoardingPoint(), progress));
        co_await NextFrame();
    }
    Finish();
}

void IslandTransition::DropIn() {
    // This starts the animator afresh.
    player->GetVisualRoot()->SetActive(false);
    player->GetVisualRoot()->SetActive(true);
    player->ShowPlayer(this);
    const Ref<Animator> animator = player->GetAnimator();
    // Without this event nothing would call `Finish`, so the ride is left to `DestroyFallback`,
    // which then frees the player.
    if (!Hub::AnimationEvents::Find(animator, "PortalExit")) {
        Log::Error("[Island Transition] Couldn't get the animation event to finish the teleport. "
                   "Your movement will proabably be broken. Make sure there is a portal exit "
                   "animation event.");
        return;
    }
    AddAnimationFinishedEventHandlerByEventName(animator, "PortalExit", {this, &Self::Finish});
    animator->SetTrigger("ExitPortal");
}

// Frees the player before anything can destroy the ride. After a normal landing the empty mount
// still flies off, and the ride goes when that animation ends; after a drop-in it goes at the end
// of this method.
void IslandTransition::Finish() {
    ReleasePlayer();
    if (m_DoPlayAniamtionOnLand) {
        GetMountAnimator()->SetTrigger("Departure");
        GetMountAnimator()->SetBool("Mounted", false);
        AddAnimationFinishedEventHandlerByEventName(GetMountAnimator(), "DepartureUnmounted",
                                                    {this, &Self::DestroyMount});
    }
    OnTransitionFinished.RaiseGuarded();
    IslandTransitionManager::m_currentTransition = nullptr;
    // Counted before the test: a count of 0 becomes 1 and asks nothing, while 1 becomes 2 and may
    // ask.
    ShowRateAppPopup(++m_VisitedIslandCount > 1);
    if (!m_DoPlayAniamtionOnLand)
        DestroyMount();
}

void IslandTransition::ReleasePlayer() {
    if (m_MainPlayUI)
        m_MainPlayUI->Open();
    m_IsSeated = false;
    // Emptying the member stops `OnLateFrame` from moving the player, and makes a second call skip
    // this block.
    if (const Ref<IslandPlayer> rider = std::exchange(player, nullptr)) {
        rider->GetObject()->SetParent(nullptr);
        // Takes the player out of the kept ride and into the new island's scene, so that they
        // outlive the ride.
        Scenes::MoveTo(rider->GetObject(), Scenes::GetActive());
        rider->GetAnimator()->SetBool("Mounted", false);
        // A trigger that was never consumed would otherwise start the departure later on.
        rider->GetAnimator()->ResetTrigger("Departure");
        rider->GetNavAgent()->SetEnabled(true);
        rider->MakePlayerControllable(this);
        rider->ShowPlayerName();
        rider->ShowPlayerMessage();
    }
}

void IslandTransition::DestroyMount() {
    Destroy(GetObject());
}

void IslandTransition::ShowRateAppPopup(bool should) const {
    // The flag is only touched when `should` is true, so the first island doesn't use up the
    // single chance to ask.
    if (!should || std::exchange(m_ShowedRateAppPopup, true))
        return;
    // The ride is over by now; the island waits with the question.
    if (Hub::RateGamePopup::ShouldShowPopup())
        Hub::RateGamePopup::Offer(m_RateAppPopup, IslandTransitionManager::Instance());
}

}
