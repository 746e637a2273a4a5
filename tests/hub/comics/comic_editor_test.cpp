/*
 * Checks the comic editor's rules on the model and on what is shown: panel count and order,
 * stacking, text, the element limit, backgrounds and the player's own pictures. The tests call the
 * editor and then compare the comic's panels with the displays built for the current one. When a
 * test writes into the comic directly, it calls LoadPanel afterwards so that the displays match
 * the model. Loading pictures takes time, so those checks wait for the result.
 */
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/comics/comic_asset_list.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_editor.h"
#include "hub/comics/comic_element_editor.h"
#include "hub/comics/comic_stage.h"

using namespace Hub;
using namespace Hub::ComicCreation;

namespace {

class ComicEditing : public ComicStage {};

TEST_F(ComicEditing, PanelsStayBetweenOneAndSixteen) {
    // The comic starts with one panel, so counting from 1 adds 15 and reaches the limit of 16.
    for (int i = 1; i < ComicEditor::MaxPanels; ++i)
        Editor()->AddPanel();
    EXPECT_EQ(Editor()->PanelCount(), 16);
    Editor()->AddPanel();
    // Cloning adds a panel too, so it must respect the same limit as AddPanel.
    Editor()->ClonePanel(0);
    EXPECT_EQ(Editor()->PanelCount(), 16);
    for (int i = 1; i < ComicEditor::MaxPanels; ++i)
        Editor()->RemovePanel(0);
    // The loop above left one panel, and removing that last one is refused.
    Editor()->RemovePanel(0);
    EXPECT_EQ(Editor()->PanelCount(), 1);
}

TEST_F(ComicEditing, RemovingAPanelShowsTheRightOne) {
    struct Case {
        int shown;
        int removed;
        int shownAfter;
        int panelAfter;
    };
    // The panel that stays on show is named by its index before the removal.
    for (const Case c : {Case{0, 0, 0, 1}, Case{2, 2, 1, 1}, Case{1, 2, 1, 1}, Case{2, 0, 1, 2}}) {
        // Cuts the comic back to one panel so that, with the two added next, each case starts from
        // three.
        Comic()->panels.resize(1);
        Editor()->AddPanel();
        Editor()->AddPanel();
        // Copies the pointers, so the comparison below is about which panel is shown, not about
        // equal contents.
        const auto before = Comic()->panels;
        Editor()->LoadPanel(c.shown);
        Editor()->RemovePanel(c.removed);
        // Showing 2 and removing 0 moves the shown panel down to index 1, and it is still the old
        // panel 2. Showing 2 and removing 2 leaves no panel at that index, so the new last one,
        // index 1, is shown.
        EXPECT_EQ(Editor()->CurrentPanel(), c.shownAfter) << c.shown << " " << c.removed;
        EXPECT_EQ(Comic()->panels[Editor()->CurrentPanel()], before[c.panelAfter]);
    }
}

TEST_F(ComicEditing, ACloneGoesLastWithCopiesOfTheElements) {
    const Ref<ComicElementDisplay> rocket = AddImage("Rocket");
    rocket->SetPosition({0.2f, 0.7f});
    Editor()->SetBackground(Asset("Space"));
    Editor()->AddPanel();
    Editor()->AddPanel();
    Editor()->ClonePanel(0);
    // One panel, two added and one clone make four. The test must stop if not, since panel 3 is
    // read next.
    ASSERT_EQ(Editor()->PanelCount(), 4);
    EXPECT_EQ(Editor()->CurrentPanel(), 3);
    const ComicPanel& copy = *Comic()->panels[3];
    const ComicPanel& original = *Comic()->panels[0];
    EXPECT_EQ(copy.backgroundAssetKey, "Space");
    ASSERT_EQ(copy.elements.size(), 1u);
    // The elements have equal values but are separate objects, so editing the clone does not
    // change the original.
    EXPECT_NE(copy.elements[0], original.elements[0]);
    EXPECT_EQ(copy.elements[0]->Position.x, 0.2f);
    EXPECT_EQ(Editor()->PanelDisplay().Elements.size(), 1u);
}

TEST_F(ComicEditing, AReorderKeepsTheShownPanelAndRefusesBadInput) {
    Editor()->AddPanel();
    Editor()->AddPanel();
    const auto before = Comic()->panels;
    Editor()->LoadPanel(0);
    // Index 3 does not exist among three panels and index 1 is missing. The whole request is
    // refused, with no partial reorder.
    Editor()->ReorderPanels({2, 3, 0});
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre("ReorderPanels received invalid input"));
    EXPECT_EQ(Comic()->panels, before);
    // Each entry names the old index that goes to that place. Old panel 0, the one on show, lands
    // at place 1, so the current index follows it there.
    Editor()->ReorderPanels({2, 0, 1});
    EXPECT_EQ(Comic()->panels, (std::vector{before[2], before[0], before[1]}));
    EXPECT_EQ(Editor()->CurrentPanel(), 1);
    Editor()->LoadPanel(7);
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre("LoadPanel received index out of range"));
    // A failed load leaves no panel on display instead of keeping the previous one.
    EXPECT_FALSE(Editor()->PanelDisplay().Parent);
}

TEST_F(ComicEditing, RestackingMovesTheElementAndItsDisplay) {
    const Ref<ComicElementDisplay> a = AddImage("Rocket");
    const Ref<ComicElementDisplay> b = AddImage("Moon");
    const Ref<ComicElementDisplay> c = AddImage("Alien");
    // Lists the keys from the bottom of the stack to the top.
    const auto order = [&] {
        std::vector<std::string> keys;
        for (const auto& element : Comic()->panels[0]->elements)
            keys.push_back(element->AssetKey);
        return keys;
    };
    Editor()->SelectElement(a);
    Editor()->MoveToTop();
    EXPECT_EQ(order(), (std::vector<std::string>{"Moon", "Alien", "Rocket"}));
    // A display's sibling index is one more than its element's place in the list: place 2 gives 3
    // here, and place 0 gives 1 further down.
    EXPECT_EQ(a->GetObject()->GetSiblingIndex(), 3);
    // The element is already on top, so nothing may change; MoveDown on the lowest one below is
    // the same case at the other end.
    Editor()->MoveUp();
    EXPECT_EQ(order(), (std::vector<std::string>{"Moon", "Alien", "Rocket"}));
    Editor()->SelectElement(b);
    Editor()->MoveDown();
    EXPECT_EQ(order(), (std::vector<std::string>{"Moon", "Alien", "Rocket"}));
    Editor()->SelectElement(c);
    Editor()->MoveToBottom();
    EXPECT_EQ(order(), (std::vector<std::string>{"Alien", "Moon", "Rocket"}));
    EXPECT_EQ(c->GetObject()->GetSiblingIndex(), 1);
    Editor()->MoveUp();
    EXPECT_EQ(order(), (std::vector<std::string>{"Moon", "Alien", "Rocket"}));
    EXPECT_EQ(c->GetObject()->GetSiblingIndex(), 2);
}

TEST_F(ComicEditing, WordsAreCleanedAndEmptyTextGoes) {
    Editor()->AddText();
    RunFrames();
    ASSERT_TRUE(TextMenu()->IsActiveSelf());
    // Closing the menu with nothing typed takes away the new text element and its selection, so no
    // invisible element stays behind.
    Editor()->CloseTextMenu();
    EXPECT_TRUE(Comic()->panels[0]->elements.empty());
    EXPECT_FALSE(Editor()->SelectedElement());

    Editor()->AddText();
    RunFrames();
    TextInput()->SetText("\u201CHi\u201D, it\u2019s me");
    Editor()->ApplyText();
    ASSERT_EQ(Comic()->panels[0]->elements.size(), 1u);
    // Curly quotes and apostrophes are replaced by their straight forms before the text is stored.
    EXPECT_EQ(Comic()->panels[0]->elements[0]->Text, "\"Hi\", it's me");
    EXPECT_GT(Editor()->SelectedElement()->Size().x, 0);
    Editor()->EditText();
    TextInput()->SetText("");
    Editor()->ApplyText();
    EXPECT_TRUE(Comic()->panels[0]->elements.empty());

    AddSpeech("BubbleRound");
    EXPECT_TRUE(TextMenu()->IsActiveSelf());
    TextInput()->SetText("");
    Editor()->ApplyText();
    // Unlike plain text, a speech bubble without words still has something to show, so it is kept.
    ASSERT_EQ(Comic()->panels[0]->elements.size(), 1u);
    EXPECT_EQ(Comic()->panels[0]->elements[0]->Type, ComicElementType::SpeechBubble);
}

TEST_F(ComicEditing, AFullPanelTakesOnlyBackgrounds) {
    // Fills the model directly; LoadPanel then builds the displays for all of it.
    for (int i = 0; i < ComicEditor::MaxElements; ++i)
        Comic()->panels[0]->elements.push_back(std::make_shared<ComicElement>(
            ComicElementType::Image, Vector2{0.5f, 0.5f}, 0, 1, false, "Bee", ""));
    Editor()->LoadPanel(0);
    Editor()->AddText();
    RunFrames(2);
    EXPECT_EQ(Comic()->panels[0]->elements.size(), 50u);

    Editor()->ToggleAssetList();
    const Ref<ComicAssetList> picker = Picker();
    EXPECT_TRUE(picker->IsFull());
    // Neither an image nor a bubble fits any more, so nothing is added and the picker stays open
    // for another choice.
    picker->AddAsset(Asset("Rocket"));
    picker->AddAsset(Asset("BubbleShout"));
    RunFrames(2);
    EXPECT_EQ(Comic()->panels[0]->elements.size(), 50u);
    EXPECT_TRUE(picker->GetObject()->IsActiveSelf());
    // A background takes no place among the elements, so a full panel still accepts it, and the
    // picker closes.
    picker->AddAsset(Asset("Beach"));
    EXPECT_EQ(Comic()->panels[0]->backgroundAssetKey, "Beach");
    EXPECT_FALSE(picker->GetObject()->IsActiveSelf());
    Editor()->ToggleAssetList();
    picker->AddAsset(picker->BlankBackground());
    EXPECT_EQ(Comic()->panels[0]->backgroundAssetKey, "");
}

TEST_F(ComicEditing, RemovingTheBackgroundKeepsItsType) {
    Comic()->panels[0]->backgroundType = AssetReferenceType::Picture;
    Comic()->panels[0]->backgroundAssetKey = "pictures/abc.png";
    // With no element selected, RemoveElement clears the background instead. Only the key is
    // emptied; the type stays until SetBackground sets a new one.
    Editor()->RemoveElement();
    EXPECT_EQ(Comic()->panels[0]->backgroundAssetKey, "");
    EXPECT_EQ(Comic()->panels[0]->backgroundType, AssetReferenceType::Picture);
    Editor()->SetBackground(Asset("Meadow"));
    EXPECT_EQ(Comic()->panels[0]->backgroundType, AssetReferenceType::ID);
    EXPECT_TRUE(RunUntil([&] { return bool(Editor()->PanelDisplay().Background->GetSprite()); }));
}

TEST_F(ComicEditing, OwnPicturesAreShrunkAndFreedWithTheirLastElement) {
    const auto picture = [](int width, int height) {
        return Texture::Create(Picture(width, height, Color32(255, 0, 0, 255)));
    };
    Editor()->AddCustomImage(picture(4000, 3000));
    ASSERT_TRUE(RunUntil([&] { return bool(Editor()->SelectedElement()); }));
    const std::string key = Comic()->panels[0]->elements[0]->AssetKey;
    EXPECT_TRUE(key.starts_with("TempImage"));
    EXPECT_EQ(key.size(), std::string("TempImage").size() + 36);
    const Ref<Sprite> held = ComicAssetManager::Instance()->CustomImages().begin()->second;
    EXPECT_EQ(held->GetTexture()->GetWidth(), 1024);
    // The longer side is brought down to 1024 and the other keeps the proportion: 3000 * 1024 /
    // 4000 = 768.
    EXPECT_EQ(held->GetTexture()->GetHeight(), 768);

    Editor()->AddPanel();
    Editor()->ClonePanel(0);
    Editor()->AddCustomImage(picture(1024, 1024));
    ASSERT_TRUE(RunUntil([&] { return Comic()->panels[2]->elements.size() == 2; }));
    // The cloned element uses the same key as the original, so the clone added no picture: one
    // from before and one new make two.
    EXPECT_EQ(ComicAssetManager::Instance()->CustomImages().size(), 2u);
    Editor()->AddCustomImage(picture(10, 10));
    // The third picture uses up the allowance, even though one picture is shown on two panels.
    EXPECT_FALSE(Editor()->CanAddCustomImage());

    // The first picture is still on panel 0 after its copy on panel 2 goes.
    Editor()->SelectElement(Shown(key));
    Editor()->RemoveElement();
    EXPECT_EQ(ComicAssetManager::Instance()->CustomImages().size(), 3u);
    Editor()->LoadPanel(0);
    Editor()->SelectElement(Shown(key));
    Editor()->RemoveElement();
    // The first picture is freed only now, when no element on any panel uses its key, and that
    // makes room for another.
    EXPECT_EQ(ComicAssetManager::Instance()->CustomImages().size(), 2u);
    EXPECT_TRUE(Editor()->CanAddCustomImage());
}

TEST_F(ComicEditing, AnotherPlayersPictureIsFetchedByName) {
    Comic()->panels[0]->elements.push_back(std::make_shared<ComicElement>(
        ComicElementType::Image, Vector2{0.3f, 0.3f}, 0, 3, false, "../secrets.png", ""));
    Editor()->LoadPanel(0);
    RunFrames(2);
    const std::vector<std::string> errors = m_Log.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("../secrets.png"));
    // The failed fetch logs one error that names the key, but the element still gets a display at
    // its own position.
    const Ref<ComicElementDisplay> shown = Editor()->PanelDisplay().Elements.begin()->first;
    EXPECT_EQ(shown->Position().x, 0.3f);
}

}
