#pragma once

#include "engine/engine.h"

/// The chance that sounds draw from: which clip, pitch, volume, pan and delay a sound gets, and
/// when an idle sound comes. It stands apart from the game's, so that whether a sound played moves
/// none of the game's later draws; in a seeded run it starts from the run's seed.
namespace Hub::SoundChance {

RandomGenerator& Generator();
/// In 0..1, both ends included.
float Value();
/// Includes `max`.
float Range(float min, float max);
/// Excludes `top`; gives `min` when they are equal.
int Range(int min, int top);

}
