/*
 * Plays on an island and checks what the HUD and the screens around it show and how they hold the
 * player. Most tests change a static flag, a prop or the token balance, let frames or seconds run,
 * and then look up scene objects by name to read their state. Flags that the HUD takes in on
 * arrival have to be set before the island is loaded again through ArriveAgain. The icon tests
 * measure in screen pixels, with the icon's own width as the unit, while the two HoveringIconFit
 * tests check the arithmetic of the fit without a scene.
 */
#include "backend/login/tokens.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/audio/audio_manager.h"
#include "hub/dialogue/dialogue_screen.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "hub/hud/main_screen.h"
#include "hub/hud/screen_companions.h"
#include "hub/hud/slide_screen.h"
#include "hub/options/post_event_screens.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/world_map/map_buttons.h"
#include "support/island_test.h"
#include "ui/screens/event_ui_screen.h"
#include "world/fading/fade_under_interface.h"
#include "world/player/island_player.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Hub;

namespace {

class HudTest : public IslandTest {
protected:
    static Ref<vyxEventUI_ScreenObject> ScreenAt(std::string_view address) {
        return Assets::Load<vyxEventUI_ScreenObject>(address);
    }

    // Asks the HUD that is current at the moment of the call, so it stays right after ArriveAgain
    // has replaced the screen. The name has to exist somewhere under the HUD, active or not.
    static bool Shows(std::string_view name) {
        return Play_Main_UIScreen::Current()->GetObject()->FindDescendant(name)->IsActive();
    }

    // Loads the island anew, which builds a new HUD; references into the old one are of no use
    // afterwards. A failed ASSERT in here ends only this helper, and the calling test goes on.
    static void ArriveAgain() {
        Scenes::LoadNow("Other_island");
        ASSERT_TRUE(RunUntil([] { return bool(Play_Main_UIScreen::Current()); }));
    }

    // The options go into the character's YAML as they are, right after "says:", so they have to
    // be a complete list. Their places in it are the indexes that OpenDialogueAtIndex takes.
    static Ref<NPCDialogue> SpawnCharacter(std::string_view options) {
        return Spawn(fmt::format("from: world/dialogue/character\ncalled: Hoot\nsays: {}", options))
            ->GetComponent<NPCDialogue>();
    }

    static std::string Line() { return FindObject("Line")->GetComponent<Text>()->GetText(); }
};

}

TEST_F(HudTest, TheTutorialUncoversTheHudStepByStep) {
    // Set before arriving, because the pieces to hide are expected to be hidden from the start of
    // the visit.
    TutorialFlags::TutorialActive = true;
    ArriveAgain();
    for (const char* hidden : {"Profile Area", "Menu Area", "Register", "Watch"})
        EXPECT_FALSE(Shows(hidden)) << hidden;
    EXPECT_TRUE(Shows("Emotes"));

    TutorialFlags::PlayedTutorialMinigame = true;
    ArriveAgain();
    EXPECT_FALSE(
        FindObject("Big Buttons")->FindChild("Games")->GetComponent<Button>()->IsInteractable());
    // Looks the button up on every call, so it can be used again after the last ArriveAgain, when
    // the earlier buttons are gone.
    const auto looksLive = [](const char* name) {
        return FindObject("Big Buttons")->FindChild(name)->GetComponent<Button>()->IsInteractable();
    };
    EXPECT_FALSE(looksLive("Shop"));
    EXPECT_FALSE(looksLive("Map")) << "nothing points at it yet, and its cover takes no tap";
    Play_Main_UIScreen::Current()->SetTutorialArrows(Play_Main_UIScreen::ArrowAtStore);
    // The checks below expect this second call to leave the shop's arrow and button as the first
    // call set them.
    Play_Main_UIScreen::Current()->SetTutorialArrows(7);
    EXPECT_TRUE(Shows("Shop Arrow"));
    EXPECT_TRUE(looksLive("Shop")) << "the finger points at it, and its cover takes the tap";
    EXPECT_FALSE(Shows("Map Arrow"));
    EXPECT_FALSE(FindObject("Map Tutorial")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(looksLive("Map"));
    EXPECT_TRUE(Shows("Goals"));
    // Moving the finger to the map has to take the shop's button back as well as wake the map's,
    // so that one of them at a time looks live.
    Play_Main_UIScreen::Current()->SetTutorialArrows(Play_Main_UIScreen::ArrowAtWorldMap);
    EXPECT_TRUE(Shows("Map Arrow"));
    EXPECT_FALSE(looksLive("Shop"));
    EXPECT_TRUE(looksLive("Map"));
    EXPECT_FALSE(Shows("Goals")) << "it stands over the Map, where the finger points";

    // Both flags are cleared before arriving, so that this visit counts as one outside the
    // tutorial.
    TutorialFlags::TutorialActive = TutorialFlags::PlayedTutorialMinigame = false;
    ArriveAgain();
    EXPECT_TRUE(looksLive("Shop") && looksLive("Map")) << "outside the tour";
}

TEST_F(HudTest, FocusModeClearsTheViewUntilItIsLeft) {
    Play_Main_UIScreen::Current()->EnterFocusMode();
    EXPECT_TRUE(Shows("Stop Watching"));
    EXPECT_FALSE(Shows("Portrait") || Shows("Goals") || Shows("Map"));
    Play_Main_UIScreen::Current()->LeaveFocusMode();
    EXPECT_TRUE(Shows("Portrait") && Shows("Goals") && Shows("Map"));
    // Leaving does not simply turn on every piece: "Watch" is expected to stay hidden here,
    // although the portrait, goals and map return.
    EXPECT_FALSE(Shows("Stop Watching") || Shows("Watch"));
}

TEST_F(HudTest, AnIconPopsInByRangeOrMapViewAndGoesWithItsProp) {
    const Ref<SceneObject> prop = Spawn(R"(
from: world/kit/prop
position: [0, 0, 1.5]
children:
  - from: world/kit/hovering_icon
    of: ..
    position: [0, 0, 0]
    components: {World.HoveringIcon: {m_FadeOnProximity: true}})");
    // Gives the icon time to finish popping in, as the scale is compared exactly with one.
    RunFor(1);
    const Ref<SceneObject> widget = FindObject("Prop Icon");
    const auto picture = widget->FindChild("Picture")->GetComponent<Image>();
    EXPECT_EQ(widget->GetLocalScale(), Vector3::One);
    // With m_FadeOnProximity set, the icon of a prop at z 1.5 is about half transparent. The same
    // prop at z 20, further down, has no icon drawn at all.
    EXPECT_NEAR(picture->GetAlpha(), 0.5, 0.05);

    // Waits a second before it reads, so that an icon on its way in or out has settled.
    const auto isDrawn = [&] {
        RunFor(1);
        return picture->IsEnabled();
    };
    for (bool* hides :
         {&Play_HoveringIcon_UIScreen::HideAll, &Play_HoveringIcon_UIScreen::InWorldMap}) {
        *hides = true;
        // The flag is put back after this check, so each of the two is tested alone and the icon
        // must return before the next.
        EXPECT_FALSE(isDrawn());
        *hides = false;
        EXPECT_TRUE(isDrawn());
    }
    prop->SetPosition({0, 0, 20});
    EXPECT_FALSE(isDrawn());
    Destroy(prop);
    RunFrames(3);
    // The widget lives apart from the prop's own children, so its going with the prop is checked
    // by its reference turning false.
    EXPECT_FALSE(widget);

    // The flag is static and outlives the scene. Arriving has to clear it, or icons hidden on one
    // island would stay hidden on the next.
    Play_HoveringIcon_UIScreen::HideAll = true;
    ArriveAgain();
    EXPECT_FALSE(Play_HoveringIcon_UIScreen::HideAll);
}

TEST_F(HudTest, AnIconByTheScreensEdgeStandsWholeOverItsPropOrGoesWithIt) {
    // A prop's icon, and one that floats over a name under it, as a portal's.
    const struct {
        const char* prop;
        const char* name;
    } props[] = {
        {"Prop", ""},
        {"Portal", R"(
  - {name: Board Name, position: [0, -0.7, 0], rect: {size: [1.2, 0.3]}, components: {Text: {text: Grimbo's Catch, size: 0.2}, World.FadeUnderInterface: {}}})"},
    };
    for (const auto& [kind, name] : props) {
        // Doubled braces come out as single ones. The name is either empty or a further child of
        // the prop, and m_ClearOf refers to that child when there is one and is null otherwise.
        const Ref<SceneObject> prop = Spawn(fmt::format(R"(
from: world/kit/prop
name: {}
position: [0, 0, 1.5]
children:{}
  - {{from: world/kit/hovering_icon, of: .., position: [0, 0, 0], components: {{World.HoveringIcon: {{m_ClearOf: {}}}}}}})",
                                                        kind, name, *name ? "$Board Name" : "~"));
        RunFor(1);
        const Ref<Camera> camera = Camera::Main();
        // Its z is the prop's depth before the camera. Reusing it below moves the prop across the
        // screen without bringing it nearer or farther.
        const Vector3 middle = camera->WorldToScreenPoint(prop->GetPosition());
        const Rect screen = camera->GetPixelRect();
        const Ref<SceneObject> widget = FindObject(fmt::format("{} Icon", kind));
        ASSERT_TRUE(widget) << kind;
        const auto fade = widget->GetComponent<World::FadeUnderInterface>();
        // Taken once, before the prop moves, so that all the distances below use the same unit.
        const float width = ScreenPoints::GetScreenRect(widget->GetRect()).width;
        ASSERT_GT(width, 10);
        // How far inside the edge its prop stands on the screen, in widths of the icon, and
        // whether the icon shows there, whole.
        const struct {
            const char* where;
            float inside;
            bool shows;
        } cases[] = {
            {"well inside", 2, true},
            {"a quarter of its width inside", 0.25f, true},
            {"at the edge", 0.02f, true},
            {"just past the edge", -0.1f, false},
            {"far past the edge", -0.45f, false},
        };
        for (const float side : {-1.f, 1.f}) {
            for (const auto& [where, inside, shows] : cases) {
                const float edge = side < 0 ? screen.x : screen.XMax();
                // On the left, side is -1 and the inside distance is added to the edge; on the
                // right it is subtracted. For an icon 100 pixels wide, 0.25 puts the foot 25
                // pixels within either edge, and -0.1 puts it 10 pixels beyond.
                const float foot = edge - side * inside * width;
                prop->SetPosition(camera->ScreenToWorldPoint({foot, middle.y, middle.z}));
                RunFor(0.5);
                const Rect icon = ScreenPoints::GetScreenRect(widget->GetRect());
                const std::string at = fmt::format("{}'s icon, its prop {}, on the {}", kind, where,
                                                   side < 0 ? "left" : "right");
                // The foot may be anywhere along the icon's width, with half a pixel of tolerance,
                // but never beside it. This holds for faded icons too.
                EXPECT_LE(icon.x - 0.5f, foot) << "its foot stays under it, " << at;
                EXPECT_GE(icon.XMax() + 0.5f, foot) << "its foot stays under it, " << at;
                // An icon that cannot stand whole over its foot is expected to fade away and not
                // to be cut off by the edge.
                EXPECT_EQ(fade->IsFaded(), !shows) << at;
                if (shows)
                    EXPECT_TRUE(icon.x >= screen.x - 0.5f && icon.XMax() <= screen.XMax() + 0.5f)
                        << "it stands whole in sight, " << at;
                // Only with plenty of room is the icon required to be centred. At a quarter of its
                // width inside, a centred icon would hang a quarter of its width over the edge, so
                // it has to shift.
                if (inside > 1)
                    EXPECT_NEAR(icon.Center().x, foot, 0.5f)
                        << "it stands right over its prop, " << at;
            }
        }
        // Removes the first prop and lets its icon go, so that the next one is measured alone.
        Destroy(prop);
        RunFrames();
    }
}

TEST_F(HudTest, IconsSeenFromAboveStandClearOfOneAnotherOrTheFartherGivesWay) {
    // The icons need m_ShowInWorldMap: without it an icon is not drawn while InWorldMap is set, as
    // the pop-in test checks.
    const auto spawn = [&](const char* name, float z) {
        return Spawn(fmt::format(R"(
from: world/kit/prop
name: {}
position: [0, 0, {}]
children:
  - {{from: world/kit/hovering_icon, of: .., position: [0, 0, 0], components: {{World.HoveringIcon: {{m_ShowInWorldMap: true}}}}}})",
                                 name, z));
    };
    const Ref<SceneObject> near = spawn("Near", 3), far = spawn("Far", 3.2f);
    Play_HoveringIcon_UIScreen::InWorldMap = true;
    RunFor(1);
    const Ref<Camera> camera = Camera::Main();
    const auto rect = [](const char* name) {
        return ScreenPoints::GetScreenRect(FindObject(name)->GetRect());
    };
    const auto faded = [](const char* name) {
        return FindObject(name)->GetComponent<World::FadeUnderInterface>()->IsFaded();
    };
    // The nearer icon's full width is the unit for every distance below, so it is read before the
    // props are moved apart.
    const float whole = rect("Near Icon").width;
    ASSERT_GT(whole, 10);
    // Their props this many icons' widths apart on the screen: far enough apart, each stands whole;
    // closer, both smaller with a gap between them; closer still, the farther gives way.
    const struct {
        float apart;
        bool smaller, givesWay;
    } cases[] = {{1.5f, false, false}, {0.8f, true, false}, {0.2f, false, true}};
    for (const auto [apart, smaller, givesWay] : cases) {
        SCOPED_TRACE(apart);
        const Vector3 middle = camera->WorldToScreenPoint(near->GetPosition());
        const Vector3 seen = camera->WorldToScreenPoint(far->GetPosition());
        // The farther prop keeps its own depth, seen.z, and takes the nearer one's height on the
        // screen, so the two differ only sideways. With icons 100 pixels wide, 0.8 places it 80
        // pixels to the right.
        far->SetPosition(camera->ScreenToWorldPoint({middle.x + apart * whole, middle.y, seen.z}));
        RunFor(1);
        const Rect one = rect("Near Icon"), other = rect("Far Icon");
        // The nearer icon has to stay in every case; when there is too little room, it is the
        // farther one that goes.
        EXPECT_FALSE(faded("Near Icon"));
        EXPECT_EQ(faded("Far Icon"), givesWay);
        // At 0.8 widths apart, leaving a tenth of the icon's width as the gap gives 0.8 / 1.1,
        // about 0.73 of full size. The gap is then about 0.07 of the full width, above the 0.05
        // asked for here.
        if (!givesWay)
            EXPECT_GT(other.x - one.XMax(), 0.05f * whole) << "they stand apart";
        // In the closest case the nearer icon is whole as well, since the faded one no longer
        // needs room beside it.
        if (smaller)
            EXPECT_LT(one.width, 0.95f * whole);
        else
            EXPECT_NEAR(one.width, whole, 0.5f);
    }
    // Beside one that has faded away under a piece of the interface, it stands whole again.
    const Vector3 middle = camera->WorldToScreenPoint(near->GetPosition());
    // Returns to the 0.8 spacing, where both icons are visible and shrunk, so that a return to
    // full size can be noticed.
    far->SetPosition(camera->ScreenToWorldPoint(
        {middle.x + 0.8f * whole, middle.y, camera->WorldToScreenPoint(far->GetPosition()).z}));
    RunFor(1);
    ASSERT_LT(rect("Near Icon").width, 0.95f * whole);
    const Rect over = rect("Far Icon");
    // The canvas does not scale, and the piece is anchored and pivoted at the bottom left, so the
    // pixel numbers of the icon's rectangle place it exactly over the farther icon.
    const Ref<SceneObject> piece = Spawn(fmt::format(R"(
name: Interface
rect: fill
components: {{Canvas: {{scaling: None}}}}
children:
  - {{name: Piece, rect: {{anchor: bottom-left, pivot: [0, 0], at: [{}, {}], size: [{}, {}]}}, components: {{Image: {{}}}}}})",
                                                     over.x, over.y, over.width, over.height));
    RunFor(1);
    EXPECT_TRUE(faded("Far Icon"));
    EXPECT_NEAR(rect("Near Icon").width, whole, 0.5f);
    Destroy(piece);
    // Seen from nearby again, each stands whole over its prop.
    Play_HoveringIcon_UIScreen::InWorldMap = false;
    RunFor(1);
    EXPECT_FALSE(faded("Far Icon"));
}

TEST(HoveringIconFit, AnIconUnderAButtonStandsClearOfItOrFadesAway) {
    // Icon height in pixels. The cases are written in terms of it, so the expected fits stay in
    // proportion.
    constexpr float Height = 108;
    struct Case {
        float headroom;
        float fit;
    };
    // Room to the pixel for the whole icon would have it touch the button, where the camera's
    // least move fades it away: it stands a pixel smaller. With room for less than 70% of it, it
    // stands whole, to fade away.
    const Case cases[] = {
        {Height + 1, 1},           {Height + 40, 1},   {Height, (Height - 1) / Height},
        {0.8f * Height + 1, 0.8f}, {0.5f * Height, 1}, {0, 1},
    };
    for (const auto [headroom, fit] : cases) {
        SCOPED_TRACE(headroom);
        // The fit is the headroom less one pixel, divided by the height, and at most 1. With a
        // headroom of 87.4 that is 86.4 / 108, or 0.8. With 54 it is 53 / 108, about 0.49, which
        // is below 0.7, so the answer is 1 again.
        EXPECT_NEAR(Play_HoveringIcon_UIScreen_Icon::FitUnder(headroom, Height), fit, 1e-5);
    }
    // An icon without height gives a fit of 1, where a plain division by the height would have no
    // usable result.
    EXPECT_EQ(Play_HoveringIcon_UIScreen_Icon::FitUnder(10, 0), 1);
}

TEST(HoveringIconFit, TwoIconsCloseTogetherStandSmallerClearOfEachOther) {
    constexpr Vector2 Whole{80, 100};
    struct Case {
        // Offset of the second icon's middle from the first one's, in pixels, in any direction.
        Vector2 other;
        float fit;
    };
    // Side by side, they stand as wide as leaves a tenth of that between them; one higher up, the
    // lower reaches up as far as leaves a tenth of its height below the other's foot; apart either
    // way, they stand whole.
    const Case cases[] = {
        {{88, 0}, 1},         {{200, 0}, 1},    {{66, 0}, 0.75f},
        {{-66, 0}, 0.75f},    {{0, 110}, 1},    {{0, 82.5f}, 0.75f},
        {{0, -82.5f}, 0.75f}, {{44, 55}, 0.5f}, {{0, 0}, 0},
    };
    for (const auto [other, fit] : cases) {
        SCOPED_TRACE(testing::Message() << other.x << ", " << other.y);
        // Each direction allows the distance between the middles divided by 1.1 times the size,
        // and the roomier direction decides, up to 1. For {66, 0} that is 66 / 88, or 0.75; for
        // {44, 55} both 44 / 88 and 55 / 110 give 0.5. Two icons on the same spot get 0.
        EXPECT_NEAR(Play_HoveringIcon_UIScreen_Icon::FitBeside({500, 300}, Whole,
                                                               Vector2{500, 300} + other, Whole),
                    fit, 1e-5);
    }
    // Of two sizes, they share the room between their middles by their halves.
    EXPECT_NEAR(Play_HoveringIcon_UIScreen_Icon::FitBeside({0, 0}, {60, 60}, {55, 0}, {100, 100}),
                0.625f, 1e-5);
}

TEST_F(HudTest, ADialogueNeverRepeatsALineAndABarkKeepsTheAnswers) {
    // Option 0 picks from two lines and has an answer leading to option 1, the bark. Option 2 asks
    // for a choice of lines but has none.
    const Ref<NPCDialogue> character = SpawnCharacter(R"([
      {m_multiText: true, m_MultiDialogueText: [One, Two], m_Responses: [{m_LabelText: More, m_NextDialogOption: 1}]},
      {m_isBark: true, m_DialogueText: Woof},
      {m_multiText: true}])");
    character->GetNPCDialogueScreen()->Open();
    for (int round = 0; round < 10; ++round) {
        // Read before reopening the option. With only two lines to choose from, never repeating
        // means that they alternate; ten rounds make a lucky random choice unlikely to pass.
        const std::string before = Line();
        character->OpenDialogueAtIndex(0);
        EXPECT_NE(Line(), before);
    }
    RunFrames();
    // The answer leads to option 1, so "Woof" is now the line.
    FindObject("Answer")->GetComponent<Button>()->Click();
    // Option 2 has no lines and index 3 is past the end of the list. Neither may change the line
    // that is up.
    character->OpenDialogueAtIndex(2);
    character->OpenDialogueAtIndex(3);
    RunFrames();
    EXPECT_EQ(Line(), "Woof");
    // The bark has no answers of its own, so the one left is still the answer of option 0.
    EXPECT_EQ(FindObject("Answers")->GetChildCount(), 1);
}

TEST_F(HudTest, AFixedLineLeavesThePictureBeforeItUp) {
    const Ref<NPCDialogue> character = SpawnCharacter(R"([
      {m_DialogueSprites: ["emoji:🦉"]},
      {m_DialogueText: Hello},
      {m_multiText: true, m_MultiDialogueText: [Bye]}])");
    character->GetNPCDialogueScreen()->Open();
    // Asks whether the graphic itself is enabled, which is how the dialogue's line and pictures
    // are shown or hidden here.
    const auto enabled = [](std::string_view name) {
        return FindObject(name)->GetComponent<Graphic>()->IsEnabled();
    };
    // A talk that begins with a fixed line shows no picture, since none was shown before it.
    character->OpenDialogueAtIndex(1);
    EXPECT_TRUE(enabled("Line"));
    EXPECT_FALSE(enabled("Picture") || enabled("Big Picture"));
    character->OpenDialogueAtIndex(0);
    EXPECT_TRUE(enabled("Picture"));
    EXPECT_FALSE(enabled("Line"));
    // The same option as in the first check, now after a picture: the result depends on what was
    // shown before, so the order of these calls matters.
    character->OpenDialogueAtIndex(1);
    EXPECT_EQ(Line(), "Hello");
    EXPECT_TRUE(enabled("Line") && enabled("Picture"));
    EXPECT_FALSE(enabled("Rich Line") || enabled("Big Picture"));
    // An option that picks from several lines takes the picture down, unlike the fixed line above.
    character->OpenDialogueAtIndex(2);
    EXPECT_TRUE(enabled("Line"));
    EXPECT_FALSE(enabled("Picture"));
}

TEST_F(HudTest, TheSpeakersIconStaysAwayForTheTalkAndComesBackAfter) {
    const Ref<NPCDialogue> character = SpawnCharacter("[{m_DialogueText: Hello}]");
    // Brings the character close enough for its icon to be drawn before any talk begins; the
    // ASSERT below makes sure of it.
    character->GetObject()->SetPosition({0, 0, 2});
    RunFor(1);
    const auto picture = FindObject("Character Icon")->FindChild("Picture")->GetComponent<Image>();
    const auto isDrawn = [&] {
        RunFor(1.2f);
        return picture->IsEnabled();
    };
    ASSERT_TRUE(isDrawn());
    const Ref<NPCDialogueScreen> screen = character->GetNPCDialogueScreen();
    // Closed by its close button or by Escape alike.
    for (const bool byEscape : {false, true}) {
        screen->Open();
        character->OpenDialogueAtIndex(0);
        EXPECT_FALSE(isDrawn());
        if (byEscape) {
            // The key is held over some frames so that the screen can notice it, and then released
            // so that it does not stay down.
            InputFeed::PressKey(Key::Escape);
            RunFrames();
            InputFeed::ReleaseKey(Key::Escape);
        } else {
            screen->Close();
        }
        // Checked in both rounds, so the second talk also starts with the icon back in view.
        EXPECT_TRUE(isDrawn());
    }
}

TEST_F(HudTest, AQuietCloseLeavesTheHudAwayOnlyThatOnce) {
    // The only answer fires the event that closes the dialogue without announcing the close.
    const Ref<NPCDialogue> character = SpawnCharacter(
        "[{m_Responses: [{m_Events: [{class: World.CloseNPCDialogueNoInvokeScreenCloseEvent}]}]}]");
    const Ref<NPCDialogueScreen> screen = character->GetNPCDialogueScreen();
    screen->Open();
    character->OpenDialogueAtIndex(0);
    EXPECT_TRUE(Local()->IsUncontrollable());
    FindObject("Answer")->GetComponent<Button>()->Click();
    // A quiet close still has to give the player back control and make the model visible; only the
    // return of the HUD is left out.
    EXPECT_FALSE(Local()->IsUncontrollable() || Local()->IsPlayerModelHidden());
    EXPECT_FALSE(ScreenAt("hub/hud/main_screen")->IsOpen());

    // The second talk ends in the ordinary way. It shows that the quiet close has left nothing
    // behind that would keep the HUD away again.
    screen->Open();
    screen->Close();
    EXPECT_TRUE(ScreenAt("hub/hud/main_screen")->IsOpen());
}

TEST_F(HudTest, ThePaidSlideTakesItsPriceOnceAndOnlyFromThoseWhoHaveIt) {
    // The price is fixed at 25 here, so the balances below do not depend on the prefab's own
    // price.
    const auto screen = Spawn("{from: hub/hud/slide_screen, chances: {PaidSlidePrice: 25}}")
                            ->GetComponent<Catapult_UIScreen>();
    int rides = 0;
    // Replaces the slide's action with a counter, so a ride can be counted without moving the
    // player.
    screen->_SlideController = {Forever, [&](Ref<IslandPlayer>) { ++rides; }};
    screen->Open();
    // The call takes a difference and not a balance: 24 less the current amount leaves exactly 24,
    // one token short of the price.
    Tokens::AddOrRemoveTokens(24 - Tokens::GetCurrentTokens());
    screen->OnPaidButtonClick();
    EXPECT_EQ(rides, 0);

    // 24 and 26 make 50, enough for two rides. A second charge would therefore succeed and leave 0
    // in place of the expected 25.
    Tokens::AddOrRemoveTokens(26);
    screen->OnPaidButtonClick();
    screen->OnPaidButtonClick();
    // The free button is also expected to do nothing once a ride has been taken.
    screen->OnFreeButtonClick();
    EXPECT_EQ(rides, 1);
    EXPECT_EQ(Tokens::GetCurrentTokens(), 25);
    EXPECT_TRUE(Catapult_UIScreen::GivePremiumPrize);
}

TEST_F(HudTest, TheTokenCounterCountsACardsTokensUpWhenItIsCollected) {
    // Finds the label anew each time, because the HUD that holds it is replaced when the player
    // arrives again.
    const auto counter = [] {
        const Ref<SceneObject> tokens =
            Play_Main_UIScreen::Current()->GetObject()->FindDescendant("Tokens");
        return std::stoi(tokens->FindChild("Label")->GetComponent<Text>()->GetText());
    };
    RunFrames(2);
    const int before = Tokens::GetCurrentTokens();
    // Paid before the card is queued, as a daily goal pays.
    Tokens::AddOrRemoveTokens(40);
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfGame(40, 5));
    RunFrames(2);
    EXPECT_EQ(Tokens::GetCurrentTokens(), before + 40);
    // The balance already includes the 40 tokens, but the counter holds them back while the card
    // is waiting.
    EXPECT_EQ(counter(), before);

    ArriveAgain();
    EXPECT_EQ(counter(), before) << "on the next island, where the card waits";
    const Ref<vyxEventUI_ScreenObject> rewards = ScreenAt("hub/progress/rewards/rewards");
    rewards->Open();
    RunFor(1);
    EXPECT_EQ(counter(), before) << "while the card shows";
    rewards->GetAttachedScript<Play_Rewards_UIScreen>()->OnCollectButton_Clicked();
    // Stops partway through the count, so the label has to lie strictly between the old and the
    // new amount.
    RunFor(0.3);
    EXPECT_GT(counter(), before);
    EXPECT_LT(counter(), before + 40);
    RunFor(1);
    EXPECT_EQ(counter(), before + 40);

    // No card is waiting now, so nothing is held back: 40 gained less 15 spent leaves 25 above the
    // start after a single frame.
    Tokens::AddOrRemoveTokens(-15);
    RunFrames(1);
    EXPECT_EQ(counter(), before + 25) << "a spending shows at once";
}

TEST_F(HudTest, TheTutorialsMapOffersOnlyItsIslandAndTheMusicComesBack) {
    // Kept before the map opens, since the map plays music of its own and has to hand this back.
    const Ref<MusicDefinition> islandMusic = AudioManager::Instance()->GetCurrentMusicDefintion();
    TutorialFlags::TutorialActive = true;
    const Ref<SceneObject> map = ScreenAt("hub/world_map/screen")->Open()->GetObject();
    RunFor(1);
    const auto shows = [&](std::string_view name) { return map->FindDescendant(name)->IsActive(); };
    // Selects the island before looking at its travel button, so each call changes the map's
    // state. "Main" comes last because the arrow moves on to travel once it is selected.
    const auto offersTravel = [&](std::string_view name) {
        const Ref<SceneObject> spot = map->FindDescendant(name);
        spot->GetComponent<Map_IslandButton_Template>()->SelectIsland();
        return spot->FindDescendant("Travel")->IsActive();
    };
    EXPECT_NE(AudioManager::Instance()->GetCurrentMusicDefintion(), islandMusic);
    EXPECT_TRUE(shows("Select Arrow"));
    EXPECT_FALSE(shows("Advert") || shows("Marker") || shows("Event Select Arrow"));
    EXPECT_FALSE(offersTravel("Dragon"));
    EXPECT_TRUE(offersTravel("Main"));
    EXPECT_TRUE(shows("Travel Arrow") && !shows("Select Arrow"));

    ScreenAt("hub/world_map/screen")->Close();
    // The island's music is checked only after the closed map has had a second to give way.
    RunFor(1);
    EXPECT_EQ(AudioManager::Instance()->GetCurrentMusicDefintion(), islandMusic);
}

TEST_F(HudTest, AScreenHoldsThePlayerForAsLongAsItIsOpen) {
    const Ref<vyxEventUI_ScreenObject> screen = ScreenAt("hub/hud/register");
    // The component goes onto the open screen's object, and its hold on the player has to end when
    // that screen closes.
    screen->Open()->AddComponent<ScreenCanvasMovementDisabler>();
    RunFrames(2);
    EXPECT_TRUE(Local()->IsUncontrollable());
    screen->Close();
    RunFor(1);
    EXPECT_FALSE(Local()->IsUncontrollable());
}

TEST_F(HudTest, TheTourScreenGreetsOnceAfterTheTutorialAndTellsAGuestAboutNicknames) {
    // Searches the text that is really being drawn, and accepts a part of it, so a screen that
    // exists but is hidden does not count.
    const auto isShown = [](std::string_view words) {
        return std::ranges::any_of(Canvas::GetShownGraphics(), [&](const ShownGraphic& shown) {
            const auto text = shown.graphic.As<Text>();
            return text && text->GetText().find(words) != std::string::npos;
        });
    };
    ArriveAgain();
    // A text that must not appear cannot be waited for, so the test gives it a full second in
    // which to show up.
    RunFor(1);
    EXPECT_FALSE(isShown("Tour complete!"));

    TutorialFlags::ShowCompletedTutorialUI = true;
    ArriveAgain();
    ASSERT_TRUE(RunUntil([&] { return isShown("Tour complete!"); }));
    FindComponent<Play_PostTutorial_UIScreen>()->ChangeNicknameButton();
    EXPECT_TRUE(RunUntil([&] { return isShown("Guest accounts cannot set a nickname."); }));
    // Showing the greeting uses the flag up, which is why the next arrival is silent.
    EXPECT_FALSE(TutorialFlags::ShowCompletedTutorialUI);

    ArriveAgain();
    RunFor(1);
    EXPECT_FALSE(isShown("Tour complete!"));
}
