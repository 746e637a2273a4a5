#pragma once

#include "engine/base/random.h"
#include "network/wire/map_games/hot_dog_scramble_messages.h"
#include "world/map_games/hot_dogs/hot_dog_pieces.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/map_game_ui_base.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace World {

/// The hot dog scramble's HUD: the tug of war between the two teams, the player's own deliveries,
/// their team's portrait frame and, at the start, which team they are on.
class MapGame_UI_HotDogScramble : public MapGame_UI_Base {
public:
    void StartGame() override;
    void EndGame() override;
    void UpdateScoreUI(int ketchup, int mustard, int localScore);

private:
    Routine ShowTeamBanner(bool isMustard);

    Ref<MapGame_VRNA_HotDogScramble> m_MapGame;
    /// Its right anchor is Team Ketchup's share of the deliveries.
    Ref<SceneObject> m_KetchupBar;
    Ref<Text> m_KetchupText, m_MustardText, m_PlayerScoreText;
    Ref<Image> m_PlayerPortraitFrame;
    Ref<Sprite> m_KetchupPortraitFrame, m_MustardPortraitFrame;
    Ref<Text> m_TeamText;

    LUM_TYPE(MapGame_UI_HotDogScramble)
};

/// The hot dog scramble: the players form Team Ketchup and Team Mustard, catch the running hot dogs
/// of their own kind and carry them to a drop-off point. The other kind dazes a player who runs
/// into it, and a giant foot stomps down now and then; either makes a carrier drop their hot dog.
class MapGame_VRNA_HotDogScramble : public MapGameBase, public IMapGameHandler {
public:
    /// Seconds of game time.
    static constexpr float CINEMATIC_DURATION = 11.7f;

    struct PlayerData {
        Ref<MapGame_VRNA_HotDogScramble_HotDog> CurrentHotdog;
        bool IsMustard = false;
        Ref<SceneObject> TeamIndicator;
        int Score = 0;
    };

    MapGameType GameType() const override { return MapGameType::VRNA_HOTDOGSCRAMBLE; }

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;

    /// The record of a player, made when missing.
    PlayerData& GetPlayerData(uint32_t ownerId);
    void DazeLocalPlayer();
    void CrushLocalPlayer();
    void DropoffHotdog();
    void OnHotdogDrop(uint32_t ownerId, Vector3 position);
    /// A tap of the local player on a hot dog.
    void TryPickup(Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog, Ref<IslandPlayer> player);

    // From the server
    void InitializeHotdogs(const HotDogScrambleInitializeHotdogsModel& model);
    void ApplyPickup(int hotdogId, uint32_t ownerId);
    void ApplyDaze(uint32_t ownerId, Vector3 position);
    void ApplyCrush(uint32_t ownerId, Vector3 position);
    void ApplyDelivery(const HotDogScrambleDropoffHotdogModel& model);
    void SetHotdogDestination(const HotDogScrambleHotdogDestinationModel& model);
    void StopHotdog(int hotdogId);

    const std::vector<Ref<MapGame_VRNA_HotDogScramble_HotDog>>& GetHotdogs() const {
        return m_Hotdogs;
    }
    int GetKetchupScore() const { return m_KetchupScore; }
    int GetMustardScore() const { return m_MustardScore; }
    bool HasGameStarted() const { return m_GameStarted; }
    bool IsTemporarilyHoldingHotdog() const { return m_TemporarilyHoldingHotdog; }
    bool HasSentDropoff() const { return m_SentDropoffMessage; }
    int TimesDazed() const { return m_NumTimesLocalPlayerDazed; }
    int TimesStomped() const { return m_NumTimesLocalPlayerStomped; }
    Vector2 GetPlayfieldBounds() const { return m_PlayfieldBounds; }
    /// A place on the playfield, given as fractions of its width and depth, around `origin`.
    Vector3 FromPlayfield(Vector2 fraction, Vector3 origin) const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void EndStartCinematic(Ref<TimelinePlayer> director) override;
    /// Also when the room is lost in play, and for onlookers: takes away what the game made.
    void CleanupMapGame() override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override { return 2 * GetTokensEarnt(); }

private:
    void OnDaze(const HotDogScrambleDazePlayerModel& model) {
        ApplyDaze(model.m_PlayerID, model.m_Position);
    }
    void OnCrush(const HotDogScrambleCrushPlayerModel& model) {
        ApplyCrush(model.m_PlayerID, model.m_Position);
    }
    void OnPickupMessage(const HotDogScramblePickupHotdogModel& model) {
        ApplyPickup(model.m_HotdogID, model.m_PlayerID);
    }
    void OnStopMessage(const IntModel& model) { StopHotdog(model.m_Value); }
    void PickupLocally(Ref<MapGame_VRNA_HotDogScramble_HotDog> hotdog);
    Ref<MapGame_VRNA_HotDogScramble_HotDog> MakeHotdog(bool isMustard, int id, Vector3 at);
    Ref<MapGame_VRNA_HotDogScramble_HotDog> HotdogById(int hotdogId) const;
    void PlacePlayers(const BeginMapGameModel& model);
    void FormTeams();
    void ScheduleStomps();
    void AnnounceWinner();
    void ShowResults();
    void ClearHotdogs();
    /// The hot dogs, the team markers and the records go, and nobody is left holding a hot dog.
    void ClearPlayfield();
    uint32_t LocalOwnerId() const;
    static Ref<IslandPlayer> FindPlayer(uint32_t ownerId);
    static void SetAvatarBool(const Ref<IslandPlayer>& player, std::string_view name, bool value);
    static void SetAvatarTrigger(const Ref<IslandPlayer>& player, const std::string& name);
    Routine Stomp(float x, float z, float turn, float landing);
    Routine RecoverFromCrush(uint32_t ownerId);

    // Set in the scene
    Ref<SceneObject> m_GameEndTeleportPoint;
    float m_DazeCooldown = 1;
    Ref<MapGame_VRNA_HotDogScramble_HotDog> m_KetchupHotdogTemplate, m_MustardHotdogTemplate;
    Ref<SceneObject> m_HotdogParent;
    float m_StompCooldown = 20;
    Ref<MapGame_VRNA_HotDogScramble_Foot> m_FootTemplate;
    float m_StompWarningTime = 3;
    float m_StompAnimationDuration = 1;
    Ref<Text> m_SpeechBubble;
    Ref<MapGame_UI_HotDogScramble> m_UI;
    Ref<SceneObject> m_KetchupTeamIndicatorTemplate, m_MustardTeamIndicatorTemplate;
    Ref<Hub::SoundDefinition> m_StompWarningSFX, m_StompSFX, m_HotDogCollisionSFX,
        m_HotDogDroppedSFX, m_HotDogDroppedOffSFX, m_HotDogPickedUpSFX;

    // From the game's data file, which the server reads too
    float m_Duration = 120;
    Vector2 m_PlayfieldBounds{5, 5};

    // State
    std::map<uint32_t, PlayerData> m_PlayerData;
    std::vector<Ref<MapGame_VRNA_HotDogScramble_HotDog>> m_Hotdogs;
    int m_KetchupScore = 0;
    int m_MustardScore = 0;
    bool m_TemporarilyHoldingHotdog = false;
    bool m_SentDropoffMessage = false;
    /// The hot dog that the local player dropped while its delivery was on its way: the server
    /// may still count it.
    Ref<MapGame_VRNA_HotDogScramble_HotDog> m_DroppedWhileDelivering;
    /// Hot dogs that the local player dropped and has not claimed since. The server's answer to
    /// an earlier claim may still give one to them, but their drop, sent after, frees it there.
    std::vector<Ref<MapGame_VRNA_HotDogScramble_HotDog>> m_DroppedByLocalPlayer;
    bool m_GameStarted = false;
    bool m_hasPlayerBeenDazed = false;
    float m_CurrentDazeCooldown = 0;
    std::optional<Engine::RandomGenerator> m_StompRandom;
    float m_StompTimestamp = 0;
    int m_NumTimesLocalPlayerDazed = 0;
    int m_NumTimesLocalPlayerStomped = 0;

    LUM_TYPE(MapGame_VRNA_HotDogScramble)
};

}
