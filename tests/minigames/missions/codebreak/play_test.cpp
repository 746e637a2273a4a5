/*
 * Plays the code game in its real scene, from the hint clock and the count of mistakes to restarts
 * and screen sizes. The fixture marks the lesson as had, loads the scene, starts the training
 * level and waits for the session to run. Tests then set the session's clock or call the state's
 * handlers directly instead of waiting or typing. After a restart they find the board and hud
 * again in the scene.
 */
#include "core/save/vyx_prefs.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/missions/codebreak/codebreak_board.h"
#include "minigames/missions/codebreak/codebreak_hud.h"
#include "minigames/missions/codebreak/codebreak_states.h"
#include "minigames/missions/codebreak/codebreak_tray.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Dudu::Codebreak {
namespace {

/// The game's scene with the training level under way, its lesson already had.
class CodebreakPlayTest : public EngineTest {
protected:
    OwnSave m_Save{"test"};

    CodebreakPlayTest() {
        Vantrix::PlayerGameData& player = Vantrix::VantrixPlayerUtil::GetPlayer();
        player.SetTrainingComplete(Vantrix::GameType::CODE_BREAK);
        // Both marks must be in the save before the scene loads, so that neither the lesson nor
        // the story about mistakes interrupts a test.
        player.SetStoryPlayed(StoryNames::CODE_ENTER_MISTAKE);
        Scenes::LoadNow("QVRX_GAM_CHUN_CodebreakScene");
        RunFrames(2);
        m_Game = CodebreakGameManager::Instance();
        // The level is chosen before loading, which then starts the session on it.
        m_Game->SetTutorialLevel();
        m_Game->DoLoadGame();
        EXPECT_TRUE(RunUntil([this] { return m_Game->sessionData.isStarted; }));
        RunFor(1);
        // Taken only once the session has started, as the cast gives the active state only while
        // that is the current one.
        m_State = m_Game->GetState().As<CodebreakManagerActiveState>();
        m_Log.TakeErrors();
    }

    int LettersLeft() const { return int(m_State->codeEntryArea->RemainingLetters().size()); }

    Ref<CodebreakGameManager> m_Game;
    Ref<CodebreakManagerActiveState> m_State;
};

TEST_F(CodebreakPlayTest, TheHintPlacesALetterAfterItsWaitButLeavesTheLastFour) {
    CodebreakSessionData& session = m_Game->sessionData;
    // Taken before any hint, so it is the base for the filled count at the end: with 10 letters at
    // first, 6 hints leave 4.
    const int before = LettersLeft();
    ASSERT_GT(before, 4);
    session.hintPassedTime = session.hintWaitTime - 0.01f;
    RunFrames(1);
    while (LettersLeft() > 4) {
        const int left = LettersLeft();
        // Pushing the clock past its wait makes the next frame give a hint, and exactly one.
        session.hintPassedTime = session.hintWaitTime + 1;
        RunFrames(1);
        EXPECT_EQ(LettersLeft(), left - 1);
        EXPECT_EQ(session.hintPassedTime, 0) << "the clock starts again";
        RunFor(1.5);
    }
    // The same push with four letters left: no hint comes, and the clock is not set back because
    // only a placed letter does that.
    session.hintPassedTime = session.hintWaitTime + 1;
    RunFor(1);
    EXPECT_EQ(LettersLeft(), 4);
    EXPECT_EQ(session.filledLetterCount, before - 4);
    EXPECT_GT(session.hintPassedTime, session.hintWaitTime) << "the clock stays run out";
}

TEST_F(CodebreakPlayTest, TheLastTryWarnsAndNoTriesLeftEndsTheRunFailed) {
    const int total = m_Game->sessionData.mistakesTotal;
    // Stops one mistake short of the total: with three tries, two are used here and the warning
    // belongs to the third.
    for (int mistake = 1; mistake < total; ++mistake)
        m_State->OnWrongAnswerEntered();
    EXPECT_TRUE(FindComponent<CodebreakLastChanceMessage>());
    EXPECT_FALSE(m_Game->sessionData.isCompleted);
    m_State->OnWrongAnswerEntered();
    EXPECT_EQ(m_Game->sessionData.resultType, CodebreakSessionResultType::FAILED);
    // The result is set within the call, but the change of state is looked for a frame later.
    RunFrames(1);
    EXPECT_TRUE(m_Game->GetState().As<CodebreakGameCompleteState>()) << "the completion takes over";
    EXPECT_TRUE(RunUntil([] { return Scenes::GetActive()->GetName() == "QVRX_GAM_CHUN_MainMenu"; }))
        << "a failed run of a scene opened by itself goes back to the hub";
}

}
}

namespace Dudu::Codebreak {
namespace {

TEST_F(CodebreakPlayTest, ALevelOfSymbolsDrawsEachCodeAsItsColouredShape) {
    m_Game->SetLevel(1, 2);
    m_Game->RestartGame();
    RunFor(1);
    // Found again after the restart, since m_State was taken from the game before it.
    const Ref<CodeEntryArea> board = FindComponent<CodeEntryArea>();
    std::map<std::string, Color> colourOf;
    for (const Ref<CodeEntrySlot>& slot : board->slots) {
        if (slot->IsCompleted())
            continue;
        ASSERT_TRUE(slot->IsImageSymbol()) << slot->desiredLetter;
        const auto icon = slot->symbolIconObject->GetComponent<CodebreakSymbolIcon>();
        const Color shown = icon->iconImage->GetColor();
        // The first slot of a letter records its colour; each later slot with that letter finds
        // the entry already there and is compared with it.
        const auto [known, isNew] = colourOf.try_emplace(slot->desiredLetter, shown);
        EXPECT_EQ(known->second, shown) << "a letter keeps its colour";
    }
    // Guards against a board where nearly every slot was skipped, on which the loop would prove
    // little.
    EXPECT_GE(colourOf.size(), 5U);
}

}
}

namespace Dudu::Codebreak {
namespace {

TEST_F(CodebreakPlayTest, ARestartFromTheWholeCodeBeginsAgainAtTheTray) {
    const Ref<CodeEntryArea> board = FindComponent<CodeEntryArea>();
    // Measured while the tray is showing, as the height that the restart has to bring back.
    const float height = board->GetRect()->GetHeight();
    const Ref<CodebreakHud> hud = FindComponent<CodebreakHud>();
    hud->OnEventShowAllCodePress();
    RunFor(1);
    ASSERT_TRUE(hud->enterCodeButton->isInteractionEnabled);
    // Makes sure the whole code is really on show, or the checks after the restart would hold
    // without anything having been undone.
    ASSERT_NE(board->GetRect()->GetHeight(), height);

    m_Game->RestartGame();
    RunFor(1);
    const Ref<CodebreakHud> again = FindComponent<CodebreakHud>();
    EXPECT_TRUE(again->showAllCodeButton->isInteractionEnabled);
    EXPECT_EQ(again->showAllCodeButton->canvasGroup->GetAlpha(), 1);
    // A button can be invisible and still take presses, so its interaction and its alpha are
    // checked separately.
    EXPECT_FALSE(again->enterCodeButton->isInteractionEnabled);
    EXPECT_EQ(again->enterCodeButton->canvasGroup->GetAlpha(), 0);
    EXPECT_EQ(FindComponent<CodeEntryArea>()->GetRect()->GetHeight(), height);
    const auto border = FindComponent<CodebreakScreenBorder>();
    EXPECT_EQ(border->bottomTransform->GetAnchoredPosition().y, 345);
}

// Shut, it hides every letter of the tray, from the squarest screen to the widest.
TEST_F(CodebreakPlayTest, TheTraysCoverIsAsWideAsTheTray) {
    const Ref<CodeInputMenu> tray = m_State->codeInputMenu;
    for (const Vector2 size : {Vector2(1024, 768), Vector2(1280, 720), Vector2(2560, 1080)}) {
        Screen::SetSize(int(size.x), int(size.y));
        // Gives the layout time to follow the new size before the rectangles are measured.
        RunFrames(2);
        const Rect cover = ScreenPoints::GetScreenRect(tray->coverTransform);
        const Rect letters = ScreenPoints::GetScreenRect(
            tray->scrollRect->GetObject()->GetComponent<RectTransform>());
        // Compares both edges and not just the widths, as a cover wide enough but shifted would
        // still show letters at one side.
        EXPECT_LE(cover.x, letters.x) << size.x << " x " << size.y;
        EXPECT_GE(cover.x + cover.width, letters.x + letters.width) << size.x << " x " << size.y;
    }
}

}
}
