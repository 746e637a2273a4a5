#pragma once

#include "minigames/dragon/race/hud_widgets.h"

namespace DragonRacing {

/// The race's screen: the panels that stay during a race, and the layers into which every
/// message and menu of the race is made.
class DragonRacingHud : public Behaviour {
public:
    Ref<DragonRacingLapProgress> lapProgress;
    Ref<DragonRacingClock> clock;
    Ref<DragonRacingPlayerRaceProgress> raceProgress;
    Ref<DragonRacingPlayerControls> playerControls;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> leftContentsTransform;
    Ref<SceneObject> rightContentsTransform;
    Ref<SceneObject> middleContentsTransform;

    LUM_TYPE(DragonRacingHud)
};

}
