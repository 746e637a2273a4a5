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

enum class Shown { Writing_Circle = 5, All = 0 };
enum class Stored { Any = 0, WritingGroup = 5 };

class Filter : public Behaviour {
public:
    EnumDropdown<Shown, Stored> m_Kind;

    LUM_TYPE(Filter)
};

class NumberRow : public InfiniteScrollElement<int> {
public:
    static inline int Bindings = 0;

    void OnSetData(const std::shared_ptr<int>&) override { ++Bindings; }

    LUM_TYPE(NumberRow)
};

class NumberList : public InfiniteScrollContent<int> {
    LUM_TYPE(NumberList)
};

}

LUM_DESCRIBE_ENUM(WidgetTests::Shown, Writing_Circle, All)
LUM_DESCRIBE(WidgetTests::Filter, Engine::Behaviour, Fields(m_Kind))
LUM_DESCRIBE(WidgetTests::NumberRow, Engine::Behaviour)
LUM_DESCRIBE(WidgetTests::NumberList, Ui::InfiniteScrollBase)

namespace WidgetTests {

/// Rows of 90 with 10 between them and 12 around, in a view of 300.
class RecyclingListTest : public PointerTest {
protected:
    void SetUp() override {
        SpawnScreen(R"(
- name: Numbers
  from: ui/screens/recycling_list
  rect: {size: [400, 306]}
  set:
    Viewport/Content:
      components:
        WidgetTests.NumberList: {m_ScrollRect: $Numbers, m_Viewport: .., m_LayoutGroup: ./Rows, m_ElementTemplate: $Row, m_NumberOfElements: 6}
  children:
    - {name: Row, from: ui/list_row, rect: {size: [300, 90]}, components: {WidgetTests.NumberRow: {}}})");
        m_List = FindComponent<NumberList>();
    }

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

    void ScrollTo(float y) {
        m_List->GetRect()->SetAnchoredPosition({0, y});
        RunFrames();
    }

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
    EXPECT_EQ(m_List->GetRect()->GetHeight(), 24);
    Show(2);
    EXPECT_THAT(GetRows(), ElementsAre(0, 1));
    m_List->AddData(Numbers(2, 8));
    EXPECT_THAT(GetRows(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(m_List->GetRect()->GetHeight(), 1014);
}

TEST_F(RecyclingListTest, AJumpRebindsEachRowOnceAndKeepsItInPlace) {
    Show(50);
    NumberRow::Bindings = 0;
    ScrollTo(2012);
    EXPECT_THAT(GetRows(), ElementsAre(20, 21, 22, 23, 24, 25));
    EXPECT_EQ(NumberRow::Bindings, 6);
    EXPECT_NEAR(At("Rows/Row").y, At("Viewport").y + 150 - 45, 0.1f);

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
    const Vector2 start = At("Viewport") - Vector2(0, 140);
    Press(start);
    for (int step = 1; step <= 10; ++step)
        MoveTo(start + Vector2(0, 20.0f * step));
    EXPECT_EQ(requests, 0);
    EXPECT_NEAR(m_List->GetRect()->GetAnchoredPosition().y, 190, 15);
    for (int step = 11; step <= 24; ++step)
        MoveTo(start + Vector2(0, 20.0f * step));
    EXPECT_GT(requests, 0);

    Release();
    RunFor(3);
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
        const float speed = view->GetScrollVelocity().y;
        const float before = m_List->GetRect()->GetAnchoredPosition().y;
        RunFrames();
        const float seconds = Time::UnscaledDelta();
        ASSERT_GT(speed, 100);
        EXPECT_NEAR(m_List->GetRect()->GetAnchoredPosition().y - before, speed * seconds, 0.01f);
        EXPECT_NEAR(view->GetScrollVelocity().y, speed * std::pow(0.135f, seconds), 0.01f);
    }
}

using SmallWidgetsTest = PointerTest;

TEST_F(SmallWidgetsTest, AnEnumDropdownShowsAndReadsItsMembers) {
    SpawnScreen("- {from: ui/dropdown, components: {WidgetTests.Filter: {m_Kind: {dropdown: .}}}}");
    auto& kind = FindComponent<Filter>()->m_Kind;
    kind.SetRealValue(Stored::WritingGroup);
    EXPECT_THAT(kind.dropdown->GetOptions(), ElementsAre("All", "Writing Circle"));
    kind.SetValue(Shown(3));
    EXPECT_EQ(kind.GetValue(), Shown::Writing_Circle);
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
    Tap("Go");
    EXPECT_TRUE(FindObject("Banned Screen") && FindObject("Go"));
}

}
