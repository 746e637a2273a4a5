/*
 * Shows one newsfeed post with its comments, and handles the taps on them. Opening a post fills
 * the view, has the comment list fetch its first page and adds the post to a history that Back
 * walks through. A followed link, from the post's text or from a comment, asks the server for the
 * post and opens it in this same view. Server answers come later through callbacks, so the comment
 * list numbers its openings and drops page answers that belong to an earlier post. Heights are set
 * only after a frame has passed, once texts have been laid out. A new comment has to go through
 * the preview, which supplies the text that is posted.
 */
#include "hub/newsfeed/newsfeed_detail_view.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_poll_detail.h"
#include "hub/newsfeed/newsfeed_popups.h"
#include "hub/newsfeed/newsfeed_post_cell.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/progress/trophies/trophy_progress.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_Comment, Engine::Behaviour,
             Fields(m_Text, m_UserNameText, m_AgeText, m_Avatar, m_MinHeight, m_BaseHeight),
             Methods(ReportComment, OnClick, OnUserClicked))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView_Comments, Engine::Behaviour,
             Fields(m_CommentCountText, m_CellParent, m_CellTemplate, m_LoadingObject,
                    m_EmptyObject),
             Methods(OnScrollValueChanged))
LUM_DESCRIBE(Hub::Play_Newsfeed_DetailView, Engine::Behaviour,
             Fields(m_Content, m_Comments, m_ScrollView, m_Body, m_TitleText, m_CreatorText,
                    m_PostIdText, m_LikesText, m_AgeText, m_LikeImage, m_BookmarkImage, m_LikeOn,
                    m_LikeOff, m_BookmarkOn, m_BookmarkOff, m_ReportButton, m_EditButton,
                    m_BackButton, m_CommentInput, m_PreviewPanel, m_PreviewText, m_SubmittedPopup,
                    m_LinkErrorPopup, m_CopiedPopup, m_LinkInfoText),
             Methods(Hide, LikePost, BookmarkPost, ReportPost, EditPressed, PreviewComment,
                     PostComment, Back, PostIDClicked, HidePreview, OpenUserProfile))

namespace Hub {

namespace {

// Must match the size of the controller's pages, since the number of the last page is worked out
// from it.
constexpr int CommentPageSize = NewsfeedController::POSTS_PAGE_SIZE;
/// How near the end of the scroll counts as the bottom.
constexpr float ScrollBottom = 0.0001f;

/// In layout units: the room that each kind of post takes above its comments.
constexpr float MaxTextHeight = 900;
constexpr float TextPadding = 16;
constexpr float MediaHeight = 260;
constexpr float ComicHeight = 520;

// Gives the body's height in layout units, by kind of post. A text's padding counts towards its
// cap: a preferred height of 300 gives 316, while 890 gives 900 and not 906. A poll without its
// detail object falls back to the media height.
float BodyHeightOf(const NewsfeedPostModel& post, const Play_Newsfeed_PostContent& content) {
    const Text* statusText = content.GetStatusText().Get();
    switch (post.ContentType) {
    case NewsfeedContentType::Poll:
        return content.GetDetailPoll() ? content.GetDetailPoll()->GetHeight() : MediaHeight;
    case NewsfeedContentType::Comic:
        return ComicHeight;
    case NewsfeedContentType::Image:
    case NewsfeedContentType::Video:
        return MediaHeight;
    default:
        // A text of one line has its buttons right under it.
        return statusText ? std::min(statusText->GetPreferredHeight() + TextPadding, MaxTextHeight)
                          : TextPadding;
    }
}

// Takes an unset reference and does nothing, so optional parts of the view need no check by the
// callers.
void SetViewShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Offline, or without a user, no post counts as the player's own.
bool IsOwnPost(const NewsfeedPostModel& post) {
    const auto& user = R2UServerManager::GetUser();
    return LoginManager::IsOnline() && user && user->UserName() == post.UserName;
}

/// Sets a name text to the author's nickname when one comes, unless the text went meanwhile or
/// now names someone else: the view and its comment rows are reused for other posts.
void ShowNickname(Ref<Text> text, const std::string& author, const std::string& prefix) {
    // Callers must write prefix + author into the text first, with the same prefix. The reply
    // replaces exactly that wording, for example "by Ann", so a text that reads anything else by
    // then is left alone.
    NicknameManager::GetPlayerNickname(
        author,
        {text, [text, shown = prefix + author, prefix](const ModeratedText& nickname, bool) {
             if (nickname && !nickname->empty() && text->GetText() == shown)
                 text->SetText(prefix + *nickname);
         }});
}

}

void Play_Newsfeed_DetailView_Comment::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                                  const NewsfeedPostModel::Pointer& comment) {
    m_Screen = screen;
    m_Comment = comment;
    m_Text->SetText(comment->GetContent());
    m_UserNameText->SetText(comment->UserName);
    ShowNickname(m_UserNameText, comment->UserName, "");
    m_AgeText->SetText(TimeSincePosted(*comment, " ago"));
    // A row without a portrait image only needs its height. Otherwise ShowPortrait starts the
    // height routine itself.
    if (!m_Avatar) {
        StartRoutine(FitHeight());
        return;
    }
    // The row starts out laid out without a portrait, and stays so if none arrives or the player
    // is offline. This first call also lets ShowPortrait note where the words stand before it
    // moves them.
    ShowPortrait(nullptr);
    if (IsOwnPost(*comment))
        ShowPortrait(AvatarPortraitCreator::GetPortrait());
    else if (LoginManager::IsOnline())
        AvatarPortraitCreator::GetPlayerAvatarPortrait(comment->UserName,
                                                       {this, &Self::ShowPortrait});
}

// Runs at least once per comment with null, and again with a portrait when there is one. Each run
// moves the words and measures the height anew.
void Play_Newsfeed_DetailView_Comment::ShowPortrait(Ref<Sprite> portrait) {
    m_Avatar->SetSprite(portrait);
    m_Avatar->GetObject()->SetActive(bool(portrait));
    // Without a portrait, the author and the text start where it would stand.
    if (!m_WordsStart)
        m_WordsStart = m_Text->GetRect()->GetOffsetMin().x;
    // With the text at 90 and the portrait at 10, the words start at 90 beside a portrait and at
    // 10 without one. The 90 is remembered from the first call, because the text's own offset is
    // overwritten below.
    const float start = portrait ? *m_WordsStart : m_Avatar->GetRect()->GetOffsetMin().x;
    for (const Ref<Text>& words : {m_UserNameText, m_Text}) {
        const Ref<RectTransform> rect = words->GetRect();
        // Only the left edge moves; the lower offset is written back as it was.
        rect->SetOffsetMin({start, rect->GetOffsetMin().y});
    }
    // The text's width changed with it, and so may the lines it takes.
    if (GetObject()->IsActive())
        StartRoutine(FitHeight());
}

Routine Play_Newsfeed_DetailView_Comment::FitHeight() {
    co_await NextFrame();
    // The least height is the portrait's room; without one the cell ends below its words.
    const bool portrait = m_Avatar && m_Avatar->GetObject()->IsActiveSelf();
    // With the default sizes, a text 30 high asks for 82: the cell is 110 with a portrait and 82
    // without. A text 80 high gives 132 either way.
    if (const auto layout = GetComponent<LayoutElement>())
        layout->SetPreferredHeight(
            std::max(portrait ? m_MinHeight : 0.f, m_BaseHeight + m_Text->GetPreferredHeight()));
}

void Play_Newsfeed_DetailView_Comment::OnClick() {
    if (NewsfeedMode::m_WrenfieldComicClubEnabled || !m_Screen)
        return;
    // The tap's position decides which link is meant; a tap beside the links does nothing.
    if (const auto link = m_Text->FindLinkOnScreen(Input::GetMousePosition()))
        m_Screen->GetDetailView()->FollowLink(*link);
}

void Play_Newsfeed_DetailView_Comment::OnUserClicked() {
    if (m_Comment && m_Screen)
        m_Screen->OpenUserProfile(m_Comment->UserName);
}

void Play_Newsfeed_DetailView_Comment::ReportComment() {
    if (m_Comment && LoginManager::IsOnline())
        m_Screen->GetReportPopup()->Initialize(m_Comment);
}

// Empties the list and asks for the first page of another post. It can be called again while an
// earlier fetch is still under way.
void Play_Newsfeed_DetailView_Comments::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                                   const NewsfeedPostModel::Pointer& post) {
    m_Screen = screen;
    m_Post = post;
    for (const Ref<SceneObject>& cell : m_Cells)
        Destroy(cell);
    // The cells go before the count is shown, since ShowCount takes the larger of the two numbers
    // and the last post's rows would otherwise count for this one.
    m_Cells.clear();
    ShowCount();
    // Keeps scrolling from asking for a further page before the first one is laid out.
    m_IsLoading = true;
    m_NoMore = false;
    SetViewShown(m_LoadingObject, true);
    SetViewShown(m_EmptyObject, false);
    m_InvertOrder = post->ContentType == NewsfeedContentType::Roleplay ||
                    post->ContentType == NewsfeedContentType::Fiction;
    // Pages count from 0, so the last page of an oldest-first list is one below the ceiling.
    const int pages = (post->NumChildPosts + CommentPageSize - 1) / CommentPageSize;
    // If a page held 20, 45 comments would make (45 + 19) / 20 = 3 pages, so a story would start
    // at page 2. With no comments the result would be -1, which is raised to 0.
    m_Page = m_InvertOrder ? std::max(0, pages - 1) : 0;
    // Each opening takes a new number. The callback keeps its own copy, so an answer for a post
    // that has since been replaced no longer matches and adds no rows.
    const int generation = ++m_Generation;
    screen->GetController()->FetchPostsWithParent(post->PostId, m_Page,
                                                  {this, [this, generation] {
                                                       if (generation == m_Generation)
                                                           LayOutFullList();
                                                   }});
}

// Sorts all the comments the controller holds for the post, not just the latest page, newest
// first, and turns them round for stories.
NewsfeedController::Posts Play_Newsfeed_DetailView_Comments::OrderedComments() const {
    NewsfeedController::Posts comments = m_Screen->GetController()->GetChildPosts(m_Post);
    std::ranges::stable_sort(
        comments, [](const auto& a, const auto& b) { return a->PostedDate > b->PostedDate; });
    if (m_InvertOrder)
        std::ranges::reverse(comments);
    return comments;
}

void Play_Newsfeed_DetailView_Comments::AddCell(const NewsfeedPostModel::Pointer& comment) {
    const Ref<SceneObject> cell = Instantiate(m_CellTemplate, m_CellParent);
    cell->SetActive(true);
    cell->GetComponent<Play_Newsfeed_DetailView_Comment>()->Initialize(m_Screen, comment);
    m_Cells.push_back(cell);
}

// The post's count was taken when the feed was fetched: the player's own comment since, or others'
// that a page brought, are counted too.
void Play_Newsfeed_DetailView_Comments::ShowCount() {
    const int count = std::max(m_Post->NumChildPosts, int(m_Cells.size()));
    m_CommentCountText->SetText(std::to_string(count) + " COMMENTS");
}

// Only adds rows, so it relies on Initialize having emptied the list.
void Play_Newsfeed_DetailView_Comments::LayOutFullList() {
    for (const NewsfeedPostModel::Pointer& comment : OrderedComments())
        AddCell(comment);
    ShowCount();
    m_IsLoading = false;
    SetViewShown(m_LoadingObject, false);
    SetViewShown(m_EmptyObject, m_Cells.empty());
}

void Play_Newsfeed_DetailView_Comments::OnScrollValueChanged(Vector2 position) {
    // The position runs from 1 at the top to 0 at the bottom. Scroll events keep coming while the
    // player rests at the bottom, and the loading flag lets just one of them start a fetch.
    if (m_IsLoading || m_NoMore || position.y > ScrollBottom)
        return;
    if (!m_Screen || !m_Post) {
        Log::Warning("Cant load more comments because Controller or Post is null [ | ].");
        return;
    }
    // Stories count down towards page 0: after pages 2, 1 and 0 comes -1, which ends the loading.
    // Other posts count up, and end when a page brings nothing new.
    m_Page += m_InvertOrder ? -1 : 1;
    if (m_Page < 0) {
        m_NoMore = true;
        return;
    }
    m_IsLoading = true;
    SetViewShown(m_LoadingObject, true);
    // Counted before the request, so that the answer can be judged by whether the controller's
    // list grew.
    const size_t heldBefore = m_Screen->GetController()->GetChildPosts(m_Post).size();
    // The number is read and not raised, because a further page belongs to the same opening of the
    // post.
    const int generation = m_Generation;
    m_Screen->GetController()->FetchPostsWithParent(m_Post->PostId, m_Page,
                                                    {this, [this, generation, heldBefore] {
                                                         if (generation == m_Generation)
                                                             OnNextPageArrived(heldBefore);
                                                     }});
}

void Play_Newsfeed_DetailView_Comments::OnNextPageArrived(size_t heldBefore) {
    const NewsfeedController::Posts comments = OrderedComments();
    SetViewShown(m_LoadingObject, false);
    SetViewShown(m_EmptyObject, comments.empty());
    // With 20 comments held before and still 20 now, there is nothing more to load. The rows on
    // screen are left as they are.
    if (comments.size() <= heldBefore) {
        m_NoMore = true;
        return;
    }
    // The list is rebuilt in order, since an older page belongs above or below what is shown.
    for (const Ref<SceneObject>& cell : m_Cells)
        Destroy(cell);
    m_Cells.clear();
    for (const NewsfeedPostModel::Pointer& comment : comments)
        AddCell(comment);
    ShowCount();
    // Released only once the rows stand again, so the rebuilding itself can't start another fetch.
    m_IsLoading = false;
}

void Play_Newsfeed_DetailView::OnCreate() {
    if (m_LinkInfoText)
        m_LinkInfoText->SetText(std::string(LINK_INFO_TEXT));
}

// The one way into a post, whether from outside, from a link or from Back. It adds the post to the
// history each time, which Back has to allow for.
void Play_Newsfeed_DetailView::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                          const NewsfeedPostModel::Pointer& post) {
    m_Screen = screen;
    m_Post = post;
    m_Content->Show(screen, post);
    m_TitleText->SetText(post->Title);
    m_CreatorText->SetText("by " + post->UserName);
    ShowNickname(m_CreatorText, post->UserName, "by ");
    // A link of 0 means that the post has no ID to show or copy, so the text is hidden.
    SetViewShown(m_PostIdText->GetObject(), post->Link != 0);
    if (post->Link != 0)
        m_PostIdText->SetText("[" + NewsfeedLinkUtility::ConvertLinkToString(post->Link) + "]");
    m_LikesText->SetText(std::to_string(post->LikeCount));
    UpdateLikeButton();
    UpdateBookmarkButton();
    m_AgeText->SetText(TimeSincePosted(*post, " ago"));
    const bool isOwn = IsOwnPost(*post);
    // Exactly one of the two buttons is offered: edit for the player's own post, report for anyone
    // else's.
    SetViewShown(m_ReportButton, !isOwn);
    SetViewShown(m_EditButton, isOwn);
    SetViewShown(m_PreviewPanel, false);
    m_Comments->Initialize(screen, post);
    StartRoutine(InitializeRoutine());
    m_History.push_back(post);
    SetViewShown(m_BackButton, m_History.size() > 1);
}

Routine Play_Newsfeed_DetailView::InitializeRoutine() {
    co_await NextFrame();
    if (!m_Post)
        co_return;
    if (m_Body)
        m_Body->SetPreferredHeight(BodyHeightOf(*m_Post, *m_Content));
    // Scrolls to the top after the body has its new height, so the post opens at its start.
    if (m_ScrollView)
        m_ScrollView->SetVerticalPosition(1);
}

// Dropping the history means that the next post opened has no Back button leading to posts from
// this visit.
void Play_Newsfeed_DetailView::Hide() {
    m_History.clear();
    m_Content->CleanUp();
    GetObject()->SetActive(false);
}

// Guards whatever needs both a post and a login: liking, bookmarking, reporting, editing and
// commenting.
bool Play_Newsfeed_DetailView::CanInteractWithPosts() const {
    return m_Post && LoginManager::IsOnline();
}

void Play_Newsfeed_DetailView::UpdateLikeButton() {
    if (m_LikeImage)
        m_LikeImage->SetSprite(m_Post->IsLiked ? m_LikeOn : m_LikeOff);
}

void Play_Newsfeed_DetailView::UpdateBookmarkButton() {
    if (m_BookmarkImage)
        m_BookmarkImage->SetSprite(m_Post->IsBookmarked ? m_BookmarkOn : m_BookmarkOff);
}

// A post already liked is passed over, so repeated taps neither send another like nor add to the
// trophy. There is no unliking here.
void Play_Newsfeed_DetailView::LikePost() {
    if (!CanInteractWithPosts() || m_Post->IsLiked)
        return;
    // Shows the new count at once, without waiting for the server: 4 becomes 5.
    m_LikesText->SetText(std::to_string(m_Post->LikeCount + 1));
    m_Screen->GetController()->LikePost(m_Post->PostId);
    m_Post->IsLiked = true;
    TrophyProgress::Add("LIKE_POST");
    UpdateLikeButton();
}

void Play_Newsfeed_DetailView::BookmarkPost() {
    if (!CanInteractWithPosts())
        return;
    // The controller's answer sets the flag, so the button follows the controller's record and
    // isn't flipped here.
    m_Post->IsBookmarked = m_Screen->GetController()->UpdateBookmarkForPostID(m_Post->PostId);
    UpdateBookmarkButton();
    m_Screen->UpdateBookmarkedPosts();
}

void Play_Newsfeed_DetailView::ReportPost() {
    if (CanInteractWithPosts())
        m_Screen->GetReportPopup()->Initialize(m_Post);
}

void Play_Newsfeed_DetailView::EditPressed() {
    if (CanInteractWithPosts())
        m_Screen->GetEditDropdown()->Initialize(m_Post);
}

// First half of commenting: the links' titles are looked up under a spinner, and OnPreviewReady
// goes on with the result.
void Play_Newsfeed_DetailView::PreviewComment() {
    if (!CanInteractWithPosts() || m_CommentInput->GetText().empty())
        return;
    SetViewShown(m_Screen->GetLoadingSpinner(), true);
    NewsfeedLinkUtility::AddLinkTitles(m_CommentInput->GetText(),
                                       {this, &Play_Newsfeed_DetailView::OnPreviewReady});
}

void Play_Newsfeed_DetailView::OnPreviewReady(const std::string& text) {
    SetViewShown(m_Screen->GetLoadingSpinner(), false);
    SetViewShown(m_PreviewPanel, true);
    // Keeps the text with its link titles but before the rich text conversion, which is for
    // display only. PostComment sends this text, not what the input field holds.
    m_CommentToPost = text;
    m_PreviewText->SetText(
        NewsfeedLinkUtility::ConvertToRichText(text, std::string(NewsfeedPostModel::LinkColour)));
}

void Play_Newsfeed_DetailView::HidePreview() {
    SetViewShown(m_PreviewPanel, false);
}

// Does nothing until a preview has supplied a text.
void Play_Newsfeed_DetailView::PostComment() {
    if (!CanInteractWithPosts() || m_CommentToPost.empty())
        return;
    m_Screen->GetController()->CreateComment(
        HelperFunctions::RemoveInvalidPunctuation(m_CommentToPost), m_Post);
    // Emptying the kept text makes a second tap do nothing, so the same comment isn't sent twice.
    m_CommentToPost.clear();
    m_CommentInput->SetText("");
    SetViewShown(m_PreviewPanel, false);
    SetViewShown(m_SubmittedPopup, true);
}

// Needs an earlier post in the history; the last entry is the one on screen.
void Play_Newsfeed_DetailView::Back() {
    if (m_History.size() < 2)
        return;
    m_History.pop_back();
    const NewsfeedPostModel::Pointer previous = m_History.back();
    // Initialize adds the post again, so it must come off first. From A, B, C the two removals
    // leave A, and opening B makes it A, B.
    m_History.pop_back();
    Initialize(m_Screen, previous);
}

void Play_Newsfeed_DetailView::OpenUserProfile() {
    if (m_Post && m_Screen)
        m_Screen->OpenUserProfile(m_Post->UserName);
}

void Play_Newsfeed_DetailView::PostIDClicked() {
    Clipboard::SetText(m_PostIdText->GetPlainText());
    if (!m_CopiedPopup)
        return;
    // Switching it off first makes the popup appear afresh even if it is still up from an earlier
    // tap.
    m_CopiedPopup->SetActive(false);
    m_CopiedPopup->SetActive(true);
    // It says "Copied!" where the finger is.
    if (const auto at =
            ScreenPoints::ToWorld(m_CopiedPopup->GetParent(), Input::GetMousePosition()))
        m_CopiedPopup->SetPosition(*at);
}

void Play_Newsfeed_DetailView::OnFrame() {
    if (!m_Post)
        return;
    // A poll's height changes as its results come and as it turns between answers and shares, and
    // a text's with the lines that it takes at the screen's width.
    if (m_Body) {
        const float height = BodyHeightOf(*m_Post, *m_Content);
        // Set only when it differs, so a body that has settled isn't given its height again each
        // frame.
        if (height != m_Body->GetPreferredHeight())
            m_Body->SetPreferredHeight(height);
    }
    if (!Input::WasPressed(MouseButton::Primary))
        return;
    // Links in the post's own text are found here from the press itself, while comment rows answer
    // taps through their own OnClick.
    const Ref<Text> text = m_Content->GetStatusText();
    if (!text || !text->GetObject()->IsActive())
        return;
    if (const std::optional<std::string> link = text->FindLinkOnScreen(Input::GetMousePosition()))
        FollowLink(*link);
}

// The post on screen stays until the answer is in. On an error, or when no post has that link, it
// simply remains.
void Play_Newsfeed_DetailView::FollowLink(const std::string& code) {
    SetViewShown(m_Screen->GetLoadingSpinner(), true);
    const int64_t id = NewsfeedLinkUtility::ConvertLinkToLong(code);
    const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
        // Comes before the checks, so the spinner goes away whichever way the answer turns out.
        SetViewShown(m_Screen->GetLoadingSpinner(), false);
        const auto* posts = response->As<HttpServerResponse_Newsfeed_GetPostsByLinkList>();
        if (!posts)
            return Log::Error("{}\n{}", response->Error, response->Body);
        // An empty list is a valid answer: the code was understood but no post was found, so the
        // player is told instead of an error being logged.
        if (posts->Models.empty())
            return SetViewShown(m_LinkErrorPopup, true);
        // Opening through Initialize puts the linked post on top of the history, so Back returns
        // to the one that held the link.
        Initialize(m_Screen, MakePost(posts->Models.front()));
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPostsByLinkList>({this, answer}, std::to_string(id));
}

}
