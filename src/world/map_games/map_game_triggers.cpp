/*
 * Marks a map game as due, with variants for a developer's button, a timer and the event schedule.
 * On creation, a trigger without a type takes that of a map game on its own object. The timer and
 * the schedule raise the local mark, whereas the button sends a message to the server and leaves
 * the mark alone.
 */
#include "world/map_games/map_game_triggers.h"

#include "hub/progress/world_events/world_events_manager.h"
#include "network/manager/network_manager.h"
#include "network/wire/island_messages.h"
#include "world/map_games/map_game_data_model.h"
#include "world/map_games/map_game_manager.h"

LUM_DESCRIBE(World::MapGameTrigger, Engine::Behaviour, Fields(m_MapGameType),
             Methods(Trigger, ResetTrigger))
LUM_DESCRIBE(World::MapGame_RemoteTrigger, World::MapGameTrigger, Methods(TriggerRemotely))
LUM_DESCRIBE(World::MapGame_DEBUG_TimedTrigger, World::MapGameTrigger, Fields(TimeUntilTrigger))
LUM_DESCRIBE(World::MapGame_WorldEventTrigger, World::MapGameTrigger)

namespace World {

using namespace NetworkMessages_Lumtree;

void MapGameTrigger::AssignTriggerToMapGame(Ref<MapGameBase> mapGame) {
    if (mapGame)
        m_MapGameType = mapGame->GameType();
}

void MapGameTrigger::CheckAttachedToMapGame() {
    // The value 0 counts as unset, so a type already set on the trigger wins over that of the game
    // beside it.
    if (m_MapGameType != MapGameType(0))
        return;
    if (const Ref<MapGameBase> game = GetComponent<MapGameBase>())
        AssignTriggerToMapGame(game);
}

void MapGame_RemoteTrigger::OnCreate() {
    MapGameTrigger::OnCreate();
    GetObject()->SetActive(false);
    // The end button is a sibling found by name, so renaming it in the scene would leave it
    // visible.
    if (const Ref<SceneObject> parent = GetObject()->GetParent()) {
        if (const Ref<SceneObject> endButton = parent->FindChild("EndMapGameButton"))
            endButton->SetActive(false);
    }
}

void MapGame_RemoteTrigger::TriggerRemotely() {
    NetworkManager::Instance()->SendNetworkMessage(MAPGAME_START_ENROLL, {m_MapGameType, 0, {}});
}

void MapGame_DEBUG_TimedTrigger::OnStart() {
    StartRoutine(TriggerLater());
}

Routine MapGame_DEBUG_TimedTrigger::TriggerLater() {
    co_await Seconds(TimeUntilTrigger);
    Trigger();
}

void MapGame_WorldEventTrigger::OnFrame() {
    const Ref<Hub::WorldEventsManager> events = Hub::WorldEventsManager::Instance();
    if (!events)
        return;
    const Hub::WorldEvent next = events->TryGetNextScheduledMapGameForType(m_MapGameType);
    if (!next)
        return;
    const Ref<MapGameDataModel> model = next->Model.As<MapGameDataModel>();
    // An event exactly 80 seconds away does not fire yet, one 79.9 seconds away does, and one
    // already past is skipped.
    if (!model || model->GetMapGameType() != m_MapGameType || next->HasPassed() ||
        next->GetRealTimeUntilEvent().GetTotalSeconds() >= LeadTime)
        return;
    const Ref<MapGameManager> manager = MapGameManager::Instance();
    const Ref<MapGameBase> current = manager ? manager->GetCurrentMapGame() : nullptr;
    // A round in play only holds the trigger back: the test is repeated on the next frame, and the
    // event can still fire if its time has not passed when the round ends.
    if (current && current->GetGameState() == MapGameState::PLAYING)
        return;
    // Stored before the mark goes up, so GetWorldEvent already names the event. Both steps repeat
    // on each frame while the conditions hold, so a ResetTrigger in that window does not last.
    WorldEventObject = next;
    Trigger();
}

}
