/*
 * Renders panels and whole comics into sprites through the preview queue and checks their size,
 * timing and pixels. Requests go to ComicPreviewCreator, either directly or through a
 * ComicPreviewRequester, and the callbacks record the answers while frames run. Waiting for the
 * expected number of answers must come before they are indexed. A separate fixture at the end
 * checks how the viewer's bars are fitted around a comic.
 */
#include "hub/comics/comic_preview_creator.h"
#include "hub/comics/comic_stage.h"

using namespace Hub::ComicCreation;

namespace {

class ComicPreviews : public ComicStage {
protected:
    Ref<ComicPreviewCreator> Previews() const {
        return FindObject("Screen/Kit")->GetComponent<ComicPreviewCreator>();
    }

    /// Answers as they come, in order.
    ComicPreviewCreator::Callback Collect() {
        // Each callback made here appends to the same vector, so an answer is matched to its
        // request by position alone. It captures the fixture, which must outlive the request.
        return {Forever, [this](Ref<Sprite> sprite) { m_Answers.push_back(sprite); }};
    }

    // Sets just the background key; the background type and the elements keep their defaults.
    static std::shared_ptr<ComicPanel> PanelWith(const std::string& background) {
        auto panel = std::make_shared<ComicPanel>();
        panel->backgroundAssetKey = background;
        return panel;
    }

    std::vector<Ref<Sprite>> m_Answers;
};

TEST_F(ComicPreviews, PicturesAre4By3AtOneAndAHalfTimesTheWidth) {
    Previews()->GetPreview(PanelWith(""), Collect(), 200);
    Previews()->GetPreview(PanelWith("Meadow"), Collect(), 360);
    Previews()->GetFullComic(std::make_shared<Hub::ComicCreation::Comic>(*Comic()), Collect());
    ASSERT_TRUE(RunUntil([&] { return m_Answers.size() == 3; }));
    // A requested width of 200 becomes 300 and three quarters of that is 225; 360 becomes 540 by
    // 405. A whole comic takes no width and has a fixed size.
    EXPECT_EQ(m_Answers[0]->GetSize(), Vector2(300, 225));
    EXPECT_EQ(m_Answers[1]->GetSize(), Vector2(540, 405));
    EXPECT_EQ(m_Answers[2]->GetSize(), Vector2(2048, 1536));
}

TEST_F(ComicPreviews, AnEmptyPanelIsAnsweredInTheFrameItIsTaken) {
    RunFrames(3);
    Previews()->GetPreview(PanelWith(""), Collect(), 100);
    // No frame runs between the request and this check, so the answer has to come within the call
    // itself.
    EXPECT_EQ(m_Answers.size(), 1u);
    EXPECT_FALSE(Previews()->IsRunning() && Previews()->QueueLength() > 0);
}

TEST_F(ComicPreviews, AWholeComicFillsTheGridRowByRowFromTheTop) {
    auto comic = std::make_shared<Hub::ComicCreation::Comic>();
    // Removes the panel that a new comic starts with, so that the sixteen below fill the 4 by 4
    // grid exactly.
    comic->panels.clear();
    for (int i = 0; i < 16; ++i)
        comic->panels.push_back(PanelWith(i == 5 ? "Space" : ""));
    Previews()->GetFullComic(comic, Collect());
    ASSERT_TRUE(RunUntil([&] { return m_Answers.size() == 1; }));
    const Picture picture = m_Answers[0]->GetTexture()->GetPicture();
    // Samples the centre of a cell, away from its edges. Cells are 512 by 384, so column 1, row 1
    // is read at x = 768, y = 576.
    const auto at = [&](int column, int row) {
        const int x = 2048 / 4 * column + 256;
        const int y = 1536 / 4 * row + 192;
        return picture.GetPixels()[size_t(y) * 2048 + x];
    };
    // Panel 5 belongs in column 5 % 4 = 1 and row 5 / 4 = 1, and its background is darker in red
    // than the blank cells.
    EXPECT_LT(at(1, 1).r, 160);
    // Column 2, row 1 and column 1, row 2 are where panel 5 would land if the grid were mirrored
    // sideways or upside down, so both must be blank.
    for (const auto [column, row] : {std::pair(0, 0), {1, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 3}})
        EXPECT_EQ(at(column, row).r, 255) << column << ", " << row;
}

TEST_F(ComicPreviews, AComicWithoutPanelsGivesAnEmptyPictureAndTheQueueGoesOn) {
    auto comic = std::make_shared<Hub::ComicCreation::Comic>();
    comic->panels.clear();
    Previews()->GetFullComic(comic, Collect());
    Previews()->GetPreview(PanelWith("Beach"), Collect(), 100);
    // Both requests must be answered, the one without panels included, or the queue would be stuck
    // behind it.
    ASSERT_TRUE(RunUntil([&] { return m_Answers.size() == 2; }));
    EXPECT_THAT(m_Log.TakeErrors(),
                testing::ElementsAre("[Comic Preview Creator] Invalid clearing range."));
    EXPECT_EQ(m_Answers[1]->GetSize().x, 150);
}

TEST_F(ComicPreviews, ARequesterForgetsOnCleanupAndNeverSharesAWaitingRequest) {
    ComicPreviewRequester requester(Previews());
    int first = 0, second = 0;
    requester.RequestPanel(PanelWith("Beach"), 100, {Forever, [&](Ref<Sprite>) { ++first; }});
    // Drops the callback but not the request, which is still waiting when the next one is made.
    // Sharing it would hand the second caller the wrong panel, hence the count of 2.
    requester.Cleanup();
    requester.RequestPanel(PanelWith("Space"), 100, {Forever, [&](Ref<Sprite>) { ++second; }});
    EXPECT_EQ(requester.RequestCount(), 2u);
    ASSERT_TRUE(RunUntil([&] { return second == 1; }));
    // Gives a late answer to the forgotten request time to show up in the first counter.
    RunFrames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    requester.RequestPanel(PanelWith(""), 100, {Forever, [&](Ref<Sprite>) { ++second; }});
    // The count stays at 2: a request that has been answered is taken up again instead of a third
    // being made.
    EXPECT_EQ(requester.RequestCount(), 2u);
    ASSERT_TRUE(RunUntil([&] { return second == 2; }));
}

}

namespace {

class ComicViewerLayout : public EngineTest {};

TEST_F(ComicViewerLayout, TheBarsAreInsetToTheComicsWidth) {
    // The view's lower anchor at 0.1 of a 600-high parent gives an inset of 60; the comic is
    // 200 narrower than the view, so the bars come in 100 more on each side.
    const Ref<SceneObject> root = Spawn(R"(
name: Viewer
rect: {size: [1000, 600]}
components:
  Hub.ComicCreation.ComicViewerGUIManager: {viewBounds: ./View, comicView: ./View/Comic, topPanel: ./Top, bottomPanel: ./Bottom}
children:
  - {name: View, rect: {anchor: [0, 0.1, 1, 0.9]}, children: [{name: Comic, rect: {size: [800, 300]}}]}
  - {name: Top, rect: {anchor: top-row, height: 40}}
  - {name: Bottom, rect: {anchor: bottom-row, height: 40}}
)");
    RunFrames();
    const auto rect = [&](const char* path) {
        return root->FindChild(path)->GetComponent<RectTransform>();
    };
    EXPECT_EQ(rect("View")->GetOffsetMin(), Vector2(60, 0));
    EXPECT_EQ(rect("View")->GetOffsetMax(), Vector2(-60, 0));
    // The 100 comes from the view's full width: (1000 - 800) / 2. Measured after the inset, the
    // view would be 880 wide and the bars would come in by only 60 + 40 = 100 in total, not 160.
    EXPECT_EQ(rect("Top")->GetOffsetMin().x, 160);
    EXPECT_EQ(rect("Bottom")->GetOffsetMax().x, -160);
}

}
