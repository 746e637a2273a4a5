#pragma once

#include "minigames/host/mini_game_type.h"
#include "minigames/word_puzzles/spy_hunt/hunt_records.h"
#include "minigames/word_puzzles/spy_hunt/suspect.h"

namespace Engine {
class Scene;
enum class SceneMode;
}

namespace KarvexHunt {

class KarvexHuntMinigame;
class LogBookManager;
class MainMenuGUI;

enum class GameState {
    PRE_HOMEPAGE,
    HOMEPAGE,
    INSTRUCTIONS,
    START,
    SUSPECT_SCREEN,
    MAP,
    MAP_TRANSITION,
    MINIGAME_A,
    MINIGAME_B,
    MINIGAME_C,
    MINIGAME_RESULTS,
    END_HUNT,
    COUNT
};

/// Which of the hunt's clocks runs.
enum class TimerState { PAUSED, MENU, LIGHTBULBS, MEMORY, CRUNCHERS };

/// Where the hunt looks for the outside world. Both point at the local stand-in unless a build
/// says otherwise, so that no look-up stalls a frame.
class HuntSettings final : public DataAsset {
public:
    std::string m_ConnectivityHost = "localhost";
    std::string m_RegistrationAddress;

    LUM_TYPE(HuntSettings)
};

/// Gold, silver and bronze by the hunt's seconds and mistakes.
Minigames::MinigameMedal HuntMedal(int score, int mistakes);
/// The hunt's seconds in the words of the hub's board under its medal: 65 is "1 min 5 s".
std::string HuntTimeText(int score);

/// Owns one hunt: its suspect, cities, clues and filter, which scene comes next, the clocks and
/// the result. It lives under the minigame's lasting object, so every scene of the hunt finds it.
class GameManager final : public Behaviour {
public:
    static Ref<GameManager> Instance() { return s_Instance; }

    void LoadNextScene();
    void GlobalLoadLevel(std::string address);
    void LoadSceneLoadLevel();
    void LoadScene(const std::string& name);
    void StartButtonPressed();
    void StartHunt();

    void SetupSuspectAttributes();
    bool CheckSuspect(const Ref<Suspect>& suspect) const;
    bool CheckFilters() const { return CheckSuspect(TargetKarvex); }
    std::vector<Ref<SuspectAttribute>> GetIncorrectFilters() const;
    void RandomizeKarvexLocation();
    void AddClue();
    std::vector<Clue> Clues() const { return m_Clues; }

    void IncrementMistakes() { ++Mistakes; }
    void ShowCorrectLocation();
    void LoadCorrectLoc();
    void ShowCorrectFilters();
    void CorrectSuspectAndGoToGlobe();
    void RandomiseMinigame();
    /// Empty outside the three puzzle states.
    std::string GetMinigameString() const;

    void GoToSuspectFilterScreen();
    void GoToSuspectOrGlobeScreen();
    void GoToGlobeScreen();
    void GoToMainMenu();
    void EndHunt();
    void QuitButtonPressed();
    void LeaveKarvexHunt();
    void CloseDialogs();
    std::string GetSuspectForceString() const;
    bool HasInternet() const;

    void SetHighScore(std::string_view key, float score);
    float GetHighScore(std::string_view key) const;

    /// The device's records for an ally exchange; nothing in the hunt itself calls them.
    std::vector<Backup> LoadLocalBackups() const { return LoadBackups(UsableBackupKeys); }
    void SaveLocalBackups(const std::vector<Backup>& backups) {
        SaveBackups(UsableBackupKeys, backups);
    }
    std::vector<Backup> LoadLocalGiftableBackups() const { return LoadBackups(GiftableBackupKeys); }
    void SaveLocalGiftableBackups(const std::vector<Backup>& backups) {
        SaveBackups(GiftableBackupKeys, backups);
    }
    std::vector<int> LocallyUsedBackupIDsToProcess() const;
    void SaveLocallyUsedBackupIDsToProcess(const std::vector<int>& ids);
    void AddLocallyUsedBackupIDToProcess(int id);
    void AddLocallyEndedGame(bool success, DateTime endedAt, const std::vector<Backup>& used,
                             int karvexId);

    const std::string& GetUserID() const { return m_UserID; }
    const std::vector<Ref<Location>>& Locations() const { return m_Locations; }
    const std::vector<Ref<Suspect>>& Suspects() const { return suspects; }
    Ref<LogBookManager> LogBook() const { return m_LogBook; }
    float GlobalAnimationSpeedMultiplier() const { return m_GlobalAnimationSpeedMultiplier; }
    const Ref<HuntSettings>& Settings() const { return m_Settings; }

    Ref<Suspect> TargetKarvex;
    int TargetKarvexIndex = 0;
    Ref<Location> CurrentPlayerLocation;
    Ref<Location> CurrentKarvexLocation;
    GameState State = GameState::HOMEPAGE;
    bool HuntInProgress = false;
    bool FinishedMinigame = false;
    std::string LevelToLoad;
    bool m_FinalKarvexGuessed = false;
    bool m_BlockInternet = false;
    bool CorrectCity = false;
    int m_KarvexesCaught = 0;

    std::vector<std::shared_ptr<AttributeToggle>> Traits;
    std::vector<std::shared_ptr<AttributeToggle>> GenderOptions;
    std::vector<std::shared_ptr<AttributeToggle>> HairColourOptions;
    std::vector<std::shared_ptr<AttributeToggle>> TalentOptions;
    std::vector<std::shared_ptr<AttributeToggle>> InterestOptions;
    std::vector<std::shared_ptr<AttributeToggle>> TrademarkOptions;

    Ref<MainMenuGUI> MainMenu;
    int Mistakes = 0;
    float MenuTime = 0;
    float LightBulbsTime = 0;
    float MemoryTime = 0;
    float CrunchersTime = 0;
    float menuTimeMultiplier = 1;
    TimerState CurrentTimerState = TimerState::PAUSED;

    static const std::vector<std::string> m_PlotStrings;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnSceneLoaded(Ref<Scene> scene, SceneMode mode);
    void MinigameFinish();
    void ShowMessage(const std::string& title, const std::string& body, const std::string& button,
                     Action<> action);
    void ResetFilterToClues();
    void ClearFilter();
    void LoadMenuScene(GameState state);

    std::vector<Backup> LoadBackups(const BackupKeys& keys) const;
    void SaveBackups(const BackupKeys& keys, const std::vector<Backup>& backups);
    std::string Key(std::string_view key) const { return m_UserID + std::string(key); }

    static inline Ref<GameManager> s_Instance;

    /// Every key that the hunt keeps on the device starts with this.
    std::string m_UserID = "lumtreeAgent_";
    std::vector<Ref<Location>> m_Locations;
    std::vector<Ref<Suspect>> suspects;
    Ref<LogBookManager> m_LogBook;
    float m_GlobalAnimationSpeedMultiplier = 1;
    std::vector<Clue> m_Clues;
    Ref<Sprite> bronzeMedal;
    Ref<Sprite> silverMedal;
    Ref<Sprite> goldMedal;
    Ref<KarvexHuntMinigame> m_Minigame;
    Ref<HuntSettings> m_Settings;

    friend class GameManagerTest;

    LUM_TYPE(GameManager)
};

}
