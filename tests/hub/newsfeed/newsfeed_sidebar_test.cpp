/*
 * Drives the newsfeed sidebar and its tag filters through a running frame loop and checks what the
 * scene objects then show. One fixture opens the real screen asset for a signed-in player and
 * calls the sidebar's button handlers, playing time between calls so that the slide and fade can
 * advance. The other spawns a small inline scene, where changing the content width is enough to
 * make the tag list overflow. Checks made with no time played after a call cover state that must
 * change at once.
 */
#include "engine/runtime/frame_loop.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/newsfeed/newsfeed_sidebar.h"
#include "support/signed_in_test.h"
#include "ui/screens/event_ui_screen.h"

using namespace Hub;

namespace {

class NewsfeedSidebar : public SignedInTest {
protected:
    // The order matters: the game is started and the player chosen before the screen loads, and
    // time is played after Open() before the scripts are looked up. The sidebar, blocker and panel
    // are all reached from the feed's object, so m_Feed has to be found first.
    NewsfeedSidebar() {
        StartGame();
        PlayAs("bluefox1");
        m_Screen = Assets::Load<vyxEventUI_ScreenObject>("hub/newsfeed/screen");
        m_Screen->Open();
        Play(1);
        m_Feed = m_Screen->GetAttachedScript<Play_Newsfeed_UIScreen>();
        m_Sidebar = m_Feed->GetObject()->GetComponentInChildren<Play_Newsfeed_Sidebar>();
        m_Blocker = m_Feed->GetObject()->GetComponentInChildren<Play_Newsfeed_BackgroundBlocker>();
        m_Panel = m_Sidebar->GetObject()->FindChild("Panel")->GetRect();
    }

    // Reads the blocker image's alpha, which runs from 0 when clear to 0.5 when fully shown in
    // these tests.
    float Shade() const { return m_Blocker->GetObject()->GetComponent<Image>()->GetColor().a; }

    Ref<vyxEventUI_ScreenObject> m_Screen;
    Ref<Play_Newsfeed_UIScreen> m_Feed;
    Ref<Play_Newsfeed_Sidebar> m_Sidebar;
    Ref<Play_Newsfeed_BackgroundBlocker> m_Blocker;
    Ref<RectTransform> m_Panel;
};

TEST_F(NewsfeedSidebar, TheFiltersSlideInOverTheShadeAndBackPutsThemAwayBeforeClosing) {
    ASSERT_TRUE(m_Sidebar && m_Blocker);
    EXPECT_EQ(m_Panel->GetAnchoredPosition().x, 0);
    EXPECT_EQ(Shade(), 0);

    m_Sidebar->FilterButtonPressed();
    Play(0.5);
    // Position as a fraction of the panel's own width: 0 is tucked away, 1 is fully out. The wide
    // band proves the panel is moving rather than jumping, without tying the test to an easing
    // curve or exact frame times.
    const float halfWay = m_Panel->GetAnchoredPosition().x / m_Panel->GetWidth();
    EXPECT_GT(halfWay, 0.3f);
    EXPECT_LT(halfWay, 0.7f);
    Play(1);
    EXPECT_EQ(m_Panel->GetAnchoredPosition().x, m_Panel->GetWidth());
    EXPECT_FLOAT_EQ(Shade(), 0.5f);
    EXPECT_TRUE(m_Blocker->GetObject()->GetComponent<Image>()->TakesPointer());

    m_Sidebar->BackButtonPressed();
    // No time is played before these two checks: the filters count as closed and the shade stops
    // taking the pointer immediately, while the slide and fade still have to run.
    EXPECT_FALSE(m_Sidebar->GetShowFilters());
    EXPECT_FALSE(m_Blocker->GetObject()->GetComponent<Image>()->TakesPointer());
    Play(1.5);
    EXPECT_EQ(m_Panel->GetAnchoredPosition().x, 0);
    EXPECT_EQ(Shade(), 0);
    EXPECT_TRUE(m_Screen->IsOpen());

    // With the filters already away, the same button now closes the screen.
    m_Sidebar->BackButtonPressed();
    Play(1);
    EXPECT_FALSE(m_Screen->IsOpen());
}

TEST_F(NewsfeedSidebar, TheShadeStaysBetweenClearAndItsOpacityWhateverTheFrame) {
    // Long frames, each a big part of the fade.
    m_Sidebar->FilterButtonPressed();
    for (int frame = 0; frame < 5; ++frame) {
        FrameLoop::Step(5);
        // Checked after every frame, because an overshoot that was corrected a frame later would
        // escape a check made only at the end.
        EXPECT_LE(Shade(), 0.5f);
    }
    EXPECT_FLOAT_EQ(Shade(), 0.5f);
    m_Sidebar->PostsBackgroundBlockerPressed();
    for (int frame = 0; frame < 5; ++frame) {
        FrameLoop::Step(5);
        EXPECT_GE(Shade(), 0);
    }
    EXPECT_EQ(Shade(), 0);
    EXPECT_EQ(m_Panel->GetAnchoredPosition().x, 0);
}

TEST_F(NewsfeedSidebar, TheCreateButtonFlipsTheMenuAsItShowsAndTheaterModeHidesItsButtons) {
    const auto menu = m_Feed->GetObject()->FindDescendant("Create Menu");
    const auto create = m_Feed->GetObject()->FindDescendant("Create");
    m_Sidebar->CreateButtonPressed();
    EXPECT_TRUE(menu->IsActiveSelf());
    // Closed by its own button, the next press opens it again.
    menu->SetActive(false);
    // The menu was hidden directly, without the sidebar being told. The press must therefore go by
    // the menu's actual active state; a remembered "open" flag would make it hide the menu again.
    m_Sidebar->CreateButtonPressed();
    EXPECT_TRUE(menu->IsActiveSelf());
    m_Sidebar->CreateButtonPressed();
    EXPECT_FALSE(menu->IsActiveSelf());

    m_Sidebar->SetTheaterMode(true);
    EXPECT_FALSE(create->IsActiveSelf());
    m_Sidebar->SetTheaterMode(false);
    EXPECT_TRUE(create->IsActiveSelf());
}

class FilterTags : public SignedInTest {
protected:
    // The arrows have different widths, 50 and 60, so an inset that used one arrow's width for
    // both sides would give 500 or 480 instead of 490.
    static constexpr std::string_view List = R"(
name: Screen
components: {Canvas: {}}
children:
  - name: Tags
    rect: {size: [600, 80]}
    components:
      ScrollView: {content: ./Viewport/Content, viewport: ./Viewport, horizontal: true, vertical: false}
      Hub.Play_Newsfeed_FilterTagList: {m_ScrollRect: ., m_ScrollRectTransform: ., m_Viewport: ./Viewport, m_Content: ./Viewport/Content, m_LeftArrow: ./Left, m_RightArrow: ./Right}
    children:
      - name: Viewport
        rect: fill
        components: {Graphic: {}, RectMask: {}}
        children:
          - {name: Content, rect: {anchor: left-column, pivot: [0, 0.5], width: 400}}
      - {name: Left, rect: {anchor: left, size: [50, 50]}, components: {Image: {}}}
      - {name: Right, rect: {anchor: right, size: [60, 50]}, components: {Image: {}}}
  - name: Chip
    components:
      Toggle: {}
      Hub.Play_Newsfeed_BrandFilter: {m_Toggle: ., m_Text: ./Label}
    children: [{name: Label, components: {Text: {}}}]
)";
};

TEST_F(FilterTags, TheArrowsShowAndInsetTheViewOnlyWhileTheTagsOverflow) {
    const auto screen = Spawn(List);
    RunFrames(2);
    const auto tags = screen->FindChild("Tags");
    const auto viewport = tags->FindChild("Viewport")->GetRect();
    const auto content = viewport->GetObject()->FindChild("Content")->GetRect();
    EXPECT_FALSE(tags->FindChild("Left")->IsActiveSelf());
    EXPECT_EQ(viewport->GetWidth(), 600);

    // Content of 1624 exceeds the 600 wide view, so both arrows appear and leave 600 - 50 - 60 =
    // 490. The scroll range is then 1624 - 490 = 1134, and one arrow press covers about half of
    // it, near 567.
    content->SetWidth(1624);
    RunFrames(2);
    EXPECT_TRUE(tags->FindChild("Left")->IsActiveSelf());
    EXPECT_TRUE(tags->FindChild("Right")->IsActiveSelf());
    EXPECT_EQ(viewport->GetWidth(), 490);
    const auto list = tags->GetComponent<Play_Newsfeed_FilterTagList>();
    const auto scroll = tags->GetComponent<ScrollView>();
    scroll->SetHorizontalPosition(0);
    list->OnRightArrowPressed();
    EXPECT_NEAR(scroll->GetHorizontalPosition(), 0.5f, 0.01f);
    list->OnRightArrowPressed();
    // The second press already reaches the end, so this one checks that the position stops at 1.
    list->OnRightArrowPressed();
    EXPECT_EQ(scroll->GetHorizontalPosition(), 1);
    list->OnLeftArrowPressed();
    EXPECT_NEAR(scroll->GetHorizontalPosition(), 0.5f, 0.01f);

    const auto chip = screen->FindChild("Chip")->GetComponent<Play_Newsfeed_BrandFilter>();
    // The label must show the second argument, not the first.
    chip->Initialize("DRDM", "Ember Sky Dragons", nullptr);
    EXPECT_EQ(chip->GetObject()->FindChild("Label")->GetComponent<Text>()->GetText(),
              "Ember Sky Dragons");
    chip->SetEnabled(true);
    EXPECT_TRUE(chip->IsEnabled());
    EXPECT_TRUE(chip->GetObject()->GetComponent<Toggle>()->IsOn());
}

}
