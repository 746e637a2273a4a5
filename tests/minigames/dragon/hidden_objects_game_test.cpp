/*
 * Plays the hidden-object game from its loaded scene to its reported result. The fixture loads the
 * scene, starts the game and collects what `OnGameEnd` hands out, so a test can compare scores and
 * medals. The helpers have an order: `RunUntilSearching` waits until taps count, `FindEverything`
 * empties the search and waits for the dragon stage, and `FindTheDragon` clicks its open eye. The
 * tests share the one game instance, and step time with `RunFor` and `RunUntil`, so the waits are
 * in game seconds and the last number given to `RunUntil` is a limit.
 */
#include "core/save/vyx_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/dragon/hidden_objects/game_hud.h"
#include "minigames/dragon/hidden_objects/game_manager.h"
#include "minigames/dragon/hidden_objects/game_states.h"
#include "minigames/dragon/hidden_objects/input_freeze.h"
#include "minigames/dragon/hidden_objects/messages.h"
#include "minigames/dragon/hidden_objects/scene_objects.h"
#include "minigames/dragon/hidden_objects/scene_view.h"
#include "minigames/dragon/hidden_objects/story_resolver.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/host/minigame_data.h"
#include "minigames/host/story/story_manager.h"
#include "support/engine_test.h"
#include "support/signed_in_test.h"

namespace Camouflage {
namespace {

constexpr char GameScene[] = "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_CAMO_CamouflageScene";

/// The game's own scene, loaded as the hub loads it, with the lesson and stories already had.
class HiddenObjectGameTest : public SignedInTest {
protected:
    HiddenObjectGameTest() {
        StartGame();
        PlayAsGuest();
    }

    void SetUp() override {
        // The lesson and the stories are marked before the scene loads, so that the game already
        // finds them done when it starts and goes on to the search without waiting for a player to
        // press through them.
        BrandUtil::SaveTutorialComplete(GameType::CAMOUFLAGE);
        for (const char* story :
             {StoryNames::TUTORIAL, StoryNames::FIND_DRAGON, StoryNames::FOUND_DRAGON})
            BrandUtil::SetStoryPlayed(story);
        Scenes::LoadNow(GameScene);
        RunFrames(2);
        game = CamouflageGameManager::Instance();
        ASSERT_TRUE(game);
        // Cleared before `LoadGame`, since a title screen would wait for a press that no test here
        // makes.
        game->showTitleScreenOnStart = false;
        game->LoadGame(Minigames::MinigameInputData(""));
        // One pair is added for each game that ends, so the size of `reports` also tells how many
        // games have finished. The medal is cast to `int` so that the pair compares with plain
        // numbers.
        game->OnGameEnd.Add(Forever, [this](const Minigames::MinigameOutputData& output) {
            reports.push_back({output.GetScore(), int(output.GetMedal())});
        });
    }

    template <class T>
    bool IsState() const {
        return bool(game->GetCurrentState().As<T>());
    }

    /// Until the search runs, the items message gone.
    void RunUntilSearching() {
        ASSERT_TRUE(RunUntil([this] { return game->sessionData.isActive; }, 20));
        // A running clock is not enough: covers ignore clicks until the game takes taps, so a test
        // that tapped after the first wait alone could leave hidden things unopened.
        ASSERT_TRUE(RunUntil([this] { return game->scrollView->isInteractionEnabled; }, 10));
    }

    /// Taps every object as a player would, doors and leaves first.
    void TapEverything() {
        for (const auto& cover : game->sceneContainer->GetObject()
                                     ->GetComponentsInChildren<HiddenObjectSceneInteractable>())
            cover->OnClicked();
        RunFor(1);
        // The loop runs over a copy, because a found object is taken out of `activeSceneObjects`
        // and a change to that vector would break an iteration over it.
        for (const auto& object : std::vector(game->sceneContainer->activeSceneObjects))
            object->Click();
    }

    void FindEverything() {
        TapEverything();
        ASSERT_TRUE(RunUntil(
            [this] { return game->sessionData.searchState == SearchingState::DRAGON; }, 10));
    }

    void FindTheDragon() {
        const auto dragon =
            game->sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>();
        // `currentEye` is empty until the dragon has picked one, and the eye has to finish opening
        // before it is clicked, so both are waited for in this order.
        ASSERT_TRUE(RunUntil([&] { return dragon->currentEye && dragon->currentEye->isReady; }));
        dragon->currentEye->onClicked();
    }

    Ref<CamouflageGameManager> game;
    /// Each game's score and medal, as the hub had them.
    std::vector<std::pair<int, int>> reports;
};

TEST_F(HiddenObjectGameTest, TheCoverSlidesOpenForTheSearchAndShutForTheDragon) {
    CamouflageHud& hud = *game->hud;
    const Ref<RectTransform> cover = hud.bottomCover->GetRect();
    // The cover travels one whole height, from half of it above the anchor to half of it below.
    // With a `YMax` of 200 it is shut at 100 and open at -100.
    const float height = hud.bottomHudTransform->GetRect()->GetLocalRect().YMax();
    EXPECT_FLOAT_EQ(hud.CoverClosedY(), height / 2);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, height / 2) << "shut while loading";
    RunUntilSearching();
    RunFor(1);
    EXPECT_TRUE(hud.isHudOpened);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, -height / 2);
    hud.PlayHudOpen();
    RunFrames(1);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, -height / 2) << "an open cover stays";
    FindEverything();
    RunFor(2.5);
    EXPECT_FALSE(hud.isHudOpened);
    EXPECT_FLOAT_EQ(cover->GetAnchoredPosition().y, height / 2);
}

// The word that the dragon is found lands where the eye that was found does not lie, so that the
// eye, the reward of the search, stays in sight under it; it lands where it always does elsewhere.
TEST_F(HiddenObjectGameTest, TheWordThatTheDragonIsFoundLeavesTheEyeInSight) {
    RunUntilSearching();
    FindEverything();
    const auto dragon =
        game->sceneContainer->GetObject()->GetComponentInChildren<HiddenDragonObject>();
    ASSERT_TRUE(RunUntil([&] { return dragon->currentEye && dragon->currentEye->isReady; }));
    RunFor(3);
    const Ref<Camera> camera = Camera::Main();
    const auto eyeOnScreen = [&] {
        const Bounds eye = dragon->currentEye->GetObject()
                               ->FindChild("Face/Socket")
                               ->GetComponent<SpriteRenderer>()
                               ->GetBounds();
        const Vector3 low = camera->WorldToScreenPoint(eye.Min());
        const Vector3 high = camera->WorldToScreenPoint(eye.Max());
        // The two projected corners are sorted again, so that the box has a true minimum and
        // maximum whichever way the projection turns them. Depth is set to 0 here and in
        // `panelOf`, so that `Intersects` compares only x and y.
        return Bounds::FromMinMax({std::min(low.x, high.x), std::min(low.y, high.y), 0},
                                  {std::max(low.x, high.x), std::max(low.y, high.y), 0});
    };
    // Gives an empty reference until the message has landed, so that it serves both as the
    // condition to wait for and as the way to reach the message.
    const auto landed = [&] {
        const auto message =
            game->hud->messagesTransform->GetComponentInChildren<CamouflageDragonFoundMessage>();
        return message && message->isShowing ? message : Ref<CamouflageDragonFoundMessage>();
    };
    const auto panelOf = [](const CamouflageDragonFoundMessage& message) {
        const Bounds panel =
            Dudu::RectTransformExtensions::GetBounds(message.containerTransform->GetRect());
        return Bounds::FromMinMax({panel.Min().x, panel.Min().y, 0},
                                  {panel.Max().x, panel.Max().y, 0});
    };
    // Where the word lands when the eye lies elsewhere.
    const auto trial = Instantiate<CamouflageDragonFoundMessage>(
        game->hud->DragonFoundMessageTemplate, game->hud->messagesTransform);
    RunFrames(1);
    const Bounds rest = panelOf(*trial);
    // The trial has served once its place is measured. It goes before the dragon is found, so that
    // `landed` looks among the children and meets the real message.
    Destroy(trial->GetObject());
    // The picture brought so that the eye lies right there.
    SceneScrollableView& view = *game->scrollView;
    const Vector3 eye = dragon->currentEye->GetObject()->GetPosition();
    // The word's centre is turned into a world point at the eye's own depth, and the picture is
    // moved by the difference. If the eye is at x 2 and that point at x 5, the target moves 3 to
    // the right.
    const Vector3 there = view.GetWorldPosition({rest.center.x, rest.center.y, 0}, eye.z);
    view.SetTargetPosition(view.targetPosition + Vector3{there.x - eye.x, there.y - eye.y, 0});
    RunFor(3);
    // The view may hold a target back at its limits, so the overlap is checked first. Without it
    // the last expectation would hold even if the word never made way.
    ASSERT_TRUE(eyeOnScreen().Intersects(rest)) << "the picture brought the eye under the word";
    FindTheDragon();
    ASSERT_TRUE(RunUntil([&] { return bool(landed()); }, 5));
    EXPECT_FALSE(eyeOnScreen().Intersects(panelOf(*landed())))
        << "the word that the dragon is found lies over its eye";
}

TEST_F(HiddenObjectGameTest, AFinishReportsItsWholeSecondsAndTheNextGameWaitsForTheHub) {
    struct Case {
        float seconds;
        int score;
        int medal;
        int trophies;
    };
    // Gold within 90 s, silver within 150, bronze within 240; the trophy for 200 or less.
    const Case cases[] = {
        {89.3f, 90, 3, 1}, {199.2f, 200, 1, 2}, {200.01f, 201, 1, 2}, {250, 250, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        RunUntilSearching();
        FindEverything();
        FindTheDragon();
        EXPECT_FALSE(game->sessionData.isActive) << "the clock stops with the dragon found";
        // The clock has stopped, so the time written here stays as it is until the report is made
        // from it.
        game->sessionData.passedTime = c.seconds;
        // The address of `c` less the start of the array is the index of the case, so the first
        // case waits for one report and the fourth for four.
        ASSERT_TRUE(RunUntil([&] { return reports.size() == size_t(&c - cases + 1); }, 10));
        EXPECT_EQ(reports.back(), std::pair(c.score, c.medal));
        EXPECT_EQ(TrophyCount(TrophyIds::ALL_HIDDEN_OBJECTS), c.trophies);
        // Behind the hub's screens the level is placed again, but its clock waits for the hub.
        RunFor(5);
        EXPECT_FALSE(game->sessionData.isActive);
        EXPECT_EQ(game->sessionData.passedTime, 0);
        EXPECT_TRUE(IsState<CamouflageLoadGameState>());
        // Stands for the hub letting the next game begin. It also runs after the last case, which
        // gives the check of the freeze handler below a search to wait for.
        game->StartGame();
    }
    EXPECT_EQ(vyxPrefs::GetValueOr<int>(Skarnel::Challenge::MEDAL_KEY, 0),
              Skarnel::Challenge::CAMOUFLAGE_BIT);
    // Gold was won only in the first of the four games, so this also shows that the later bronze
    // and the game without a medal do not take it away.
    EXPECT_EQ(vyxPrefs::GetValueOr<int>(Skarnel::Challenge::GOLD_KEY, 0),
              Skarnel::Challenge::CAMOUFLAGE_BIT);
    RunUntilSearching();
    EXPECT_EQ(game->scrollView->GetObject()->GetComponents<CamouflageInputFreezeHandler>().size(),
              1u)
        << "one freeze handler after every replay";
}

TEST_F(HiddenObjectGameTest, AHintCostsTenSecondsAndNothingOnceEverythingIsFound) {
    RunUntilSearching();
    CamouflageHintButton& hint = *game->hud->hintButton;
    const auto state = game->GetCurrentState().As<CamouflageGameActiveState>();
    ASSERT_TRUE(state);
    const float before = game->sessionData.passedTime;
    // The state is asked directly, so the button need not recharge first. No frame runs between
    // the two readings of the clock, which leaves the penalty as the only difference.
    state->ShowHint();
    EXPECT_NEAR(game->sessionData.passedTime, before + 10, 0.01f);
    EXPECT_FALSE(hint.isActive) << "its clock waits for the slide";
    ASSERT_TRUE(RunUntil([&] { return hint.isActive; }, 5)) << "and starts again after it";
    TapEverything();
    RunFor(0.5);
    EXPECT_FALSE(game->sceneContainer->HasSceneItems());
    EXPECT_FALSE(hint.isActive);
    const float after = game->sessionData.passedTime;
    state->ShowHint();
    EXPECT_EQ(game->sessionData.passedTime, after) << "no penalty with nothing to find";
}

TEST_F(HiddenObjectGameTest, ARestartPlacesANewSceneBeforeItsSearchStartsAndPlaysOn) {
    RunUntilSearching();
    // This reference does not keep the container alive: it turns false when the object is
    // destroyed, which is how the end of the old scene is seen below.
    const Ref<HiddenObjectSceneContainer> first = game->sceneContainer;
    game->ShowOptionsMenu();
    const auto menu = FindComponent<Dudu::OptionsMenu>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(game->GetCurrentState()->IsEnabled()) << "the menu pauses the clock";
    menu->onRestartPress();
    ASSERT_TRUE(RunUntil([this] { return IsState<CamouflageLoadGameState>(); }, 5));
    EXPECT_FALSE(game->sessionData.isActive);
    RunUntilSearching();
    EXPECT_FALSE(first) << "the old scene is gone";
    EXPECT_TRUE(game->sceneContainer);
    EXPECT_TRUE(game->GetCurrentState()->IsEnabled()) << "and the game plays on";
    EXPECT_FALSE(FindComponent<Dudu::TitleScreen>()) << "no title the second time";
}

TEST_F(HiddenObjectGameTest, TheLessonsFingerMarksANearbyThingButAnyFoundOnePlaysOn) {
    RunUntilSearching();
    // Played by hand, as the fixture has marked this story as already had.
    game->PlayStoryScene(StoryNames::TUTORIAL);
    const auto resolver = FindComponent<CamouflageStoryEventResolver>();
    ASSERT_TRUE(resolver);
    const auto story = resolver->GetComponent<Decisions::Story::StoryManager>();
    ASSERT_TRUE(RunUntil([&] { return story->isRunning; }, 5));
    RunFrames(2);
    // As the lesson's line has it: the story holds, and then the finger shows.
    resolver->StoryStop({});
    // Counted after the story has been held, so that one less below means that this very hold was
    // let go.
    const int locks = story->lockCount;
    resolver->ShowHiddenItem({});
    const auto arrow = FindComponent<Dudu::TutorialArrow>();
    ASSERT_TRUE(arrow) << "a finger over the nearest thing";
    Ref<HiddenObjectSceneObject> marked;
    // The finger hangs 0.3 above its thing, so that offset is added before the distance is
    // measured. The marked object then comes out at almost 0, and the bound of 0.01 makes sure
    // that it was truly this one.
    float nearest = Math::Infinity;
    for (const auto& object : game->sceneContainer->activeSceneObjects) {
        const float apart = (object->GetObject()->GetPosition() + Vector3{0, 0.3f, 0} -
                             arrow->GetObject()->GetPosition())
                                .Length();
        if (apart < nearest) {
            nearest = apart;
            marked = object;
        }
    }
    ASSERT_LT(nearest, 0.01f);
    Ref<HiddenObjectSceneObject> other;
    for (const auto& object : game->sceneContainer->activeSceneObjects) {
        // A thing behind a closed cover is inactive and could not be tapped by a player, so it
        // does not serve as the other find.
        if (object != marked && object->GetObject()->IsActiveSelf())
            other = object;
    }
    ASSERT_TRUE(other);
    other->Click();
    RunFor(1);
    EXPECT_EQ(story->lockCount, locks - 1) << "another thing found plays the story on";
    EXPECT_FALSE(game->scrollView->isInteractionEnabled);
    EXPECT_TRUE(arrow) << "the finger stays until its own thing is tapped";
    ASSERT_TRUE(marked->isInteractionEnabled);
    marked->Click();
    RunFrames(1);
    // An arrow that is already destroyed and one that is marked to be destroyed both count as
    // gone.
    EXPECT_FALSE(arrow && !arrow->IsDoomed());
}

}
}
