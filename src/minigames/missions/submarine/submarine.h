#pragma once

#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_world.h"

namespace Engine {
class Animator;
}

namespace Dudu {
class AudioChannel;
class AudioPlayer;
class MotionManager;
class PositionMotion;
}

// The player's submarine: it plays the program one command a time step, is carried by currents,
// sinks when attacked, collects the beacon, glides between sections and sends sonar pulses.
namespace Dudu::Minedive {

class HiddenMine;
class Submarine;

class SubmarineState : public Behaviour {
public:
    virtual void Startup() {}
    virtual void Shutdown() {}

protected:
    void OnCreate() override;

    Ref<Submarine> submarine;

private:
    LUM_TYPE(SubmarineState)
};

/// Between runs: shown, at the origin, alive.
class SubmarineIdleState : public SubmarineState {
public:
    void Startup() override;

private:
    void OnCreate() override;

    LUM_TYPE(SubmarineIdleState)
};

/// Plays a program, one time step of the whole world a command.
class SubmarineCommandsState : public SubmarineState {
public:
    Action<> onComplete;
    std::vector<MinediveCommandData> commands;
    int progress = 0;
    Ref<MinediveSceneEnvironmentContainer> environmentContainer;
    bool isRunning = false;

    void Startup() override;
    void Shutdown() override { isRunning = false; }

private:
    void OnCreate() override;
    void PlayCommand();
    void OnTimeStepCompleted();

    LUM_TYPE(SubmarineCommandsState)
};

/// Leaves a section in a straight line, at one unit a second.
class SubmarineMoveInDirectionState : public SubmarineState {
public:
    Vector3 direction;
    float movementSpeed = 1;

    void Startup() override;

private:
    void OnFrame() override;

    LUM_TYPE(SubmarineMoveInDirectionState)
};

/// Glides into a section, then idles.
class SubmarineMoveToTargetState : public SubmarineState {
public:
    Vector3 target;
    float duration = 1;
    Action<> onComplete;
    std::shared_ptr<PositionMotion> moveMotion;

    void Startup() override;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SubmarineMoveToTargetState)
};

/// Turns to face the viewer and collects the beacon: the level is passed.
class SubmarineBeaconCollectedState : public SubmarineState {
public:
    void Startup() override;
    void OnAnimEventBeaconCollected() {}

private:
    void PlayCollected();

    LUM_TYPE(SubmarineBeaconCollectedState)
};

/// Sinking after an attack.
class SubmarineSunkState : public SubmarineState {
public:
    AttackType attackType = AttackType::EXPLOSIVE;
    Ref<SceneObject> attackFrom;

    void Startup() override;
    void OnAnimEventSunkComplete();

private:
    LUM_TYPE(SubmarineSunkState)
};

/// A sonar pulse: the section's hidden mines show for a while.
class SubmarineSonar : public Behaviour {
public:
    Action<> onComplete;
    float passedTime = 0;
    /// Seconds of frame time, at any speed.
    float durationTime = 15;
    std::vector<Ref<HiddenMine>> mines;
    Ref<Submarine> submarine;

    void Startup();
    void Shutdown();

private:
    void OnCreate() override;
    void OnFrame() override;

    bool m_IsShutDown = false;

    LUM_TYPE(SubmarineSonar)
};

/// Spins whatever the submarine does.
class SubmarinePropellar : public Behaviour {
public:
    /// Degrees a second.
    float spinSpeed = 20;
    Ref<SceneObject> currentTransform;

private:
    void OnCreate() override { currentTransform = GetObject(); }
    void OnFrame() override;

    LUM_TYPE(SubmarinePropellar)
};

struct SubmarineAudioNames {
    static constexpr std::string_view FOUND_BEACON = "foundBeacon";
    static constexpr std::string_view SONAR_PULSE = "sonarPulse";
    static constexpr std::string_view ELECTRIFIED = "electrified";
};

class Submarine : public Behaviour,
                  public ISceneAttackable,
                  public ISceneTimeSpeedSettable,
                  public ISceneTimeStepUpdateable,
                  public ISceneObject,
                  public Vantrix::SceneLookup<Submarine> {
public:
    Ref<Template> DepthChargeTemplate;
    /// Kept for the scene; nothing is made from it.
    Ref<Template> SonarEffectTemplate;
    Ref<Template> DamageEffectTemplate;
    Ref<Template> BeaconCollectedEffectTemplate;
    /// At the end of the sinking, when set.
    Action<> onLost;
    /// A second after the beacon's collection starts.
    Action<> onBeaconCollected;
    /// Each move (with the currents it sets off), wait or attack, once it has finished.
    Action<> onCommandCompleted;
    Ref<Animator> currentAnimator;
    Vantrix::FamilyBranchType branchType = Vantrix::FamilyBranchType::NONE;
    /// What the next time step plays.
    MinediveCommandType commandType = MinediveCommandType::NONE;
    float timeSpeed = 1;
    bool isAlive = true;
    /// Cleared at the beacon: a run ends after its step.
    bool isAvailable = true;
    bool isStateLocked = false;
    bool isSinking = false;
    bool isReady = true;
    /// Under the environment root.
    Vector3 originPosition;
    /// Of the hull.
    Quaternion originRotation;
    Ref<SubmarinePropellar> propellar;
    Ref<SceneObject> shipTransform;
    /// The hull, which turns to the heading.
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> badgeTransform;
    Ref<SceneObject> messagesTransform;
    Ref<AudioPlayer> audioPlayer;
    Ref<SceneObject> currentTransform;

    void OnAttacked(AttackType attackType, Ref<SceneObject> fromObject) override;
    void SetTimeSpeed(float factor) override;
    void PlayNextTimeStep() override;
    bool IsReady() const override { return isReady && !isSinking; }

    /// At least one command.
    void RunCommands(std::vector<MinediveCommandData> commands, Action<> onComplete);
    bool IsRunningCommmands() const { return m_State.Is<SubmarineCommandsState>(); }
    bool HasCollectedBeacon() const { return m_State.Is<SubmarineBeaconCollectedState>(); }
    void SetIdle();
    void SetMoveInDirection(Vector3 direction);
    void SetMoveToTarget(Vector3 target, float duration, Action<> onComplete);
    template <std::derived_from<SubmarineState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<SubmarineState> CurrentState() const { return m_State.Get(); }

    void StartSonar(Action<> onComplete);
    void StopSonar();
    void SetOriginPosition(Vector3 position, Quaternion rotation);
    void UpdateOriginPosition();
    void ResetToOriginPosition();
    void SetCollidersEnabled(bool value);
    void SetVisible(bool value);
    void AddBadge(Ref<Template> badge);
    void ShowMeMarkerMessage();
    void ClearMessages();

    void PerformCommand(MinediveCommandType type, float duration, float startDelay, float endDelay);
    void PerformMoveCommand(Vector3 direction, float distance, float duration, float startDelay,
                            float endDelay);
    void PerformWaitCommand(float duration, float startDelay, float endDelay);
    void PerformAttackCommand(float duration, float startDelay, float endDelay);
    void PerformTurnCommand(float angle, float duration, float startDelay, Action<> onComplete);
    void ClearMotions();
    Ref<AudioChannel> PlayAudio(std::string_view name, float volume = 1, float pitch = 1,
                                AudioLayerType layerType = AudioLayerType::SFX,
                                bool looping = false);
    void SetTrigger(std::string_view trigger);
    Ref<MotionManager> Motions();

    void OnAnimEventSunkComplete();
    void OnAnimEventBeaconCollected() {}

    /// The hull's heading for a move.
    static Quaternion HeadingFor(Vector3 direction);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnMoveCompleted(float duration);
    void CompleteCommand();

    StateSlot<SubmarineState> m_State;

    LUM_TYPE(Submarine)
};

/// Lays out a dotted path of a given length in the scene; only the editor uses it.
class MovementPathLine : public Behaviour {
public:
    static constexpr int maxLength = 1;

    Ref<SceneObject> start;
    Ref<SceneObject> end;
    Ref<SceneObject> line;
    int length = 11;
    float unitScaleFactor = 1;
    Vector3 startOriginPosition;
    Vector3 endOriginPosition;
    Vector3 middleOriginScale;

    /// Takes the children's present layout as the one-unit layout.
    void ResetLayout();
    void Refresh();

private:
    LUM_TYPE(MovementPathLine)
};

}
