#pragma once

// Trophies for being somewhere: dressed a certain way, seated, or in company.

#include "engine/physics3d/collider.h"
#include "world/player/unlock_requirement.h"

namespace World {

/// Awards a trophy to the local player who meets its requirement inside its volume: on entering,
/// on changing clothes there, or by the emote or roll that it asks for.
class TrophyTrigger : public Behaviour, public TriggerListener {
public:
    void GiveTrophy();

private:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    std::string m_TrophyToUnlock;
    UnlockRequirement m_UnlockRequirement;

    LUM_TYPE(TrophyTrigger)
};

/// Awards a trophy on entering, or only to a player in one of the four fairy-tale outfits. For any
/// other condition use `TrophyTrigger`.
class TrophyTriggerVolume : public Behaviour, public TriggerListener {
    void OnOverlapBegin(Ref<Collider> other) override;

    std::string m_trophyToUnlock;
    bool m_NeedsFairyTaleOutfit = false;

    LUM_TYPE(TrophyTriggerVolume)
};

/// Counts the local player's sitting down inside its volume: for a trophy each time, or for a daily
/// goal once for each seat.
class SittableTrophyTrigger : public Behaviour, public TriggerListener {
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;
    void OnPlayerSeated(Ref<IslandPlayer> player);

    bool m_DailyGoal = false;
    std::string m_TrophyID;

    LUM_TYPE(SittableTrophyTrigger)
};

/// Awards the local player whenever somebody sits down and enough players then sit near it.
class MultiplayerSittableTrophyTrigger : public Behaviour {
    void OnCreate() override;
    void CheckTrophy(Ref<IslandPlayer> player);

    std::string m_TrophyName;
    int m_NumberOfPlayers = 1;
    float m_MaxDistance = 10;

    LUM_TYPE(MultiplayerSittableTrophyTrigger)
};

/// Awards a trophy when a group's island holds as many players as the group may have.
class CircleIslandPlayerCountTrophyCheck : public Behaviour {
public:
    int GetPlayerCount() const { return m_ActualPlayerCount.value_or(m_DefaultPlayerCount); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ListenForNewcomers(bool listen);
    void OnPlayerListed(Ref<IslandPlayer> player);
    void CheckTrophy() const;

    int m_DefaultPlayerCount = 50;
    std::optional<int> m_ActualPlayerCount;
    bool m_IsFetchingPlayerCap = false;

    LUM_TYPE(CircleIslandPlayerCountTrophyCheck)
};

}
