/*
 * Carries a caught penalty or power-up from the catch to the end of its effect. The catch keeps
 * the item's name, takes gravity away and waits a second; then the game slows, pauses and shows
 * the name as text. Once the text has gone, the game resumes, gravity comes back and the effect
 * starts, timed by a tween that fills a spinner and stops the effect when full. Penalties and
 * power-ups take this path with separate names, flags and tweens, because one can be caught while
 * the other is still under way. IsPlayingFeedbackAnim makes their texts take turns.
 */
#include "engine/animation/tween/tween.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/spawn_pool.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/haunted_house/cameras.h"
#include "minigames/arcade_runners/haunted_house/drop_item.h"
#include "minigames/arcade_runners/haunted_house/game_controller.h"
#include "minigames/arcade_runners/haunted_house/lawn_gnome.h"
#include "minigames/arcade_runners/haunted_house/player_character.h"
#include "minigames/arcade_runners/haunted_house/sound_manager.h"
#include "minigames/arcade_runners/haunted_house/ui_canvas.h"

namespace ArcadeRunners::HauntedHouse {
namespace {

/// The most penalty items caught in one game.
constexpr const char* PenaltyTrophy = "DRDM_PENALTY";
/// A catch holds the game this long before the break.
constexpr float HoldSeconds = 1;
// The time scale reached before PauseGame is called, not the speed of the slowdown power-up.
constexpr float SlowedScale = 0.1f;
constexpr float SlowingSeconds = 0.2f;
constexpr float TextGrowSeconds = 1.9f;
// Counted from the text's first moment, so it stands at full size from 1.9 to 2.5 seconds and has
// gone at 2.8.
constexpr float TextFadeAfter = 2.5f;
constexpr float TextFadeSeconds = 0.3f;
constexpr float SpinnerFadeSeconds = 0.3f;
constexpr float AuraRise = 0.5f;
// With three bunches, one invasion brings 60 gnomes.
constexpr int GnomesInABunch = 20;
constexpr int Bunches = 3;
constexpr float SoonestGnomes = 0.1f;
constexpr float LatestGnomes = 0.4f;

/// What each penalty and power-up shows as its break text, by the item's name.
const std::map<std::string, std::string, std::less<>> BreakTexts = {
    {"Drabbock", "Drabbock"}, {"LawnGnome", "Lawn Gnome"}, {"Glorp", "Glorp"},
    {"speed", "Speed up"},    {"points", "2x\nPoints"},    {"slowdown", "SlowMo"}};

}

// Sets the break going and returns at once. Apart from the Drabbock, which is put on the player
// here, the effect itself waits for ReturnToGameFromPenaltyBreak.
void GameController::CatchPenalty(const DropItemScript& item) {
    if (UICanvas)
        UICanvas->ShowGameUI(false);
    PenaltyIsPresent = false;
    // The later steps run from a timer and a routine that don't have the item, so they choose
    // their branch by this name.
    CurrentRunningPenaltyAction = item.itemName;
    ++penaltyItemsCaught;
    Hub::TrophyProgress::RaiseTo(PenaltyTrophy, penaltyItemsCaught);

    const Vector3 at = item.GetObject()->GetPosition();
    const auto text = BreakTexts.find(item.itemName);
    // An item without an entry still gets its whole break, with an empty text.
    PenaltyFeedbackText = text != BreakTexts.end() ? text->second : "";
    Ref<Template> effect;
    if (item.itemName == "Drabbock") {
        // The two flags end at different times: drabbockIntro when the break is over, drabbockTime
        // when the penalty itself stops.
        drabbockTime = drabbockIntro = true;
        if (PlayerScript)
            PlayerScript->EnableDrabbockOnPlayer();
        effect = poisonCloud;
    } else if (item.itemName == "LawnGnome") {
        // The lock lasts through the break and is lifted in ReturnToGameFromPenaltyBreak.
        if (PlayerScript)
            PlayerScript->LockDownPlayer(true);
        effect = enemyDeath;
    } else if (item.itemName == "Glorp") {
        if (PlayerScript)
            PlayerScript->LockDownPlayer(true);
        effect = soulsEscape;
    }
    if (effect)
        SpawnPool::Take(effect, at);
    if (cameraController) {
        cameraController->ShockwaveHit(Player ? Player->GetPosition() : at);
        if (item.itemName == "Glorp")
            cameraController->GlorpSplash();
    }
    CallLater(HoldSeconds, {this, &GameController::PenaltyOnHold});
    // Chosen by the flag and not read back from the physics settings, which hold zero while a
    // power-up's break is on.
    currentGravity = slowMoAction ? slowMowGravity : baseGravity;
    Physics3D::Settings().gravity = {};
    // Raised at the catch, not when the effect starts, so that DropItemTime throws no second
    // penalty during the hold and the text. PenaltyIsPresent, cleared above, covers just the time
    // the item was falling.
    PenaltyActionIsRunning = true;
}

// The power-up's counterpart of CatchPenalty. It first sends the point items on stage to the
// player, and it locks the player whatever the power-up is.
void GameController::CatchPowerUp(const DropItemScript& item) {
    if (UICanvas)
        UICanvas->ShowGameUI(false);
    PowerUpIsPresent = false;
    PowerUpRewardTime();
    CurrentRunningPowerUpAction = item.itemName;
    const auto text = BreakTexts.find(item.itemName);
    PowerUpFeedbackText = text != BreakTexts.end() ? text->second : "";
    // The aura needs a listed name as well as a template; without a player it rises at the origin.
    if (text != BreakTexts.end() && powerAura)
        SpawnPool::Take(powerAura,
                        (Player ? Player->GetPosition() : Vector3()) + Vector3(0, AuraRise, 0));
    CallLater(HoldSeconds, {this, &GameController::PowerUpOnHold});
    // Caught during a penalty's break the gravity in force is none; the one to come back to is
    // the game's, as a penalty's catch keeps it.
    currentGravity = slowMoAction ? slowMowGravity : baseGravity;
    Physics3D::Settings().gravity = {};
    if (PlayerScript)
        PlayerScript->LockDownPlayer(true);
    PowerUpActionIsRunning = true;
}

// Makes the point items of all three values jump to the player. Penalties and power-ups are kept
// in other lists and stay where they are.
void GameController::PowerUpRewardTime() {
    for (std::vector<Ref<SceneObject>>* list :
         {&ActiveItems10OnStage, &ActiveItems15OnStage, &ActiveItems25OnStage}) {
        // Walks a copy of the list, so that an item leaving its list as it jumps can't upset the
        // loop.
        for (const Ref<SceneObject>& holder : std::vector(*list)) {
            if (!holder || !Player)
                continue;
            if (const Ref<DropItemScript> item = holder->GetComponentInChildren<DropItemScript>())
                item->JumpToAvatar(Player);
        }
    }
}

void GameController::PenaltyOnHold() {
    StartRoutine(SlowDownGame(true), "SlowDownGameForPenalty");
}

void GameController::PowerUpOnHold() {
    StartRoutine(SlowDownGame(false), "SlowDownGameForPowerup");
}

// Eases the time scale down and then hands over to the pause of the right kind. The level timers
// stop first, so the round loses no time to the slowing.
Routine GameController::SlowDownGame(bool forPenalty) {
    PauseLevelTimers();
    // Starts from the scale in force and not from 1, so the first step makes no jump.
    co_await Tween::Number(this, Time::GetScale(), SlowedScale, SlowingSeconds, [](float scale) {
        Time::SetScale(scale);
    }).SetEase(Ease::OutQuad);
    if (forPenalty)
        PenaltyGameHasSlowedDown();
    else
        PowerupGameHasSlowedDown();
}

void GameController::PenaltyGameHasSlowedDown() {
    PauseGame();
    PlayActionBreakFeedbackText("penalty");
}

void GameController::PowerupGameHasSlowedDown() {
    PauseGame();
    PlayActionBreakFeedbackText("powerup");
}

void GameController::PlayActionBreakFeedbackText(const std::string& gameMode) {
    StartRoutine(ShowBreakText(gameMode));
}

// Shows the text, waits until it has faded and then sends the game back into play. The mode is
// taken by value because the routine outlives the call that started it: a reference to the
// caller's temporary string would dangle after the first wait.
Routine GameController::ShowBreakText(std::string gameMode) {
    while (IsPlayingFeedbackAnim)
        co_await EndOfFrame();
    // Raised straight after the loop with no wait in between, so two breaks waiting for the same
    // text can't both get through.
    IsPlayingFeedbackAnim = true;
    if (DroppedItemsParent) {
        for (const Ref<DropItemScript>& item :
             DroppedItemsParent->GetComponentsInChildren<DropItemScript>())
            item->PutScoreAway();
    }
    if (feedbackText) {
        // Written only once the text before it has gone, so that two breaks close together
        // each show their own name.
        feedbackText->SetText(gameMode == "powerup" ? PowerUpFeedbackText : PenaltyFeedbackText);
        const Ref<SceneObject> text = feedbackText->GetObject();
        // Read before the scale is set to zero, as it is the size to grow back to. A text that is
        // already at zero would never become visible, so it grows to one instead.
        const Vector3 size =
            text->GetLocalScale() == Vector3() ? Vector3::One : text->GetLocalScale();
        text->SetLocalScale({});
        text->SetActive(true);
        // Unscaled because the game's time has been slowed by now: at a scale of 0.1 these 1.9
        // seconds would last 19.
        Tween::Scale(text, size, TextGrowSeconds).SetEase(Ease::OutElastic).SetUnscaled();
        // The routine waits for this tween alone, as it ends at 2.8 seconds, well after the
        // growing has finished.
        feedbackTextTween =
            Tween::To(feedbackText, &Text::GetAlpha, &Text::SetAlpha, 0.0f, TextFadeSeconds)
                .SetDelay(TextFadeAfter)
                .SetEase(Ease::OutQuad)
                .SetUnscaled();
        co_await feedbackTextTween;
        text->SetActive(false);
        // The fade left the alpha at 0, and the next break's text has to start visible.
        feedbackText->SetAlpha(1);
    }
    // The return comes before the flag is cleared, so a waiting break can't show its text until
    // this one's effect has begun.
    if (gameMode == "powerup")
        ReturnToGameFromPowerupBreak();
    else if (gameMode == "penalty")
        ReturnToGameFromPenaltyBreak();
    feedbackTextTween = {};
    IsPlayingFeedbackAnim = false;
}

// Returns the tween that times the effect. The caller keeps it, so that FinishSpinners can bring
// the effect to its end early.
Tween GameController::RunSpinner(Ref<Image> spinner, float seconds, Action<> atTheEnd) {
    // The spinner's fill is the effect's clock; a scene without one still has the clock.
    if (!spinner)
        return Tween::Number(this, 0, 1, seconds, [](float) {}).OnComplete(atTheEnd);
    spinner->GetObject()->SetActive(true);
    spinner->SetFillAmount(0);
    spinner->SetAlpha(0);
    // Runs beside the fill and takes no time from it: the effect still lasts the given seconds.
    Tween::To(spinner, &Image::GetAlpha, &Image::SetAlpha, 1.0f, SpinnerFadeSeconds);
    return Tween::To(spinner, &Image::GetFillAmount, &Image::SetFillAmount, 1.0f, seconds)
        .OnComplete(atTheEnd);
}

void GameController::FadeAwaySpinner(Ref<Image> spinner) {
    if (!spinner)
        return;
    // The alpha goes back to 1 after the spinner is switched off, so it doesn't flash up again at
    // full strength.
    Tween::To(spinner, &Image::GetAlpha, &Image::SetAlpha, 0.0f, SpinnerFadeSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete({spinner, [spinner] {
                         spinner->GetObject()->SetActive(false);
                         spinner->SetAlpha(1);
                     }});
}

// Either tween may be empty here, since both stop methods reset theirs.
void GameController::FinishSpinners() {
    PenaltyUITween.Finish();
    PowerUpUITween.Finish();
}

void GameController::ShowGameUIAfterBreak() {
    // A break that began as the round ended can end while the camera is on Grimbo.
    if (UICanvas && (!cameraController || cameraController->IsOnTheRoom()))
        UICanvas->ShowGameUI(true);
}

// Ends the break and starts the penalty's effect and its clock. StopPenaltyFromRunning undoes, by
// the same name, what is begun here.
void GameController::ReturnToGameFromPenaltyBreak() {
    ResumeGame();
    ShowGameUIAfterBreak();
    Physics3D::Settings().gravity = currentGravity;
    if (PenaltyActionIsRunning)
        PenaltyUITween = RunSpinner(PenaltySpinner, penaltyDuration,
                                    {this, &GameController::StopPenaltyFromRunning});
    if (CurrentRunningPenaltyAction == "Drabbock") {
        drabbockIntro = false;
        if (PlayerScript) {
            PlayerScript->PauseAvatar(false);
            PlayerScript->StartPenaltyDirection();
        }
    } else if (CurrentRunningPenaltyAction == "LawnGnome") {
        RunLawnGnomeInvasion();
        if (PlayerScript)
            PlayerScript->LockDownPlayer(false);
    } else if (CurrentRunningPenaltyAction == "Glorp") {
        if (cameraController)
            cameraController->GlorpCameraFX(true);
        if (PlayerScript)
            PlayerScript->LockDownPlayer(false);
    }
}

// Ends the break and starts the power-up. StopPowerUpFromRunnin is its counterpart.
void GameController::ReturnToGameFromPowerupBreak() {
    ResumeGame();
    ShowGameUIAfterBreak();
    Physics3D::Settings().gravity = currentGravity;
    if (PowerUpActionIsRunning)
        PowerUpUITween = RunSpinner(PowerUpSpinner, powerUpDuration,
                                    {this, &GameController::StopPowerUpFromRunnin});
    if (CurrentRunningPowerUpAction == "speed" && PlayerScript) {
        PlayerScript->StartPowerUpSpeed();
    } else if (CurrentRunningPowerUpAction == "points") {
        doublePoints = true;
    } else if (CurrentRunningPowerUpAction == "slowdown") {
        slowMoAction = true;
        // Replaces the gravity set above: currentGravity was chosen at the catch, when
        // slowMoAction was not yet set for this power-up.
        Physics3D::Settings().gravity = slowMowGravity;
    }
    if (PlayerScript)
        PlayerScript->LockDownPlayer(false);
}

// Called when the spinner's tween completes. A new penalty needs a branch here as well as in
// ReturnToGameFromPenaltyBreak.
void GameController::StopPenaltyFromRunning() {
    PenaltyUITween = {};
    FadeAwaySpinner(PenaltySpinner);
    PenaltyActionIsRunning = false;
    if (CurrentRunningPenaltyAction == "Drabbock") {
        drabbockTime = false;
        if (PlayerScript) {
            PlayerScript->DisableDrabbockOnPlayer();
            PlayerScript->EndPenaltyDirection();
        }
    } else if (CurrentRunningPenaltyAction == "LawnGnome") {
        RemoveLawnGnomeInvasion();
        if (PlayerScript)
            PlayerScript->EndPenaltyGnomes();
    } else if (CurrentRunningPenaltyAction == "Glorp") {
        if (cameraController)
            cameraController->GlorpCameraFX(false);
    }
    // Cleared last because the branches above read it. DropItemTime also holds power-ups back
    // while the name is Glorp, so clearing it lets them fall again.
    CurrentRunningPenaltyAction.clear();
}

// Undoes the power-up by name. The name itself stays behind, so PowerUpActionIsRunning is what
// tells whether one is on.
void GameController::StopPowerUpFromRunnin() {
    PowerUpUITween = {};
    FadeAwaySpinner(PowerUpSpinner);
    PowerUpActionIsRunning = false;
    if (CurrentRunningPowerUpAction == "speed" && PlayerScript) {
        PlayerScript->EndPowerUpSpeed();
    } else if (CurrentRunningPowerUpAction == "points") {
        doublePoints = false;
    } else if (CurrentRunningPowerUpAction == "slowdown") {
        slowMoAction = false;
        Physics3D::Settings().gravity = baseGravity;
    }
}

void GameController::RunLawnGnomeInvasion() {
    // One delay is drawn for the three bunches, so they arrive together, 0.1 to 0.4 seconds after
    // the break.
    const float soon = Random::Range(SoonestGnomes, LatestGnomes);
    for (int bunch = 0; bunch < Bunches; ++bunch)
        CallLater(soon, {this, &GameController::AddABunchOfLawnGnomes});
    SoundManagerScript::Play(SoundManagerScript::List::DuringPenalty, 0);
}

// Files each holder in LawnGnomesPool, the list RemoveLawnGnomeInvasion goes through to send the
// gnomes away.
void GameController::AddABunchOfLawnGnomes() {
    if (!lawnGnomeTemplate)
        return;
    for (int gnome = 0; gnome < GnomesInABunch; ++gnome) {
        const Ref<SceneObject> holder = SpawnPool::Take(lawnGnomeTemplate);
        // Puts the holder back at its parent's origin, wherever an earlier use of it ended.
        holder->SetLocalPosition({});
        LawnGnomesPool.push_back(holder);
    }
}

void GameController::RemoveLawnGnomeInvasion() {
    for (const Ref<SceneObject>& holder : LawnGnomesPool) {
        // The gnome's script is looked for on the holder's first child, so a holder that is gone
        // or has no child is passed over.
        if (!holder || holder->GetChildCount() == 0)
            continue;
        if (const Ref<LawnGnomeScript> gnome = holder->GetChild(0)->GetComponent<LawnGnomeScript>())
            gnome->RemoveGnome();
    }
    LawnGnomesPool.clear();
}

}
