/*
 * Drives the screens on which a player writes a status or a poll, keeps the list of the player's
 * comics, and hands finished work to NewsfeedController. Each creator's ShowScreen prepares its
 * fields and sets m_ToEdit, which decides at publishing between an update and a new post. A status
 * passes through a preview, whose callback stores the text that publishing sends, while a poll is
 * checked and sent in one step. The comic list is rebuilt from the controller's posts whenever its
 * event reports a new one. Initialise has to run first, because it supplies the controller.
 */
#include "hub/newsfeed/newsfeed_creators.h"

#include "backend/login/login_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "hub/circles/groups_screen.h"
#include "hub/comics/comic.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_hashtags.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "ui/dialogs/vyx_dialog.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_CreateStatus, Engine::Behaviour,
             Fields(m_TitleInput, m_StatusInput, m_CharacterCount, m_HeaderText, m_PreviewPanel,
                    m_PreviewText, m_PublishButton, m_Spinner, m_BrandHashtagManager,
                    m_CircleSelector, m_SubmittedPopup, m_Veil, m_CharacterLimit),
             Methods(OnTextUpdated, PreviewStatus, PublishStatus, HidePreview, Close))
LUM_DESCRIBE(Hub::Play_Newsfeed_ComicManager, Engine::Behaviour, Fields(m_SubmittedPopup))
LUM_DESCRIBE(Hub::Play_Newsfeed_CreatePoll, Engine::Behaviour,
             Fields(m_TitleInput, m_QuestionInput, m_OptionInputs, m_RemoveButtons, m_AddButton,
                    m_BrandHashtagManager, m_CircleSelector, m_SubmittedPopup, m_Veil),
             Methods(AddOption, RemoveOption, PublishPoll, Close))

namespace Hub {

namespace {

constexpr std::string_view Untitled = "Untitled";

// The fallback is chosen after the cleaning, so a title that consists only of removed characters
// also becomes "Untitled".
std::string TitleOf(const InputField& input) {
    const std::string title = HelperFunctions::RemoveInvalidPunctuation(input.GetText());
    return title.empty() ? std::string(Untitled) : title;
}

// Takes the reference itself, so that it can serve directly as the predicate over a list of
// inputs. A null input counts as having no words.
bool HasWords(const Ref<InputField>& input) {
    return input && !Strings::IsBlank(input->GetText());
}

/// Closes the creator at once when nothing is written in it, and otherwise once the player says
/// to leave.
void CloseAskingFirst(const Ref<SceneObject>& creator, bool hasWords) {
    // The lambda holds its own copy of the reference, because the player may answer after this
    // function has returned.
    vyxDialog::AskBeforeLeaving(hasWords, "Stop writing?", "What you wrote will be lost.",
                                "Keep writing",
                                {creator, [creator] { creator->SetActive(false); }});
}

std::string HeaderOf(NewsfeedContentType type) {
    switch (type) {
    case NewsfeedContentType::Roleplay:
        return "Start a Roleplay";
    case NewsfeedContentType::Fiction:
        return "Share Your Story";
    default:
        return "Write a Post";
    }
}

// A null object is skipped, so a creator works without a veil, popup or spinner.
void SetCreatorShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// The circle that a creator's selector shows for a post: the post's own, or none.
void ShowCircleOf(const Ref<GroupSelectorButton>& selector,
                  const NewsfeedPostModel::Pointer& post) {
    if (!selector)
        return;
    // Both an id and a name are needed: a post with an id but an empty name shows no circle. The
    // selector is set even then, which clears the choice left from the previous post.
    std::optional<CircleModel> circle;
    if (post && post->CircleID && !post->CircleName.empty())
        circle = CircleModel{.circleId = post->CircleID, .circleName = post->CircleName};
    selector->SetSelectedCircle(circle);
}

// A missing selector and an empty selection give the same result, a post without a circle.
std::optional<CircleModel> SelectedCircle(const Ref<GroupSelectorButton>& selector) {
    return selector ? selector->GetSelectedCircle() : std::nullopt;
}

}

void Play_Newsfeed_CreateStatus::Initialise(Ref<Play_Newsfeed_UIScreen> screen,
                                            Ref<NewsfeedController> controller) {
    m_Screen = screen;
    m_Controller = controller;
    m_BrandHashtagManager->Initialise(screen);
    OnTextUpdated();
}

void Play_Newsfeed_CreateStatus::Open(NewsfeedContentType type) {
    ShowScreen(type, nullptr);
}

// The post must not be null, since its type is read before ShowScreen gets to test it.
void Play_Newsfeed_CreateStatus::Edit(const NewsfeedPostModel::Pointer& post) {
    ShowScreen(post->ContentType, post);
}

void Play_Newsfeed_CreateStatus::ShowScreen(NewsfeedContentType type,
                                            const NewsfeedPostModel::Pointer& post) {
    GetObject()->SetActive(true);
    m_TitleInput->SetText("");
    m_StatusInput->SetText("");
    SetCreatorShown(m_PreviewPanel, false);
    // Assigned for a new post too: the null drops the post edited last, which publishing would
    // otherwise overwrite.
    m_ToEdit = post;
    m_Type = type;
    m_HeaderText->SetText(HeaderOf(type));
    ShowCircleOf(m_CircleSelector, post);
    if (post) {
        m_TitleInput->SetText(post->Title);
        m_StatusInput->SetText(NewsfeedLinkUtility::ConvertForEditing(post->GetContent()));
        m_BrandHashtagManager->ToggleHashtag(post->Brand);
    }
    OnTextUpdated();
}

// Decoding first makes the count one of code points, not bytes: "né" takes three bytes in UTF-8
// but counts as 2.
void Play_Newsfeed_CreateStatus::OnTextUpdated() {
    m_CharacterCount->SetText(
        fmt::format("{}/{}", Utf8::Decode(m_StatusInput->GetText()).size(), m_CharacterLimit));
}

// Without a brand the hashtag menu opens in place of the preview, so the player has to choose one
// before going on.
void Play_Newsfeed_CreateStatus::PreviewStatus() {
    if (m_BrandHashtagManager->SelectedBrand().empty())
        return m_BrandHashtagManager->ShowHideHashtagMenu(true);
    if (m_StatusInput->GetText().empty())
        return;
    SetCreatorShown(m_PreviewPanel, true);
    // Until OnPreviewReady runs, m_FinalText still holds the text of an earlier preview, so
    // publishing is blocked for that time.
    m_PublishButton->SetInteractable(false);
    SetCreatorShown(m_Spinner, true);
    m_PreviewText->SetText("");
    NewsfeedLinkUtility::AddLinkTitles(m_StatusInput->GetText(),
                                       {this, &Play_Newsfeed_CreateStatus::OnPreviewReady});
}

// Keeps the plain text for publishing and gives the rich text to the preview alone, so the display
// markup stays out of the post.
void Play_Newsfeed_CreateStatus::OnPreviewReady(const std::string& text) {
    m_FinalText = text;
    m_PreviewText->SetText(
        NewsfeedLinkUtility::ConvertToRichText(text, std::string(NewsfeedPostModel::LinkColour)));
    SetCreatorShown(m_Spinner, false);
    m_PublishButton->SetInteractable(true);
}

void Play_Newsfeed_CreateStatus::HidePreview() {
    SetCreatorShown(m_PreviewPanel, false);
}

// Sends m_FinalText rather than the input's text, so what is typed after a preview goes out only
// once it has been previewed again.
void Play_Newsfeed_CreateStatus::PublishStatus() {
    const std::string title = TitleOf(*m_TitleInput);
    m_FinalText = HelperFunctions::RemoveInvalidPunctuation(m_FinalText);
    const std::string brand = m_BrandHashtagManager->SelectedBrand();
    const std::optional<CircleModel> circle = SelectedCircle(m_CircleSelector);
    const std::optional<int64_t> circleId = circle ? circle->circleId : std::nullopt;
    const std::string circleName = circle ? circle->circleName : "";
    if (m_ToEdit) {
        m_Controller->UpdateStatus(title, m_FinalText, brand, m_ToEdit, circleId, circleName);
        // The held post is changed as well, so whoever shares this pointer sees the new title,
        // text and brand without a fetch. Content is stored as JSON, hence the wrapping of the
        // text.
        m_ToEdit->Title = title;
        m_ToEdit->Content = NewsfeedTextContentModel::GetJsonFromTextContentModel({m_FinalText});
        m_ToEdit->Brand = brand;
    } else {
        m_Controller->CreateStatus(title, m_FinalText, brand, m_Type, circleId, circleName);
    }
    SetCreatorShown(GetObject(), false);
    SetCreatorShown(m_SubmittedPopup, true);
}

// The veil follows the creator's active state, so publishing and closing need not hide it
// themselves.
void Play_Newsfeed_CreateStatus::OnEnable() {
    SetCreatorShown(m_Veil, true);
}

void Play_Newsfeed_CreateStatus::OnDisable() {
    SetCreatorShown(m_Veil, false);
}

void Play_Newsfeed_CreateStatus::Close() {
    CloseAskingFirst(GetObject(), HasWords(m_TitleInput) || HasWords(m_StatusInput));
}

void Play_Newsfeed_CreatePoll::Initialise(Ref<Play_Newsfeed_UIScreen> screen,
                                          Ref<NewsfeedController> controller) {
    m_Screen = screen;
    m_Controller = controller;
    m_BrandHashtagManager->Initialise(screen);
}

void Play_Newsfeed_CreatePoll::Open() {
    ShowScreen(nullptr);
}

void Play_Newsfeed_CreatePoll::ShowScreen(const NewsfeedPostModel::Pointer& post) {
    GetObject()->SetActive(true);
    m_ToEdit = post;
    m_TitleInput->SetText(post ? post->Title : "");
    m_QuestionInput->SetText("");
    if (post)
        m_BrandHashtagManager->ToggleHashtag(post->Brand);
    ShowCircleOf(m_CircleSelector, post);
    m_PollOptionCount = MinOptions;
    // Hidden inputs are emptied too, so that AddOption later uncovers a blank one.
    for (const Ref<InputField>& input : m_OptionInputs)
        input->SetText("");
    ShowOptions();
}

// Derives all visibility from m_PollOptionCount, so it must run after each change to it. With four
// inputs and a count of 3 above the minimum, inputs 0 to 2 show with their remove buttons and the
// add button stays; at 4 the add button goes. At the minimum no remove button shows.
void Play_Newsfeed_CreatePoll::ShowOptions() {
    for (size_t i = 0; i < m_OptionInputs.size(); ++i)
        m_OptionInputs[i]->GetObject()->SetActive(int(i) < m_PollOptionCount);
    for (size_t i = 0; i < m_RemoveButtons.size(); ++i)
        m_RemoveButtons[i]->SetActive(m_PollOptionCount > MinOptions && int(i) < m_PollOptionCount);
    SetCreatorShown(m_AddButton, m_PollOptionCount < int(m_OptionInputs.size()));
}

void Play_Newsfeed_CreatePoll::AddOption() {
    if (m_PollOptionCount < int(m_OptionInputs.size()))
        ++m_PollOptionCount;
    ShowOptions();
}

// The inputs stay where they are and only their texts move. Removing index 1 from A, B, C, D
// copies C and D one place down, leaving A, C, D and an emptied fourth input.
void Play_Newsfeed_CreatePoll::RemoveOption(int index) {
    if (m_PollOptionCount <= MinOptions || index < 0 || index >= m_PollOptionCount)
        return;
    for (int i = index; i + 1 < m_PollOptionCount; ++i)
        m_OptionInputs[i]->SetText(m_OptionInputs[i + 1]->GetText());
    --m_PollOptionCount;
    // After the decrement the count is the index of the input about to be hidden. Its text was
    // already copied down, and would reappear with the next AddOption if left there.
    m_OptionInputs[m_PollOptionCount]->SetText("");
    ShowOptions();
}

// Nothing is sent until every check has passed. An empty question or visible answer, measured
// after cleaning, ends the attempt and leaves the creator open with its texts intact.
void Play_Newsfeed_CreatePoll::PublishPoll() {
    if (m_BrandHashtagManager->SelectedBrand().empty())
        return m_BrandHashtagManager->ShowHideHashtagMenu(true);
    NewsfeedPollModel poll{
        .Question = HelperFunctions::RemoveInvalidPunctuation(m_QuestionInput->GetText())};
    if (poll.Question.empty())
        return;
    // Stops at the count, so the hidden, empty inputs do not block the poll.
    for (int i = 0; i < m_PollOptionCount; ++i) {
        const std::string answer =
            HelperFunctions::RemoveInvalidPunctuation(m_OptionInputs[i]->GetText());
        if (answer.empty())
            return;
        poll.Answers.push_back(answer);
    }
    const std::string title = TitleOf(*m_TitleInput);
    const std::string brand = m_BrandHashtagManager->SelectedBrand();
    const std::optional<CircleModel> circle = SelectedCircle(m_CircleSelector);
    const std::optional<int64_t> circleId = circle ? circle->circleId : std::nullopt;
    const std::string circleName = circle ? circle->circleName : "";
    if (m_ToEdit)
        m_Controller->UpdatePoll(title, poll, brand, m_ToEdit, circleId, circleName);
    else
        m_Controller->CreatePoll(title, poll, brand, circleId, circleName);
    SetCreatorShown(GetObject(), false);
    SetCreatorShown(m_SubmittedPopup, true);
}

void Play_Newsfeed_CreatePoll::OnEnable() {
    SetCreatorShown(m_Veil, true);
}

void Play_Newsfeed_CreatePoll::OnDisable() {
    SetCreatorShown(m_Veil, false);
}

// Testing all the inputs is enough, as hidden options are kept empty by ShowScreen and
// RemoveOption.
void Play_Newsfeed_CreatePoll::Close() {
    CloseAskingFirst(GetObject(), HasWords(m_TitleInput) || HasWords(m_QuestionInput) ||
                                      std::ranges::any_of(m_OptionInputs, HasWords));
}

// May be called again: the listener is first taken off the earlier controller, so that one event
// does not refresh the list twice.
void Play_Newsfeed_ComicManager::Initialise(Ref<NewsfeedController> controller) {
    if (m_Controller)
        m_Controller->OnPostListUpdated.Remove(this, &Play_Newsfeed_ComicManager::RefreshComicList);
    m_Controller = controller;
    m_Controller->OnPostListUpdated.Add(this, &Play_Newsfeed_ComicManager::RefreshComicList);
    // Fills the list at once from posts fetched before the listener was added.
    RefreshComicList(true);
}

// The event refers to this object, so it must be dropped before the object goes.
void Play_Newsfeed_ComicManager::OnDestroy() {
    if (m_Controller)
        m_Controller->OnPostListUpdated.Remove(this, &Play_Newsfeed_ComicManager::RefreshComicList);
}

// Each rebuild parses new Comic objects, so a ComicPointer taken before it no longer matches an
// entry in GetModelForComic. When logged out, the list ends up empty and listeners are still told.
void Play_Newsfeed_ComicManager::RefreshComicList(bool changed) {
    if (!changed)
        return;
    m_Comics.clear();
    if (LoginManager::IsLoggedIn()) {
        for (const NewsfeedPostModel::Pointer& post : m_Controller->GetMyComicPosts()) {
            // Parsing is done per post, so one unreadable comic is logged and left out while the
            // others still load.
            try {
                m_Comics.emplace_back(post, std::make_shared<ComicCreation::Comic>(
                                                NewsfeedController::JsonToComic(post->Content)));
            } catch (const std::runtime_error&) {
                Log::Error("Comic \"{}\" failed to load from json data", post->Title);
            }
        }
    }
    OnComicListUpdated();
}

void Play_Newsfeed_ComicManager::SaveComic(const ComicPointer& comic,
                                           const NewsfeedPostModel::Pointer& post,
                                           const std::string& brand, bool,
                                           std::optional<int64_t> circleId,
                                           const std::string& circleName) {
    if (!comic)
        return;
    // Compared by PostId, since the same post may be held through a different object.
    const bool isHeld = post && std::ranges::any_of(m_Comics, [&post](const auto& entry) {
                            return entry.first->PostId == post->PostId;
                        });
    // Only a listed post that is no draft is updated, and it keeps its own brand. A draft, an
    // unlisted post or none at all leads to a new post under the brand passed in.
    if (isHeld && !post->IsDraft)
        m_Controller->UpdateComic(*comic, post->Brand, post, circleId, circleName);
    else
        m_Controller->CreateComic(*comic, brand, circleId, circleName);
    SetCreatorShown(m_SubmittedPopup, true);
}

bool Play_Newsfeed_ComicManager::HasComic(const std::string& name) const {
    return std::ranges::any_of(m_Comics,
                               [&name](const auto& entry) { return entry.second->name == name; });
}

// Finds the entry by pointer identity, so an equal copy of a comic gives null.
NewsfeedPostModel::Pointer
Play_Newsfeed_ComicManager::GetModelForComic(const ComicPointer& comic) const {
    const auto entry = std::ranges::find(m_Comics, comic, &decltype(m_Comics)::value_type::second);
    return entry == m_Comics.end() ? nullptr : entry->first;
}

// A comic without a post in the list counts as a draft.
bool Play_Newsfeed_ComicManager::IsComicDraft(const ComicPointer& comic) const {
    const NewsfeedPostModel::Pointer post = GetModelForComic(comic);
    return !post || post->IsDraft;
}

}
