/*
 * Runs the tabbed profile screen of the local player or another one, together with the small
 * rendered world behind it. OpenFor opens the screen and hands the player's data to Initialize,
 * which fills the tabs, builds the user model and ends on the profile page. The tab methods other
 * than the newsfeed's go through SelectTab, which closes whatever was showing before the new page
 * is switched on. The stage's camera draws into a texture shown on the page, and is enabled by the
 * open event and disabled by the close event. Titles are made from the user model, so it must
 * exist before a tab is opened.
 */
#include "hub/profile/screen/profile_screen.h"
#include "hub/newsfeed/newsfeed_screen.h"

#include "avatar/home/home_island_manager.h"
#include "backend/login/login_manager.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/profile/local_player.h"
#include "hub/profile/screen/player_menu.h"
#include "hub/profile/screen/profile_page.h"
#include "hub/profile/tabs/friends_tab.h"
#include "hub/profile/tabs/furniture_tab.h"
#include "hub/profile/tabs/summer_reading_tab.h"
#include "hub/profile/tabs/tab_button.h"
#include "hub/profile/tabs/trophies_tab.h"
#include "hub/profile/tabs/wardrobe_tab.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/travel/island_transition_manager.h"

LUM_DESCRIBE(Hub::ProfileStage, Engine::Behaviour,
             Fields(m_BackgroundCamera, m_WorldSpaceContent, m_AvatarDisplayContainer,
                    m_AvatarSpot))
LUM_DESCRIBE(Hub::Play_PlayerProfile_UIScreen, Ui::vyxEventUI_EnforceCanvasHierarchy,
             Fields(m_ScreenCanvas, m_StageTemplate, m_AvatarSpot, m_BackgroundImage, m_TabNameText,
                    m_HomeIslandButton, m_GroupsButton, m_ProfileButton, m_CustomizeButton,
                    m_FurnitureButton, m_NewsfeedButton, m_FriendsButton, m_TrophiesButton,
                    m_SummerReadingButton, m_ProfileScreen, m_WardrobeScreen, m_FriendsScreen,
                    m_TrophiesScreen, m_FurnitureScreen, m_BookshelfScreen, m_SummerReadingScreen,
                    m_CustomizeScreen, m_NewsfeedScreen),
             Methods(OpenProfileTab, OpenFriendsTab, OpenFurnitureTab, OpenCustomizeTab,
                     OpenTrophiesTab, OpenNewsfeedTab, OpenSummerReadingTab, OpenEditNickname,
                     GoToHomeIsland, OnQuitButtonPressed))
LUM_DESCRIBE(Hub::OpenPlayerProfile, Engine::Behaviour, Fields(m_ScreenObject, m_Parent),
             Methods(Open, OpenPlayer))

namespace Hub {

using World::IslandManager;

namespace {

// Seconds between two looks at the window size; after a resize the background can keep its old
// size for about that long.
constexpr float ScreenCheckSeconds = 1;

void ShowIslandPlayers() {
    if (const auto players = IslandManager::Players())
        players->ShowPlayers();
}

}

void Play_PlayerProfile_UIScreen::OnCreate() {
    BaseAwake();
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, &Self::OnScreen_Opened);
    m_ScreenCanvas->OnCloseScreenEvent.Add(this, &Self::OnScreen_Closed);
    OnScreen_Opened();
    // The subscription covers later updates; the direct call after it fills the list with the
    // requests already held.
    Friends::OnRequestsUpdated.Add(
        {m_FriendsScreen, &Play_PlayerProfile_FriendsScreen::UpdateFriendRequests});
    m_FriendsScreen->UpdateFriendRequests(Friends::GetIncomingFriendRequests());
    // OpenNewsfeedTab uses the newsfeed screen without a check, so its button is shown only when
    // that screen is assigned.
    m_NewsfeedButton->GetObject()->SetActive(bool(m_NewsfeedScreen));

    m_BackgroundRenderTexture = RenderTexture::Create(Screen::GetWidth(), Screen::GetHeight());
    DestroyWith(GetObject(), m_BackgroundRenderTexture);
    // The camera writes the same texture that the image shows, which is how the stage appears on
    // the page.
    GetStage()->m_BackgroundCamera->SetTarget(m_BackgroundRenderTexture);
    m_BackgroundImage->SetTexture(m_BackgroundRenderTexture);
    // The routine reads the texture's size in its first step, so it starts only after the texture
    // has been made.
    StartRoutine(CheckScreenChange());
}

// Slides the stage's content sideways, frame by frame, until it appears at the same fraction of
// the screen width as the spot on the page.
void ProfileStage::OnLateFrame() {
    // The spot is handed over by GetStage after the copy is made, so it can still be null here. A
    // width of zero would make the division below meaningless.
    if (!m_AvatarSpot || !m_AvatarSpot->GetObject()->IsActive() ||
        !m_BackgroundCamera->IsEnabled() || Screen::GetWidth() <= 0)
        return;
    const Rect spot = ScreenPoints::GetScreenRect(m_AvatarSpot);
    // Centre of the spot as a fraction of the width: a spot at x 600, 200 wide, on a screen of
    // 1000 gives 0.7. If the content is seen at 0.5 and the view is 10 units wide at its depth,
    // the shift becomes 2.
    const float wanted = (spot.x + spot.width / 2) / float(Screen::GetWidth());
    const Vector3 seen =
        m_BackgroundCamera->WorldToViewportPoint(m_WorldSpaceContent->GetPosition());
    // At or behind the camera's plane the projected x says nothing about where the content would
    // appear.
    if (seen.z <= 0)
        return;
    // The camera looks straight along the garden, so its right is the podium's x.
    const float shift = (wanted - seen.x) * m_BackgroundCamera->GetViewSizeAt(seen.z).x;
    // Corrects the present position instead of setting a fixed one, so once the two are aligned
    // the shift is about zero. The shift is added to the local x, which fits as long as the parent
    // neither turns nor scales the content.
    m_WorldSpaceContent->SetLocalPosition(m_WorldSpaceContent->GetLocalPosition() +
                                          Vector3(shift, 0, 0));
}

Ref<ProfileStage> Play_PlayerProfile_UIScreen::GetStage() {
    // The template is copied once and the copy reused. It needs this page's spot, as OnLateFrame
    // does nothing without one.
    if (!m_Stage) {
        m_Stage = Instantiate(m_StageTemplate);
        m_Stage->m_AvatarSpot = m_AvatarSpot;
    }
    return m_Stage;
}

Routine Play_PlayerProfile_UIScreen::CheckScreenChange() {
    while (true) {
        // The texture is resized in place, so the camera and the image go on sharing the same
        // object and need no new assignment.
        if (m_BackgroundRenderTexture->GetWidth() != Screen::GetWidth() ||
            m_BackgroundRenderTexture->GetHeight() != Screen::GetHeight())
            m_BackgroundRenderTexture->SetSize(Screen::GetWidth(), Screen::GetHeight());
        // Hands control back to the engine; without this wait the loop would never let the frame
        // finish.
        co_await Seconds(ScreenCheckSeconds);
    }
}

void Play_PlayerProfile_UIScreen::OnScreen_Opened() {
    TrySetPlayerUncontrollableState(true);
    GetStage()->m_BackgroundCamera->SetEnabled(true);
    // Offline these buttons cannot be pressed, but they are not hidden here: OnCreate decides that
    // for the newsfeed, OpenProfileTab for friends and groups.
    const bool isOnline = LoginManager::IsOnline();
    m_NewsfeedButton->SetInteractable(isOnline);
    m_FriendsButton->SetInteractable(isOnline);
    m_GroupsButton->SetInteractable(isOnline);
}

void Play_PlayerProfile_UIScreen::OnScreen_Closed() {
    DeactivateAllScreens();
    // Stops the drawing while nobody sees it; the stage and its texture are kept for the next
    // opening.
    GetStage()->m_BackgroundCamera->SetEnabled(false);
    // Whatever closed the screen, the avatar must not stay held.
    TrySetPlayerUncontrollableState(false);
}

// The user model for this player is built only by the last call, so the tabs filled before it are
// given the name directly or no name at all.
void Play_PlayerProfile_UIScreen::Initialize(const Play_PlayerProfile_Data& a_Data) {
    m_WardrobeScreen->OpenShirtsTab();
    m_FriendsScreen->Initialize();
    m_TrophiesScreen->PopulateList(a_Data.Name);
    m_FurnitureScreen->Initialize();
    m_SummerReadingScreen->Initialise(a_Data.Name);
    OpenProfileTabOf(a_Data.Name);
}

void Play_PlayerProfile_UIScreen::OpenProfileTabOf(const std::string& a_Username) {
    // Makes a model callback that passes the updated model on to one of the screen's events. The
    // event is held by reference: it is a member, so it lives as long as the screen the callback
    // is bound to.
    const auto raise = [this](ModelEvent& event) -> PlayerProfileUserModel::Callback {
        return {this, [&event](const PlayerProfileUserModel& model) { event(model); }};
    };
    m_UserModel = PlayerProfileUserModel::CreateModel(
        a_Username, raise(OnModelXPUpdated), raise(OnModelTokensUpdated),
        raise(OnModelSignatureUpdated), raise(OnModelNicknameUpdated));
    OpenProfileTab();
}

void Play_PlayerProfile_UIScreen::OpenProfileTab() {
    const bool isLocal = IsLocalPlayerName(m_UserModel->Username);
    SelectTab(m_ProfileButton, isLocal ? "My Profile" : m_UserModel->Username);
    m_ProfileScreen->OpenToPlayer();

    // These tabs concern the local player's own belongings and friends, so they vanish on another
    // player's profile. They are set again at each opening because the same screen can change from
    // one player to another.
    for (const auto& button : {m_CustomizeButton, m_FriendsButton, m_FurnitureButton})
        button->GetObject()->SetActive(isLocal);
    // A guest still sees the button on their own profile but cannot press it; on the home island
    // it is hidden altogether.
    m_HomeIslandButton->SetInteractable(!LoginManager::IsGuestAccount());
    m_HomeIslandButton->GetObject()->SetActive(isLocal &&
                                               !Avatar::HomeIslandManager::IsOnHomeIsland());
    // Without a listener a press would do nothing, so the button is then not shown.
    m_GroupsButton->GetObject()->SetActive(isLocal && m_GroupsButton->OnClick.HasListeners());
}

void Play_PlayerProfile_UIScreen::OpenFriendsTab() {
    AdobeAnalyticsActions::OnOpenProfileTab("friends");
    SelectTab(m_FriendsButton, "My Friends");
    m_FriendsScreen->GetObject()->SetActive(true);
}

void Play_PlayerProfile_UIScreen::OpenFurnitureTab() {
    AdobeAnalyticsActions::OnOpenProfileTab("furniture");
    SelectTab(m_FurnitureButton, "Furniture");
    m_FurnitureScreen->GetObject()->SetActive(true);
    m_FurnitureScreen->OnOpen();
}

void Play_PlayerProfile_UIScreen::OpenCustomizeTab() {
    AdobeAnalyticsActions::OnOpenProfileTab("avatar");
    SelectTab(m_CustomizeButton, "My Wardrobe");
    if (!m_CustomizeScreen)
        return Log::Error("[Player Profile UI] Customize Screen is null!!");
    const auto canvas = m_CustomizeScreen->Open(m_ScreenCanvas->GetScreenOwner());
    // Places the wardrobe one step above the profile, while the newsfeed goes two above: with the
    // profile at 10 they get 11 and 12.
    canvas->GetCanvas()->SetSortingOrder(m_ScreenCanvas->GetCanvas()->GetSortingOrder() + 1);
    // If Open returns a canvas used before, the earlier listener goes first, so that one closing
    // does not call OnCustomizeClosed twice.
    canvas->OnCloseScreenEvent.RemoveAllOf(this);
    canvas->OnCloseScreenEvent.Add(this, &Self::OnCustomizeClosed);
    // Must come after SelectTab, which clears this flag through DeactivateAllScreens.
    m_IsCustomizing = true;
}

// The flag tells who closed the wardrobe. If the player did, it is still set and the profile page
// returns; DeactivateAllScreens clears it before closing, so a change to another tab is not
// overridden by a jump back.
void Play_PlayerProfile_UIScreen::OnCustomizeClosed() {
    if (std::exchange(m_IsCustomizing, false))
        OpenProfileTab();
}

void Play_PlayerProfile_UIScreen::OpenTrophiesTab() {
    AdobeAnalyticsActions::OnOpenProfileTab("trophies");
    SelectTab(m_TrophiesButton, TitleOf("My Trophies", "Trophies"));
    m_TrophiesScreen->GetObject()->SetActive(true);
    m_TrophiesScreen->ShowTrophyPopup();
}

void Play_PlayerProfile_UIScreen::OpenSummerReadingTab() {
    AdobeAnalyticsActions::OnOpenProfileTab("summer reading");
    SelectTab(m_SummerReadingButton, TitleOf("Summer Shelfquest", "Summer Shelfquest"));
    m_SummerReadingScreen->GetObject()->SetActive(true);
}

// Does not go through SelectTab: the newsfeed opens over the profile, and the tab beneath stays as
// it was.
void Play_PlayerProfile_UIScreen::OpenNewsfeedTab() {
    const auto onOpened = [this] {
        m_NewsfeedScreen->GetUIScreenCanvas()->GetCanvas()->SetSortingOrder(
            m_ScreenCanvas->GetCanvas()->GetSortingOrder() + 2);
        const auto newsfeed = m_NewsfeedScreen->GetAttachedScript<Play_Newsfeed_UIScreen>();
        if (!newsfeed)
            return;
        Dropdown& order = newsfeed->GetOrderDropdown();
        order.AddOption(m_UserModel->Username);
        // Selects the option just added, which is the last: with four options now in the list,
        // that is index 3. ShowPostsByUser below then asks for the posts explicitly.
        order.SetValueQuietly(int(order.GetOptions().size()) - 1);
        newsfeed->GetTypeDropdown().SetValueQuietly(0);
        newsfeed->ShowPostsByUser(m_UserModel->Username);
    };
    m_NewsfeedScreen->Open({}, {this, onOpened});
}

void Play_PlayerProfile_UIScreen::OpenEditNickname() {
    m_ProfileScreen->EditNicknameButton_Clicked();
}

void Play_PlayerProfile_UIScreen::GoToHomeIsland() {
    AdobeAnalyticsActions::OnTravelToHomeIsland();
    ShowIslandPlayers();
    if (const auto transitions = World::IslandTransitionManager::Instance())
        transitions->ChangeScene("HOME_island");
}

void Play_PlayerProfile_UIScreen::OnQuitButtonPressed() {
    // The reference is emptied before the menu closes, so a second press finds no menu to close
    // again.
    if (const auto menu = std::exchange(PlayerMenu, {}))
        menu->CloseMenu();
    TrySetPlayerUncontrollableState(false);
    ShowIslandPlayers();
}

void Play_PlayerProfile_UIScreen::TrySetPlayerUncontrollableState(bool isHeld) {
    // The hold is set and released under the same key, this screen. With no local player there is
    // nothing to hold.
    if (const auto player = IslandManager::LocalPlayer())
        player->IsUncontrollable().Set(isHeld, this);
}

// Runs at each tab change and at closing, whichever tab was open, so Close and OnClose of the
// pages must bear being called when their page is not showing.
void Play_PlayerProfile_UIScreen::DeactivateAllScreens() {
    m_ProfileScreen->Close();
    m_FurnitureScreen->OnClose();
    if (!m_CustomizeScreen)
        Log::Error("[Player Profile UI] Customize Screen is null when closing!!");
    else if (std::exchange(m_IsCustomizing, false))
        m_CustomizeScreen->Close();
    // The profile page is not in this list because its own Close was called above. A new tab page
    // has to be added here, or it would stay visible under the next one.
    for (const Ref<SceneObject>& tab : std::initializer_list<Ref<SceneObject>>{
             m_WardrobeScreen->GetObject(), m_FriendsScreen->GetObject(),
             m_TrophiesScreen->GetObject(), m_FurnitureScreen->GetObject(), m_BookshelfScreen,
             m_SummerReadingScreen->GetObject()})
        tab->SetActive(false);
}

void Play_PlayerProfile_UIScreen::SelectTab(Ref<ProfileTabButton> button,
                                            const std::string& title) {
    // The full row is passed with the chosen button, so a button left out would take no part in
    // the choice.
    ProfileTabButton::Choose({m_ProfileButton, m_CustomizeButton, m_FurnitureButton,
                              m_NewsfeedButton, m_FriendsButton, m_TrophiesButton,
                              m_SummerReadingButton},
                             button);
    // Callers switch their page on after SelectTab returns; the other way round, this call would
    // switch it off again.
    DeactivateAllScreens();
    m_TabNameText->SetText(title);
}

// For the local player the first text is the whole title; for another, named Sam, the subject
// "Trophies" gives "Sam's Trophies".
std::string Play_PlayerProfile_UIScreen::TitleOf(std::string_view ownTitle,
                                                 std::string_view subject) const {
    const std::string& name = m_UserModel->Username;
    return IsLocalPlayerName(name) ? std::string(ownTitle) : fmt::format("{}'s {}", name, subject);
}

void OpenPlayerProfile::OpenFor(const Play_PlayerProfile_Data& data) {
    // The screen is opened before its script is fetched and filled. PlayerMenu is not set on this
    // path.
    m_ScreenObject->Open(m_Parent);
    m_ScreenObject->GetAttachedScript<Play_PlayerProfile_UIScreen>()->Initialize(data);
}

}
