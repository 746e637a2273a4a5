/*
 * Describes the brand's game enum and manager base through LUM_DESCRIBE macros.
 */
#include "minigames/carpet_ride/brand/tellmoor_base.h"

LUM_DESCRIBE_ENUM(Tellmoor::GameType, NONE, MAGIC_CARPET_RIDE)
LUM_DESCRIBE(Tellmoor::TellmoorMiniGameBaseManager, Dudu::BrandMiniGameBaseManager)
