#pragma once

#include "engine/ui/widgets/dropdown.h"
#include "hub/newsfeed/newsfeed_controller.h"
#include "hub/newsfeed/newsfeed_flags.h"

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenCanvas;
class vyxEventUI_ScreenObject;
}

namespace Hub {

class GroupSelectorButton;
class Play_Groups_GroupPopup;
class NewsfeedBrands;
class Play_Newsfeed_Post;
class Play_Newsfeed_InfiniteScrollContent;
class Play_Newsfeed_DetailView;
class Play_Newsfeed_CreateStatus;
class Play_Newsfeed_CreatePoll;
class Play_Newsfeed_ComicCreator;
class Play_Newsfeed_ReportPopup;
class Play_Newsfeed_ReportContainer;
class Play_Newsfeed_EditDropdown;
class Play_Newsfeed_LoadingOverlay;
class Play_Newsfeed_ComicCreator;
class Play_Newsfeed_ComicManager;

namespace ComicCreation {
class ComicPreviewCreator;
struct Comic;
}

/// The newsfeed: the posts in a recycling list under the order, type and brand filters, and the
/// way into the detail view and the creators. The controller beside it holds the posts.
class Play_Newsfeed_UIScreen : public Behaviour, public NewsfeedFlags, public INewsfeedFilters {
public:
    static constexpr std::string_view SORT_FILTER_POPULAR = "Popular";
    static constexpr std::string_view SORT_FILTER_LATEST = "Latest";
    static constexpr std::string_view SORT_FILTER_MYPOSTS = "My Posts";
    static constexpr std::string_view SORT_FILTER_FRIENDS = "Friends";
    static constexpr std::string_view SORT_FILTER_BOOKMARKED = "Bookmarked";
    static constexpr std::string_view SORT_FILTER_ALL = "All";
    static constexpr std::string_view SORT_FILTER_DISCUSSION = "Discussion";
    static constexpr std::string_view SORT_FILTER_FICTION = "Fiction";
    static constexpr std::string_view SORT_FILTER_ROLEPLAY = "Roleplay";
    static constexpr std::string_view SORT_FILTER_COMIC = "Comic";
    static constexpr std::string_view SORT_FILTER_VIDEO = "Video";
    static constexpr std::string_view SORT_FILTER_PICTURE = "Picture";
    static constexpr std::string_view SORT_FILTER_POLL = "Poll";
    static constexpr std::string_view BRAND_FILTER_ALL = "All";
    static constexpr std::string_view BRAND_FILTER_EVENT = "Event";
    static constexpr std::string_view BRAND_FILTER_VORNASH = "Vornash";
    static constexpr std::string_view BRAND_FILTER_WRENFIELDCOMICCLUB = "WCC";

    using Post = NewsfeedController::Post;
    using Posts = NewsfeedController::Posts;

    static inline bool ExitToCirclesBoard = false;
    static inline bool m_ShowNewsfeedFirstExitButton = false;

    Event<> OnPosts_Updated;

    static void ShowNewsfeedFirstExitButtonOnNextOpen() { m_ShowNewsfeedFirstExitButton = true; }

    void EnableWrenfieldComicClub();
    void DisableWrenfieldComicClub();
    void CheckForPreOpenedDetailView();
    void RefreshNewsfeed();
    void ShowPostsByUser(const std::string& userName) override;
    void OpenShortLinkPost(int64_t shortLinkId);
    /// A link tapped in a post: as above, but a code that leads nowhere says so on screen.
    void FollowLink(const std::string& code);
    void OpenDetailView(const Post& post);
    void OpenSignInScreen();
    /// Leaves the newsfeed for a player's profile; not in the comic club.
    void OpenUserProfile(const std::string& userName);
    /// The popup of a post's circle.
    void ShowGroupDetails(int64_t circleId);
    void ShowCreateStatusScreen();
    void ShowCreateRoleplayScreen();
    void ShowCreateFictionScreen();
    void ShowEditStatusScreen(const Post& post);
    void ShowCreatePollScreen();
    void ShowCreateComicScreen();
    void EditComicPost(std::shared_ptr<ComicCreation::Comic> comic, const Post& post);
    void UpdateBookmarkedPosts();
    void Close();
    void CloseDelayed(int frames);
    void OnExitPressed();
    /// Shuts the post or poll being written as its own close button does, asking first when it
    /// holds words; false when none is being written.
    bool CloseOpenWriter();
    void CloseNewsfeedFirstTime();
    void ConfirmCloseNewsfeedFirstTime();

    /// The filters.
    std::string GetFilterStringFromType() const;
    std::string GetFilterStringForBrands() const;
    Posts GetPostsForCurrentView();
    Posts ApplyFiltersToModelList(const Posts& posts) const;
    bool CheckPostValidForFilters(const NewsfeedPostModel& post) const;
    static Posts ApplyUserFilterToModelList(const Posts& posts,
                                            const std::vector<std::string>& userNames);
    static std::vector<std::string> GetFriendUserNameList();
    void OnOrderingFilterChanged();
    void OnTypeFilterChanged();
    void OnBrandFilterChanged();
    void SetCircleFilter(std::optional<CircleModel> circle);
    /// The circle selector's choice, which limits the feed to that circle's posts.
    void OnCircleFilterChanged(const std::optional<CircleModel>& circle);
    /// The circle the selector shows; setting it filters and refreshes the feed.
    std::optional<CircleModel> GetSelectedCircle() const;
    void SetSelectedCircle(const std::optional<CircleModel>& circle);

    Dropdown& GetOrderDropdown() const override { return *m_OrderSortFilterDropdown; }
    Dropdown& GetTypeDropdown() const override { return *m_TypeSortFilterDropdown; }
    Dropdown& GetBrandDropdown() const override { return *m_BrandSortFilterDropdown; }
    Ref<NewsfeedController> GetController() const { return m_Controller; }
    Ref<SceneObject> GetLoadingSpinner() const { return m_LoadingSpinner; }
    Ref<Ui::vyxEventUI_ScreenCanvas> GetScreenCanvas() const { return m_ScreenCanvas; }
    Ref<Play_Newsfeed_ReportPopup> GetReportPopup() const { return m_ReportPopup; }
    Ref<Play_Newsfeed_DetailView> GetDetailView() const { return m_DetailView; }
    Ref<Play_Newsfeed_ReportContainer> GetReportContainer() const { return m_ReportContainer; }
    Ref<Play_Newsfeed_ComicManager> GetComicManager() const { return m_ComicManager; }
    Ref<ComicCreation::ComicPreviewCreator> GetComicPreviewCreator() const {
        return m_ComicPreviewCreator;
    }
    Ref<Play_Newsfeed_EditDropdown> GetEditDropdown() const { return m_EditDropdown; }
    bool IsWaitingForPostFetch() const { return m_isWaitingForPostFetch; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine CloseAfter(int frames);

    void OnFocusGained();
    void OnFocusLost();
    void ApplyOpeningPreset();
    void SelectOption(Dropdown& dropdown, std::string_view text, bool lastMatch = false);
    void FillDropdowns();
    void RemoveAddedOrderOptions();
    static void TrimOptions(Dropdown& dropdown, int count);
    void FetchModelsForCurrentView(bool nextPage, const Action<>& completion);
    void FetchNextPageOfPosts();
    void UpdatePublishedPosts(bool changed);
    void UpdatePosts(bool resetScroll);
    void UpdatePosts(bool resetScroll, const Posts& posts);
    void OnRefreshPartDone();
    void ShowSpinner(bool shown);
    void ResetPageCounterFor(const std::string& filters);
    std::string AuthorFilterKey(const std::string& userName) const;

    Ref<Ui::vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Ui::vyxEventUI_ScreenObject> m_ScreenObject;
    Ref<Ui::vyxEventUI_ScreenObject> m_SignInScreen;
    Ref<Ui::vyxEventUI_ScreenObject> m_ProfileScreen;
    Ref<NewsfeedController> m_Controller;
    Ref<Play_Newsfeed_InfiniteScrollContent> m_List;
    Ref<Play_Newsfeed_DetailView> m_DetailView;
    Ref<Play_Newsfeed_CreateStatus> m_StatusCreator;
    Ref<Play_Newsfeed_CreatePoll> m_PollCreator;
    Ref<Play_Newsfeed_ComicCreator> m_ComicCreator;
    Ref<Play_Newsfeed_ReportPopup> m_ReportPopup;
    Ref<Play_Newsfeed_ReportContainer> m_ReportContainer;
    Ref<Play_Newsfeed_ComicManager> m_ComicManager;
    Ref<ComicCreation::ComicPreviewCreator> m_ComicPreviewCreator;
    Ref<Play_Newsfeed_EditDropdown> m_EditDropdown;
    Ref<Play_Newsfeed_LoadingOverlay> m_LoadingOverlay;
    Ref<SceneObject> m_LoadingSpinner;
    Ref<SceneObject> m_NoPostsObject;
    Ref<Text> m_NoPostsText;
    Ref<Dropdown> m_OrderSortFilterDropdown;
    Ref<Dropdown> m_TypeSortFilterDropdown;
    Ref<Dropdown> m_BrandSortFilterDropdown;
    Ref<SceneObject> m_BrandDropdownArrow;
    Ref<SceneObject> m_CreateButton;
    Ref<SceneObject> m_CreateButtonWCC;
    Ref<GroupSelectorButton> m_GroupSelectorButton;
    Ref<Play_Groups_GroupPopup> m_GroupPopup;
    /// The screens that the comic club puts behind the feed or takes away.
    Ref<Ui::vyxEventUI_ScreenObject> m_MainMenuScreen;
    Ref<Ui::vyxEventUI_ScreenObject> m_LoginScreen;
    Ref<Ui::vyxEventUI_ScreenObject> m_MainPlayerUI;
    /// Opens the circles screen, for the way back from a circle's posts.
    Ref<Ui::vyxEvent> OpenGroupsUIScreenEvent;
    Ref<SceneObject> m_RegisterButton;
    Ref<SceneObject> m_ExitButtonParent;
    Ref<SceneObject> m_FirstExitButtonParent;
    Ref<SceneObject> m_LinkErrorPopup;

    float m_MinimumTimeBetweenFetches = 5;
    std::string m_NormalNoPostsText;
    std::string m_GuestNoPostsText = "No posts found";

    std::optional<std::string> m_FilteredToUser;
    std::optional<std::vector<int64_t>> m_CircleIdsToFilterBy;
    /// The filters of the last feed request, which the page count belongs to.
    std::string m_LastFiltered;
    bool m_isWaitingForPostFetch = false;
    /// While the opening resets the filters, a new circle does not refresh on its own.
    bool m_isOpening = false;
    double m_lastPostFetch = -1e9;
    bool m_hasOpenedTabbetClubNewsfeed = false;
    int m_OrderSortFilterDropdownOptionCount = 0;
    int m_TypeSortFilterDropdownOptionCount = 0;
    /// Of the two halves of a refresh, the pinned posts and the first page.
    int m_RefreshPartsDone = 0;
    int m_RefreshNumber = 0;

    LUM_TYPE(Play_Newsfeed_UIScreen)
};

}
