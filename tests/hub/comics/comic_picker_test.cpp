/*
 * Drives the comic editor's asset picker, panel strip, finish panel and creator screen as live
 * scene objects, then compares what they show with the comic's own data. The fixtures build on
 * ComicStage, which has already opened the creator on a new one-panel comic before a test body
 * runs. Actions go in through the editor, the widgets or simulated pointer input, and results are
 * read back from object names, texts and active states. The club flag is static state, so a test
 * that raises it lowers it again before it ends.
 */
#include "engine/base/guid.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/circles/groups_screen.h"
#include "hub/comics/comic_asset_list.h"
#include "hub/comics/comic_panel_strip.h"
#include "hub/comics/comic_stage.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/newsfeed/newsfeed_hashtags.h"
#include "hub/newsfeed/newsfeed_post_model.h"

using namespace Hub;
using namespace Hub::ComicCreation;

namespace {

class ComicPicker : public ComicStage {
protected:
    // Turns the picker's current, filtered list into names in display order. The blank background
    // is recognised by identity, not by name, so it can be told apart from the catalogue's assets.
    std::vector<std::string> Listed() const {
        std::vector<std::string> keys;
        for (const Ref<ComicAsset>& asset : Picker()->Listed())
            keys.push_back(asset == Picker()->BlankBackground() ? "(blank)" : asset->GetName());
        return keys;
    }
    // Collapses the listed assets to their distinct packs, so order and repeats don't matter to a
    // comparison. The blank background is left out so that it adds no pack of its own.
    std::set<std::string> PacksListed() const {
        std::set<std::string> packs;
        for (const Ref<ComicAsset>& asset : Picker()->Listed()) {
            if (asset != Picker()->BlankBackground())
                packs.insert(asset->Pack());
        }
        return packs;
    }
};

TEST_F(ComicPicker, AllStartsWithTheBlankBackgroundAndCountsTheElements) {
    // One element on the panel is what makes the counter below read 1 of 50.
    AddImage("Bee");
    Editor()->ToggleAssetList();
    EXPECT_EQ(Listed().front(), "(blank)");
    // The extra one is the blank background, which the list adds to the catalogue's assets.
    EXPECT_EQ(Listed().size(), ComicAssetManager::Instance()->AllAssets().size() + 1);
    EXPECT_EQ(FindObject("Count", Search::WithInactive)->GetComponent<Text>()->GetText(), "1/50");
    Picker()->SetAssetFilter(AssetFilter::Speech);
    EXPECT_EQ(PacksListed(), std::set<std::string>{"Talk"});
    EXPECT_NE(Listed().front(), "(blank)");
}

TEST_F(ComicPicker, PagesHoldTwelveAndStopAtTheLast) {
    Editor()->ToggleAssetList();
    Picker()->SetAssetFilter(AssetFilter::Object);
    const int objects = int(Listed().size());
    // Rounds up to whole pages: 25 objects give 36 / 12 = 3 pages, while 24 give 35 / 12 = 2.
    const int pages = (objects + 11) / 12;
    EXPECT_EQ(Picker()->PageCount(), pages);
    // Ten presses from the first page overshoot the end, since the dots below allow for eight
    // pages at most. The page must stay on the last one, whose zero-based index is pages - 1.
    for (int i = 0; i < 10; ++i)
        Picker()->NextPage();
    EXPECT_EQ(Picker()->CurrentPage(), pages - 1);
    int shown = 0;
    // Each active slot counts as 1. The last page must show just the remainder: 30 objects on 3
    // pages leave 30 - 24 = 6 slots active.
    for (int i = 1; i <= 12; ++i)
        shown += Find(fmt::format("Picker/Window/Body/Assets/Asset {}", i))->IsActiveSelf();
    EXPECT_EQ(shown, objects - 12 * (pages - 1));
    int dots = 0;
    // There is one active dot per page and only eight dot objects are looked up, so this holds for
    // up to 96 objects in the catalogue.
    for (int i = 1; i <= 8; ++i)
        dots += FindObject(fmt::format("Dot {}", i), Search::WithInactive)->IsActiveSelf();
    EXPECT_EQ(dots, pages);
    Picker()->PreviousPage();
    // Needs a catalogue with at least two pages of objects; with a single page the expected index
    // would be -1.
    EXPECT_EQ(Picker()->CurrentPage(), pages - 2);
}

TEST_F(ComicPicker, PacksListTheirOwnAssets) {
    Editor()->ToggleAssetList();
    Picker()->SetAssetFilter(AssetFilter::Island);
    EXPECT_TRUE(FindObject("Pack Row", Search::WithInactive)->IsActiveSelf());
    const std::vector<Ref<ComicAssetPackButton>> buttons =
        FindObject("Pack Row", Search::WithInactive)
            ->GetComponentsInChildren<ComicAssetPackButton>(Search::WithInactive);
    std::vector<std::string> names;
    for (const auto& button : buttons)
        names.push_back(button->AssetPack().Name);
    // Order matters as well as content, because the click below picks VRNA by its index, 2.
    EXPECT_EQ(names, (std::vector<std::string>{"TBCC", "GLMK", "VRNA", "Meadow", "Ocean", "Talk"}));
    buttons[2]->OnClick();
    EXPECT_EQ(PacksListed(), std::set<std::string>{"VRNA"});
    EXPECT_THAT(Listed(), testing::Contains("Rocket"));
}

TEST_F(ComicPicker, TheComicClubOffersItsOwnPacks) {
    // Raised before the list is opened, so that the picker fills itself under the club's rules.
    NewsfeedFlags::m_WrenfieldComicClubEnabled = true;
    Editor()->ToggleAssetList();
    EXPECT_EQ(PacksListed(), (std::set<std::string>{"WCC", "TBCC", "GLMK", "VRNA"}));
    // The current pack is TBCC although the list spans four packs, so the current pack alone does
    // not tell what is listed.
    EXPECT_EQ(Picker()->CurrentPack(), "TBCC");
    Picker()->SetAssetFilter(AssetFilter::Object);
    EXPECT_EQ(PacksListed(), (std::set<std::string>{"WCC", "TBCC", "GLMK", "VRNA"}));
    Picker()->SetAssetFilter(AssetFilter::Speech);
    EXPECT_EQ(PacksListed(), std::set<std::string>{"Talk"});
    Editor()->ToggleAssetList();
    NewsfeedFlags::m_WrenfieldComicClubEnabled = false;
}

TEST_F(ComicPicker, AFourthOwnPictureIsRefused) {
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    // A new Guid in each name keeps the keys distinct, so a refusal comes from the limit and not
    // from a repeated name.
    const auto add = [&] {
        return catalogue->AddCustomImage(ComicAsset::Make("TempImage" + Guid::New().ToString(),
                                                          ComicAssetType::CustomImage, Editor()),
                                         Texture::Create(Picture(4, 4)));
    };
    EXPECT_TRUE(add());
    EXPECT_TRUE(add());
    // With none held at the start, the answers true, true, false, false leave three pictures
    // stored. The third is therefore kept although its call answers false, so the result must not
    // be read as "was stored".
    EXPECT_FALSE(add());
    EXPECT_FALSE(add());
    EXPECT_EQ(catalogue->CustomImages().size(), 3u);
    Editor()->ToggleAssetList();
    Picker()->SetAssetFilter(AssetFilter::CustomImage);
    EXPECT_EQ(Listed().size(), 3u);
}

class ComicStrip : public ComicStage {
protected:
    Ref<ComicPanelReorderer> Strip() const {
        return Find("Panel Strip/Row")->GetComponent<ComicPanelReorderer>();
    }
    // Centre of a panel's button on the screen, worked out afresh on each call, so it follows the
    // button when the strip moves it. The index must be below the number of panels in the strip.
    Vector2 ButtonAt(int index) const {
        return ScreenPoints::GetScreenRect(Strip()->Panels()[index].Button->GetRectTransform())
            .Center();
    }
};

TEST_F(ComicStrip, ATapOpensTheMenuBesideThePanel) {
    Editor()->AddPanel();
    Editor()->AddPanel();
    Editor()->TogglePanelsPanel();
    // Lets the opened strip lay itself out before button positions are read for the tap.
    RunFrames(2);
    ASSERT_EQ(Strip()->Panels().size(), 3u);
    EXPECT_EQ(Strip()->Panels()[1].Button->GetObject()->GetName(), "Panel 1");
    // A copy of the list of panel pointers, so the later comparison checks both which panels there
    // are and their order.
    const auto before = Comic()->panels;
    Tap(ButtonAt(1));
    const Ref<SceneObject> menu = Find("Panel Strip/Panel Menu");
    ASSERT_TRUE(menu->IsActiveSelf());
    // Only the horizontal centre is compared, with a tolerance of 2 for rounding in the layout.
    EXPECT_NEAR(ScreenPoints::GetScreenRect(menu->GetRect()).Center().x, ButtonAt(1).x, 2);
    EXPECT_EQ(Comic()->panels, before);
    Strip()->OpenSelectedPanel();
    EXPECT_EQ(Editor()->CurrentPanel(), 1);
    EXPECT_FALSE(menu->IsActiveSelf());
}

TEST_F(ComicStrip, DraggingAPanelPastTheEndPutsItLast) {
    Editor()->AddPanel();
    Editor()->AddPanel();
    Editor()->TogglePanelsPanel();
    // Makes the dragged panel the current one, so the test can also see that the selection travels
    // with it from index 0 to 2.
    Editor()->LoadPanel(0);
    RunFrames(2);
    const auto before = Comic()->panels;
    Press(ButtonAt(0));
    // Moves in six steps, as a drag does, with offsets growing from 120 to 720. The start point is
    // read again at each step, from wherever the first button then is.
    for (int step = 1; step <= 6; ++step)
        MoveTo(ButtonAt(0) + Vector2(120.0f * step, 0));
    Release();
    RunFrames(2);
    // Panels A, B, C must become B, C, A: the others close up and keep their order.
    EXPECT_EQ(Comic()->panels, (std::vector{before[1], before[2], before[0]}));
    EXPECT_EQ(Editor()->CurrentPanel(), 2);
    EXPECT_FALSE(Find("Panel Strip/Panel Menu")->IsActiveSelf());
    // The strip's entries must be in the comic's new order too, or a later tap would act on the
    // wrong panel.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Strip()->Panels()[i].Panel, Comic()->panels[i]);
}

TEST_F(ComicStrip, SixteenPanelsMakeARowOfSeventeenSlots) {
    // Starts at 1 because the new comic already has a panel; fifteen additions make sixteen.
    for (int i = 1; i < 16; ++i)
        Editor()->AddPanel();
    const Ref<RectTransform> row = Find("Panel Strip/Row")->GetComponent<RectTransform>();
    // A slot is a 4:3 button as wide as its height allows, plus a gap of 10. A height of 90 gives
    // 120 + 10 = 130, and seventeen slots 2210.
    const float slot = Strip()->Panels()[0].Button->GetRectTransform()->GetHeight() * 4 / 3 + 10;
    EXPECT_NEAR(row->GetWidth(), slot * 17, 0.01f);
}

TEST_F(ComicStrip, TheFinishPanelShowsEveryPanelThenTheNewPanelButton) {
    Editor()->AddPanel();
    Editor()->AddPanel();
    Editor()->ToggleFinishPanel();
    const Ref<FinishComicPanel> finish = Find("Finish")->GetComponent<FinishComicPanel>();
    EXPECT_EQ(finish->ButtonCount(), 3);
    const Ref<SceneObject> grid =
        FindObject("Finished", Search::WithInactive)->FindChild("Viewport/Content");
    // Three panels and the button for a new one, which therefore sits at index 3. The assertion
    // stops the test before a missing child is used.
    ASSERT_EQ(grid->GetChildCount(), 4);
    EXPECT_EQ(grid->GetChild(3)->GetName(), "New Panel");
    // A button does nothing until its picture has come.
    const Ref<Image> picture = grid->GetChild(1)->FindChild("Picture")->GetComponent<Image>();
    ASSERT_TRUE(RunUntil([&] { return bool(picture->GetSprite()); }));
    grid->GetChild(1)->GetComponent<FinishPanelButton>()->OnPress();
    EXPECT_EQ(Editor()->CurrentPanel(), 1);
    EXPECT_FALSE(finish->GetObject()->IsActiveSelf());
}

// Adds nothing to ComicStage; it gives the creator screen's tests a suite name of their own.
class ComicCreatorScreen : public ComicStage {};

TEST_F(ComicCreatorScreen, TheComicClubHidesTheCircleAndBrand) {
    NewsfeedFlags::m_WrenfieldComicClubEnabled = true;
    // The fixture opened the editor before the flag was raised, so it has to be opened again for
    // the club's layout to apply.
    Creator()->OpenEditorWithNewComic();
    EXPECT_FALSE(Find("Circle")->IsActiveSelf());
    const auto menuButton = Find("Brand")->FindChild("Menu Button");
    EXPECT_FALSE(menuButton->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(menuButton->FindChild("Label")->GetComponent<Text>()->GetText(),
              "Wrenfield Comic Club");
    NewsfeedFlags::m_WrenfieldComicClubEnabled = false;
    // Reopening is enough to bring the circle and brand back; no new comic is needed.
    Creator()->OpenEditor();
    EXPECT_TRUE(Find("Circle")->IsActiveSelf());
    EXPECT_TRUE(menuButton->GetComponent<Button>()->IsInteractable());
}

TEST_F(ComicCreatorScreen, PostingWithoutABrandPutsTheFinishedPanelAwayToShowTheHashtags) {
    const auto picker = Find("Brand")->GetComponent<Play_Newsfeed_BrandHashtagManager>();
    Editor()->ToggleFinishPanel();
    // With no hashtag chosen, finishing stops at the hashtag menu and the comic stays in the
    // editor.
    Creator()->FinishEditingCurrentComic(true);
    RunFrames(2);
    EXPECT_TRUE(picker->IsShowingHashtagMenu());
    EXPECT_FALSE(Editor()->IsFinishPanelShown());
    EXPECT_TRUE(Editor()->GetComic());

    picker->ToggleHashtag("SKRL");
    // The first attempt put the finish panel away, so it is brought back before the second one,
    // which then closes the creator.
    Editor()->ToggleFinishPanel();
    Creator()->FinishEditingCurrentComic(true);
    RunFrames(2);
    EXPECT_FALSE(Creator()->GetObject()->IsActiveSelf());
}

TEST_F(ComicCreatorScreen, APostAwaitingModerationIsNotOpenedAndAnotherLocksOwnPictures) {
    auto comic = std::make_shared<Hub::ComicCreation::Comic>();
    comic->name = "Moon snack";
    PostResponseModel record = PostResponseModel::MakeUp("", "bluefox1");
    record.contentType = NewsfeedContentType::Comic;
    auto pending = MakePost(record, true);
    pending->DraftState = NewsfeedDraftState::PendingModeration;
    Creator()->EditComicPost(comic, pending);
    // The refused call must leave the editor's own comic in place, not just leave the editing
    // state unset.
    EXPECT_NE(Editor()->GetComic(), comic);
    EXPECT_FALSE(Creator()->IsEditingExistingPost());

    Creator()->EditComicPost(comic, MakePost(record));
    EXPECT_EQ(Editor()->GetComic(), comic);
    EXPECT_TRUE(Creator()->IsEditingExistingPost());
    EXPECT_FALSE(Editor()->CanAddCustomImage());
    EXPECT_EQ(Find("Title")->GetComponent<InputField>()->GetText(), "Moon snack");
}

TEST_F(ComicCreatorScreen, TheCircleSelectorFollowsThePostBeingEdited) {
    const Ref<GroupSelectorButton> circle = Find("Circle")->GetComponent<GroupSelectorButton>();
    PostResponseModel record = PostResponseModel::MakeUp("", "bluefox1");
    record.contentType = NewsfeedContentType::Comic;
    record.circleId = 42;
    record.circleName = "Art Friends";
    Creator()->EditComicPost(std::make_shared<Hub::ComicCreation::Comic>(), MakePost(record));
    ASSERT_TRUE(circle->GetSelectedCircle());
    EXPECT_EQ(circle->GetSelectedCircle()->circleId, 42);
    // The label keeps the first eight characters, the space included, and adds three dots.
    EXPECT_EQ(Find("Circle/Label")->GetComponent<Text>()->GetText(), "Art Frie...");

    // Only the id is removed and the name stays in the record, so the selector must go by the id.
    record.circleId.reset();
    Creator()->EditComicPost(std::make_shared<Hub::ComicCreation::Comic>(), MakePost(record));
    EXPECT_FALSE(circle->GetSelectedCircle());
    // Sets a choice by hand so that opening a new comic has something to clear.
    circle->SetSelectedCircle(CircleModel{.circleId = 7, .circleName = "Cats"});
    Creator()->OpenEditorWithNewComic();
    EXPECT_FALSE(circle->GetSelectedCircle());
}

}
