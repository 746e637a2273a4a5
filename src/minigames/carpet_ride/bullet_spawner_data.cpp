/*
 * Describes the enumerators and fields of the spawner's volley data by name to the engine's type
 * system, and works out how long a delay lasts. The descriptions sit at file scope, outside any
 * function, so no call here sets them up. The one method reads its own module and keeps nothing
 * between calls.
 */
#include "minigames/carpet_ride/bullet_spawner_data.h"

#include "minigames/framework/util/random_util.h"

namespace Spawning = Tellmoor::MagicCarpetRide;

// These lists are written by hand beside the declarations in the header, so an enumerator or field
// that is added, renamed or removed there has to be changed here as well. The names are the
// members' exact spellings, odd ones included.
LUM_DESCRIBE_ENUM(Spawning::SampleOption, CONSTANT, SEQUENTIAL, RANDOM)
LUM_DESCRIBE_ENUM(Spawning::FireWaitUpdateOption, NONE, SET, TWEEN)
LUM_DESCRIBE_ENUM(Spawning::DistributionType, SCATTER, EVEN)
LUM_DESCRIBE_ENUM(Spawning::ScatterDistributionOption, CONSTANT, RANDOM, OFFSET, PING_PONG, LOOP)
LUM_DESCRIBE_ENUM(Spawning::EvenDistributionOption, ORDERED, RANDOM)
LUM_DESCRIBE_ENUM(Spawning::SpawnType, CONSTANT, RANDOM)
LUM_DESCRIBE_ENUM(Spawning::SampleIndexOption, CONSTANT, RANDOM)
LUM_DESCRIBE_ENUM(Spawning::SequentialStepOption, CONSTANT, RANDOM)
LUM_DESCRIBE_ENUM(Spawning::ValueUpdateOption, ON_START, STEP_START, STEP_UPDATE, STEP_COMPLETE)
LUM_DESCRIBE_ENUM(Spawning::SequenceDelayOption, NONE, CLEAR, RANDOMISE)
LUM_DESCRIBE_RECORD(Spawning::BulletTemplateItem, Fields(id, Template))
LUM_DESCRIBE_RECORD(Spawning::EmitOptionsModule,
                    Fields(isEnabled, sampleOption, Items, Item, fireWaitUpdateOption, fireWaitTime,
                           fireWaitStartDelay, fireWaitDuration, isFireWaitSetToStart,
                           fireWaitTimeStart, fireWaitTimeTarget, limitOption, distributionType,
                           scatterDistributionOption, evenDistributionOption, spawnType, spawnCount,
                           spawnCountRange, isSpawnLooped, angleOffset, angle, angleRange,
                           angleLimitsRange, isRandomAngleStep, angleStepSize, angleStepSizeRange,
                           sampleIndexOption, sampleIndexUpdateOption, sampleIndex,
                           sampleIndexRange, sampleStepOption, sampleStepUpdateOption,
                           sampleStepSize, sampleStepRange))
LUM_DESCRIBE_RECORD(Spawning::VelocityOptionsModule,
                    Fields(isEnabled, linearSpeed, hasTargetSpeed, targetLinearSpeed, velocity))
LUM_DESCRIBE_RECORD(Spawning::RepeatOptionsModule,
                    Fields(isEnabled, isRandom, loopCount, loopCountRange))
LUM_DESCRIBE_RECORD(Spawning::TargetOptionModule,
                    Fields(isEnabled, name, isWeighted, isRandomWeight, weight, weightRange))
LUM_DESCRIBE_RECORD(Spawning::DelayOptionModule,
                    Fields(isEnabled, isRandom, onRepeatOption, time, timeRange))
LUM_DESCRIBE(Spawning::BulletSpawnerParamDataAsset, Engine::DataAsset,
             Fields(id, emitOptions, velocityOptions, repeatOptions, targetOptions, startDelay,
                    endDelay))
LUM_DESCRIBE_ENUM(Spawning::BulletSpawnerModifierData::ParameterName, FIRE_ANGLE)
LUM_DESCRIBE_ENUM(Spawning::BulletSpawnerModifierData::UpdateOption, SET, OFFSET)
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnerModifierData,
                    Fields(id, parameterName, updateOption, target, offset))
LUM_DESCRIBE_ENUM(Spawning::BulletSpawnerSequenceItem::RepeatOption, NONE, CONSTANT, RANDOM)
LUM_DESCRIBE_RECORD(Spawning::BulletSpawnerSequenceItem,
                    Fields(hasDelay, startDelay, endDelay, hasModififers, startModifiers,
                           updateModifiers, completeModifiers, applyParams, paramObject,
                           repeatOption, repeatCount, repeatCountRange, hasEvents, onStarted,
                           isFireEventLimited, fireEventCount, onFireStarted, onFireCompleted,
                           onCompleted))

namespace Tellmoor::MagicCarpetRide {

// The result is not stored, so with isRandom set two calls for the same pass can give two
// different delays; a caller that needs the value twice has to keep it. onRepeatOption plays no
// part in the draw.
float DelayOptionModule::Draw() const {
    // Tested first, so that values left in a disabled module have no effect: with isEnabled false
    // and time 2 the delay is 0, not 2.
    if (!isEnabled)
        return 0;
    // Just one of the two settings counts. With time 2 and a timeRange of 0.5 to 1.5, a fixed
    // delay is 2, while a random one lies between 0.5 and 1.5 and ignores time.
    return isRandom ? Dudu::RandomUtil::GetRange(timeRange.min, timeRange.max) : time;
}

}
