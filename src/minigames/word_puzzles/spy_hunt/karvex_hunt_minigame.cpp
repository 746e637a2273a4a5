/*
 * Describes KarvexHuntMinigame, whose behaviour sits inline in its class, to the engine.
 */
#include "minigames/word_puzzles/spy_hunt/karvex_hunt_minigame.h"

LUM_DESCRIBE(KarvexHunt::KarvexHuntMinigame, Minigames::MiniGameBase)
