/*
 * Makes the ticker at every start, before the first scene, so its events run without anyone asking
 * for it.
 */
#include "core/events/update_ticker.h"

#include "core/spawning/vyx_scene_spawner.h"

LUM_DESCRIBE(Core::UpdateTicker, Engine::Behaviour)
LUM_AT_EVERY_START(BeforeFirstScene, [] { Core::UpdateTicker::Get(); })

namespace Core {

Ref<UpdateTicker> UpdateTicker::Get() {
    return vyxSceneSpawner::GetInstance<UpdateTicker>(true);
}

}
