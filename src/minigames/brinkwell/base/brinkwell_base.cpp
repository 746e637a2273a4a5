#include "minigames/brinkwell/base/brinkwell_base.h"

LUM_DESCRIBE_ENUM(Brinkwell::GameType, NONE, CONSTELLATION_NAVIGATION, FIRE_RESCUE, MAZE_NAVIGATION)
LUM_DESCRIBE(Brinkwell::BrinkwellMiniGameBaseManager, Dudu::BrandMiniGameBaseManager)
