/*
 * Checks the stack of UI screens: opening puts a screen on top, closing brings back the one below,
 * and a blocker object is kept directly beneath the top screen. SetUp creates the stack's objects
 * from a template first, since the screens and popups are run by the single UIManager and Popup_UI
 * found there. Sorting orders, the blocker's place and the active state of a screen's parent show
 * whether stack and display agree.
 */
#include "engine/ui/canvas/canvas.h"
#include "support/pointer_test.h"
#include "ui/stack/popup_ui.h"
#include "ui/stack/ui_manager.h"

namespace {

class ScreenStackTest : public PointerTest {
protected:
    void SetUp() override {
        // Has to come before any screen opens. The blocker starts out inactive, so it is searched
        // for among inactive objects too.
        Instantiate(Assets::Load<Template>("ui/dialogs/popup_ui"));
        m_Blocker = FindObject("Background Blocker", Search::WithInactive);
    }

    // Spawns a screen without opening it. The fields are content for its GenericTween_UIScreen
    // component.
    static Ref<UIScreen> Make(std::string_view fields = "") {
        return Spawn(fmt::format("{{from: ui/screens/overlay, components: "
                                 "{{Ui.GenericTween_UIScreen: {{{}}}}}}}",
                                 fields))
            ->GetComponent<UIScreen>();
    }

    static Ref<UIScreen> Open(std::string_view fields = "") {
        const Ref<UIScreen> screen = Make(fields);
        screen->Open();
        return screen;
    }

    // Gives -1 while the blocker is inactive, a value that the orders expected here do not use, so
    // one comparison covers both place and absence.
    int GetBlockerOrder() const {
        return m_Blocker->IsActive() ? m_Blocker->GetComponent<Canvas>()->GetSortingOrder() : -1;
    }

    Ref<SceneObject> m_Blocker;
};

TEST_F(ScreenStackTest, EachScreenOpensOverTheLastWithTheBlockerBeneathIt) {
    const auto a = Open();
    EXPECT_EQ(GetBlockerOrder(), -1);
    const auto b = Open();
    const auto c = Open();
    // Opening the top screen again must not add it a second time. Orders leave a gap for the
    // blocker: with three screens c is at 4 and the blocker at 3, and once c has closed the
    // blocker drops to 1, beneath b.
    c->Open();
    EXPECT_EQ(c->GetCanvasSortingOrder(), 4);
    EXPECT_EQ(GetBlockerOrder(), 3);
    EXPECT_FALSE(b->GetComponent<Canvas>()->TakesPointer());

    Strike(Key::Escape);
    EXPECT_TRUE(!c->IsOpen() && b->IsInForeground() && !a->IsInForeground());
    EXPECT_EQ(GetBlockerOrder(), 1);
    // The first call closes b. The second finds only the root, which must stay in the foreground.
    for (int i = 0; i < 2; ++i)
        UIManager::Instance()->CloseTopUIScreen();
    EXPECT_TRUE(a->IsInForeground());
}

TEST_F(ScreenStackTest, AScreenClosedInTheBackgroundOpensAgainOnTop) {
    const auto a = Open();
    // This screen closes itself when c opens over it but keeps its place in the stack, so c still
    // gets 4.
    const auto shy = Open("m_CloseScreenWhenMovedToBackground: true");
    const auto c = Open();
    EXPECT_FALSE(shy->IsOpen());
    EXPECT_EQ(c->GetCanvasSortingOrder(), 4);
    // Close is asked of a while c lies over it, and yet a is open once c has closed.
    a->Close();
    c->Close();
    EXPECT_TRUE(a->IsOpen());
}

TEST_F(ScreenStackTest, ClosingManyGetsPastATopThatIsClosedAlready) {
    const auto root = Open();
    for (const bool untilRoot : {true, false}) {
        const auto middle = Open();
        const auto top = Open();
        // Leaves the stack in its worst state: one entry closed out of turn and, above it, one
        // whose object is gone. Both ways back must step over them and reach the root.
        middle->Close();
        DestroyNow(top->GetObject());
        untilRoot ? UIManager::Instance()->CloseUntilScreen(root)
                  : UIManager::Instance()->ReturnToRootUI();
        EXPECT_TRUE(root->IsInForeground());
    }
    // A screen that was not opened is not in the stack, so the call warns.
    UIManager::Instance()->CloseUntilScreen(Make());
    EXPECT_THAT(m_Log.TakeWarnings(), testing::Contains(testing::HasSubstr("not in stack")));
}

TEST_F(ScreenStackTest, TheBlockerGoesWithTheScreensOfItsScene) {
    // The screens are destroyed without being closed, so the blocker has to notice their loss by
    // itself within two frames.
    for (const auto& screen : {Open(), Open()})
        Destroy(screen->GetObject());
    RunFrames(2);
    EXPECT_EQ(GetBlockerOrder(), -1);
}

TEST_F(ScreenStackTest, ATweenedScreenHidesAfterItsTweensUnlessReopened) {
    const auto screen = Make("m_BackgroundBlockerTriggersBackPress: true");
    EXPECT_FALSE(screen->GetParent()->IsActive());
    screen->Open();
    RunFor(0.3);
    screen->Close();
    RunFor(0.1);
    // Reopened 0.1 into its closing. The hide that was waiting for the closing tweens must be
    // dropped, or the screen would vanish while it counts as open.
    screen->Open();
    RunFor(0.5);
    EXPECT_TRUE(screen->GetParent()->IsActive());
    EXPECT_EQ(screen->GetComponent<CanvasGroup>()->GetAlpha(), 1);

    // The corner lies outside the screen's content, so the tap lands on the blocker. The screen
    // counts as closed at once, but its parent stays active until the tweens end.
    Tap(Vector2(10, 10));
    EXPECT_TRUE(!screen->IsOpen() && screen->GetParent()->IsActive());
    RunFor(0.3);
    EXPECT_FALSE(screen->GetParent()->IsActive());
}

TEST_F(ScreenStackTest, EscapeAsAScreenBeginsToOpenClosesItAndItsTweensLeaveItHidden) {
    const auto screen = Open();
    RunFrames();
    // A screen of the stack closes at once, even while opening. The opening tweens cut short must
    // not show it again.
    Strike(Key::Escape);
    EXPECT_FALSE(screen->IsOpen());
    RunFor(0.5);
    EXPECT_FALSE(screen->GetParent()->IsActive());
    EXPECT_EQ(GetBlockerOrder(), -1);
}

TEST_F(ScreenStackTest, TheOneButtonPopupRunsOnlyItsLatestAction) {
    std::string heard;
    // The second popup replaces the first before any answer. The exact match fails if the first
    // action runs as well.
    for (const std::string word : {"first", "second"})
        Popup_UI::Instance()->ShowOneButtonPopup({Forever, [&, word] { heard += word; }}, "Offline",
                                                 word, "OK");
    RunFor(0.3);
    Tap("Answer");
    EXPECT_EQ(heard, "second");
    EXPECT_FALSE(FindComponent<Popup_UI_OneButton>()->IsOpen());
}

}
