#pragma once

#include "hub/progress/world_events/world_event_object.h"
#include "network/wire/map_games/map_game_type.h"

namespace World {

class MapGameBase;

/// Marks that a map game is due. Nothing reads the mark: the game server opens enrolment on its own
/// schedule, and a scene may use the mark as it likes.
class MapGameTrigger : public Behaviour {
public:
    MapGameType GameType() const { return m_MapGameType; }
    virtual bool CheckTrigger() const { return m_isTriggered; }
    virtual void Trigger() { m_isTriggered = true; }
    virtual void ResetTrigger() { m_isTriggered = false; }
    void AssignTriggerToMapGame(Ref<MapGameBase> mapGame);

protected:
    /// Takes the type of a map game on the same object when none is set.
    void CheckAttachedToMapGame();
    void OnCreate() override { CheckAttachedToMapGame(); }

    MapGameType m_MapGameType = MapGameType(0);
    bool m_isTriggered = false;

    LUM_TYPE(MapGameTrigger)
};

/// A developer's button that asks the server to open a game's enrolment.
class MapGame_RemoteTrigger : public MapGameTrigger {
public:
    void TriggerRemotely();

private:
    void OnCreate() override;

    LUM_TYPE(MapGame_RemoteTrigger)
};

/// Goes off a while after it starts. For developers.
class MapGame_DEBUG_TimedTrigger : public MapGameTrigger {
    void OnStart() override;
    Routine TriggerLater();

    float TimeUntilTrigger = 15;

    LUM_TYPE(MapGame_DEBUG_TimedTrigger)
};

/// Goes off when the schedule's next game of its type is less than the lead time away.
class MapGame_WorldEventTrigger : public MapGameTrigger {
public:
    /// Seconds before a scheduled game's start.
    static constexpr double LeadTime = 80;

    const Hub::WorldEvent& GetWorldEvent() const { return WorldEventObject; }

private:
    void OnFrame() override;

    Hub::WorldEvent WorldEventObject;

    LUM_TYPE(MapGame_WorldEventTrigger)
};

}
