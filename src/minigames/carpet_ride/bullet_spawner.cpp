/*
 * Runs a creature's list of firing steps and turns each volley into bullets. SequenceTimeUpdate
 * ticks a zero-length timer whose callbacks start, repeat and finish the step at index; a step
 * that emits passes through FireSequence, UpdateCharge and ReleaseVolley, which pulse the eyes,
 * open the mouth and fire. The FIRING status holds the timer back during a charge, and
 * onFireUpdated, raised from inside the volley, lets a finished step hand over to the next. These
 * stages share index, fireCount and the timer, so the order in which they change them matters.
 */
#include "minigames/carpet_ride/bullet_spawner.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/carpet_ride/bullets.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/carpet_ride/spawner_behaviours.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletSpawnerEye, Engine::Behaviour,
             Fields(lightObject, lightGlowRenderer, lightFillRenderer, fillAlpha, glowAlpha,
                    currentAnimator),
             Watched(isClosed))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletSpawnerMouth, Engine::Behaviour,
             Fields(onMouthOpenCompleted, onMouthCloseCompleted, currentAnimator), Watched(isOpen),
             Methods(OnAnimEventMouthOpenComplete, OnAnimEventMouthCloseComplete))
LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::BulletSpawner::StatusOption, IDLE, FIRING)
LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::BulletSpawner::SequenceUpdateOption, NONE, ORDERED,
                  RANDOM)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::BulletSpawner, Engine::Behaviour,
             Fields(onSequenceUpdate, onSequenceRepeat, onSequenceFireStarted, onFireStarted,
                    onFireUpdated, onActivate, onDeactivate, updateOption, emitLimitAngleRange,
                    isAwake, isActive, sequenceItems, fireAngle, fireWaitTime, timeFactor,
                    speedFactor, waveOffsetFactor, fillColor, glowColor, canRepeat, repeatTotal,
                    eyes, mouth, firePointTransform, currentRigidBody, currentCollider),
             Watched(statusOption, index, fireCount, repeatCount),
             Methods(SetIsAwake, SetIsASleep, SetIsActive, SetBehavioursActive, ResetToStart,
                     CancelSequenceFire, TriggerOnActivate, TriggerOnDeactivate))

namespace Tellmoor::MagicCarpetRide {

namespace {

// Ids under which attached updates, motions and delayed calls are found again, so that a new
// charge or fade can replace the old one.
constexpr std::string_view FiringId = "firing";
constexpr std::string_view FadeEyesId = "fadeEyes";
constexpr std::string_view MouthCloseId = "mouthClose";
constexpr std::string_view FireWaitTimeId = "fireWaitTime";
/// Seconds before the mouth closes after a volley.
constexpr float MouthOpenTime = 3;

// The angle lies within -180 to 180 and z plays no part. From (0, 0) to (0, 2) it is atan2(2, 0),
// or 90 degrees.
float DegreesTo(Vector3 from, Vector3 to) {
    const Vector3 way = to - from;
    return std::atan2(way.y, way.x) * Math::RadToDeg;
}

// A C++ remainder keeps the sign of the dividend, so count is added before the second remainder:
// Wrap(-1, 5) gives 4 and Wrap(7, 5) gives 2. A count of 0 gives 0 instead of dividing by zero.
int Wrap(int value, int count) {
    return count > 0 ? ((value % count) + count) % count : 0;
}

}

void BulletSpawnerEye::OnCreate() {
    for (const Ref<SpriteRenderer>& sprite : {lightFillRenderer, lightGlowRenderer}) {
        if (!sprite)
            continue;
        const Ref<Material> shared = sprite->GetMaterial();
        // A copy for each sprite keeps _AddStrength changes to this eye; on the shared material
        // they would reach other sprites drawn with it. A sprite without a material gets a copy of
        // the flat one.
        const Ref<Material> own = (shared ? shared : Material::Flat())->Copy(this);
        sprite->SetMaterial(own);
        m_Materials.emplace_back(sprite, own);
    }
    if (lightFillRenderer)
        lightFillRenderer->SetAlpha(fillAlpha);
    if (lightGlowRenderer)
        lightGlowRenderer->SetAlpha(glowAlpha);
}

void BulletSpawnerEye::Open() {
    if (!isClosed)
        return;
    isClosed = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Open");
}

void BulletSpawnerEye::Close() {
    if (isClosed)
        return;
    isClosed = true;
    if (currentAnimator)
        currentAnimator->SetTrigger("Close");
}

// The value scales the eye's own levels: 0.5 with the default glowAlpha of 0.7 sets the glow to
// 0.35.
void BulletSpawnerEye::SetLightAlpha(float value) {
    if (lightFillRenderer)
        lightFillRenderer->SetAlpha(fillAlpha * value);
    if (lightGlowRenderer)
        lightGlowRenderer->SetAlpha(glowAlpha * value);
}

void BulletSpawnerEye::SetLightAddStrength(float value) {
    for (const auto& [sprite, material] : m_Materials)
        material->SetFloat("_AddStrength", value);
}

void BulletSpawnerEye::SetLightVisible(bool) {
    if (lightObject)
        lightObject->SetActive(true);
}

void BulletSpawnerEye::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void BulletSpawnerEye::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// UpdateCharge calls this on each frame of the last second of a charge; the exchange lets only the
// first call reach the animator.
void BulletSpawnerMouth::Open() {
    if (std::exchange(isOpen, true))
        return;
    if (currentAnimator)
        currentAnimator->SetTrigger("Open");
}

void BulletSpawnerMouth::Close() {
    if (!std::exchange(isOpen, false))
        return;
    if (currentAnimator)
        currentAnimator->SetTrigger("Close");
}

void BulletSpawnerMouth::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void BulletSpawnerMouth::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void BulletSpawner::OnCreate() {
    if (!currentRigidBody)
        currentRigidBody = GetComponent<Body2D>();
    if (!currentCollider)
        currentCollider = GetComponentInChildren<Collider2D>();
    // Gathered once, so a behaviour added later is not reached by SetBehavioursActive unless it is
    // put in this list too.
    behaviours = GetComponents<BulletSpawnerBehaviour>();
    onFireUpdated.Add(this, &BulletSpawner::OnFireUpdatedForStep);
    // Taken before play can change fireAngle or repeatTotal, since ResetToStart goes back to these
    // values.
    m_AwakeState = {fireAngle, 0, repeatTotal};
}

void BulletSpawner::OnStart() {
    index = StartIndex();
    fireCount = 0;
    for (const BulletSpawnerSequenceItem& item : sequenceItems) {
        if (!item.applyParams || !item.paramObject)
            continue;
        const EmitOptionsModule& emit = item.paramObject->emitOptions;
        if (emit.sampleOption != SampleOption::SEQUENTIAL)
            continue;
        // The key is the asset's id, so items that share an asset also share one position in its
        // bullet list.
        sampleIndexes[item.paramObject->id] = 0;
        if (emit.sampleIndexUpdateOption == ValueUpdateOption::ON_START)
            UpdateSampleStepTo(item.paramObject->id, emit.sampleIndexOption, emit.sampleIndexRange,
                               emit.sampleIndex, emit.ItemsCount());
    }
    SetCurrentSequence();
}

void BulletSpawner::OnDestroy() {
    // The charge runs in an update behaviour of its own that calls into this object, so it must
    // not outlive it.
    Dudu::ComponentExtensions::RemoveUpdateBehaviour(this, FiringId);
}

int BulletSpawner::StartIndex() const {
    if (updateOption != SequenceUpdateOption::RANDOM || sequenceItems.empty())
        return 0;
    return Dudu::RandomUtil::GetRange(0, int(sequenceItems.size()) - 1);
}

float BulletSpawner::CalculatedTimeFactor() const {
    // The qualified name is needed: inside the class, the member of the same name would hide the
    // namespace function.
    return MagicCarpetRide::CalculatedTimeFactor(timeFactor);
}

Vector3 BulletSpawner::WorldPosition() const {
    return GetObject()->GetPosition();
}

void BulletSpawner::SetCurrentSequence() {
    // Dropped first, so SequenceTimeUpdate has nothing to tick while a start delay runs. An empty
    // list then stops here, before GetCurrentItem could throw.
    m_SequenceTimer = nullptr;
    if (sequenceItems.empty())
        return;
    const BulletSpawnerSequenceItem& item = GetCurrentItem();
    if (item.hasDelay && item.startDelay > 0)
        Dudu::ComponentExtensions::DelayCallback(this, item.startDelay,
                                                 {this, &BulletSpawner::BuildSequenceTimer});
    else
        BuildSequenceTimer();
}

// The timer has no length of its own; the time of a pass lies in its start and end delays. Without
// a params asset both are 0, and the step still runs its callbacks and item events.
void BulletSpawner::BuildSequenceTimer() {
    const Ref<BulletSpawnerParamDataAsset> params = GetCurrentParamsObject();
    const auto timer = std::make_shared<Dudu::DelayMotion>();
    timer->duration = 0;
    if (params) {
        m_StepStartDelay = params->startDelay.Draw();
        m_StepEndDelay = params->endDelay.Draw();
        const RepeatOptionsModule& repeat = params->repeatOptions;
        if (repeat.isEnabled)
            timer->repeatTotal = repeat.isRandom
                                     ? Dudu::RandomUtil::GetRange(repeat.loopCountRange.min,
                                                                  repeat.loopCountRange.max)
                                     : repeat.loopCount;
    } else {
        m_StepStartDelay = m_StepEndDelay = 0;
    }
    timer->startDelay = m_StepStartDelay;
    timer->endDelay = m_StepEndDelay;
    timer->onStart = {this, &BulletSpawner::OnStepStarted};
    timer->onRepeat = {this, &BulletSpawner::OnStepRepeated};
    timer->onComplete = {this, &BulletSpawner::OnStepCompleted};
    // Set for each new timer, so OnStepStarted does the step's setup once, however often the step
    // repeats.
    m_IsFirstPass = true;
    m_SequenceTimer = timer;
}

void BulletSpawner::OnStepStarted() {
    const BulletSpawnerSequenceItem& item = GetCurrentItem();
    const Ref<BulletSpawnerParamDataAsset> params = item.paramObject;
    const bool emits = params && params->emitOptions.isEnabled;
    if (std::exchange(m_IsFirstPass, false)) {
        if (emits) {
            const EmitOptionsModule& emit = params->emitOptions;
            // A tween left from an earlier step would go on writing over the wait time chosen
            // here.
            Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, FireWaitTimeId);
            if (emit.fireWaitUpdateOption == FireWaitUpdateOption::SET) {
                fireWaitTime = emit.fireWaitTime;
            } else if (emit.fireWaitUpdateOption == FireWaitUpdateOption::TWEEN) {
                if (emit.isFireWaitSetToStart)
                    fireWaitTime = emit.fireWaitTimeStart;
                // Starts from the current wait unless isFireWaitSetToStart has just replaced it.
                // UpdateCharge reads fireWaitTime afresh on each frame, so the tween also
                // stretches or shortens a charge under way.
                const auto tween = Dudu::MakeMotion<Dudu::NumberMotion>(
                    {emit.fireWaitDuration, Dudu::Linear::easeNone, emit.fireWaitStartDelay},
                    fireWaitTime, emit.fireWaitTimeTarget);
                tween->onApply.Add(this, [this](float value) { fireWaitTime = value; });
                Dudu::ComponentExtensions::AddMotionBehaviour(this, tween,
                                                              std::string(FireWaitTimeId));
            }
        }
        if (item.hasEvents)
            item.onStarted();
    }
    if (emits)
        FireSequence(index);
}

void BulletSpawner::OnStepRepeated() {
    const Ref<BulletSpawnerParamDataAsset> params = GetCurrentParamsObject();
    // Gives the delay for the next pass. A disabled module or CLEAR gives 0, and RANDOMISE draws
    // again only if the module is random. Otherwise the current delay stays: a first draw of 1.2
    // remains 1.2.
    const auto redraw = [](const DelayOptionModule& module, float current) {
        if (!module.isEnabled)
            return 0.0f;
        switch (module.onRepeatOption) {
        case SequenceDelayOption::RANDOMISE:
            return module.isRandom ? module.Draw() : current;
        case SequenceDelayOption::CLEAR:
            return 0.0f;
        case SequenceDelayOption::NONE:
            break;
        }
        return current;
    };
    if (!params || !m_SequenceTimer)
        return;
    m_StepStartDelay = redraw(params->startDelay, m_StepStartDelay);
    m_StepEndDelay = redraw(params->endDelay, m_StepEndDelay);
    m_SequenceTimer->startDelay = m_StepStartDelay;
    m_SequenceTimer->endDelay = m_StepEndDelay;
}

void BulletSpawner::OnStepCompleted() {
    const BulletSpawnerSequenceItem& item = GetCurrentItem();
    // This delay belongs to the list item and comes on top of the end delay in the params asset,
    // which the timer has already run.
    if (item.hasDelay && item.endDelay > 0)
        Dudu::ComponentExtensions::DelayCallback(this, item.endDelay,
                                                 {this, &BulletSpawner::GoToNextStep});
    else
        GoToNextStep();
}

void BulletSpawner::GoToNextStep() {
    const Ref<BulletSpawnerParamDataAsset> params = GetCurrentParamsObject();
    // The charge may still be running here. Moving on now would change index and fireCount before
    // the volley has left, so the step only marks itself as waiting.
    if (params && params->emitOptions.isEnabled && IsStatusFiring()) {
        // The step ends with its volley: once the next bullet or fan has left.
        m_IsWaitingForFire = true;
        return;
    }
    EndStep();
}

void BulletSpawner::OnFireUpdatedForStep() {
    // A scatter raises onFireUpdated after each bullet. Clearing the mark makes the first one end
    // the step and the later ones do nothing.
    if (std::exchange(m_IsWaitingForFire, false))
        EndStep();
}

void BulletSpawner::EndStep() {
    // onCompleted runs while index still points to the finished step; SetNextSequence moves it
    // only afterwards.
    const BulletSpawnerSequenceItem& item = GetCurrentItem();
    if (item.hasEvents)
        item.onCompleted();
    SetNextSequence();
}

void BulletSpawner::SequenceTimeUpdate(float deltaTime) {
    // While the creature charges, sleeps or is inactive, the step's delays stand still, and they
    // go on later from where they stopped.
    if (IsStatusFiring() || !isAwake || !isActive || !m_SequenceTimer ||
        m_SequenceTimer->IsComplete())
        return;
    m_SequenceTimer->Update(deltaTime * CalculatedTimeFactor());
}

// ORDERED and NONE both go on by one and wrap: after index 2 of 3 items comes Wrap(3, 3), or 0.
// RANDOM can draw the same index again.
void BulletSpawner::SetNextIndex() {
    const int count = int(sequenceItems.size());
    const int next = updateOption == SequenceUpdateOption::RANDOM
                         ? Dudu::RandomUtil::GetRange(0, count - 1)
                         : index + 1;
    index = Wrap(next, count);
}

// A pass is as many steps as there are items, so with RANDOM some items may come up twice and
// others not at all. onSequenceRepeat marks the end of a pass, even when no further pass follows.
void BulletSpawner::SetNextSequence() {
    SetNextIndex();
    ++fireCount;
    if (fireCount == int(sequenceItems.size())) {
        onSequenceRepeat();
        if (!canRepeat) {
            // A null timer is what stops the sequence: SequenceTimeUpdate returns early until
            // SetCurrentSequence leads to a new one.
            m_SequenceTimer = nullptr;
            return;
        }
        fireCount = 0;
        // repeatCount moves only when there is a limit. With repeatTotal at 2, the first pass
        // makes it 1 and goes on, and the second makes it 2 and stops.
        if (repeatTotal > 0 && ++repeatCount >= repeatTotal) {
            m_SequenceTimer = nullptr;
            return;
        }
    }
    SetCurrentSequence();
    onSequenceUpdate();
}

void BulletSpawner::FireCurrentSequence(Action<> onComplete) {
    FireSequence(index, std::move(onComplete));
}

// Clears what an earlier volley left running: its fade would darken the eyes during the new
// charge, and its delayed call could close the mouth before the shot. The fireWaitTime tween has
// its own id and is left to run.
void BulletSpawner::StopCharge() {
    Dudu::ComponentExtensions::StopAllDelayCallbacks(this);
    Dudu::ComponentExtensions::RemoveUpdateBehaviour(this, FiringId);
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, FadeEyesId);
    Dudu::ComponentExtensions::StopDelayCallback(this, MouthCloseId);
}

// Only starts the charge; the volley leaves later, from UpdateCharge. A call made while another
// charge runs is dropped together with its onComplete.
void BulletSpawner::FireSequence(int itemIndex, Action<> onComplete) {
    if (IsStatusFiring())
        return;
    // Set before the events are raised, so a handler that calls FireSequence again is turned away.
    statusOption = StatusOption::FIRING;
    StopCharge();
    onFireStarted();
    // fireCount counts finished steps, so 0 means the first step of a pass. If that step repeats,
    // this is raised for each of its volleys.
    if (fireCount == 0)
        onSequenceFireStarted();
    SetEyesLightOn();
    // Kept apart from index, which may move on to the next step while the volley is still leaving.
    m_ChargingIndex = itemIndex;
    m_ChargePassed = 0;
    m_PulsePosition = 0;
    m_PulseAlpha = 0;
    m_OnChargeComplete = std::move(onComplete);
    Dudu::ComponentExtensions::AddUpdateBehaviour(this, {this, &BulletSpawner::UpdateCharge},
                                                  std::string(FiringId));
}

void BulletSpawner::UpdateCharge() {
    const float step = Time::Delta() * CalculatedTimeFactor();
    m_ChargePassed += step;
    // The clamp makes the test for 0 below exact. With a wait of 1.5, the mouth opens once more
    // than 0.5 seconds have passed; with a wait under 1, it opens on the first update.
    const float remaining = std::max(fireWaitTime - m_ChargePassed, 0.0f);
    // The phase moves 5 radians a second, and 15 in the last half second. The absolute cosine
    // repeats after pi, so a pulse shortens from about 0.63 to 0.21 seconds.
    m_PulsePosition += step * (remaining < 0.5f ? 15 : 5);
    // Eases the light in from dark. A step of 0.02 closes 0.3 of the gap, giving 0.3 and then
    // 0.51; the clamp keeps a long frame from passing 1.
    m_PulseAlpha = Math::Lerp(m_PulseAlpha, 1, Math::Clamp01(step * 15));
    const float strength = std::abs(std::cos(m_PulsePosition));
    // Once m_PulseAlpha is near 1, the alpha swings between 0.6 and 1: a strength of 0.5 gives 1 -
    // 0.4 × 0.5, or 0.8.
    SetEyesLightAlpha(Math::Clamp01(m_PulseAlpha - 0.4f * (1 - strength)));
    SetEyesLightAddStrength(strength);
    if (remaining < 1 && mouth)
        mouth->Open();
    if (remaining == 0)
        ReleaseVolley();
}

void BulletSpawner::ReleaseVolley() {
    // Left in place, the update would release another volley on the next frame.
    Dudu::ComponentExtensions::RemoveUpdateBehaviour(this, FiringId);
    SetEyesLightAlpha(1);
    SetEyesLightAddStrength(1);
    // This stays the fired item even if the volley moves index on. It refers into the vector, so
    // event handlers must not resize sequenceItems.
    const BulletSpawnerSequenceItem& item = sequenceItems.at(m_ChargingIndex);
    // Decided once, before firing: the volley can end the step and change fireCount, and a second
    // test could then raise one event of the pair without the other. With the limit on and
    // fireEventCount at 0, only volleys of a pass's first step raise them.
    const bool raises =
        item.hasEvents && (!item.isFireEventLimited || item.fireEventCount == fireCount);
    if (raises)
        item.onFireStarted();
    if (item.paramObject)
        FireBullet(*item.paramObject);
    if (raises)
        item.onFireCompleted();
    // Fades from the full alpha set above, after 0.1 seconds and over 0.3. SetEyesLightOff then
    // clears the added strength as well.
    FadeEyesLightAlpha(0, 0.1f, 0.3f, {this, &BulletSpawner::SetEyesLightOff});
    if (mouth)
        Dudu::ComponentExtensions::DelayCallback(this, std::string(MouthCloseId), MouthOpenTime,
                                                 {mouth, &BulletSpawnerMouth::Close});
    // The member is emptied before the call, so the callback runs once. The status is still
    // FIRING, so a FireSequence call from inside it is refused.
    std::exchange(m_OnChargeComplete, {})();
    statusOption = StatusOption::IDLE;
}

void BulletSpawner::ApplySampling(const BulletSpawnerParamDataAsset& paramsObject,
                                  ValueUpdateOption moment) {
    const EmitOptionsModule& emit = paramsObject.emitOptions;
    if (emit.sampleOption != SampleOption::SEQUENTIAL)
        return;
    // The index is set before the step is added. If both fall on the same moment, an index of 0
    // and a step of 1 end at 1.
    if (emit.sampleIndexUpdateOption == moment)
        UpdateSampleStepTo(paramsObject.id, emit.sampleIndexOption, emit.sampleIndexRange,
                           emit.sampleIndex, emit.ItemsCount());
    if (emit.sampleStepUpdateOption == moment)
        UpdateSampleStepBy(paramsObject.id, emit.sampleStepOption, emit.sampleStepRange,
                           emit.sampleStepSize, emit.ItemsCount());
}

void BulletSpawner::UpdateSampleStepTo(const std::string& id, SampleIndexOption indexOption,
                                       Dudu::MinMaxIntRange indexRange, int value, int indexLimit) {
    const int chosen = indexOption == SampleIndexOption::RANDOM
                           ? Dudu::RandomUtil::GetRange(indexRange.min, indexRange.max)
                           : value;
    sampleIndexes[id] = Wrap(chosen, indexLimit);
}

void BulletSpawner::UpdateSampleStepBy(const std::string& id, SequentialStepOption stepOption,
                                       Dudu::MinMaxIntRange stepRange, int step, int indexLimit) {
    const int by = stepOption == SequentialStepOption::RANDOM
                       ? Dudu::RandomUtil::GetRange(stepRange.min, stepRange.max)
                       : step;
    // An id not yet in the map starts from 0. With 5 items, index 4 and a step of 2 give 1, while
    // index 0 and a step of -1 give 4.
    sampleIndexes[id] = Wrap(sampleIndexes[id] + by, indexLimit);
}

void BulletSpawner::FireBullet(const BulletSpawnerParamDataAsset& paramsObject) {
    ApplySampling(paramsObject, ValueUpdateOption::STEP_START);
    const EmitOptionsModule& emit = paramsObject.emitOptions;
    const int count =
        emit.spawnType == SpawnType::RANDOM
            ? Dudu::RandomUtil::GetRange(emit.spawnCountRange.min, emit.spawnCountRange.max)
            : emit.spawnCount;
    const TargetOptionModule& aim = paramsObject.targetOptions;
    // The FIRE_ANGLE limit leaves the offset alone and takes precedence over a target. A target
    // replaces fireAngle only if its position is known; otherwise fireAngle stays. A target
    // straight above with an offset of 10 gives 90 + 10, or 100.
    float baseAngle = fireAngle + emit.angleOffset;
    if (emit.limitOption & EmitLimitOption::FIRE_ANGLE)
        baseAngle = emit.angleOffset;
    else if (aim.isEnabled && targetPositions.contains(aim.name))
        baseAngle = DegreesTo(WorldPosition(), targetPositions.at(aim.name)) + emit.angleOffset;
    if (emit.distributionType == DistributionType::SCATTER)
        ScatterVolley(paramsObject, count, baseAngle);
    else
        EvenVolley(paramsObject, count, baseAngle);
    ApplySampling(paramsObject, ValueUpdateOption::STEP_COMPLETE);
}

// One starting offset serves the volley. OFFSET, PING_PONG and LOOP move it after each bullet, in
// a direction chosen once at the start; with the other options the bullets share the same angle.
void BulletSpawner::ScatterVolley(const BulletSpawnerParamDataAsset& paramsObject, int count,
                                  float baseAngle) {
    const EmitOptionsModule& emit = paramsObject.emitOptions;
    using enum ScatterDistributionOption;
    const ScatterDistributionOption option = emit.scatterDistributionOption;
    float step = float(Dudu::RandomUtil::GetDirection());
    float offset = option == CONSTANT
                       ? emit.angle
                       : Dudu::RandomUtil::GetRange(emit.angleRange.min, emit.angleRange.max);
    const float low = emit.angleLimitsRange.min;
    const float high = emit.angleLimitsRange.max;
    for (int order = 0; order < count; ++order) {
        FireOne(paramsObject, baseAngle + offset, order);
        if (option == OFFSET || option == PING_PONG || option == LOOP) {
            const float size = emit.isRandomAngleStep
                                   ? Dudu::RandomUtil::GetRange(emit.angleStepSizeRange.min,
                                                                emit.angleStepSizeRange.max)
                                   : emit.angleStepSize;
            offset += step * size;
            // Folds the part beyond a limit back inside and turns round. With limits of -30 and
            // 30, an offset of 25 and a step of 10, 35 becomes 30 - 5, or 25, and the bullet after
            // that gets 15. One fold is enough while the step is no wider than the limits.
            if (option == PING_PONG) {
                if (offset < low) {
                    offset = low + (low - offset);
                    step = -step;
                } else if (offset > high) {
                    offset = high - (offset - high);
                    step = -step;
                }
            } else if (option == LOOP) {
                // Carries the part beyond one limit in from the other: with limits of -30 and 30,
                // 35 becomes -30 + 5, or -25.
                if (offset < low)
                    offset = high - (low - offset);
                else if (offset > high)
                    offset = low + (offset - high);
            }
        }
        onFireUpdated();
    }
}

void BulletSpawner::EvenVolley(const BulletSpawnerParamDataAsset& paramsObject, int count,
                               float baseAngle) {
    const EmitOptionsModule& emit = paramsObject.emitOptions;
    const float low = emit.angleRange.min;
    const float high = emit.angleRange.max;
    const int steps = emit.isSpawnLooped ? count - 1 : count;
    std::vector<float> angles;
    for (int order = 0; order < steps; ++order)
        angles.push_back(low + (high - low) / float(steps) * float(order));
    // Over a full turn the high end points the same way as the low end, so a looped fan leaves it
    // out and does not fire twice along one line.
    if (!emit.isSpawnLooped)
        angles.push_back(high);
    if (emit.limitOption & EmitLimitOption::ANGLE_RANGE) {
        // Runs backwards because an erase shifts the later angles down. The bounds are exclusive,
        // and the test is on the angle within the fan, before baseAngle is added: limits of -45
        // and 45 keep 44 and drop 45.
        for (int at = int(angles.size()) - 1; at >= 0; --at) {
            const float angle = angles[at];
            if (!(angle > emitLimitAngleRange.min && angle < emitLimitAngleRange.max))
                angles.erase(angles.begin() + at);
        }
    }
    // The whole fan leaves in one call, so the shuffle shows in which sequential template and
    // waveOffset each angle gets, as both follow the firing order.
    if (emit.evenDistributionOption == EvenDistributionOption::RANDOM)
        Dudu::RandomUtil::Shuffle(angles);
    for (size_t order = 0; order < angles.size(); ++order)
        FireOne(paramsObject, baseAngle + angles[order], int(order));
    // Raised even if the limits removed all the angles, so a step waiting for its volley still
    // ends.
    onFireUpdated();
}

void BulletSpawner::FireOne(const BulletSpawnerParamDataAsset& paramsObject, float angle,
                            int order) {
    const Ref<Template> bulletTemplate = GetBulletTemplate(paramsObject);
    if (bulletTemplate) {
        const VelocityOptionsModule& speed = paramsObject.velocityOptions;
        const Vector3 start =
            firePointTransform ? firePointTransform->GetPosition() : WorldPosition();
        const Ref<Bullet> bullet =
            FireBullet(bulletTemplate, start, angle, speed.isEnabled, speed.linearSpeed,
                       speed.hasTargetSpeed, speed.targetLinearSpeed, speed.velocity);
        // With the default factor of 0.1, the first three bullets get 0, 0.1 and 0.2.
        bullet->waveOffset = waveOffsetFactor * float(order);
    }
    // Runs even when there was no template, so an empty entry uses up its turn instead of holding
    // the sequence in place.
    ApplySampling(paramsObject, ValueUpdateOption::STEP_UPDATE);
}

Ref<Bullet> BulletSpawner::FireBullet(Ref<Template> bulletTemplate, Vector3 startPosition,
                                      float angle, bool useVelocity, float linearSpeed,
                                      bool hasTargetSpeed, float targetLinearSpeed,
                                      float velocity) {
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    // The parent is never the spawner itself, so bullets in flight are not carried along when it
    // moves or turns.
    const Ref<Bullet> bullet = MakeBullet(
        bulletTemplate, environment ? environment->GetObject() : GetObject()->GetParent(),
        startPosition, angle, fillColor, glowColor);
    // Without velocity options the bullet keeps the speeds it was made with. Otherwise speedFactor
    // scales the values alike: a factor of 2 turns a linearSpeed of 3 into 6.
    if (useVelocity) {
        bullet->hasTargetSpeed = hasTargetSpeed;
        bullet->linearSpeed = speedFactor * linearSpeed;
        if (hasTargetSpeed) {
            bullet->targetLinearSpeed = speedFactor * targetLinearSpeed;
            bullet->moveVelocity = speedFactor * velocity;
        }
    }
    return bullet;
}

// RANDOM draws anew for each bullet, while SEQUENTIAL reads the stored index and leaves moving it
// to ApplySampling. An empty list gives a null template, for which FireOne makes no bullet.
Ref<Template> BulletSpawner::GetBulletTemplate(const BulletSpawnerParamDataAsset& paramsObject) {
    const EmitOptionsModule& emit = paramsObject.emitOptions;
    switch (emit.sampleOption) {
    case SampleOption::CONSTANT:
        return emit.Item.Template;
    case SampleOption::SEQUENTIAL:
        if (emit.Items.empty())
            return {};
        return emit.Items.at(Wrap(sampleIndexes[paramsObject.id], int(emit.Items.size()))).Template;
    case SampleOption::RANDOM:
        if (emit.Items.empty())
            return {};
        return emit.Items.at(Dudu::RandomUtil::GetRange(0, int(emit.Items.size()) - 1)).Template;
    }
    return {};
}

void BulletSpawner::SetIsAwake() {
    if (std::exchange(isAwake, true))
        return;
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->Open();
}

// Sleep keeps further steps from starting, but a charge under way goes on; CancelSequenceFire is
// what ends one.
void BulletSpawner::SetIsASleep() {
    if (!std::exchange(isAwake, false))
        return;
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->Close();
    if (mouth)
        mouth->Close();
}

// The charge and the delayed calls run in behaviours of their own, so the flag alone would stop
// only the step timer. The search includes inactive objects, so theirs are switched too.
void BulletSpawner::SetIsActive(bool value) {
    isActive = value;
    for (const auto& update :
         GetObject()->GetComponentsInChildren<Dudu::UpdateBehaviour>(Search::WithInactive))
        update->SetEnabled(value);
    for (const auto& delayed :
         GetObject()->GetComponentsInChildren<Dudu::DelayedCallbackBehaviour>(Search::WithInactive))
        delayed->SetEnabled(value);
}

void BulletSpawner::SetBehavioursActive(bool value) {
    for (const Ref<BulletSpawnerBehaviour>& behaviour : behaviours) {
        if (behaviour)
            behaviour->SetIsActive(value);
    }
}

// Also revives a sequence that has used up its passes, since SetCurrentSequence leads to a new
// timer.
void BulletSpawner::ResetToStart() {
    index = StartIndex();
    repeatCount = 0;
    fireAngle = m_AwakeState.fireAngle;
    repeatTotal = m_AwakeState.repeatTotal;
    fireCount = 0;
    SetCurrentSequence();
}

void BulletSpawner::Pause() {
    SetEnabled(false);
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->Pause();
    if (mouth)
        mouth->Pause();
}

void BulletSpawner::Resume() {
    SetEnabled(true);
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->Resume();
    if (mouth)
        mouth->Resume();
}

// Ends a charge without a volley: no bullet leaves and the stored onComplete is not run.
void BulletSpawner::CancelSequenceFire() {
    if (!IsStatusFiring())
        return;
    statusOption = StatusOption::IDLE;
    SetEyesLightOff();
    StopCharge();
}

void BulletSpawner::SetPosition(Vector3 position, float angle) {
    GetObject()->SetPosition({position.x, position.y, 0});
    GetObject()->SetRotation(Quaternion::Euler(0, 0, angle));
    // The body gets the same pose as the object, so that physics and picture agree.
    if (currentRigidBody) {
        currentRigidBody->SetPosition(position.XY());
        currentRigidBody->SetRotation(angle);
    }
}

void BulletSpawner::SetCollidersIgnored(bool value, const std::vector<Ref<Collider2D>>& colliders) {
    if (!currentCollider)
        return;
    for (const Ref<Collider2D>& other : colliders) {
        if (other)
            currentCollider->Ignore(other, value);
    }
}

void BulletSpawner::SetEyesLightOn() {
    m_EyesAlpha = 1;
    m_EyesStrength = 0;
    for (const Ref<BulletSpawnerEye>& eye : eyes) {
        eye->SetLightAlpha(0);
        eye->SetLightAddStrength(0);
        eye->SetLightVisible(true);
    }
}

void BulletSpawner::SetEyesLightOff() {
    m_EyesAlpha = 0;
    m_EyesStrength = 0;
    for (const Ref<BulletSpawnerEye>& eye : eyes) {
        eye->SetLightAlpha(0);
        eye->SetLightAddStrength(0);
    }
}

// The value is remembered because FadeEyesLightAlpha starts from it.
void BulletSpawner::SetEyesLightAlpha(float value) {
    m_EyesAlpha = value;
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->SetLightAlpha(value);
}

void BulletSpawner::SetEyesLightAddStrength(float value) {
    m_EyesStrength = value;
    for (const Ref<BulletSpawnerEye>& eye : eyes)
        eye->SetLightAddStrength(value);
}

void BulletSpawner::FadeEyesLightAlpha(float value, float startDelay, float duration,
                                       Action<> onComplete) {
    // Two fades at once would both write the alpha, so the earlier one is removed.
    Dudu::ComponentExtensions::RemoveMotionBehavioursById(this, FadeEyesId);
    const auto fade = Dudu::MakeMotion<Dudu::NumberMotion>(
        {duration, Dudu::Quadratic::easeOut, startDelay}, m_EyesAlpha, value);
    fade->onApply.Add(this, [this](float alpha) { SetEyesLightAlpha(alpha); });
    fade->onComplete = std::move(onComplete);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade, std::string(FadeEyesId));
}

}
