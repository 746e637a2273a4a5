/*
 * Checks list and widget behaviour by building small scenes from text, driving them through data,
 * scrolling, pointer events or direct calls, and reading back positions, heights and bound data.
 * The list fixtures spawn one scrolling list whose six row objects are reused for longer data, and
 * keep it in a shared handle that the helpers act on, so the list must be spawned before data is
 * shown or scrolled. One fixture uses rows of equal height, the one derived from it rows of
 * differing heights. The remaining tests each spawn their own scene on the plain pointer fixture.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/widgets/toggle.h"
#include "support/pointer_test.h"
#include "ui/lists/infinite_scroll.h"
#include "ui/lists/tab_menu.h"
#include "ui/lists/vyx_scroll_rect.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/enum_dropdown.h"
#include "ui/widgets/player_banned_screen_manager.h"
#include "ui/widgets/small_widgets.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace WidgetTests {

// The two enums pair up by number, not by name: Writing_Circle and WritingGroup are both 5, All
// and Any both 0. All stands second here but is expected first in the dropdown, so options follow
// the values and not the order of declaration.
enum class Shown { Writing_Circle = 5, All = 0 };
enum class Stored { Any = 0, WritingGroup = 5 };

class Filter : public Behaviour {
public:
    EnumDropdown<Shown, Stored> m_Kind;

    LUM_TYPE(Filter)
};

class NumberRow : public InfiniteScrollElement<int> {
public:
    // Shared by every row and not reset by the fixture, so a test must set it to 0 just before the
    // step it counts.
    static inline int Bindings = 0;

    void OnSetData(const std::shared_ptr<int>&) override { ++Bindings; }

    LUM_TYPE(NumberRow)
};

class NumberList : public InfiniteScrollContent<int> {
    LUM_TYPE(NumberList)
};

/// A row as tall as its number asks, as a post's cell is as tall as its text.
class SizedRow : public InfiniteScrollElement<int> {
public:
    // Gives 40, 70, 100, 130 and then 40 again. The average of 85 differs from the template's 90,
    // so a length guessed from the template is wrong until the rows have been bound.
    static float HeightOf(int number) { return 40.f + 30.f * float(number % 4); }

    void OnSetData(const std::shared_ptr<int>& number) override {
        GetRect()->SetHeight(HeightOf(*number));
    }

    LUM_TYPE(SizedRow)
};

}

LUM_DESCRIBE_ENUM(WidgetTests::Shown, Writing_Circle, All)
LUM_DESCRIBE(WidgetTests::Filter, Engine::Behaviour, Fields(m_Kind))
LUM_DESCRIBE(WidgetTests::NumberRow, Engine::Behaviour)
LUM_DESCRIBE(WidgetTests::SizedRow, Engine::Behaviour)
LUM_DESCRIBE(WidgetTests::NumberList, Ui::InfiniteScrollBase)

namespace WidgetTests {

/// Rows of 90 with 10 between them and 12 around, in a view of 300.
class RecyclingListTest : public PointerTest {
protected:
    void SetUp() override { SpawnList("NumberRow"); }

    static NumberList::List Numbers(int first, int count) {
        NumberList::List numbers;
        for (int i = 0; i < count; ++i)
            numbers.push_back(std::make_shared<int>(first + i));
        return numbers;
    }

    void Show(int count) {
        m_List->SetData(std::make_shared<NumberList::List>(Numbers(0, count)), true);
        RunFrames();
    }

    // Moves the content directly, without pointer or wheel. y is how far the content's top has
    // gone above the view's: row 20 starts at 12 + 20 * 100 = 2012, so that value puts it at the
    // top edge.
    void ScrollTo(float y) {
        m_List->GetRect()->SetAnchoredPosition({0, y});
        RunFrames();
    }

    void SpawnList(std::string_view row) {
        // Six rows of 90 with their gaps cover 590, enough for the view of 300 with some to spare.
        // The row's component is named by the argument, so both fixtures share this layout.
        SpawnScreen(std::string(R"(
- name: Numbers
  from: ui/screens/recycling_list
  rect: {size: [400, 306]}
  set:
    Viewport/Content:
      components:
        WidgetTests.NumberList: {m_ScrollRect: $Numbers, m_Viewport: .., m_LayoutGroup: ./Rows, m_ElementTemplate: $Row, m_NumberOfElements: 6}
  children:
    - {name: Row, from: ui/list_row, rect: {size: [300, 90]}, components: {WidgetTests.)") +
                    std::string(row) + ": {}}}");
        m_List = FindComponent<NumberList>();
    }

    // Hidden spares are left out: after Show(2) this gives two numbers although six row objects
    // serve the list. It looks for NumberRow alone, so tests with SizedRow must search for their
    // rows themselves.
    static std::vector<int> GetRows() {
        std::vector<int> rows;
        for (const Ref<NumberRow>& row : FindComponents<NumberRow>())
            rows.push_back(*row->GetData());
        return rows;
    }

    Ref<NumberList> m_List;
};

TEST_F(RecyclingListTest, SpareRowsAreHiddenUntilMoreDataArrives) {
    Show(0);
    // With no rows only the padding is left, 12 above and 12 below.
    EXPECT_EQ(m_List->GetRect()->GetHeight(), 24);
    Show(2);
    EXPECT_THAT(GetRows(), ElementsAre(0, 1));
    // No frame runs before the checks, so AddData has to bind the spare rows and update the length
    // itself. Ten rows make 24 + 10 * 90 + 9 * 10 = 1014, though only six are bound.
    m_List->AddData(Numbers(2, 8));
    EXPECT_THAT(GetRows(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(m_List->GetRect()->GetHeight(), 1014);
}

TEST_F(RecyclingListTest, AJumpRebindsEachRowOnceAndKeepsItInPlace) {
    Show(50);
    NumberRow::Bindings = 0;
    ScrollTo(2012);
    EXPECT_THAT(GetRows(), ElementsAre(20, 21, 22, 23, 24, 25));
    // One binding for each of the six rows: the jump must not bind them to the numbers it passes
    // over.
    EXPECT_EQ(NumberRow::Bindings, 6);
    EXPECT_NEAR(At("Rows/Row").y, At("Viewport").y + 150 - 45, 0.1f);

    // The block holds for one update only: the scroll to 1000 leaves row 20 in front, and the next
    // scroll binds rows again.
    m_List->BlockNextUpdate();
    ScrollTo(1000);
    EXPECT_EQ(GetRows().front(), 20);
    ScrollTo(0);
    EXPECT_THAT(GetRows(), ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(RecyclingListTest, DraggingTowardsTheEndAsksForMore) {
    Show(10);
    int requests = 0;
    m_List->AddOnReachedFinalElementCallback({Forever, [&] { ++requests; }});
    // Starts 10 above the view's lower edge, to leave room for a long drag upwards.
    const Vector2 start = At("Viewport") - Vector2(0, 140);
    Press(start);
    for (int step = 1; step <= 10; ++step)
        MoveTo(start + Vector2(0, 20.0f * step));
    EXPECT_EQ(requests, 0);
    // The pointer has moved 200; the tolerance lets the content trail it a little. The view then
    // ends near 490 of 1014, too far from the end to ask for more.
    EXPECT_NEAR(m_List->GetRect()->GetAnchoredPosition().y, 190, 15);
    // The pointer passes the view's upper edge at step 15 and ends 340 above its middle, so the
    // drag must go on outside the view.
    for (int step = 11; step <= 24; ++step)
        MoveTo(start + Vector2(0, 20.0f * step));
    EXPECT_GT(requests, 0);

    Release();
    RunFor(3);
    // The furthest the list can rest is its length less the view, 1014 - 300 = 714. The drag alone
    // covers at most 480, so the motion left after the release brings it there.
    EXPECT_NEAR(m_List->GetRect()->GetAnchoredPosition().y, 714, 1);
}

TEST_F(RecyclingListTest, AValidationChangesAWheelStep) {
    Show(10);
    const auto view = FindComponent<VyxScrollRect>();
    const VyxScrollRect::ScrollValidation halve = [](Vector2, Vector2& delta) { delta /= 2; };
    view->AddVerticalScrollValidation(halve);
    view->AddVerticalScrollValidation(halve);
    PointerEvent turn;
    turn.wheel = {2, 0};
    view->OnWheel(turn);
    // Read without running a frame, so the wheel event has to move the content at once, by the
    // delta as the validations left it.
    EXPECT_EQ(m_List->GetRect()->GetAnchoredPosition(), Vector2(0, 60));
}

TEST_F(RecyclingListTest, AFlungListMovesByItsSpeedBeforeEachFramesSlowing) {
    Show(50);
    const auto view = FindComponent<VyxScrollRect>();
    const Vector2 start = At("Viewport") - Vector2(0, 100);
    Press(start);
    for (int step = 1; step <= 6; ++step)
        MoveTo(start + Vector2(0, 30.0f * step));
    Release();
    for (int frame = 0; frame < 3; ++frame) {
        // Speed and position are taken before the frame, since the frame moves the list by the old
        // speed and only then slows it. For a frame of 1/60 s the speed is multiplied by about
        // 0.967.
        const float speed = view->GetScrollVelocity().y;
        const float before = m_List->GetRect()->GetAnchoredPosition().y;
        RunFrames();
        const float seconds = Time::UnscaledDelta();
        // Keeps the checks below from passing on a list that has already come to rest.
        ASSERT_GT(speed, 100);
        EXPECT_NEAR(m_List->GetRect()->GetAnchoredPosition().y - before, speed * seconds, 0.01f);
        EXPECT_NEAR(view->GetScrollVelocity().y, speed * std::pow(0.135f, seconds), 0.01f);
    }
}

/// The same list, with rows of their own heights.
class SizedRecyclingListTest : public RecyclingListTest {
protected:
    void SetUp() override { SpawnList("SizedRow"); }
};

TEST_F(SizedRecyclingListTest, RowsStandEndToEndWhereverTheListScrolls) {
    Show(40);
    // Each shown row stands below those above it, however it came there: step by step, in a jump
    // or back up again; and a row that grows later pushes only those below it down.
    const auto expectEndToEnd = [&](float y) {
        const Rect content = ScreenPoints::GetScreenRect(m_List->GetRect());
        // Screen units for each unit of layout, so that the distances measured below can be
        // compared with plain row heights.
        const float scale = content.height / m_List->GetRect()->GetHeight();
        for (const Ref<SizedRow>& row : FindComponents<SizedRow>()) {
            if (!row->GetObject()->IsActiveSelf())
                continue;
            // Starts from the top padding and adds each earlier row with its gap: row 2 belongs at
            // 12 + 50 + 80 = 142.
            float above = 12;
            for (int number = 0; number < *row->GetData(); ++number)
                above += SizedRow::HeightOf(number) + 10;
            const Rect rect = ScreenPoints::GetScreenRect(row->GetRect());
            EXPECT_NEAR((content.YMax() - rect.YMax()) / scale, above, 0.5f)
                << "row " << *row->GetData() << " scrolled to " << y;
            EXPECT_NEAR(rect.height / scale, SizedRow::HeightOf(*row->GetData()), 0.5f);
        }
    };
    // Steps of 120 are shorter than the view, so no row is skipped. The last stop, 3480, brings in
    // row 39, which spans 3672 to 3802; the length check below relies on this.
    for (float y = 0; y <= 3500; y += 120) {
        ScrollTo(y);
        expectEndToEnd(y);
    }
    // Once every row has been shown, the list is as long as they are.
    float all = 24 - 10;
    for (int number = 0; number < 40; ++number)
        all += SizedRow::HeightOf(number) + 10;
    EXPECT_EQ(m_List->GetRect()->GetHeight(), all);
    for (const float y : {300.f, 1500.f, 1300.f, 1100.f, 700.f, 2000.f}) {
        ScrollTo(y);
        expectEndToEnd(y);
    }
    for (float y = 2000; y >= 0; y -= 170) {
        ScrollTo(y);
        expectEndToEnd(y);
    }
    // The loop stops at 130, past row 0's lower edge at 52, yet row 0 must still be the first
    // child. The lines below rely on it when they take children 0, 1 and 2 as the first three
    // rows.
    EXPECT_EQ(*FindObject("Rows")->GetChild(0)->GetComponent<SizedRow>()->GetData(), 0);

    const Ref<SceneObject> second = FindObject("Rows")->GetChild(1);
    const float below = ScreenPoints::GetScreenRect(FindObject("Rows")->GetChild(2)->GetRect()).y;
    const float first = ScreenPoints::GetScreenRect(FindObject("Rows")->GetChild(0)->GetRect()).y;
    second->GetRect()->SetHeight(second->GetRect()->GetHeight() + 50);
    RunFrames(2);
    EXPECT_EQ(m_List->GetRect()->GetHeight(), all + 50);
    // Screen y grows upwards, so a row pushed down has a smaller y.
    EXPECT_LT(ScreenPoints::GetScreenRect(FindObject("Rows")->GetChild(2)->GetRect()).y, below);
    EXPECT_EQ(ScreenPoints::GetScreenRect(FindObject("Rows")->GetChild(0)->GetRect()).y, first);
}

TEST_F(SizedRecyclingListTest, AJumpPastRowsNeverShownStillFillsTheView) {
    // Rows of 40 to 130 tall, and the template's 90 counted for each one not yet shown.
    Show(60);
    for (const float y : {2600.f, 900.f, 4000.f, 3000.f}) {
        ScrollTo(y);
        const Rect view = ScreenPoints::GetScreenRect(FindObject("Viewport")->GetRect());
        // These starting values make both checks fail if no active row is found.
        float top = view.height;
        float bottom = 0;
        for (const Ref<SizedRow>& row : FindComponents<SizedRow>()) {
            if (!row->GetObject()->IsActiveSelf())
                continue;
            const Rect rect = ScreenPoints::GetScreenRect(row->GetRect());
            // Measures only how far the rows reach at either end; gaps between rows are left to
            // the end-to-end test.
            top = std::min(top, view.YMax() - rect.YMax());
            bottom = std::max(bottom, view.YMax() - rect.y);
        }
        EXPECT_LE(top, 0.5f) << "blank above the rows at " << y;
        EXPECT_GE(bottom, view.height - 0.5f) << "blank below the rows at " << y;
    }
}

using SmallWidgetsTest = PointerTest;

TEST_F(SmallWidgetsTest, AnEnumDropdownShowsAndReadsItsMembers) {
    SpawnScreen("- {from: ui/dropdown, components: {WidgetTests.Filter: {m_Kind: {dropdown: .}}}}");
    auto& kind = FindComponent<Filter>()->m_Kind;
    kind.SetRealValue(Stored::WritingGroup);
    EXPECT_THAT(kind.dropdown->GetOptions(), ElementsAre("All", "Writing Circle"));
    // No member has the value 3, so this must log an error and leave Writing_Circle chosen.
    kind.SetValue(Shown(3));
    EXPECT_EQ(kind.GetValue(), Shown::Writing_Circle);
    // The option now at index 0 names no member, so reading it logs the second error and falls
    // back to the value 0, which is Any.
    kind.dropdown->SetOptions({"Other"});
    EXPECT_EQ(kind.GetRealValue(), Stored::Any);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("value '3'"), HasSubstr("index 0")));
}

TEST_F(SmallWidgetsTest, AnAccordionGroupKeepsOneOpenWhileItIsEnabled) {
    SpawnScreen(R"(
- components: {Ui.vyxEventUI_AccordionGroup: {}}
  children:
    - rect: {size: [1, 1]}
      components: {Ui.vyxEventUI_AccordionBasic: {m_OpenSize: [200, 300], m_CloseSize: [200, 40]}}
      copies: [{name: A}, {name: B}])");
    const auto parts = FindComponents<vyxEventUI_AccordionElement>();
    parts[0]->Open();
    parts[1]->Open();
    EXPECT_EQ(parts[0]->GetRect()->GetHeight(), 40);
    FindComponent<vyxEventUI_AccordionGroup>()->SetEnabled(false);
    // With the group disabled, opening A no longer closes B, which stays at its open height of
    // 300.
    parts[0]->Open();
    EXPECT_EQ(parts[1]->GetRect()->GetHeight(), 300);
}

TEST_F(SmallWidgetsTest, AMasterCheckboxSetsAndReflectsTheOthers) {
    SpawnScreen(R"(
- name: Master
  from: ui/toggle
  OnValueChanged: .->ToggleAllCheckboxes
  components: {Ui.ToggleAll: {m_ThisToggle: ., m_ToggleParent: $Boxes}}
- name: Boxes
  children: [{from: ui/toggle, OnValueChanged: $Master->RepresentCurrentState, copies: [{name: A}, {name: B}]}])");
    const auto toggles = FindComponents<Toggle>();
    toggles[0]->SetOn(true);
    EXPECT_TRUE(toggles[0]->IsOn() && toggles[1]->IsOn() && toggles[2]->IsOn());
    // Clearing one box clears the master too, but that change must not run on to the remaining
    // box, as a click on the master would.
    toggles[1]->SetOn(false);
    EXPECT_TRUE(!toggles[0]->IsOn() && toggles[2]->IsOn());
}

TEST_F(SmallWidgetsTest, ATabMenuLaysItsTabsEndToEndAndShowsTheChosenOnesPage) {
    SpawnScreen(R"(
- name: Tabs
  rect: {size: [600, 50]}
  components:
    Ui.GUITabMenu:
      tabParent: .
      screens: [../Maps, ../Notes, ../Pets]
      activeTabColour: "#E5484D"
      inactiveTabColour: "#3050A0"
      tabTemplate: {from: ui/button, rect: {anchor: left}, OnClick: ".:Ui.GUITab->OnClick", components: {Ui.GUITab: {text: ./Label, image: .}}}
- {name: Maps}
- {name: Notes}
- {name: Pets})");
    RunFrames();
    const auto tabs = FindComponents<GUITab>();
    ASSERT_EQ(tabs.size(), 3);
    for (int index = 0; index < 3; ++index) {
        // Three tabs share the width of 600, so they start at 0, 200 and 400.
        EXPECT_EQ(tabs[index]->GetRect()->GetAnchoredPosition(), Vector2(200.f * index, 0));
        EXPECT_EQ(tabs[index]->GetRect()->GetSizeDelta(), Vector2(200, 50));
        EXPECT_EQ(tabs[index]->GetFontSize(), 16);
    }
    const auto shown = [] {
        std::vector<std::string> pages;
        for (const char* page : {"Maps", "Notes", "Pets"})
            if (FindObject(page, Search::WithInactive)->IsActive())
                pages.emplace_back(page);
        return pages;
    };
    EXPECT_THAT(shown(), ElementsAre("Maps"));
    TapText("Notes");
    EXPECT_THAT(shown(), ElementsAre("Notes"));
    EXPECT_EQ(tabs[1]->GetColour(), *Color::Parse("#E5484D"));
    EXPECT_EQ(tabs[0]->GetColour(), *Color::Parse("#3050A0"));
}

TEST_F(SmallWidgetsTest, AFadeWaitsThenHidesAndStartsOver) {
    const auto toast = Spawn("components: {CanvasGroup: {}, Ui.FadeOnEnable: {}}");
    // The second round shows the toast again after it has hidden itself. Its alpha must be back at
    // half after one second, so neither time nor alpha may carry over from the first round.
    for (int round = 0; round < 2; ++round) {
        toast->SetActive(true);
        RunFor(1);
        EXPECT_NEAR(toast->GetComponent<CanvasGroup>()->GetAlpha(), 0.5f, 0.04f);
        RunFor(0.6);
        EXPECT_FALSE(toast->IsActive());
    }
}

TEST_F(SmallWidgetsTest, ABanShowsItsScreenAndFreezesTheControls) {
    Spawn("from: ui/dialogs/banned");
    SpawnScreen("- {name: Go, from: ui/button, OnClick: .->SetActive(false)}")
        ->GetComponent<Canvas>()
        ->SetSortingOrder(99999);
    EXPECT_FALSE(FindObject("Banned Screen"));
    PlayerBannedScreenManager::Instance()->ShowPlayerBannedUI();
    // The button would switch itself off if the tap reached it, and FindObject would then no
    // longer find it. Its canvas has a very high sorting order, so the ban must stop the tap even
    // there.
    Tap("Go");
    EXPECT_TRUE(FindObject("Banned Screen") && FindObject("Go"));
}

}
