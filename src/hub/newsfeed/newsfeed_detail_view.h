#pragma once

#include "hub/newsfeed/newsfeed_controller.h"

namespace Engine {
class Button;
class Dropdown;
class Image;
class InputField;
class LayoutElement;
class ScrollView;
class Text;
}

namespace Hub {

class Play_Newsfeed_UIScreen;
class Play_Newsfeed_PostContent;

/// One comment under a post.
class Play_Newsfeed_DetailView_Comment : public Behaviour {
public:
    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& comment);
    void ReportComment();
    /// A tap on the text: a link in it leads to its post.
    void OnClick();
    /// A tap on the author: their profile.
    void OnUserClicked();

private:
    void ShowPortrait(Ref<Sprite> portrait);
    /// Once the text has its width, the cell grows to hold it all.
    Routine FitHeight();

    Ref<Text> m_Text;
    Ref<Text> m_UserNameText;
    Ref<Text> m_AgeText;
    Ref<Image> m_Avatar;
    /// In layout units: the least a cell with a portrait takes, and the room of all but its text.
    float m_MinHeight = 110;
    float m_BaseHeight = 52;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    NewsfeedPostModel::Pointer m_Comment;
    /// Where the author and the text start beside the portrait, from the cell's left.
    std::optional<float> m_WordsStart;

    LUM_TYPE(Play_Newsfeed_DetailView_Comment)
};

/// The comments of the open post, a page at a time: stories continue oldest first, anything
/// else shows the newest first.
class Play_Newsfeed_DetailView_Comments : public Behaviour {
public:
    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    /// Wired to the scroll view; the bottom loads the next page.
    void OnScrollValueChanged(Vector2 position);
    int GetPage() const { return m_Page; }

private:
    NewsfeedController::Posts OrderedComments() const;
    void LayOutFullList();
    void OnNextPageArrived(size_t heldBefore);
    void AddCell(const NewsfeedPostModel::Pointer& comment);
    void ShowCount();

    Ref<Text> m_CommentCountText;
    Ref<SceneObject> m_CellParent;
    Ref<SceneObject> m_CellTemplate;
    Ref<SceneObject> m_LoadingObject;
    /// Says that nobody has written yet, where a post has no comments to show.
    Ref<SceneObject> m_EmptyObject;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    NewsfeedPostModel::Pointer m_Post;
    std::vector<Ref<SceneObject>> m_Cells;
    int m_Page = 0;
    bool m_InvertOrder = false;
    bool m_IsLoading = false;
    bool m_NoMore = false;
    int m_Generation = 0;

    LUM_TYPE(Play_Newsfeed_DetailView_Comments)
};

/// A post on its own, with its comments, likes, bookmark and links to other posts.
class Play_Newsfeed_DetailView : public Behaviour {
public:
    static constexpr std::string_view LINK_INFO_TEXT =
        "To link to this post, tap on the Post ID (in square brackets) to copy it to your "
        "clipboard. You can now paste that Post ID into a new text post to link back to the "
        "original Post.";

    void Initialize(Ref<Play_Newsfeed_UIScreen> screen, const NewsfeedPostModel::Pointer& post);
    void Hide();

    void LikePost();
    void BookmarkPost();
    void ReportPost();
    void EditPressed();
    void PreviewComment();
    void PostComment();
    void Back();
    void PostIDClicked();
    void HidePreview();
    /// The author's name: their profile.
    void OpenUserProfile();
    /// Opens the post that a link's code names, or says that there is none.
    void FollowLink(const std::string& code);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { m_History.clear(); }
    /// Once the content has its size, the body takes its height.
    Routine InitializeRoutine();
    bool CanInteractWithPosts() const;
    void UpdateLikeButton();
    void UpdateBookmarkButton();
    void OnPreviewReady(const std::string& text);

    Ref<Play_Newsfeed_PostContent> m_Content;
    Ref<Play_Newsfeed_DetailView_Comments> m_Comments;
    Ref<ScrollView> m_ScrollView;
    Ref<LayoutElement> m_Body;
    Ref<Text> m_TitleText;
    Ref<Text> m_CreatorText;
    Ref<Text> m_PostIdText;
    Ref<Text> m_LikesText;
    Ref<Text> m_AgeText;
    Ref<Image> m_LikeImage;
    Ref<Image> m_BookmarkImage;
    Ref<Sprite> m_LikeOn, m_LikeOff, m_BookmarkOn, m_BookmarkOff;
    Ref<SceneObject> m_ReportButton;
    Ref<SceneObject> m_EditButton;
    Ref<SceneObject> m_BackButton;
    Ref<InputField> m_CommentInput;
    Ref<SceneObject> m_PreviewPanel;
    Ref<Text> m_PreviewText;
    Ref<SceneObject> m_SubmittedPopup;
    Ref<SceneObject> m_LinkErrorPopup;
    Ref<SceneObject> m_CopiedPopup;
    Ref<Text> m_LinkInfoText;

    Ref<Play_Newsfeed_UIScreen> m_Screen;
    NewsfeedPostModel::Pointer m_Post;
    std::vector<NewsfeedPostModel::Pointer> m_History;
    std::string m_CommentToPost;

    LUM_TYPE(Play_Newsfeed_DetailView)
};

}
