#pragma once

#include "backend/models/newsfeed_models.h"
#include "backend/requests/server_callback.h"
#include "engine/content/asset.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace Hub {

namespace ComicCreation {
struct Comic;
}

/// The content of a status, story, roleplay or fiction post, and of a comment.
struct NewsfeedTextContentModel {
    std::string text;

    /// "Error: Text Not Found" for a text that is not such a record.
    static NewsfeedTextContentModel GetTextContentModelFromJson(const std::string& json);
    static std::string GetJsonFromTextContentModel(const NewsfeedTextContentModel& record);

    LUM_RECORD(NewsfeedTextContentModel)
};

/// The content of a video, GIF or picture post: an address, or for a video an address and a
/// still, or a hosted video's id.
struct NewsfeedContentModel {
    std::string content;

    /// None for an empty text; "Error: Content Not Found" for one that is not JSON.
    static std::optional<NewsfeedContentModel> GetContentModelFromJson(const std::string& json);
    static std::string GetJsonFromContentModel(const NewsfeedContentModel& record);

    LUM_RECORD(NewsfeedContentModel)
};

/// A question and its answers, of which results count five.
struct NewsfeedPollModel {
    static constexpr int MaxAnswers = 5;

    std::string Question;
    std::vector<std::string> Answers;

    /// An empty poll for a text that is not a poll.
    static NewsfeedPollModel FromJson(const std::string& json);
    std::string ToJson() const;
    /// An answer's share of all votes as a whole per cent, cut and not rounded: "33%" for 1 of 3.
    static std::string ShareText(int votes, int total);

    LUM_RECORD(NewsfeedPollModel)
};

/// One post as the newsfeed holds it. Two are equal when their ids are.
class NewsfeedPostModel : public Tracked {
public:
    /// Whoever holds a post holds it by this.
    using Pointer = std::shared_ptr<NewsfeedPostModel>;

    static constexpr std::string_view LinkColour = "#F6BC37";
    static constexpr std::string_view WebsiteAccount = "WrenfieldComicClub";

    NewsfeedPostModel(const PostResponseModel& record, bool isDraft);
    ~NewsfeedPostModel() override;
    NewsfeedPostModel(const NewsfeedPostModel&) = delete;
    NewsfeedPostModel& operator=(const NewsfeedPostModel&) = delete;

    std::string Brand;
    std::string Content;
    NewsfeedContentType ContentType = NewsfeedContentType::Status;
    int Depth = 0;
    DateTime LastModified;
    int64_t LikeCount = 0;
    /// None where the server sent none, which is not the same as an empty id.
    std::optional<std::string> ParentId;
    bool Pinned = false;
    std::string PostId;
    int PostSequence = 0;
    DateTime PostedDate;
    int64_t ReportedCount = 0;
    std::string ThreadId;
    std::string Title;
    std::string UserName;
    bool IsDraft = false;
    int NumChildPosts = 0;
    NewsfeedDraftState DraftState = NewsfeedDraftState::PendingModeration;
    int64_t Link = 0;
    bool IsLiked = false;
    bool IsBookmarked = false;
    /// Comic posts only.
    std::shared_ptr<ComicCreation::Comic> Comic;
    /// Picture posts only, once downloaded. The post owns it and its texture.
    Ref<Sprite> ImageSprite;
    /// The counts of the five answers; empty until fetched.
    std::vector<int> PollResults;
    int PlayerPollVote = -1;
    std::optional<int64_t> CircleID;
    std::string CircleName;

    Event<const std::vector<int>&, int> OnPollResultsUpdated;
    Event<Ref<Sprite>> OnImageContentReady;

    bool IsComment() const { return ParentId && !ParentId->empty() && *ParentId != PostId; }
    bool IsRoot() const { return !IsComment(); }
    /// Stricter than `IsRoot`, as the posts of a list of authors are chosen: the parent id is
    /// absent or the post's own, not merely empty.
    bool HasNoParent() const { return !ParentId || *ParentId == PostId; }
    bool IsWCCWebsitePost() const { return UserName == WebsiteAccount; }

    /// What the screens show: a text post's text with its links, otherwise its address.
    std::string GetContent() const;
    /// The question and answers of a poll post; an empty poll otherwise.
    NewsfeedPollModel GetPoll() const;

    /// Answers with none for a post that is not a picture, or once a download fails. Every caller
    /// during one download is answered by it, so one that moves on should compare post ids.
    void GetImageContent(const Action<Ref<Sprite>>& callback);
    /// Stops the download and frees the picture.
    void CleanupImage();

    void FetchPollResults();
    /// Counts the player's vote here; the controller sends it.
    void VotePoll(int index);
    /// `locally`: the like was made on this device, so it outlives a refetch.
    void LikePost(bool locally);

    bool operator==(const NewsfeedPostModel& other) const { return PostId == other.PostId; }

private:
    static Routine DownloadImage(std::weak_ptr<NewsfeedPostModel> post, std::string address,
                                 int download);

    void LoadComicFromJson();
    void BecomeWebsitePicture();
    std::string ImageAddress() const;
    void FinishDownload(Ref<Texture> texture, const std::string& address, const std::string& error);
    void OnPollResultsReturned(const ServerRequest& request, const ServerResponse& response);

    std::weak_ptr<NewsfeedPostModel> m_Self;
    /// The download under way, or 0; cleaning up clears it, which the routine takes as a cancel.
    int m_RunningDownload = 0;
    int m_LastDownload = 0;

    friend Pointer MakePost(const PostResponseModel& record, bool isDraft);
};

/// Posts live in shared pointers, so that a download can outlive the screen that asked.
NewsfeedPostModel::Pointer MakePost(const PostResponseModel& record, bool isDraft = false);

/// Equal when both are the same post, or both are missing.
bool SamePost(const NewsfeedPostModel::Pointer& a, const NewsfeedPostModel::Pointer& b);

/// Whether another player's address may be fetched: only web addresses.
bool IsFetchableAddress(std::string_view address);

/// The address of a key under the newsfeed's media base, or none for a key that would climb out
/// of it. The key is percent-encoded, keeping "/".
std::optional<std::string> MediaAddressOf(std::string_view key);

}
