/*
 * Takes the player's selfies and uploads them, and shows the stored pictures as a gallery of
 * tiles. The panel makes one tile for each entry of the picture store and rebuilds them all when
 * the store announces a change. A tile that is still downloading listens for the end of its
 * download. A click on a tile goes to the panel's selection, which fills the preview and decides
 * what a deletion applies to. Uploads and deletions are answered through callbacks, and until then
 * a disabled button and a flag on the tile keep the same request from being sent twice.
 */
#include "hub/selfie/selfie_panel.h"

#include "backend/models/social_models.h"
#include "backend/requests/http_server_response.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/content/template.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/screens/screen_canvas.h"
#include "world/cameras/selfie_camera.h"
#include "world/fading/fade_manager.h"

LUM_DESCRIBE(Hub::Play_Selfie, Engine::Behaviour,
             Fields(m_SelfieButton, m_BackgroundHighlight, m_Picture, m_LoadingImage, m_ErrorImage),
             Watched(m_IsBeingDeleted, PictureName), Methods(OnClick))
LUM_DESCRIBE(Hub::Play_Selfie_Panel, Engine::Behaviour,
             Fields(m_Canvas, m_ScreenCanvas, m_GalleryObjects, m_SelfieParent, m_SelfieTemplate,
                    m_SelfiePreview, m_SelectedSelfieObject, m_GalleryFullPopup, m_SelfieButton,
                    m_SelfieLoadingAnimation),
             Watched(m_GalleryMode),
             Methods(TakePicture, ToggleGalleryMode, ActivateGalleryMode, DeleteSelected,
                     PopulateGallery, ExitSelfieMode, Destroy))

namespace Hub {

namespace {

using World::SelfieCamera;
using State = SelfiePicture::State;

/// The server's answer when the gallery has no room left.
constexpr int64_t GalleryFullCode = 500;

// Switches the whole object that carries the image, and skips an image that is not set.
void Show(const Ref<Image>& image, bool shows) {
    if (image)
        image->GetObject()->SetActive(shows);
}

}

void Play_Selfie::Initialize(Pictures::Picture picture, std::string name,
                             Ref<Play_Selfie_Panel> panel) {
    m_Selfie = std::move(picture);
    PictureName = std::move(name);
    ParentScreen = panel;
    switch (m_Selfie->GetState()) {
    case State::Downloading:
        Show(m_LoadingImage, true);
        Show(m_Picture, false);
        // The sprite is not there yet, so the tile waits for it. Forget ends this subscription.
        m_Selfie->onDownload_Complete.Add(this, &Self::OnSpriteDownload_Complete);
        break;
    case State::Error:
        Show(m_LoadingImage, false);
        Show(m_ErrorImage, true);
        Show(m_Picture, false);
        break;
    case State::Done:
        ShowPicture(m_Selfie->GetSprite());
        break;
    // Leaves the images as the template has them.
    case State::None:
        break;
    }
}

void Play_Selfie::OnDestroy() {
    Forget();
}

// Removes the tile's subscription by owner, so it does no harm if there was none. The picture is
// null until Initialize has run.
void Play_Selfie::Forget() {
    if (m_Selfie)
        m_Selfie->onDownload_Complete.RemoveAllOf(this);
}

// The spinner goes in either case, and the state then tells a failed download from a finished one.
void Play_Selfie::OnSpriteDownload_Complete() {
    Show(m_LoadingImage, false);
    if (m_Selfie->GetState() == State::Error)
        Show(m_ErrorImage, true);
    else if (m_Selfie->GetState() == State::Done)
        ShowPicture(m_Selfie->GetSprite());
}

void Play_Selfie::ShowPicture(const Ref<Sprite>& sprite) {
    Show(m_LoadingImage, false);
    Show(m_Picture, true);
    m_Picture->SetSprite(sprite);
}

void Play_Selfie::OnClick() {
    if (ParentScreen)
        ParentScreen->Select(this);
}

void Play_Selfie::SetToDelete() {
    Show(m_LoadingImage, true);
    // Without this, a download that ends during the deletion would hide the spinner again.
    Forget();
    // Nothing sets this back, so DeleteSelected ignores the tile from now on, even after a
    // refusal.
    m_IsBeingDeleted = true;
}

void Play_Selfie::SetToError() {
    Show(m_LoadingImage, true);
    Forget();
}

void Play_Selfie::SetSelfieButtonActive(bool active) {
    if (m_SelfieButton)
        m_SelfieButton->SetInteractable(active);
}

void Play_Selfie_Panel::OnStart() {
    ApplyGalleryMode();
    m_GalleryFullPopup->SetActive(false);
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::OnOpened);
    // Shows what the store already holds; the subscription below covers later changes.
    PopulateGallery();
    Pictures::OnPicturesUpdated.Add(this, &Self::PopulateGallery);
}

void Play_Selfie_Panel::OnDestroy() {
    Destroy();
}

// Ends only the subscription to the picture store. The panel's object itself stays.
void Play_Selfie_Panel::Destroy() {
    Pictures::OnPicturesUpdated.Remove(this, &Self::PopulateGallery);
}

// The screen opens on the shutter, whatever mode it was left in.
void Play_Selfie_Panel::OnOpened() {
    m_GalleryMode = false;
    ApplyGalleryMode();
}

void Play_Selfie_Panel::ToggleGalleryMode() {
    m_GalleryMode = !m_GalleryMode;
    ApplyGalleryMode();
}

void Play_Selfie_Panel::ActivateGalleryMode() {
    // Applying the mode again would clear the current selection.
    if (m_GalleryMode)
        return;
    m_GalleryMode = true;
    ApplyGalleryMode();
}

void Play_Selfie_Panel::ApplyGalleryMode() {
    for (const Ref<SceneObject>& object : m_GalleryObjects)
        if (object)
            object->SetActive(m_GalleryMode);
    // Entering the gallery starts with no picture chosen. Leaving it keeps the selection.
    if (m_GalleryMode)
        Select({});
}

void Play_Selfie_Panel::ExitSelfieMode() {
    if (const Ref<SelfieCamera> camera = SelfieCamera::Instance())
        camera->SetSwitchedOn(false);
}

void Play_Selfie_Panel::TakePicture() {
    const Ref<SelfieCamera> camera = SelfieCamera::Instance();
    if (!camera)
        return Log::Warning("There is no selfie camera on this island");
    // Stays off until GetUploadResponse, so a second picture cannot be sent from this button
    // meanwhile. The missing camera is handled before this, as no answer would come to switch the
    // button on again.
    m_SelfieButton->SetInteractable(false);
    SelfieCamera::NotifySelfieTaken();
    const Ref<Texture> picture = camera->TakePicture();
    Pictures::Instance()->UploadPicture(picture, PictureType::Selfie,
                                        {this, &Self::GetUploadResponse});
    if (const Ref<World::FadeManager> fader = World::FadeManager::Instance())
        fader->Fade(0, 1);
    // These count the taking of the picture, so an upload that fails later does not undo them.
    AdobeAnalyticsActions::OnPictureTaken();
    TrophyProgress::Add("FIRST_SELFIE");
    DailyGoalsManager::Add("TAKE_SELFIE");
    m_SelfieLoadingAnimation->SetActive(true);
    m_SelfieLoadingAnimation->SetAsLastSibling();
}

// Success and failure both end the wait: the button works again and the loading animation goes. No
// tile is made here, as tiles come only from PopulateGallery.
void Play_Selfie_Panel::GetUploadResponse(const ServerRequest&, const ServerResponse& response) {
    if (m_SelfieButton)
        m_SelfieButton->SetInteractable(true);
    if (response->hasError()) {
        // A full gallery is told to the player and not logged; any other error is only logged.
        if (response->ErrorCode == GalleryFullCode)
            m_GalleryFullPopup->SetActive(true);
        else
            Log::Error("{}\n{}", response->Error, response->Body);
    }
    m_SelfieLoadingAnimation->SetActive(false);
}

// Builds the gallery from nothing each time, so it can serve both as the first fill and as the
// handler of store changes.
void Play_Selfie_Panel::PopulateGallery() {
    for (const Ref<Play_Selfie>& selfie : m_Selfies)
        if (selfie)
            DestroyNow(selfie->GetObject());
    m_Selfies.clear();
    for (const auto& [name, picture] : Pictures::Instance()->All()) {
        const Ref<Play_Selfie> selfie = Instantiate<Play_Selfie>(m_SelfieTemplate, m_SelfieParent);
        // The store's key becomes the tile's picture name, which DeleteSelected later sends to the
        // server.
        selfie->Initialize(picture, name, this);
        m_Selfies.push_back(selfie);
    }
}

// An empty reference clears the preview and hides the selection's object. The sprite is read once,
// at the moment of choosing.
void Play_Selfie_Panel::Select(Ref<Play_Selfie> selfie) {
    m_SelectedSelfie = selfie;
    m_SelfiePreview->SetSprite(selfie && selfie->Picture() ? selfie->Picture()->GetSprite()
                                                           : Ref<Sprite>());
    m_SelectedSelfieObject->SetActive(bool(selfie));
}

void Play_Selfie_Panel::DeleteSelected() {
    const Ref<Play_Selfie> selfie = m_SelectedSelfie;
    if (!selfie || selfie->IsBeingDeleted())
        return;
    selfie->SetToDelete();
    selfie->SetSelfieButtonActive(false);
    // The callback holds its own reference to the tile, because the selection is cleared below and
    // may be another tile when the answer comes.
    R2UServerManager::Pictures_DeletePicture(
        selfie->GetPictureName(),
        {this, [this, selfie](const ServerRequest&, const ServerResponse& response) {
             OnDeleteAnswered(selfie, response);
         }});
    Select({});
}

void Play_Selfie_Panel::OnDeleteAnswered(Ref<Play_Selfie> selfie, const ServerResponse& response) {
    // The gallery may have been rebuilt while the request was under way, and the tile destroyed
    // with it.
    if (!selfie)
        return;
    if (response->hasError()) {
        selfie->SetToError();
        Log::Error("{}", response->Error);
        return;
    }
    // A copy, because GetPictureName returns a reference into the tile, which is destroyed before
    // the name is used.
    const std::string name = selfie->GetPictureName();
    std::erase(m_Selfies, selfie);
    // Qualified, because the panel's own Destroy, which takes no argument, hides the engine's
    // function here.
    Engine::Destroy(selfie->GetObject());
    Pictures::Instance()->Forget(name);
}

}
