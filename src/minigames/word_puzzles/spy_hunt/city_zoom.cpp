/*
 * Plays the arrival in a city as a timed sequence and turns the hunt's state into one of four
 * endings. OnStart settles the verdict and the animation speed, then starts the Zoom routine,
 * which shows up to three stages and stops at the first one that the verdict fails. Each ending
 * hides the scene's own GUI and hands over to GameManager or to the shared dialog box, whose
 * button calls back into PlayGame or FinishGame. The routine outlives single frames, so it tests
 * after each wait that the hunt is still there.
 */
#include "minigames/word_puzzles/spy_hunt/city_zoom.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/spy_hunt/dialogs.h"
#include "minigames/word_puzzles/spy_hunt/game_manager.h"

LUM_DESCRIBE_ENUM(KarvexHunt::CityZoomManager::ZoomMistake, WrongCity, WrongFilter, Correct)
LUM_DESCRIBE(KarvexHunt::CityZoomManager, Engine::Behaviour,
             Fields(stage1, stage2, stage3, stage1Zoom, stage2Zoom, stage3Zoom, stage1Trackers,
                    stage2Trackers, stage3Trackers, stage1WrongText, stage2WrongText, stage1Filter,
                    stage2Filter, m_AnimationSpeed, m_SceneAnimations, m_CityText, m_GUIObjects),
             Watched(zoomMistake),
             Methods(PlayGame, BackToSuspects, DontContinue, FinishGame, OnBackup,
                     ContinueWithNoInternet))
LUM_DESCRIBE(KarvexHunt::CityZoomSoundHolder, Engine::Behaviour,
             Fields(m_Scan1Sound, m_Scan2Sound, m_TargetScanSound, m_TargetFoundSound, m_ZoomSound,
                    m_StreetZoomSound))

namespace KarvexHunt {
namespace {

const std::vector<std::string> Commendations = {
    "There are signs of Karvex activity here, so you must be on the right track.",
    "You're hot on the trail!",
    "You're on the right track.",
    "Smart move — you're getting closer!",
    "Headquarters is taking notice — you're doing a great job.",
    "Noriel Ashcombe sends her congratulations — you're awesome at this."};

// The text is joined straight onto a commendation, hence the leading space in each briefing. For a
// state that is none of the three puzzles the view is empty, and the dialog shows the commendation
// alone.
std::string_view Briefing(GameState puzzle) {
    switch (puzzle) {
    case GameState::MINIGAME_C:
        return " Your local contacts have left you a message in invisible ink.\n\nConnect the wires "
               "to illuminate the black lights and read the hidden message....";
    case GameState::MINIGAME_B:
        return " Tap into a Karvex data feed to narrow your list of suspects and find out where "
               "they're headed next.";
    case GameState::MINIGAME_A:
        return " Hack into a Karvex server to find information about your suspects and where "
               "they're headed next.\n\n Watch your back — spies are everywhere.";
    default:
        return {};
    }
}

void SetSpeed(const Ref<ClipPlayer>& animation, float speed) {
    if (animation)
        animation->SetSpeed(speed);
}

}

void CityZoomManager::OnStart() {
    m_Commendations = Commendations;
    const Ref<GameManager> hunt = GameManager::Instance();
    if (!hunt)
        return;
    hunt->State = GameState::MAP_TRANSITION;
    // The speed has to be final before the clips are set and before Zoom starts, because the
    // routine divides its waits by it. With a multiplier of 2 the default 1.5 becomes 3, and the
    // 3.1 second zoom wait shrinks to about 1.03 seconds.
    m_AnimationSpeed *= hunt->GlobalAnimationSpeedMultiplier();
    for (const Ref<ClipPlayer>& animation : m_SceneAnimations)
        SetSpeed(animation, m_AnimationSpeed);
    m_CityText->SetText(hunt->CurrentPlayerLocation->GetName());
    // The city is judged first, so a wrong city hides a wrong filter as well. When both pass,
    // zoomMistake keeps its initial Correct.
    if (!hunt->CorrectCity)
        zoomMistake = ZoomMistake::WrongCity;
    else if (!hunt->CheckFilters())
        zoomMistake = ZoomMistake::WrongFilter;
    StartRoutine(Zoom());
}

// The hunt goes at once when the player leaves it, while its scenes still stand until the island
// has loaded: the zoom then stops at its next step.
Routine CityZoomManager::Zoom() {
    // This Ref is kept across the waits and tests false once the hunt is gone. The routine is not
    // suspended between a test and the next co_await, so the code there, ActivateStage included,
    // uses the hunt without asking again.
    const Ref<GameManager> hunt = GameManager::Instance();
    ActivateStage1();
    co_await Seconds(zoomTimer / m_AnimationSpeed);
    if (!hunt)
        co_return;
    stage1Filter->Play();
    co_await Seconds(filterTimer / m_AnimationSpeed);
    if (!hunt)
        co_return;
    if (zoomMistake == ZoomMistake::WrongCity) {
        stage1WrongText->SetActive(true);
        // Unlike the other waits, this one is not divided by m_AnimationSpeed: the message stays
        // for one second however fast the clips run.
        co_await Seconds(wrongTextTimer);
        if (!hunt)
            co_return;
        ShowPopupCityWrong();
        co_return;
    }
    stage1->SetActive(false);
    ActivateStage2();
    co_await Seconds(zoomTimer / m_AnimationSpeed);
    if (!hunt)
        co_return;
    stage2Filter->Play();
    co_await Seconds(filterTimer / m_AnimationSpeed);
    if (!hunt)
        co_return;
    if (zoomMistake == ZoomMistake::WrongFilter) {
        stage2WrongText->SetActive(true);
        co_await Seconds(wrongTextTimer);
        if (!hunt)
            co_return;
        ShowPopupFiltersWrong();
        co_return;
    }
    stage2->SetActive(false);
    // Only a correct verdict gets this far. The last leg ends with the capture and no puzzle; any
    // other leg goes on to one.
    if (hunt->m_FinalKarvexGuessed) {
        ActivateStage3();
        co_await Seconds(zoomTimer / m_AnimationSpeed);
        if (!hunt)
            co_return;
        stage3->SetActive(false);
        ShowKarvexCaught();
        co_return;
    }
    ShowPopupCityFiltersCorrect();
}

// The trackers are passed by pointer to this object's own vector. Stage 3 has no wrong text,
// because both mistakes end the routine before it, and ActivateStage allows for the null.
CityZoomManager::Stage CityZoomManager::StageOf(int number) {
    switch (number) {
    case 1:
        return {stage1, stage1Zoom, &stage1Trackers, stage1WrongText};
    case 2:
        return {stage2, stage2Zoom, &stage2Trackers, stage2WrongText};
    default:
        return {stage3, stage3Zoom, &stage3Trackers, nullptr};
    }
}

void CityZoomManager::ActivateStage(int number) {
    const Stage stage = StageOf(number);
    stage.stage->SetActive(true);
    if (stage.wrongText)
        stage.wrongText->SetActive(false);
    for (const Ref<SceneObject>& tracker : *stage.trackers)
        tracker->SetActive(false);
    const Ref<GameManager> hunt = GameManager::Instance();
    if (const Ref<Template> city = hunt->CurrentPlayerLocation->GetCityMesh(number))
        Instantiate(city, stage.zoom);
    // The random pick below needs at least one entry. A stage with no trackers ends here, with its
    // clip speeds untouched.
    if (stage.trackers->empty())
        return;
    const Ref<SceneObject>& tracker =
        (*stage.trackers)[Random::Range(0, int(stage.trackers->size()))];
    // In stages 1 and 2 the clip player is looked for on a child's first child, if it has one; in
    // stage 3, on the child itself. SetSpeed passes over a null result.
    for (const Ref<SceneObject>& child : stage.stage->GetChildren()) {
        const Ref<SceneObject> animated =
            number < 3 && !child->GetChildren().empty() ? child->GetChildren().front() : child;
        SetSpeed(animated->GetComponent<ClipPlayer>(), m_AnimationSpeed);
    }
    tracker->SetActive(true);
}

void CityZoomManager::DisableGUIElements() {
    for (const Ref<SceneObject>& object : m_GUIObjects)
        object->SetActive(false);
}

void CityZoomManager::ShowPopupCityWrong() {
    DisableGUIElements();
    const Ref<GameManager> hunt = GameManager::Instance();
    hunt->IncrementMistakes();
    hunt->ShowCorrectLocation();
}

void CityZoomManager::ShowPopupFiltersWrong() {
    DisableGUIElements();
    const Ref<GameManager> hunt = GameManager::Instance();
    hunt->IncrementMistakes();
    hunt->ShowCorrectFilters();
}

void CityZoomManager::ShowPopupCityFiltersCorrect() {
    DisableGUIElements();
    const Ref<GameManager> hunt = GameManager::Instance();
    // Has to come before the dialog is built: Briefing reads hunt->State, so the text must be made
    // from the state that this call leaves behind.
    hunt->RandomiseMinigame();
    const std::string body = m_Commendations[Random::Range(0, int(m_Commendations.size()))] +
                             std::string(Briefing(hunt->State));
    GUIList::Instance()->DialogBox()->Initialise(hunt->CurrentPlayerLocation->GetName(), body,
                                                 "Play", {this, &CityZoomManager::PlayGame});
}

void CityZoomManager::ShowKarvexCaught() {
    DisableGUIElements();
    const Ref<GameManager> hunt = GameManager::Instance();
    GUIList::Instance()->DialogBox()->Initialise(
        "Well Done!",
        "You identified " + hunt->TargetKarvex->GetName() +
            " and allowed Ashcombe command to stop a dangerous plot.\n\nThe world is safe today "
            "because of you!",
        "Finish", {this, &CityZoomManager::FinishGame});
}

void CityZoomManager::PlayGame() {
    const Ref<GameManager> hunt = GameManager::Instance();
    hunt->GlobalLoadLevel(hunt->GetMinigameString());
}

void CityZoomManager::BackToSuspects() {
    GameManager::Instance()->GoToSuspectFilterScreen();
}

void CityZoomManager::DontContinue() {
    GameManager::Instance()->GoToMainMenu();
}

// The dialog box is reached through GUIList, not held by this object, so it is closed here before
// the hunt ends.
void CityZoomManager::FinishGame() {
    GUIList::Instance()->DialogBox()->Disable();
    GameManager::Instance()->EndHunt();
}

}
