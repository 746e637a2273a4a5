#pragma once

#include "backend/requests/player/account_requests.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/screen_canvas.h"

namespace Hub {

/// The settings, in the main menu and on the islands. It also keeps the switch for chat.
class Play_Options_UIScreen : public Behaviour {
public:
    static constexpr const char* ENABLE_CHAT_KEY = "ENABLE_CHAT";
    [[clang::no_destroy]] static inline constinit Event<bool> EnableChatToggled;

    /// Off while nobody is signed in; on for a new player.
    static bool GetChatEnabled();
    static void SetChatEnabled(bool enabled);
    /// The screen then opens on its help, and closes with it.
    static void SetLoadDirectlyIntoHelp(bool directly);

    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void ToggleHelpMenu(bool active);
    void ClearCache();
    void DeleteAccountClicked();

private:
    void OnCreate() override;
    void OnScreenOpen();
    void OnServerButtonClicked();
    void DeleteUserAccount();
    void OnUserAccountDeleted(const ServerRequest& request, const ServerResponse& response);

    static inline Ref<Play_Options_UIScreen> Instance;
    static inline bool LoadDirectlyIntoHelp = false;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<SceneObject> m_LoadingSpinner;
    Ref<Slider> m_MusicSlider;
    Ref<Slider> m_SFXSlider;
    Ref<Toggle> m_ChatToggle;
    std::string m_MainMenuSceneName;
    Ref<Text> m_MainMenuCurrentRoom;
    Ref<Button> m_ServerButton;
    Ref<vyxEvent> m_OnServerButtonPressed;
    Ref<vyxEvent> m_OnServerButtonPressedAsGuest;
    Ref<SceneObject> m_HelpMenu;
    Ref<Button> m_QuitButton;
    Ref<Button> m_DeleteAccountButton;

    LUM_TYPE(Play_Options_UIScreen)
};

}
