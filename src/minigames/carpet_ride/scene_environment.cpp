#include "minigames/carpet_ride/scene_environment.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneEnvironment, Engine::Behaviour,
             Fields(cameraBounds, timeInfo))

namespace Tellmoor::MagicCarpetRide {

Ref<SceneEnvironment> SceneEnvironment::Find() {
    return FindComponent<SceneEnvironment>();
}

}
