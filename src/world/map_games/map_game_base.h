#pragma once

#include "engine/engine.h"
#include "hub/progress/world_events/scheduled_map_game.h"
#include "network/island/network_map_game_handler.h"

namespace Engine {
class TimelinePlayer;
}

namespace Hub {
class MusicDefinition;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace World {

class IslandPlayer;
class MapGameEnroller;
class MapGame_OnlyActiveDuringPlay;
class PlayerInteractable;
class SpawnBeacon;
class VirtualCamera;

/// A line that a game says at a set time of one of its states.
struct MapGameAnnouncement {
    /// Seconds: left on the countdown in the pregame, into the clock otherwise.
    float TimeToAnnouncement = 0;
    std::string Messsage;
    /// Seconds.
    float Duration = 15;
    MapGameState State = MapGameState::ENDED;
    /// To onlookers as well as to the players.
    bool SendToAllPlayers = false;

    MapGameAnnouncement() = default;
    explicit MapGameAnnouncement(std::string text) : Messsage(std::move(text)) {}

    LUM_RECORD(MapGameAnnouncement)
};

/// A results line, picked by how well the local player did.
struct EndGameAnnouncement {
    MapGameAnnouncement Announcement;
    float PerformanceThreshold = 0;
    bool CanPickMultiple = false;

    LUM_RECORD(EndGameAnnouncement)
};

/// What a game loads when enrolment opens; no game fills it.
struct MapGameData {};

/// The base of every map game: one in an island scene for each game type. The game server moves it
/// through its states; every client runs the game's rules and looks from those messages. A game
/// overrides the `Do...` steps and calls the base first unless it says otherwise.
class MapGameBase : public Behaviour, public Hub::IScheduledMapGame {
public:
    using GameEvent = Hub::IScheduledMapGame::GameEvent;

    // OnLocalPlayer_Unenrolled, OnGameState_Changed and OnGameEnd_WithReference come with the
    // schedule's view of a game.
    GameEvent OnLocalPlayer_Enrolled;
    Event<const MapGameData&> OnGameLoad;
    Event<> OnPreGameStart;
    Event<> OnPreGameEnd;
    Event<> OnGameStart;
    Event<> OnGameEnd;

    virtual MapGameType GameType() const = 0;
    /// How well the local player did, for picking the results lines.
    virtual float Performance() const { return 0; }

    /// A joining player's view of a game in progress.
    virtual void SyncSettings(MapGameState state, float timeToStart, float currentTime,
                              const Bytes& settings);

    /// Enrolment opens, `a_PreGameTime` seconds before the start. The event may be none.
    void TriggerBeginMapGame(Hub::WorldEvent mapGameEvent, float preGameTime);
    void TriggerBeginMapGame(float preGameTime);
    void LoadGameData();
    void StartPreGame();
    void EndPregame();
    void StartGame();
    void EndGame();
    virtual void BecomeInactive();
    /// Leaving the room: whatever the game had set up is undone.
    void AbortLocalGame();
    /// Ends the game at once and goes quiet five seconds later. For developers.
    void CHEAT_EndGame();
    /// Ends a game that nobody plays. Returns whether somebody does.
    bool CheckHasPlayers(bool hasGameStarted);

    virtual void EnrolPlayer();
    virtual void UnenrolPlayer();

    bool CanEnrolPlayer() const { return m_GameState == MapGameState::PREGAME; }
    bool IsLocalPlayerEnrolled() const override;
    Ref<IslandPlayer> GetLocalPlayerIfEnrolled() const;
    bool PlayerIsEnrolled(uint32_t ownerId) const;
    /// The island players of those ids who are here, in that order.
    void AddEnrolledPlayers(const std::vector<uint32_t>& ownerIds);
    int GetNumPlayersEnrolled() const { return int(m_EnrolledPlayers.size()); }

    /// Hides the participants, or else everyone else. Nobody is shown by it.
    void HidePlayers(bool hideParticipants);
    void UnhideAllPlayers();
    void HideNewRemotePlayer(Ref<IslandPlayer> player);

    MapGameState GetGameState() const override { return m_GameState; }
    /// Seconds left before the start while in the pregame, else 0.
    float TimeUntilStart() const;
    float CurrentGameTime() const { return m_CurrentGameTime; }
    float CurrentStateTime() const { return m_CurrentGameTime; }
    bool GetIsCinematicActive() const { return IsCinematicActive; }
    Ref<SpawnBeacon> GetMapGameSpawnBeacon() const override { return m_MapGameSpawnBeacon; }
    Hub::WorldEvent GetMapGameEvent() const override { return m_MapGameEvent; }
    const std::vector<Ref<IslandPlayer>>& EnrolledPlayers() const { return m_EnrolledPlayers; }
    float GetEndGameTimer() const { return m_EndGameTimer; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    virtual void DoLoadGameData() {}
    virtual void DoStartPregame();
    virtual void DoEndPregame();
    virtual void DoStartGame();
    virtual void DoEndGame();
    /// Undoes the participant's set-up of `DoStartGame`.
    virtual void CleanupMapGame();
    virtual void ChangeGameState(MapGameState newState);

    virtual void BeginStartCinematic();
    /// Plays a start cinematic, at whose end `EndStartCinematic` runs.
    void PlayStartCinematic(Ref<TimelinePlayer> director);
    virtual void EndStartCinematic(Ref<TimelinePlayer> director);

    virtual void AnnounceToServer(const std::string& message);
    virtual void AnnounceToEnrolledPlayers(const std::string& message);
    /// Each game shows the text in its own way.
    virtual void Announce(const std::string& message) {}
    virtual void HideAnnouncement() {}
    virtual void MakeAnnouncements();
    virtual void GetAnnouncementsForState(MapGameState newState);
    virtual std::vector<MapGameAnnouncement> GetEndGameAnnouncements() const;

    /// -1 when nothing is earned.
    virtual int GetTokensEarnt() const { return -1; }
    virtual int GetExperienceEarnt() const { return -1; }

    virtual void InitialisePlayerCamera();
    virtual void DeinitialisePlayerCamera();

    /// The name of the scene that holds the game, for the analytics.
    std::string IslandName() const;
    /// Where the local participant stands on the ground (x and z), when a report of it is due:
    /// once `timer`, advanced by every frame of play, exceeds `interval`; it then starts again at
    /// 0 and the excess is dropped. None in between, and for an onlooker.
    std::optional<Vector2> PlaceReportDue(float& timer, float interval) const;

    // Set in the scene

    float m_EndGameTimer = 30;
    /// None plays silence.
    Ref<Hub::MusicDefinition> m_PlayMusicDefinition;
    Ref<VirtualCamera> m_PlayerCamera;
    Ref<TimelinePlayer> m_StartCinematic;
    std::vector<MapGameAnnouncement> m_Announcements;
    std::vector<EndGameAnnouncement> m_EndGameAnnouncements;
    std::vector<Ref<MapGameEnroller>> m_Enrollers;
    std::vector<Ref<SceneObject>> m_HiddenInGame;
    std::vector<Ref<SceneObject>> m_EnabledInGame;
    std::vector<Ref<PlayerInteractable>> m_InteractablesDisabledInGame;
    std::vector<Ref<MapGame_OnlyActiveDuringPlay>> m_SceneobjectsOnlyVisibleDuringPlay;
    Ref<SpawnBeacon> m_MapGameSpawnBeacon;
    Ref<vyxEventUI_ScreenObject> m_EndGameScreen;
    Ref<vyxEvent> m_PlayerEnrolled, m_PlayerUnenrolled, m_MapGamePregameStart, m_MapGameFinished,
        m_MapGameStart, m_MapGameEnd;

    // State

    MapGameState m_GameState = MapGameState::INACTIVE;
    /// May fall below 0.
    float m_PreGameTimer = 0;
    float m_CurrentGameTime = 0;
    bool IsCinematicActive = false;
    std::vector<MapGameAnnouncement> m_CurrentStateAnnouncements;
    MapGameAnnouncement m_CurrentAnnouncement;
    int m_CurrentAnnouncementIndex = -1;
    bool m_JustInCaseAnnouncement = false;
    Ref<Hub::MusicDefinition> m_OriginalMusicDefinition;
    Hub::WorldEvent m_MapGameEvent;
    std::vector<Ref<IslandPlayer>> m_EnrolledPlayers;
    MapGameData m_GameData;

private:
    void OnGameTime(float seconds) { m_CurrentGameTime = seconds; }
    void FireIfSet(const Ref<vyxEvent>& designerEvent);
    void PayRewards();
    void CountEveryGameInADay() const;
    void ListenForNewcomers(bool listen);
    bool IsInWindow(const MapGameAnnouncement& announcement) const;
    bool HasWindowPassed(const MapGameAnnouncement& announcement) const;

    bool m_ListensForNewcomers = false;

    LUM_TYPE(MapGameBase)
};

}
