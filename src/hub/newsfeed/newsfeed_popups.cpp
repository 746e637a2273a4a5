/*
 * Runs the small dialogs around a feed post and the overlay that follows a request. Each dialog
 * takes its post or user name in Initialize, which also shows it, and its button handlers then act
 * on that stored value, so Initialize has to come first. The report choice hands its post on to
 * one of two confirmations and closes itself. The overlay is driven by the controller's events
 * instead: it shows a waiting text while a request runs and a closing text once a list update, an
 * error or the timeout ends it.
 */
#include "hub/newsfeed/newsfeed_popups.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/newsfeed/newsfeed_detail_view.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/profile/names/text_reports.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_ReportPopup, Engine::Behaviour, Fields(m_Screen, m_Text),
             Methods(ConfirmReport, Hide))
LUM_DESCRIBE(Hub::Play_Newsfeed_ReportSignaturePopup, Engine::Behaviour, Fields(m_Text),
             Methods(ConfirmReport, Hide))
LUM_DESCRIBE(Hub::Play_Newsfeed_ReportContainer, Engine::Behaviour,
             Fields(m_ReportPopup, m_SignatureReportPopup, m_ReportSignatureButton),
             Methods(ReportPost, ReportUserSignature, Hide))
LUM_DESCRIBE(Hub::Play_Newsfeed_EditDropdown, Engine::Behaviour, Fields(m_Screen, m_EditButton),
             Methods(EditPressed, DeletePressed, BackgroundPressed))
LUM_DESCRIBE_RECORD(Hub::Play_Newsfeed_LoadingOverlay::DisplayStrings,
                    Fields(Type, LoadingString, PostLoadString))
LUM_DESCRIBE(Hub::Play_Newsfeed_LoadingOverlay, Engine::Behaviour,
             Fields(m_OverlayDisplayStrings, m_ErrorDisplayStrings, m_TimeoutMessage,
                    m_TimeoutDuration, m_Root, m_Spinner, m_PostLoadPopup, m_LoadingText,
                    m_PostLoadText),
             Methods(Hide))

namespace Hub {

namespace {

using OverlayStrings = Play_Newsfeed_LoadingOverlay::DisplayStrings;

// The pointer leads into the list itself, so it holds only while the list is unchanged. If two
// entries share a type, the earlier one wins; null means the type has no entry, and both callers
// check for it.
const OverlayStrings* FirstOfType(const std::vector<OverlayStrings>& list,
                                  NewsfeedRequestType type) {
    const auto found = std::ranges::find(list, type, &OverlayStrings::Type);
    return found == list.end() ? nullptr : &*found;
}

}

void Play_Newsfeed_ReportPopup::Initialize(const NewsfeedPostModel::Pointer& post) {
    GetObject()->SetActive(true);
    m_Post = post;
    m_Text->SetText("Are you sure you want to report\n" + post->Title + "?");
}

void Play_Newsfeed_ReportPopup::ConfirmReport() {
    // A comic's report carries the post's content as well as its id; for other types the id is
    // enough. With no post nothing is sent, but the popup still closes.
    if (m_Post && m_Post->ContentType == NewsfeedContentType::Comic)
        m_Screen->GetController()->ReportComic(m_Post->PostId, m_Post->Content);
    else if (m_Post)
        m_Screen->GetController()->ReportPost(m_Post->PostId);
    Hide();
    // As a deleted one, a reported post leaves the feed: its page closes behind the thanks.
    m_Screen->CheckForPreOpenedDetailView();
}

void Play_Newsfeed_ReportPopup::Hide() {
    GetObject()->SetActive(false);
}

void Play_Newsfeed_ReportSignaturePopup::Initialize(const std::string& userName) {
    GetObject()->SetActive(true);
    // The popup keeps its own copy of the name, because the report is sent later, when the player
    // confirms.
    m_UserName = userName;
    m_Text->SetText("Are you sure you want to report " + userName + "'s signature?");
}

void Play_Newsfeed_ReportSignaturePopup::ConfirmReport() {
    ReportSignature.Report(m_UserName);
    Hide();
}

void Play_Newsfeed_ReportSignaturePopup::Hide() {
    GetObject()->SetActive(false);
}

void Play_Newsfeed_ReportContainer::Initialize(const NewsfeedPostModel::Pointer& post) {
    m_Post = post;
    // Both confirmations close first, so that one left open for an earlier post cannot be
    // confirmed beside the new choice.
    m_ReportPopup->Hide();
    m_SignatureReportPopup->Hide();
    // This asks the same object that the signature popup reports to, so an author it counts as
    // reported cannot be picked again.
    m_ReportSignatureButton->SetInteractable(!ReportSignature.HasBeenReported(post->UserName));
    GetObject()->SetActive(true);
}

void Play_Newsfeed_ReportContainer::ReportPost() {
    // The confirmation holds its own pointer to the post, so it goes on working after this choice
    // has hidden.
    m_ReportPopup->Initialize(m_Post);
    Hide();
}

void Play_Newsfeed_ReportContainer::ReportUserSignature() {
    m_SignatureReportPopup->Initialize(m_Post->UserName);
    Hide();
}

void Play_Newsfeed_ReportContainer::Hide() {
    GetObject()->SetActive(false);
}

void Play_Newsfeed_EditDropdown::Initialize(const NewsfeedPostModel::Pointer& post) {
    m_Post = post;
    if (m_EditButton)
        m_EditButton->SetInteractable(post->ContentType != NewsfeedContentType::Poll);
    GetObject()->SetActive(true);
}

void Play_Newsfeed_EditDropdown::EditPressed() {
    GetObject()->SetActive(false);
    // Videos share the status editor with the text types. A comic needs its comic data to open the
    // comic editor; without it, as with a poll, the menu just closes and the check below still
    // runs.
    switch (m_Post->ContentType) {
    case NewsfeedContentType::Status:
    case NewsfeedContentType::Video:
    case NewsfeedContentType::Roleplay:
    case NewsfeedContentType::Fiction:
        m_Screen->ShowEditStatusScreen(m_Post);
        break;
    case NewsfeedContentType::Comic:
        if (m_Post->Comic)
            m_Screen->EditComicPost(m_Post->Comic, m_Post);
        break;
    default:
        break;
    }
    m_Screen->CheckForPreOpenedDetailView();
}

void Play_Newsfeed_EditDropdown::DeletePressed() {
    GetObject()->SetActive(false);
    m_Screen->GetController()->DeletePost(m_Post->PostId);
    m_Screen->CheckForPreOpenedDetailView();
}

void Play_Newsfeed_EditDropdown::BackgroundPressed() {
    GetObject()->SetActive(false);
}

void Play_Newsfeed_LoadingOverlay::Initialise(Ref<NewsfeedController> controller) {
    // A controller that is already set means the three handlers are in place; going on would add
    // them a second time.
    if (m_Controller)
        return;
    m_Controller = controller;
    controller->OnRequestSent.Add(this, &Play_Newsfeed_LoadingOverlay::Show);
    controller->OnResponseError.Add(this, &Play_Newsfeed_LoadingOverlay::ShowError);
    controller->OnPostListUpdated.Add(this, &Play_Newsfeed_LoadingOverlay::OnListUpdated);
    m_Root->SetActive(false);
}

// A type without an entry in the strings leaves everything as it is, so such a request neither
// opens the overlay nor disturbs one that is waiting.
void Play_Newsfeed_LoadingOverlay::Show(NewsfeedRequestType type) {
    const OverlayStrings* strings = FirstOfType(m_OverlayDisplayStrings, type);
    if (!strings)
        return;
    m_Type = type;
    m_LoadingText->SetText(strings->LoadingString);
    m_PostLoadText->SetText(strings->PostLoadString);
    m_Root->SetActive(true);
    ShowDone(false);
    // The wait starts from zero for each request shown, so a second one gets the full timeout even
    // if the first had used up part of it.
    m_Counter = 0;
    m_IsLoading = true;
}

void Play_Newsfeed_LoadingOverlay::ShowError(NewsfeedRequestType type) {
    // Only an error for the request on display counts. Once the load has ended, say by timeout, a
    // late error cannot replace the message the player is reading.
    if (m_Type != type || !m_IsLoading)
        return;
    if (const OverlayStrings* strings = FirstOfType(m_ErrorDisplayStrings, type))
        m_PostLoadText->SetText(strings->PostLoadString);
    else
        Log::Warning("[Newsfeed Loading Overlay] No error strings found for type {}",
                     EnumName(type));
    CompleteLoad();
}

// List update, error and timeout all end here, and the guard lets the first of them win. It also
// keeps a list update that comes while nothing is loading from bringing up the popup. The root
// stays active so that the result can be read until Hide.
void Play_Newsfeed_LoadingOverlay::CompleteLoad() {
    if (!m_IsLoading)
        return;
    ShowDone(true);
    m_IsLoading = false;
}

// "Sending..." and the hourglass give way to what came of it, so that the two never show together.
void Play_Newsfeed_LoadingOverlay::ShowDone(bool done) {
    m_LoadingText->GetObject()->SetActive(!done);
    m_Spinner->SetActive(!done);
    m_PostLoadText->GetObject()->SetActive(done);
    m_PostLoadPopup->SetActive(done);
}

void Play_Newsfeed_LoadingOverlay::Hide() {
    m_Root->SetActive(false);
}

void Play_Newsfeed_LoadingOverlay::OnFrame() {
    if (!m_IsLoading)
        return;
    m_Counter += Time::Delta();
    // The limit has to be passed, not just reached: with the default of 20 and frames of 0.5, the
    // 40th frame gives exactly 20 and waits, and the 41st gives 20.5 and ends the load.
    if (m_Counter > m_TimeoutDuration) {
        m_PostLoadText->SetText(m_TimeoutMessage);
        CompleteLoad();
    }
}

void Play_Newsfeed_LoadingOverlay::OnDestroy() {
    if (!m_Controller)
        return;
    // The controller may outlive the overlay, so its events must let go of the handlers before the
    // overlay is gone.
    m_Controller->OnRequestSent.Remove(this, &Play_Newsfeed_LoadingOverlay::Show);
    m_Controller->OnResponseError.Remove(this, &Play_Newsfeed_LoadingOverlay::ShowError);
    m_Controller->OnPostListUpdated.Remove(this, &Play_Newsfeed_LoadingOverlay::OnListUpdated);
}

}
