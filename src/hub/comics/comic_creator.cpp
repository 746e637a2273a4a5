/*
 * Takes a comic from the opening of the editor to its handing over as a newsfeed post. Opening
 * gives the editor a new comic or a post's own and records which in m_isUpdatingComicPost and
 * m_PostBeingEdited. Finishing settles the brand first and stops to ask if none is known. It then
 * starts a routine that uploads the custom pictures, puts their uploaded names into the comic,
 * saves it and closes the creator. A shared Finishing record carries that job through the routine
 * and its callbacks. Initialize has to come first, since saving reaches the comic manager through
 * the stored screen.
 */
#include "hub/comics/comic_creator.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"

#include "backend/models/social_models.h"
#include "backend/requests/social/picture_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/circles/groups_screen.h"
#include "hub/comics/comic.h"
#include "hub/comics/comic_assets.h"
#include "hub/comics/comic_editor.h"
#include "hub/comics/pictures.h"
#include "hub/newsfeed/newsfeed_creators.h"
#include "hub/newsfeed/newsfeed_flags.h"
#include "hub/newsfeed/newsfeed_hashtags.h"
#include "hub/newsfeed/newsfeed_post_model.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_ComicCreator, Engine::Behaviour,
             Fields(m_BrandHashtagManager, m_CircleSelector, m_HashtagButton, m_NameField,
                    m_ComicEditor),
             Methods(OpenEditorWithNewComic, CloseEditor, CloseComicCreator, Leave,
                     FinishEditingCurrentComic),
             Watched(m_isUpdatingComicPost))

namespace Hub {

using namespace ComicCreation;

namespace {

/// Whether a comic being made holds anything that leaving would lose: a title of its own, a
/// further panel, a background or an element.
bool HoldsAnything(const std::shared_ptr<Comic>& comic) {
    if (!comic)
        return false;
    if (comic->name != Play_Newsfeed_ComicCreator::NewComicName || comic->panels.size() > 1)
        return true;
    // A comic still called "Untitled" with one bare panel yields false; a single element or a
    // background key in that panel turns it true.
    return std::ranges::any_of(comic->panels, [](const std::shared_ptr<ComicPanel>& panel) {
        return panel && (!panel->backgroundAssetKey.empty() || !panel->elements.empty());
    });
}

/// The comic club's trophies of its first autumn, by month.
constexpr std::array<std::pair<int, const char*>, 3> ClubMonths{
    {{8, "WCC_AUGUST_2022"}, {9, "WCC_SEPTEMBER_2022"}, {10, "WCC_OCTOBER_2022"}}};
constexpr const char* VornashProgress = "VRNA_COMIC_CLUB";

// Read afresh on each call, so opening and finishing each go by the flag as it stands at that
// moment.
bool CreatingForClub() {
    return NewsfeedFlags::m_WrenfieldComicClubEnabled;
}

}

void Play_Newsfeed_ComicCreator::OnCreate() {
    if (m_BrandHashtagManager)
        m_BrandHashtagManager->OnBrandPicked.Add(this, &Play_Newsfeed_ComicCreator::OnBrandPicked);
}

// The finished comic comes back with its Post it! button, so that the brand that posting asked
// for leads straight on to posting.
void Play_Newsfeed_ComicCreator::OnBrandPicked() {
    // The exchange clears the flag whatever follows, so one interrupted finish is resumed once,
    // and a brand picked at other times changes nothing here. The panel can only be toggled, hence
    // the check that it is hidden.
    if (std::exchange(m_WaitingForBrand, false) && !m_ComicEditor->IsFinishPanelShown())
        m_ComicEditor->ToggleFinishPanel();
}

void Play_Newsfeed_ComicCreator::Initialize(Ref<Play_Newsfeed_UIScreen> a_newsfeedUI) {
    m_NewsfeedUIScreen = a_newsfeedUI;
    // A null screen clears both references, after which the spinner calls do nothing and
    // FinishRoutine skips the save.
    m_NewsfeedController = a_newsfeedUI ? a_newsfeedUI->GetController() : nullptr;
    if (const auto comics = a_newsfeedUI ? a_newsfeedUI->GetComicManager() : nullptr)
        comics->Initialise(m_NewsfeedController);
    if (m_BrandHashtagManager)
        m_BrandHashtagManager->Initialise(a_newsfeedUI);
}

void Play_Newsfeed_ComicCreator::ShowSpinner() {
    if (m_NewsfeedUIScreen && m_NewsfeedUIScreen->GetLoadingSpinner())
        m_NewsfeedUIScreen->GetLoadingSpinner()->SetActive(true);
}

void Play_Newsfeed_ComicCreator::HideSpinner() {
    if (m_NewsfeedUIScreen && m_NewsfeedUIScreen->GetLoadingSpinner())
        m_NewsfeedUIScreen->GetLoadingSpinner()->SetActive(false);
}

// Hides the circle selector altogether but only greys out the hashtag button.
void Play_Newsfeed_ComicCreator::ShowCircleAndBrandControls(bool shown) {
    if (m_CircleSelector)
        m_CircleSelector->GetObject()->SetActive(shown);
    if (m_HashtagButton)
        m_HashtagButton->SetInteractable(shown);
    // The club names itself in place of a brand.
    if (m_BrandHashtagManager)
        m_BrandHashtagManager->UpdateHashtags();
}

void Play_Newsfeed_ComicCreator::OpenEditorWithNewComic() {
    auto comic = std::make_shared<Comic>();
    comic->name = NewComicName;
    if (m_NameField)
        m_NameField->SetTextQuietly(comic->name);
    // With the flag down, finishing passes no post to SaveComic, and Leave judges the comic by
    // HoldsAnything instead of by the stored JSON.
    m_isUpdatingComicPost = false;
    // A post left here would lend its brand to the new comic when none is picked.
    m_PostBeingEdited = nullptr;
    GetObject()->SetActive(true);
    m_ComicEditor->SetEnabled(true);
    m_ComicEditor->SetComic(comic);
    // Not the circle of a comic made earlier.
    if (m_CircleSelector)
        m_CircleSelector->SetSelectedCircle(std::nullopt);
    if (CreatingForClub())
        AdobeAnalyticsActions::OnWCCPostedComic();
    ShowCircleAndBrandControls(!CreatingForClub());
}

// Shows the editor without giving it a comic; EditComicPost does that straight afterwards.
void Play_Newsfeed_ComicCreator::OpenEditor() {
    m_WaitingForBrand = false;
    GetObject()->SetActive(true);
    m_ComicEditor->SetEnabled(true);
    ShowCircleAndBrandControls(!CreatingForClub());
}

// Does nothing without both a comic and a post, or while the post is a draft awaiting moderation.
// The comic is shared with the editor, not copied, so edits reach the caller's object at once.
void Play_Newsfeed_ComicCreator::EditComicPost(std::shared_ptr<Comic> a_Comic, Post a_PostModel) {
    if (!a_Comic || !a_PostModel)
        return;
    if (a_PostModel->IsDraft && a_PostModel->DraftState == NewsfeedDraftState::PendingModeration)
        return;
    m_isUpdatingComicPost = true;
    OpenEditor();
    m_ComicEditor->SetComic(a_Comic);
    // Kept as text because the live comic changes under the player's hands; Leave compares against
    // it and rebuilds the comic from it.
    m_ComicAsOpened = ComicToJson(*a_Comic);
    m_PostBeingEdited = a_PostModel;
    if (m_NameField)
        m_NameField->SetTextQuietly(a_Comic->name);
    if (m_BrandHashtagManager)
        m_BrandHashtagManager->ToggleHashtag(a_PostModel->Brand);
    // Else the update would carry no circle, or that of an earlier comic.
    if (m_CircleSelector) {
        // Stays empty for a post without a circle, which clears the selector.
        std::optional<CircleModel> circle;
        if (a_PostModel->CircleID)
            circle = CircleModel{.circleId = a_PostModel->CircleID,
                                 .circleName = a_PostModel->CircleName};
        m_CircleSelector->SetSelectedCircle(circle);
    }
}

void Play_Newsfeed_ComicCreator::CloseEditor() {
    m_ComicEditor->CloseEditor();
    m_isUpdatingComicPost = false;
}

void Play_Newsfeed_ComicCreator::CloseComicCreator() {
    m_ComicEditor->SetEnabled(false);
    GetObject()->SetActive(false);
}

void Play_Newsfeed_ComicCreator::Leave() {
    const std::shared_ptr<Comic> comic = m_ComicEditor ? m_ComicEditor->GetComic() : nullptr;
    // A missing comic counts as unchanged in both cases, so the restore below never meets a null
    // one.
    const bool changed = m_isUpdatingComicPost ? comic && ComicToJson(*comic) != m_ComicAsOpened
                                               : HoldsAnything(comic);
    // The editor changes a post's own comic, so what is thrown away goes back as it was opened.
    const bool restore = m_isUpdatingComicPost && changed;
    // Everything is captured by value because the player may answer much later. That includes the
    // restore decision, since CloseEditor resets the flag it rests on.
    const auto leave = [this, comic, restore, opened = m_ComicAsOpened] {
        CloseComicCreator();
        CloseEditor();
        // Writes into the existing object instead of swapping the pointer, so that whoever else
        // holds this comic sees the old content again.
        if (restore)
            *comic = JsonToComic(opened);
    };
    vyxDialog::AskBeforeLeaving(changed, "Stop making your comic?", "What you made will be lost.",
                                "Keep making", {this, leave});
}

void Play_Newsfeed_ComicCreator::FinishEditingCurrentComic(bool a_publish) {
    UpdateNewsfeedPostWithCurrentComic(m_isUpdatingComicPost, a_publish);
}

std::string Play_Newsfeed_ComicCreator::SelectedBrand() const {
    return m_BrandHashtagManager ? m_BrandHashtagManager->SelectedBrand() : std::string();
}

// The VRNA progress depends on the brand alone, while the club's needs a logged-in player and the
// club flag. With both, server month 9 adds WCC_SEPTEMBER_2022 and month 11 adds nothing.
void Play_Newsfeed_ComicCreator::CountProgress(const std::string& brand) const {
    if (brand == VornashBrand)
        TrophyProgress::Add(VornashProgress);
    if (!R2UServerManager::IsLoggedIn() || !CreatingForClub())
        return;
    const int month = R2UServerManager::ServerTimeNow().GetMonth();
    for (const auto& [clubMonth, key] : ClubMonths) {
        if (clubMonth == month)
            TrophyProgress::Add(key);
    }
}

// The brand is taken from the club, then from the player's pick, then from the post being edited.
// If all are empty, the call ends here and the player finishes again after picking. An edited VRNA
// post with nothing picked therefore stays VRNA.
void Play_Newsfeed_ComicCreator::UpdateNewsfeedPostWithCurrentComic(bool a_isEditing,
                                                                    bool a_publish) {
    const std::shared_ptr<Comic> comic = m_ComicEditor->GetComic();
    if (!comic)
        return;
    std::string brand = CreatingForClub() ? WrenfieldBrand : SelectedBrand();
    if (brand.empty()) {
        if (m_PostBeingEdited && !m_PostBeingEdited->Brand.empty()) {
            brand = m_PostBeingEdited->Brand;
        } else {
            // The player picks one and finishes again. The finished panel would hide the menu.
            if (m_ComicEditor->IsFinishPanelShown())
                m_ComicEditor->ToggleFinishPanel();
            if (m_BrandHashtagManager)
                m_BrandHashtagManager->ShowHideHashtagMenu(true);
            m_WaitingForBrand = true;
            return;
        }
    }
    // Comes after the early return above, so a finish that stops to ask for a brand isn't counted
    // twice.
    CountProgress(brand);
    // Brand, circle and post are copied out of the controls now, so changes there during the
    // uploads don't affect this job. The comic itself stays shared.
    const auto finishing = std::make_shared<Finishing>();
    finishing->comic = comic;
    finishing->post = a_isEditing ? m_PostBeingEdited : nullptr;
    finishing->brand = brand;
    finishing->publish = a_publish;
    if (m_CircleSelector && m_CircleSelector->GetSelectedCircle()) {
        finishing->circleId = m_CircleSelector->GetSelectedCircle()->circleId;
        finishing->circleName = m_CircleSelector->GetSelectedCircle()->circleName;
    }
    StartRoutine(FinishRoutine(finishing));
}

// Starts one upload per custom picture and returns at once; finishing->pending tells when they are
// done. Without a catalogue it stays 0 and the comic is saved straight away.
void Play_Newsfeed_ComicCreator::UploadCustomImages(const std::shared_ptr<Finishing>& finishing) {
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    if (!catalogue)
        return;
    // A copy, so the loop doesn't depend on the catalogue's map staying the same while requests
    // start.
    const std::map<Ref<ComicAsset>, Ref<Sprite>> held = catalogue->CustomImages();
    // Set in full before the first request, so an early answer can't bring the count to 0 while
    // others are still to be sent. Of three pictures, one without a texture leaves 2, a failed
    // upload leaves 1, and the last reaches 0 once its key is replaced.
    finishing->pending = int(held.size());
    for (const auto& [asset, sprite] : held) {
        const Ref<Texture> texture = sprite ? sprite->GetTexture() : nullptr;
        Log::Info("[Play_Newsfeed_ComicCreator] Uploading image of size {}x{}.",
                  texture ? texture->GetWidth() : 0, texture ? texture->GetHeight() : 0);
        if (!texture) {
            Log::Error("[Play_Newsfeed_ComicCreator] Error uploading custom image: it has no "
                       "picture.");
            --finishing->pending;
            continue;
        }
        Pictures::Instance()->UploadPicture(
            texture, PictureType::CustomImage,
            {this, [this, finishing, key = asset->GetName()](const ServerRequest&,
                                                             const ServerResponse& response) {
                 const auto* uploaded = response->As<HttpServerResponse_Picture_UploadPicture>();
                 if (!uploaded) {
                     Log::Error("[Play_Newsfeed_ComicCreator] Error uploading custom image: {}.",
                                response->Error);
                     // A failure has to count down too, or FinishRoutine would wait for ever.
                     --finishing->pending;
                     return;
                 }
                 StartRoutine(RekeyNextFrame(finishing, key, uploaded->PictureName));
             }});
    }
}

// Takes its arguments by value because it resumes a frame later, when the callback's response and
// captured key may be gone.
Routine Play_Newsfeed_ComicCreator::RekeyNextFrame(std::shared_ptr<Finishing> finishing,
                                                   std::string tempKey, std::string pictureName) {
    co_await NextFrame();
    // Goes through every panel without stopping at the first match, since one picture can be
    // placed several times.
    for (const std::shared_ptr<ComicPanel>& panel : finishing->comic->panels) {
        for (const std::shared_ptr<ComicElement>& element : panel->elements) {
            if (element->AssetKey == tempKey)
                element->AssetKey = pictureName;
        }
    }
    // Comes last, so that FinishRoutine can't save the comic while it still has the temporary key.
    --finishing->pending;
}

Routine Play_Newsfeed_ComicCreator::FinishRoutine(std::shared_ptr<Finishing> finishing) {
    ShowSpinner();
    UploadCustomImages(finishing);
    // Checks once a frame; with nothing to upload it goes on without waiting.
    while (finishing->pending > 0)
        co_await NextFrame();
    // Only after the wait, because the uploads use the textures of these sprites.
    if (ComicAssetManager::Instance())
        ComicAssetManager::Instance()->ClearCustomImages();
    HideSpinner();
    if (const auto comics = m_NewsfeedUIScreen ? m_NewsfeedUIScreen->GetComicManager() : nullptr) {
        comics->SaveComic(finishing->comic, finishing->post, finishing->brand, finishing->publish,
                          finishing->circleId, finishing->circleName);
    }
    // The save has used its own copy of the post by now, so the editing state can be dropped
    // before the creator closes.
    m_PostBeingEdited = nullptr;
    m_isUpdatingComicPost = false;
    m_ComicEditor->ToggleFinishPanel();
    CloseEditor();
    CloseComicCreator();
}

}
