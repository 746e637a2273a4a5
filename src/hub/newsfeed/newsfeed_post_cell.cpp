/*
 * Fills a newsfeed cell from a post and carries out the taps on it. The list hands a post to the
 * cell, which writes its header, lets the content part show the view for the post's type, asks for
 * the author's portrait, signature and nickname, and last fits its own height to what is shown.
 * Cells are reused while scrolling, so state of the earlier post is cleared or unsubscribed, and
 * answers that arrive late are checked against the post now held. Taps go on to the screen or its
 * controller, several of them only once the player is online.
 */
#include "hub/newsfeed/newsfeed_post_cell.h"

#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/value_extensions.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_comic_content.h"
#include "hub/newsfeed/newsfeed_comic_detail.h"
#include "hub/newsfeed/newsfeed_poll_detail.h"
#include "hub/newsfeed/newsfeed_popups.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/newsfeed/newsfeed_video_player.h"
#include "hub/profile/names/nickname_manager.h"
#include "hub/profile/names/signature_manager.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/screens/screen_canvas.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_PollContent, Engine::Behaviour,
             Fields(m_QuestionText, m_Rows, m_SelectedColour, m_NotSelectedColour))
LUM_DESCRIBE(Hub::Play_Newsfeed_PostContent, Engine::Behaviour,
             Fields(m_StatusView, m_StatusText, m_TextForOtherTypes, m_ReadOnText, m_ImageView,
                    m_Image, m_PollView, m_Poll, m_VideoView, m_VideoTitle, m_VideoPlayer,
                    m_ComicView, m_Comic, m_ComicPager, m_DetailPoll))
LUM_DESCRIBE_RECORD(Hub::Play_Newsfeed_Post::AvatarOverride, Fields(UserName, Avatar))
LUM_DESCRIBE(Hub::Play_Newsfeed_Post, Engine::Behaviour,
             Fields(m_TitleText, m_UserNameText, m_SignatureText, m_Avatar, m_DefaultAvatar,
                    m_AvatarOverrides, m_LikesText, m_BrandText, m_AgeText, m_CommentsText,
                    m_BrandIcon, m_LikeImage, m_BookmarkImage, m_LikeOn, m_LikeOff, m_BookmarkOn,
                    m_BookmarkOff, m_ReportButton, m_EditButton, m_PinMark, m_Background,
                    m_PinBackgroundColour, m_CircleButton, m_CircleText, m_Content,
                    m_MostContentHeight),
             Methods(LikePost, ToggleBookmarkPost, OpenDetailView, BeginReport, OpenEditDropdown,
                     ViewCircle, OnUserProfileButton_Clicked))
LUM_DESCRIBE(Hub::Play_Newsfeed_InfiniteScrollContent, Ui::InfiniteScrollBase)

namespace Hub {

namespace {

constexpr const char* LikeTrophy = "LIKE_POST";
/// In layout units, between a post's last line and the buttons under it.
constexpr float TextGap = 10;

// Layouts may lack some of these parts, so a reference that is not set is passed over.
void SetCellShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// While offline nobody counts as the author, even if the names match, so the cell then offers
// Report and not Edit.
bool IsAuthor(const NewsfeedPostModel& post) {
    const auto& user = R2UServerManager::GetUser();
    return LoginManager::IsOnline() && user && user->UserName() == post.UserName;
}

}

// The age is taken from the server's time, so a wrong clock on the device does not distort it. The
// suffix is appended as it stands and must bring its own space, as " Ago" does.
std::string TimeSincePosted(const NewsfeedPostModel& post, std::string_view ago) {
    const TimeSpan age = R2UServerManager::ServerTimeNow() - post.PostedDate;
    return TimeSpanExtensions::ToNiceLongString(age) + std::string(ago);
}

void Play_Newsfeed_PollContent::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                           const NewsfeedPostModel::Pointer& post) {
    // This has to happen before m_Post is replaced: a reused cell would otherwise go on drawing
    // the earlier post's votes into the new poll.
    if (m_Post)
        m_Post->OnPollResultsUpdated.Remove(this, &Play_Newsfeed_PollContent::UpdateResults);
    m_Screen = screen;
    m_Post = post;
    const NewsfeedPollModel poll = post->GetPoll();
    std::string question = poll.Question;
    // The dots come on top of the limit, so a shortened question is QuestionLength + 3 long, while
    // one of exactly QuestionLength stays whole.
    if (question.size() > QuestionLength)
        question = question.substr(0, QuestionLength) + "...";
    m_QuestionText->SetText(question);
    // Only five answers have results, however many a post brings.
    const size_t answers =
        std::min({poll.Answers.size(), m_Rows.size(), size_t(NewsfeedPollModel::MaxAnswers)});
    for (size_t row = 0; row < m_Rows.size(); ++row) {
        m_Rows[row]->SetActive(row < answers);
        if (row < answers)
            m_Rows[row]->FindChild("Answer")->GetComponent<Text>()->SetText(poll.Answers[row]);
        // Share and bar are cleared in hidden rows too, since a reused row may still carry the
        // numbers of another poll.
        m_Rows[row]->FindChild("Share")->GetComponent<Text>()->SetText("");
        m_Rows[row]->FindChild("Bar")->GetComponent<Image>()->SetFillAmount(0);
    }
    // Subscribing comes before fetching, so that results which arrive at once are not missed. The
    // direct call below then draws what the post already holds.
    post->OnPollResultsUpdated.Add(this, &Play_Newsfeed_PollContent::UpdateResults);
    post->FetchPollResults();
    UpdateResults(post->PollResults, post->PlayerPollVote);
}

void Play_Newsfeed_PollContent::UpdateResults(const std::vector<int>& results, int playerVote) {
    // An empty list means there are no results to draw, and the rows stay as they are.
    if (results.empty())
        return;
    // The sum covers only results that have a row. With results 3 and 1 and a vote for row 0, it
    // is 4: the bars fill to 0.75 and 0.25, and row 0 takes the selected colour. A row without a
    // result counts as 0.
    int sum = 0;
    for (size_t row = 0; row < m_Rows.size() && row < results.size(); ++row)
        sum += results[row];
    for (size_t row = 0; row < m_Rows.size(); ++row) {
        const int count = row < results.size() ? results[row] : 0;
        const auto share = m_Rows[row]->FindChild("Share")->GetComponent<Text>();
        const auto bar = m_Rows[row]->FindChild("Bar")->GetComponent<Image>();
        // The shares stay hidden until the player has voted, in the post itself.
        if (playerVote < 0) {
            share->SetText("");
            bar->SetFillAmount(0);
            continue;
        }
        // With no votes at all the fraction is 0, which avoids dividing by zero.
        const float fraction = sum > 0 && count > 0 ? float(count) / float(sum) : 0;
        share->SetText(NewsfeedPollModel::ShareText(count, sum));
        bar->SetFillAmount(fraction);
        bar->SetColor(int(row) == playerVote ? m_SelectedColour : m_NotSelectedColour);
    }
}

void Play_Newsfeed_PollContent::OnDestroy() {
    // The post can outlive this view, so its event must not keep a handler to it.
    if (m_Post)
        m_Post->OnPollResultsUpdated.Remove(this, &Play_Newsfeed_PollContent::UpdateResults);
}

void Play_Newsfeed_PostContent::OnCreate() {
    if (!m_VideoPlayer)
        return;
    m_VideoPlayer->OnVideoStart.Add(this, &Play_Newsfeed_PostContent::OnVideoStart);
    m_VideoPlayer->OnVideoComplete.Add(this, &Play_Newsfeed_PostContent::OnVideoComplete);
}

void Play_Newsfeed_PostContent::Show(Ref<Play_Newsfeed_UIScreen> screen,
                                     const NewsfeedPostModel::Pointer& post) {
    // CleanUp reads m_Post to know what to release, so it has to run while the earlier post is
    // still set. Showing the same post again skips it.
    if (m_Post && m_Post != post)
        CleanUp();
    // m_Screen is unset only before the first Show with a screen, so the close handler is added
    // once, however many posts pass through this view.
    if (!m_Screen && screen) {
        // A video stops when the newsfeed closes.
        screen->GetScreenCanvas()->OnCloseScreenEvent.Add(this,
                                                          &Play_Newsfeed_PostContent::StopVideo);
    }
    m_Screen = screen;
    m_Post = post;
    const NewsfeedContentType type = post->ContentType;
    const bool hasOwnView =
        type == NewsfeedContentType::Image || type == NewsfeedContentType::Poll ||
        type == NewsfeedContentType::Video || type == NewsfeedContentType::Comic;
    // With m_TextForOtherTypes set, a type without a view of its own is shown as plain text. A
    // story then counts as text and its read-on line stays hidden; without the flag the line
    // appears and the text does not.
    const bool isText =
        type == NewsfeedContentType::Status || type == NewsfeedContentType::Roleplay ||
        type == NewsfeedContentType::Fiction || (m_TextForOtherTypes && !hasOwnView);
    SetCellShown(m_StatusView, isText);
    // A story keeps its text for its own page, so its card says where the story is read.
    if (m_ReadOnText)
        SetCellShown(m_ReadOnText->GetObject(), type == NewsfeedContentType::Story && !isText);
    SetCellShown(m_ImageView, type == NewsfeedContentType::Image);
    // Where a detail poll is set it takes the place of the feed's poll view, and below a comic
    // pager does the same for the comic view. The filling further down makes the same choice.
    SetCellShown(m_PollView, type == NewsfeedContentType::Poll && !m_DetailPoll);
    if (m_DetailPoll)
        m_DetailPoll->GetObject()->SetActive(type == NewsfeedContentType::Poll);
    SetCellShown(m_VideoView, type == NewsfeedContentType::Video);
    SetCellShown(m_ComicView, type == NewsfeedContentType::Comic && !m_ComicPager);
    if (m_ComicPager)
        m_ComicPager->GetObject()->SetActive(type == NewsfeedContentType::Comic);
    if (isText)
        m_StatusText->SetText(post->GetContent());
    if (type == NewsfeedContentType::Image) {
        // The image may come later through the callback, so the old picture goes first; a reused
        // view would otherwise show another post's image meanwhile.
        m_Image->SetSprite(nullptr);
        post->GetImageContent({this, &Play_Newsfeed_PostContent::OnImageArrived});
    }
    if (type == NewsfeedContentType::Poll && m_DetailPoll)
        m_DetailPoll->Initialize(screen, post);
    else if (type == NewsfeedContentType::Poll)
        m_Poll->Initialize(screen, post);
    if (type == NewsfeedContentType::Video) {
        if (m_VideoTitle)
            m_VideoTitle->SetText(post->Title);
        if (m_VideoPlayer)
            m_VideoPlayer->LoadVideo(post->GetContent());
    }
    if (type == NewsfeedContentType::Comic && m_ComicPager)
        m_ComicPager->Initialize(screen, post);
    else if (type == NewsfeedContentType::Comic && m_Comic)
        m_Comic->Initialize(screen, post);
}

// Show must have run before, since the result depends on which view it left active. Text takes its
// own height plus the gap, up to the given most: with a most of 300, a text of 120 needs 130 and
// one of 295 needs 300. A result of 0 means no view is shown.
float Play_Newsfeed_PostContent::GetNeededHeight(float most) const {
    if (m_StatusView && m_StatusView->IsActiveSelf())
        return std::min(m_StatusText->GetPreferredHeight() + TextGap, most);
    if (m_ReadOnText && m_ReadOnText->GetObject()->IsActiveSelf())
        return std::min(m_ReadOnText->GetPreferredHeight() + TextGap, most);
    // A poll shows its question and every answer.
    if (m_PollView && m_PollView->IsActiveSelf()) {
        // The poll's column is not held to the maximum, since cutting it would hide answers: 400
        // gives 410 even if the most is 300. A poll view without a layout group falls through to
        // the loop below and takes the most.
        if (const auto column = m_PollView->GetComponent<LayoutGroup>())
            return column->GetPreferredHeight() + TextGap;
    }
    for (const Ref<SceneObject>& view : {m_ImageView, m_PollView, m_VideoView, m_ComicView}) {
        if (view && view->IsActiveSelf())
            return most;
    }
    return 0;
}

// The sprite is compared with the one the current post holds, which tells a late image from the
// right one without keeping an id. A null sprite leaves the picture empty.
void Play_Newsfeed_PostContent::OnImageArrived(Ref<Sprite> sprite) {
    // A recycled view may show another post by now.
    if (m_Post && m_Post->ImageSprite == sprite && sprite)
        m_Image->SetSprite(sprite);
}

// Called both when the screen closes and when the view changes posts, so it has to cope with a
// missing player and with a video that has already ended.
void Play_Newsfeed_PostContent::StopVideo() {
    if (m_VideoPlayer && m_VideoPlayer->GetState() != Play_Newsfeed_VideoPlayer::PlayerState::Ended)
        m_VideoPlayer->Stop();
}

void Play_Newsfeed_PostContent::OnVideoStart() {
    if (!m_Post)
        return;
    using Source = NewsfeedFlags::OpenedSource;
    // Only videos reached from these two sources are reported at the start; for other sources
    // nothing is sent.
    if (NewsfeedFlags::OpenedFrom == Source::ReadALoud)
        AdobeAnalyticsActions::OnNewsfeedBrandWatchReadALoadVideo(m_Post->Title);
    else if (NewsfeedFlags::OpenedFrom == Source::BookPodium)
        AdobeAnalyticsActions::OnBookPodiumVideoPlay(Scenes::GetActive()->GetName(), m_Post->Title,
                                                     Play_BookPodium_UIScreen::ZoneEVar);
}

void Play_Newsfeed_PostContent::OnVideoComplete() {
    if (!m_Post)
        return;
    using Source = NewsfeedFlags::OpenedSource;
    // The source decides what a finished video counts for. With none recorded it goes to a daily
    // goal together with the post's id, a read-aloud adds to another goal, and the book podium
    // sends analytics only.
    if (NewsfeedFlags::OpenedFrom == Source::None)
        DailyGoalsManager::AddUnique("NEWSFEED_VIDEO_4", m_Post->PostId);
    else if (NewsfeedFlags::OpenedFrom == Source::ReadALoud)
        DailyGoalsManager::Add("SR_WATCH_1");
    else if (NewsfeedFlags::OpenedFrom == Source::BookPodium)
        AdobeAnalyticsActions::OnBookPodiumVideoComplete(
            Scenes::GetActive()->GetName(), m_Post->Title, Play_BookPodium_UIScreen::ZoneEVar);
}

// Releases what the post now in m_Post was using, and leaves m_Post itself set.
void Play_Newsfeed_PostContent::CleanUp() {
    StopVideo();
    if (m_Post && m_Post->ContentType == NewsfeedContentType::Comic) {
        if (m_Comic)
            m_Comic->CleanUp();
        if (m_ComicPager)
            m_ComicPager->CleanUp();
    }
    if (m_Post && m_Post->ContentType == NewsfeedContentType::Image) {
        // The widget lets go of the sprite before the post cleans its image up, so it does not go
        // on showing one that is being released.
        m_Image->SetSprite(nullptr);
        m_Post->CleanupImage();
    }
}

// The cell finds its screen through the list above it in the scene. Without data or a list it
// keeps what it showed.
void Play_Newsfeed_Post::OnSetData(const std::shared_ptr<NewsfeedPostModel>& data) {
    const auto list = GetObject()->GetComponentInParent<Play_Newsfeed_InfiniteScrollContent>();
    if (data && list)
        Initialize(list->GetScreen(), data);
}

void Play_Newsfeed_Post::Initialize(Ref<Play_Newsfeed_UIScreen> screen,
                                    const NewsfeedPostModel::Pointer& post) {
    // A post with the same id ends the call here: nothing is redrawn or requested again, and the
    // cell keeps the model object it already had.
    if (m_Post && post && m_Post->PostId == post->PostId)
        return;
    m_Screen = screen;
    m_Post = post;
    m_TitleText->SetText(post->Title);
    m_UserNameText->SetText(post->UserName);
    m_LikesText->SetText(std::to_string(post->LikeCount));
    const Ref<NewsfeedBrands> brands = NewsfeedBrands::Get();
    m_BrandText->SetText("#" + brands->GetBrandNameFromBrandID(post->Brand));
    m_BrandText->GetObject()->SetActive(!post->Brand.empty());
    if (m_BrandIcon) {
        m_BrandIcon->SetSprite(brands->GetSpriteFromBrandID(post->Brand));
        m_BrandIcon->GetObject()->SetActive(!post->Brand.empty());
    }
    // The smallest date marks a post without a posting time; an age counted from it would be
    // meaningless.
    const bool showsAge = post->PostedDate != DateTime::Min() && LoginManager::IsLoggedIn();
    m_AgeText->GetObject()->SetActive(showsAge);
    if (showsAge)
        m_AgeText->SetText(TimeSincePosted(*post, " Ago"));
    m_CommentsText->SetText(std::to_string(post->NumChildPosts));
    // The view is chosen here, before FitHeight at the end measures it.
    m_Content->Show(screen, post);
    const bool isAuthor = IsAuthor(*post);
    SetCellShown(m_ReportButton, !isAuthor);
    SetCellShown(m_EditButton, isAuthor);
    SetCellShown(m_PinMark, post->Pinned);
    if (m_Background)
        m_Background->SetColor(post->Pinned ? m_PinBackgroundColour : Color::White);
    // The player's own like may not be in the post's count yet, so the larger number is shown:
    // with 7 in the post and 8 stored locally it is 8, with 12 in the post it is 12. IsLiked has
    // to be set before ShowLike reads it.
    const auto liked = NewsfeedController::LocallyLikedPostIDs.find(post->PostId);
    if (liked != NewsfeedController::LocallyLikedPostIDs.end()) {
        post->IsLiked = true;
        m_LikesText->SetText(std::to_string(std::max(int(post->LikeCount), liked->second)));
    }
    ShowLike();
    ShowBookmark();
    const std::string author = post->UserName;
    // Some user names have a fixed face, and for them no portrait is requested. Others start with
    // the default face, which also replaces that of the cell's previous author.
    const auto fixedFace = std::ranges::find(m_AvatarOverrides, author, &AvatarOverride::UserName);
    if (m_Avatar) {
        m_Avatar->SetSprite(fixedFace != m_AvatarOverrides.end() ? fixedFace->Avatar
                                                                 : m_DefaultAvatar);
        // Only an account may ask for others' looks.
        if (fixedFace == m_AvatarOverrides.end() && LoginManager::IsOnline()) {
            AvatarPortraitCreator::GetPlayerAvatarPortrait(
                author, {this, [this, author](Ref<Sprite> portrait) {
                             OnPortraitArrived(author, portrait);
                         }});
        }
    }
    if (m_SignatureText) {
        // Emptied first, so that the previous author's signature does not stand under the new name
        // until the answer comes. The name needs no such step, as the user name is already written
        // and the nickname only replaces it.
        m_SignatureText->SetText("");
        SignatureManager::GetPlayerSignature(
            author, {this, [this, author](const ModeratedText& signature, bool) {
                         OnSignatureArrived(author, signature.value_or(""));
                     }});
    }
    NicknameManager::GetPlayerNickname(author,
                                       {this, [this, author](const ModeratedText& nickname, bool) {
                                            OnNicknameArrived(author, nickname.value_or(""));
                                        }});
    // The button needs both an id to open and a name to show.
    const bool hasCircle = post->CircleID && !post->CircleName.empty();
    SetCellShown(m_CircleButton, hasCircle);
    if (hasCircle && m_CircleText)
        m_CircleText->SetText(post->CircleName);
    FitHeight();
}

void Play_Newsfeed_Post::OnRectChanged() {
    // FitHeight changes the rect itself, so reacting to a change of height could set it off again.
    // Only a new width matters, because it changes how the text wraps.
    if (m_Post && GetRect()->GetWidth() != m_FittedWidth)
        FitHeight();
}

void Play_Newsfeed_Post::FitHeight() {
    const Ref<RectTransform> rect = GetRect();
    m_FittedWidth = rect->GetWidth();
    // The content's frame keeps the room of the header above it and of the buttons below.
    const Ref<RectTransform> frame = m_Content->GetObject()->GetParent()->GetRect();
    // The two offsets are the room below and above the frame, the upper one being negative. With
    // 60 below and -90 above, 150 lies around the content, and content of 130 makes a cell of 280.
    const float around = frame->GetOffsetMin().y - frame->GetOffsetMax().y;
    rect->SetHeight(around + m_Content->GetNeededHeight(m_MostContentHeight));
}

// A cell is reused as the list scrolls, so a late answer may be for the post it showed before.
void Play_Newsfeed_Post::OnNicknameArrived(const std::string& author, const std::string& nickname) {
    // Comparing the author is enough: if the cell now shows another post by the same player, the
    // nickname still fits. An empty one leaves the user name in place.
    if (m_Post && m_Post->UserName == author && !nickname.empty())
        m_UserNameText->SetText(nickname);
}

void Play_Newsfeed_Post::OnSignatureArrived(const std::string& author,
                                            const std::string& signature) {
    // Unlike the nickname, an empty signature is written too, since there is nothing else to show
    // in its place.
    if (m_Post && m_Post->UserName == author)
        m_SignatureText->SetText(signature);
}

void Play_Newsfeed_Post::OnPortraitArrived(const std::string& author, Ref<Sprite> portrait) {
    if (!m_Post || m_Post->UserName != author)
        return;
    // A player who has not made an avatar yet keeps the stand-in face.
    if (!portrait) {
        Log::Warning("[NewsfeedPost] Failed to fetch avatar portrait for player '{}'", author);
        return;
    }
    // m_Avatar needs no check here, because the portrait is requested only when it is set.
    m_Avatar->SetSprite(portrait);
}

void Play_Newsfeed_Post::ShowLike() {
    if (m_LikeImage)
        m_LikeImage->SetSprite(m_Post->IsLiked ? m_LikeOn : m_LikeOff);
}

void Play_Newsfeed_Post::ShowBookmark() {
    if (m_BookmarkImage)
        m_BookmarkImage->SetSprite(m_Post->IsBookmarked ? m_BookmarkOn : m_BookmarkOff);
}

// Returns true when the player is not online and has been sent to sign in, so callers stop on
// true.
bool Play_Newsfeed_Post::CheckLoginStatus() {
    if (LoginManager::IsOnline())
        return false;
    m_Screen->OpenSignInScreen();
    return true;
}

void Play_Newsfeed_Post::LikePost() {
    // The order matters, as the login check may open the sign-in screen: an empty cell must not do
    // that, while a player who is offline is asked to sign in even on a liked post. A like cannot
    // be taken back here.
    if (!m_Post || CheckLoginStatus() || m_Post->IsLiked)
        return;
    m_Screen->GetController()->LikePost(m_Post->PostId);
    m_Post->IsLiked = true;
    // The text runs one ahead of the model, whose LikeCount is not changed here: a count of 7 is
    // shown as 8.
    m_LikesText->SetText(std::to_string(m_Post->LikeCount + 1));
    ShowLike();
    TrophyProgress::Add(LikeTrophy);
}

void Play_Newsfeed_Post::ToggleBookmarkPost() {
    if (!m_Post || CheckLoginStatus())
        return;
    // The state comes from the controller's answer and is not flipped here, so the icon follows
    // what the controller returned.
    m_Post->IsBookmarked = m_Screen->GetController()->UpdateBookmarkForPostID(m_Post->PostId);
    ShowBookmark();
    m_Screen->UpdateBookmarkedPosts();
}

void Play_Newsfeed_Post::OpenDetailView() {
    if (!m_Post || CheckLoginStatus())
        return;
    // A tap on a link in the text follows the link and leaves the detail view closed. The text
    // must be active, since a cell that now shows another type may still hold an earlier post's
    // text.
    const Ref<Text> text = m_Content->GetStatusText();
    if (text && text->GetObject()->IsActive()) {
        if (const auto link = text->FindLinkOnScreen(Input::GetMousePosition()))
            return m_Screen->FollowLink(*link);
    }
    m_Screen->OpenDetailView(m_Post);
}

void Play_Newsfeed_Post::BeginReport() {
    if (!m_Post || CheckLoginStatus())
        return;
    m_Screen->GetReportContainer()->Initialize(m_Post);
}

// A profile opens without the login check that liking, bookmarking and reporting make.
void Play_Newsfeed_Post::OnUserProfileButton_Clicked() {
    if (m_Post)
        m_Screen->OpenUserProfile(m_Post->UserName);
}

void Play_Newsfeed_Post::ViewCircle() {
    // CircleID can be empty and is read below, so it has to be checked first.
    if (!m_Post || CheckLoginStatus() || !m_Post->CircleID)
        return;
    m_Screen->ShowGroupDetails(*m_Post->CircleID);
}

// No login check is needed, as the edit button is shown only to an author who was online when the
// cell was filled.
void Play_Newsfeed_Post::OpenEditDropdown() {
    if (m_Post)
        m_Screen->GetEditDropdown()->Initialize(m_Post);
}

}
