/*
 * Checks the hub's small widgets on little screens and objects described in the tests, with
 * simulated taps, keys and pointer moves. Frames are run between an action and its check, because
 * folding, following and fading happen over time. The dropdown tests share one button with its
 * sheet and differ in what lies over it; the others take the fitters, the loading overlay, player
 * labels and the pointer's test for the interface in turn.
 */
#include "engine/render/camera.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/hud/island_overlays.h"
#include "hub/hud/player_label.h"
#include "hub/widgets/ui_camera.h"
#include "support/pointer_test.h"
#include "ui/dialogs/message_dialog_gui.h"
#include "ui/screens/screen_components.h"

using namespace Hub;

using HubWidgetsTest = PointerTest;

/// A button that folds out its list on a sheet over the screen, and under the windows that come up
/// over it, as the HUD's; the list stands over the middle of the screen, as the chat's may.
constexpr const char* ButtonAndItsSheet = R"(
  - name: More
    from: ui/button
    OnClick: .:Hub.ButtonDropdown->OnClick
    components: {Hub.ButtonDropdown: {m_Items: $Sheet}}
  - name: Sheet
    from: ui/sheet
    active: false
    OnFold: $More->OnClose
    components: {Canvas: {sortingOrder: 1}}
    children: [{name: Items, from: ui/panel, rect: {size: [100, 100]}}])";

TEST_F(HubWidgetsTest, ADropdownFoldsAwayAtATapBesideItsListOrAtEscape) {
    // Over the middle of the screen, as the chat's list may stand, or away from it, as the HUD's.
    for (const Vector2 at : {Vector2(0, 0), Vector2(-300, -200)}) {
        SCOPED_TRACE(at.x);
        const Ref<SceneObject> screen = SpawnScreen(ButtonAndItsSheet);
        Tap("More");
        // Placed only after the first tap, since the list is inactive with its sheet until then
        // and FindObject would not find it.
        FindObject("Items")->GetRect()->SetAnchoredPosition(at);
        RunFrames();
        // Near the screen's corner, clear of the 100 by 100 list in both of its places.
        Tap(Vector2(5, 5));
        EXPECT_FALSE(FindObject("Items"));

        Tap("More");
        Strike(Key::Escape);
        EXPECT_FALSE(FindObject("Items"));
        // Taken away before the next place is tried, or two buttons named More would stand on the
        // screen.
        Destroy(screen);
        RunFrames();
    }
}

TEST_F(HubWidgetsTest, EscapeUnderANoticeThatCameUpOverAnOpenDropdownClosesTheNoticeFirst) {
    // As a special event's notice, which leaves the middle of the screen to the sheet under it.
    AddContent("t/notice.asset.yaml", R"(class: Ui.vyxEventUI_ScreenObject
from: ui/screens/hud
m_UseCustomSortOrder: true
m_cameraRenderMode: Overlay
m_UIScreen: {name: Notice, from: ui/screens/hud, order: 5, body: [{name: Dismiss, from: ui/close_button, rect: {anchor: top}}]})");
    SpawnScreen(ButtonAndItsSheet);
    Tap("More");
    FindObject("Items")->GetRect()->SetAnchoredPosition({-300, -200});
    const Ref<vyxEventUI_ScreenObject> notice = Assets::Load<vyxEventUI_ScreenObject>("t/notice");
    notice->Open();
    RunFor(1);
    bool dismissed = false;
    // Listening to the notice's own button proves that Escape reached it, and not merely that the
    // list was spared.
    FindObject("Dismiss")->GetComponent<Button>()->OnClick.Add(Forever, [&] { dismissed = true; });
    Strike(Key::Escape);
    EXPECT_TRUE(dismissed);
    EXPECT_TRUE(FindObject("Items")) << "the list under the notice stays as it was";
}

// Escape goes to the topmost window, one per press: the first closes the dialog and leaves the
// list open, and the second, with nothing over the list any more, folds it away.
TEST_F(HubWidgetsTest, EscapeUnderADialogThatCameUpOverAnOpenDropdownClosesTheDialogFirst) {
    SpawnScreen(ButtonAndItsSheet);
    Tap("More");
    vyxDialog::DisplayDialog("Darts", "Play?", "Yes", {}, "No", {});
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("Play?")); }, 2));
    RunFor(0.3);
    Strike(Key::Escape);
    RunFor(0.3);
    EXPECT_FALSE(FindShown("Play?"));
    EXPECT_TRUE(FindObject("Items")) << "the list under the dialog stays as it was";
    Strike(Key::Escape);
    EXPECT_FALSE(FindObject("Items"));
}

TEST_F(HubWidgetsTest, FittersFollowTheirRectangle) {
    const Ref<SceneObject> screen = SpawnScreen(R"(
  - rect: {size: [400, 35]}
    components: {GridLayout: {}, Text: {}, Hub.GridLayoutScaler: {layoutGroup: ., columns: 4}, Hub.TextFitter: {text: .}})");
    // Four columns share the width of 400, which gives 100 each, split into a cell of 90 and a
    // spacing of 10.
    EXPECT_EQ(screen->GetComponentInChildren<GridLayout>()->GetCellSize(), Vector2(90, 90));
    EXPECT_EQ(screen->GetComponentInChildren<GridLayout>()->GetSpacing(), Vector2(10, 10));
    EXPECT_EQ(screen->GetComponentInChildren<Text>()->GetFontSize(), 31);
}

TEST_F(HubWidgetsTest, TheLoadingOverlayShowsWhatIsLeftAndCanBeReopenedWhileClosing) {
    const auto loading = SpawnScreen(R"(
  - components: {Hub.Play_LoadingScreen: {m_LoadingBarParent: $Track, m_LoadingBar: $Bar, m_Spinner: $Spinner}}
    children:
      - {name: Track, rect: {size: [200, 20]}, children: [{name: Bar, components: {Image: {}}}]}
      - {name: Spinner, components: {Image: {}}})")
                             ->GetComponentInChildren<Play_LoadingScreen>();
    loading->SetLoadPercentage(0.25f);
    // The bar covers what is still to load: 200 * (1 - 0.25) = 150.
    EXPECT_EQ(FindObject("Bar")->GetRect()->GetWidth(), 150);

    loading->Close();
    RunFor(0.6);
    // Reopened while the closing may still be under way. The earlier Close must not shrink or stop
    // what has just been opened, so the spinner has to be back at full size.
    loading->Open(Play_LoadingScreen::Dudu::Spinner);
    RunFor(1);
    EXPECT_EQ(FindObject("Spinner")->GetLocalScale(), Vector3::One);
    loading->Close();
    RunFor(1);
    EXPECT_FALSE(loading->IsRunning());
}

TEST_F(HubWidgetsTest, ALabelStaysOverItsAnchorAndIsReused) {
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
    Instantiate(Assets::Load<Template>("ui/screens/camera"));
    const auto labels =
        Spawn(
            "components: {Hub.PlayerLabelManager: {m_LabelsParent: ., m_LabelTemplate: hub/hud/player_label}}")
            ->GetComponent<PlayerLabelManager>();
    const Ref<SceneObject> anchor = Spawn("position: [2, 1, 0]");
    const Ref<PlayerLabel> label = labels->CreatePlayerLabel("bluefox1", 3, anchor);
    RunFrames(2);
    // The label is seen by the interface's camera and the anchor by the main one, so their
    // positions can only be compared on the screen, where they must lie less than a pixel apart.
    EXPECT_LT(Vector2::Distance(
                  UICamera::GetCamera()->WorldToScreenPoint(label->GetObject()->GetPosition()).XY(),
                  Camera::Main()->WorldToScreenPoint(anchor->GetPosition()).XY()),
              1);

    // A label in use is not handed out twice. Once destroyed it goes back to the manager, and the
    // next player gets the very same object under another name.
    EXPECT_NE(labels->CreatePlayerLabel("redowl2", 1, anchor), label);
    labels->DestroyLabel(label);
    EXPECT_EQ(labels->CreatePlayerLabel("tanbee3", 1, anchor), label);
}

TEST_F(HubWidgetsTest, ThePointerIsOverTheInterfaceOnlyAtAColliderOfItsLayer) {
    Spawn("{layer: UI, position: [0, -3000, 5], components: {BoxCollider: {size: [100, 100, 1]}}}");
    Spawn("{position: [300, -3000, 5], components: {BoxCollider: {size: [100, 100, 1]}}}");
    MoveTo(Screen::GetSize() / 2);
    // The collider is there already, but without the interface's camera nothing counts as
    // interface.
    EXPECT_FALSE(HelperFunctions::IsMouseOverUI());

    Instantiate(Assets::Load<Template>("ui/screens/camera"));
    EXPECT_TRUE(HelperFunctions::IsMouseOverUI());
    // The second collider lies under the pointer just as the first did, but it is not on the UI
    // layer and so doesn't count.
    MoveTo(UICamera::GetCamera()->WorldToScreenPoint({300, -3000, 5}).XY());
    EXPECT_FALSE(HelperFunctions::IsMouseOverUI());
}
