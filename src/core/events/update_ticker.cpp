#include "core/events/update_ticker.h"

#include "core/spawning/vyx_scene_spawner.h"

LUM_DESCRIBE(Core::UpdateTicker, Engine::Behaviour)

namespace Core {

Ref<UpdateTicker> UpdateTicker::Get() {
    return vyxSceneSpawner::GetInstance<UpdateTicker>(true);
}

}
