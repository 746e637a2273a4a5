#pragma once

#include "engine/physics3d/collider.h"
#include "hub/progress/world_events/scheduled_map_game.h"
#include "world/dialogue/npc_dialogue.h"

namespace World {

class IslandPlayer;
class MapGameBase;

/// What lets players ask to join a map game while it is in its pregame. It only asks: the game
/// server decides who plays.
class MapGameEnroller : public Behaviour {
public:
    virtual void StartEnrolling() { m_isEnrolling = true; }
    virtual void StopEnrolling() { m_isEnrolling = false; }
    /// The request always stands for this client's own player.
    virtual void EnrolPlayer(Ref<IslandPlayer> player);
    virtual void UnenrolPlayer(Ref<IslandPlayer> player);
    bool IsEnrolling() const { return m_isEnrolling; }

protected:
    bool m_isEnrolling = false;

    LUM_TYPE(MapGameEnroller)
};

/// A patch of ground that enrols the local player who walks into it.
class MapGame_EnrolmentZone : public MapGameEnroller, public TriggerListener {
public:
    void StartEnrolling() override;
    void StopEnrolling() override;

private:
    void OnStart() override;
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    /// The local player's avatar that the body belongs to, or none.
    static Ref<IslandPlayer> LocalPlayerOf(const Ref<Collider>& body);

    Ref<Collider> m_Collider;

    LUM_TYPE(MapGame_EnrolmentZone)
};

/// A story character whose dialogue offers to join the game and to leave it.
class MapGame_NPCEnroller : public MapGameEnroller {
public:
    void StartEnrolling() override;
    void StopEnrolling() override;
    void EnrolPlayer(Ref<IslandPlayer> player) override;
    void UnenrolPlayer(Ref<IslandPlayer> player) override;

    void ResetDialogue();

private:
    void OnStart() override;
    void OverrideDialogue();
    void SetEnrolledState(Ref<IslandPlayer> player);
    void SetUnenrolledState(Ref<IslandPlayer> player);
    void OnLocalPlayerEnrolledStateChanged(Ref<Hub::IScheduledMapGame> mapGame);
    void SetOptions(std::vector<NPCDialogueOption> options);
    void CloseDialogue();
    void SetObjectsActive(bool active);
    Ref<MapGameBase> CurrentGame() const;

    NPCDialogueOption m_EnrolDialogue, m_UnenrolDialogue, m_DuringPlayDialogue;
    std::vector<Ref<SceneObject>> m_ObjectsToDisableWhileEnrolled;

    Ref<NPCDialogue> m_OverrideTarget;
    std::vector<NPCDialogueOption> m_OverriddenDialogue;
    /// The game whose end gives the character its own words back.
    Ref<MapGameBase> m_ListenedGame;

    LUM_TYPE(MapGame_NPCEnroller)
};

/// The join option's answer.
class MapGame_EnrolPlayer_DialogueResponse : public NPCDialogueResponseEvent {
public:
    void Callback(Ref<NPCDialogue> dialogue) override;

    LUM_TYPE(MapGame_EnrolPlayer_DialogueResponse)
};

/// The leave option's answer.
class MapGame_UnenrolPlayer_DialogueResponse : public NPCDialogueResponseEvent {
public:
    void Callback(Ref<NPCDialogue> dialogue) override;

    LUM_TYPE(MapGame_UnenrolPlayer_DialogueResponse)
};

}
