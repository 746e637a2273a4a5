/*
 * Turns a server record into a post the feed can hold, and reads the JSON in its content on demand
 * as text, an address or a poll. MakePost gives the post a weak pointer to itself, which
 * GetImageContent hands to the DownloadImage routine; FinishDownload then answers the callbacks
 * that waited. The number in m_RunningDownload ties that routine to the post, so that CleanupImage
 * can cancel it. Poll counts come from a server reply or from VotePoll, and both announce them
 * through OnPollResultsUpdated. Posts of the web site's account become pictures in the
 * constructor, after which Content is a plain address and no longer JSON.
 */
#include "hub/newsfeed/newsfeed_post_model.h"

#include "backend/requests/social/newsfeed_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/events/static_component_events.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/object/record_json.h"
#include "engine/web/web.h"
#include "hub/comics/comic.h"
#include "hub/newsfeed/newsfeed_controller.h"
#include "hub/newsfeed/newsfeed_link_utility.h"

LUM_DESCRIBE_RECORD(Hub::NewsfeedTextContentModel, Fields(text))
LUM_DESCRIBE_RECORD(Hub::NewsfeedContentModel, Fields(content))
LUM_DESCRIBE_RECORD(Hub::NewsfeedPollModel, Fields(Question, Answers))

namespace Hub {

namespace {

constexpr std::string_view TextNotFound = "Error: Text Not Found";
constexpr std::string_view ContentNotFound = "Error: Content Not Found";

void WarnUnreadable(const std::string& json) {
    Log::Warning("Error during parsing json string: {}", json);
}

}

NewsfeedTextContentModel
NewsfeedTextContentModel::GetTextContentModelFromJson(const std::string& json) {
    if (json.empty())
        return {std::string(TextNotFound)};
    try {
        const Value value = Json::Parse(json);
        // JSON that parses but is a list, a number or a bare string gets the fallback too, without
        // a warning in the log.
        if (!value.IsMap())
            return {std::string(TextNotFound)};
        return FromValue<NewsfeedTextContentModel>(value);
    } catch (const std::runtime_error&) {
        WarnUnreadable(json);
        return {std::string(TextNotFound)};
    }
}

std::string
NewsfeedTextContentModel::GetJsonFromTextContentModel(const NewsfeedTextContentModel& record) {
    return Engine::ToJson(record);
}

std::optional<NewsfeedContentModel>
NewsfeedContentModel::GetContentModelFromJson(const std::string& json) {
    if (json.empty())
        return std::nullopt;
    try {
        const Value value = Json::Parse(json);
        // Valid JSON that is not a map gives none, so GetContent and ImageAddress go on to read it
        // as a text record. Broken JSON gives a record that holds the error text, and as that is
        // not empty, both return it as it is.
        if (!value.IsMap())
            return std::nullopt;
        return FromValue<NewsfeedContentModel>(value);
    } catch (const std::runtime_error&) {
        WarnUnreadable(json);
        return NewsfeedContentModel{std::string(ContentNotFound)};
    }
}

std::string NewsfeedContentModel::GetJsonFromContentModel(const NewsfeedContentModel& record) {
    return Engine::ToJson(record);
}

NewsfeedPollModel NewsfeedPollModel::FromJson(const std::string& json) {
    if (json.empty())
        return {};
    try {
        const Value value = Json::Parse(json);
        return value.IsMap() ? FromValue<NewsfeedPollModel>(value) : NewsfeedPollModel{};
    } catch (const std::runtime_error&) {
        WarnUnreadable(json);
        return {};
    }
}

std::string NewsfeedPollModel::ToJson() const {
    return Engine::ToJson(*this);
}

// 2 votes of 3 give 200 / 3 = 66, so "66%". No votes, or a total of zero, give "0%" without
// dividing. The count is widened to 64 bits before it is multiplied, so that times 100 it can't
// overflow an int.
std::string NewsfeedPollModel::ShareText(int votes, int total) {
    // From the exact share: a float share of 53 in 100 would read 52.
    return std::to_string(votes > 0 && total > 0 ? int64_t(votes) * 100 / total : 0) + "%";
}

NewsfeedPostModel::NewsfeedPostModel(const PostResponseModel& record, bool isDraft)
    : Brand(record.brand), Content(record.content), ContentType(record.contentType),
      Depth(record.depth), LastModified(record.lastModified), LikeCount(record.likeCount),
      ParentId(record.parentId), Pinned(record.pinned), PostId(record.postId),
      PostSequence(record.postSequence), PostedDate(record.postedDate),
      ReportedCount(record.reportedCount), ThreadId(record.threadId), Title(record.title),
      UserName(record.userName), IsDraft(isDraft), NumChildPosts(int(record.numChildPosts)),
      Link(record.shortLinkId), CircleID(record.circleId), CircleName(record.circleName) {
    // A draft takes the server's present time in place of the record's.
    if (isDraft) {
        DraftState = NewsfeedDraftState::Draft;
        LastModified = R2UServerManager::ServerTimeNow();
    }
    // The comic has to be loaded before the web site step: BecomeWebsitePicture reads Comic and
    // then overwrites the JSON in Content.
    if (ContentType == NewsfeedContentType::Comic)
        LoadComicFromJson();
    if (IsWCCWebsitePost())
        BecomeWebsitePicture();
}

NewsfeedPostModel::~NewsfeedPostModel() {
    CleanupImage();
}

// m_Self needs a shared pointer that exists, so the constructor can't set it. A post made without
// this function would have an empty m_Self, and its image download would find no post to answer.
NewsfeedPostModel::Pointer MakePost(const PostResponseModel& record, bool isDraft) {
    auto post = std::make_shared<NewsfeedPostModel>(record, isDraft);
    post->m_Self = post;
    return post;
}

bool SamePost(const NewsfeedPostModel::Pointer& a, const NewsfeedPostModel::Pointer& b) {
    if (a == b)
        return true;
    return a && b && a->PostId == b->PostId;
}

// Empty content leaves Comic null, while unreadable content leaves a default-constructed comic, so
// whoever reads Comic must allow for both.
void NewsfeedPostModel::LoadComicFromJson() {
    if (Content.empty()) {
        Log::Warning("[Comic Post] Newsfeed content string was null or empty");
        return;
    }
    try {
        Comic = std::make_shared<ComicCreation::Comic>(NewsfeedController::JsonToComic(Content));
    } catch (const std::runtime_error&) {
        Log::Error("Comic \"{}\" failed to load from json data", Title);
        Comic = std::make_shared<ComicCreation::Comic>();
    }
}

void NewsfeedPostModel::BecomeWebsitePicture() {
    // The comic club's web site posts its comics as pictures: the first panel's background. One
    // without a panel, or whose key would leave the media folder, shows no picture.
    ContentType = NewsfeedContentType::Image;
    // Comic is null for a post that was no comic or had no content, and the first panel is itself
    // a pointer that can be null, so the tests run in this order before the key is read.
    const bool hasPanel = Comic && !Comic->panels.empty() && Comic->panels.front();
    const std::optional<std::string> address =
        hasPanel ? MediaAddressOf(Comic->panels.front()->backgroundAssetKey) : std::nullopt;
    Content = address.value_or("");
}

// The web site's posts come first because their Content is already an address, which would fail to
// parse as JSON. Other kinds than the four text ones return the `content` field, or the `text`
// field where the first is missing or empty.
std::string NewsfeedPostModel::GetContent() const {
    if (IsWCCWebsitePost())
        return Content;
    switch (ContentType) {
    case NewsfeedContentType::Status:
    case NewsfeedContentType::Story:
    case NewsfeedContentType::Roleplay:
    case NewsfeedContentType::Fiction:
        return NewsfeedLinkUtility::ConvertToRichText(
            NewsfeedTextContentModel::GetTextContentModelFromJson(Content).text,
            std::string(LinkColour));
    default: {
        const auto record = NewsfeedContentModel::GetContentModelFromJson(Content);
        if (record && !record->content.empty())
            return record->content;
        return NewsfeedTextContentModel::GetTextContentModelFromJson(Content).text;
    }
    }
}

NewsfeedPollModel NewsfeedPostModel::GetPoll() const {
    return ContentType == NewsfeedContentType::Poll ? NewsfeedPollModel::FromJson(Content)
                                                    : NewsfeedPollModel{};
}

std::string NewsfeedPostModel::ImageAddress() const {
    if (IsWCCWebsitePost())
        return Content;
    const auto record = NewsfeedContentModel::GetContentModelFromJson(Content);
    if (record && !record->content.empty())
        return record->content;
    return NewsfeedTextContentModel::GetTextContentModelFromJson(Content).text;
}

// Another kind of post is answered at once with null, and a sprite already there at once with
// itself. Otherwise the callback waits in OnImageContentReady, and a request made during a
// download joins it instead of starting a second.
void NewsfeedPostModel::GetImageContent(const Action<Ref<Sprite>>& callback) {
    if (ContentType != NewsfeedContentType::Image)
        return callback(nullptr);
    if (ImageSprite)
        return callback(ImageSprite);
    // Added before the routine starts, so that a download that ends at once still finds it.
    OnImageContentReady.Add(callback);
    if (m_RunningDownload != 0)
        return;
    // m_LastDownload is not reset by a cancel, so numbers are not reused. If download 1 is cleaned
    // up and the picture is asked for again, the post holds 2, and the routine of 1 stops at its
    // next comparison.
    m_RunningDownload = ++m_LastDownload;
    Core::StaticComponentEvents::Instance()->StartRoutine(
        DownloadImage(m_Self, ImageAddress(), m_RunningDownload));
}

Routine NewsfeedPostModel::DownloadImage(std::weak_ptr<NewsfeedPostModel> post, std::string address,
                                         int download) {
    // A refused address still goes through FinishDownload, because the waiting callbacks must be
    // answered and m_RunningDownload cleared.
    if (!IsFetchableAddress(address)) {
        if (const Pointer held = post.lock())
            held->FinishDownload(nullptr, address, "not a web address");
        co_return;
    }
    const WebCall call = Web::Get(address);
    while (!call.IsDone()) {
        const Pointer held = post.lock();
        if (!held || held->m_RunningDownload != download) {
            call.Abort();
            co_return;
        }
        co_await NextFrame();
    }
    // Checked again after the loop, since the call can be done without the loop's own check having
    // run after a cancel.
    const Pointer held = post.lock();
    if (!held || held->m_RunningDownload != download)
        co_return;
    const WebReply& reply = call.GetReply();
    if (reply.HasError())
        co_return held->FinishDownload(nullptr, address, reply.error);
    held->FinishDownload(Texture::Decode(reply.GetBytes()), address, "");
}

// After a failure ImageSprite stays null, so the callbacks get null and a later GetImageContent
// tries again.
void NewsfeedPostModel::FinishDownload(Ref<Texture> texture, const std::string& address,
                                       const std::string& error) {
    if (!error.empty()) {
        Log::Warning("Downloading player image {} failed with error: {}", address, error);
    } else if (!texture) {
        Log::Warning("Downloading player image {} failed: texture was null", address);
    } else {
        Log::Info("Generating image for newsfeed post from URL ({})...", address);
        ImageSprite = Sprite::Create(texture);
    }
    m_RunningDownload = 0;
    OnImageContentReady(ImageSprite);
    // The callbacks serve one download; left in place, they would be answered again by the next.
    OnImageContentReady.RemoveAll();
}

void NewsfeedPostModel::CleanupImage() {
    m_RunningDownload = 0;
    if (ImageSprite) {
        // The texture goes first, since it is reached through the sprite.
        Destroy(ImageSprite->GetTexture());
        Destroy(ImageSprite);
    }
    ImageSprite = nullptr;
}

void NewsfeedPostModel::FetchPollResults() {
    if (!PollResults.empty())
        return;
    SendRequest<HttpServerRequest_Newsfeed_GetPollResults>(
        {this, &NewsfeedPostModel::OnPollResultsReturned}, PostId);
}

void NewsfeedPostModel::OnPollResultsReturned(const ServerRequest&,
                                              const ServerResponse& response) {
    const auto* results = response->As<HttpServerResponse_Newsfeed_GetPollResults>();
    if (!results) {
        Log::Error("{}\n{}", response->Error, response->Body);
        return;
    }
    PlayerPollVote = results->PlayerVote;
    PollResults = results->Results;
    // Brought to five whatever the server sent: {4, 2} becomes {4, 2, 0, 0, 0}, so that VotePoll
    // can index any answer.
    PollResults.resize(NewsfeedPollModel::MaxAnswers, 0);
    OnPollResultsUpdated(PollResults, PlayerPollVote);
}

void NewsfeedPostModel::VotePoll(int index) {
    if (index < 0 || index >= NewsfeedPollModel::MaxAnswers)
        return;
    // Before any results are fetched the list is empty, and the resize makes the index valid: a
    // vote for 2 then gives {0, 0, 1, 0, 0}.
    PollResults.resize(NewsfeedPollModel::MaxAnswers, 0);
    ++PollResults[index];
    PlayerPollVote = index;
    OnPollResultsUpdated(PollResults, index);
}

// The count is raised before it is stored, so LocallyLikedPostIDs keeps the figure with this like
// in it: 4 likes become 5 in both places.
void NewsfeedPostModel::LikePost(bool locally) {
    IsLiked = true;
    ++LikeCount;
    if (locally)
        NewsfeedController::LocallyLikedPostIDs[PostId] = int(LikeCount);
}

bool IsFetchableAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// For example, "bg/blue sky.png" becomes "bg/blue%20sky.png" under the media base, while a single
// ".." segment, as in "bg/../x.png", refuses the whole key.
std::optional<std::string> MediaAddressOf(std::string_view key) {
    std::vector<std::string> segments = Strings::Split(key, '/');
    for (std::string& segment : segments) {
        if (segment == "..")
            return std::nullopt;
        segment = Strings::PercentEncode(segment);
    }
    return R2UServerManager::NewsfeedMediaURL() + Strings::Join(segments, "/");
}

}
