#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/util/math_util.h"

namespace Tellmoor::MagicCarpetRide {

/// Ranges to draw from, both ends included; `[min, max]` in content.
using FloatRange = Dudu::MinMaxRange;
using IntRange = Dudu::MinMaxIntRange;

enum class SampleOption { CONSTANT = 0, SEQUENTIAL = 1, RANDOM = 2 };
enum class FireWaitUpdateOption { NONE = 0, SET = 1, TWEEN = 2 };
enum class DistributionType { SCATTER = 0, EVEN = 1 };
enum class ScatterDistributionOption {
    CONSTANT = 0,
    RANDOM = 1,
    OFFSET = 2,
    PING_PONG = 3,
    LOOP = 4
};
enum class EvenDistributionOption { ORDERED = 0, RANDOM = 1 };
enum class SpawnType { CONSTANT = 0, RANDOM = 1 };
enum class SampleIndexOption { CONSTANT = 0, RANDOM = 1 };
enum class SequentialStepOption { CONSTANT = 0, RANDOM = 1 };
enum class ValueUpdateOption { ON_START = 0, STEP_START = 1, STEP_UPDATE = 2, STEP_COMPLETE = 3 };
enum class SequenceDelayOption { NONE = 0, CLEAR = 1, RANDOMISE = 2 };

/// `EmitLimitOption` flags.
namespace EmitLimitOption {
inline constexpr int ANGLE_RANGE = 1;
inline constexpr int FIRE_ANGLE = 2;
/// Has no effect.
inline constexpr int COUNT = 4;
}

/// One kind of bullet a volley may fire.
struct BulletTemplateItem {
    std::string id;
    Ref<Template> Template;

    LUM_RECORD(BulletTemplateItem)
};

/// How a volley's bullets are chosen, counted and spread.
struct EmitOptionsModule {
    /// A disabled module makes the step a wait: nothing is fired.
    bool isEnabled = true;
    SampleOption sampleOption = SampleOption::CONSTANT;
    std::vector<BulletTemplateItem> Items;
    BulletTemplateItem Item;
    FireWaitUpdateOption fireWaitUpdateOption = FireWaitUpdateOption::NONE;
    float fireWaitTime = 1.5f;
    float fireWaitStartDelay = 0;
    float fireWaitDuration = 0;
    bool isFireWaitSetToStart = false;
    float fireWaitTimeStart = 0;
    float fireWaitTimeTarget = 0;
    /// `EmitLimitOption` flags.
    int limitOption = 0;
    DistributionType distributionType = DistributionType::SCATTER;
    ScatterDistributionOption scatterDistributionOption = ScatterDistributionOption::CONSTANT;
    EvenDistributionOption evenDistributionOption = EvenDistributionOption::ORDERED;
    SpawnType spawnType = SpawnType::CONSTANT;
    int spawnCount = 8;
    IntRange spawnCountRange;
    /// An even fan that closes on itself, round the full circle.
    bool isSpawnLooped = true;
    /// Degrees.
    float angleOffset = 0;
    float angle = 0;
    FloatRange angleRange;
    FloatRange angleLimitsRange;
    bool isRandomAngleStep = false;
    float angleStepSize = 0;
    FloatRange angleStepSizeRange;
    SampleIndexOption sampleIndexOption = SampleIndexOption::CONSTANT;
    ValueUpdateOption sampleIndexUpdateOption = ValueUpdateOption::ON_START;
    int sampleIndex = 0;
    IntRange sampleIndexRange;
    SequentialStepOption sampleStepOption = SequentialStepOption::CONSTANT;
    ValueUpdateOption sampleStepUpdateOption = ValueUpdateOption::STEP_UPDATE;
    int sampleStepSize = 1;
    IntRange sampleStepRange;

    int ItemsCount() const {
        return sampleOption == SampleOption::CONSTANT ? 1 : int(Items.size());
    }

    LUM_RECORD(EmitOptionsModule)
};

struct VelocityOptionsModule {
    bool isEnabled = false;
    float linearSpeed = 20;
    bool hasTargetSpeed = false;
    float targetLinearSpeed = 0;
    /// How fast a bullet's speed nears its target.
    float velocity = 5;

    LUM_RECORD(VelocityOptionsModule)
};

struct RepeatOptionsModule {
    bool isEnabled = false;
    bool isRandom = false;
    int loopCount = 0;
    IntRange loopCountRange;

    LUM_RECORD(RepeatOptionsModule)
};

/// Aims a volley at a point that a spawner behaviour keeps up to date. The weights have no effect.
struct TargetOptionModule {
    bool isEnabled = false;
    std::string name;
    bool isWeighted = false;
    bool isRandomWeight = false;
    float weight = 0;
    FloatRange weightRange;

    LUM_RECORD(TargetOptionModule)
};

struct DelayOptionModule {
    bool isEnabled = false;
    bool isRandom = false;
    SequenceDelayOption onRepeatOption = SequenceDelayOption::NONE;
    float time = 0;
    FloatRange timeRange;

    /// The delay for a pass: 0 while disabled.
    float Draw() const;

    LUM_RECORD(DelayOptionModule)
};

/// The parameters of a volley. Its id keys the spawner's sequential sampling, so each asset has
/// its own.
class BulletSpawnerParamDataAsset : public DataAsset {
public:
    std::string id;
    EmitOptionsModule emitOptions;
    VelocityOptionsModule velocityOptions;
    RepeatOptionsModule repeatOptions;
    TargetOptionModule targetOptions;
    DelayOptionModule startDelay;
    DelayOptionModule endDelay;

    LUM_TYPE(BulletSpawnerParamDataAsset)
};

/// Part of the data format of a step; the spawner does not act on it.
struct BulletSpawnerModifierData {
    enum class ParameterName { FIRE_ANGLE = 0 };
    enum class UpdateOption { SET = 0, OFFSET = 1 };

    std::string id;
    ParameterName parameterName = ParameterName::FIRE_ANGLE;
    UpdateOption updateOption = UpdateOption::SET;
    float target = 0;
    float offset = 0;

    LUM_RECORD(BulletSpawnerModifierData)
};

/// One step of a spawner's list: a wait, a charge and a volley.
struct BulletSpawnerSequenceItem {
    enum class RepeatOption { NONE = 0, CONSTANT = 1, RANDOM = 2 };

    bool hasDelay = false;
    float startDelay = 0;
    float endDelay = 0;
    bool hasModififers = false;
    std::vector<BulletSpawnerModifierData> startModifiers;
    std::vector<BulletSpawnerModifierData> updateModifiers;
    std::vector<BulletSpawnerModifierData> completeModifiers;
    /// Gates the sequential sampling's start-up.
    bool applyParams = false;
    Ref<BulletSpawnerParamDataAsset> paramObject;
    RepeatOption repeatOption = RepeatOption::NONE;
    int repeatCount = 0;
    IntRange repeatCountRange;
    bool hasEvents = false;
    Event<> onStarted;
    bool isFireEventLimited = false;
    int fireEventCount = 0;
    Event<> onFireStarted;
    Event<> onFireCompleted;
    Event<> onCompleted;

    LUM_RECORD(BulletSpawnerSequenceItem)
};

}
