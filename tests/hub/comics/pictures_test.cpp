/*
 * Takes a player's pictures through upload, listing, download and deletion against a test server,
 * then through the comic creator that uses them. Requests are answered through callbacks, and Play
 * lets them finish before results are checked. Pictures holds the local copies and announces
 * changes, so some tests talk to the server directly to make the two differ and then refresh. The
 * last tests join this to the comic editor, its catalogue and its picker.
 */
#include "backend/requests/social/picture_requests.h"
#include "engine/ui/graphics/image.h"
#include "engine/web/web.h"
#include "hub/comics/comic_asset_list.h"
#include "hub/comics/comic_assets.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_displays.h"
#include "hub/comics/comic_editor.h"
#include "hub/comics/pictures.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "support/signed_in_test.h"

using namespace Hub;

namespace {

class StoredPictures : public SignedInTest {
protected:
    // The game has to be started and a player signed in before a test can send picture requests.
    StoredPictures() {
        StartGame();
        PlayAs("bluefox1");
    }

    // A small square whose red value sets one test's picture apart from another's. Its size of 8
    // by 8 is checked again where a downloaded picture is shown.
    static Ref<Texture> Square(uint8_t red) {
        return Texture::Create(Picture(8, 8, Color32(red, 40, 200, 255)));
    }

    /// The name under which the server keeps it.
    std::string Upload(Ref<Texture> texture) {
        std::string name;
        // The callback writes to a local variable, so Play has to run before this method returns.
        // A response of another type leaves the name empty, which callers can test for.
        Pictures::Instance()->UploadPicture(
            texture, PictureType::CustomImage,
            {Forever, [&](const ServerRequest&, const ServerResponse& response) {
                 if (const auto* done = response->As<HttpServerResponse_Picture_UploadPicture>())
                     name = done->PictureName;
             }});
        Play();
        return name;
    }
};

TEST_F(StoredPictures, ListedAddressesGetTheirMissingSlash) {
    struct Case {
        const char* url;
        const char* fileName;
        const char* repaired;
    };
    // In the first case the host runs straight into pic1.png, so a slash goes in before the file
    // name. The second already has one and stays as it is, and without a file name there is
    // nothing to look for.
    for (const Case c :
         {Case{"https://media.example.compic1.png", "pic1.png",
               "https://media.example.com/pic1.png"},
          Case{"https://media.example.com/pic1.png", "pic1.png",
               "https://media.example.com/pic1.png"},
          Case{"https://comics.example.org/a.png", "", "https://comics.example.org/a.png"}})
        EXPECT_EQ(RepairPictureUrl(c.url, c.fileName), c.repaired) << c.url;
}

TEST_F(StoredPictures, AnUploadIsKeptAndAnnouncedAndARefreshDropsWhatIsGone) {
    int updates = 0;
    Pictures::OnPicturesUpdated.Add(this, [&] { ++updates; });
    const std::string name = Upload(Square(10));
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(Pictures::Instance()->GetPicture(name));
    EXPECT_EQ(Pictures::Instance()->GetPicture(name)->GetState(), SelfiePicture::State::Done);

    // Taken before the deletion, so the test can see what happens to a sprite that is still
    // referenced.
    const Ref<Sprite> sprite = Pictures::Instance()->GetPicture(name)->GetSprite();
    // Deletes on the server without going through Pictures, so only the refresh that follows can
    // find out.
    Ask<HttpServerRequest_Pictures_DeletePicture>(name);
    Pictures::Instance()->UpdatePictures();
    Play();
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Pictures::Instance()->GetPicture(name));
    EXPECT_THAT(m_Log.TakeWarnings(),
                testing::Contains("[Pictures] No picture found with name: " + name));
    // The reference was never reassigned, so its turning false means that the refresh destroyed
    // the sprite itself.
    EXPECT_FALSE(sprite);
}

TEST_F(StoredPictures, ARefreshFetchesNewPicturesAndSharesADownloadInProgress) {
    // Uploaded by a direct request, so Pictures does not know of it until it refreshes its list.
    const Bytes png = Square(20)->GetPicture().EncodePng();
    const std::string name =
        Success<HttpServerResponse_Picture_UploadPicture>(
            Ask<HttpServerRequest_Pictures_UploadPicture>(png, PictureType::Selfie))
            .PictureName;
    int arrived = 0;
    SelfiePicture::State whileAsked = SelfiePicture::State::None;
    // The list is announced before its new pictures have come.
    Pictures::OnPicturesUpdated.Add(this, [&] {
        whileAsked = Pictures::Instance()->GetPicture(name)->GetState();
        // Asks twice while the download is running. Both callers must be answered with a sprite,
        // and a total of exactly 2 also shows that the list was announced once.
        for (int i = 0; i < 2; ++i)
            Pictures::Instance()->LoadUserPictureSprite(
                name, {Forever, [&](Ref<Sprite> sprite) { arrived += sprite ? 1 : 0; }});
    });
    Pictures::Instance()->UpdatePictures();
    Play();
    EXPECT_EQ(whileAsked, SelfiePicture::State::Downloading);
    EXPECT_EQ(Pictures::Instance()->GetPicture(name)->GetState(), SelfiePicture::State::Done);
    EXPECT_EQ(arrived, 2);
}

TEST_F(StoredPictures, OnlyWebAddressesAreFetched) {
    SelfiePicture::State state = SelfiePicture::State::None;
    // An address that isn't on the web must be answered with an error, not left without an answer,
    // and must log one error.
    Pictures::Instance()->DownloadImage(
        "file:///etc/hostname",
        {Forever, [&](SelfiePicture::State answer, Ref<Sprite>) { state = answer; }});
    Play();
    EXPECT_EQ(state, SelfiePicture::State::Error);
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
    // A web address is let through, but the picture doesn't exist, so the callback gets an empty
    // sprite. Taking the errors empties the log, which is why the count is 1 again.
    Pictures::Instance()->LoadUserPictureSprite(
        R2UServerManager::NewsfeedMediaURL() + "pictures/none.png",
        {Forever, [&](Ref<Sprite> sprite) {
             state = sprite ? SelfiePicture::State::Done : SelfiePicture::State::Error;
         }});
    Play();
    EXPECT_EQ(state, SelfiePicture::State::Error);
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

TEST_F(StoredPictures, FinishingUploadsTheOwnPicturesAndRenamesTheirElements) {
    const Ref<SceneObject> screen = Spawn(
        "{name: Screen, components: {Canvas: {}}, children: [{name: Kit, from: hub/comics/comic_creator}]}");
    const Ref<Play_Newsfeed_ComicCreator> creator =
        screen->FindChild("Kit/Comic Creator")->GetComponent<Play_Newsfeed_ComicCreator>();
    // With the club on, the comic can be finished further down without a hashtag being picked
    // first.
    NewsfeedFlags::m_WrenfieldComicClubEnabled = true;
    creator->OpenEditorWithNewComic();
    const Ref<ComicCreation::ComicEditor> editor = creator->Editor();
    // Shares ownership of the comic, because the editor lets go of it on finishing and its
    // elements are examined after that.
    const std::shared_ptr<ComicCreation::Comic> comic = editor->GetComic();
    // As the photo picker hands them over: files that the player chose.
    const auto file = std::filesystem::temp_directory_path() / "own picture.png";
    Files::WriteAtomically(file, Square(30)->GetPicture().EncodePng());
    editor->LoadImageFromFile(Web::FileAddress(file));
    Play();
    editor->AddPanel();
    // The same file goes into the second panel, followed by one that doesn't exist. The failed
    // load must log an error and add no element, so that panel ends up with one.
    editor->LoadImageFromFile(Web::FileAddress(file));
    editor->LoadImageFromFile(Web::FileAddress(file.parent_path() / "missing.png"));
    Play();
    EXPECT_THAT(m_Log.TakeErrors(), testing::ElementsAre(testing::StartsWith(
                                        "[ComicEditor] Error loading image from disk")));
    ASSERT_EQ(comic->panels[1]->elements.size(), 1u);
    const std::string firstKey = comic->panels[0]->elements[0]->AssetKey;
    // Until it is uploaded, an own picture is known by a temporary key with this prefix, which
    // must not remain in a finished comic.
    ASSERT_TRUE(firstKey.starts_with("TempImage"));

    creator->FinishEditingCurrentComic(true);
    Play(1);
    // Both elements must now carry names given by the server, and Pictures must know each of them,
    // so the comic no longer depends on the temporary images.
    for (const auto& panel : comic->panels) {
        ASSERT_EQ(panel->elements.size(), 1u);
        EXPECT_TRUE(panel->elements[0]->AssetKey.starts_with("pictures/"))
            << panel->elements[0]->AssetKey;
        EXPECT_TRUE(Pictures::Instance()->GetPicture(panel->elements[0]->AssetKey));
    }
    // The temporary images are dropped once the comic is finished, which leaves room for those of
    // the next one.
    EXPECT_TRUE(ComicCreation::ComicAssetManager::Instance()->CustomImages().empty());
    EXPECT_FALSE(creator->GetObject()->IsActiveSelf());
    EXPECT_FALSE(editor->GetComic());
    // The club's monthly trophies are for August to October; the calendar says June.
    for (const char* month : {"WCC_AUGUST_2022", "WCC_SEPTEMBER_2022", "WCC_OCTOBER_2022"})
        EXPECT_EQ(TrophyCount(month), 0) << month;
    // Counted once for each of the two uploads, not once per comic.
    EXPECT_EQ(TrophyCount("FIRST_IMAGE_UPLOAD"), 2);
    NewsfeedFlags::m_WrenfieldComicClubEnabled = false;
}

TEST_F(StoredPictures, AnotherPlayersPictureInAComicComesFromTheMediaAddress) {
    const std::string name = Upload(Square(50));
    const Ref<SceneObject> screen = Spawn(
        "{name: Screen, components: {Canvas: {}}, children: [{name: Kit, from: hub/comics/comic_creator}]}");
    const Ref<Play_Newsfeed_ComicCreator> creator =
        screen->FindChild("Kit/Comic Creator")->GetComponent<Play_Newsfeed_ComicCreator>();
    auto comic = std::make_shared<ComicCreation::Comic>();
    comic->panels[0]->elements.push_back(std::make_shared<ComicCreation::ComicElement>(
        ComicCreation::ComicElementType::Image, Vector2{0.5f, 0.5f}, 0, 3, false, name, ""));
    // Opened without a new comic, since the next line supplies one whose element already uses the
    // uploaded picture's name.
    creator->OpenEditor();
    creator->Editor()->SetComic(comic);
    Play();
    // Maps each display to its element, so the key of the first entry is the object that shows the
    // picture.
    const auto& shown = creator->Editor()->PanelDisplay().Elements;
    ASSERT_EQ(shown.size(), 1u);
    const Ref<Image> image = shown.begin()->first->GetObject()->GetComponent<Image>();
    ASSERT_TRUE(image->GetSprite());
    // The sprite keeps the picture's own size; the element's scale of 3 doesn't change it.
    EXPECT_EQ(image->GetSprite()->GetSize(), Vector2(8, 8));
}

TEST_F(StoredPictures, TheCatalogueOffersThePlayersPicturesAsBackgrounds) {
    const Ref<SceneObject> screen = Spawn(
        "{name: Screen, components: {Canvas: {}}, children: [{name: Kit, from: hub/comics/comic_creator}]}");
    const std::string name = Upload(Square(60));
    const Ref<ComicCreation::ComicAssetManager> catalogue =
        ComicCreation::ComicAssetManager::Instance();
    // The catalogue finds an uploaded picture by its server name, the same key that is later
    // stored in the panel.
    const Ref<ComicCreation::ComicAsset> picture = catalogue->GetAsset(name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Type(), ComicCreation::ComicAssetType::Picture);

    const Ref<Play_Newsfeed_ComicCreator> creator =
        screen->FindChild("Kit/Comic Creator")->GetComponent<Play_Newsfeed_ComicCreator>();
    creator->OpenEditorWithNewComic();
    creator->Editor()->ToggleAssetList();
    const Ref<ComicCreation::ComicAssetList> picker =
        FindObject("Picker", Search::WithInactive)->GetComponent<ComicCreation::ComicAssetList>();
    picker->SetAssetFilter(ComicCreation::AssetFilter::Selfie);
    // The blank background comes first here too. The picture appears under this filter although it
    // was uploaded as a custom image.
    EXPECT_EQ(picker->Listed(), (std::vector{picker->BlankBackground(), picture}));
    // Choosing a picture here sets the panel's background. The type has to change with the key,
    // because it tells whether the key names a stored picture or a catalogue asset.
    picker->AddAsset(picture);
    const auto& panel = *creator->Editor()->GetComic()->panels[0];
    EXPECT_EQ(panel.backgroundType, ComicCreation::AssetReferenceType::Picture);
    EXPECT_EQ(panel.backgroundAssetKey, name);
    // Checked without another Play: the picture was fetched earlier, so the background has its
    // sprite at once.
    EXPECT_TRUE(creator->Editor()->PanelDisplay().Background->GetSprite());
}

}
