#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/runtime/stopwatch.h"
#include "minigames/host/mini_game_type.h"

#include "engine/engine.h"

namespace Engine {
class Animator;
class AnimatorGraph;
class Image;
class Slider;
}

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

class CameraControllerScript;
class DropItemScript;
class MiniGameController;
class UICanvasScript;
enum class DebugLine : int;
class GrimboCharacterScript;
class PlayerCharacterScript;

/// The catching game's round cycle: Grimbo throws point items, books and penalty items down at a
/// rate that rises within and between timed rounds; the avatar catches them for points, and every
/// point item that reaches the floor fills the Spook-O-Meter until it runs over and the game ends.
/// The round cycle is in game_controller.cpp, the drops in game_controller_drops.cpp, catches and
/// misses in game_controller_catches.cpp. One a scene, reached through `Current`.
class GameController : public Behaviour {
public:
    static constexpr int GOLD_SCORE = 1000;
    static constexpr int SILVER_SCORE = 500;
    static constexpr int BRONZE_SCORE = 100;

    static Ref<GameController> Current() { return s_Current; }
    static Minigames::MinigameMedal MedalFor(int score);

    void StartNewGame();
    void GetAvatarLocal(bool local);
    void PresentAvatarOnGameStart();
    void StartNextLevel();
    void PauseGame();
    void ResumeGame();
    void PauseLevelTimers();
    void ResumeLevelTimers();
    void ResetLevelTimers();
    void ResetGame();
    void GameIsOver();
    void ShowFinalScore();
    void CheckHighScore();
    /// Hands the hub the game's result; the add-high-score panel's close comes here too.
    void EndWithResult(int score, Minigames::MinigameMedal medal);
    /// The medal of the game just over, for the add-high-score panel to end with.
    Minigames::MinigameMedal GetFinalMedal() const { return m_FinalMedal; }
    void ProceedToMainMenu();
    /// The hub's hooks, which outlive this scene.
    void SetMiniGameController(Ref<MiniGameController> controller) {
        miniGameController = controller;
    }
    void StartGameTutorial();
    /// Ends a running penalty and power-up at once, and stops a break's text, before pausing.
    void PauseGameFromMenu();

    // The breaks of the penalties and power-ups, in game_controller_breaks.cpp.
    void PenaltyOnHold();
    void PowerUpOnHold();
    void PenaltyGameHasSlowedDown();
    void PowerupGameHasSlowedDown();
    void PlayActionBreakFeedbackText(const std::string& gameMode);
    void ReturnToGameFromPenaltyBreak();
    void ReturnToGameFromPowerupBreak();
    void StopPenaltyFromRunning();
    void StopPowerUpFromRunnin();
    void PowerUpRewardTime();
    void RunLawnGnomeInvasion();
    void AddABunchOfLawnGnomes();
    void RemoveLawnGnomeInvasion();
    const std::string& GetRunningPenalty() const { return CurrentRunningPenaltyAction; }
    bool IsDoublePoints() const { return doublePoints; }
    bool TooCloseToLevelSwitch() const;

    void DropItemTime();
    void DropPointItem();
    void DropPowerupItem();
    void DropPenaltyItem();
    void dropSpecificPenaltyItem(int index);
    Ref<Template> GetNextCatchItem(int value);
    Ref<Template> GetNextDreadmossBook();
    Ref<Template> GetNextPenaltyItem();
    /// The gap after a drop, in seconds, for a rate in drops a minute.
    static float NextDropGap(int dropsPerMinute);

    void PlayGrimboThrowAnimation();
    void DroppedItemHitPlayer(Ref<SceneObject> item);
    void DroppedItemHitFloor(Ref<SceneObject> item);

    /// The thrown items still falling, by kind; the items put themselves on and off.
    std::vector<Ref<SceneObject>>& ActiveOnStage(int scoreValue, bool isPenalty, bool isPowerUp);

    int GetScore() const { return CurrentGameScore; }
    int GetSpookOMeter() const { return CurrentSpookOMeterScore; }
    int GetLevel() const { return CurrentPlayingLevel; }
    int GetDropsPerMinute() const { return DropItemsFrequency; }
    bool IsGameRunning() const { return GameIsRunning; }
    bool IsIntroRunning() const { return IntroIsRunning; }
    void SetIntroRunning(bool running) { IntroIsRunning = running; }
    Ref<Animator> GetCoffinAnimation() const { return coffinAnimation; }
    bool IsWaitingForGameTutorial() const { return WaitingForGameTutorial; }
    bool IsSlowMotion() const { return slowMoAction; }
    bool IsDebugMode() const { return debugMode; }
    bool UsesLocalAvatars() const { return useLocalAvatars; }
    void SelectAvatar(int index) { PlayerSelectedAvatar = index; }
    float GetAvatarSpeed() const { return avatarSpeed; }
    float GetAvatarAnimationSpeed() const { return avatarAnimationSpeed; }
    float GetAvatarPowerUpSpeed() const { return avatarPowerUpSpeed; }
    float GetAvatarPowerUpAnimationSpeed() const { return avatarPowerUpAnimationSpeed; }
    float GetAvatarGnomePushBackSpeed() const { return avatarGnomePushBackSpeed; }
    /// The developer's overlay, written only in debug mode.
    void ShowDebugText(DebugLine line, const std::string& text);
    void HideDebugText(DebugLine line);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    void RunDropTimer();
    void EndRound();
    Ref<SceneObject> Throw(Ref<Template> item);
    void MoveMeter(float value, float seconds);
    void ReactWithCoffin();
    void EndByTheMeter();
    void ShowScore();
    Routine TellTheScore();
    /// The script of a landed item, while the game still counts what lands.
    Ref<DropItemScript> ItemThatCounts(const Ref<SceneObject>& item) const;
    void CatchPenalty(const DropItemScript& item);
    void CatchPowerUp(const DropItemScript& item);
    void FinishSpinners();
    Routine SlowDownGame(bool forPenalty);
    Routine ShowBreakText(std::string gameMode);
    /// Brings the heads-up display back after a break, where the room's own view is on.
    void ShowGameUIAfterBreak();
    Tween RunSpinner(Ref<Image> spinner, float seconds, Action<> atTheEnd);
    static void FadeAwaySpinner(Ref<Image> spinner);
    Ref<PlayerCharacterScript> GetPlayerScript() const { return PlayerScript; }
    static Ref<Template> Draw(std::vector<Ref<Template>>& pile,
                              const std::vector<Ref<Template>>& templates);

    static inline Ref<GameController> s_Current;

    Ref<MiniGameController> miniGameController;
    bool debugMode = false;
    bool debugGameEnds = false;
    Ref<Template> sparkles;
    Ref<Template> coffinGhost;
    Ref<Template> soulsEscape;
    Ref<Text> scoreText;
    Ref<Text> endFeedBackText;
    Ref<Text> feedbackText;
    Ref<Image> PenaltySpinner;
    Ref<Image> PowerUpSpinner;
    Ref<Template> poisonCloud;
    Ref<Template> enemyDeath;
    Ref<Template> powerAura;
    Ref<Template> lawnGnomeTemplate;
    float penaltyDuration = 10;
    float powerUpDuration = 10;
    Vector3 currentGravity{0, -9.81f, 0};
    Vector3 slowMowGravity{0, -3, 0};
    std::vector<Ref<SceneObject>> LawnGnomesPool;
    std::string PenaltyFeedbackText;
    std::string PowerUpFeedbackText;
    bool IsPlayingFeedbackAnim = false;
    Tween PenaltyUITween;
    Tween PowerUpUITween;
    Tween feedbackTextTween;
    bool drabbockTime = false;
    bool drabbockIntro = false;
    Ref<Slider> SpookOMeter;
    Ref<CameraControllerScript> cameraController;
    Ref<UICanvasScript> UICanvas;
    Ref<SceneObject> PlayerAvatar;
    Ref<SceneObject> Player;
    Ref<PlayerCharacterScript> PlayerScript;
    Ref<SceneObject> Grimbo;
    Ref<GrimboCharacterScript> GrimboScript;
    Ref<SceneObject> DroppedItemsParent;
    Ref<Template> drabbock;
    bool useLocalAvatars = false;
    std::vector<Ref<Template>> AvatarsToChooseFrom;
    Ref<AnimatorGraph> netAvatarAnimationController;
    int PlayerSelectedAvatar = 0;
    float avatarSpeed = 6;
    float avatarAnimationSpeed = 1;
    float avatarPowerUpSpeed = 9;
    float avatarPowerUpAnimationSpeed = 1.5f;
    float avatarGnomePushBackSpeed = 1;
    std::vector<Ref<Template>> CatchItems10Pool;
    std::vector<Ref<Template>> CatchItems15Pool;
    std::vector<Ref<Template>> CatchItems25Pool;
    std::vector<Ref<Template>> PenaltyItemsPool;
    std::vector<Ref<Template>> DreadmossBooksPool;
    int itemsPenaltyValue10 = 10;
    int itemsPenaltyValue15 = 15;
    int itemsPenaltyValue25 = 25;
    int CatchItemsProbability = 80;
    int CatchItems10Probability = 50;
    int CatchItems15Probability = 30;
    int DreadmossBooksProbability = 10;
    int LevelTimeInSeconds = 30;
    int realLevelTimeInSeconds = 30;
    int LevelTimeDecreaseInSeconds = 10;
    int DropItemsFrequency = 20;
    int LevelFrequencyIncrease = 4;
    float LevelFrequencyIntensifier = 0.1f;
    float minimumTimeBetweenDrops = 4;
    float DropItemFrequencyIncrease = 0;
    int BaseDropItemsFrequency = 20;
    int CurrentPlayingLevel = 0;
    int CurrentGameScore = 0;
    int CurrentSpookOMeterScore = 0;
    bool GameIsRunning = false;
    bool IntroIsRunning = false;
    bool GameTutorialHasRun = false;
    bool WaitingForGameTutorial = false;
    Stopwatch LevelTimer;
    Stopwatch dropWatch;
    Stopwatch stopwatch;
    Stopwatch coffinTimer;
    bool PowerUpActionIsRunning = false;
    bool PenaltyActionIsRunning = false;
    bool PowerUpIsPresent = false;
    bool PenaltyIsPresent = false;
    std::string CurrentRunningPenaltyAction;
    std::string CurrentRunningPowerUpAction;
    bool doublePoints = false;
    bool slowMoAction = false;
    Vector3 baseGravity{0, -9.81f, 0};
    std::vector<int> PenaltyItemsAppearenceLevel{3};
    Ref<Animator> coffinAnimation;
    float reducePenaltyLevelTime = 3;
    int penaltyLevel = 1;
    int penaltyItemsCaught = 0;
    int SpookOMeterMaxValue = 100;
    int SpookOMeterLevelReduction = 20;
    int SpookOMeterMaxLevel = 3;
    std::vector<Ref<Template>> ReusableCatchItems10Pool;
    std::vector<Ref<Template>> ReusableCatchItems15Pool;
    std::vector<Ref<Template>> ReusableCatchItems25Pool;
    std::vector<Ref<Template>> ReusablePenaltyPool;
    std::vector<Ref<Template>> ReusableDreadmossBooksPool;
    std::vector<Ref<SceneObject>> ActiveItems10OnStage;
    std::vector<Ref<SceneObject>> ActiveItems15OnStage;
    std::vector<Ref<SceneObject>> ActiveItems25OnStage;
    std::vector<Ref<SceneObject>> ActivePenaltyOnStage;
    std::vector<Ref<SceneObject>> ActivePowerUpOnStage;
    float TargetTime = 1;
    Tween m_MeterTween;
    Vector3 m_EndTextScale = Vector3::One;
    Minigames::MinigameMedal m_FinalMedal = Minigames::MinigameMedal::NONE;

    LUM_TYPE(GameController)
};

}
