#pragma once

#include "hub/newsfeed/newsfeed_controller.h"
#include "ui/lists/infinite_scroll.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollView;
class Text;
}

namespace Hub {

class Play_Newsfeed_UIScreen;
class Play_Newsfeed_VideoPlayer;
class Play_Newsfeed_ComicContent;
class Play_Newsfeed_DetailView_ComicContent;
class Play_Newsfeed_DetailView_PollContent;

/// A poll's question and its answers in the feed, with their shares of the votes once the player
/// has voted.
class Play_Newsfeed_PollContent : public Behaviour {
public:
    static constexpr size_t QuestionLength = 32;

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    void UpdateResults(const std::vector<int>& results, int playerVote);

private:
    void OnDestroy() override;

    Ref<Text> m_QuestionText;
    /// One for each answer, up to five.
    std::vector<Ref<SceneObject>> m_Rows;
    Color m_SelectedColour = Color(1, 0.54f, 0.24f);
    Color m_NotSelectedColour = Color(0.42f, 0.39f, 0.85f);

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    NewsfeedPostModel::Pointer m_Post;

    LUM_TYPE(Play_Newsfeed_PollContent)
};

/// What one post shows, in a feed cell or the detail view: its text, picture, poll or video.
class Play_Newsfeed_PostContent : public Behaviour {
public:
    void Show(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    void CleanUp();
    Ref<Text> GetStatusText() const { return m_StatusText; }
    Ref<Play_Newsfeed_DetailView_PollContent> GetDetailPoll() const { return m_DetailPoll; }
    void StopVideo();
    /// In layout units, what it takes at its width: its text's lines up to `most`, a poll's
    /// question and answers, a picture, a video or a comic `most`, a story's line that asks to read
    /// it on, and nothing for a post that it has no view for.
    float GetNeededHeight(float most) const;

private:
    void OnCreate() override;
    void OnImageArrived(Ref<Sprite> sprite);
    void OnVideoStart();
    void OnVideoComplete();

    Ref<SceneObject> m_StatusView;
    Ref<Text> m_StatusText;
    /// The detail view shows the text of any kind of post that has no view of its own.
    bool m_TextForOtherTypes = false;
    /// Where a story shows no text, a line that asks the player to open it and read it there.
    Ref<Text> m_ReadOnText;
    Ref<SceneObject> m_ImageView;
    Ref<Image> m_Image;
    Ref<SceneObject> m_PollView;
    Ref<Play_Newsfeed_PollContent> m_Poll;
    Ref<SceneObject> m_VideoView;
    Ref<Text> m_VideoTitle;
    Ref<Play_Newsfeed_VideoPlayer> m_VideoPlayer;
    Ref<SceneObject> m_ComicView;
    Ref<Play_Newsfeed_ComicContent> m_Comic;
    /// Where set, a comic shows a panel at a time instead.
    Ref<Play_Newsfeed_DetailView_ComicContent> m_ComicPager;
    /// Where set, a poll shows here, where the player can vote.
    Ref<Play_Newsfeed_DetailView_PollContent> m_DetailPoll;

    NewsfeedPostModel::Pointer m_Post;
    Ref<Play_Newsfeed_UIScreen> m_Screen;

    LUM_TYPE(Play_Newsfeed_PostContent)
};

/// One post in the feed.
class Play_Newsfeed_Post : public Ui::InfiniteScrollElement<NewsfeedPostModel> {
public:
    /// A fixed face for an author, such as the game's own accounts.
    struct AvatarOverride {
        std::string UserName;
        Ref<Sprite> Avatar;

        LUM_RECORD(AvatarOverride)
    };

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    /// Sends the guest or signed-out player to sign in; true when it did.
    bool CheckLoginStatus();

    void LikePost();
    void ToggleBookmarkPost();
    void OpenDetailView();
    void BeginReport();
    void OpenEditDropdown();
    void ViewCircle();
    void OnUserProfileButton_Clicked();

private:
    void OnSetData(const std::shared_ptr<NewsfeedPostModel>& data) override;
    /// At another width the post's text may take other lines.
    void OnRectChanged() override;
    /// The cell ends below what its post shows, rather than below the room of the longest.
    void FitHeight();
    void OnNicknameArrived(const std::string& author, const std::string& nickname);
    void OnSignatureArrived(const std::string& author, const std::string& signature);
    void OnPortraitArrived(const std::string& author, Ref<Sprite> portrait);
    void ShowLike();
    void ShowBookmark();

    Ref<Text> m_TitleText;
    Ref<Text> m_UserNameText;
    Ref<Text> m_SignatureText;
    Ref<Image> m_Avatar;
    Ref<Sprite> m_DefaultAvatar;
    std::vector<AvatarOverride> m_AvatarOverrides;
    Ref<Text> m_LikesText;
    Ref<Text> m_BrandText;
    Ref<Text> m_AgeText;
    Ref<Text> m_CommentsText;
    Ref<Image> m_BrandIcon;
    Ref<Image> m_LikeImage;
    Ref<Image> m_BookmarkImage;
    Ref<Sprite> m_LikeOn, m_LikeOff, m_BookmarkOn, m_BookmarkOff;
    Ref<SceneObject> m_ReportButton;
    Ref<SceneObject> m_EditButton;
    Ref<SceneObject> m_PinMark;
    Ref<Image> m_Background;
    Color m_PinBackgroundColour = Color(1, 0.95f, 0.78f);
    Ref<SceneObject> m_CircleButton;
    Ref<Text> m_CircleText;
    Ref<Play_Newsfeed_PostContent> m_Content;
    /// In layout units: the most room a post's content takes in the feed; a longer text ends in
    /// an ellipsis, and the detail view shows it whole.
    float m_MostContentHeight = 142;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    float m_FittedWidth = -1;
    NewsfeedPostModel::Pointer m_Post;

    LUM_TYPE(Play_Newsfeed_Post)
};

/// The feed's recycling list.
class Play_Newsfeed_InfiniteScrollContent : public Ui::InfiniteScrollContent<NewsfeedPostModel> {
public:
    void SetScreen(Ref<Play_Newsfeed_UIScreen> screen) { m_Screen = screen; }
    Ref<Play_Newsfeed_UIScreen> GetScreen() const { return m_Screen; }

private:
    Ref<Play_Newsfeed_UIScreen> m_Screen;

    LUM_TYPE(Play_Newsfeed_InfiniteScrollContent)
};

/// "3 hours ago", from the server's clock.
std::string TimeSincePosted(const NewsfeedPostModel& post, std::string_view ago);

}
