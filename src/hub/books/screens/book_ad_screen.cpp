/*
 * Drives the screens that present a single book, plus a small timer text. The advert screen is
 * bound once to a controller, reads title, cover and excerpts from it in OpenBookAd, and passes
 * button clicks back through the controller's events. If the cover is not there yet, a routine
 * polls for it until ShowCover marks it as shown. The info panel is filled anew for each stand and
 * keeps the camera and close action it was given until its back button is clicked.
 */
#include "hub/books/screens/book_ad_screen.h"

#include "core/helpers/helper_functions.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "hub/books/advert/book_ad_controller.h"
#include "hub/books/excerpts/audio_book_excerpt_manager.h"
#include "hub/books/screens/book_card.h"

LUM_DESCRIBE(Hub::Play_BookAd_UIScreen, Engine::Behaviour,
             Fields(m_BookTitleText, m_BookAuthorText, m_BookDescription, m_BookImage, m_ReadButton,
                    m_ListenButton, m_PauseButton, m_QuitButton, m_ButtonLayout, m_BookLoadingImage,
                    m_ListenRewardObject, m_ListenReward),
             Watched(isInitialised, hasBookCover))
LUM_DESCRIBE(Hub::Play_BookInfo_Panel, Engine::Behaviour,
             Fields(m_BookCoverParent, m_BookCover, m_BookTitle, m_BookDescription, m_BookAuthor,
                    m_BookDescriptionViewport, m_BackButton, m_VerticalScrollbar),
             Methods(BackButtonClicked))
LUM_DESCRIBE(Hub::Play_BookInfo_UIScreen, Ui::GenericTween_UIScreen,
             Fields(m_BookCover, m_BookTitle, m_BookDescription))
LUM_DESCRIBE(Hub::BookBoxTimerScreen, Engine::Behaviour, Fields(m_SearchTimerText))

namespace Hub {

namespace {

void Show(const Ref<Button>& button, bool shown) {
    if (button)
        button->GetObject()->SetActive(shown);
}

// Only the exact tag <br> becomes a line break; other spellings of it stay in the text.
std::string WithPlainBreaks(const std::string& text) {
    return Strings::Replace(text, "<br>", "\n");
}

}

void Play_BookAd_UIScreen::Initialise(Ref<BookAdController> controller) {
    // The exchange makes this a one-time step: later calls return at once and keep the first
    // controller, so no button gets its listener twice.
    if (std::exchange(isInitialised, true))
        return;
    m_BookAdController = controller;
    if (m_ReadButton)
        m_ReadButton->OnClick.Add(this, &Play_BookAd_UIScreen::OnReadClicked);
    if (m_ListenButton)
        m_ListenButton->OnClick.Add(this, &Play_BookAd_UIScreen::OnListenClicked);
    if (m_PauseButton)
        m_PauseButton->OnClick.Add(this, &Play_BookAd_UIScreen::OnPauseClicked);
    if (m_QuitButton)
        m_QuitButton->OnClick.Add(this, &Play_BookAd_UIScreen::OnQuitClicked);
}

void Play_BookAd_UIScreen::OnEnable() {
    if (m_ButtonLayout)
        Core::HelperFunctions::CallFunctionDelayed(
            ButtonLayoutDelay, {this, &Play_BookAd_UIScreen::EnableButtonLayout});
}

void Play_BookAd_UIScreen::EnableButtonLayout() {
    m_ButtonLayout->SetEnabled(true);
}

void Play_BookAd_UIScreen::OnDestroy() {
    for (const Ref<Button>& button : {m_ReadButton, m_ListenButton, m_PauseButton, m_QuitButton})
        if (button)
            button->OnClick.RemoveAll();
    Destroy(std::exchange(m_Cover, {}));
}

void Play_BookAd_UIScreen::ShowCover(Ref<Texture> cover) {
    // The namespace is spelled out because the method of the same name would otherwise hide the
    // free function.
    Hub::ShowCover(m_BookImage, cover, m_Cover);
    // Ends the loop in FetchBookCover and keeps OpenBookAd from starting another one.
    hasBookCover = true;
    if (m_BookLoadingImage)
        m_BookLoadingImage->SetActive(false);
}

// Can run again for the same screen, so it sets the buttons afresh each time. A missing book and a
// missing entity are separate cases: the first leaves the texts as they are, the second hides the
// excerpt buttons and the reward.
void Play_BookAd_UIScreen::OpenBookAd() {
    if (!m_BookAdController)
        return;
    const std::optional<BookModel> book = m_BookAdController->GetBookAdInfo();
    const std::optional<BookEntityModel> entity = m_BookAdController->GetBookEntity();
    const Ref<Texture> cover = m_BookAdController->GetBookTexture();
    m_BookAdController->GetBookURL();
    if (m_BookAuthorText)
        m_BookAuthorText->GetObject()->SetActive(false);
    if (book) {
        if (m_BookTitleText)
            m_BookTitleText->SetText(book->title);
        if (m_BookDescription && !book->tradeLongDescription.empty())
            m_BookDescription->SetText(CleanBookDescription(book->tradeLongDescription, false));
    } else {
        Log::Warning("[Play_BookAd_UIScreen] Book not found");
    }
    if (cover) {
        // A cover that is ready is shown at once. Polling starts only when there is a book to wait
        // for and no cover has been shown before.
        ShowCover(cover);
    } else if (book && !hasBookCover) {
        if (m_BookLoadingImage)
            m_BookLoadingImage->SetActive(true);
        StartRoutine(FetchBookCover());
    }
    if (!entity) {
        for (const Ref<Button>& button : {m_ListenButton, m_PauseButton, m_ReadButton})
            Show(button, false);
        if (m_ListenRewardObject)
            m_ListenRewardObject->SetActive(false);
        return;
    }
    const bool hasAudio = !entity->AUDIOBOOK.empty();
    // Each excerpt button depends on its own field of the entity: a book with a PDF but no audio
    // shows Read and hides Listen.
    Show(m_ListenButton, hasAudio);
    // Listen and Pause share one state and are never meant to show together; the screen opens as
    // not playing.
    Show(m_PauseButton, false);
    const Ref<AudioBookExcerptManager> player = AudioBookExcerptManager::Instance();
    // The reward is offered only while this book's excerpt has not been heard to the end. A reward
    // of 5 is written as +5.
    const bool showsReward = hasAudio && !player->HasAudioExcerptBeenCompleted(entity->ID);
    if (m_ListenRewardObject)
        m_ListenRewardObject->SetActive(showsReward);
    if (showsReward && m_ListenReward)
        m_ListenReward->SetText(fmt::format("+{}", player->CompletionTokenReward()));
    Show(m_ReadButton, !entity->PDF.empty());
}

// Asks the controller again after each pause. After a success it waits once more, then finds
// hasBookCover set and ends.
Routine Play_BookAd_UIScreen::FetchBookCover() {
    while (!hasBookCover) {
        if (const Ref<Texture> cover = m_BookAdController->GetBookTexture())
            ShowCover(cover);
        co_await RealSeconds(CoverPollSeconds);
    }
}

void Play_BookAd_UIScreen::OnReadClicked() {
    if (m_BookAdController && m_BookAdController->OnReadButton.HasListeners())
        m_BookAdController->OnReadButton();
}

// The buttons change before the controller hears of the click. The reward hidden here does not
// come back with Pause; only OpenBookAd works it out again.
void Play_BookAd_UIScreen::OnListenClicked() {
    Show(m_ListenButton, false);
    if (m_ListenRewardObject)
        m_ListenRewardObject->SetActive(false);
    Show(m_PauseButton, true);
    if (m_BookAdController && m_BookAdController->OnListenButton.HasListeners())
        m_BookAdController->OnListenButton();
}

void Play_BookAd_UIScreen::OnPauseClicked() {
    Show(m_ListenButton, true);
    Show(m_PauseButton, false);
    if (m_BookAdController && m_BookAdController->OnPauseButton.HasListeners())
        m_BookAdController->OnPauseButton();
}

void Play_BookAd_UIScreen::OnQuitClicked() {
    if (m_BookAdController && m_BookAdController->OnQuitButton.HasListeners())
        m_BookAdController->OnQuitButton();
}

void Play_BookInfo_Panel::SetBookInformation(Ref<Sprite> cover, const std::string& title,
                                             const std::string& description,
                                             const std::string& authorText,
                                             Ref<Viewpoint> virtualCamera, Action<> closeAction) {
    if (cover && m_BookCover)
        m_BookCover->SetSprite(cover);
    // With no cover the whole frame is hidden, so the sprite left from an earlier book does not
    // show.
    if (m_BookCoverParent)
        m_BookCoverParent->SetActive(cover != nullptr);
    if (m_BookTitle)
        m_BookTitle->SetText(title);
    if (m_BookDescription)
        m_BookDescription->SetText(WithPlainBreaks(description));
    if (m_BookAuthor)
        m_BookAuthor->SetText(authorText);
    // Replaced at each call, while the button's listener is added only once. That one listener
    // reads both members when clicked, so it acts for the latest stand.
    m_closeAction = std::move(closeAction);
    m_VirtualCamera = virtualCamera;
    if (m_BackButton) {
        m_BackButton->SetInteractable(true);
        if (!std::exchange(m_HasInitialised, true))
            m_BackButton->OnClick.Add(this, &Play_BookInfo_Panel::BackButtonClicked);
    }
    StartRoutine(ResetContent());
}

// Switches the description's viewport off and on again, each in a physics step of its own, after
// the new text has been set. The scrollbar becomes usable only at the end.
Routine Play_BookInfo_Panel::ResetContent() {
    co_await NextPhysicsStep();
    if (m_BookDescriptionViewport)
        m_BookDescriptionViewport->SetActive(false);
    co_await NextPhysicsStep();
    if (m_BookDescriptionViewport)
        m_BookDescriptionViewport->SetActive(true);
    if (m_VerticalScrollbar)
        m_VerticalScrollbar->SetInteractable(true);
}

// The camera goes off first, then the caller's action does the rest. For an information stand that
// closes the screen and gives the player control again.
void Play_BookInfo_Panel::BackButtonClicked() {
    if (m_VirtualCamera)
        m_VirtualCamera->SetEnabled(false);
    if (m_closeAction)
        m_closeAction();
}

void Play_BookInfo_UIScreen::SetBookInformation(Ref<Sprite> cover, const std::string& title,
                                                const std::string& description) {
    // Unlike the panel, this screen passes a null cover on to the image.
    if (m_BookCover)
        m_BookCover->SetSprite(cover);
    if (m_BookTitle)
        m_BookTitle->SetText(title);
    if (m_BookDescription)
        m_BookDescription->SetText(WithPlainBreaks(description));
}

void BookBoxTimerScreen::SetTimerText(float seconds) {
    // Rounds to the nearest whole second, so 2.6 reads 3. In the default rounding mode a half goes
    // to the even number: 2.5 reads 2 and 3.5 reads 4.
    if (m_SearchTimerText)
        m_SearchTimerText->SetText(std::to_string(int(std::nearbyint(seconds))));
}

}
