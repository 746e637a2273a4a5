#pragma once

#include "engine/engine.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "support/engine_test.h"

namespace Brinkwell::FireRescue {

/// The game's manager on its shipped data.
inline Ref<FireRescueGameManager> SpawnManager() {
    return Instantiate(Template::Parse("{name: Manager, components: {Brinkwell.FireRescue."
                                       "FireRescueGameManager: {gameData: "
                                       "minigames/brinkwell/fire_rescue/game_data}}}"))
        ->GetComponent<FireRescueGameManager>();
}

/// The game's manager on its shipped data, with its screens on a canvas of their own, as the tests
/// of a level in play begin over a fresh profile of their own.
inline Ref<FireRescueGameManager> SpawnManagerWithCanvas() {
    const Ref<FireRescueGameManager> manager = SpawnManager();
    manager->canvasTransform = Instantiate(Template::Parse("{name: Canvas, from: ui/canvas}"));
    return manager;
}

/// The base of the tests of one part of the game beside its manager on the shipped data, which
/// each test's own set-up then joins its parts to.
class ManagerTest : public EngineTest {
protected:
    Ref<FireRescueGameManager> manager = SpawnManager();
};

}
