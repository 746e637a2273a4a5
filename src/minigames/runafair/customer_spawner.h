#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/runafair/game_data.h"

namespace RunAFair {

class CustomerPlayer;
class CustomerSpawner;
class SceneEnvironment;

/// A mode of the spawner: customers by the level's pace, or a sale frenzy.
class CustomerSpawnerState : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CustomerSpawner> spawner;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

protected:
    void OnCreate() override;

    bool isPaused = false;

    LUM_TYPE(CustomerSpawnerState)
};

/// Sends customers one at a time by the pace, keeping between its least and most in the shop.
class NormalSpawnerState : public CustomerSpawnerState {
public:
    void Startup() override;
    void Shutdown() override {}

private:
    void OnFrame() override;

    LUM_TYPE(NormalSpawnerState)
};

/// Twenty seconds of a sale: its own music and banner, and a whole crowd at once.
class FrenzySpawnerState : public CustomerSpawnerState {
public:
    static constexpr float FrenzyTime = 20;
    static constexpr float MusicFadeTime = 2;

    float passedTime = 0;
    /// The game has ended: no music follows the frenzy.
    bool isSilent = false;

    void Startup() override;
    void Shutdown() override;

private:
    void OnFrame() override;
    void OnBannerLeaving();
    void OnBannerGone();

    LUM_TYPE(FrenzySpawnerState)
};

/// When customers come to the shop, and of which kind: it walks the level's pacing for ever and
/// runs the sale frenzy. It hooks each customer's events to the game manager's.
class CustomerSpawner : public Behaviour, public Dudu::IPauseable, public ISceneObject {
public:
    enum class EmissionType { NONE = 0, NORMAL = 1, FRENZY = 2 };

    EmissionType emissionType = EmissionType::NONE;
    RunAFairLevelPaceData currentPacing;
    RunAFairLevelPaceSegmentData currentPaceSegment;
    std::vector<RunAFairLevelPaceData> pacingOptions;
    std::vector<FrenzyCustomerGroupOption> frenzyCustomerOptions;
    int repeatCount = 0;
    int option = 0;
    int segment = 0;
    int progress = 0;
    float waitDelayTime = 0;
    float waitPassedTime = 0;
    bool isWaiting = false;
    int frenzyCustomerTotal = 0;
    /// For a developer: starts a frenzy in the next frame.
    bool forceFrenzy = false;
    RunAFairLevelPaceCustomerData paceData;
    Ref<SceneEnvironment> sceneEnvironment;

    template <std::derived_from<CustomerSpawnerState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CustomerSpawnerState> GetCurrentState() const { return m_State.Get(); }
    void SetFrenzyState() { SetState<FrenzySpawnerState>(); }
    bool IsEmissionNormal() const { return emissionType == EmissionType::NORMAL; }
    /// The shop's customers now.
    int CustomerCount() const;
    void NextCustomerPace();
    Ref<CustomerPlayer> AddCustomer(CustomerType customerType);
    /// Stops it for good, and quietly: at the end of the game nobody more comes.
    void SetInActiveState() override;
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetPace(int index);

    Dudu::StateSlot<CustomerSpawnerState> m_State;
    bool m_IsPaused = false;

    LUM_TYPE(CustomerSpawner)
};

}
