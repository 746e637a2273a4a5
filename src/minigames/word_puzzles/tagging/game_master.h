#pragma once

#include "engine/engine.h"
#include "minigames/framework/util/scene_current.h"

namespace Engine {
class Animator;
class AudioSource;
class Canvas;
class CanvasGroup;
class Slider;
class Sprite;
}

namespace WordPuzzles::Tagging {

using namespace Lumtree;

class BuddieBase;
class Buddie;
class SpecialBuddie;
class MiniGameController;

/// Runs a game of tagging: the choice of a target, the ring of slots, the stages, combos, frenzy
/// and the game's own sounds. All its settings come from the scene.
class GameMaster : public Behaviour, public Dudu::SceneCurrent<GameMaster> {
public:
    using SlotAction = void (GameMaster::*)(Ref<Buddie> slot, int index);

    int State = 0;
    bool GameOn = false;
    Ref<MiniGameController> miniGameController;
    bool frenzyRunning = false;
    int comboAdd = 0;
    bool comboTime = false;
    float SoundFXVolume = 1;
    float MusicVolum = 1;
    int targetID = 0;
    std::vector<Ref<Buddie>> buddies;
    std::vector<Ref<SpecialBuddie>> specialBuddies;
    RoutineHandle co;
    RoutineHandle comboRutine;
    Ref<Sprite> targetSprite;
    bool chaos = false;
    Ref<SceneObject> loaderScreen;

    Ref<RectTransform> canvas;
    float buddieSize = 0;
    float buddieImageSize = 0;
    float appearanceRate = 0;
    float appearanceRateTarget = 0;
    /// Degrees a second, for stages 1, 2 and 3.
    float rotationSpeed = 0;
    float rotationSpeedStepUp = 0;
    float rotationSpeedWaves = 0;
    /// Play-area units a second.
    float changeRadiusSpeed = 0;
    Curve showAnim;
    Curve hideAnim;
    float animationSpeed = 0;
    /// Seconds.
    float gameTime = 0;
    float gameTimeStateZero = 0;
    float gameTimeStateOne = 0;
    float gameTimeStateTwo = 0;
    float gameTimeStateThree = 0;
    int frenzyBoundary = 0;
    float frenzyTime = 0;
    float frenzyMeterWidth = 0;
    Ref<Animator> FrenzyTimeTitleAnimation;
    Ref<Animator> FrenzyTimeStarsAnimation;
    Ref<Template> comboTemplate;
    Ref<RectTransform> comboParent;
    float comboTimer = 0;
    Ref<CanvasGroup> gameBackgroundCover;
    Ref<Animator> BackgroundAnimation;
    Ref<CanvasGroup> uiCanvasGroup;
    Ref<CanvasGroup> gameCanvasGroup;
    Ref<SceneObject> startCoverUp;
    Ref<Canvas> mainCanvas;
    Ref<Slider> MusicVolumeSlider;
    Ref<Slider> FXVolumeSlider;
    Ref<AudioSource> backgroundSong;
    Ref<AudioSource> hitRightBuddie;
    Ref<AudioSource> hitWrongBuddie;
    Ref<AudioSource> frenzyIsOn;
    Ref<AudioSource> gameIsOver;

    Ref<RectTransform> Canvas() const { return canvas; }
    float BuddieSize() const { return buddieSize; }
    float BuddieImageSize() const { return buddieImageSize; }
    float AppearenceRate() const { return appearanceRate; }
    float AppearenceRateTarget() const { return appearanceRateTarget; }
    const Curve& Show() const { return showAnim; }
    const Curve& Hide() const { return hideAnim; }
    float AnimationSpeed() const { return animationSpeed; }
    float GameLength() const { return gameTime; }
    float GameLengthZero() const { return gameTimeStateZero; }
    float GameLengthOne() const { return gameTimeStateOne; }
    float GameLengthTwo() const { return gameTimeStateTwo; }
    float GameLengthThree() const { return gameTimeStateThree; }
    int FrenzyBoundary() const { return frenzyBoundary; }
    float FrenzyMeterWidth() const { return frenzyMeterWidth; }

    /// Opens the start dialog, where the player picks the target.
    void SelectTargetForNewGame();
    void NewGameWithSelection();
    /// The same with a target drawn by chance, still to be confirmed in the start dialog.
    void NewGame();
    /// Starts a game with the target chosen.
    void Zero();
    void EndGame();
    /// Ends a game without its sound, for a new one.
    void LeaveGame();
    void ShowGame();
    void HideGame();
    void BuddieDo(SlotAction action);
    void AddBuddie(Ref<Buddie> slot) { buddies.push_back(slot); }
    void AddSpecialBuddie(Ref<SpecialBuddie> slot) { specialBuddies.push_back(slot); }
    /// Remembers that the target `buddieIndexTagged` has been tagged, and counts the trophy once
    /// all of them have been.
    void CheckAchievement(int buddieIndexTagged);
    void QuitGame();
    void Exit();
    void PlayAgain();

    /// Raises the stage, and changes the ring's motion for it.
    void ChangeState();
    /// The first inward pulse of a game brings on the rest of the ring and the special slots.
    void BuddieAtCenter();

    /// The bonus of a target hit on `target`: 0, or one more than the last within the window.
    int GetComboAdd(Ref<RectTransform> target);
    void TriggerFrenzy();

    void ChangeFXVolume(float volume);
    void ChangeMusicVolume(float volume);
    void FXVolumeChanged(Ref<Slider> slider);
    void MusicVolumeChanged(Ref<Slider> slider);
    void PlaySelectAudioFX(Ref<AudioSource> source);
    void PauseBackgroundSong();
    void UnPauseBackgroundSong();

    void InitBuddie(Ref<Buddie> slot, int index);
    void FirstRotation(Ref<Buddie> slot, int index);
    void SecondRotation(Ref<Buddie> slot, int index);
    void MildChaos(Ref<Buddie> slot, int index);
    void MoreChaos(Ref<Buddie> slot, int index);
    void FrenzyOn(Ref<Buddie> slot, int index);
    void FrenzyOff(Ref<Buddie> slot, int index);

    static constexpr const char* TaggedBuddiesKey = "ZOBO_BUDDIES_TAGGED_BUDDIES";
    static constexpr const char* TagTrophy = "VRNA_TAG";

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Routine NewGameRoutine();
    Routine ComboWindow();
    Routine FrenzyRoutine();
    void FrenzyBackgroundOff();
    void CloseCombos();

    LUM_TYPE(GameMaster)
};

/// The countdown of a game, which drives the stages and hands the result to the hub.
class GameTimer : public Behaviour, public Dudu::SceneCurrent<GameTimer> {
public:
    static constexpr int GOLD_MEDAL_SCORE = 101;
    static constexpr int SILVER_MEDAL_SCORE = 51;
    static constexpr int BRONZE_MEDAL_SCORE = 1;
    /// The longest countdown that the clock shows.
    static constexpr float LongestCountdown = 1000;

    static int MedalFor(int score);

    bool startCountdown = false;
    bool pause = false;
    float gameLength = 0;
    float countdown = 0;
    RoutineHandle co;

    void StartCountDown();
    void PauseCountdown(bool paused) { pause = paused; }

private:
    void OnCreate() override { MakeCurrent(this); }
    void OnStart() override;
    void OnDisable() override { co.Stop(); }
    void OnFrame() override;
    Routine StageRoutine();
    void FinishGame();

    LUM_TYPE(GameTimer)
};

}
