#include "minigames/vornash/base/vornash_base.h"

LUM_DESCRIBE_ENUM(Vornash::GameType, NONE, HOW_2_MAKE, ZOBO_RACERS)
LUM_DESCRIBE(Vornash::VornashMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Fields(onOptionMenuShown, onOptionMenuHidden))
