/*
 * Fixes the JSON form of a comic, from the exact text of a new one to what a reader accepts and
 * rejects, and checks how the asset catalogue derives its packs. The document tests go through
 * ComicToJson and JsonToComic only, while the catalogue test loads a small asset of its own.
 */
#include "engine/base/json.h"
#include "hub/comics/comic.h"
#include "hub/comics/comic_assets.h"
#include "support/engine_test.h"

using namespace Hub::ComicCreation;

namespace {

class ComicDocument : public EngineTest {};

TEST_F(ComicDocument, ANewComicIsOneEmptyPanelWrittenWithEveryKey) {
    Comic comic;
    comic.name = "Untitled";
    // Compares the whole text, so key order, the lack of spaces and the writing of default values
    // are all part of the format.
    EXPECT_EQ(ComicToJson(comic),
              R"({"name":"Untitled","panels":[{"backgroundType":0,"backgroundAssetKey":"",)"
              R"("elements":[]}]})");
}

TEST_F(ComicDocument, ElementsKeepTheirOrderFieldsAndSinglePrecisionValues) {
    Comic comic;
    comic.name = "Moon \"snack\"";
    // Refers to the panel object behind the shared pointer, not to the vector's slot, so it stays
    // valid when another panel is pushed below.
    ComicPanel& panel = *comic.panels[0];
    panel.backgroundType = AssetReferenceType::Picture;
    panel.backgroundAssetKey = "pic_42.png";
    panel.elements.push_back(std::make_shared<ComicElement>(ComicElementType::SpeechBubble,
                                                            Vector2{0.1f, 1.7f}, 33.3f, 0.2f, true,
                                                            "BubbleRound", "Hello, moon!"));
    panel.elements.push_back(std::make_shared<ComicElement>(
        ComicElementType::Image, Vector2{-0.25f, 0.333333f}, -90.5f, 3, false, "Rocket", ""));
    comic.panels.push_back(std::make_shared<ComicPanel>());

    const std::string json = ComicToJson(comic);
    // Enum values are written as numbers: a speech bubble is 2.
    EXPECT_NE(json.find(R"("Type":2,"Position":{"x":)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("AssetKey":"Rocket","Text":"")"), std::string::npos) << json;

    const Comic back = JsonToComic(json);
    EXPECT_EQ(back.name, comic.name);
    ASSERT_EQ(back.panels.size(), 2u);
    EXPECT_EQ(back.panels[0]->backgroundType, AssetReferenceType::Picture);
    EXPECT_EQ(back.panels[0]->backgroundAssetKey, "pic_42.png");
    ASSERT_EQ(back.panels[0]->elements.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const ComicElement& a = *panel.elements[i];
        const ComicElement& b = *back.panels[0]->elements[i];
        EXPECT_EQ(b.Type, a.Type);
        // Compared exactly, not approximately: values such as 0.1f and 33.3f have no exact decimal
        // counterpart in binary, so the writer must give enough digits to restore the same float.
        EXPECT_EQ(b.Position.x, a.Position.x);
        EXPECT_EQ(b.Position.y, a.Position.y);
        EXPECT_EQ(b.Rotation, a.Rotation);
        EXPECT_EQ(b.Scale, a.Scale);
        EXPECT_EQ(b.Flipped, a.Flipped);
        EXPECT_EQ(b.AssetKey, a.AssetKey);
        EXPECT_EQ(b.Text, a.Text);
    }
    EXPECT_TRUE(back.panels[1]->elements.empty());
    // Writing the comic that was read must give the same text, which also covers the second, empty
    // panel.
    EXPECT_EQ(ComicToJson(back), json);
}

TEST_F(ComicDocument, AReaderIgnoresUnknownKeysAndKeepsDefaultsForAbsentOnes) {
    const Comic comic = JsonToComic(
        R"({"name":"Short","extra":[1,2],"panels":[{"elements":[{"Type":1,"Text":"Hi"}]}]})");
    ASSERT_EQ(comic.panels.size(), 1u);
    EXPECT_EQ(comic.panels[0]->backgroundType, AssetReferenceType::ID);
    EXPECT_EQ(comic.panels[0]->backgroundAssetKey, "");
    ASSERT_EQ(comic.panels[0]->elements.size(), 1u);
    EXPECT_EQ(comic.panels[0]->elements[0]->Type, ComicElementType::Text);
    EXPECT_EQ(comic.panels[0]->elements[0]->Text, "Hi");
    // A comic read without a panel list has none, unlike a newly made one, which starts with one
    // panel. Code that takes the first panel has to allow for this.
    EXPECT_TRUE(JsonToComic(R"({"name":"Bare"})").panels.empty());
}

TEST_F(ComicDocument, UnreadableTextIsAnError) {
    // An absent key is accepted, but a null entry or a value of the wrong kind must throw, however
    // deeply it is nested.
    for (const char* json :
         {"", "not json", R"({"panels":3})", R"({"panels":[null]})",
          R"({"panels":[{"elements":[null]}]})", R"({"panels":[{"elements":[{"Scale":"big"}]}]})"})
        EXPECT_THROW(JsonToComic(json), JsonError) << json;
}

}

namespace {

class ComicCatalogue : public EngineTest {};

TEST_F(ComicCatalogue, PacksFollowTheNamesThatAssetsUse) {
    AddContent("t/comics.asset.yaml", R"(
class: Hub.ComicCreation.ComicAssets
m_Assets:
  - {name: Owl, m_Path: objects/owl, m_Pack: Forest}
  - {name: Fox, m_Path: objects/fox, m_Pack: Woods}
  - {name: Bee, m_Path: objects/bee, m_Pack: Forest}
m_AssetPacks: [{Name: Woods, Thumbnail: "emoji:🌲"}, {Name: Gone}]
)");
    const Ref<ComicAssets> catalogue = Assets::Load<ComicAssets>("t/comics");
    // Woods is in use and keeps its place and thumbnail, Gone has no assets and is dropped, and
    // Forest is added once for its two assets, without a thumbnail.
    catalogue->UpdateAssetPacks();
    const std::vector<ComicAssetPack> packs = catalogue->AssetPacks();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].Name, "Woods");
    EXPECT_TRUE(packs[0].Thumbnail);
    EXPECT_EQ(packs[1].Name, "Forest");
    EXPECT_FALSE(packs[1].Thumbnail);
}

}
