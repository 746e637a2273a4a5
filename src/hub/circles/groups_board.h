#pragma once

#include "backend/groups/group_dropdowns.h"
#include "core/singletons/component_singleton.h"
#include "hub/circles/groups_screen.h"
#include "ui/lists/infinite_scroll.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}

namespace Hub {

class Play_Groups_GroupDisplay;

using CircleList = std::vector<std::shared_ptr<CircleModel>>;

/// The board's list of circles, which reuses its tiles as it scrolls.
class Play_Groups_InfiniteScrollContent : public InfiniteScrollContent<CircleModel> {
    LUM_TYPE(Play_Groups_InfiniteScrollContent)
};

/// A row of the board's list: it fills its tile with each circle that it is given.
class Play_Groups_InfiniteScrollElement : public InfiniteScrollElement<CircleModel> {
    void OnSetData(const std::shared_ptr<CircleModel>& data) override;

    Ref<Play_Groups_GroupDisplay> m_GroupDisplay;

    LUM_TYPE(Play_Groups_InfiniteScrollElement)
};

/// What the tiles and the popup share: a circle's tags, count and the one thing to do with it.
class CircleCard : public Behaviour {
public:
    enum class GroupDisplayButtonType { View, Join, Request, Accept, Select, Pending };

    static constexpr Color BUTTON_BLUE = Color::FromRgb(0x2EB3FC);
    static constexpr Color BUTTON_YELLOW = Color::FromRgb(0xFFBF00);
    static constexpr Color BUTTON_GREY = Color::FromRgb(0xBFBFBF);

    /// "#roleplay", "#writing circle"; a category without a name shows its number.
    static std::string CategoryTag(CircleCategory a_Category);
    static std::string VisibilityTag(CircleType a_Type);

    int64_t CircleID() const;
    bool IsFull() const;
    bool HasRequested() const;
    bool CanJoin() const;
    GroupDisplayButtonType GetButtonType() const { return ButtonType; }

protected:
    void SetButtonLabel();
    /// Has the button do `then` when pressed.
    void ReplaceClick(void (CircleCard::*then)());
    /// Asks to join, joins or accepts, and reports the answer.
    void RequestOrJoin(Action<const std::string&> a_OnAnswer);

    Ref<Text> m_GroupVisibility, m_GroupName, m_MemberCount;
    Ref<Button> m_GroupButton;
    /// Shared with the board's list, so that a join shows when the tile comes back.
    std::shared_ptr<Backend::CircleModel> m_Circle;
    GroupDisplayButtonType ButtonType = GroupDisplayButtonType::Join;
    Ref<Text> m_GroupButtonText;

    LUM_TYPE(CircleCard)
};

/// A circle on the board.
class Play_Groups_GroupDisplay : public CircleCard {
public:
    void Initialise(std::shared_ptr<Backend::CircleModel> a_CircleModel);
    void OnGroupDisplayButtonPressed();
    void OnAdminButtonPressed() { ViewCircle(); }
    void SetButtonColor();
    bool IsOwner() const;
    const std::shared_ptr<Backend::CircleModel>& GetCircle() const { return m_Circle; }

private:
    void ChooseButton();
    void ShowReadingTotals();
    void ViewCircle();
    void OnJoined(const std::string& a_Error);
    void OnRequested(const std::string& a_Error);

    Ref<SceneObject> m_OwnerIcon;
    Ref<Text> m_GroupType;
    Ref<Button> m_AdminButton;
    Ref<SceneObject> m_SummerReadingParent;
    Ref<Text> m_CheckinsText, m_BooksText;
    Ref<SceneObject> m_HighestStreakParent;
    Ref<Text> m_HighestStreakUsernameText, m_HighestStreakCountText;

    LUM_TYPE(Play_Groups_GroupDisplay)
};

/// One circle, shown over the newsfeed or a leaderboard.
class Play_Groups_GroupPopup : public CircleCard {
public:
    void Show(const Backend::CircleModel& a_CircleModel, const Action<>& a_OnClose,
              const Action<>& a_OnViewGroup);
    void OnGroupDisplayButtonPressed();
    void Return();

private:
    void OnAnswered(const std::string& a_Error);

    Ref<Text> m_GroupCategory;
    Ref<vyxEvent> OpenCirclesScreenEvent;
    Action<> m_OnClose, m_OnViewGroup;

    LUM_TYPE(Play_Groups_GroupPopup)
};

/// Joins a circle by the code that its page shows.
class Play_Groups_GroupCodePopup : public Behaviour {
public:
    void Show();
    void Submit();

private:
    void OnAnswered(const std::string& a_Error);

    Ref<InputField> m_GroupCodeField;
    std::string m_RequestSentTitle, m_RequestSentDescription;

    LUM_TYPE(Play_Groups_GroupCodePopup)
};

/// The board: the player's circles or all of them, page by page, under three filters. It also
/// serves to pick one of the player's circles.
class Play_Groups_GroupsHomeScreen : public ComponentSingleton<Play_Groups_GroupsHomeScreen> {
public:
    static constexpr float m_RefreshBuffer = 2.5f;

    void Initialise(bool a_OnlyShowMyGroups);
    void InitaliseForSelection(const CircleAction& a_Callback);
    void RefreshGroupsLists();
    void FetchOrShowGroupsNow();
    void FetchNextPageOfGroups();
    void ToggleShowOnlyMyGroups() { SetOnlyShowMyGroups(!m_OnlyShowMyGroups); }
    void ClosePage() { SelectCircle(std::nullopt); }
    void SelectCircle(const std::optional<Backend::CircleModel>& a_Circle);
    void Cleanup();

    bool OnlyShowMyGroups() const { return m_OnlyShowMyGroups; }
    void SetOnlyShowMyGroups(bool a_Only);
    bool IsSelectingGroups() const { return m_IsSelectingGroups; }
    bool OldestFirst();
    CircleCategory GroupCategory();
    CircleType GroupVisibility();

    void UpdateMyGroupsFilter(bool a_OnlyShowMyGroups, bool a_RefreshGroups);
    void UpdateGroupDisplayList(bool a_ResetScrollPosition);
    void ClearMyGroupsList();
    void ClearOtherGroupsList();
    void ClearGroupsLists();
    void SetDefaultFilters();
    void FetchNextPageOfMyGroups(const Action<>& a_Callback);
    void FetchNextPageOfOtherGroups(const Action<>& a_Callback);
    void OnEndOfPageReached();

private:
    struct Listing {
        std::shared_ptr<CircleList> circles = std::make_shared<CircleList>();
        int page = 0;
        bool hasMore = true;
        /// Counts the clearings, so that a page asked for before one is not added after it.
        int generation = 0;
    };

    void OnStart() override;
    void OnFilterChanged(int) { RefreshGroupsLists(); }
    void PrepareLists();
    void ShowBrowsingControls(bool a_Show);
    void ClearList(Listing& a_Listing);
    Listing& ShownListing() { return m_OnlyShowMyGroups ? m_MyGroups : m_OtherGroups; }
    void OnPage(bool a_Mine, int a_Generation, const std::string& a_Error,
                const std::vector<Backend::CircleModel>&, const Action<>& a_Callback);

    bool m_IsSelectingGroups = false;
    bool m_OnlyShowMyGroups = true;
    Ref<SceneObject> m_SelectGroupText;
    Ref<SceneObject> m_CreateGroupButton, m_GroupCodeButton, m_MyGroupsToggleButton;
    Groups::OrderDropdown m_OrderingDropdown;
    Groups::CategoryFilterDropdown m_GroupCategoryDropdown;
    Groups::VisibilityFilterDropdown m_GroupVisibilityDropdown;
    Ref<SceneObject> m_MyGroupsButtonBackground, m_BrowseGroupsButtonBackground;
    Ref<Play_Groups_InfiniteScrollContent> m_ScrollContent;
    Ref<SceneObject> m_NoGroupsFoundMessage;
    double m_LastRefreshTime = 0;
    Listing m_MyGroups, m_OtherGroups;
    CircleAction OnSelectedCircle;

    LUM_TYPE(Play_Groups_GroupsHomeScreen)
};

}
