/*
 * Checks the event screens, which are assets that spawn their own canvas when opened: how a parent
 * fares under its child, how transitions report back, and which window a press of Escape or a tap
 * reaches. A test adds the content first, then loads it by name, opens it and reads the result
 * from the canvas's name, sorting order and enabled state. Open and close events and callbacks are
 * joined into m_Heard, so their order is checked along with their number. Transitions take time,
 * so most waits are set just before or just after a transition's end.
 */
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "support/pointer_test.h"
#include "ui/screens/back_key.h"
#include "ui/screens/event_ui_manager.h"
#include "ui/screens/screen_components.h"
#include "ui/screens/sub_screens.h"
#include "ui/stack/popup_ui.h"
#include "ui/stack/ui_screen.h"

using testing::Contains;

namespace {

using ScreenRef = Ref<vyxEventUI_ScreenObject>;

// Builds screens from content and reads their state through the canvas.
class ScreensTest : public PointerTest {
protected:
    // Adds the content for one screen; call it before the first Get of that name. The settings are
    // lines of the screen object itself, while canvas is placed inside the m_UIScreen map. The
    // "Go" button is there for IsUsable to find.
    static void AddScreen(const std::string& name, std::string_view settings = "",
                          std::string_view canvas = "") {
        AddContent(name + ".asset.yaml", fmt::format(R"(class: Ui.vyxEventUI_ScreenObject
{}
m_UIScreen: {{name: {}, from: ui/screens/hud, body: [{{name: Go, from: ui/button}}], {}}})",
                                                     settings, name, canvas));
    }

    // The tests call this over and over for the same name and rely on getting the same screen,
    // with its state, each time.
    static ScreenRef Get(std::string_view name) {
        return Assets::Load<vyxEventUI_ScreenObject>(name);
    }

    // Needs a canvas to have been spawned, so open the screen first. A closed screen may still
    // have its canvas, which lets tests look at it after closing.
    static Ref<Canvas> CanvasOf(ScreenRef screen) {
        return screen->GetUIScreenCanvas()->GetCanvas();
    }

    // Judges by the first button found under the canvas, so the screen's content must have one.
    static bool IsUsable(ScreenRef screen) {
        return CanvasOf(screen)->GetComponentInChildren<Button>()->IsInteractable();
    }

    // Adds its handlers to the spawned canvas, so it can be called only after an opening, and that
    // first opening is not heard. Each word ends in a space to keep the joined text readable and
    // exact.
    void Listen(ScreenRef screen) {
        screen->GetUIScreenCanvas()->OnOpenScreenEvent.Add(Forever, [this] { m_Heard += "open "; });
        screen->GetUIScreenCanvas()->OnCloseScreenEvent.Add(Forever,
                                                            [this] { m_Heard += "close "; });
    }

    // For the callbacks passed to Open and Close, as distinct from the events that Listen hears.
    Action<> Say(std::string word) {
        return {Forever, [this, word] { m_Heard += word + " "; }};
    }

    std::string m_Heard;
};

// A fade with its default length, which is 2: tests find it half done at 1 and wait 2.1 for its
// end.
constexpr const char* Fade = "m_transitionType: {class: Ui.CanvasFadeTransition}";

TEST_F(ScreensTest, AParentFollowsItsPolicyAndComesBack) {
    // What happens to a parent under one policy: the ending of its canvas's name while covered and
    // after the child has closed, the events heard, and whether it stays drawn and can be pressed
    // while covered.
    struct Case {
        std::string policy, covered, uncovered, heard;
        bool shown, usable;
    };
    // DISABLE keeps the parent drawn but not pressable, and HIDE does the reverse. REMOVE closes
    // it for good, so there is no "open" when the child goes. The two spaces before "(VISIBLE)"
    // are part of the name compared.
    const Case cases[] = {
        {"STAY", " (OPEN)", " (OPEN)", "", true, true},
        {"DISABLE", " (DISABLED)", " (ENABLED)", "close open ", true, false},
        {"HIDE", " (HIDDEN)", "  (VISIBLE)", "close open ", false, true},
        {"REMOVE", " (CLOSED)", " (CLOSED)", "close ", false, true},
    };
    AddScreen("Child");
    for (const Case& c : cases)
        AddScreen(c.policy, "m_onChildUIOpened: " + c.policy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        const ScreenRef parent = Get(c.policy);
        parent->Open();
        // Comes after the parent has opened, so what is heard is due to the child alone.
        Listen(parent);
        Get("Child")->Open(parent);
        EXPECT_EQ(CanvasOf(parent)->GetName(), c.policy + c.covered);
        EXPECT_EQ(CanvasOf(parent)->IsEnabled(), c.shown);
        EXPECT_EQ(IsUsable(parent), c.usable);
        EXPECT_EQ(parent->IsOpen(), c.policy == "STAY");
        // A child goes one above its parent. A parent that was removed no longer holds a place, so
        // the child starts at 1.
        EXPECT_EQ(CanvasOf(Get("Child"))->GetSortingOrder(), c.policy == "REMOVE" ? 1 : 2);

        Get("Child")->Close();
        EXPECT_EQ(CanvasOf(parent)->GetName(), c.policy + c.uncovered);
        EXPECT_TRUE(IsUsable(parent));
        EXPECT_EQ(std::exchange(m_Heard, ""), c.heard);
    }
    EXPECT_THAT(m_Log.TakeInfos(), Contains("[HIDE] notified that child UI has closed"));
}

TEST_F(ScreensTest, ACoveredParentCountsAsNoneAndIsUsableWhenReopened) {
    for (const char* name : {"A", "B", "C"})
        AddScreen(name);
    Get("A")->Open();
    Get("B")->Open(Get("A"));
    Get("C")->Open(Get("A"));
    // A is already covered by B when C names it as parent. It therefore counts as no parent, and C
    // gets 1 where an uncovered one would have given 2.
    EXPECT_EQ(CanvasOf(Get("C"))->GetSortingOrder(), 1);

    // Closing and reopening the parent must leave its child B alone and must also undo the state
    // in which the parent could not be pressed.
    Get("A")->Close();
    Get("A")->Open();
    EXPECT_TRUE(Get("B")->IsOpen());
    EXPECT_EQ(CanvasOf(Get("B"))->GetSortingOrder(), 1);
    EXPECT_TRUE(IsUsable(Get("A")));
}

TEST_F(ScreensTest, ChildrenCloseWithTheirParentOrWhenItIsOpenedAgain) {
    AddScreen("A", "m_onChildUIOpened: HIDE\nm_removeChildrenOnClose: true");
    AddScreen("Front", "m_ifOpenedWithChildren: MOVE_TO_FRONT");
    AddScreen("B");
    AddScreen("C");
    for (const bool reopens : {true, false}) {
        Get("A")->Open();
        // A chain, with C a child of B and B a child of A, so the closing has to pass through B to
        // reach C.
        Get("B")->Open(Get("A"));
        Get("C")->Open(Get("B"));
        // The cast to void gives both branches the same type.
        reopens ? void(Get("A")->Open()) : Get("A")->Close();
        EXPECT_FALSE(CanvasOf(Get("B"))->IsEnabled() || CanvasOf(Get("C"))->IsEnabled());
        EXPECT_EQ(CanvasOf(Get("A"))->IsEnabled(), reopens);
    }
    Get("Front")->Open();
    Get("B")->Open(Get("Front"));
    // With MOVE_TO_FRONT, opening again keeps the child open and raises the parent to 50 instead
    // of closing what lies over it.
    Get("Front")->Open();
    EXPECT_TRUE(Get("B")->IsOpen());
    EXPECT_EQ(CanvasOf(Get("Front"))->GetSortingOrder(), 50);
}

TEST_F(ScreensTest, AScreenIsOpenOnlyOnceItsTransitionHasEnded) {
    AddScreen("A", Fade);
    // The screen is not open yet, so there is nothing to close and this callback does not run:
    // "never" is missing from what is heard below.
    Get("A")->Close(Say("never"));
    const Ref<CanvasGroup> group = Get("A")->Open({}, Say("opened"))->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->GetAlpha(), 0);
    RunFor(1);
    // Half of the fade is done and so is half of the alpha, but the screen does not count as open
    // yet.
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 0.02f);
    EXPECT_FALSE(Get("A")->IsOpen());

    Listen(Get("A"));
    // Closing in the middle of the opening still settles the opening's callback, and does so
    // first: "opened" comes before the "close" event and "closed" after it.
    Get("A")->Close(Say("closed"));
    RunFor(2.1);
    EXPECT_EQ(m_Heard, "opened close closed ");
    EXPECT_FALSE(Get("A")->IsOpen());
}

TEST_F(ScreensTest, AWindowIsUpFromItsOpeningUntilItsClosingEndsOrItsCanvasGoes) {
    AddScreen("Panel", "m_onChildUIOpened: STAY");
    AddScreen("Window", std::string("m_onChildUIOpened: HIDE\n") + Fade);
    Get("Panel")->Open();
    // Its policy is STAY, so it is not a window in this sense, though it is open.
    EXPECT_FALSE(vyxEventUIManager::IsWindowUp()) << "a screen that stays under its children";
    for (const bool closes : {true, false}) {
        Get("Window")->Open();
        EXPECT_TRUE(vyxEventUIManager::IsWindowUp()) << "while it opens";
        // The screen passed in is left out of the question, so a window can ask whether another
        // one is up.
        EXPECT_FALSE(vyxEventUIManager::IsWindowUp(Get("Window"))) << "besides itself";
        RunFor(2.1);
        if (closes) {
            Get("Window")->Close();
            // Halfway through the closing fade the window still counts; the 1.1 that follow take
            // it past the end.
            RunFor(1);
            EXPECT_TRUE(vyxEventUIManager::IsWindowUp()) << "while it closes";
            RunFor(1.1);
        } else {
            // As where its scene's objects go without the scene changing.
            DestroyNow(Get("Window")->GetUIScreenCanvas()->GetObject());
        }
        EXPECT_FALSE(vyxEventUIManager::IsWindowUp()) << (closes ? "closed" : "its canvas gone");
    }
}

TEST_F(ScreensTest, AScreenThatIsReopenedWhileClosingStaysShown) {
    AddScreen("A", Fade);
    const auto canvas = Get("A")->Open();
    RunFor(2.1);
    Listen(Get("A"));
    Get("A")->Close(Say("closed"));
    RunFor(1);
    // Reopening reuses the canvas that was fading out. The interrupted closing reports "closed"
    // first, so whoever waited for it is not left hanging, and then the opening begins.
    EXPECT_EQ(Get("A")->Open({}, Say("opened")), canvas);
    RunFor(2.1);
    EXPECT_EQ(m_Heard, "close closed open opened ");
    EXPECT_TRUE(canvas->GetCanvas()->IsEnabled());
    // The old fade must not go on beside the new one, which would leave the canvas dimmed or
    // disabled.
    EXPECT_EQ(canvas->GetComponent<CanvasGroup>()->GetAlpha(), 1);
}

TEST_F(ScreensTest, EscapePressesTheFrontWindowsBackButtonOnceItHasOpened) {
    for (const std::string name : {"Under", "Over"}) {
        AddContent(name + ".asset.yaml",
                   fmt::format("class: Ui.vyxEventUI_ScreenObject\n{}\n"
                               "m_UIScreen: {{name: {}, from: ui/screens/popup}}",
                               Fade, name));
    }
    // A press while the window opens waits for it: the child who pressed at once is not ignored.
    Get("Under")->Open();
    Strike(Key::Escape);
    // Halfway through the opening nothing has happened yet: the canvas is up and not closing.
    RunFor(1);
    EXPECT_TRUE(CanvasOf(Get("Under"))->IsEnabled() &&
                !Get("Under")->GetUIScreenCanvas()->IsClosing());
    // The opening takes 2 and the closing it leads to takes another 2, so 1 and 3.1 together reach
    // just past both.
    RunFor(3.1);
    EXPECT_FALSE(Get("Under")->IsOpen() || CanvasOf(Get("Under"))->IsEnabled());

    Get("Under")->Open();
    RunFor(2.1);
    ASSERT_TRUE(Get("Under")->IsOpen());
    // Two presses while the window in front opens close it alone.
    Get("Over")->Open(Get("Under"));
    Strike(Key::Escape);
    Strike(Key::Escape);
    // Long enough for Over to open and close. A second press carried over to Under would have
    // closed that as well.
    RunFor(4.1);
    EXPECT_FALSE(Get("Over")->IsOpen());
    EXPECT_TRUE(Get("Under")->IsOpen());

    // Only the window in front answers, and a press while it closes does nothing.
    Get("Over")->Open(Get("Under"));
    RunFor(2.1);
    Strike(Key::Escape);
    Strike(Key::Escape);
    RunFor(2.1);
    EXPECT_FALSE(Get("Over")->IsOpen());
    EXPECT_TRUE(Get("Under")->IsOpen());

    // A screen of the stack answers the key itself, and keeps it from the windows.
    const Ref<UIScreen> stacked = Spawn("{from: ui/screens/overlay}")->GetComponent<UIScreen>();
    stacked->Open();
    RunFor(1);
    Strike(Key::Escape);
    // Enough time for Under to have closed if the key had reached it too. The next press, with the
    // stacked screen gone, does reach it.
    RunFor(2.1);
    EXPECT_FALSE(stacked->IsOpen());
    EXPECT_TRUE(Get("Under")->IsOpen());
    Strike(Key::Escape);
    RunFor(2.1);
    EXPECT_FALSE(Get("Under")->IsOpen());
}

// In each of the ways that a window opens, Escape pressed as it begins closes it once it is open,
// and a press kept for a window that a child covers before it has opened is dropped.
TEST_F(ScreensTest, EscapeAsAWindowBeginsToOpenClosesItInEveryTransition) {
    Screen::SetSize(1280, 720);
    // A name and the content of its transition. The timed ones set here last 0.5 at most, so that
    // opening and closing both fit into one wait of 1.5; "Instant" has no transition at all.
    const std::pair<std::string, std::string> kinds[] = {
        {"Fade", "{class: Ui.CanvasFadeTransition, m_fadeDuration: 0.5}"},
        {"Animated", "{class: Ui.AnimatorTransition, m_OpenTransitionStateName: In, "
                     "m_OpenAnimationClip: {length: 0.5}, m_CloseTransitionStateName: Out, "
                     "m_CloseAnimationClip: {length: 0.2}}"},
        {"Tweens", "{class: Ui.TweenListTransition}"},
        {"Scale", "{class: Ui.SimpleScaleTweenTransition, m_Duration: 0.5}"},
        {"Move", "{class: Ui.SimpleMoveTweenTransition, m_Duration: 0.5, "
                 "m_normalisedClosePosition: [0, -1]}"},
        {"Instant", "~"},
    };
    for (const auto& [name, transition] : kinds) {
        // Every kind gets the same popup with an Animator that has the states In and Out, though
        // only "Animated" names them.
        AddContent(name + ".asset.yaml",
                   fmt::format("class: Ui.vyxEventUI_ScreenObject\nm_transitionType: {}\n"
                               "m_UIScreen: {{name: {}, from: ui/screens/popup, components: "
                               "{{Animator: {{graph: {{states: {{In: ~, Out: ~}}}}}}}}}}",
                               transition, name));
    }
    for (const auto& [name, transition] : kinds) {
        SCOPED_TRACE(name);
        Get(name)->Open({}, Say("opened"));
        RunFrames();
        Strike(Key::Escape);
        RunFor(1.5);
        // The opening must report back once and before the kept press closes the window. A press
        // dropped on the way would leave it open.
        EXPECT_EQ(std::exchange(m_Heard, ""), "opened ");
        EXPECT_FALSE(Get(name)->IsOpen() || CanvasOf(Get(name))->IsEnabled());
    }

    Get("Fade")->Open();
    // The press is kept for Fade, which is then covered before it has opened. It must not pass to
    // Tweens, nor wait for Fade to come back: both are found open below.
    Strike(Key::Escape);
    Get("Tweens")->Open(Get("Fade"));
    RunFor(1.5);
    EXPECT_TRUE(Get("Tweens")->IsOpen()) << "the press was the covered window's";
    Get("Tweens")->Close();
    RunFor(1);
    EXPECT_TRUE(Get("Fade")->IsOpen());
    Get("Fade")->Close();
    RunFor(1);

    // A game's own dialog over a window that opens answers the press for itself.
    const Ref<SceneObject> dialog = Spawn(
        "{from: ui/canvas, order: 100, children: [{from: ui/button, tag: BackButton, rect: fill}]}");
    bool pressed = false;
    dialog->GetComponentInChildren<Button>()->OnClick.Add(Forever, [&pressed] { pressed = true; });
    Get("Fade")->Open();
    RunFrames();
    // Pressed without a release, so the key is still down when the next check asks whether it has
    // been claimed.
    InputFeed::PressKey(Key::Escape);
    RunFrames();
    EXPECT_TRUE(BackKey::IsKeyFree()) << "the key is left to the game";
    InputFeed::ReleaseKey(Key::Escape);
    RunFor(1.5);
    // The kept-press rule must not touch the window under the dialog, and the dialog's back button
    // is not pressed on its behalf either.
    EXPECT_TRUE(Get("Fade")->IsOpen() && !pressed);
}

// As the island's HUD, whose options Escape opens where nothing else answers it, and the notice of
// the next map game, which lies under the HUD and whose close button answers it first.
TEST_F(ScreensTest, EscapePressesAFallbackOnlyWhereNoBackButtonCanAnswer) {
    Screen::SetSize(1280, 720);
    // Name, sorting order, button tag and place. The places differ so that neither button covers
    // the other. Notice lies lower, at -12 against -5, so it can only come first because of its
    // tag.
    for (const auto& [name, order, tag, place] :
         {std::tuple{"HUD", -5, "FallbackButton", "top-right"},
          std::tuple{"Notice", -12, "BackButton", "top"}}) {
        AddContent(fmt::format("{}.asset.yaml", name),
                   fmt::format(R"(class: Ui.vyxEventUI_ScreenObject
from: ui/screens/hud
m_UseCustomSortOrder: true
m_UIScreen: {{name: {0}, from: ui/screens/hud, order: {1}, body: [{{name: Press, from: ui/button, tag: {2}, rect: {{anchor: {3}, size: [100, 100]}}}}]}})",
                               name, order, tag, place));
    }
    std::string heard;
    for (const char* name : {"HUD", "Notice"}) {
        Get(name)->Open();
        RunFor(1);
        // The button exists once the screen has opened, so its handler is added here and not with
        // the content.
        CanvasOf(Get(name))->GetComponentInChildren<Button>()->OnClick.Add(
            Forever, [&heard, name] { heard += std::string(name) + " "; });
    }
    Strike(Key::Escape);
    EXPECT_EQ(std::exchange(heard, ""), "Notice ");
    // With the only back button gone, the same key now falls to the HUD's fallback.
    Get("Notice")->Close();
    RunFor(1);
    Strike(Key::Escape);
    EXPECT_EQ(std::exchange(heard, ""), "HUD ");
}

TEST_F(ScreensTest, EveryTransitionCallsBackOnceForEachRequest) {
    const std::string animated = "m_transitionType: {class: Ui.AnimatorTransition, "
                                 "m_OpenTransitionStateName: In, m_OpenAnimationClip: {length: 1}, "
                                 "m_CloseTransitionStateName: Out, "
                                 "m_CloseAnimationClip: {length: 0.2}}";
    // The animator and tween-list transitions are each tried with and without the components they
    // drive. A missing component must not swallow the callbacks, or whoever opened the screen
    // would wait for good.
    AddScreen("Animated", animated, "components: {Animator: {graph: {states: {In: ~, Out: ~}}}}");
    AddScreen("NoAnimator", animated);
    AddScreen("NoTweens", "m_transitionType: {class: Ui.TweenListTransition}");
    AddScreen("Tweens", "m_transitionType: {class: Ui.TweenListTransition}",
              "components: {Ui.TweenScale: {m_TweenTarget: $Go}, Ui.TweenAlpha: {m_TweenDuration: "
              "0.1}, Ui.TweenPosition: {m_TweenTarget: $Go, m_transitionType: CLOSE}}");
    AddScreen("Scale", "m_transitionType: {class: Ui.SimpleScaleTweenTransition}");
    AddScreen("Move", "m_transitionType: {class: Ui.SimpleMoveTweenTransition, "
                      "m_normalisedClosePosition: [0, -1]}");
    for (const char* name : {"Animated", "NoAnimator", "NoTweens", "Tweens", "Scale", "Move"}) {
        Get(name)->Open({}, Say("opened"));
        // Cuts the longer openings short. Each request must still report once and in order,
        // whether its transition ran to the end, was interrupted or had nothing to play.
        RunFor(0.05);
        Get(name)->Close(Say("closed"));
        RunFor(2.2);
        EXPECT_EQ(std::exchange(m_Heard, ""), "opened closed ") << name;
    }
    // The content is left where the closing transition ends: shrunk to nothing for Scale, and for
    // Move at [0, -1] of a canvas 720 high, which is (0, -720).
    EXPECT_EQ(CanvasOf(Get("Scale"))->GetObject()->GetChild(0)->GetLocalScale(), Vector3());
    EXPECT_EQ(CanvasOf(Get("Move"))->GetObject()->GetChild(0)->GetRect()->GetAnchoredPosition(),
              Vector2(0, -720));
}

TEST_F(ScreensTest, RootScreensFollowTheirFiltersFromSceneToScene) {
    // Settings for a screen that opens by itself in the scenes its filter lets through. Both lists
    // name "One", so WHITELIST shows the screen there and BLACKLIST everywhere but there.
    const auto root = [](const char* list) {
        return fmt::format("labels: [vyxEventsResources/Screen Objects]\nm_isRootObject: true\n"
                           "m_SpawnChecker: {{class: Ui.vyxEvent_SpawnCheck_SceneFilter, "
                           "m_listType: {}, m_sceneNames: [One]}}",
                           list);
    };
    AddScreen("White", root("WHITELIST") + "\nm_UseExternalCamera: true");
    AddScreen("Black", root("BLACKLIST"));
    // The untagged camera comes first, so a search that took the first camera it met would pick
    // the wrong one.
    AddContent("one.scene.yaml", "name: One\nobjects: [{name: Side, components: {Camera: {}}}, "
                                 "{name: Eye, tag: MainCamera, components: {Camera: {}}}]");
    AddContent("two.scene.yaml", "name: Two\nobjects: []");
    Application::Start("One");
    // The filter kept it out, so no canvas was spawned. Neither screen is opened by hand in this
    // test.
    EXPECT_FALSE(Get("Black")->GetUIScreenCanvas());
    EXPECT_EQ(CanvasOf(Get("White"))->GetCamera()->GetName(), "Eye");
    EXPECT_NEAR(CanvasOf(Get("White"))->GetPlaneDistance(), 331.5333f, 1e-3f);

    // The change of scene must both remove White and bring in Black. Black does not ask for an
    // external camera, so it is drawn by the screens' own.
    Scenes::LoadNow("Two");
    EXPECT_FALSE(Get("White")->GetUIScreenCanvas());
    EXPECT_EQ(CanvasOf(Get("Black"))->GetCamera(), vyxEventUI_Screen::GetUICamera());
}

TEST_F(ScreensTest, OnlyListedScriptsAreFoundAndTheLastWins) {
    // All three components are on the canvas, but scripts names two of them.
    AddScreen("A", "",
              "components: {Ui.TweenScale: {}, Ui.TweenAlpha: {}, CanvasGroup: {}}, "
              "scripts: ['.:Ui.TweenScale', '.:Ui.TweenAlpha']");
    // Before the first opening there is no canvas to look on, and the result is empty.
    EXPECT_FALSE(Get("A")->GetAttachedScript<TweenComponent>());
    Get("A")->Open();
    // Both tweens match the base type, and the one listed last is returned. Asking for TweenScale
    // by its own type still finds it, while CanvasGroup is not found because it is not listed.
    EXPECT_TRUE(Get("A")->GetAttachedScript<TweenComponent>().As<TweenAlpha>());
    EXPECT_TRUE(Get("A")->GetAttachedScript<TweenScale>());
    EXPECT_FALSE(Get("A")->GetAttachedScript<CanvasGroup>());
}

TEST_F(ScreensTest, ComponentsOpenFurtherScreens) {
    // A keeps its place under its children by STAY, so C, marked as a child, and D, opened by the
    // toggle, both go one above it at 2.
    AddScreen("A", "m_onChildUIOpened: STAY", R"(
      components: {Ui.OnCreateOpenUI: {m_OpenUI: [{ScreenObject: B}, {ScreenObject: C, Child: true}]}},
      set: {Safe Area/Go: {components: {Ui.vyxEventUI_ScreenTransition_ToggleButton: {m_screenToUpdate: D}}}})");
    for (const char* name : {"B", "C", "D"})
        AddScreen(name);
    const Ref<Button> toggle = Get("A")->Open()->GetComponentInChildren<Button>();
    EXPECT_FALSE(Get("B")->IsOpen());
    // The further screens open one at a time: B is not open when Open returns, and C is not open
    // yet in the frame that first shows B.
    ASSERT_TRUE(RunUntil([] { return Get("B")->IsOpen(); }, 0.1));
    EXPECT_FALSE(Get("C")->IsOpen());
    RunFrames();
    EXPECT_EQ(CanvasOf(Get("C"))->GetSortingOrder(), 2);

    toggle->Click();
    EXPECT_EQ(CanvasOf(Get("D"))->GetSortingOrder(), 2);
    toggle->Click();
    EXPECT_FALSE(Get("D")->IsOpen());
}

// A game's HUD with a button over the whole screen, where the trivia card lies over much of it: a
// window that opens during the game, in each of the ways that there are, takes the tap over it, and
// once the window has gone the game takes it again, over the island.
TEST_F(ScreensTest, AWindowOpenedDuringAGameTakesTheTapOverTheGamesHud) {
    Screen::SetSize(1280, 720);
    AddContent("window.asset.yaml", R"(class: Ui.vyxEventUI_ScreenObject
from: ui/screens/popup
m_UIScreen: {name: Window, from: ui/screens/popup, title: Options, body: [{name: Go, from: ui/button, rect: fill}]})");
    // Just over the island's HUD, as the chat is.
    AddContent("panel.asset.yaml", R"(class: Ui.vyxEventUI_ScreenObject
from: ui/screens/hud
m_UseCustomSortOrder: true
m_UIScreen: {name: Panel, from: ui/screens/hud, order: -4, body: [{name: Go, from: ui/button, rect: {size: [400, 300]}}]})");
    Spawn(R"(
name: Island
children:
  - {name: Eye, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}
  - {name: Sign, from: ui/world_canvas, rect: {size: [4000, 4000]}, children: [{from: ui/button, rect: fill}]})");
    // It comes with the game's scene, before the first screen has brought the screens' camera.
    const Ref<SceneObject> game =
        Spawn("{name: Game, from: ui/screens/game_hud, children: [{from: ui/button, rect: fill}]}");
    Instantiate(Assets::Load<Template>("ui/dialogs/popup_ui"));

    std::string heard;
    // Records the name of the button's root object at each click, which tells the island, the game
    // and the windows apart with one handler.
    const auto listen = [&heard](Ref<Button> button) {
        button->OnClick.Add(Forever, [&heard, button] {
            heard += button->GetObject()->GetRoot()->GetName() + " ";
        });
        return button;
    };
    for (const char* root : {"Island", "Game"})
        listen(FindObject(root)->GetComponentInChildren<Button>());
    const Vector2 middle = Screen::GetSize() / 2;
    Tap(middle);
    // One name exactly: the tap must not go through to the island's button, which fills the view
    // behind.
    EXPECT_EQ(std::exchange(heard, ""), "Game ") << "the game's HUD stands over the island";

    // One way to open a window over the game. The button is looked up by name because a window may
    // have others.
    struct Case {
        std::string name;
        /// The window's object, and the name of its button.
        std::function<Ref<SceneObject>()> open;
        std::string button;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"a screen, such as the options", [] { return Get("window")->Open()->GetObject(); }, "Go",
         [] { Get("window")->Close(); }},
        {"a screen just over the island's HUD, such as the chat",
         [] { return Get("panel")->Open()->GetObject(); }, "Go", [] { Get("panel")->Close(); }},
        {"the screen stack's popup, which its button closes",
         [] {
             Popup_UI::Instance()->ShowOneButtonPopup({Forever, [] {}}, "Offline", "Try later",
                                                      "OK");
             return FindObject("Popup_UI");
         },
         "Answer", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<SceneObject> window = c.open();
        RunFor(0.5);
        const auto buttons = window->GetComponentsInChildren<Button>();
        const auto named = std::ranges::find(
            buttons, c.button, [](Ref<Button> button) { return button->GetObject()->GetName(); });
        ASSERT_NE(named, buttons.end());
        // Each case has a window of its own, so no button is given a second handler that would
        // double the name.
        const Ref<Button> button = listen(*named);
        const Vector2 point = ScreenPoints::GetScreenRect(button->GetObject()->GetRect()).Center();
        const std::vector<GraphicHit> hits = Canvas::HitTest(point);
        ASSERT_FALSE(hits.empty());
        // The front hit may be the button's label or picture and not the button itself, so
        // anything under it will do.
        EXPECT_TRUE(hits.front().graphic->GetObject()->IsUnder(button->GetObject()));
        Tap(point);
        // Only the window's root may be heard. The game's button covers the whole screen, so a tap
        // reaching both would add "Game".
        EXPECT_EQ(std::exchange(heard, ""), window->GetRoot()->GetName() + " ");
        // Does nothing for the popup, which has already closed by its own button.
        c.close();
        RunFor(0.5);
        // The same point as before, so the window alone can have been what kept the game from the
        // tap.
        Tap(point);
        EXPECT_EQ(std::exchange(heard, ""), "Game ") << "once the window has gone";
    }
    // The game's canvas was spawned before the screens' camera existed and must have been given it
    // since. Otherwise the two would not be sorted against each other.
    EXPECT_EQ(game->GetComponent<Canvas>()->GetCamera(), vyxEventUI_Screen::GetUICamera());
}

TEST_F(ScreensTest, SubScreensTakeTheFocusInAStack) {
    const auto subs = Spawn(R"(
from: ui/screens/hud
body:
  - {name: One, from: ui/screens/sub_screen, startOpen: true}
  - {name: Two, from: ui/screens/sub_screen})")
                          ->GetComponentsInChildren<vyxEventUI_SubScreenCanvas>();
    // Which of the two canvases is enabled. This relies on the components being found in the order
    // of the body: One, then Two.
    const auto shown = [&] {
        return std::pair(subs[0]->GetComponent<Canvas>()->IsEnabled(),
                         subs[1]->GetComponent<Canvas>()->IsEnabled());
    };
    EXPECT_EQ(shown(), std::pair(true, false));
    subs[1]->Open();
    // Opening the focused one again must not stack it twice, or the single Close below would leave
    // it in front.
    subs[1]->Open();
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(subs[1]->GetCanvasSortOrder(), 2);
    // One lies under Two at this point. Closing it here does not take it out of the stack, so it
    // gets the focus back when Two closes.
    subs[0]->Close();
    subs[1]->Close();
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(subs[0]->GetName(), "One [OPEN]");
}

}
