/*
 * Registers the brand's game enum and abstract manager base for reflection.
 */
#include "minigames/traps_and_stones/pellastro_base.h"

LUM_DESCRIBE_ENUM(TrapsAndStones::GameType, NONE, TRAPS_N_STONES)
LUM_DESCRIBE(TrapsAndStones::PellastroMiniGameBaseManager, Dudu::BrandMiniGameBaseManager)
