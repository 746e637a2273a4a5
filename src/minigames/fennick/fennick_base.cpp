/*
 * Describes the game type enum and the brand's manager base to the engine.
 */
#include "minigames/fennick/fennick_base.h"

LUM_DESCRIBE_ENUM(Fennick::GameType, NONE, SUPER_COLLIDER)
LUM_DESCRIBE(Fennick::FennickMiniGamesBaseManager, Dudu::BrandMiniGameBaseManager)
