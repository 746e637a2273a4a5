/*
 * Shows a round's result and passes the player's choice back to the game. ShowPostGameUI stores
 * the result and three callbacks in the controller, then fires an event; the method run by that
 * event opens the screen and hands it the controller. The screen reads the result from there and
 * fills in heading, award, score line and extra rows. A button runs the matching callback and then
 * has the controller fire the closing event, with the book advert coming first on quitting.
 */
#include "minigames/host/interface/post_game.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/audio/audio_manager.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"

namespace Minigames {

/// Opens the post-game screen with the result of the controller that fired it.
class OpenAndInitialisePostGameUI : public vyxEventScriptableMethod {
public:
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        const auto screen = m_PostGameUI->Open()->GetComponent<Play_Minigame_Postgame_UIScreen>();
        const auto controller = a_runner->GetComponent<PostGameController>();
        if (screen && controller) {
            // Initialise has to come first, because PostGameOpen reads the result through the
            // controller that it sets.
            screen->Initialise(controller);
            screen->PostGameOpen();
        }
    }

private:
    Ref<vyxEventUI_ScreenObject> m_PostGameUI;

    LUM_TYPE(OpenAndInitialisePostGameUI)
};

void PostGameController::Initialise(Ref<MiniGameBase> game) {
    m_Minigame = game;
    m_Brand = MiniGameManager::GetMinigameBrand();
}

void PostGameController::ShowPostGameUI(const MinigameOutputData& a_data, Action<> replay,
                                        Action<> play, Action<> quit) {
    // All four are in place before the event is fired, since the screen reads the result while
    // opening.
    m_ResultData = a_data;
    OnReplayButton = std::move(replay);
    OnPlayButton = std::move(play);
    OnQuitButton = std::move(quit);
    if (m_OpenPostGameUI)
        m_OpenPostGameUI->FireEvent(this);
}

void PostGameController::HidePostGameUI() {
    if (m_ClosePostGameUI)
        m_ClosePostGameUI->FireEvent(this);
}

void Play_Minigame_Postgame_UIScreen::Initialise(Ref<PostGameController> controller) {
    m_Controller = controller;
    // The controller is taken anew at each opening, but the rest is done once. A second pass would
    // add the click handlers again, and could record the lost title as the won one.
    if (std::exchange(isInitialised, true))
        return;
    // The screen is laid out as for a win, so its own title and icon are remembered before
    // ShowHeading replaces them.
    m_WonTitle = m_Title->GetText();
    m_WonIcon = m_TitleIcon->GetSprite();
    m_NextButton->OnClick.Add(this, &Self::OnPlayButtonClicked);
    m_ReplayButton->OnClick.Add(this, &Self::OnReplayButtonClicked);
    m_QuitButton->OnClick.Add(this, &Self::OnQuitButtonClicked);
}

void Play_Minigame_Postgame_UIScreen::PostGameOpen() {
    // Rows of the previous result go first, or they would stand above the new ones.
    for (const Ref<SceneObject>& row : std::exchange(m_CustomResultUIList, {}))
        Destroy(row);
    const MinigameOutputData& result = m_Controller->GetResultData();
    ShowHeading(result);
    ShowAward(result);
    ShowScoreLine(result);

    // ShowScoreLine prefers a message to a medal, so a medal that comes with a message is named in
    // a row instead.
    if (result.HasMessage() && result.HasMedal())
        AddRow("Medal", DescribeMedal(result.GetMedal()));
    for (const auto& [key, value] : result.GetOutputData()) {
        // These four have places of their own on the screen; whatever else the game put into its
        // result becomes a row.
        if (key != MinigameOutputData::MEDAL_KEY && key != MinigameOutputData::MESSAGE_KEY &&
            key != MinigameOutputData::SCORE_KEY && key != MinigameOutputData::STARS_KEY)
            AddRow(key, value.ToString());
    }
}

void Play_Minigame_Postgame_UIScreen::ShowHeading(const MinigameOutputData& result) {
    const bool isLost = result.IsLost();
    m_Title->SetText(isLost ? m_LostTitle : m_WonTitle);
    m_TitleIcon->SetSprite(isLost ? m_LostIcon : m_WonIcon);
    Hub::AudioManager::Play(isLost ? m_LostSound : m_WonSound);
}

void Play_Minigame_Postgame_UIScreen::ShowAward(const MinigameOutputData& result) {
    for (const Ref<SceneObject>& frame : {m_BasicFrame, m_BronzeFrame, m_SilverFrame, m_GoldFrame})
        frame->SetActive(false);
    // A medal takes precedence over stars and hides them. A result whose medal is none of the
    // three metals gets the basic frame.
    if (result.HasMedal()) {
        const MinigameMedal medal = result.GetMedal();
        m_starsObject->SetActive(false);
        (medal == MinigameMedal::GOLD     ? m_GoldFrame
         : medal == MinigameMedal::SILVER ? m_SilverFrame
         : medal == MinigameMedal::BRONZE ? m_BronzeFrame
                                          : m_BasicFrame)
            ->SetActive(true);
    } else if (result.HasStars()) {
        const Ref<SceneObject> stars[] = {m_Star1, m_Star2, m_Star3};
        // A number above three counts as none: 2 lights the first two stars, 5 lights no star.
        const int earned = result.GetStars() <= std::ssize(stars) ? result.GetStars() : 0;
        m_starsObject->SetActive(true);
        for (int i = 0; i < std::ssize(stars); ++i)
            stars[i]->SetActive(i < earned);
    }
}

void Play_Minigame_Postgame_UIScreen::ShowScoreLine(const MinigameOutputData& result) {
    const MinigameInfo::MinigameInfoData& game = MiniGameManager::GetCurrentMinigameData();
    // The first that applies is shown: a score as a time, a plain score, a message, then a medal.
    if (result.HasScore() && MinigameInfo::IsScoreATime(game))
        m_ScoreDisplay->SetText("Your time: " +
                                MinigameInfo::DescribeScore(game, result.GetScore()));
    else if (result.HasScore())
        m_ScoreDisplay->SetText(std::to_string(result.GetScore()));
    else if (result.HasMessage())
        m_ScoreDisplay->SetText(result.GetMessage());
    else if (result.HasMedal())
        m_ScoreDisplay->SetText(result.GetMedal() == MinigameMedal::NONE
                                    ? "Round complete!"
                                    : DescribeMedal(result.GetMedal()) + " medal!");
}

void Play_Minigame_Postgame_UIScreen::AddRow(const std::string& left, const std::string& right) {
    const Ref<CustomResultDisplay> row =
        Instantiate(m_CustomResultTemplate, m_CustomResultsDisplay);
    row->LeftText->SetText(left);
    row->RightText->SetText(right);
    // The row and the break below it are both listed, so that the next opening destroys both.
    m_CustomResultUIList.push_back(row->GetObject());
    m_CustomResultUIList.push_back(
        Instantiate(m_CustomResultTextBreakTemplate, m_CustomResultsDisplay));
}

void Play_Minigame_Postgame_UIScreen::OnReplayButtonClicked() {
    RunOnceAndHide(&PostGameController::OnReplayButton);
}

void Play_Minigame_Postgame_UIScreen::OnPlayButtonClicked() {
    RunOnceAndHide(&PostGameController::OnPlayButton);
}

void Play_Minigame_Postgame_UIScreen::RunOnceAndHide(Action<> PostGameController::* callback) {
    // The screen is still closing for a moment after the game has been quit.
    if (!m_Controller)
        return;
    // The callback is taken out of the controller before it runs, so a second click cannot run it
    // again, and one that it stores for a new round is not wiped afterwards.
    std::exchange((*m_Controller).*callback, {})();
    m_Controller->HidePostGameUI();
}

void Play_Minigame_Postgame_UIScreen::OnQuitButtonClicked() {
    // The advert may call this later, so it holds the controller and needs nothing from the
    // screen. The game's callback runs before the closing event.
    const auto quit = [controller = m_Controller] {
        controller->OnQuitButton();
        controller->HidePostGameUI();
    };
    // Quitting waits for the advert: `quit` is handed over here rather than called.
    if (m_Controller)
        MiniGameManager::ShowBookAdUI({m_Controller, quit});
}

}

// The first of these types is defined in this source file, so its description has to stand below
// the class.
LUM_DESCRIBE(Minigames::OpenAndInitialisePostGameUI, Ui::vyxEventScriptableMethod,
             Fields(m_PostGameUI))
LUM_DESCRIBE(Minigames::PostGameController, Engine::Behaviour,
             Fields(m_OpenPostGameUI, m_ClosePostGameUI))
LUM_DESCRIBE(Minigames::CustomResultDisplay, Engine::Behaviour, Fields(LeftText, RightText))
LUM_DESCRIBE(Minigames::Play_Minigame_Postgame_UIScreen, Engine::Behaviour,
             Fields(m_BasicFrame, m_BronzeFrame, m_SilverFrame, m_GoldFrame, m_starsObject, m_Star1,
                    m_Star2, m_Star3, m_ScoreDisplay, m_CustomResultsDisplay,
                    m_CustomResultTemplate, m_CustomResultTextBreakTemplate, m_ReplayButton,
                    m_NextButton, m_QuitButton, m_Title, m_TitleIcon, m_LostTitle, m_LostIcon,
                    m_WonSound, m_LostSound))
