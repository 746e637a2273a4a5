/*
 * Drives buttons, toggles, sliders, dropdowns and scroll views with a pointer and checks what they
 * show and report. A test spawns a small screen from YAML text, finds its parts by name, then
 * taps, presses or moves and lets frames run. Callbacks write to counters and lists, so a report
 * that is missing, doubled or out of order fails the test. Direct calls to setters are mixed in to
 * tell changes that report from those that stay quiet.
 */
#include "engine/content/content_check.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "support/pointer_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Widgets = PointerTest;

TEST_F(Widgets, AButtonClicksOnlyWhileItAndItsGroupsAllow) {
    const auto screen = SpawnScreen("- {name: Go, from: ui/button}");
    const auto button = FindComponent<Button>();
    int clicks = 0;
    button->OnClick.Add(button, [&] { ++clicks; });
    Tap("Go");
    button->Click();
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap("Go");
    EXPECT_TRUE(button->GetComponent<Graphic>()->IsGrey());
    button->SetInteractable(true);
    // The group stops the tap from outside while the button's own flag stays true, so the button
    // takes no click and yet doesn't go grey.
    screen->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(button->GetComponent<Graphic>()->IsGrey());
}

// A tab button reads "not interactable" as "already open": it shows its mark instead of going
// grey. Swapping the two flags must therefore move the mark from one tab to the other.
TEST_F(Widgets, TheOpenTabIsMarkedAsChosenWhereADisabledButtonGoesGrey) {
    SpawnScreen(R"(
- {name: Open, from: ui/tab_button, text: Stage, set: {Button.interactable: false}}
- {name: Other, from: ui/tab_button, text: Screens}
- {name: Off, from: ui/button, set: {Button.interactable: false}})");
    const auto grey = [&](std::string_view name) {
        return FindObject(std::string(name) + "/Label")->GetComponent<Graphic>()->IsGrey();
    };
    const auto marked = [&](std::string_view name) {
        // The mark of a closed tab is there but inactive, and a plain search would not find it.
        return FindObject(std::string(name) + "/Chosen", Search::WithInactive)->IsActiveSelf();
    };
    EXPECT_TRUE(grey("Off"));
    EXPECT_FALSE(grey("Open"));
    EXPECT_TRUE(marked("Open"));
    EXPECT_FALSE(marked("Other"));

    FindObject("Open")->GetComponent<Button>()->SetInteractable(true);
    FindObject("Other")->GetComponent<Button>()->SetInteractable(false);
    EXPECT_FALSE(marked("Open"));
    EXPECT_TRUE(marked("Other"));
    EXPECT_FALSE(grey("Other"));
}

TEST_F(Widgets, AButtonDipsAroundTheGamesScaleAndStillClicksAtItsEdge) {
    SpawnScreen("- {name: Go, from: ui/button, scale: 2}");
    const auto object = FindObject("Go");
    int clicks = 0;
    FindComponent<Button>()->OnClick.Add(object, [&] { ++clicks; });
    // The press lands far to the right of the centre, near the edge of the button at its full
    // scale. The dip then draws that edge inwards, and letting go must still count as a click.
    Press(At("Go") + Vector2(258, 0));
    RunFor(0.3);
    EXPECT_LT(object->GetLocalScale().x, 1.95f);
    Release();
    RunFor(0.3);
    EXPECT_EQ(clicks, 1);

    // The game changes the scale while the button is at rest. The button has to take 3 as its new
    // normal scale and not ease back to the 2 it was spawned with.
    object->SetLocalScale({3, 3, 3});
    MoveTo({0, 0});
    RunFor(0.3);
    EXPECT_EQ(object->GetLocalScale(), Vector3(3, 3, 3));
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    SpawnScreen(R"(
- name: Choices
  components: {ToggleGroup: {}}
  children:
    - {name: One, from: ui/toggle, isOn: true}
    - {name: Two, from: ui/toggle, rect: {at: [0, -100]}})");
    std::vector<std::string> changes;
    for (const auto& toggle : FindComponents<Toggle>())
        toggle->OnValueChanged.Add(toggle, [&changes, toggle](bool on) {
            changes.push_back(fmt::format("{} {}", toggle->GetName(), on));
        });
    Tap("Two");
    // The second tap would turn off the only toggle that is on, so the group ignores it and
    // nothing is reported.
    Tap("Two");
    EXPECT_THAT(changes, ElementsAre("One false", "Two true"));
    EXPECT_EQ(FindComponent<ToggleGroup>()->GetChosen()->GetName(), "Two");
    // A plain search skips inactive objects, so finding the tick means that it is showing.
    EXPECT_TRUE(FindObject("Two/Box/Tick"));
    EXPECT_FALSE(FindObject("One/Box/Tick"));
}

TEST_F(Widgets, ASliderFollowsThePointerAndReportsRealChanges) {
    SpawnScreen("- {name: Volume, from: ui/slider, max: 10}");
    const auto slider = FindComponent<Slider>();
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    // Three units right of the middle is slightly more than 5 of 10. Whole numbers round it to 5,
    // which puts the handle back at the exact middle instead of under the pointer.
    Press(At("Volume") + Vector2(3, 0));
    EXPECT_NEAR(At("Handle").x, At("Volume").x, 0.01f);
    MoveTo({5000, 0});
    Release();
    // Only three changes are reported in all. The drag far past the end has already reached 10, so
    // 99 is clamped to the same value and says nothing, and the 3 is set quietly. The new range
    // then clamps 3 to 2, which is a real change.
    slider->SetValue(99);
    slider->SetValueQuietly(3);
    slider->SetRange(0, 2);
    EXPECT_THAT(values, ElementsAre(5, 10, 2));
}

TEST_F(Widgets, ADropdownOpensOnScreenPicksAndCloses) {
    SpawnScreen(
        "- {name: Fruit, from: ui/dropdown, rect: {anchor: bottom}, options: [Fig, Kiwi, Plum]}");
    const auto dropdown = FindComponent<Dropdown>();
    std::vector<int> picks;
    dropdown->OnValueChanged.Add(dropdown, [&](int index) { picks.push_back(index); });
    Tap("Fruit");
    // The dropdown stands at the bottom of the screen, so its list has to open upwards to be seen.
    EXPECT_GT(At("Option 2").y, At("Fruit").y);
    Tap("Option 2");
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->GetCaption()->GetText(), "Plum");

    Tap("Fruit");
    // Picking the option that is already chosen closes the list without a second report.
    Tap("Option 2");
    Tap("Fruit");
    Tap(Vector2(10, 700));
    EXPECT_FALSE(dropdown->IsOpen());
    // There is no option 7, and neither this call nor clearing the options reports a pick,
    // although the value ends at 0.
    dropdown->SetValue(7);
    dropdown->ClearOptions();
    EXPECT_THAT(picks, ElementsAre(2));
    EXPECT_EQ(dropdown->GetValue(), 0);
}

TEST_F(Widgets, AnOpenDropdownsListStandsJustInFrontOfItsOwnWindow) {
    // Another window covers the list where it stands in front of the list's window, at the same
    // order as that and made later, or at a higher order, whether it was made before the list or
    // after it. One made before is hidden until the list is open.
    enum class Made { BeforeTheWindow, BeforeTheList, AfterTheList };
    const struct {
        Made made;
        int order;
        bool covers;
    } cases[] = {
        {Made::BeforeTheWindow, 10, false}, {Made::BeforeTheList, 10, true},
        {Made::AfterTheList, 10, true},     {Made::BeforeTheWindow, 11, true},
        {Made::BeforeTheList, 11, true},    {Made::AfterTheList, 11, true},
    };
    // Take order 10, the same as the dropdown's screen. A window made before the screen lies
    // behind it and so behind the list, and the tap picks Kiwi. One made after the screen lies in
    // front of both, even if the list opens later, and takes the tap.
    for (const auto& [made, order, covers] : cases) {
        SCOPED_TRACE(fmt::format("made {} at {}", int(made), order));
        int covered = 0;
        Ref<SceneObject> window;
        const auto makeWindow = [&] {
            window = Spawn(fmt::format("name: Window\ncomponents: {{Canvas: {{sortingOrder: {}}}}}"
                                       "\nchildren: [{{name: Cover, rect: fill, components: "
                                       "{{Image: {{}}}}}}]",
                                       order));
            window->GetChild(0)->AddComponent<Button>()->OnClick.Add(window, [&] { ++covered; });
            // A window made early stays hidden, or it could take the tap that opens the list.
            window->SetActive(made == Made::AfterTheList);
        };
        if (made == Made::BeforeTheWindow)
            makeWindow();
        const auto screen = SpawnScreen("- {name: Fruit, from: ui/dropdown, options: [Fig, Kiwi]}");
        screen->GetComponent<Canvas>()->SetSortingOrder(10);
        const auto dropdown = FindComponent<Dropdown>();
        if (made == Made::BeforeTheList)
            makeWindow();
        Tap("Fruit");
        ASSERT_TRUE(dropdown->IsOpen());
        // Read while the list is open and uncovered, so the later tap hits the same spot whatever
        // lies over it by then.
        const Vector2 kiwi = At("Option 1");
        const auto sheet = FindObject("Dropdown Sheet")->GetComponent<Canvas>();
        // The list stands over its window, so the window can't be told to stand over the list in
        // turn.
        EXPECT_THROW(screen->GetComponent<Canvas>()->SetStandsOver(sheet), std::invalid_argument);
        if (made == Made::AfterTheList)
            makeWindow();
        window->SetActive(true);
        RunFrames();
        EXPECT_EQ(window->GetComponent<Canvas>()->IsDrawnOver(*sheet), covers);
        Tap(kiwi);
        EXPECT_EQ(covered, covers ? 1 : 0);
        EXPECT_EQ(dropdown->GetValue(), covers ? 0 : 1);
        // Without this, the next round's searches by type and name could find the objects of this
        // one.
        EmptyTheScenes();
    }
}

TEST_F(Widgets, ADropdownWithNoSheetSaysSoOnceAndStillOpensOverAClearBackdrop) {
    SpawnScreen("- {name: Fruit, from: ui/dropdown, options: [Fig, Kiwi], set: {Dropdown.sheet: "
                "null}}");
    const auto dropdown = FindComponent<Dropdown>();
    Tap("Fruit");
    ASSERT_TRUE(dropdown->IsOpen());
    // Taking the errors also empties the log, so the check at the end sees just what the second
    // opening adds.
    EXPECT_THAT(
        m_Log.TakeErrors(),
        ElementsAre(HasSubstr("Screen/Fruit is a dropdown with no sheet to open its list")));
    // The backdrop draws nothing here, yet the tap beside the list still reaches it and closes the
    // list.
    EXPECT_FALSE(FindObject("Dropdown Sheet/Backdrop")->GetComponent<Image>());
    Tap(Vector2(10, 700));
    EXPECT_FALSE(dropdown->IsOpen());

    Tap("Fruit");
    Tap("Option 1");
    EXPECT_EQ(dropdown->GetCaption()->GetText(), "Kiwi");
    EXPECT_THAT(m_Log.TakeErrors(), IsEmpty());
}

TEST_F(Widgets, TheContentCheckNamesADropdownWithNoSheet) {
    AddContent("sheetless_menu.template.yaml",
               "children: [{name: Fruit, components: {Dropdown: {}}}]");
    std::vector<std::string> faults = ContentFaultsNaming("no sheet");
    EXPECT_THAT(faults, ElementsAre(HasSubstr(
                            "sheetless_menu: Fruit is a dropdown with no sheet to open its list")));
}

class ScrollViews : public PointerTest {
protected:
    /// 1,000 units of content in a window of 360.
    void SetUp() override {
        // The content can scroll by 1000 - 360 = 640 units, the number that the tests below count
        // on.
        SpawnScreen(R"(
- name: List
  from: ui/scroll_view
  set:
    Viewport/Content: [{name: Row, from: ui/button, rect: {size: [300, 980]}}])");
        m_View = FindComponent<ScrollView>();
    }

    // Zero at the top, growing as the content moves up.
    float GetScrolled() const { return m_View->GetContent()->GetAnchoredPosition().y; }

    // Drags in eight steps and lets go while moving: 12 a frame makes 96 upwards in all, which
    // scrolls towards the end of the list. A negative number pulls the content down.
    static void Flick(float pixelsAFrame) {
        Press(At("List"));
        for (int frame = 1; frame <= 8; ++frame)
            MoveTo(At("List") + Vector2(0, frame * pixelsAFrame));
        Release();
    }

    Ref<ScrollView> m_View;
};

TEST_F(ScrollViews, PositionOneIsTheTopAndTheBarFollows) {
    EXPECT_FLOAT_EQ(m_View->GetVerticalPosition(), 1);
    std::vector<float> reported;
    m_View->OnValueChanged.Add(m_View, [&](Vector2 position) { reported.push_back(position.y); });
    m_View->SetVerticalPosition(0.25f);
    RunFrames(3);
    // Position 1 is the top, so 0.25 leaves (1 - 0.25) * 640 = 480 scrolled. The bar's handle
    // shows the visible share, 360 / 1000.
    EXPECT_FLOAT_EQ(GetScrolled(), 480);
    // One change gives one report, however many frames follow it.
    EXPECT_THAT(reported, ElementsAre(0.25f));
    EXPECT_FLOAT_EQ(m_View->GetVerticalBar()->GetSize(), 0.36f);

    Press(At("Scrollbar/Handle"));
    MoveTo({0, 0});
    EXPECT_FLOAT_EQ(GetScrolled(), 640);
}

TEST_F(ScrollViews, AFlickCoastsWithoutClickingAndAPressStopsIt) {
    bool clicked = false;
    // The row under the pointer is itself a button, and a press that turns into a drag must not
    // click it.
    FindComponent<Button>()->OnClick.Add(m_View, [&] { clicked = true; });
    Flick(12);
    const float atRelease = GetScrolled();
    RunFor(0.2);
    EXPECT_GT(GetScrolled(), atRelease + 30);
    EXPECT_FALSE(clicked);
    Press(At("List"));
    EXPECT_EQ(m_View->GetVelocity(), Vector2());
}

TEST_F(ScrollViews, ItSpringsBackFromItsEndAndTheWheelStopsThere) {
    // The list is already at its top, so pulling down drags it past the end, to a scroll below
    // zero.
    Flick(-20);
    EXPECT_LT(GetScrolled(), -30);
    RunFor(2);
    EXPECT_NEAR(GetScrolled(), 0, 0.5f);

    InputFeed::TurnWheel({0, -2});
    RunFrames();
    // Two notches scroll 120, so 60 each. Fifty more would go far beyond the end, and the wheel
    // stops at 640 with no overshoot to spring back from.
    EXPECT_NEAR(GetScrolled(), 120, 0.5f);
    InputFeed::TurnWheel({0, -50});
    RunFrames();
    EXPECT_NEAR(GetScrolled(), 640, 0.01f);
}

}
