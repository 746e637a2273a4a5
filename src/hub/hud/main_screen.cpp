#include "hub/hud/main_screen.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/editor/home_island_tutorial.h"
#include "backend/login/login_manager.h"
#include "backend/login/tokens.h"
#include "backend/models/social_models.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "hub/chat/chat_ui.h"
#include "hub/hud/avatar_display.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/experience/level_prizes.h"
#include "hub/profile/friends/friends.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "network/manager/network_manager.h"
#include "ui/events/triggers.h"
#include "ui/screens/screen_components.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/tutorial/tutorial_manager.h"

LUM_DESCRIBE(Hub::Play_Main_UIScreen, Engine::Behaviour,
             Fields(m_PlayChatOverlayUIScreen, m_ChatButton, m_TokensDisplay, m_LevelDisplay,
                    m_XPBar, m_XPBarFill, m_XPText, m_AvatarDisplayTemplate,
                    m_FriendRequestNotification, m_LocalMapButton, m_GlobalMapButton,
                    m_GlobalMapTutorialButton, m_CalanderButton, m_GamesButton, m_ShopButton,
                    m_ShopTutorialButton, m_NewsfeedButton, m_GroupsButton, m_EReaderButton,
                    m_SummerReadingButton, m_SettingsButton, m_HomeButton, m_WardrobeButton,
                    m_MenuButton, m_OptionsButton, m_EventIslandHelpButton, m_FocusButton,
                    m_StopFocusButton, m_OpenPresentationMenu, m_OpenPresentationMenuFocus,
                    m_DailyGoalsButton, m_RegisterOverlayUI, m_RegisterGuestUI, m_EReaderUI,
                    m_PlayerProfileArea, m_SideMenuArea, m_ChatArea, m_WorldMapArrow, m_StoreArrow,
                    m_ConnectingToRoomTextField, m_ShowRewardScreenEvent),
             Methods(OpenWorldMapTutorialButton, OpenStoreTutorialButton, EnterFocusMode,
                     LeaveFocusMode, OpenChat, CloseChat, DisableChatIfGuest, OpenRegisterGuest,
                     OpenEReader))

namespace Hub {

using World::IslandID;
using World::IslandModelList;
using World::TutorialFlags;

namespace {

constexpr int LastStepAtStore = 6;
constexpr int LastStepBeforeWorldMap = 9;
/// How long the token counter takes to count up to a collected card.
constexpr double CountUpSeconds = 0.8;

// An action is a listener added in code or one of two trigger components on the button's object. A
// button with none of these would do nothing when tapped.
bool HasAction(const Ref<Button>& button) {
    return button->OnClick.HasListeners() || button->GetComponent<vyxEvent_ButtonTrigger>() ||
           button->GetComponent<vyxEventUI_ScreenTransition_Button>();
}

void Show(const Ref<Button>& button, bool shows) {
    // Asking to show a button is not enough: without an action it is switched off all the same.
    button->GetObject()->SetActive(shows && HasAction(button));
}

void SetInteractable(std::initializer_list<Ref<Button>> buttons, bool interactable) {
    for (const Ref<Button>& button : buttons)
        if (button)
            button->SetInteractable(interactable);
}

// Keeps a repeated tap from opening a screen that is already open.
void OpenUnlessOpen(const Ref<vyxEventUI_ScreenObject>& screen) {
    if (!screen->IsOpen())
        screen->Open();
}

/// Guests, and everyone at home or in the tutorial, never ask for a room.
bool IsAwaitingRoom() {
    const Ref<World::IslandManager> island = World::IslandManager::Instance();
    return island && !island->IsOfflineMode() && LoginManager::IsOnline() &&
           !NetworkManager::Instance()->IsConnectedToGameServer() &&
           !IslandModelList::IsCurrentIsland(IslandID::HOME) &&
           !IslandModelList::IsCurrentIsland(IslandID::TUTO);
}

int GetTutorialStep() {
    return World::DedodiviVidavu_TutorialManager::ActiveStepIndex();
}

}

void Play_Main_UIScreen::OnCreate() {
    s_Current = this;
    HideIdleButtons();
    m_RegisterGuestUI->SetActive(LoginManager::IsGuestAccount());
    // Comes after the guest panel is set, because in the tutorial ShowAreas(false) has to hide
    // that panel again.
    RestrictForTutorial();
    // Besides hiding both arrows, this greys m_GlobalMapButton in the guided part, which the list
    // in RestrictForTutorial leaves out.
    SetTutorialArrows(NoArrow);
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Instance())
        tutorial->SetMainScreen(this);

    Tokens::OnTokensChanged.Add(this, &Self::UpdateTokenDisplay);
    ExperienceManager::OnXPChanged.Add(this, &Self::UpdateXPDisplay);
    UpdateXPDisplay();
    UpdateTokenDisplay(Tokens::GetCurrentTokens());
    // Writes the counter now, with no time passed, rather than at the first OnLateFrame.
    CountTokens(0);
    m_AvatarDisplay = Instantiate(m_AvatarDisplayTemplate, Vector3::Zero, {});
    Friends::OnRequestsUpdated.Add(this, &Self::OnFriendRequestsUpdated);
    // The event tells only of later changes, so the requests already known are read once here.
    OnFriendRequestsUpdated(Friends::GetIncomingFriendRequests());
    m_OptionsButton->OnClick();
}

void Play_Main_UIScreen::OnEnable() {
    Avatar::AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.Add(
        this, &Self::OnUpdateLocalPlayerAppearance);
    SetInteractable({m_NewsfeedButton, m_GroupsButton, m_CalanderButton, m_SummerReadingButton},
                    !LoginManager::IsGuestAccount() && !TutorialFlags::TutorialActive);
    // Comes after the call above, which may just have enabled the calendar: without a game server
    // it stays grey until OnGameServerConnected.
    if (!NetworkManager::Instance()->IsConnectedToGameServer()) {
        NetworkManager::OnGameServerConnectedEvent.Add(this, &Self::OnGameServerConnected);
        m_CalanderButton->SetInteractable(false);
    }
    if (IslandModelList::IsCurrentIsland(IslandID::HOME)) {
        // The home has a Shop of its own beside Decorate, which opens the same store.
        Show(m_HomeButton, false);
        Show(m_ShopButton, false);
        // Until the home's own tutorial is finished the areas stay hidden, and ReEnableMenu brings
        // them back.
        if (!Avatar::HomeIsland_TutorialManager::HasFinishedTutorial()) {
            Avatar::HomeIsland_TutorialManager::OnFinished.Add(this, &Self::ReEnableMenu);
            ShowAreas(false);
        }
    }
    ShowEventButtons(true);
    Show(m_StopFocusButton, false);
    StartRoutine(AnimateConnectingText());
}

void Play_Main_UIScreen::OnDisable() {
    Avatar::AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.RemoveAllOf(this);
    NetworkManager::OnGameServerConnectedEvent.RemoveAllOf(this);
}

void Play_Main_UIScreen::OnFrame() {
    if (m_ConnectingToRoomTextField)
        m_ConnectingToRoomTextField->SetEnabled(IsAwaitingRoom());
}

Routine Play_Main_UIScreen::AnimateConnectingText() {
    // Counts 0, 1, 2 and starts again, so the text ends in one, two, then three dots, a second
    // each. Without a text field the routine ends at once.
    for (int dots = 0; m_ConnectingToRoomTextField; dots = (dots + 1) % 3) {
        m_ConnectingToRoomTextField->SetText("Connecting to room." + std::string(dots, '.'));
        co_await Seconds(1);
    }
}

void Play_Main_UIScreen::HideIdleButtons() {
    // Inactive children are searched too, so buttons in closed areas are also covered. Buttons
    // with an action are left as they are, not switched on.
    for (const Ref<Button>& button : GetComponentsInChildren<Button>(Search::WithInactive))
        if (!HasAction(button))
            button->GetObject()->SetActive(false);
}

void Play_Main_UIScreen::RestrictForTutorial() {
    const bool isGuided = TutorialFlags::TutorialActive && TutorialFlags::PlayedTutorialMinigame;
    Show(m_GlobalMapTutorialButton, isGuided);
    Show(m_ShopTutorialButton, isGuided);
    if (!TutorialFlags::TutorialActive)
        return;
    ShowAreas(false);
    // Has to follow ShowAreas(false), which has just hidden this area with the others.
    m_SideMenuArea->SetActive(isGuided);
    if (isGuided)
        SetInteractable({m_LocalMapButton, m_CalanderButton, m_GamesButton, m_ShopButton,
                         m_NewsfeedButton, m_GroupsButton, m_SettingsButton, m_MenuButton,
                         m_SummerReadingButton, m_EReaderButton, m_HomeButton, m_WardrobeButton},
                        false);
}

void Play_Main_UIScreen::ShowAreas(bool shows) {
    for (const Ref<SceneObject>& area : {m_PlayerProfileArea, m_ChatArea, m_SideMenuArea})
        area->SetActive(shows);
    // Showing the areas brings the registration panel back for guests only.
    m_RegisterGuestUI->SetActive(shows && LoginManager::IsGuestAccount());
}

void Play_Main_UIScreen::ShowEventButtons(bool shows) {
    for (const Ref<Button>& button : {m_EventIslandHelpButton, m_FocusButton})
        Show(button, shows && IslandModelList::IsCurrentIsland(IslandID::EVENT));
}

void Play_Main_UIScreen::ShowRewardScreen() {
    // In a minigame there is no HUD, and the cards wait for the island.
    if (const Ref<Play_Main_UIScreen> hud = Current(); hud && hud->m_ShowRewardScreenEvent)
        hud->m_ShowRewardScreenEvent->FireEvent({});
}

void Play_Main_UIScreen::UpdateTokenDisplay(int a_amount) {
    // Only notes the balance. CountTokens works out the shown number from it in the next
    // OnLateFrame.
    m_Balance = a_amount;
}

void Play_Main_UIScreen::OnLateFrame() {
    CountTokens(Time::Delta());
}

// Moves the shown number towards the balance less the tokens still held back by cards. With a
// balance of 150 and 50 held it shows 100. Once the card is collected, held falls to 0 and the
// rate becomes 50 / 0.8 = 62.5 a second, so a frame of 0.1 seconds brings it to 106.25, shown as
// 106.
void Play_Main_UIScreen::CountTokens(float seconds) {
    // The tokens are in the balance, and saved, from the moment they are paid; only the count
    // waits. A card that comes before the server has confirmed its tokens takes them off the
    // count until the reply.
    const int held =
        Play_Rewards_UIScreen::GetUncollectedTokens() + LevelPrizes::GetUnannouncedTokens();
    const double target = m_Balance - held;
    // Only a fall in the held tokens starts a count. The exchange notes the new value on every
    // call, so one collected card starts one count.
    if (held < std::exchange(m_HeldTokens, held))
        m_CountRate = std::max(target - m_ShownTokens, 0.0) / CountUpSeconds;
    // Any other change, such as tokens spent or a card that begins to hold some, goes to the else
    // branch and shows at once. A balance that rises during a count is reached at the same rate.
    if (m_CountRate > 0 && target > m_ShownTokens) {
        m_ShownTokens = std::min(target, m_ShownTokens + m_CountRate * seconds);
    } else {
        m_ShownTokens = target;
        m_CountRate = 0;
    }
    const std::string text = std::to_string(int(m_ShownTokens));
    // Runs each frame, so the text is set only when the whole number has changed.
    if (m_TokensDisplay->GetText() != text)
        m_TokensDisplay->SetText(text);
}

void Play_Main_UIScreen::UpdateXPDisplay() {
    m_LevelDisplay->SetText(std::to_string(ExperienceManager::GetCurrentLevel()));
    // The last level asks for nothing more, and shows a full bar.
    const int required = ExperienceManager::GetXPRequirement();
    // The test also prevents a division by zero. With 30 of 120 XP the progress is 0.25.
    const float progress =
        required > 0 ? Math::Clamp01(float(ExperienceManager::GetCurrentXP()) / float(required))
                     : 1;
    // m_XPBarFill is the fill amount of a full bar: at 0.8, a progress of 0.25 fills 0.2.
    m_XPBar->SetFillAmount(progress * m_XPBarFill);
    if (m_XPText)
        m_XPText->SetText(required > 0
                              ? fmt::format("{}/{} XP", ExperienceManager::GetCurrentXP(), required)
                              : std::string("Max Level"));
    Log::Info("Progress to next level = {}", progress);
}

void Play_Main_UIScreen::OnFriendRequestsUpdated(const std::vector<FriendsModel>& a_Requests) {
    if (m_FriendRequestNotification)
        m_FriendRequestNotification->SetActive(!a_Requests.empty());
}

void Play_Main_UIScreen::OnGameServerConnected() {
    m_CalanderButton->SetInteractable(true);
}

void Play_Main_UIScreen::OnUpdateLocalPlayerAppearance(
    Avatar::AppearancePtr a_LocalAppearanceData) {
    m_AvatarDisplay->UpdateBlankAvatar(std::move(a_LocalAppearanceData));
}

void Play_Main_UIScreen::SetTutorialArrows(int a_state) {
    // A state out of range changes nothing, so an arrow already showing stays.
    if (a_state < NoArrow || a_state > ArrowAtWorldMap)
        return;
    m_ShopTutorialButton->SetInteractable(a_state == ArrowAtStore);
    m_StoreArrow->SetActive(a_state == ArrowAtStore);
    m_GlobalMapTutorialButton->SetInteractable(a_state == ArrowAtWorldMap);
    m_WorldMapArrow->SetActive(a_state == ArrowAtWorldMap);
    // Goals stands over the Map, where the finger points: it steps aside meanwhile.
    Show(m_DailyGoalsButton, a_state != ArrowAtWorldMap);
    // The tour's Shop and Map are greyed with the rest, but while the finger points at one, it
    // looks as live as its cover over it is, which takes the tap.
    if (TutorialFlags::TutorialActive && TutorialFlags::PlayedTutorialMinigame) {
        m_ShopButton->SetInteractable(a_state == ArrowAtStore);
        m_GlobalMapButton->SetInteractable(a_state == ArrowAtWorldMap);
    }
}

void Play_Main_UIScreen::ReEnableMenu() {
    ShowAreas(true);
    // Runs the button's click listeners from code, as OnCreate does at its end.
    m_OptionsButton->OnClick();
}

void Play_Main_UIScreen::OpenWorldMapTutorialButton() {
    // In the tutorial, step 9 is still too early and step 10 opens the map. Outside it the step
    // does not matter.
    if (TutorialFlags::TutorialActive && GetTutorialStep() <= LastStepBeforeWorldMap)
        return;
    m_GlobalMapButton->OnClick();
    if (const auto tutorial = World::DedodiviVidavu_TutorialManager::Active())
        tutorial->OnWorldMapOpenned();
}

void Play_Main_UIScreen::OpenStoreTutorialButton() {
    // The limit runs the other way from the map's: step 6 still opens the store, step 7 no longer
    // does.
    if (TutorialFlags::TutorialActive && GetTutorialStep() > LastStepAtStore)
        return;
    m_ShopButton->OnClick();
    if (TutorialFlags::TutorialActive)
        SetTutorialArrows(ArrowAtWorldMap);
}

void Play_Main_UIScreen::EnterFocusMode() {
    // Comes first, so that whatever OnFocusModeStart runs finds the HUD already changed.
    // LeaveFocusMode keeps the same order.
    SetFocusMode(true);
    OnFocusModeStart();
}

void Play_Main_UIScreen::LeaveFocusMode() {
    SetFocusMode(false);
    OnFocusModeEnd();
}

// Switches its areas one by one rather than through ShowAreas, so the chat area and the guest
// panel stay as they were.
void Play_Main_UIScreen::SetFocusMode(bool isFocused) {
    m_PlayerProfileArea->SetActive(!isFocused);
    m_SideMenuArea->SetActive(!isFocused);
    Show(m_DailyGoalsButton, !isFocused);
    ShowEventButtons(!isFocused);
    Show(m_StopFocusButton, isFocused);
    // Each direction has its own event, and either may be left unset.
    if (const Ref<vyxEvent> event =
            isFocused ? m_OpenPresentationMenuFocus : m_OpenPresentationMenu)
        event->FireEvent(this);
}

void Play_Main_UIScreen::SetChatOpenable(bool a_CanOpen) {
    m_ChatButton->SetInteractable(a_CanOpen);
}

void Play_Main_UIScreen::OpenChat() {
    if (LoginManager::IsGuestAccount())
        return;
    const Ref<ChatUI> chat = FindChatUI();
    if (!chat)
        return Log::Warning("[Play_Main_UIScreen] ChatUI component was null, couldnt open chat");
    chat->SetOpen(true);
    Log::Info("Opening chat");
}

void Play_Main_UIScreen::CloseChat() {
    const Ref<ChatUI> chat = FindChatUI();
    if (!chat)
        return Log::Warning("[Play_Main_UIScreen] ChatUI component was null, couldnt close chat");
    chat->SetOpen(false);
}

Ref<ChatUI> Play_Main_UIScreen::FindChatUI() {
    // Looked up at first use and then kept. While the overlay or its script is missing the result
    // is null, which callers have to check, and the next call looks again.
    if (!m_ChatUI && m_PlayChatOverlayUIScreen)
        m_ChatUI = m_PlayChatOverlayUIScreen->GetAttachedScript<ChatUI>();
    return m_ChatUI;
}

void Play_Main_UIScreen::DisableChatIfGuest() {
    if (!LoginManager::IsGuestAccount())
        return;
    // Closes the chat itself, then its overlay, and last greys the button that leads there.
    // Players with an account are left untouched.
    CloseChat();
    if (m_PlayChatOverlayUIScreen)
        m_PlayChatOverlayUIScreen->Close();
    SetChatOpenable(false);
}

void Play_Main_UIScreen::OpenRegisterGuest() {
    OpenUnlessOpen(m_RegisterOverlayUI);
}

void Play_Main_UIScreen::OpenEReader() {
    OpenUnlessOpen(m_EReaderUI);
}

}
