#include "minigames/dragon/race/hud.h"

LUM_DESCRIBE(DragonRacing::DragonRacingHud, Engine::Behaviour,
             Fields(lapProgress, clock, raceProgress, playerControls, contentsTransform,
                    messagesTransform, leftContentsTransform, rightContentsTransform,
                    middleContentsTransform))
