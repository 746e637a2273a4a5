/*
 * Runs the game's state machine and keeps the run's totals. A start resets the player, track,
 * pursuer, curve and cameras, ties the clearing of obstacles to the runner's death and enters
 * `PLAYING`. Pausing and resuming change the shown screen together with the time scale, so the two
 * stay in step. The score is not stored but worked out from points and distance on each call, so
 * the trophy, the result and the end heading share one formula.
 */
#include "minigames/arcade_runners/runner/runner_manager.h"

#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/runner/cameras.h"
#include "minigames/arcade_runners/runner/curved_controller.h"
#include "minigames/arcade_runners/runner/player_controller.h"
#include "minigames/arcade_runners/runner/pursuer.h"
#include "minigames/arcade_runners/runner/track_generator.h"
#include "minigames/host/mini_game_manager.h"

LUM_DESCRIBE_ENUM(ArcadeRunners::KRVRunnerManager::GameState, MENU, PLAYING, PAUSED, FINISHED)
LUM_DESCRIBE(ArcadeRunners::KRVRunnerManager, Minigames::MiniGameBase,
             Fields(m_PlayerController, m_TrackGenerator, m_Pursuer, m_CurveController,
                    m_CameraController, m_GenerationDistance, m_DistanceScoreMultiplier,
                    m_CheckpointScoreValue, m_EstimatedSegmentLength, m_Music, m_PlayScreen,
                    m_EndScreen, m_EndHeading, m_StartScreen, m_PauseScreen),
             Watched(m_gameState, m_PointsCollected, m_CurrPlayTime, m_CheckpointGuessedDistance,
                     m_isFirstPlay, m_hasScoreAchievement),
             Methods(StartGame, StartOrResumeGame, PauseGame, LeaveGame, GetScore))

namespace ArcadeRunners {
namespace {

constexpr const char* HighScoreTrophy = "KRV_HIGHSCORE";
constexpr const char* MedalHeading = "What a flight!";
constexpr const char* CaughtHeading = "Rumble caught you!";

}

// The music starts here, ahead of the first run, which is why `DoStartGame` starts it only from
// the second run on.
void KRVRunnerManager::OnStart() {
    // Without a music definition the audio manager says so, and the run goes on in silence.
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        m_MusicHandleList = audio->PlayMusic(m_Music);
}

void KRVRunnerManager::DoStartGame() {
    m_gameState = GameState::PLAYING;
    // The first run's track is drawn afresh from a test's seed, and its crashes are found on
    // physics steps laid out from its start, whatever the island drew and however long it ran.
    if (m_isFirstPlay) {
        // Has to come before `ResetGameState`, which resets the track generator, so that the track
        // is drawn from the new seed.
        Random::Reseed("Corvasse Run");
        Time::RestartPhysicsSteps();
    }
    ResetGameState();
    if (m_PlayerController)
        m_PlayerController->StartGame();
    // Also brings the time scale back to 1, which a run started out of a pause needs.
    StartOrResumeGame();
    if (m_PlayerController && m_TrackGenerator) {
        // Once, however many runs start.
        m_PlayerController->OnDeath.Remove(m_TrackGenerator.Get(),
                                           &KRVRunner::TrackGenerator::DespawnObstacles);
        m_PlayerController->OnDeath.Add(m_TrackGenerator.Get(),
                                        &KRVRunner::TrackGenerator::DespawnObstacles);
    }
    if (!m_isFirstPlay) {
        if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance()) {
            m_MusicHandleList = audio->PlayMusic(m_Music);
            for (const Hub::AudioManager::SoundHandle& handle : m_MusicHandleList) {
                if (handle.IsValid() && handle.Emitter->Source) {
                    handle.Emitter->Source->SetIgnoresListenerVolume(true);
                    handle.Emitter->Source->Play();
                }
            }
        }
    }
    // Cleared last, since both the reseeding and the music above depend on it.
    m_isFirstPlay = false;
}

// Each part is optional, so a scene without a pursuer, say, still resets the rest. The guess goes
// to infinity so that the first real estimate is taken, and clearing the trophy flag lets each run
// count towards the trophy once.
void KRVRunnerManager::ResetGameState() {
    m_PointsCollected = 0;
    m_CurrPlayTime = 0;
    m_CheckpointGuessedDistance = Math::Infinity;
    if (m_PlayerController)
        m_PlayerController->Reset();
    if (m_TrackGenerator)
        m_TrackGenerator->ResetInstance();
    if (m_Pursuer)
        m_Pursuer->Reset();
    if (m_CurveController)
        m_CurveController->ResetInstance();
    if (m_CameraController)
        m_CameraController->HardResetCameras();
    m_hasScoreAchievement = false;
}

// With a null screen all four end up hidden.
void KRVRunnerManager::ShowOnly(Ref<SceneObject> screen) {
    HideUI();
    if (screen)
        screen->SetActive(true);
}

void KRVRunnerManager::StartOrResumeGame() {
    m_gameState = GameState::PLAYING;
    ShowOnly(m_PlayScreen);
    Time::SetScale(1);
}

// The state stops the play clock and the trophy check in `OnFrame`; the time scale of 0 holds
// whatever moves by scaled time.
void KRVRunnerManager::PauseGame() {
    m_gameState = GameState::PAUSED;
    ShowOnly(m_PauseScreen);
    Time::SetScale(0);
}

void KRVRunnerManager::HideUI() {
    for (const Ref<SceneObject>& screen : {m_StartScreen, m_EndScreen, m_PlayScreen, m_PauseScreen})
        if (screen)
            screen->SetActive(false);
}

// The guess has to be forgotten here because it can only fall: one of 3 left from the passed flag
// would hide an estimate of 80 for the next.
void KRVRunnerManager::PassCheckpoint() {
    AddPoints(m_CheckpointScoreValue);
    m_NextCheckpoint = nullptr;
    ForgetCheckpointGuess();
}

void KRVRunnerManager::OnFrame() {
    if (m_gameState != GameState::PLAYING)
        return;
    // The state can still be `PLAYING` while the runner is dead, so the clock checks for that
    // itself.
    if (m_PlayerController && !m_PlayerController->IsDead())
        m_CurrPlayTime += Time::Delta();
    // The score has to be above the mark: 500 does not count, 501 does. The flag keeps the
    // following frames of the same run from adding to the trophy again.
    if (!m_hasScoreAchievement && GetScore() > ACHIEVEMENT_SCORE) {
        Hub::TrophyProgress::Add(HighScoreTrophy, 1);
        m_hasScoreAchievement = true;
    }
}

void KRVRunnerManager::OnLateFrame() {
    // After the frame's fades and motions, so that a board opening in this frame is seen at once.
    if (m_gameState != GameState::FINISHED || !m_EndHeading ||
        !m_EndHeading->GetObject()->IsActive())
        return;
    // The heading is faded rather than switched off, as an inactive one would fail the test above
    // and not come back once the space is free.
    m_EndHeading->SetAlpha(IsEndHeadingClear() ? 1 : 0);
}

bool KRVRunnerManager::IsEndHeadingClear() const {
    const Rect heading = ScreenPoints::GetScreenRect(m_EndHeading->GetObject()->GetRect());
    const Ref<Canvas> headingCanvas = m_EndHeading->GetCanvas();
    const Ref<Canvas> own = headingCanvas ? headingCanvas->GetRootCanvas() : nullptr;
    for (const ShownGraphic& shown : Canvas::GetShownGraphics()) {
        const Ref<Text> text = shown.graphic.As<Text>();
        const Ref<Canvas> canvas = text ? text->GetCanvas() : nullptr;
        // Text on the heading's own root canvas is skipped, or the heading would find itself and
        // never be clear. World canvases and blank text are passed over too.
        if (!canvas || canvas->GetMode() == CanvasMode::World || canvas->GetRootCanvas() == own ||
            Strings::IsBlank(text->GetPlainText()))
            continue;
        // Touching edges do not count: a heading from x 100 to 300 and a text from 300 to 400
        // share a width of 0.
        if (const Rect both = heading.Intersection(shown.screenRect);
            both.width > 0 && both.height > 0)
            return false;
    }
    return true;
}

// The score is read once, so that the medal belongs to the very number handed over.
void KRVRunnerManager::FinishRun() {
    const int score = GetScore();
    EndGame(Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(), score,
                                          KRVRunner::KRVPlayerController::MedalFor(score)));
}

void KRVRunnerManager::DoEndGame() {
    m_gameState = GameState::FINISHED;
    if (m_EndHeading) {
        const bool hasMedal =
            KRVRunner::KRVPlayerController::MedalFor(GetScore()) != Minigames::MinigameMedal::NONE;
        m_EndHeading->SetText(hasMedal ? MedalHeading : CaughtHeading);
    }
    ShowOnly(m_EndScreen);
}

// The time scale is global, so quitting out of a pause would otherwise leave it at 0 for whatever
// runs next.
void KRVRunnerManager::DoQuitGame() {
    Log::Info("Quitting Runner Mini-game");
    if (m_PlayerController && m_TrackGenerator)
        m_PlayerController->OnDeath.Remove(m_TrackGenerator.Get(),
                                           &KRVRunner::TrackGenerator::DespawnObstacles);
    Time::SetScale(1);
}

// Without a known flag the estimate is built from pieces: 3 still to come and 80 already laid give
// 16 * 3 + 80 = 128, and a count of -2 gives 80. With a flag at z 150 and the runner at 101.4, it
// is 48.6 rounded up to 49.
float KRVRunnerManager::EstimateNextCheckpointDistance() {
    float estimate = 0;
    if (!m_NextCheckpoint) {
        // Indoors the count of pieces until the next flag runs below zero, as the flag waits for
        // the first piece outdoors; a count below none would guess the flag behind the track laid.
        estimate =
            m_TrackGenerator
                ? m_EstimatedSegmentLength *
                          float(std::max(0, m_TrackGenerator->GetSegmentsUntilNextCheckpoint())) +
                      m_TrackGenerator->GetLengthOfSpawnedSegments()
                : 0;
    } else {
        estimate =
            std::ceil(m_NextCheckpoint->GetObject()->GetPosition().z - GetPlayerPosition().z);
    }
    // Keeps the lowest estimate so far: after 40, a new 49 still returns 40. Without a track
    // generator or a flag the estimate is 0, and the guess stays there until it is forgotten.
    if (estimate < m_CheckpointGuessedDistance)
        m_CheckpointGuessedDistance = estimate;
    return m_CheckpointGuessedDistance;
}

// An absolute z, not a length: a runner at 250 gives 350.
float KRVRunnerManager::GetCurrentGenerationLimit() const {
    return GetPlayerPosition().z + m_GenerationDistance;
}

// Without a player controller this is the default `Vector3`, so callers need no null check.
Vector3 KRVRunnerManager::GetPlayerPosition() const {
    return m_PlayerController ? m_PlayerController->GetObject()->GetPosition() : Vector3();
}

float KRVRunnerManager::GetDistanceTraveled() const {
    return m_PlayerController ? m_PlayerController->GetDistanceTraveled() : 0;
}

// Only the distance part is rounded up: 50 points and a distance of 123.4 give 50 + 13 = 63, and
// the first bit of distance already scores 1.
int KRVRunnerManager::GetScore() const {
    return m_PointsCollected + int(std::ceil(GetDistanceTraveled() * m_DistanceScoreMultiplier));
}

// Reads the sound effects volume, despite its name; the music has its own pair below. Without an
// audio manager the getters report 1 and the setters do nothing.
float KRVRunnerManager::GetGlobalVolume() const {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    return audio ? audio->GetSFXVolume() : 1;
}

void KRVRunnerManager::SetGlobalVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetSFXVolume(volume);
}

float KRVRunnerManager::GetMusicVolume() const {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    return audio ? audio->GetMusicVolumeSetting() : 1;
}

void KRVRunnerManager::SetMusicVolume(float volume) {
    if (const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance())
        audio->SetMusicVolumeSetting(volume);
}

}
