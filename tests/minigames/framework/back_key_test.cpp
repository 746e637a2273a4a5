#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/brand/brand_manager.h"
#include "minigames/framework/menu_test.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_background_frame.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/screens/back_key.h"

namespace Dudu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A running game, which is all that the rule asks of the hub.
class EscapeGame : public Minigames::MiniGameBase {
public:
    bool UseCommonGUI() const override { return false; }

private:
    void DoLoadGame() override {}
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override {}
    void DoTogglePause(bool) override {}

    LUM_TYPE(EscapeGame)
};

/// A brand's game, which gives its own question in its colours.
class ThemedGame : public BrandMiniGameBaseManager {
public:
    void SetLevel(int, int) override {}
    void SetRandomLevel(int) override {}
    void SetLevel(int) override {}
    void SetTutorialLevel() override {}

    LUM_TYPE(ThemedGame)
};

class BackKeyTest : public MenuTest {
public:
    void SetUp() override {
        // "Talk" waits on its line.
        AddContent("RudoZadaVarod/storys/story_1.json",
                   R"({"id": 1, "nodes": [{"id": 0, "type": 3}, {"id": 1, "name": "Talk",
                       "type": 3, "dialogue": [{"character": 2, "text": "Hello"}]}]})");
        MenuTest::SetUp();
        m_Game = Spawn<EscapeGame>();
        AddButton("Pause", BackKey::PauseButtonTag, m_Canvas);
    }

    /// Takes away every screen and button that a case laid on the canvas, but the pause button.
    void ClearAllButThePause() {
        for (const Ref<SceneObject>& object : m_Canvas->GetChildren()) {
            if (object->GetName() != "Pause")
                Destroy(object);
        }
    }

    /// A button at the top left of `parent` that notes its presses by its name.
    Ref<Button> AddButton(const std::string& name, std::string_view tag, Ref<SceneObject> parent) {
        const auto button =
            Spawn(fmt::format("{{name: {}, from: ui/round_button, icon: ui/icons/back, tag: {}, "
                              "rect: {{anchor: top-left, margin: 20}}}}",
                              name, tag),
                  parent)
                ->GetComponent<Button>();
        button->OnClick.Add(Note(name));
        return button;
    }

    /// A screen over the whole canvas, which keeps the pointer from what lies under it, with a
    /// back button.
    Ref<SceneObject> AddScreen(const std::string& back) {
        const Ref<SceneObject> screen = Spawn("{name: Screen, from: ui/blocker}", m_Canvas);
        AddButton(back, Ui::BackKey::ButtonTag, screen);
        return screen;
    }

    /// A screen that takes a second to come in, as a game's map grows into place, whose back takes
    /// no tap until it stands; its motion runs on its own motion manager, or on another's, as that
    /// of a message whose content a button shows.
    Ref<SceneObject> AddOpeningScreen(const std::string& back, bool byAnother = false) {
        const Ref<SceneObject> screen = AddScreen(back);
        const Ref<CanvasGroup> group = screen->AddComponent<CanvasGroup>();
        group->SetInteractable(false);
        const auto arrival = MakeDelay(1, {group, [group] { group->SetInteractable(true); }});
        arrival->targetObject = screen;
        (byAnother ? Spawn<MotionManager>() : screen->AddComponent<MotionManager>())->Add(arrival);
        return screen;
    }

    /// A menu that answers Escape itself, opening behind the last one as that goes, which covers
    /// it for a moment.
    void OpenMenuBehindTheLast() {
        const auto menu = Make<DifficultySelectMenu>("menus/difficulty");
        menu->onBack = Note("back");
        menu->AnimateIn();
        const Ref<SceneObject> going = Spawn("{name: Going, from: ui/blocker}", m_Canvas);
        going->AddComponent<Canvas>()->SetOverrideSorting(true);
        going->GetComponent<Canvas>()->SetSortingOrder(100);
        Spawn<MotionManager>()->Add(MakeDelay(0.3f, {Forever, [going] { Destroy(going); }}));
    }

    Ref<AcceptMessage> AskQuestion() {
        const auto question = Make<AcceptMessage>("messages/accept");
        question->onCancel = Note("cancel");
        question->AnimateIn();
        return question;
    }

    static Ref<Decisions::Story::StoryManager> TellStory() {
        const auto story = Decisions::Story::StoryManager::Play(
            Assets::Load<Template>("minigames/host/story/scene"), "Talk");
        RunUntil([story] { return story->currentDialogueNode != nullptr; });
        return story;
    }

    Ref<TitleScreen> ShowTitle() {
        const auto title = Make<TitleScreen>("menus/title");
        title->AnimateIn();
        return title;
    }

    static bool IsAsked() { return FindShown("Are you sure you want to quit?") != nullptr; }

    Ref<EscapeGame> m_Game;
};

TEST_F(BackKeyTest, EscapeAnswersOnceByWhatIsInFront) {
    struct Case {
        const char* name;
        std::function<void()> lay;
        std::vector<std::string> heard;
        int presses = 1;
    };
    const Case cases[] = {
        {"in play it pauses", [] {}, {"Pause"}},
        {"a screen goes back, and play does not pause under it",
         [this] { AddScreen("Back"); },
         {"Back"}},
        {"the pause screen resumes; once resumed, the next press pauses again",
         [this] {
             const Ref<SceneObject> screen = AddScreen("Resume");
             FindObject("Resume")->GetComponent<Button>()->OnClick.Add(
                 {Forever, [screen] { Destroy(screen); }});
         },
         {"Resume", "Pause"},
         2},
        {"the later of two screens goes back",
         [this] {
             AddScreen("Under");
             AddScreen("Over");
         },
         {"Over"}},
        {"a menu that answers for itself answers alone",
         [this] {
             AddScreen("Back");
             AskQuestion();
             RunFor(0.4);
         },
         {"cancel"}},
        {"a second press while that menu closes does nothing",
         [this] {
             AddScreen("Back");
             AskQuestion();
             RunFor(0.4);
         },
         {"cancel"},
         2},
        {"a menu still opening, which takes no keys, spends the press",
         [this] {
             AddScreen("Back");
             AskQuestion()->isInteractionEnabled = false;
         },
         {}},
        {"a dialog gives its declining answer, and nothing under it answers",
         [this] {
             AddScreen("Back");
             Ui::vyxDialog::DisplayDialog("Pets", "Adopt?", "Yes", Note("yes"), "No", Note("no"));
             RunFor(1);
         },
         {"no"}},
        {"a story that waits on the player holds the press", [] { TellStory(); }, {}},
        {"a story that lets the player play does not",
         [] {
             const auto story = TellStory();
             story->SetIsLocked(true);
             story->SetCanvasVisible(false);
         },
         {"Pause"}},
        // Last, as the window stays open under it.
        {"a game's own dialog over a window answers, and the window under it does not",
         [this] {
             Ui::vyxDialog::DisplayDialog("Pets", "Adopt?", "Yes", Note("yes"), "No", Note("no"));
             RunFor(1);
             const Ref<Canvas> over = AddScreen("Back")->AddComponent<Canvas>();
             over->SetOverrideSorting(true);
             over->SetSortingOrder(31000);
         },
         {"Back"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.lay();
        RunFrames();
        for (int press = 0; press < each.presses; ++press)
            Strike(Key::Escape);
        RunFor(1);
        EXPECT_THAT(TakeCalls(), testing::ElementsAreArray(each.heard));
        EXPECT_FALSE(IsAsked());

        ClearAllButThePause();
        for (const Ref<Decisions::Story::StoryManager>& story :
             FindComponents<Decisions::Story::StoryManager>())
            Destroy(story->GetObject());
        RunFrames();
    }
}

TEST_F(BackKeyTest, AFirstScreenAsksWhetherToLeaveOnceItHasOpened) {
    const Ref<TitleScreen> title = ShowTitle();
    RunFor(0.5);
    Strike(Key::Escape);
    const Ref<MotionManager> motions = title->GetComponent<MotionManager>();
    ASSERT_TRUE(motions->HasMotion(title->GetObject())) << "the title is still opening";
    RunUntil([&] { return !motions->HasMotion(title->GetObject()); });
    EXPECT_FALSE(IsAsked()) << "not while it opened";
    RunFor(1);
    EXPECT_TRUE(IsAsked()) << "the press was kept for the title";
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the pause button under the title stays as it is";

    // The question declines as every dialog does, and the title stays.
    Strike(Key::Escape);
    RunFor(1);
    EXPECT_FALSE(IsAsked());
    EXPECT_TRUE(title);

    Strike(Key::Escape);
    RunFor(1);
    TapText("QUIT");
    RunFor(1);
    EXPECT_FALSE(m_Game) << "the game has quit";
    // Leaving for real tells the hub's daily goals, which no player here is signed in to.
    m_Log.TakeErrors();
}

// A press while a game's menu or window is still coming in, which it cannot answer yet, is kept
// for it and answered once it has opened, once; it is dropped if the menu goes, or something comes
// in front of it, before then.
TEST_F(BackKeyTest, APressWhileAMenuOpensIsAnsweredOnceItHasOpened) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> meanwhile;
        std::vector<std::string> heard;
        int presses = 1;
    };
    const Case cases[] = {
        {"a window whose back takes taps only once it stands presses it then",
         [this] { AddOpeningScreen("Back"); },
         [] {},
         {"Back"}},
        {"so does one brought in by another's motions",
         [this] { AddOpeningScreen("Back", true); },
         [] {},
         {"Back"}},
        {"two presses while it opens press it once",
         [this] { AddOpeningScreen("Back"); },
         [] {},
         {"Back"},
         2},
        {"a menu that answers for itself, behind the last one as that goes, answers then",
         [this] { OpenMenuBehindTheLast(); },
         [] {},
         {"back"}},
        {"a window that goes before it has opened drops it",
         [this] { AddOpeningScreen("Back"); },
         [] { Destroy(FindObject("Screen")); },
         {}},
        {"a menu that starts to close before it has opened drops it",
         [this] { OpenMenuBehindTheLast(); },
         [] { FindComponent<DifficultySelectMenu>()->AnimateOut(0, {}); },
         {}},
        {"a window covered before it has opened drops it, and the one over it is not pressed",
         [this] { AddOpeningScreen("Back"); },
         [this] { AddScreen("Over"); },
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.open();
        RunFor(0.1);
        for (int press = 0; press < each.presses; ++press) {
            Strike(Key::Escape);
            RunFor(0.1);
        }
        EXPECT_THAT(TakeCalls(), IsEmpty()) << "nothing answers while it opens";
        each.meanwhile();
        RunFor(2);
        EXPECT_THAT(TakeCalls(), testing::ElementsAreArray(each.heard));
        EXPECT_FALSE(IsAsked());

        ClearAllButThePause();
        RunFrames();
    }
}

TEST_F(BackKeyTest, AFirstScreenWithABackGoesBackAndOneMarkedLeavesInItsOwnWay) {
    const Ref<SceneObject> choice = AddScreen("Back");
    choice->AddComponent<FirstScreen>();
    Strike(Key::Escape);
    RunFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("Back"));

    Destroy(FindObject("Back"));
    RunFrames();
    choice->GetComponent<FirstScreen>()->onLeave.Add(Note("leave"));
    Strike(Key::Escape);
    RunFor(1);
    ASSERT_TRUE(IsAsked());
    TapText("QUIT");
    RunFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("leave"));
    EXPECT_TRUE(m_Game);
}

TEST_F(BackKeyTest, AMenuWithNothingToGoBackToOffersQuitInThePlaceOfBack) {
    const auto menu = Make<DifficultySelectMenu>("menus/difficulty");
    menu->AnimateIn();
    RunFor(2);
    const auto shows = [menu](const char* button) {
        return menu->GetObject()->FindDescendant(button)->IsActive();
    };
    EXPECT_TRUE(shows("Quit"));
    EXPECT_FALSE(shows("Back"));
    for (const auto ask : {+[] { Strike(Key::Escape); }, +[] { TapText("Quit"); }}) {
        ask();
        RunFor(1);
        EXPECT_TRUE(IsAsked());
        Strike(Key::Escape);
        RunFor(1);
        EXPECT_FALSE(IsAsked());
    }

    menu->onBack = Note("back");
    RunFrames();
    EXPECT_FALSE(shows("Quit"));
    EXPECT_TRUE(shows("Back"));
    Strike(Key::Escape);
    RunFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("back"));
    EXPECT_FALSE(IsAsked());
}

TEST_F(BackKeyTest, TheQuestionIsTheGamesOwnWithTheSafeAnswerOnTheRightAsInTheHubsDialogs) {
    const auto middle = [](const Ref<Text>& label) {
        return ScreenPoints::GetScreenRect(label->GetRect()).Center();
    };
    // The hub's dialogs put their declining answer last, on the right.
    Ui::vyxDialog::DisplayDialog("Pets", "Adopt?", "Yes", {}, "No", {});
    RunFor(1);
    ASSERT_TRUE(FindShown("Yes") && FindShown("No"));
    EXPECT_LT(middle(FindShown("Yes")).x, middle(FindShown("No")).x);
    TapText("No");
    RunFor(1);

    // Asked where the game's clock stands still, as between two levels.
    Time::SetScale(0);
    const Ref<AcceptMessage> question = BackKey::AskToLeave();
    const Ref<SceneObject> canvas = question->GetObject()->GetParent();
    RunFor(1);
    EXPECT_EQ(question->labelTextField->GetText(), "Are you sure you want to quit?");
    EXPECT_EQ(question->acceptButtonTextField->GetText(), "QUIT");
    EXPECT_EQ(question->cancelButtonTextField->GetText(), "CANCEL");
    const Vector2 quit = middle(question->acceptButtonTextField);
    const Vector2 cancel = middle(question->cancelButtonTextField);
    EXPECT_LT(quit.x, cancel.x);
    EXPECT_NEAR(quit.y, cancel.y, 1);

    TapText("CANCEL");
    RunFor(1);
    EXPECT_TRUE(m_Game) << "cancelling stays in the game";
    EXPECT_FALSE(question);
    EXPECT_FALSE(canvas) << "its canvas goes with it";
    Time::SetScale(1);
}

// Escape's question is drawn in the colours of the game in front where its brand gives its own
// question, as its result's quit asks, and in the framework's where no brand gives one; its words
// and the order of its answers stay the framework's.
TEST_F(BackKeyTest, TheQuestionTakesTheColoursOfABrandsGameAndKeepsItsWordsAndOrder) {
    const auto colours = [](const Ref<AcceptMessage>& question) {
        const Ref<SceneObject> panel = question->GetObject()->FindChild("Panel");
        return std::pair(panel->GetComponent<Image>()->GetColor(),
                         panel->FindChild("Title")->GetComponent<Image>()->GetColor());
    };
    const Ref<AcceptMessage> plain = BackKey::AskToLeave();
    RunFor(1);
    const Color purple = *Color::Parse("#6C63D9");
    EXPECT_EQ(colours(plain), std::pair(purple, purple)) << "the framework's own";
    TapText("CANCEL");
    RunFor(1);

    DestroyNow(m_Game->GetObject());
    const Ref<ThemedGame> game =
        Spawn("components: {Dudu.ThemedGame: {AcceptMessageTemplate: {from: "
              "minigames/framework/messages/accept, color: \"#3E8A32\"}}}")
            ->GetComponent<ThemedGame>();
    RunFrames(1);
    const Ref<AcceptMessage> themed = BackKey::AskToLeave();
    RunFor(1);
    const Color green = *Color::Parse("#3E8A32");
    EXPECT_EQ(colours(themed), std::pair(green, green)) << "the game's own";
    EXPECT_EQ(themed->labelTextField->GetText(), "Are you sure you want to quit?");
    EXPECT_EQ(themed->acceptButtonTextField->GetText(), "QUIT");
    EXPECT_EQ(themed->cancelButtonTextField->GetText(), "CANCEL");
    EXPECT_LT(ScreenPoints::GetScreenRect(themed->acceptButtonTextField->GetRect()).Center().x,
              ScreenPoints::GetScreenRect(themed->cancelButtonTextField->GetRect()).Center().x);
    TapText("QUIT");
    RunFor(1);
    EXPECT_FALSE(game) << "the game has quit";
    // Leaving for real tells the hub's daily goals, which no player here is signed in to.
    m_Log.TakeErrors();
}

/// Counts the frames in which a game's pause key would pause it.
class CountsPauseKeys : public Behaviour {
public:
    int presses = 0;

private:
    void OnFrame() override { presses += BackKey::WasPauseKeyPressed(); }

    LUM_TYPE(CountsPauseKeys)
};

TEST_F(BackKeyTest, ThePauseKeyWaitsForAStoryThatWaitsOnThePlayer) {
    const Ref<CountsPauseKeys> keys = Spawn<CountsPauseKeys>();
    const auto story = TellStory();
    Strike(Key::P);
    RunFrames();
    EXPECT_EQ(keys->presses, 0) << "a story's line is not left over a pause";
    story->SetIsLocked(true);
    Strike(Key::P);
    RunFrames();
    EXPECT_EQ(keys->presses, 0) << "held with its line on screen, it still stands over the pause";
    story->SetCanvasVisible(false);
    Strike(Key::P);
    RunFrames();
    EXPECT_EQ(keys->presses, 1) << "a story that lets the player play does not hold the key";
}

bool IsWithin(Ref<SceneObject> object, const SceneObject& root) {
    for (; object; object = object->GetParent()) {
        if (object.Get() == &root)
            return true;
    }
    return false;
}

/// Whether the front-most graphic that takes the pointer at the middle of the screen lies in
/// `root`.
bool IsFrontAtMiddle(const SceneObject& root) {
    const std::vector<GraphicHit> hits = Canvas::HitTest(Screen::GetSize() / 2);
    return !hits.empty() && IsWithin(hits.front().graphic->GetObject(), root);
}

TEST_F(BackKeyTest, AStoryLineThatWaitsOnThePlayerStandsInFrontOfTheHud) {
    Spawn("{name: UI Camera, position: [0, 0, -10], components: {Camera: {orthographic: true}}}");
    // The HUD lies over what the camera draws, and takes the pointer all over the screen.
    const Ref<SceneObject> hud = AddScreen("Back");
    const auto story = TellStory();
    const Ref<Canvas> canvas = story->canvasTransform->GetComponent<Canvas>();
    const auto frame = story->GetComponentInChildren<Decisions::Story::StoryBackgroundFrame>();
    RunUntil([story, frame] {
        return story->messagesList->IsAnimatedInCompleted() && frame->AreBarsIn();
    });
    RunFrames();

    EXPECT_TRUE(IsFrontAtMiddle(*story->GetObject())) << "the story takes the tap, not the HUD";
    const std::vector<ShownGraphic> shown = Canvas::GetShownGraphics();
    const auto drawnAt = [&shown](const SceneObject& root) {
        return std::ranges::find_if(shown,
                                    [&root](const ShownGraphic& each) {
                                        return IsWithin(each.graphic->GetObject(), root);
                                    }) -
               shown.begin();
    };
    const Ref<Text> line = FindShown("Hello");
    ASSERT_TRUE(line);
    EXPECT_GT(drawnAt(*line->GetObject()), drawnAt(*hud)) << "the line is drawn after the HUD";
    const Ref<Text> hint = FindComponent<Decisions::Story::StoryGoOnHint>()->GetComponent<Text>();
    EXPECT_TRUE(hint->IsEnabled()) << "the bar says how to go on";

    // Held for a moment with its line on screen, it stays in front, and says nothing of going on.
    story->SetIsLocked(true);
    RunFrames();
    EXPECT_TRUE(IsFrontAtMiddle(*story->GetObject()));
    EXPECT_FALSE(hint->IsEnabled());

    // Hidden while the player plays, it goes back behind the HUD on its camera.
    story->SetCanvasVisible(false);
    RunFrames();
    EXPECT_TRUE(IsFrontAtMiddle(*hud));
    EXPECT_EQ(canvas->GetMode(), CanvasMode::Camera);
    EXPECT_EQ(canvas->GetCamera()->GetName(), "UI Camera");

    story->SetCanvasVisible(true);
    story->SetIsLocked(false);
    RunFrames();
    EXPECT_TRUE(IsFrontAtMiddle(*story->GetObject()));
    Tap(Screen::GetSize() / 2);
    RunFor(1);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the HUD under the story heard nothing";
}

}
}

LUM_DESCRIBE(Dudu::EscapeGame, Minigames::MiniGameBase)
LUM_DESCRIBE(Dudu::ThemedGame, Dudu::BrandMiniGameBaseManager)
LUM_DESCRIBE(Dudu::CountsPauseKeys, Engine::Behaviour)
