/*
 * Runs a round of the tagging game from the choice of a target to the final score.
 * SelectTargetForNewGame opens the start dialog, whose first action leads through
 * NewGameWithSelection to Zero, which resets the round and starts the GameTimer. From then on the
 * timer's StageRoutine raises the stage through ChangeState, while its OnFrame counts down and
 * hands score and medal to the MiniGameController. GameMaster keeps one routine handle, co, for
 * both the opening of the start dialog and the frenzy, so starting either one stops the other.
 */
#include "minigames/word_puzzles/tagging/game_master.h"

#include "core/save/vyx_prefs.h"
#include "engine/animation/animator/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/word_puzzles/tagging/buddies.h"
#include "minigames/word_puzzles/tagging/dialogs.h"
#include "minigames/word_puzzles/tagging/frenzy.h"
#include "minigames/word_puzzles/tagging/hud.h"
#include "minigames/word_puzzles/tagging/mini_game_controller.h"

LUM_DESCRIBE(WordPuzzles::Tagging::GameMaster, Engine::Behaviour,
             Fields(canvas, buddieSize, buddieImageSize, appearanceRate, appearanceRateTarget,
                    rotationSpeed, rotationSpeedStepUp, rotationSpeedWaves, changeRadiusSpeed,
                    showAnim, hideAnim, animationSpeed, gameTime, gameTimeStateZero,
                    gameTimeStateOne, gameTimeStateTwo, gameTimeStateThree, frenzyBoundary,
                    frenzyTime, frenzyMeterWidth, FrenzyTimeTitleAnimation,
                    FrenzyTimeStarsAnimation, comboTemplate, comboParent, comboTimer,
                    gameBackgroundCover, BackgroundAnimation, uiCanvasGroup, gameCanvasGroup,
                    startCoverUp, mainCanvas, MusicVolumeSlider, FXVolumeSlider, backgroundSong,
                    hitRightBuddie, hitWrongBuddie, frenzyIsOn, gameIsOver),
             Watched(State, GameOn, frenzyRunning, comboAdd, comboTime, SoundFXVolume, MusicVolum,
                     targetID, chaos),
             Methods(SelectTargetForNewGame, NewGameWithSelection, NewGame, QuitGame, Exit,
                     PlayAgain, FXVolumeChanged, MusicVolumeChanged, ChangeFXVolume,
                     ChangeMusicVolume))
LUM_DESCRIBE(WordPuzzles::Tagging::GameTimer, Engine::Behaviour, Fields(),
             Watched(startCountdown, pause, gameLength, countdown))

namespace WordPuzzles::Tagging {
namespace {

/// Slots that the lists make room for.
constexpr size_t RingCapacity = 8;
constexpr size_t SpecialCapacity = 4;
/// Below this the music pauses, and above the other it plays again.
constexpr float MusicOffBelow = -39;
constexpr float MusicOnAbove = -40;

// Falls back to full volume, 1, when there is no AudioManager.
float HubSFXVolume() {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    return audio ? audio->GetSFXVolume() : 1;
}

float HubMusicVolume() {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    return audio ? audio->GetMusicVolumeSetting() : 1;
}

}

void GameMaster::OnCreate() {
    MakeCurrent(this);
    buddies.reserve(RingCapacity);
    specialBuddies.reserve(SpecialCapacity);
    if (const Ref<SceneObject> host = FindObject("MiniGameController"))
        miniGameController = host->GetComponent<MiniGameController>();
}

// The hub's volumes are read first because the sliders further down are set from them. Without a
// MiniGameController the error is logged and the rest of the setup still runs.
void GameMaster::OnStart() {
    SoundFXVolume = HubSFXVolume();
    MusicVolum = HubMusicVolume();
    Log::Info("SoundFXVolume + {}", SoundFXVolume);
    Log::Info("MusicVolum + {}", MusicVolum);
    if (mainCanvas)
        mainCanvas->SetCamera(Camera::Main());
    HideGame();
    if (miniGameController)
        miniGameController->StartGame();
    else
        Log::Error("[GameMaster] There is no MiniGameController in the scene");
    if (MusicVolumeSlider)
        MusicVolumeSlider->SetValueQuietly(MusicVolum);
    if (FXVolumeSlider)
        FXVolumeSlider->SetValueQuietly(SoundFXVolume);
    if (const Ref<SceneObject> loader = FindObject("LoaderCanvas")) {
        loaderScreen = loader;
        loaderScreen->SetActive(false);
    }
}

void GameMaster::OnDisable() {
    co.Stop();
}

// Resets the time scale only while this object is still the current one, so an old GameMaster
// cannot disturb its successor.
void GameMaster::OnDestroy() {
    if (Current() == this)
        Time::SetScale(1);
}

// Stopping co first means that repeated calls open the dialog once, and that a running frenzy is
// cut short.
void GameMaster::SelectTargetForNewGame() {
    co.Stop();
    co = StartRoutine(NewGameRoutine());
}

Routine GameMaster::NewGameRoutine() {
    co_await EndOfFrame();
    GUI::Current()->CountDownText(gameTime);
    StartNewGameDialog::Current()->ShowDialog(
        {0, 1}, {{this, &GameMaster::NewGameWithSelection}, {this, &GameMaster::Exit}}, false);
    if (startCoverUp)
        startCoverUp->SetActive(false);
    // A frenzy stopped through co never reaches the end of FrenzyRoutine, so its background has to
    // be switched off here.
    FrenzyBackgroundOff();
}

void GameMaster::NewGameWithSelection() {
    // The pool has to take over the player's choice before TargetSprite and TargetName are read
    // for the display.
    ElementPool::Current()->UserSelectedTargetSprite();
    targetSprite = ElementPool::Current()->TargetSprite();
    GUI::Current()->SetTargetDisplay(targetSprite, ElementPool::Current()->TargetName());
    Nubbin::Current()->ResetNubbin();
    Zero();
}

void GameMaster::NewGame() {
    ElementPool::Current()->SelectTargetSprite();
    targetSprite = ElementPool::Current()->TargetSprite();
    GUI::Current()->SetTargetDisplay(targetSprite, ElementPool::Current()->TargetName());
    Nubbin::Current()->ResetNubbin();
    SelectTargetForNewGame();
}

// Resets the round in a fixed order: pending routine, special slots, stage, points and meter come
// first, then the countdown and the ring. GameOn is set only after that, followed by showing the
// play area.
void GameMaster::Zero() {
    // A FrenzyRoutine left over from before would otherwise drain the new round's meter when its
    // wait ends.
    co.Stop();
    for (const Ref<SpecialBuddie>& slot : specialBuddies)
        slot->Inactivate();
    // Must come before StartCountDown, because StageRoutine picks its waits by State.
    State = 0;
    chaos = false;
    // The two setters add a change, so each takes away what it holds.
    GUI::Current()->ChangePoints(-GUI::Current()->Points());
    FrenzyMeter::Current()->ChangeFrenzyValue(-FrenzyMeter::Current()->FrenzyValue());
    GameTimer::Current()->StartCountDown();
    BuddieDo(&GameMaster::InitBuddie);
    GameOn = true;
    ShowGame();
}

// The exchange clears the flag and tells whether it was set, so a second call does nothing.
void GameMaster::FrenzyBackgroundOff() {
    if (!std::exchange(frenzyRunning, false))
        return;
    if (BackgroundAnimation)
        BackgroundAnimation->SetBool("Frenzy", false);
}

// comboRutine is stopped only while the window is open; popups are removed in either case, since
// they can outlast it.
void GameMaster::CloseCombos() {
    if (std::exchange(comboTime, false))
        comboRutine.Stop();
    if (comboParent) {
        for (const Ref<SceneObject>& popup : comboParent->GetObject()->GetChildren())
            Destroy(popup);
    }
}

void GameMaster::EndGame() {
    FrenzyBackgroundOff();
    CloseCombos();
    PlaySelectAudioFX(gameIsOver);
    GameOn = false;
    HideGame();
}

void GameMaster::LeaveGame() {
    FrenzyBackgroundOff();
    CloseCombos();
    GameOn = false;
    HideGame();
}

void GameMaster::ShowGame() {
    uiCanvasGroup->SetAlpha(1);
    gameCanvasGroup->SetAlpha(1);
}

// Only the opacity changes here; the groups are not deactivated.
void GameMaster::HideGame() {
    uiCanvasGroup->SetAlpha(0);
    gameCanvasGroup->SetAlpha(0);
}

// Calls one member function for each ring slot and passes its position, which lets actions such as
// MildChaos pick out part of the ring. An empty ring is logged and skipped.
void GameMaster::BuddieDo(SlotAction action) {
    if (buddies.empty()) {
        Log::Error("NO BUDDIES ?????");
        return;
    }
    for (size_t i = 0; i < buddies.size(); ++i)
        (this->*action)(buddies[i], int(i));
}

void GameMaster::InitBuddie(Ref<Buddie> slot, int index) {
    slot->Init(canvas, index, int(buddies.size()));
}

// Keeps one bit for each tagged target in a saved integer. With four targets and 0 to 2 already
// tagged, old is 7; tagging 3 adds 8 and gives 15, which equals (1 << 4) - 1, so the trophy is
// counted. A slot that is not the current target changes nothing.
void GameMaster::CheckAchievement(int buddieIndexTagged) {
    if (buddieIndexTagged != targetID)
        return;
    const int old = Dudu::GetSavedInt(TaggedBuddiesKey);
    // The shift is done unsigned so that index 31 does not run into the sign bit of an int.
    const auto bit = [](int index) { return int(uint32_t(1) << (index % 32)); };
    const int tagged = old | bit(buddieIndexTagged);
    if (tagged == int(uint32_t(bit(ElementPool::Current()->TargetLength())) - 1))
        Hub::TrophyProgress::Add(TagTrophy);
    // Writes only when a new bit was added, which spares a save on repeated hits.
    if (tagged != old)
        Core::vyxPrefs::Set(TaggedBuddiesKey, tagged);
}

void GameMaster::QuitGame() {
    miniGameController->QuitGame();
}

void GameMaster::Exit() {
    miniGameController->QuitGame();
}

void GameMaster::PlayAgain() {
    miniGameController->StartGame();
}

void GameMaster::ChangeState() {
    // The switch sees the stage before the increment: the call that finds State 0 starts the first
    // rotation and leaves State at 1. From 3 on, State still rises but the motion stays as it is.
    switch (State++) {
    case 0:
        BuddieDo(&GameMaster::FirstRotation);
        break;
    case 1:
        BuddieDo(&GameMaster::SecondRotation);
        break;
    case 2:
        BuddieDo(&GameMaster::MildChaos);
        break;
    default:
        break;
    }
}

void GameMaster::FirstRotation(Ref<Buddie> slot, int) {
    slot->Rotate(RotationDirection::CW, rotationSpeed);
}

void GameMaster::SecondRotation(Ref<Buddie> slot, int) {
    slot->Rotate(RotationDirection::CCW, rotationSpeedStepUp);
}

// Takes the even positions only; MoreChaos later takes the odd ones and turns them the other way.
// In a ring of eight, 0, 2, 4 and 6 move here and 1, 3, 5 and 7 there.
void GameMaster::MildChaos(Ref<Buddie> slot, int index) {
    if (index % 2 != 0)
        return;
    slot->Chaos(changeRadiusSpeed);
    slot->Rotate(RotationDirection::CW, rotationSpeedWaves);
}

void GameMaster::MoreChaos(Ref<Buddie> slot, int index) {
    if (index % 2 == 0)
        return;
    slot->Chaos(changeRadiusSpeed);
    slot->Rotate(RotationDirection::CCW, rotationSpeedWaves);
}

// The chaos flag lets this run once a round, however many slots reach the center; Zero clears it.
void GameMaster::BuddieAtCenter() {
    if (chaos)
        return;
    BuddieDo(&GameMaster::MoreChaos);
    const int count = int(specialBuddies.size());
    for (int i = 0; i < count; ++i)
        specialBuddies[i]->Init(canvas, i, count, rotationSpeed, RotationDirection::CW,
                                changeRadiusSpeed);
    chaos = true;
}

// The first hit returns 0 and opens the window. A second hit within comboTimer seconds returns 1
// and a third returns 2, each with a popup; a hit after the window has closed starts again at 0.
int GameMaster::GetComboAdd(Ref<RectTransform> target) {
    if (comboTime) {
        comboRutine.Stop();
        // Raised before the popup is created, because BoppinComboDisplayScript reads comboAdd when
        // it starts and removes itself if it finds 0.
        ++comboAdd;
        const auto popup = Instantiate<RectTransform>(comboTemplate, comboParent->GetObject());
        popup->GetObject()->SetLocalScale({1, 1, 1});
        popup->GetObject()->SetPosition(target->GetObject()->GetPosition());
    } else {
        comboAdd = 0;
    }
    comboTime = true;
    // Each hit opens a fresh window, so comboTimer limits the gap between two hits and not the
    // whole chain.
    comboRutine = StartRoutine(ComboWindow());
    return comboAdd;
}

Routine GameMaster::ComboWindow() {
    co_await Seconds(comboTimer);
    // comboAdd keeps its value here; the next hit sees the closed window and resets it.
    comboTime = false;
}

void GameMaster::TriggerFrenzy() {
    // The ring is set into frenzy mode, not toggled: a frenzy set off again while one runs (by a
    // special slot, whose hits still fill the meter) keeps the ring in it.
    BuddieDo(&GameMaster::FrenzyOn);
    frenzyRunning = true;
    if (BackgroundAnimation)
        BackgroundAnimation->SetBool("Frenzy", true);
    if (FrenzyTimeTitleAnimation)
        FrenzyTimeTitleAnimation->SetTrigger("FrenzyTime");
    if (FrenzyTimeStarsAnimation)
        FrenzyTimeStarsAnimation->SetTrigger("StarGlow");
    PlaySelectAudioFX(frenzyIsOn);
    // A frenzy set off during another one restarts the wait, so it lasts a full frenzyTime from
    // the latest trigger.
    co.Stop();
    co = StartRoutine(FrenzyRoutine());
}

Routine GameMaster::FrenzyRoutine() {
    co_await Seconds(frenzyTime);
    BuddieDo(&GameMaster::FrenzyOff);
    // With a boundary of at most SpentAtEnd this brings the meter to 0, for example 80 - 100 held
    // at 0. It therefore stays below the boundary and does not set off another frenzy.
    FrenzyMeter::Current()->ChangeFrenzyValue(-FrenzyMeter::SpentAtEnd);
    frenzyRunning = false;
    if (BackgroundAnimation)
        BackgroundAnimation->SetBool("Frenzy", false);
}

void GameMaster::FrenzyOn(Ref<Buddie> slot, int) {
    slot->Frenzy(true);
}

void GameMaster::FrenzyOff(Ref<Buddie> slot, int) {
    slot->Frenzy(false);
}

void GameMaster::ChangeFXVolume(float volume) {
    // Stored even without an AudioManager, since PlaySelectAudioFX applies this value before it
    // plays a sound.
    SoundFXVolume = volume;
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    if (!audio)
        return;
    Log::Info("SFX before {} {}", audio->GetSFXVolume(), volume);
    audio->SetSFXVolume(volume);
    Log::Info("SFX after + {}", audio->GetSFXVolume());
}

void GameMaster::ChangeMusicVolume(float volume) {
    MusicVolum = volume;
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
        Log::Info("Music before {} {}", audio->GetMusicVolumeSetting(), volume);
        audio->SetMusicVolumeSetting(volume);
        Log::Info("Music after + {}", audio->GetMusicVolumeSetting());
    }
    // A missing song counts as not playing; the two pause helpers check for it again, so the calls
    // below do nothing then.
    const bool isPlaying = backgroundSong && backgroundSong->IsPlaying();
    if (isPlaying && volume < MusicOffBelow)
        PauseBackgroundSong();
    else if (volume > MusicOnAbove && !isPlaying)
        UnPauseBackgroundSong();
}

void GameMaster::FXVolumeChanged(Ref<Slider> slider) {
    ChangeFXVolume(slider->GetValue());
}

void GameMaster::MusicVolumeChanged(Ref<Slider> slider) {
    ChangeMusicVolume(slider->GetValue());
}

void GameMaster::PlaySelectAudioFX(Ref<AudioSource> source) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
        Log::Info("SFXVolume before {} {}", audio->GetSFXVolume(), SoundFXVolume);
        // The hub's volume is set again before each sound, so the game's own setting wins over a
        // change made elsewhere.
        audio->SetSFXVolume(SoundFXVolume);
        Log::Info("SFXVolume after {}", audio->GetSFXVolume());
    }
    if (source)
        source->Play();
}

void GameMaster::PauseBackgroundSong() {
    if (backgroundSong)
        backgroundSong->Pause();
}

void GameMaster::UnPauseBackgroundSong() {
    if (backgroundSong)
        backgroundSong->Play();
}

// Tests from the highest medal down, so the first threshold met decides: 101 is gold, 100 and 51
// are silver, 50 and 1 are bronze, and 0 earns none.
int GameTimer::MedalFor(int score) {
    using enum Minigames::MinigameMedal;
    if (score >= GOLD_MEDAL_SCORE)
        return int(GOLD);
    if (score >= SILVER_MEDAL_SCORE)
        return int(SILVER);
    return int(score >= BRONZE_MEDAL_SCORE ? BRONZE : NONE);
}

void GameTimer::OnStart() {
    gameLength = GameMaster::Current()->gameTime;
    GUI::Current()->CountDownText(gameLength);
}

// Restarts both the clock and the stages. The pause flag is left alone, so a countdown started
// while a panel holds it begins to run once that panel releases it.
void GameTimer::StartCountDown() {
    startCountdown = true;
    countdown = gameLength;
    co.Stop();
    co = StartRoutine(StageRoutine());
}

void GameTimer::OnFrame() {
    if (!startCountdown || pause)
        return;
    // Clamping comes before the display, so a last step below zero is shown as 0. With 0.01
    // seconds left and a frame of 0.02, the next frame turns -0.01 into 0, shows it and finishes
    // the game.
    countdown = std::clamp(countdown, 0.f, LongestCountdown);
    GUI::Current()->CountDownText(countdown);
    if (countdown <= 0)
        FinishGame();
    countdown -= Time::Delta();
}

void GameTimer::FinishGame() {
    const int score = GUI::Current()->Points();
    const auto medal = Minigames::MinigameMedal(MedalFor(score));
    GameMaster::Current()->miniGameController->EndGame(Minigames::MinigameOutputData(
        Minigames::MiniGameManager::GetMinigameSaveID(), score, medal));
    GUI::Current()->CountDownText(gameLength);
    // Stops OnFrame from finishing the same game again on the next frame.
    startCountdown = false;
}

// Sleeps through one stage at a time and ends once it finds the countdown used up. The first wait
// is gameTimeStateZero; after the third change it keeps using gameTimeStateThree.
Routine GameTimer::StageRoutine() {
    const Ref<GameMaster> master = GameMaster::Current();
    float wait = master->gameTimeStateZero;
    while (true) {
        if (countdown <= 0) {
            co_await NextFrame();
            co_return;
        }
        co_await Seconds(wait);
        // The next wait is chosen before ChangeState raises State, so State 0 here selects the
        // length of stage 1.
        if (master->State == 0)
            wait = master->gameTimeStateOne;
        else if (master->State == 1)
            wait = master->gameTimeStateTwo;
        else if (master->State == 2)
            wait = master->gameTimeStateThree;
        master->ChangeState();
    }
}

}
