/*
 * Plays the first sky in the game's real scene and checks what placed and removed lines do to
 * stars, figures, the attempt and the HUD. The fixture starts an attempt; the tests then mostly
 * work through the environment scene, which repeats a line in all three copies of the sky. Stars
 * and figures answer within the call, but the attempt's count, the moving copies and the removal
 * of objects need frames or time to run first. The rules that need no scene are checked as static
 * functions with numbers made by hand.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/constellation/active_game_state.h"
#include "minigames/brinkwell/constellation/complete_state.h"
#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/brinkwell/constellation/controller.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/brinkwell/constellation/star_map.h"
#include "minigames/brinkwell/constellation/story_resolver.h"
#include "support/engine_test.h"
#include "support/own_save.h"
#include "support/story_locks.h"

namespace Brinkwell::ConstellationNavigation {
namespace {

using enum DifficultyOption;
using Star = ConstellationNavigationStarObject;
using Figure = ConstellationNavigationConstellation;
using Line = ConstellationNavigationConnection;

/// The game's scene with the first sky at play at Easy, its tutorial already had.
class ConstellationSkyTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    ConstellationSkyTest() {
        BrinkwellPlayerGameData brand = ConstellationBrinkwellUtil::GetPlayer();
        // Must be saved before the scene is loaded, so that the game finds its tutorial done and
        // goes straight to play.
        brand.SetTutorialComplete(int(GameType::CONSTELLATION_NAVIGATION));
        ConstellationBrinkwellUtil::SavePlayer(brand);
        Scenes::LoadNow(Dudu::SceneNames::BRINKWELL_CONSTELLATION_NAVIGATION);
        RunFrames(2);
        m_Game = ConstellationNavigationGameManager::Instance();
        // Set before LoadGame, so the start doesn't stop at a menu that nobody here would answer.
        m_Game->menuOptions = 0;
        m_Game->LoadGame(Minigames::MinigameInputData());
        // Loading takes an unknown number of frames, hence a wait with a limit of 60. A
        // constructor can't use the ASSERT macros, since they return a value-less return from the
        // function.
        EXPECT_TRUE(RunUntil([this] { return m_Game->sessionData.isStarted; }, 60));
        // Read once the attempt has started, as the tests rely on its copies and chosen figures
        // being there.
        m_Sky = m_Game->environmentScene;
        m_Log.TakeErrors();
    }

    /// The copies of the first constellation that the attempt asks for.
    std::vector<Ref<Figure>> Required(int index = 0) const {
        // The index counts the constellations asked for and is not an id; at throws when it is too
        // high. The result has one figure for each copy of the sky, and the tests draw on element
        // 1.
        return m_Sky->GetConstellations(m_Game->sessionData.constellations.at(index).id);
    }

    /// Places every line of `figure` as the player would, by its stars' numbers.
    void Draw(const Ref<Figure>& figure) const {
        for (const Ref<Star>& star : figure->stars) {
            for (const Ref<Star>& other : star->requiredConnections) {
                // Both stars of a line can list each other. Going on from the lower id alone
                // places the line once: 3 to 5 is placed at star 3 and passed over at star 5.
                if (star->id < other->id)
                    m_Sky->AddConnection(star->id, other->id, {},
                                         star->GetObject()->GetLocalPosition(),
                                         other->GetObject()->GetLocalPosition());
            }
        }
    }

    // Gathers the lines of all copies, so one placed line counts as three. A removed line stays in
    // the result until it has faded.
    std::vector<Ref<Line>> Lines() const { return m_Sky->GetComponentsInChildren<Line>(); }

    /// Places a line that the first figure asked for needs, and gives its two stars.
    std::pair<Ref<Star>, Ref<Star>> JoinFirstPair() const {
        // The partner comes from the star's own required list, so this is a line the figure needs
        // and not a stray one.
        const Ref<Star> a = Required()[1]->stars[0];
        const Ref<Star> b = a->requiredConnections.front();
        m_Sky->AddConnection(a->id, b->id, {}, a->GetObject()->GetLocalPosition(),
                             b->GetObject()->GetLocalPosition());
        return {a, b};
    }

    Ref<ConstellationNavigationGameManager> m_Game;
    Ref<ConstellationNavigationEnvironmentScene> m_Sky;
};

TEST_F(ConstellationSkyTest, TheSkyIsCopiedThriceAndAsksForItsShareOfFigures) {
    ASSERT_EQ(m_Sky->environmentObjects.size(), 3u);
    const std::vector<Ref<Star>>& left =
        m_Sky->environmentStarDictionary.at(m_Sky->environmentObjects[0]);
    const std::vector<Ref<Star>>& middle =
        m_Sky->environmentStarDictionary.at(m_Sky->environmentObjects[1]);
    ASSERT_EQ(left.size(), middle.size());
    for (int number = 0; number < int(middle.size()); ++number) {
        // A star's id is its position in the copy's list. AddConnection is given just these
        // numbers, so they must mean the same star in every copy.
        EXPECT_EQ(middle[number]->id, number);
        EXPECT_EQ(left[number]->GetObject()->GetName(), middle[number]->GetObject()->GetName())
            << "the copies number their stars alike";
    }
    // Four figures at a share of one half: two to find, the others plain stars.
    ASSERT_EQ(m_Game->sessionData.constellations.size(), 2u);
    // Four figures in three copies.
    EXPECT_EQ(m_Sky->currentConstellations.size(), 12u);
    for (const Ref<Figure>& figure : m_Sky->currentConstellations) {
        const bool asked = m_Game->sessionData.HasConstellation(figure->id);
        // A figure shows one of two containers: its constellation stars when asked for, plain
        // stars otherwise. Both or neither would give the answer away or leave a hole in the sky.
        EXPECT_EQ(figure->constellationStarsContainerObject->IsActiveSelf(), asked);
        EXPECT_EQ(figure->otherStarsContainerObject->IsActiveSelf(), !asked);
    }
    // The total counts constellations, not their copies: 2 and not 6.
    EXPECT_EQ(m_Game->hud->progress->progressTotalTextField->GetText(), "2");
    EXPECT_EQ(m_Sky->environmentWidth, 48);
}

TEST_F(ConstellationSkyTest, AFinishedFigureLocksItsLinesInEveryCopyAndCountsOnce) {
    const std::vector<Ref<Figure>> copies = Required();
    ASSERT_EQ(copies.size(), 3u);
    // Drawn in one copy alone; the other two become complete through the repeated lines.
    Draw(copies[1]);
    for (const Ref<Figure>& copy : copies) {
        EXPECT_TRUE(copy->IsComplete());
        for (const Ref<Star>& star : copy->stars)
            EXPECT_FALSE(star->isInteractionEnabled) << "its stars take no more lines";
    }
    int locked = 0;
    for (const Ref<Line>& line : Lines())
        locked += line->isLocked;
    EXPECT_EQ(locked, int(Lines().size())) << "the last line too, in the third copy as well";
    EXPECT_EQ(Lines().size() % 3, 0u);
    // The figures are complete at once, but the attempt and the HUD are looked at after a frame
    // has passed.
    RunFrames(1);
    EXPECT_TRUE(m_Game->sessionData.HasConstellationComplete(copies[1]->id));
    EXPECT_EQ(m_Game->hud->progress->progressValueTextField->GetText(), "1")
        << "each copy reports it; it counts once";
    // One of the two constellations is found, so the attempt goes on.
    EXPECT_FALSE(m_Game->sessionData.isCompleted);
}

TEST_F(ConstellationSkyTest, AStarJoinedBeyondItsFigureIsIncompleteUntilTheLineGoes) {
    const Ref<Figure> figure = Required()[1];
    const Ref<Star> a = figure->stars[0];
    const Ref<Star> stray =
        m_Sky->environmentStarDictionary.at(m_Sky->environmentObjects[1]).front();
    // If this star belonged to a figure, the line below would not be the stray one the test is
    // about.
    ASSERT_FALSE(stray->HasConstellation()) << "the sky's first star is an extra one";
    // Placed before the figure's own lines, so that it gets id 0, which RemoveConnection is given
    // below.
    m_Sky->AddConnection(a->id, stray->id, {}, a->GetObject()->GetLocalPosition(),
                         stray->GetObject()->GetLocalPosition());
    Draw(figure);
    EXPECT_FALSE(a->isComplete) << "every line it needs, and one more";
    EXPECT_FALSE(figure->IsComplete());
    EXPECT_FALSE(m_Game->sessionData.HasConstellationComplete(figure->id));
    // Taking a line away must check completion again too, since no further line will be placed to
    // set it off.
    m_Sky->RemoveConnection(0);
    EXPECT_TRUE(a->isComplete);
    EXPECT_TRUE(figure->IsComplete()) << "the stray line gone, the figure is done";
}

TEST_F(ConstellationSkyTest, ALineTakenAwayGoesFromEveryCopyAndLeavesLoneStarsWhite) {
    const auto [a, b] = JoinFirstPair();
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(a->HasConnection(b) && b->HasConnection(a));
    // Lets the line finish taking its colour; the next test covers a removal before that.
    RunFor(1);
    // A single id takes the line out of all three copies.
    m_Sky->RemoveConnection(Lines().front()->id);
    // The lines are still there here, marked as unavailable while they fade, so code that walks
    // the lines has to look at the flag.
    for (const Ref<Line>& line : Lines())
        EXPECT_FALSE(line->isAvailable);
    EXPECT_FALSE(a->HasConnection(b));
    EXPECT_EQ(a->currentRenderer->GetColor(), Color::White);
    RunFor(0.6);
    EXPECT_TRUE(Lines().empty()) << "faded and gone";
}

TEST_F(ConstellationSkyTest, ALineBrokenWhileItTakesItsColourLetsItsStarsTwinkleAgain) {
    const auto [a, b] = JoinFirstPair();
    // Short enough to catch the stars between joining and twinkling again: the twinkle exists but
    // is switched off.
    RunFor(0.2);
    for (const Ref<Star>& star : {a, b}) {
        ASSERT_TRUE(star->GetTwinkle());
        EXPECT_FALSE(star->GetTwinkle()->IsEnabled()) << "still taking the line's colour";
    }
    m_Sky->RemoveConnection(Lines().front()->id);
    RunFor(1);
    for (const Ref<Star>& star : {a, b})
        EXPECT_TRUE(star->GetTwinkle()->IsEnabled()) << "a broken line holds no twinkle back";
}

TEST_F(ConstellationSkyTest, ALineBeingDrawnLeavesWithTheController) {
    const Ref<ConstellationNavigationConstellationController> controller =
        m_Game->GetInteractionController();
    ASSERT_TRUE(controller);
    const Ref<Star> from = Required()[1]->stars[0];
    // The callback gives the state the star it starts from, as part of the change of state.
    controller->SetState<ControllerDrawingState>(
        [&from](ControllerDrawingState& state) { state.startStar = from; });
    const Ref<SceneObject> view = m_Game->scrollableView->GetObject();
    // Looked for under the scroll view, where the controller's line and its preview hang during
    // drawing.
    EXPECT_EQ(view->GetComponentsInChildren<Line>().size(), 2u) << "the line and its preview";
    m_Game->RemoveInteractionController();
    // The objects are gone after the next frame, not within the call.
    RunFrames(1);
    EXPECT_TRUE(view->GetComponentsInChildren<Line>().empty())
        << "neither stays behind in the sky view";
}

TEST_F(ConstellationSkyTest, TheViewKeepsTheSkyWithinItsHeightAndZoomWithinItsLimits) {
    ConstellationNavigationSceneScrollableView& view = *m_Game->scrollableView;
    const float limit = view.VerticalLimit();
    // With a limit of 0 or less there would be no room to move, and the checks below would say
    // little.
    ASSERT_GT(limit, 0);
    // At this upward speed the view would run far past the limit within the second if nothing held
    // it.
    view.velocity = {5, 50, 0};
    RunFor(1);
    EXPECT_LE(view.contentTransform->GetPosition().y, limit + 1e-3f);
    view.SetPosition(100, -100);
    EXPECT_NEAR(view.contentTransform->GetPosition().y, -limit, 1e-3f);
    EXPECT_EQ(view.contentTransform->GetPosition().x, 100) << "sideways without end";
    // The copies are moved in a frame's update and not by SetPosition.
    RunFrames(1);
    // The copies have moved along to stand under the view.
    for (int index = 0; index < 3; ++index)
        EXPECT_NEAR(m_Sky->environmentObjects[index]->GetLocalPosition().x,
                    ConstellationNavigationEnvironmentScene::CopyX(100, 48, index), 1e-3f);
    // 0.9 for a whole second, so a frame of a sixtieth gives 0.9 / 60 = 0.015.
    EXPECT_NEAR(view.DampingFactor(1.0f / 60), 0.015f, 1e-4f);
    EXPECT_NEAR(view.DampingFactor(1.0f / 54 * 54), 0.9f, 1e-4f) << "capped";
}

TEST(ConstellationRules, CountsCopiesTextsAndFades) {
    using State = ConstellationNavigationActiveGameState;
    // Share, figures available, figures wanted. Half of 5 is 2.5 and gives 3, all of 9 is cut to
    // 6, a tenth of 1 still gives 1, and with none available the answer is 0.
    const std::tuple<float, int, int> required[] = {{0.5f, 5, 3}, {1, 9, 6},    {0.1f, 1, 1},
                                                    {1, 1, 1},    {0.5f, 4, 2}, {0.2f, 0, 0}};
    for (const auto& [factor, available, wanted] : required)
        EXPECT_EQ(State::RequiredCount(factor, available), wanted) << factor << " of " << available;
    using Scene = ConstellationNavigationEnvironmentScene;
    // Copy 1 is the middle one; copies 0 and 2 stand one width to either side of it.
    EXPECT_EQ(Scene::CopyX(0, 10, 0), -10);
    EXPECT_EQ(Scene::CopyX(0, 10, 1), 0);
    EXPECT_EQ(Scene::CopyX(0, 10, 2), 10);
    EXPECT_EQ(Scene::CopyX(12, 10, 1), -10) << "the content moved right a whole sky";
    // Copies move by whole widths, against the content: at -16 with a width of 10 the middle copy
    // goes two widths right, to 20.
    EXPECT_EQ(Scene::CopyX(-16, 10, 1), 20);
    // The first number is the share left showing, so 1 hides none of the ten and 0 hides them all.
    EXPECT_EQ(SkyMath::HiddenCount(1, 10), 0);
    EXPECT_EQ(SkyMath::HiddenCount(0, 10), 10);
    EXPECT_EQ(SkyMath::HiddenCount(0.75f, 10), 2) << "2.5 goes to the even 2";
    EXPECT_EQ(SkyMath::HiddenCount(0.65f, 10), 4) << "3.5 goes to the even 4";
    EXPECT_FLOAT_EQ(ConnectionRemovedState::FadeAlpha(0.5f, 0), 0.5f);
    EXPECT_FLOAT_EQ(ConnectionRemovedState::FadeAlpha(0.5f, 0.25f), 0);
    // Long times stop at 999, and fractions are cut off: 42.9 shows 42, not 43.
    EXPECT_EQ(ConstellationNavigationClock::SecondsText(1000), "999s");
    EXPECT_EQ(ConstellationNavigationClock::SecondsText(42.9f), "42s");
    EXPECT_EQ(ConstellationNavigationStarMap::TestNumber(12), "#005012");
    EXPECT_EQ(ConstellationNavigationHud::ConstellationsText(4),
              "<color=#FFFF00>4</color> CONSTELLATIONS");
}

TEST(ConstellationResults, MedalsNeedTheParTimeAndTheRecordKeepsTheBest) {
    using Complete = ConstellationNavigationCompleteState;
    ConstellationNavigationDataAsset data;
    data.levels = {{.id = 0, .hasResultRewards = true}, {.id = 1, .hasResultRewards = false}};
    data.levelRewards = {{0, {{HARD, 60, 3}}}};
    ConstellationNavigationSessionData session;
    session.resultType = ConstellationNavigationSessionResultType::PASSED;
    // Exactly the par time still earns the medals; one second more doesn't.
    session.passedTime = 60;
    EXPECT_EQ(Complete::MedalsFor(data, data.levels[0], HARD, session), 3);
    session.passedTime = 61;
    EXPECT_EQ(Complete::MedalsFor(data, data.levels[0], HARD, session), 0) << "slower than par";
    EXPECT_EQ(Complete::MedalsFor(data, data.levels[1], HARD, session), 0) << "no rewards";
    // Nothing has been earned yet, so there is no medal whatever the difficulty. Once medals are
    // earned, the difficulty decides which one: 3 at Hard, 1 at Easy.
    EXPECT_EQ(Complete::MedalOf(HARD, session), 0);
    session.medals = 3;
    EXPECT_EQ(Complete::MedalOf(HARD, session), 3);
    EXPECT_EQ(Complete::MedalOf(EASY, session), 1);

    ConstellationNavigationPlayerData player;
    session.medals = 0;
    // True for the first pass of this level at this difficulty. It doesn't depend on medals, of
    // which there are none here.
    EXPECT_TRUE(Complete::RecordResult(player, data, 0, HARD, session))
        << "a slow pass still passes";
    EXPECT_EQ(player.selectedLevelId, 1) << "and opens the next level";
    session.passedTime = 40;
    session.medals = 3;
    EXPECT_FALSE(Complete::RecordResult(player, data, 0, HARD, session)) << "a repeat";
    const Dudu::GamePlayerLevelResultData* result = player.FindLevelResult(0, 0, HARD);
    // Two plays, and the best score is the lower time: 40 replaces the 61 of the first pass.
    EXPECT_EQ(
        std::tuple(result->playCount, result->hasPassed, result->bestScore, result->statusScore),
        std::tuple(2, true, 40.0f, 3));
    session.passedTime = 90;
    session.medals = 0;
    Complete::RecordResult(player, data, 0, HARD, session);
    // Looked up again, because recording can change the list that the earlier pointer points into.
    result = player.FindLevelResult(0, 0, HARD);
    // A slower run without medals takes nothing away from the best time or the medals.
    EXPECT_EQ(std::tuple(result->bestScore, result->statusScore), std::tuple(40.0f, 3));
    EXPECT_FALSE(Complete::HasPassedEverything(player, data));
    // The trophy counts every level, the one without rewards too, at all three difficulties.
    for (const DifficultyOption difficulty : Dudu::Difficulties) {
        for (const int level : {0, 1}) {
            // Hard on level 0 is already passed above, so five of the six pairs are left to
            // record.
            if (difficulty != HARD || level != 0)
                Complete::RecordResult(player, data, level, difficulty, session);
        }
    }
    EXPECT_TRUE(Complete::HasPassedEverything(player, data));
}

}
}

namespace Brinkwell::ConstellationNavigation {
namespace {

// The unnamed namespace opened again is the same one within a file, so the fixture and the short
// type names above still apply.
TEST_F(ConstellationSkyTest, TheGamesOwnResultPanelReadsTheAttemptAndPlaysAgainOnReturn) {
    ConstellationNavigationSessionData& session = m_Game->sessionData;
    // The attempt and the difficulty are set before the panel is made, since its texts are read
    // straight after, without a frame between. 1234 seconds also shows the stop at 999.
    session.passedTime = 1234;
    session.medals = 3;
    m_Game->currentDifficulty = HARD;
    const auto panel = Instantiate<ConstellationNavigationResultPassedMessage>(
        Assets::Load<Template>("minigames/brinkwell/constellation/hud/result_passed"),
        m_Game->canvasTransform);
    EXPECT_EQ(panel->reamingTimeTextField->GetText(), "999s");
    EXPECT_EQ(panel->medalsNumTextField->GetText(), "Gold medal!") << "no raw medal name";
    EXPECT_EQ(panel->difficultyTextField->GetText(), "DIFFICULTY: HARD");
    // Level id 0 is shown as 01.
    EXPECT_EQ(panel->titleTextField->GetText(), "PASSED LEVEL 01");
    int again = 0;
    panel->onPlayAgainPressed = {panel, [&again] { ++again; }};
    panel->AnimateIn();
    RunFor(1);
    InputFeed::PressKey(Key::Return);
    RunFrames(1);
    // Press and release fall in separate frames, so the input sees the key go down and come up.
    InputFeed::ReleaseKey(Key::Return);
    RunFrames(1);
    EXPECT_EQ(again, 1) << "Return plays again";
    panel->isInteractionEnabled = false;
    // Calls the handler directly, so the panel's own flag has to refuse it and not the key
    // handling.
    panel->OnEventPlayAgainPress();
    EXPECT_EQ(again, 1) << "not while its input is off";
    bool gone = false;
    // The callback belongs to the game and not to the panel, which is going away as it runs.
    panel->AnimateOut({m_Game, [&gone] { gone = true; }});
    RunFor(0.5);
    EXPECT_TRUE(gone);
    // The variable is const and was never reset: a reference turns false once its object is
    // destroyed.
    EXPECT_FALSE(panel);
}

TEST_F(ConstellationSkyTest, ACompletedStoryTakesOffOneLockSoAWaitStillCountedHoldsIt) {
    // The steps are in a shared helper; this game supplies its resolver type and the scene of its
    // story.
    ExpectEachCompletionOfSceneTakesOffOneLock<ConstellationsNavigationStoryEventResolver>(
        "minigames/brinkwell/constellation/story");
    m_Log.TakeErrors();
}

}
}
