#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Engine {
class Button;
class Image;
class Text;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace Backend {
struct FriendsModel;
}

namespace Hub {

class ChatUI;
class Play_Avatar_Display;

/// The frame around every island: portrait, level, tokens and the buttons to the hub's screens.
/// What a button opens is wired in content, and one that has no action is not shown.
class Play_Main_UIScreen : public Behaviour {
public:
    /// The states of `SetTutorialArrows`.
    enum TutorialArrow { NoArrow, ArrowAtStore, ArrowAtWorldMap };

    [[clang::no_destroy]] static inline constinit Event<> OnFocusModeStart;
    [[clang::no_destroy]] static inline constinit Event<> OnFocusModeEnd;

    /// None off the islands, and until the island has started.
    static Ref<Play_Main_UIScreen> Current() { return s_Current; }
    static void ShowRewardScreen();

    /// The counter leaves out the tokens of the reward cards that wait, or that a new level is
    /// still to bring, and counts them up as each card is collected.
    void UpdateTokenDisplay(int a_amount);
    void UpdateXPDisplay();
    void OnFriendRequestsUpdated(const std::vector<FriendsModel>& a_Requests);
    void OnGameServerConnected();
    void OnUpdateLocalPlayerAppearance(Avatar::AppearancePtr a_LocalAppearanceData);

    // For the tours
    void SetTutorialArrows(int a_state);
    void ReEnableMenu();
    void OpenWorldMapTutorialButton();
    void OpenStoreTutorialButton();

    // Watching the stage of the events island
    void EnterFocusMode();
    void LeaveFocusMode();

    void SetChatOpenable(bool a_CanOpen);
    void OpenChat();
    void CloseChat();
    /// Guests have no chat: theirs is closed, and its button greyed.
    void DisableChatIfGuest();
    void OpenRegisterGuest();
    void OpenEReader();

private:
    Ref<ChatUI> FindChatUI();
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

    /// After the frame's payments and cards, which may come in either order.
    void CountTokens(float seconds);
    void HideIdleButtons();
    void RestrictForTutorial();
    void ShowAreas(bool shows);
    void ShowEventButtons(bool shows);
    void SetFocusMode(bool isFocused);
    Routine AnimateConnectingText();

    static inline Ref<Play_Main_UIScreen> s_Current;

    Ref<vyxEventUI_ScreenObject> m_PlayChatOverlayUIScreen;
    Ref<Button> m_ChatButton;
    Ref<Text> m_TokensDisplay;
    Ref<Text> m_LevelDisplay;
    Ref<Image> m_XPBar;
    /// The bar's fill amount at full progress.
    float m_XPBarFill = 1;
    /// Says on the bar how far the level has come, so that an empty bar is not a blank one.
    Ref<Text> m_XPText;
    Ref<Play_Avatar_Display> m_AvatarDisplayTemplate;
    Ref<SceneObject> m_FriendRequestNotification;
    Ref<Button> m_LocalMapButton, m_GlobalMapButton, m_GlobalMapTutorialButton, m_CalanderButton;
    Ref<Button> m_GamesButton, m_ShopButton, m_ShopTutorialButton, m_NewsfeedButton, m_GroupsButton;
    Ref<Button> m_EReaderButton, m_SummerReadingButton, m_SettingsButton, m_HomeButton,
        m_WardrobeButton;
    /// These two fold the row of small buttons away, and out.
    Ref<Button> m_MenuButton, m_OptionsButton;
    Ref<Button> m_EventIslandHelpButton, m_FocusButton, m_StopFocusButton;
    Ref<vyxEvent> m_OpenPresentationMenu, m_OpenPresentationMenuFocus;
    Ref<Button> m_DailyGoalsButton;
    Ref<vyxEventUI_ScreenObject> m_RegisterOverlayUI;
    Ref<SceneObject> m_RegisterGuestUI;
    Ref<vyxEventUI_ScreenObject> m_EReaderUI;
    Ref<SceneObject> m_PlayerProfileArea, m_SideMenuArea, m_ChatArea;
    Ref<SceneObject> m_WorldMapArrow, m_StoreArrow;
    Ref<Text> m_ConnectingToRoomTextField;
    Ref<vyxEvent> m_ShowRewardScreenEvent;

    int m_Balance = 0;
    int m_HeldTokens = 0;
    double m_ShownTokens = 0;
    /// Tokens a second while the counter counts up to a collected card.
    double m_CountRate = 0;

    Ref<Play_Avatar_Display> m_AvatarDisplay;
    /// On the chat overlay, once that has opened.
    Ref<ChatUI> m_ChatUI;

    LUM_TYPE(Play_Main_UIScreen)
};

}
