// The newsfeed's filters: what each choice of the dropdowns asks the server for, and which of the
// held posts it shows.

#include "backend/server/r2u_server_manager.h"
#include "engine/base/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/circles/groups_screen.h"
#include "hub/newsfeed/newsfeed_brands.h"
#include "hub/newsfeed/newsfeed_screen.h"
#include "hub/profile/friends/friends.h"

namespace Hub {

namespace {

using Screen = Play_Newsfeed_UIScreen;

struct TypeOption {
    std::string_view option;
    NewsfeedContentType type;
};

// Pairs each option's text with the content type it stands for, and the two need not share a name:
// the discussion option means Status and the picture option means Image. FillDropdowns adds the
// options in this order, so a new row here reaches the dropdown, the server's filter and the check
// of held posts together.
constexpr TypeOption TypeOptions[] = {
    {Screen::SORT_FILTER_DISCUSSION, NewsfeedContentType::Status},
    {Screen::SORT_FILTER_FICTION, NewsfeedContentType::Fiction},
    {Screen::SORT_FILTER_ROLEPLAY, NewsfeedContentType::Roleplay},
    {Screen::SORT_FILTER_COMIC, NewsfeedContentType::Comic},
    {Screen::SORT_FILTER_VIDEO, NewsfeedContentType::Video},
    {Screen::SORT_FILTER_PICTURE, NewsfeedContentType::Image},
    {Screen::SORT_FILTER_POLL, NewsfeedContentType::Poll},
};

// Null for a text that isn't in the table, such as the option for all types, which callers take as
// no filter by type. The pointer leads into the constant table, so it stays valid.
const TypeOption* FindTypeOption(std::string_view option) {
    const auto found = std::ranges::find(TypeOptions, option, &TypeOption::option);
    return found == std::end(TypeOptions) ? nullptr : &*found;
}

std::string BrandIdOfName(std::string_view name) {
    for (const NewsfeedBrand& brand : NewsfeedBrands::Get()->Brands()) {
        if (brand.m_BrandName == name)
            return brand.m_BrandID;
    }
    return {};
}

// These posts pass whichever brand is chosen, and they also pass the comic filter whatever their
// content type.
bool IsPinnedVornash(const NewsfeedPostModel& post) {
    return post.Pinned && post.Brand == Screen::BRAND_FILTER_VORNASH;
}

std::string CurrentUserName() {
    const auto& user = R2UServerManager::GetUser();
    return user ? user->UserName() : "";
}

}

void Play_Newsfeed_UIScreen::FillDropdowns() {
    m_OrderSortFilterDropdown->SetOptions(
        {std::string(SORT_FILTER_POPULAR), std::string(SORT_FILTER_LATEST),
         std::string(SORT_FILTER_MYPOSTS), std::string(SORT_FILTER_FRIENDS),
         std::string(SORT_FILTER_BOOKMARKED)});
    // The option for all types stands first, at index 0, which is also where TrimOptions falls
    // back to.
    std::vector<std::string> types = {std::string(SORT_FILTER_ALL)};
    for (const TypeOption& option : TypeOptions)
        types.emplace_back(option.option);
    m_TypeSortFilterDropdown->SetOptions(types);
    std::vector<std::string> brands = {std::string(BRAND_FILTER_ALL),
                                       std::string(BRAND_FILTER_EVENT)};
    for (const NewsfeedBrand& brand : NewsfeedBrands::Get()->Brands())
        brands.push_back(brand.m_BrandName);
    m_BrandSortFilterDropdown->SetOptions(brands);
    // The counts are taken straight after filling, before anything can be added, so an index at or
    // past them marks an option that was added later.
    m_OrderSortFilterDropdownOptionCount = int(m_OrderSortFilterDropdown->GetOptions().size());
    m_TypeSortFilterDropdownOptionCount = int(m_TypeSortFilterDropdown->GetOptions().size());
}

// Cuts the list back to its first `count` options. A choice among those is kept and a choice that
// was cut falls back to 0: with a count of 5 and six options, value 2 stays 2 and value 5 becomes
// 0.
void Play_Newsfeed_UIScreen::TrimOptions(Dropdown& dropdown, int count) {
    std::vector<std::string> options = dropdown.GetOptions();
    if (int(options.size()) <= count)
        return;
    options.resize(count);
    // Read before the options are replaced, so that the old choice can be put back on the
    // shortened list.
    const int value = dropdown.GetValue();
    dropdown.SetOptions(options);
    dropdown.SetValueQuietly(value < count ? value : 0);
}

void Play_Newsfeed_UIScreen::RemoveAddedOrderOptions() {
    TrimOptions(*m_OrderSortFilterDropdown, m_OrderSortFilterDropdownOptionCount);
}

// What the server is asked for: a brand's id rather than the name the dropdown shows, and empty
// for all brands. The event option is passed on as it stands instead of being looked up in the
// brand table. While the comic club is on, the dropdown is not consulted.
std::string Play_Newsfeed_UIScreen::GetFilterStringForBrands() const {
    if (m_WrenfieldComicClubEnabled)
        return std::string(BRAND_FILTER_WRENFIELDCOMICCLUB);
    const std::string option = m_BrandSortFilterDropdown->GetChosenText();
    if (option == BRAND_FILTER_ALL)
        return {};
    if (option == BRAND_FILTER_EVENT)
        return std::string(BRAND_FILTER_EVENT);
    return BrandIdOfName(option);
}

std::string Play_Newsfeed_UIScreen::GetFilterStringFromType() const {
    if (m_WrenfieldComicClubEnabled)
        return std::string(SORT_FILTER_COMIC);
    const TypeOption* option = FindTypeOption(m_TypeSortFilterDropdown->GetChosenText());
    // The server gets the enum's name and not the option's text, so the picture option sends the
    // name of Image. An option without a type gives an empty string.
    return option ? std::string(EnumName(option->type)) : "";
}

// Picks which of the controller's lists to show, with the first match winning: the comic club,
// then a single user, then the chosen order. Brand, type and circle play no part here;
// CheckPostValidForFilters tests those.
Play_Newsfeed_UIScreen::Posts Play_Newsfeed_UIScreen::GetPostsForCurrentView() {
    if (m_WrenfieldComicClubEnabled)
        return m_Controller->GetLatestPosts();
    if (m_FilteredToUser)
        return m_Controller->GetRootPostsByUserName(*m_FilteredToUser);
    const std::string order = m_OrderSortFilterDropdown->GetChosenText();
    if (order == SORT_FILTER_BOOKMARKED)
        return m_Controller->GetBookmarkedPosts();
    if (order == SORT_FILTER_MYPOSTS)
        return m_Controller->GetRootPostsByUserName(CurrentUserName());
    if (order == SORT_FILTER_FRIENDS)
        return m_Controller->GetRootPostsByUserNameList(GetFriendUserNameList());
    if (order == SORT_FILTER_POPULAR)
        return m_Controller->GetPopularPosts();
    if (order == SORT_FILTER_LATEST)
        return m_Controller->GetLatestPosts();
    // An order that matches none of the fixed options can be one added at the end of the list,
    // whose text is then a user's name. With five fixed options and one added, last is 5. This
    // test must follow the comparisons above, or a fixed option in last place would be taken for a
    // name.
    const int last = int(m_OrderSortFilterDropdown->GetOptions().size()) - 1;
    if (m_OrderSortFilterDropdown->GetValue() == last)
        return m_Controller->GetRootPostsByUserName(order);
    return m_Controller->GetRootPosts();
}

Play_Newsfeed_UIScreen::Posts
Play_Newsfeed_UIScreen::ApplyFiltersToModelList(const Posts& posts) const {
    Posts passing;
    for (const Post& post : posts) {
        // The filter to one user is applied here and not in CheckPostValidForFilters, so a caller
        // that uses that check alone has to test the user itself.
        if (CheckPostValidForFilters(*post) &&
            (!m_FilteredToUser || post->UserName == *m_FilteredToUser))
            passing.push_back(post);
    }
    return passing;
}

// Tells whether one held post fits the present view. The first two tests settle the matter alone,
// and after them a post must pass brand, type, order and circle in turn.
bool Play_Newsfeed_UIScreen::CheckPostValidForFilters(const NewsfeedPostModel& post) const {
    // Opened from either of these places, the newsfeed shows videos alone, and neither the
    // dropdowns nor the circle matter.
    if (OpenedFrom == OpenedSource::Theater || OpenedFrom == OpenedSource::BookPodium)
        return post.ContentType == NewsfeedContentType::Video;
    // Club posts and the club view belong only to each other: a club post is hidden while the club
    // is off, and other posts are hidden while it is on. Past this point the post is no club post
    // and the club is off.
    const bool isClubPost = post.Brand == BRAND_FILTER_WRENFIELDCOMICCLUB;
    if (isClubPost || m_WrenfieldComicClubEnabled)
        return isClubPost && m_WrenfieldComicClubEnabled;

    const std::string brand = m_BrandSortFilterDropdown->GetChosenText();
    if (brand != BRAND_FILTER_ALL && !IsPinnedVornash(post)) {
        const std::string wanted =
            brand == BRAND_FILTER_EVENT ? std::string(BRAND_FILTER_EVENT) : BrandIdOfName(brand);
        if (post.Brand != wanted)
            return false;
    }

    const std::string type = m_TypeSortFilterDropdown->GetChosenText();
    // With no matching table row there is nothing to compare, so posts of every type go on to the
    // next test.
    if (const TypeOption* option = FindTypeOption(type)) {
        const bool isComicFilter = option->type == NewsfeedContentType::Comic;
        if (post.ContentType != option->type && !(isComicFilter && IsPinnedVornash(post)))
            return false;
    }

    // Only three orders narrow the posts. Popular and latest let all through here, as does an
    // added user name, which ApplyFiltersToModelList handles through m_FilteredToUser.
    const std::string order = m_OrderSortFilterDropdown->GetChosenText();
    if (order == SORT_FILTER_MYPOSTS && post.UserName != CurrentUserName())
        return false;
    if (order == SORT_FILTER_FRIENDS) {
        const std::vector<std::string> friends = GetFriendUserNameList();
        if (std::ranges::find(friends, post.UserName) == friends.end())
            return false;
    }
    if (order == SORT_FILTER_BOOKMARKED && !post.IsBookmarked)
        return false;

    // Without a value there is no circle filter. With one, a post that belongs to no circle fails
    // as surely as one from another circle.
    if (m_CircleIdsToFilterBy) {
        if (!post.CircleID || std::ranges::find(*m_CircleIdsToFilterBy, *post.CircleID) ==
                                  m_CircleIdsToFilterBy->end())
            return false;
    }
    return true;
}

Play_Newsfeed_UIScreen::Posts
Play_Newsfeed_UIScreen::ApplyUserFilterToModelList(const Posts& posts,
                                                   const std::vector<std::string>& userNames) {
    Posts passing;
    for (const Post& post : posts) {
        if (std::ranges::find(userNames, post->UserName) != userNames.end())
            passing.push_back(post);
    }
    return passing;
}

std::vector<std::string> Play_Newsfeed_UIScreen::GetFriendUserNameList() {
    std::vector<std::string> names;
    for (const FriendsModel& friendModel : Friends::GetFriendsList())
        names.push_back(friendModel.friendUserName);
    return names;
}

// Any change of filter asks for the first page again, so the page count starts over.
void Play_Newsfeed_UIScreen::OnOrderingFilterChanged() {
    AdobeAnalyticsActions::OnNewsfeedTabOpen(
        Strings::ToLower(m_OrderSortFilterDropdown->GetChosenText()) + " tab");
    // Once a fixed option is chosen the added ones are dropped. While an added one is the choice
    // it has to stay, since GetPostsForCurrentView reads the user's name from it.
    if (m_OrderSortFilterDropdown->GetValue() < m_OrderSortFilterDropdownOptionCount)
        TrimOptions(*m_OrderSortFilterDropdown, m_OrderSortFilterDropdownOptionCount);
    // A new order ends the view of a single user. The type and brand handlers leave
    // m_FilteredToUser alone, so those filters can narrow one user's posts.
    m_FilteredToUser.reset();
    m_Controller->ResetFilters();
    RefreshNewsfeed();
}

void Play_Newsfeed_UIScreen::OnTypeFilterChanged() {
    AdobeAnalyticsActions::OnNewsfeedTabOpen(
        Strings::ToLower(m_TypeSortFilterDropdown->GetChosenText()) + " tab");
    if (m_TypeSortFilterDropdown->GetValue() < m_TypeSortFilterDropdownOptionCount)
        TrimOptions(*m_TypeSortFilterDropdown, m_TypeSortFilterDropdownOptionCount);
    m_Controller->ResetFilters();
    RefreshNewsfeed();
}

void Play_Newsfeed_UIScreen::OnBrandFilterChanged() {
    m_Controller->ResetFilters();
    RefreshNewsfeed();
}

// Stores the filter and resets the controller's, but does not refresh, so the caller decides when
// to load. A circle without an id counts as no circle and clears the filter.
void Play_Newsfeed_UIScreen::SetCircleFilter(std::optional<CircleModel> circle) {
    if (circle && circle->circleId)
        m_CircleIdsToFilterBy = std::vector<int64_t>{*circle->circleId};
    else
        m_CircleIdsToFilterBy.reset();
    m_Controller->ResetFilters();
}

void Play_Newsfeed_UIScreen::OnCircleFilterChanged(const std::optional<CircleModel>& circle) {
    SetCircleFilter(circle);
    // While the screen is opening, the choice is stored without a refresh of its own.
    if (!m_isOpening)
        RefreshNewsfeed();
}

std::optional<CircleModel> Play_Newsfeed_UIScreen::GetSelectedCircle() const {
    return m_GroupSelectorButton ? m_GroupSelectorButton->GetSelectedCircle() : std::nullopt;
}

void Play_Newsfeed_UIScreen::SetSelectedCircle(const std::optional<CircleModel>& circle) {
    // The selector raises its choice, which lands in OnCircleFilterChanged.
    if (m_GroupSelectorButton)
        m_GroupSelectorButton->SetSelectedCircle(circle);
    else
        OnCircleFilterChanged(circle);
}

}
