/*
 * Covers an extinguisher from being handed out to leaving the scene, together with the dispenser
 * that makes it. The extinguisher tracks fuel, spray strength and fire damage, and creates its
 * info panel on the canvas only when needed. Spray strength eases towards on or off through an
 * update that removes itself on arrival. The dispenser moves through waiting, requesting and
 * inactive states, with door animation events driving a request. Each request adds pressure that
 * decays over time, and too much of it puts the dispenser out of use for a cooldown.
 */
#include "minigames/brinkwell/fire_rescue/extinguisher.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/body3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE_ENUM(Brinkwell::FireRescue::ExtinguisherPickupArea::StatusType, WAITING, REQUESTING,
                  INACTIVE)
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherFoamEmitter, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::Extinguisher, Brinkwell::FireRescue::Pickup,
             Fields(onFuelChanged, InfoTemplate, ExplosionTemplate, FireTemplate, onExploded, fuel,
                    fuelMax, nozzleEndTransform, handleTransform, foamEmitter),
             Watched(fireAmount, isInUse, info), Methods(Explode))
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherPickupAreaState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherPickupAreaActiveState,
             Brinkwell::FireRescue::ExtinguisherPickupAreaState)
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherPickupAreaRequestState,
             Brinkwell::FireRescue::ExtinguisherPickupAreaState,
             Watched(isOpen, passedTime, extinguisher))
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherPickupAreaInActiveState,
             Brinkwell::FireRescue::ExtinguisherPickupAreaState, Watched(passedTime))
LUM_DESCRIBE(Brinkwell::FireRescue::ExtinguisherPickupArea, Brinkwell::FireRescue::InteractionArea,
             Fields(onRequestStarted, onRequestCompleted, extinguisherWaitTime, pressureLimit,
                    pressureAccel, pressureDecay, cooldownWaitTime, isActive, containerTransform),
             Watched(statusType, pressureAmount),
             Methods(PlayerEnter, PlayerLeave, ExtinguisherAdded, OnAnimEventDoorsOpened,
                     OnAnimEventDoorsClosed))

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

constexpr float FoamStartVolume = 0.5f;
constexpr float FoamLoopVolume = 0.3f;
constexpr char FoamStart[] = "foam start";
constexpr char FoamLoop[] = "foam loop";
constexpr char FoamEnd[] = "foam end";
constexpr char ExplodeSound[] = "explode";
/// The share of the gap to full spray that closes in a second, and where it snaps.
constexpr float FireAmountSpeed = 10;
// Closing a share of the gap approaches the goal without landing on it, so the last bit is jumped
// to let the update end.
constexpr float FireAmountSnap = 0.05f;
constexpr float ExtinguisherBurntFlamesSeconds = 2;
constexpr float ExtinguisherStillWaitSeconds = 3;
constexpr float EmptyRemoveSeconds = 2;
constexpr float BarShowSeconds = 2;
constexpr float ExtinguisherPutDownInfoDelay = 1;
constexpr Vector3 MadeAngles{180, 0, -90};

const ExplosionPush ExtinguisherPush{.riseMin = 7, .riseMax = 10, .reach = 1, .centrePush = 10};

}

// Records each emitter's rate and emission flag as they are at this moment. The setters work from
// these defaults, so call it before changing any emitter.
void ScaledEmitters::Collect(const Component& owner) {
    for (const Ref<Particles>& particles :
         owner.GetComponentsInChildren<Particles>(Search::WithInactive))
        m_Emitters.push_back({particles, {particles->rate, particles->IsEmissionEnabled()}});
}

void ScaledEmitters::SetEmissionEnabled(bool value) {
    for (const auto& [particles, defaults] : m_Emitters) {
        // Emitters that were off when collected are left alone and are not switched on by this.
        if (particles && defaults.emitEnabled)
            particles->SetEmissionEnabled(value);
    }
}

// Besides scaling, the rate decides emission: 0 switches it off and anything above 0 switches it
// on, whatever SetEmissionEnabled set before.
void ScaledEmitters::SetEmissionRate(float value) {
    for (const auto& [particles, defaults] : m_Emitters) {
        if (!particles)
            continue;
        // Scales the recorded default rather than the current rate, so calls do not compound: a
        // default of 40 goes to 20 at 0.5 and back to 40 at 1.
        particles->rate = defaults.rateOverTime * value;
        if (defaults.emitEnabled)
            particles->SetEmissionEnabled(value > 0);
    }
}

void ScaledEmitters::Pause() {
    for (const auto& [particles, defaults] : m_Emitters) {
        if (particles)
            particles->Pause();
    }
}

void ScaledEmitters::Resume() {
    for (const auto& [particles, defaults] : m_Emitters) {
        if (particles)
            particles->Play();
    }
}

// Particles still in the air count even when emission is off, which lets an owner wait for them to
// fade.
bool ScaledEmitters::HasLiveParticles() const {
    return std::ranges::any_of(m_Emitters, [](const auto& emitter) {
        return emitter.first && emitter.first->GetCount() > 0;
    });
}

void ExtinguisherFoamEmitter::OnCreate() {
    m_Emitters.Collect(*this);
    // Has to follow Collect. Switched off earlier, the emitters would be recorded as disabled and
    // would never emit.
    m_Emitters.SetEmissionEnabled(false);
}

void ExtinguisherFoamEmitter::SetEmissionRate(float value) {
    m_Emitters.SetEmissionRate(Math::Clamp01(value));
}

void Extinguisher::OnCreate() {
    type = PickupType::EXTINGUISHER;
    MakeOwnMaterials();
    AddRigidBody();
    if (foamEmitter) {
        foamEmitter->SetEmissionEnabled(false);
        foamEmitter->SetEmissionRate(0);
    }
    if (const Ref<SceneEnvironment> environment =
            GetComponentInParent<SceneEnvironment>(Search::WithInactive)) {
        // The environment may list this extinguisher already, and a second entry would make it
        // appear twice to whoever walks the list.
        if (std::ranges::find(environment->extinguishers, Ref<Extinguisher>(this)) ==
            environment->extinguishers.end())
            environment->extinguishers.push_back(this);
    }
}

// The panel lives on the overlay canvas and the environment keeps a reference in its list, so both
// are cleared by hand.
void Extinguisher::OnDestroy() {
    isActive = false;
    DestroyOwnMaterials();
    RemoveInfo();
    if (const Ref<SceneEnvironment> environment =
            GetComponentInParent<SceneEnvironment>(Search::WithInactive))
        std::erase(environment->extinguishers, Ref<Extinguisher>(this));
}

// Switches the sound at once but lets the spray strength follow gradually. Starting plays a start
// sound that leads into the loop; stopping cuts whichever of them is playing and plays the end
// sound.
void Extinguisher::SetIsInUse(bool value) {
    if (value == isInUse)
        return;
    isInUse = value;
    if (foamEmitter)
        foamEmitter->SetEmissionEnabled(value);
    StopChannel(foamAudioChannel);
    if (audioPlayer) {
        if (value) {
            foamAudioChannel = audioPlayer->PlayAudio(FoamStart, FoamStartVolume);
            if (foamAudioChannel)
                foamAudioChannel->onComplete.Add(this, &Extinguisher::PlayFoamLoop);
        } else {
            audioPlayer->PlayAudio(FoamEnd, FoamStartVolume);
        }
    }
    // Any step still running from the last change is removed first, so quick switching leaves a
    // single update under this id.
    ComponentExtensions::RemoveUpdateBehaviour(this, FireAmountUpdateId);
    ComponentExtensions::AddUpdateBehaviour(this, {this, &Extinguisher::StepFireAmount},
                                            FireAmountUpdateId);
}

void Extinguisher::PlayFoamLoop() {
    // The start sound may finish after the spraying has stopped, and the loop must not begin then.
    if (!isInUse || !audioPlayer)
        return;
    foamAudioChannel =
        audioPlayer->PlayAudio(FoamLoop, FoamLoopVolume, AudioLayerType::SFX, 1, 0, true);
}

void Extinguisher::StepFireAmount() {
    const float goal = isInUse ? 1 : 0;
    // At 0.02 seconds a frame the share is 0.2, so from 0 the amount goes to 0.2, 0.36, 0.488 and
    // so on, and snaps to 1 at the 14th step. The clamp keeps a frame longer than 0.1 seconds from
    // overshooting.
    fireAmount += (goal - fireAmount) * Math::Clamp01(Time::Delta() * FireAmountSpeed);
    const bool arrived = std::abs(goal - fireAmount) <= FireAmountSnap;
    if (arrived)
        fireAmount = goal;
    // Applied after the snap, so the emitters receive an exact 0 at the end, which is the value
    // that switches them off.
    if (foamEmitter)
        foamEmitter->SetEmissionRate(fireAmount);
    if (arrived)
        ComponentExtensions::RemoveUpdateBehaviour(this, FireAmountUpdateId);
}

// Capped at fuelMax, and silent when nothing changes: with 90 of 100, adding 20 gives 100 and
// raises the event, while adding more after that does not.
void Extinguisher::AddFuel(float value) {
    const float before = fuel;
    fuel = std::min(fuel + value, fuelMax);
    if (fuel != before) {
        OnFuelChanged();
        onFuelChanged();
    }
}

void Extinguisher::RemoveFuel(float value) {
    const float before = fuel;
    fuel = std::max(fuel - value, 0.0f);
    if (fuel != before) {
        OnFuelChanged();
        onFuelChanged();
    }
    // The exact test holds because std::max above stops at 0. It runs even when the fuel was
    // already 0, and FireDamageEnded returns at once if nothing burns.
    if (fuel == 0) {
        // An empty extinguisher has nothing left to burn.
        isDamageable = false;
        FireDamageEnded();
    }
}

void Extinguisher::OnFuelChanged() {
    if (info && info->fuelBar)
        info->fuelBar->SetCurrent(fuel);
}

// Creates the panel on first use and returns the same one until RemoveInfo. Both bars and the
// panel start hidden, so each caller reveals just the bar it needs.
Ref<ExtinguisherInfo> Extinguisher::GetInfo() {
    if (info)
        return info;
    const Ref<SceneObject> canvas = FireRescueGameManager::IsAvailable()
                                        ? FireRescueGameManager::Instance()->canvasOverlayTransform
                                        : Ref<SceneObject>();
    info = Instantiate<ExtinguisherInfo>(InfoTemplate, canvas);
    if (info->fuelBar) {
        info->fuelBar->SetCurrent(fuel);
        info->fuelBar->SetVisible(false);
    }
    if (info->healthBar) {
        info->healthBar->SetCurrent(health);
        info->healthBar->SetVisible(false);
    }
    info->targetTransform = GetObject();
    info->targetOffset = Vector3::Up * InfoRise;
    info->SetVisible(false);
    return info;
}

void Extinguisher::ShowInfo(float startDelay) {
    // This return can leave info null, so callers check it again after ShowInfo. A new
    // extinguisher is busy until the dispenser's doors have closed and shows no panel before that.
    if (!isInfoEnabled || isBusy)
        return;
    const Ref<ExtinguisherInfo> panel = GetInfo();
    if (!panel->isShown)
        panel->Show(startDelay);
}

void Extinguisher::HideInfo(float startDelay) {
    if (!info || !info->isShown)
        return;
    // The panel is destroyed in the hide's callback, not right away, so that it can finish hiding.
    info->Hide(startDelay, {this, [this] { RemoveInfo(); }});
}

void Extinguisher::RemoveInfo() {
    // The field is emptied before the panel is destroyed, so nothing reaches the old panel through
    // info.
    if (const Ref<ExtinguisherInfo> panel = std::exchange(info, {}))
        Destroy(panel->GetObject());
}

void Extinguisher::SetInfoVisible(bool value) {
    if (info)
        info->SetVisible(value);
}

void Extinguisher::ShowFuelInfo(float startDelay) {
    ShowInfo(0);
    if (info && info->fuelBar) {
        // Made visible first and then hidden with a delay, so the bar stays readable for
        // startDelay seconds.
        info->fuelBar->SetVisible(true);
        info->fuelBar->Hide(startDelay);
    }
}

void Extinguisher::OnSelectedChanged() {
    if (isSelected) {
        ShowInfo(0);
        if (info && info->fuelBar)
            info->fuelBar->SetVisible(true);
    } else {
        HideInfo(0);
    }
    onSelected();
}

// A carried extinguisher has no panel. Once put down it gets one again, after a short delay.
void Extinguisher::OnCollectedChanged() {
    if (isCollected)
        RemoveInfo();
    else
        ShowInfo(ExtinguisherPutDownInfoDelay);
}

void Extinguisher::OnHealthChanged() {
    ShowInfo(0);
    if (info && info->healthBar) {
        info->healthBar->SetVisible(true);
        info->healthBar->SetCurrent(health);
        info->healthBar->Hide(BarShowSeconds);
    }
}

void Extinguisher::SetDropped() {
    if (!isCollected)
        return;
    Pickup::SetDropped();
    SetIsInUse(false);
    ShowFuelInfo(BarShowSeconds);
    // An empty extinguisher is of no more use when dropped: it is made inactive, comes to rest and
    // is removed 2 seconds later.
    if (fuel == 0) {
        isActive = false;
        WhenStill({this, [this] { RemoveFromScene(EmptyRemoveSeconds); }});
    }
}

void Extinguisher::FireDamageStarted() {
    // Checked before the base call, so repeated contact with fire does not start a second set of
    // flames.
    if (isRecievingDamage)
        return;
    Pickup::FireDamageStarted();
    m_Burning.Start(*this, FireTemplate);
}

void Extinguisher::FireDamageEnded() {
    if (!isRecievingDamage)
        return;
    Pickup::FireDamageEnded();
    m_Burning.End(*this);
}

// Everything that could still hurt it or show its state is stopped before the explosion. The
// explosion happens at once, the flames go out 2 seconds later, and only then does the wait for
// rest and its 3 seconds begin, so removal starts after 5 seconds at the earliest.
void Extinguisher::SetFireBurnt() {
    Pickup::SetFireBurnt();
    ComponentExtensions::StopDelayCallback(this, PickupBurning::DamageStartId);
    ComponentExtensions::RemoveComponent<SceneObjectFireDamage>(this);
    RemoveInfo();
    ClearContactedFireObjects();
    ComponentExtensions::DelayCallback(this, ExtinguisherBurntFlamesSeconds,
                                       {this, [this] {
                                            m_Burning.PutOutFlames();
                                            RequestRemoveFromScene();
                                        }});
    Explode();
}

void Extinguisher::Explode() {
    ExplodePickup(*this, ExplosionTemplate, ExtinguisherPush);
    PlayAudio(ExplodeSound);
    onExploded();
}

void Extinguisher::RequestRemoveFromScene() {
    WhenStill({this, [this] { RemoveFromScene(ExtinguisherStillWaitSeconds); }});
}

void Extinguisher::RemoveFromScene(float startDelay) {
    FadeOutAndDestroy(startDelay, {this, [this] {
                                       // The panel is a separate object on the canvas and does not
                                       // fade with the extinguisher, so it is made transparent
                                       // here.
                                       if (info)
                                           info->SetAlpha(0);
                                   }});
}

void ExtinguisherPickupAreaActiveState::Startup() {
    pickupArea->statusType = ExtinguisherPickupArea::StatusType::WAITING;
    if (pickupArea->hasPlayer)
        pickupArea->PlayerEnter();
}

void ExtinguisherPickupAreaRequestState::Startup() {
    ExtinguisherPickupArea& area = *pickupArea;
    area.statusType = ExtinguisherPickupArea::StatusType::REQUESTING;
    area.PlayOpenDoors();
    // Pressure is charged when the request starts, but compared with the limit only when the doors
    // have closed, so it has decayed a little by then.
    area.pressureAmount += area.pressureAccel;
}

void ExtinguisherPickupAreaRequestState::DoorsOpened() {
    // Acts on the first opening only, so a repeated animation event does not make a second
    // extinguisher.
    if (isOpen || m_IsClosing)
        return;
    isOpen = true;
    passedTime = 0;
    extinguisher = pickupArea->AddExtinguisher();
    pickupArea->onRequestStarted();
}

// Holds the doors open for extinguisherWaitTime, counted from the moment they opened. Setting
// m_IsClosing then stops the timer and allows DoorsClosed to act.
void ExtinguisherPickupAreaRequestState::OnFrame() {
    if (!isOpen || m_IsClosing)
        return;
    passedTime += Time::Delta();
    if (passedTime < pickupArea->extinguisherWaitTime)
        return;
    m_IsClosing = true;
    // No extinguisher is made when the template is missing; the doors still go through their
    // cycle. The body is kinematic for now, so it stays in place while the doors close.
    if (extinguisher) {
        extinguisher->SetRenderersEnabled(true);
        extinguisher->AddRigidBody();
        extinguisher->SetRigidBodyKinematic(true);
    }
    pickupArea->PlayCloseDoors();
}

void ExtinguisherPickupAreaRequestState::DoorsClosed() {
    if (!m_IsClosing)
        return;
    ExtinguisherPickupArea& area = *pickupArea;
    if (onComplete)
        onComplete();
    // Releases the extinguisher into the room. It moves under the scene environment first, and its
    // colliders come back before the body stops being kinematic, so it does not start falling with
    // nothing to land on. Clearing isBusy lets its panel appear again.
    if (extinguisher) {
        extinguisher->SetSceneEnvironmentAsParent();
        extinguisher->SetCollidersEnabled(true);
        extinguisher->SetRigidBodyKinematic(false);
        extinguisher->DecayVelocity(2);
        extinguisher->DecayAngularVelocity(2);
        extinguisher->SetMaterialsToOccludedShader();
        extinguisher->isBusy = false;
    }
    area.onRequestCompleted();
    area.GetObject()->SendMessage("ExtinguisherAdded");
    // With an acceleration of 1, a limit of 2.5 and little decay in between, two requests reach
    // about 2 and keep the dispenser open, while the third reaches about 3 and sends it into the
    // cooldown.
    if (area.pressureAmount >= area.pressureLimit)
        area.SetState<ExtinguisherPickupAreaInActiveState>();
    else
        area.SetState<ExtinguisherPickupAreaActiveState>();
}

void ExtinguisherPickupAreaInActiveState::Startup() {
    pickupArea->statusType = ExtinguisherPickupArea::StatusType::INACTIVE;
}

void ExtinguisherPickupAreaInActiveState::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime >= pickupArea->cooldownWaitTime)
        pickupArea->SetState<ExtinguisherPickupAreaActiveState>();
}

void ExtinguisherPickupAreaInActiveState::Shutdown() {
    // Cleared on leaving the cooldown, so the next request starts from no pressure instead of
    // tripping the limit again.
    pickupArea->pressureAmount = 0;
}

void ExtinguisherPickupArea::OnCreate() {
    InteractionArea::OnCreate();
    SetState<ExtinguisherPickupAreaActiveState>();
}

void ExtinguisherPickupArea::OnFrame() {
    // Loses a share of what is left, so high pressure falls faster: at 2 with a decay of 0.5, a
    // frame of 0.02 seconds takes off 0.02. The clamp keeps a long frame from pushing it below 0.
    pressureAmount -= pressureAmount * Math::Clamp01(pressureDecay * Time::Delta());
}

void ExtinguisherPickupArea::RequestItem(Action<> onComplete) {
    SetState<ExtinguisherPickupAreaRequestState>(
        [&](ExtinguisherPickupAreaRequestState& state) { state.onComplete = onComplete; });
}

// Places the new extinguisher in the container with its colliders off and marked busy. The request
// state undoes both when the doors have closed, so any other caller would have to do the same.
Ref<Extinguisher> ExtinguisherPickupArea::AddExtinguisher() {
    const Ref<FireRescueTemplateManager> templates = FireRescueTemplateManager::Instance();
    if (!templates || !templates->ExtinguisherTemplate)
        return {};
    const auto made =
        Instantiate<Extinguisher>(templates->ExtinguisherTemplate, containerTransform);
    made->GetObject()->SetLocalPosition(Vector3::Zero);
    made->GetObject()->SetLocalEulerAngles(MadeAngles);
    made->SetMaterialsToDefaultShader();
    made->SetCollidersEnabled(false);
    made->isBusy = true;
    return made;
}

void ExtinguisherPickupArea::PlayBounce() {
    SetTrigger(AnimatorTriggerNames::BOUNCE);
}

void ExtinguisherPickupArea::PlayUnavailable() {
    SetTrigger(AnimatorTriggerNames::UNAVAILABLE);
}

void ExtinguisherPickupArea::PlayOpenDoors() {
    SetTrigger(AnimatorTriggerNames::OPEN_DOORS);
    PlayAudio(AudioNames::OPEN_DOORS, DoorsVolume);
}

void ExtinguisherPickupArea::PlayCloseDoors() {
    SetTrigger(AnimatorTriggerNames::CLOSE_DOORS);
    PlayAudio(AudioNames::CLOSE_DOORS, DoorsVolume);
}

void ExtinguisherPickupArea::PlayerEnter() {
    TellPlayer("AttemptExtinguisherRequestAction");
}

void ExtinguisherPickupArea::PlayerLeave() {
    TellPlayer("StopExtinguisherRequestAction");
}

// Reached by name through the message sent in DoorsClosed, so the two names have to match. It
// renews the offer for a player who is still standing there.
void ExtinguisherPickupArea::ExtinguisherAdded() {
    if (hasPlayer)
        PlayerEnter();
}

// Passed on only while a request is running; in the other states the cast gives null and the door
// events have no effect.
void ExtinguisherPickupArea::OnAnimEventDoorsOpened() {
    if (const auto request = m_State.Get().As<ExtinguisherPickupAreaRequestState>())
        request->DoorsOpened();
}

void ExtinguisherPickupArea::OnAnimEventDoorsClosed() {
    if (const auto request = m_State.Get().As<ExtinguisherPickupAreaRequestState>())
        request->DoorsClosed();
}

}
