#pragma once

#include "minigames/carpet_ride/bullet_spawner_data.h"
#include "minigames/carpet_ride/scene_contracts.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Body2D;
class Collider2D;
class Material;
class SpriteRenderer;
}

namespace Tellmoor::MagicCarpetRide {

class Bullet;
class BulletSpawnerBehaviour;

/// One glowing eye of a spawner, which opens as it wakes and shines as it charges.
class BulletSpawnerEye : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> lightObject;
    Ref<SpriteRenderer> lightGlowRenderer;
    Ref<SpriteRenderer> lightFillRenderer;
    float fillAlpha = 1;
    float glowAlpha = 0.7f;
    bool isClosed = false;
    Ref<Animator> currentAnimator;

    void Open();
    void Close();
    void SetLightAlpha(float value);
    void SetLightAddStrength(float value);
    /// The light object shows, whatever the value: its alpha says how much.
    void SetLightVisible(bool value);
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;

    std::vector<std::pair<Ref<SpriteRenderer>, Ref<Material>>> m_Materials;

    LUM_TYPE(BulletSpawnerEye)
};

/// A spawner's mouth, which opens before a volley.
class BulletSpawnerMouth : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onMouthOpenCompleted;
    Event<> onMouthCloseCompleted;
    Ref<Animator> currentAnimator;
    bool isOpen = false;

    void Open();
    void Close();
    void OnAnimEventMouthOpenComplete() { onMouthOpenCompleted(); }
    void OnAnimEventMouthCloseComplete() { onMouthCloseCompleted(); }
    void Pause() override;
    void Resume() override;

    LUM_TYPE(BulletSpawnerMouth)
};

/// A cave creature that, while awake and active, runs through its list of steps: each waits,
/// charges with shining eyes and an open mouth, and fires a volley of bullets, scattered or in an
/// even fan, along its fire angle or at a target. Its behaviours drive its steps each frame.
class BulletSpawner : public Behaviour,
                      public Dudu::IPauseable,
                      public ISceneResettable,
                      public ISceneActivateable,
                      public ISceneTimeSpeedUpdateable {
public:
    enum class StatusOption { IDLE = 0, FIRING = 1 };
    enum class SequenceUpdateOption { NONE = 0, ORDERED = 1, RANDOM = 2 };
    /// The target that follows the rider.
    static constexpr char PlayerTarget[] = "player";

    Event<> onSequenceUpdate;
    Event<> onSequenceRepeat;
    Event<> onSequenceFireStarted;
    Event<> onFireStarted;
    /// After each bullet of a scatter, and once after a fan.
    Event<> onFireUpdated;
    Event<> onActivate;
    Event<> onDeactivate;
    StatusOption statusOption = StatusOption::IDLE;
    SequenceUpdateOption updateOption = SequenceUpdateOption::ORDERED;
    Dudu::MinMaxRange emitLimitAngleRange{-180, 180};
    int index = 0;
    /// Steps finished in this pass over the list.
    int fireCount = 0;
    bool isAwake = true;
    bool isActive = true;
    std::vector<BulletSpawnerSequenceItem> sequenceItems;
    /// Degrees, counter-clockwise from +x.
    float fireAngle = 0;
    /// Seconds of charge before a volley leaves.
    float fireWaitTime = 1.5f;
    float timeFactor = 1;
    /// Multiplies a volley's bullet speeds.
    float speedFactor = 1;
    /// The phase step between successive bullets of a volley.
    float waveOffsetFactor = 0.1f;
    Color fillColor = Color::Red;
    Color glowColor = Color::Lerp(Color::Red, Color::White, 0.1f);
    bool canRepeat = true;
    int repeatCount = 0;
    /// Passes allowed; 0 or less is no limit.
    int repeatTotal = 0;
    std::vector<Ref<BulletSpawnerEye>> eyes;
    Ref<BulletSpawnerMouth> mouth;
    std::vector<Ref<BulletSpawnerBehaviour>> behaviours;
    std::map<std::string, Vector3> targetPositions;
    std::map<std::string, int> sampleIndexes;
    Ref<SceneObject> firePointTransform;
    Ref<Body2D> currentRigidBody;
    Ref<Collider2D> currentCollider;

    void SetCurrentSequence();
    void FireCurrentSequence(Action<> onComplete = {});
    void FireSequence(int itemIndex, Action<> onComplete = {});
    void FireBullet(const BulletSpawnerParamDataAsset& paramsObject);
    Ref<Bullet> FireBullet(Ref<Template> bulletTemplate, Vector3 startPosition, float angle,
                           bool useVelocity, float linearSpeed, bool hasTargetSpeed,
                           float targetLinearSpeed, float velocity);
    Ref<Template> GetBulletTemplate(const BulletSpawnerParamDataAsset& paramsObject);
    /// The behaviours call it each frame with the frame time × their own factor.
    void SequenceTimeUpdate(float deltaTime);
    void SetNextIndex();
    void SetNextSequence();
    void UpdateSampleStepTo(const std::string& id, SampleIndexOption indexOption,
                            Dudu::MinMaxIntRange indexRange, int value, int indexLimit);
    void UpdateSampleStepBy(const std::string& id, SequentialStepOption stepOption,
                            Dudu::MinMaxIntRange stepRange, int step, int indexLimit);

    void SetIsAwake();
    void SetIsASleep();
    void SetIsActive(bool value) override;
    void SetBehavioursActive(bool value);
    void ResetToStart() override;
    void Pause() override;
    void Resume() override;
    void SetTimeSpeedFactor(float value) override { timeFactor = value; }
    void CancelSequenceFire();
    void SetPosition(Vector3 position, float angle);
    void SetCollidersIgnored(bool value, const std::vector<Ref<Collider2D>>& colliders);
    void SetEyesLightOn();
    void SetEyesLightOff();
    void SetEyesLightAlpha(float value);
    void SetEyesLightAddStrength(float value);
    void FadeEyesLightAlpha(float value, float startDelay, float duration, Action<> onComplete);
    void TriggerOnActivate() { onActivate(); }
    void TriggerOnDeactivate() { onDeactivate(); }

    const BulletSpawnerSequenceItem& GetCurrentItem() const { return sequenceItems.at(index); }
    Ref<BulletSpawnerParamDataAsset> GetCurrentParamsObject() const {
        return GetCurrentItem().paramObject;
    }
    bool IsStatusFiring() const { return statusOption == StatusOption::FIRING; }
    bool IsStatusIdle() const { return statusOption == StatusOption::IDLE; }
    float CalculatedTimeFactor() const;
    Vector3 WorldPosition() const;
    /// The sequence timer, if a step is under way.
    const Dudu::MotionPtr& GetSequenceTimer() const { return m_SequenceTimer; }

private:
    struct StateData {
        float fireAngle = 0;
        int repeatCount = 0;
        int repeatTotal = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    int StartIndex() const;
    void BuildSequenceTimer();
    void OnStepStarted();
    void OnStepRepeated();
    void OnStepCompleted();
    void GoToNextStep();
    void OnFireUpdatedForStep();
    void EndStep();
    void UpdateCharge();
    void ReleaseVolley();
    /// Sampling set or advanced at one moment of a volley.
    void ApplySampling(const BulletSpawnerParamDataAsset& paramsObject, ValueUpdateOption moment);
    void ScatterVolley(const BulletSpawnerParamDataAsset& paramsObject, int count, float baseAngle);
    void EvenVolley(const BulletSpawnerParamDataAsset& paramsObject, int count, float baseAngle);
    void FireOne(const BulletSpawnerParamDataAsset& paramsObject, float angle, int order);
    void StopCharge();

    StateData m_AwakeState;
    float m_EyesAlpha = 0;
    float m_EyesStrength = 0;
    Dudu::MotionPtr m_SequenceTimer;
    bool m_IsFirstPass = true;
    float m_StepStartDelay = 0;
    float m_StepEndDelay = 0;
    int m_ChargingIndex = 0;
    float m_ChargePassed = 0;
    float m_PulsePosition = 0;
    float m_PulseAlpha = 0;
    Action<> m_OnChargeComplete;
    bool m_IsWaitingForFire = false;

    LUM_TYPE(BulletSpawner)
};

}
