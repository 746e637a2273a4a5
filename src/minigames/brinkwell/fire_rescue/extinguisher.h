#pragma once

#include "minigames/brinkwell/fire_rescue/bomb.h"
#include "minigames/framework/util/state_slot.h"

namespace Engine {
class Animator;
class Particles;
}

namespace Dudu {
class AudioChannel;
}

namespace Brinkwell::FireRescue {

class ExtinguisherInfo;
class ExtinguisherPickupArea;

/// An emitter's own rate and whether it emitted, as it was made: a whole effect's emission is
/// turned up, down and off by shares of these.
struct ParticleSystemDefaultValue {
    float rateOverTime = 0;
    bool emitEnabled = true;
};

/// The emitters under one object, whose rates are scaled as a whole.
class ScaledEmitters {
public:
    void Collect(const Component& owner);
    /// Those that emitted when collected.
    void SetEmissionEnabled(bool value);
    /// A share of each one's own rate; those that emitted when collected emit exactly above 0.
    void SetEmissionRate(float value);
    void Pause();
    void Resume();
    bool HasLiveParticles() const;

private:
    std::vector<std::pair<Ref<Particles>, ParticleSystemDefaultValue>> m_Emitters;
};

/// The foam that an extinguisher sprays.
class ExtinguisherFoamEmitter : public Behaviour, public Dudu::IPauseable {
public:
    void SetEmissionEnabled(bool value) { m_Emitters.SetEmissionEnabled(value); }
    /// Clamped to 0 to 1.
    void SetEmissionRate(float value);
    void Pause() override { m_Emitters.Pause(); }
    void Resume() override { m_Emitters.Resume(); }

protected:
    void OnCreate() override;

private:
    ScaledEmitters m_Emitters;

    LUM_TYPE(ExtinguisherFoamEmitter)
};

/// What the player sprays fires with. Its spray builds up to full strength while in use, and it
/// runs out of fuel; an empty one is thrown away and disappears once at rest.
class Extinguisher : public Pickup {
public:
    static constexpr char FireAmountUpdateId[] = "fireAmount";
    static constexpr float InfoRise = 0.7f;

    Event<> onFuelChanged;
    Ref<Template> InfoTemplate;
    Ref<Template> ExplosionTemplate;
    Ref<Template> FireTemplate;
    Event<> onExploded;
    float fuel = 1;
    float fuelMax = 1;
    /// How strongly it sprays, 0 to 1.
    float fireAmount = 0;
    bool isInUse = false;
    Ref<SceneObject> nozzleEndTransform;
    Ref<SceneObject> handleTransform;
    Ref<ExtinguisherFoamEmitter> foamEmitter;
    Ref<Dudu::AudioChannel> foamAudioChannel;
    Ref<ExtinguisherInfo> info;

    bool HasFuel() const { return fuel > 0; }
    bool IsFuelEmpty() const { return fuel == 0; }
    bool IsFuelFull() const { return fuel == fuelMax; }
    bool HasInfo() const { return bool(info); }

    void SetIsInUse(bool value);
    void AddFuel(float value);
    void RemoveFuel(float value);
    void ShowFuelInfo(float startDelay);
    void ShowInfo(float startDelay = 0);
    void HideInfo(float startDelay = 0);
    void RemoveInfo();
    void SetInfoVisible(bool value);
    void Explode();

    void FireDamageStarted() override;
    void FireDamageEnded() override;
    void SetFireBurnt() override;
    void RequestRemoveFromScene() override;
    void RemoveFromScene(float startDelay) override;
    void SetDropped() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHealthChanged() override;
    void OnSelectedChanged() override;
    void OnCollectedChanged() override;
    virtual void OnFuelChanged();

private:
    Ref<ExtinguisherInfo> GetInfo();
    void StepFireAmount();
    void PlayFoamLoop();

    PickupBurning m_Burning;

    LUM_TYPE(Extinguisher)
};

/// A step of an extinguisher cabinet.
class ExtinguisherPickupAreaState : public Behaviour {
public:
    Ref<ExtinguisherPickupArea> pickupArea;

    virtual void Startup() {}
    virtual void Shutdown() {}

    LUM_TYPE(ExtinguisherPickupAreaState)
};

/// Waits for a request.
class ExtinguisherPickupAreaActiveState : public ExtinguisherPickupAreaState {
public:
    void Startup() override;

    LUM_TYPE(ExtinguisherPickupAreaActiveState)
};

/// Opens, makes an extinguisher, lets it out and closes.
class ExtinguisherPickupAreaRequestState : public ExtinguisherPickupAreaState,
                                           public Dudu::IPauseable {
public:
    Action<> onComplete;
    bool isOpen = false;
    float passedTime = 0;
    Ref<Extinguisher> extinguisher;

    void Startup() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void DoorsOpened();
    void DoorsClosed();

protected:
    void OnFrame() override;

private:
    bool m_IsClosing = false;

    LUM_TYPE(ExtinguisherPickupAreaRequestState)
};

/// Locked for a while after too many requests.
class ExtinguisherPickupAreaInActiveState : public ExtinguisherPickupAreaState,
                                            public Dudu::IPauseable {
public:
    float passedTime = 0;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(ExtinguisherPickupAreaInActiveState)
};

/// A cabinet that hands out extinguishers. Each request adds pressure, which dies away; a request
/// that leaves it at the limit locks the cabinet for a while.
class ExtinguisherPickupArea : public InteractionArea {
public:
    enum class StatusType { WAITING = 0, REQUESTING = 1, INACTIVE = 2 };

    struct AnimatorTriggerNames {
        static constexpr char BOUNCE[] = "Bounce";
        static constexpr char OPEN_DOORS[] = "Open Doors";
        static constexpr char CLOSE_DOORS[] = "Close Doors";
        static constexpr char UNAVAILABLE[] = "Unavailable";
    };
    struct AudioNames {
        static constexpr char OPEN_DOORS[] = "open doors";
        static constexpr char CLOSE_DOORS[] = "close doors";
        static constexpr char DOORS_CLOSED[] = "doors closed";
    };
    static constexpr float DoorsVolume = 0.4f;

    Event<> onRequestStarted;
    Event<> onRequestCompleted;
    StatusType statusType = StatusType::WAITING;
    /// Seconds the doors stay open once the extinguisher is made.
    float extinguisherWaitTime = 0.05f;
    float pressureAmount = 0;
    float pressureLimit = 5;
    float pressureAccel = 1;
    /// The share of the pressure lost in a second.
    float pressureDecay = 0.5f;
    float cooldownWaitTime = 4;
    /// Requests are offered only while set.
    bool isActive = true;
    Ref<SceneObject> containerTransform;

    bool IsInactive() const { return statusType == StatusType::INACTIVE; }
    bool IsStatusRequesting() const { return statusType == StatusType::REQUESTING; }

    void RequestItem(Action<> onComplete);
    Ref<Extinguisher> AddExtinguisher();
    void PlayBounce();
    void PlayUnavailable();
    void PlayOpenDoors();
    void PlayCloseDoors();
    void SetRendersEnabled(bool value) { SetRenderersEnabled(value); }

    /// Sent by name.
    void PlayerEnter();
    void PlayerLeave();
    void ExtinguisherAdded();
    /// The animation's events.
    void OnAnimEventDoorsOpened();
    void OnAnimEventDoorsClosed();

    template <std::derived_from<ExtinguisherPickupAreaState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, [&](T& state) {
            state.pickupArea = this;
            if (onBeforeStartup)
                onBeforeStartup(state);
        });
    }
    void RemoveState() { m_State.Remove(); }
    Ref<ExtinguisherPickupAreaState> GetCurrentState() const { return m_State.Get(); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Dudu::StateSlot<ExtinguisherPickupAreaState> m_State;

    LUM_TYPE(ExtinguisherPickupArea)
};

}
