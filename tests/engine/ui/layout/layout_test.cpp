/*
 * Spawns small trees with layout groups and fitters, lets a frame or an explicit rebuild arrange
 * them, and compares the rectangles with numbers worked out by hand. BoxOf turns a child's
 * rectangle into whole units from the parent's top left corner. The tests then change a size, a
 * text or a setting and check what moves and what must stay.
 */
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

namespace {

class UiLayout : public EngineTest {
protected:
    /// A child's rectangle from its parent's top left corner, with y downwards.
    static std::array<int, 4> BoxOf(Ref<SceneObject> parent, int child) {
        const Rect outer = parent->GetRect()->GetLocalRect();
        const Ref<SceneObject> object = parent->GetChild(child);
        const Rect inner = object->GetRect()->GetLocalRect();
        const Vector3 pivot = object->GetLocalPosition();
        // Local rectangles are measured from their own pivot, so the child's position is added.
        // For a parent 400 wide with its pivot in the middle, outer.x is -200, and a child with
        // its pivot at the left edge and x = -190 starts at 10.
        return {Math::RoundToInt(pivot.x + inner.x - outer.x),
                Math::RoundToInt(outer.YMax() - pivot.y - inner.YMax()),
                Math::RoundToInt(inner.width), Math::RoundToInt(inner.height)};
    }
};

}

TEST_F(UiLayout, ARowSharesOutItsRoomAndShrinksTowardsTheMinimum) {
    const auto row = Spawn(R"(
rect: {size: [400, 100]}
components: {RowLayout: {padding: [10, 20], spacing: 10, alignment: BottomLeft}}
children:
  - {rect: {size: [50, 30], pivot: [0, 1]}}
  - {active: false}
  - {rect: {size: [7, 7]}, components: {LayoutElement: {ignored: true}}}
  - {components: {LayoutElement: {minWidth: 20, preferredWidth: 100, flexibleWidth: 1, flexibleHeight: 1}}}
  - {rect: {size: [1, 10]}, components: {LayoutElement: {preferredWidth: 60, flexibleWidth: 2}}}
)");
    RunFrames();
    // Inside the padding 380 units remain. The preferred widths 50, 100 and 60 and two gaps of 10
    // take 230, and the spare 150 is shared 1 to 2, which gives 150 and 160. The inactive and the
    // ignored child take neither room nor a gap.
    EXPECT_EQ(BoxOf(row, 0), (std::array{10, 50, 50, 30}));
    EXPECT_EQ(BoxOf(row, 3), (std::array{70, 20, 150, 60}));
    EXPECT_EQ(BoxOf(row, 4), (std::array{230, 70, 160, 10}));
    EXPECT_EQ(row->GetChild(2)->GetLocalPosition(), Vector3::Zero);

    row->GetRect()->SetWidth(180);
    RunFrames();
    // Now 140 units remain without padding and gaps, against minimums of 50, 20 and 0. The 70 left
    // over cover half of the 140 still wanted, so the widths become 20 + 40 and 0 + 30.
    EXPECT_EQ(BoxOf(row, 3)[2], 60);
    EXPECT_EQ(BoxOf(row, 4)[2], 30);
}

TEST_F(UiLayout, AColumnOfWrappingTextIsMeasuredInTheSameCall) {
    const auto column = Spawn(R"(
rect: {size: [200, 1]}
components:
  ColumnLayout: {padding: 5, spacing: 4, childWidth: Fill, childHeight: Preferred}
  SizeFitter: {height: Preferred}
children:
  - {components: {Text: {text: Hi, size: 20}}}
  - {rect: {size: [10, 40]}}
)");
    const auto text = column->GetComponentInChildren<Text>();
    Layout::Rebuild(column);
    // Padding 10, a gap of 4 and the child of 40 make 54, so one line of text takes 25. Two lines
    // make it 104 below.
    EXPECT_FLOAT_EQ(column->GetRect()->GetHeight(), 79);

    text->SetText("These words need two lines");
    Layout::Rebuild(column);
    EXPECT_EQ(text->GetLayout().lines.size(), 2u);
    EXPECT_EQ(BoxOf(column, 1), (std::array{5, 59, 190, 40}));
    EXPECT_FLOAT_EQ(column->GetComponent<ColumnLayout>()->GetPreferredHeight(), 104);
}

TEST_F(UiLayout, OnlyAChangeLaysOutAgainAndADisabledGroupNever) {
    const auto column = Spawn(R"(
rect: {size: [100, 300]}
components: {ColumnLayout: {alignment: TopLeft}}
children: [{rect: {size: [50, 50]}}, {rect: {size: [50, 50]}}]
)");
    RunFrames();
    // The pivot is put 225 below the top, so the box, 50 high, starts at 200. Frames without a
    // change must leave it there.
    column->GetChild(1)->GetRect()->SetAnchoredPosition({25, -225});
    RunFrames(3);
    EXPECT_EQ(BoxOf(column, 1)[1], 200);

    column->GetChild(0)->GetRect()->SetHeight(70);
    RunFrames();
    EXPECT_EQ(BoxOf(column, 1)[1], 70);

    column->GetComponent<ColumnLayout>()->SetEnabled(false);
    column->GetChild(0)->SetActive(false);
    RunFrames();
    EXPECT_EQ(BoxOf(column, 1)[1], 70);

    column->GetComponent<ColumnLayout>()->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(BoxOf(column, 1)[1], 0);
}

TEST_F(UiLayout, AChangeDeepInsideReachesEveryLayoutInOneFrame) {
    const auto outer = Spawn(R"(
rect: {size: [1, 50]}
components: {RowLayout: {childWidth: Preferred}, SizeFitter: {width: Preferred}}
children:
  - components: {RowLayout: {padding: 10, childWidth: Preferred}}
    children: [{components: {Text: {text: a}}}]
  - components: {LayoutElement: {ignored: true}}
    children:
      - name: Follower
        components: {RowLayout: {childWidth: Fill}}
        children: [{name: Bar}]
)");
    RunFrames();
    const auto text = outer->GetComponentInChildren<Text>();
    text->SetText("a much longer text");
    RunFrames();
    // The padding of 10 on both sides adds 20. The ignored child is not measured but stretches
    // with the outer row, so Bar gets its new width only after the row has been fitted.
    EXPECT_NEAR(outer->GetRect()->GetWidth(), text->GetPreferredWidth() + 20, 0.01f);
    EXPECT_NEAR(outer->FindDescendant("Bar")->GetRect()->GetWidth(), text->GetPreferredWidth() + 20,
                0.01f);
}

TEST_F(UiLayout, AGridWrapsToItsWidthOrKeepsItsRows) {
    const auto object = Spawn(R"(
rect: {size: [170, 1]}
components:
  GridLayout: {cellSize: [50, 20], spacing: [10, 5], alignment: TopLeft}
  SizeFitter: {height: Preferred}
children: [{copies: [{}, {}, {}, {}, {}]}]
)");
    RunFrames();
    // Three cells of 50 and two gaps of 10 fill the 170 exactly, so the fifth cell is the second
    // of the second line.
    EXPECT_EQ(BoxOf(object, 4), (std::array{60, 25, 50, 20}));
    EXPECT_EQ(object->GetRect()->GetHeight(), 45);

    object->GetRect()->SetWidth(10);
    RunFrames();
    // A grid narrower than a cell still has one column, so the fifth cell starts at 4 * 25 = 100.
    EXPECT_EQ(BoxOf(object, 4), (std::array{0, 100, 50, 20}));

    object->GetComponent<GridLayout>()->SetRows(2);
    RunFrames();
    // With its rows fixed the grid fills column by column: index 3 is the second cell of the
    // second column.
    EXPECT_EQ(BoxOf(object, 3), (std::array{60, 25, 50, 20}));

    object->DestroyChildren();
    RunFrames(2);
    EXPECT_EQ(object->GetRect()->GetHeight(), 0);
}

TEST_F(UiLayout, AGridCanCentreItsLastShortLine) {
    const auto object = Spawn(R"(
rect: {size: [170, 45]}
components:
  GridLayout: {cellSize: [50, 20], spacing: [10, 4], alignment: TopLeft, centerLastLine: true}
children: [{copies: [{}, {}, {}, {}, {}]}]
)");
    RunFrames();
    EXPECT_EQ(BoxOf(object, 2), (std::array{120, 0, 50, 20}));
    // The two cells left over are 110 wide with their gap, so they start at (170 - 110) / 2 = 30.
    EXPECT_EQ(BoxOf(object, 3), (std::array{30, 24, 50, 20}));
    EXPECT_EQ(BoxOf(object, 4), (std::array{90, 24, 50, 20}));

    object->GetComponent<GridLayout>()->SetColumns(0);
    object->GetComponent<GridLayout>()->SetRows(2);
    RunFrames();
    EXPECT_EQ(BoxOf(object, 3), (std::array{60, 24, 50, 20}));
    // The last line is now a column with one cell, centred in the 44 that two rows take: (44 - 20)
    // / 2 = 12.
    EXPECT_EQ(BoxOf(object, 4), (std::array{120, 12, 50, 20}));

    object->GetChild(4)->SetActive(false);
    RunFrames();
    EXPECT_EQ(BoxOf(object, 3), (std::array{60, 24, 50, 20}));
}

TEST_F(UiLayout, FittersFollowTheParentAndTheSafeArea) {
    Screen::SetSize(1280, 720);
    const auto canvas = Spawn(R"(
rect: fill
components: {Canvas: {}}
children:
  - components: {SafeAreaFitter: {}}
    children: [{name: Picture, components: {AspectFitter: {aspect: 2}}}]
)");
    const auto picture = canvas->FindDescendant("Picture");
    Screen::SetSafeArea({80, 0, 1000, 720});
    RunFrames();
    EXPECT_EQ(BoxOf(canvas, 0), (std::array{80, 0, 1000, 720}));
    // At an aspect of 2 a width of 1000 gives a height of 500, with 110 free above and below.
    // Covering instead takes the height of 720, so 1440 wide, with 220 over at each side.
    EXPECT_EQ(BoxOf(canvas->GetChild(0), 0), (std::array{0, 110, 1000, 500}));

    picture->GetComponent<AspectFitter>()->SetMode(AspectFit::CoverParent);
    EXPECT_EQ(BoxOf(canvas->GetChild(0), 0), (std::array{-220, 0, 1440, 720}));
}
