/*
 * Runs the newsfeed screen: it turns the dropdowns, the chosen circle, an author or the club mode
 * into a request to m_Controller and rebuilds the list from the posts that come back. Opening the
 * screen resets the filters, applies a preset and refreshes; FetchModelsForCurrentView picks the
 * request, and the answer reaches UpdatePosts through a completion or through
 * UpdatePublishedPosts. Reaching the end of the list asks for the next page by the same path.
 * m_isWaitingForPostFetch tells a next page from a new feed, and m_LastFiltered says which filters
 * the controller's page count belongs to. The rest opens the detail view, the creators and other
 * screens.
 */
#include "hub/newsfeed/newsfeed_screen.h"

#include "backend/groups/groups_api.h"
#include "backend/login/login_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "hub/audio/audio_manager.h"
#include "hub/circles/group_page.h"
#include "hub/circles/groups_board.h"
#include "hub/circles/groups_screen.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_preview_creator.h"
#include "hub/newsfeed/newsfeed_creators.h"
#include "hub/newsfeed/newsfeed_detail_view.h"
#include "hub/newsfeed/newsfeed_link_utility.h"
#include "hub/newsfeed/newsfeed_popups.h"
#include "hub/newsfeed/newsfeed_post_cell.h"
#include "hub/profile/screen/profile_screen.h"
#include "hub/sign_in/sign_in_screen.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "ui/screens/screen_canvas.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(Hub::Play_Newsfeed_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_ScreenObject, m_SignInScreen, m_ProfileScreen, m_Controller,
                    m_List, m_DetailView, m_StatusCreator, m_PollCreator, m_ReportPopup,
                    m_ReportContainer, m_ComicCreator, m_ComicManager, m_ComicPreviewCreator,
                    m_EditDropdown, m_LoadingOverlay, m_LoadingSpinner, m_NoPostsObject,
                    m_NoPostsText, m_OrderSortFilterDropdown, m_TypeSortFilterDropdown,
                    m_BrandSortFilterDropdown, m_BrandDropdownArrow, m_CreateButton,
                    m_CreateButtonWCC, m_GroupSelectorButton, m_GroupPopup, m_MainMenuScreen,
                    m_LoginScreen, m_MainPlayerUI, m_RegisterButton, m_ExitButtonParent,
                    m_FirstExitButtonParent, m_LinkErrorPopup, OpenGroupsUIScreenEvent,
                    m_MinimumTimeBetweenFetches, m_NormalNoPostsText, m_GuestNoPostsText),
             Methods(OnExitPressed, CloseNewsfeedFirstTime, ShowCreateStatusScreen,
                     ShowCreateRoleplayScreen, ShowCreateFictionScreen, ShowCreatePollScreen,
                     ShowCreateComicScreen, OnOrderingFilterChanged, OnTypeFilterChanged,
                     OnBrandFilterChanged, OpenSignInScreen, RefreshNewsfeed))

namespace Hub {

namespace {

// Accepts an empty reference, so a part of the screen that is not set is skipped.
void SetScreenShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Does nothing for an empty reference or a screen already open, so the club's switches can call it
// without knowing which screens are up. CloseScreen mirrors it.
void OpenScreen(const Ref<Ui::vyxEventUI_ScreenObject>& screen) {
    if (screen && !screen->IsOpen())
        screen->Open();
}

void CloseScreen(const Ref<Ui::vyxEventUI_ScreenObject>& screen) {
    if (screen && screen->IsOpen())
        screen->Close();
}

}

// The controller, the canvas and the list must be set, as they are used here untested; the parts
// tested for null are optional.
void Play_Newsfeed_UIScreen::OnCreate() {
    m_Controller->OnPostListUpdated.Add(this, &Play_Newsfeed_UIScreen::UpdatePublishedPosts);
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Play_Newsfeed_UIScreen::OnFocusGained);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Play_Newsfeed_UIScreen::OnFocusLost);
    if (m_GroupSelectorButton)
        m_GroupSelectorButton->OnCircleSelected.Add(this,
                                                    &Play_Newsfeed_UIScreen::OnCircleFilterChanged);
    if (m_NoPostsText) {
        const bool isGuest = LoginManager::IsGuestAccount() && !m_WrenfieldComicClubEnabled;
        m_NoPostsText->SetText(isGuest ? m_GuestNoPostsText : m_NormalNoPostsText);
    }
    FillDropdowns();
    m_List->AddOnReachedFinalElementCallback({this, &Play_Newsfeed_UIScreen::FetchNextPageOfPosts});
    // Without it a post that fails to send would fail unseen.
    if (m_LoadingOverlay)
        m_LoadingOverlay->Initialise(m_Controller);
    if (m_StatusCreator)
        m_StatusCreator->Initialise(this, m_Controller);
    if (m_PollCreator)
        m_PollCreator->Initialise(this, m_Controller);
    if (m_ComicCreator)
        m_ComicCreator->Initialize(this);
}

void Play_Newsfeed_UIScreen::OnStart() {
    m_Controller->InitialiseBookmarkedPosts();
    m_Controller->SetComicPreviewCreator(m_ComicPreviewCreator);
}

void Play_Newsfeed_UIScreen::OnDestroy() {
    // Target and method together name the callback, so this pair must stay the same as the one
    // added in OnCreate.
    m_List->RemoveOnReachedFinalElementCallback(
        {this, &Play_Newsfeed_UIScreen::FetchNextPageOfPosts});
}

void Play_Newsfeed_UIScreen::ShowSpinner(bool shown) {
    SetScreenShown(m_LoadingSpinner, shown);
}

void Play_Newsfeed_UIScreen::OnFocusGained() {
    // One of the two exit buttons is shown, never both. The first-time one stays until
    // ConfirmCloseNewsfeedFirstTime clears the flag.
    SetScreenShown(m_ExitButtonParent, !m_ShowNewsfeedFirstExitButton);
    SetScreenShown(m_FirstExitButtonParent, m_ShowNewsfeedFirstExitButton);
    // An author left from the last visit would win over the dropdowns in
    // FetchModelsForCurrentView.
    m_FilteredToUser.reset();
    RemoveAddedOrderOptions();
    m_OrderSortFilterDropdown->SetValue(0);
    m_TypeSortFilterDropdown->SetValue(0);
    m_BrandSortFilterDropdown->SetValue(0);
    // True only while the circle is put in place, so that code run by that change can tell it from
    // the player's own choice.
    m_isOpening = true;
    SetSelectedCircle(CircleToOpenTo);
    m_isOpening = false;
    // This opening leaves the fetch to other code: it shows the spinner, applies no preset and
    // sends no request. Clearing the flag keeps that to one opening; DisableWrenfieldComicClub
    // sets it.
    if (ManuallyRefreshOnNextOpen) {
        ShowSpinner(true);
        ManuallyRefreshOnNextOpen = false;
        return;
    }
    // Has to come before the refresh, which reads its filters from the dropdowns.
    ApplyOpeningPreset();
    RefreshNewsfeed();
}

// The first branch that fits wins. OnFocusGained has put the dropdowns to 0, so a branch need only
// set those that should differ. A manual request is used up by clearing its flag, and the
// Wubbleton source by going back to None, while the Theater source lasts until OnFocusLost. Once
// m_hasOpenedTabbetClubNewsfeed is set, the first branch needs a manual request to run again.
void Play_Newsfeed_UIScreen::ApplyOpeningPreset() {
    if ((LoginManager::IsTabbetClubNewsfeed() && !m_hasOpenedTabbetClubNewsfeed) ||
        m_openTabbetClubNewsfeedManually) {
        SelectOption(*m_TypeSortFilterDropdown, SORT_FILTER_COMIC);
        SelectOption(*m_BrandSortFilterDropdown, "Tabbet Comic Club", true);
        m_hasOpenedTabbetClubNewsfeed = true;
        m_openTabbetClubNewsfeedManually = false;
    } else if (m_openReadAloudNewsfeedManually) {
        SelectOption(*m_OrderSortFilterDropdown, SORT_FILTER_POPULAR);
        SelectOption(*m_TypeSortFilterDropdown, SORT_FILTER_VIDEO);
        SelectOption(*m_BrandSortFilterDropdown, "Summer Shelfquest", true);
        m_openReadAloudNewsfeedManually = false;
    } else if (OpenedFrom == OpenedSource::Theater) {
        SelectOption(*m_TypeSortFilterDropdown, SORT_FILTER_VIDEO);
    } else if (OpenedFrom == OpenedSource::Wubbleton) {
        SelectOption(*m_OrderSortFilterDropdown, SORT_FILTER_POPULAR);
        SelectOption(*m_TypeSortFilterDropdown, SORT_FILTER_ALL);
        SelectOption(*m_BrandSortFilterDropdown, "The Wubbleton", true);
        OpenedFrom = OpenedSource::None;
    }
}

// Takes the first option with this text, or the last when `lastMatch` is set: for "B" among A, B,
// C, B that is option 1 or 3. Without a match the dropdown keeps its value.
void Play_Newsfeed_UIScreen::SelectOption(Dropdown& dropdown, std::string_view text,
                                          bool lastMatch) {
    const std::vector<std::string>& options = dropdown.GetOptions();
    std::optional<int> match;
    for (int option = 0; option < int(options.size()); ++option) {
        if (options[option] == text && (lastMatch || !match))
            match = option;
    }
    if (match)
        dropdown.SetValue(*match);
}

// Forgotten on leaving, or the next opening would apply the same preset again.
void Play_Newsfeed_UIScreen::OnFocusLost() {
    OpenedFrom = OpenedSource::None;
}

// Answers may come after a newer refresh has begun, so each callback keeps its own number as a
// copy. Once refresh 5 has begun, a late answer to 4 no longer matches m_RefreshNumber and is not
// counted towards 5.
void Play_Newsfeed_UIScreen::RefreshNewsfeed() {
    const int refresh = ++m_RefreshNumber;
    // Cleared before either request, because a completion can run inside the call, as it does for
    // an author's posts.
    m_RefreshPartsDone = 0;
    const auto partDone = [this, refresh] {
        if (refresh == m_RefreshNumber)
            OnRefreshPartDone();
    };
    if (LoginManager::IsLoggedIn())
        m_Controller->FetchPinnedPosts({this, partDone});
    FetchModelsForCurrentView(false, {this, partDone});
}

// The pinned posts and the current view may finish in either order, and the second to finish
// rebuilds the list from the top. Testing for exactly 2 keeps that to one rebuild a refresh.
void Play_Newsfeed_UIScreen::OnRefreshPartDone() {
    if (++m_RefreshPartsDone == 2)
        UpdatePosts(true);
}

// The page count belongs to one set of filters: asked with any other order, brand, type, author,
// circle or the club, it would skip that feed's pages.
void Play_Newsfeed_UIScreen::ResetPageCounterFor(const std::string& filters) {
    // The same filters keep the count, so a next page goes on from the last; other filters reset
    // it before the request is made.
    if (filters == m_LastFiltered)
        return;
    m_Controller->ResetFilters();
    m_LastFiltered = filters;
}

// Shared by ShowPostsByUser and FetchModelsForCurrentView, so that scrolling on through an
// author's posts keeps the page count begun there. The leading "author" line sets the key apart
// from "club" and from the keys that begin with an order.
std::string Play_Newsfeed_UIScreen::AuthorFilterKey(const std::string& userName) const {
    return fmt::format("author\n{}\n{}", userName, GetFilterStringForBrands());
}

// Three cases in order of rank: the club mode, then a chosen author, then the dropdowns. The first
// that applies makes the request and the rest are not looked at.
void Play_Newsfeed_UIScreen::FetchModelsForCurrentView(bool nextPage, const Action<>& completion) {
    ShowSpinner(true);
    SetScreenShown(m_NoPostsObject, false);
    const std::vector<int64_t> circles = m_CircleIdsToFilterBy.value_or(std::vector<int64_t>{});
    const std::string brands = GetFilterStringForBrands();
    const std::string types = GetFilterStringFromType();
    // The club fixes brand and type itself, so what the dropdowns show has no part in its request.
    if (m_WrenfieldComicClubEnabled) {
        ResetPageCounterFor("club");
        m_Controller->FetchFilteredPostsRecent(std::string(BRAND_FILTER_WRENFIELDCOMICCLUB), "",
                                               std::string(SORT_FILTER_COMIC), circles, nextPage,
                                               completion);
        return;
    }
    if (m_FilteredToUser) {
        const std::string user = *m_FilteredToUser;
        ResetPageCounterFor(AuthorFilterKey(user));
        // The name is captured as a copy, since m_FilteredToUser can change before the answer
        // comes. A next page keeps the scroll position; a first page starts from the top.
        const auto rebuild = [this, user, nextPage] {
            UpdatePosts(!nextPage, m_Controller->GetRootPostsByUserName(user));
        };
        m_Controller->FetchFilteredPosts(brands, user, "", circles, nextPage, {this, rebuild});
        // Runs as soon as the request is made, not when it is answered. The list is filled by
        // `rebuild`, so this only counts the part as done for a refresh.
        if (completion)
            completion();
        return;
    }
    const std::string order = m_OrderSortFilterDropdown->GetChosenText();
    std::string users;
    if (order == SORT_FILTER_MYPOSTS) {
        const auto& user = R2UServerManager::GetUser();
        users = user ? user->UserName() : "";
    } else if (order == SORT_FILTER_FRIENDS) {
        // A comma follows each name, the last one too: friends ada and ben give "ada,ben,".
        for (const std::string& name : GetFriendUserNameList())
            users += name + ",";
    }
    // Each part stands on its own line, so that a change in one of them gives another key. Circles
    // 7 and 12 add "7,12," at the end.
    std::string filters = fmt::format("{}\n{}\n{}\n{}\n", order, brands, users, types);
    for (const int64_t circle : circles)
        filters += fmt::format("{},", circle);
    ResetPageCounterFor(filters);
    // Bookmarks are asked for without filters or a page, which is why FetchNextPageOfPosts turns
    // back under this order.
    if (order == SORT_FILTER_BOOKMARKED)
        m_Controller->FetchBookmarkedPosts(completion);
    else if (order == SORT_FILTER_POPULAR || order == SORT_FILTER_MYPOSTS ||
             order == SORT_FILTER_FRIENDS)
        m_Controller->FetchFilteredPosts(brands, users, types, circles, nextPage, completion);
    else
        m_Controller->FetchFilteredPostsRecent(brands, "", types, circles, nextPage, completion);
}

// The list may reach its end again while a page is still on its way, so a new request waits for
// the last answer and for the minimum time as well. With a minimum of 2 and a fetch at 10, nothing
// is sent before 12.
void Play_Newsfeed_UIScreen::FetchNextPageOfPosts() {
    if (m_isWaitingForPostFetch)
        return;
    if (Time::Now() < m_lastPostFetch + m_MinimumTimeBetweenFetches)
        return;
    if (m_OrderSortFilterDropdown->GetChosenText() == SORT_FILTER_BOOKMARKED)
        return;
    // Given no completion, the new page reaches the list through UpdatePublishedPosts or an
    // author's `rebuild`.
    FetchModelsForCurrentView(true, {});
    m_isWaitingForPostFetch = true;
    m_lastPostFetch = Time::Now();
}

// While a next page is awaited the scroll position is kept; another change starts the list from
// the top. The flag must therefore be read before it is cleared.
void Play_Newsfeed_UIScreen::UpdatePublishedPosts(bool changed) {
    if (changed)
        UpdatePosts(!m_isWaitingForPostFetch);
    // UpdatePosts clears this as well but does not run when nothing changed. Left set, the flag
    // would hold back the pages after it.
    m_isWaitingForPostFetch = false;
}

void Play_Newsfeed_UIScreen::UpdatePosts(bool resetScroll) {
    UpdatePosts(resetScroll, GetPostsForCurrentView());
}

// Bookmark marks are written onto the posts before they are filtered and shown, so that both steps
// see the controller's present state. The club mode leaves the marks as they are.
void Play_Newsfeed_UIScreen::UpdatePosts(bool resetScroll, const Posts& posts) {
    if (!m_WrenfieldComicClubEnabled) {
        for (const Post& post : posts)
            post->IsBookmarked = m_Controller->IsPostBookmarked(post->PostId);
    }
    // The list shares ownership of this filtered copy, so it does not depend on how long `posts`
    // lives.
    auto shown = std::make_shared<Posts>(ApplyFiltersToModelList(posts));
    SetScreenShown(m_NoPostsObject, shown->empty());
    // Goes in before the data, so that a cell filled by SetData can find the screen through
    // GetScreen.
    m_List->SetScreen(this);
    m_List->SetData(shown, resetScroll);
    m_isWaitingForPostFetch = false;
    OnPosts_Updated();
}

// Under the other orders a changed bookmark does not decide which posts belong in the list, so it
// is not rebuilt and the player keeps their place.
void Play_Newsfeed_UIScreen::UpdateBookmarkedPosts() {
    if (m_OrderSortFilterDropdown->GetChosenText() == SORT_FILTER_BOOKMARKED)
        UpdatePosts(true);
}

void Play_Newsfeed_UIScreen::EnableWrenfieldComicClub() {
    Log::Info("Enabled Wrenfield Comic Club");
    m_WrenfieldComicClubEnabled = true;
    CheckForPreOpenedDetailView();
    if (m_GroupSelectorButton)
        m_GroupSelectorButton->GetObject()->SetActive(false);
    // Locked, because in this mode they only display the club's choice and a change would not
    // reach its request.
    for (const Ref<Dropdown>& dropdown :
         {m_OrderSortFilterDropdown, m_TypeSortFilterDropdown, m_BrandSortFilterDropdown})
        dropdown->SetInteractable(false);
    m_OrderSortFilterDropdown->SetValue(1);
    m_TypeSortFilterDropdown->SetValue(4);
    // Written onto the caption alone. The dropdown keeps its own chosen option, from which
    // DisableWrenfieldComicClub restores the text.
    if (const Ref<Text> caption = m_BrandSortFilterDropdown->GetCaption())
        caption->SetText("Wrenfield Comic Club");
    SetScreenShown(m_BrandDropdownArrow, false);
    SetScreenShown(m_CreateButton, false);
    // A member is logged in with an account that is not a guest's, and gets the club's create
    // button. Guests and signed-out players get the register button in its place.
    const bool isMember = LoginManager::IsLoggedIn() && !LoginManager::IsGuestAccount();
    SetScreenShown(m_CreateButtonWCC, isMember);
    SetScreenShown(m_RegisterButton, !isMember);
    if (LoginManager::IsLoggedIn() && LoginManager::IsGuestAccount())
        CloseScreen(m_MainPlayerUI);
    CloseScreen(m_SignInScreen);
    OpenScreen(m_MainMenuScreen);
    CloseScreen(m_LoginScreen);
}

void Play_Newsfeed_UIScreen::DisableWrenfieldComicClub() {
    Log::Info("Disabled Wrenfield Comic Club");
    m_WrenfieldComicClubEnabled = false;
    if (m_GroupSelectorButton)
        m_GroupSelectorButton->GetObject()->SetActive(true);
    for (const Ref<Dropdown>& dropdown :
         {m_OrderSortFilterDropdown, m_TypeSortFilterDropdown, m_BrandSortFilterDropdown})
        dropdown->SetInteractable(true);
    if (const Ref<Text> caption = m_BrandSortFilterDropdown->GetCaption())
        caption->SetText(m_BrandSortFilterDropdown->GetChosenText());
    SetScreenShown(m_BrandDropdownArrow, true);
    SetScreenShown(m_CreateButton, true);
    SetScreenShown(m_CreateButtonWCC, false);
    SetScreenShown(m_RegisterButton, false);
    // With an island present the player's own UI comes back, provided someone is logged in;
    // without one the main menu is opened instead.
    if (World::IslandManager::Instance()) {
        if (LoginManager::IsLoggedIn())
            OpenScreen(m_MainPlayerUI);
    } else {
        OpenScreen(m_MainMenuScreen);
    }
    ManuallyRefreshOnNextOpen = true;
}

void Play_Newsfeed_UIScreen::CheckForPreOpenedDetailView() {
    if (m_DetailView && m_DetailView->GetObject()->IsActive())
        m_DetailView->Hide();
}

void Play_Newsfeed_UIScreen::OnExitPressed() {
    if (m_WrenfieldComicClubEnabled) {
        DisableWrenfieldComicClub();
        // The club mode opened the main menu, and DisableWrenfieldComicClub does not close it;
        // with an island present it has to go.
        if (World::IslandManager::Instance())
            CloseScreen(m_MainMenuScreen);
    }
    // Has to come before the resets below, because it reads CircleToOpenTo: with a circle id the
    // exit leads to that circle's page, without one to the groups board. Where the circles screen
    // has no instance, the event is still fired and the rest is skipped.
    if (ExitToCirclesBoard && OpenGroupsUIScreenEvent) {
        OpenGroupsUIScreenEvent->FireEvent(this);
        if (const Ref<Play_Groups_UIScreen> circles = Play_Groups_UIScreen::Instance()) {
            if (CircleToOpenTo && CircleToOpenTo->circleId)
                circles->ViewGroup(*CircleToOpenTo->circleId);
            else
                circles->ViewGroupsBoardTab(false);
        }
    }
    CircleToOpenTo.reset();
    // Close does not clear this flag, so it is cleared here; otherwise a later exit would lead to
    // the circles again.
    ExitToCirclesBoard = false;
    Close();
}

// Closes at most one writer, status before poll, and returns whether it closed one. With both open
// it takes two calls.
bool Play_Newsfeed_UIScreen::CloseOpenWriter() {
    if (m_StatusCreator && m_StatusCreator->GetObject()->IsActiveSelf()) {
        m_StatusCreator->Close();
        return true;
    }
    if (m_PollCreator && m_PollCreator->GetObject()->IsActiveSelf()) {
        m_PollCreator->Close();
        return true;
    }
    return false;
}

// Leaves only on a yes; the empty action given for no changes nothing.
void Play_Newsfeed_UIScreen::CloseNewsfeedFirstTime() {
    Log::Info("Closing newsfeed first time - asking yes/no");
    vyxDialog::DisplayDialog("Exiting Newsfeed", "Would you like to enter the Lumtree game?", "Yes",
                             {this, &Play_Newsfeed_UIScreen::ConfirmCloseNewsfeedFirstTime}, "No",
                             {});
}

void Play_Newsfeed_UIScreen::ConfirmCloseNewsfeedFirstTime() {
    Log::Info("Confirmed closing newsfeed first time");
    m_ShowNewsfeedFirstExitButton = false;
    Close();
}

void Play_Newsfeed_UIScreen::Close() {
    const Ref<Scene> scene = Scenes::GetActive();
    // No active scene reads as an empty name, which does not match the main menu's, so the music
    // is left as it is.
    const std::string sceneName = scene ? scene->GetName() : "";
    Log::Info("[Newsfeed] Closing newsfeed on scene + {}", sceneName);
    if (sceneName == "MainMenu") {
        if (const auto audio = AudioManager::Instance())
            audio->EnableMusic();
        Log::Info("[Newsfeed] Enabling that music Y'all");
    }
    // Sign-in, profiles and the first-time exit close the feed without going through
    // OnExitPressed, so the circle is forgotten here too. Otherwise the next opening would select
    // it again.
    CircleToOpenTo.reset();
    m_ScreenObject->Close();
}

// Returns at once and closes from a routine, so code that still runs in this frame finds the feed
// open.
void Play_Newsfeed_UIScreen::CloseDelayed(int frames) {
    StartRoutine(CloseAfter(frames));
}

Routine Play_Newsfeed_UIScreen::CloseAfter(int frames) {
    co_await Frames(frames);
    Close();
}

void Play_Newsfeed_UIScreen::OpenSignInScreen() {
    const Ref<Ui::vyxEventUI_ScreenCanvas> canvas = m_SignInScreen->Open();
    if (const auto signIn = canvas ? canvas->GetAttachedScript<SignIn_UIScreen>() : nullptr) {
        // All four must hold: logged in, as a guest, in the club mode, and with an island present.
        // Otherwise the play-as-guest button is hidden; for the club's guest it is left as it is.
        const bool isClubGuest = LoginManager::IsLoggedIn() && LoginManager::IsGuestAccount() &&
                                 m_WrenfieldComicClubEnabled && World::IslandManager::Instance();
        signIn->SetGuestWCCZone(isClubGuest);
        if (!isClubGuest)
            signIn->SetPlayGuestButtonActive(false);
    }
    Close();
}

void Play_Newsfeed_UIScreen::OpenUserProfile(const std::string& userName) {
    if (m_WrenfieldComicClubEnabled || !m_ProfileScreen)
        return;
    // Read before the feed closes and used once the profile is open. A feed at order 10 puts the
    // profile at 11, just above it.
    const int order = m_ScreenCanvas->GetCanvas()->GetSortingOrder();
    const Ref<Ui::vyxEventUI_ScreenObject> profile = m_ProfileScreen;
    // Holds copies rather than this screen, since it runs after the feed has been told to close.
    const auto opened = [profile, order, userName] {
        profile->GetUIScreenCanvas()->GetCanvas()->SetSortingOrder(order + 1);
        if (const auto screen = profile->GetAttachedScript<Play_PlayerProfile_UIScreen>())
            screen->Initialize(Play_PlayerProfile_Data(userName));
    };
    Close();
    profile->Open({}, {profile, opened});
}

void Play_Newsfeed_UIScreen::ShowGroupDetails(int64_t circleId) {
    ShowSpinner(true);
    const auto answer = [this, circleId](const std::string& error,
                                         const std::optional<CircleWithMembersModel>& circle) {
        // Hidden before the answer is judged, so that none of the early returns leaves the spinner
        // turning.
        ShowSpinner(false);
        if (!error.empty() || !circle)
            return Log::Error("Failed to fetch group with ID [{}].", circleId);
        if (!m_GroupPopup)
            return;
        // Seeing the circle leaves the feed; once its page closes the feed comes back.
        const auto reopenFeed = [] {
            if (const Ref<Play_Groups_MyGroupScreen> page = Play_Groups_MyGroupScreen::Instance())
                page->OpenNewsfeed();
        };
        m_GroupPopup->Show(circle->circleModel, {this, reopenFeed}, {this, [this] { Close(); }});
    };
    GroupsAPI::GetCircleWithMembers(circleId, {this, answer});
}

void Play_Newsfeed_UIScreen::ShowPostsByUser(const std::string& userName) {
    ShowSpinner(true);
    SetScreenShown(m_NoPostsObject, false);
    const std::string types = GetFilterStringFromType();
    ResetPageCounterFor(AuthorFilterKey(userName));
    const auto rebuild = [this, userName] {
        UpdatePosts(true, m_Controller->GetRootPostsByUserName(userName));
    };
    m_Controller->FetchFilteredPosts(GetFilterStringForBrands(), userName, types, {}, false,
                                     {this, rebuild});
    // From here on, refreshes and next pages take the author branch of FetchModelsForCurrentView
    // until this is reset, as OnFocusGained does on the next opening.
    m_FilteredToUser = userName;
}

// The request takes a list of links and answers with a list; one id is sent, so the first post is
// taken. MakePost builds a new object, apart from one that a feed cell may hold for the same post,
// and SamePost still matches the two by id.
void Play_Newsfeed_UIScreen::OpenShortLinkPost(int64_t shortLinkId) {
    ShowSpinner(true);
    const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
        ShowSpinner(false);
        const auto* posts = response->As<HttpServerResponse_Newsfeed_GetPostsByLinkList>();
        if (!posts)
            return Log::Error("{}\n{}", response->Error, response->Body);
        if (posts->Models.empty())
            return Log::Error("Some link error occured.");
        OpenDetailView(MakePost(posts->Models.front()));
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPostsByLinkList>({this, answer},
                                                               std::to_string(shortLinkId));
}

// Turns the code into a number and then asks as OpenShortLinkPost does. They differ for a link
// that has no post: here the player sees m_LinkErrorPopup, there it is only logged. A failed
// request is only logged in both.
void Play_Newsfeed_UIScreen::FollowLink(const std::string& code) {
    ShowSpinner(true);
    const auto answer = [this](const ServerRequest&, const ServerResponse& response) {
        ShowSpinner(false);
        const auto* posts = response->As<HttpServerResponse_Newsfeed_GetPostsByLinkList>();
        if (!posts)
            return Log::Error("{}\n{}", response->Error, response->Body);
        if (posts->Models.empty())
            return SetScreenShown(m_LinkErrorPopup, true);
        OpenDetailView(MakePost(posts->Models.front()));
    };
    SendRequest<HttpServerRequest_Newsfeed_GetPostsByLinkList>(
        {this, answer}, std::to_string(NewsfeedLinkUtility::ConvertLinkToLong(code)));
}

// CheckForPreOpenedDetailView later reads the active state set here to know that the view is open.
void Play_Newsfeed_UIScreen::OpenDetailView(const Post& post) {
    m_DetailView->GetObject()->SetActive(true);
    m_DetailView->Initialize(this, post);
}

// Status, roleplay and fiction posts share one creator, and the content type passed to it is what
// tells them apart.
void Play_Newsfeed_UIScreen::ShowCreateStatusScreen() {
    m_StatusCreator->Open(NewsfeedContentType::Status);
}

void Play_Newsfeed_UIScreen::ShowCreateRoleplayScreen() {
    m_StatusCreator->Open(NewsfeedContentType::Roleplay);
}

void Play_Newsfeed_UIScreen::ShowCreateFictionScreen() {
    m_StatusCreator->Open(NewsfeedContentType::Fiction);
}

void Play_Newsfeed_UIScreen::ShowEditStatusScreen(const Post& post) {
    m_StatusCreator->Edit(post);
}

void Play_Newsfeed_UIScreen::ShowCreateComicScreen() {
    if (m_ComicCreator)
        m_ComicCreator->OpenEditorWithNewComic();
}

// `comic` is moved on to the creator, so it must not be read after the call. Without a comic
// creator nothing happens.
void Play_Newsfeed_UIScreen::EditComicPost(std::shared_ptr<ComicCreation::Comic> comic,
                                           const Post& post) {
    if (m_ComicCreator)
        m_ComicCreator->EditComicPost(std::move(comic), post);
}

void Play_Newsfeed_UIScreen::ShowCreatePollScreen() {
    m_PollCreator->Open();
}

}
