#pragma once

#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Button;
}

namespace Hub {

/// Invites a guest who comes to the home island for the first time to create an account. It opens
/// with the scene, and closes at once for everyone else.
class Play_RegisterGuest_UIScreen : public Behaviour {
public:
    /// Set when a guest presses "Play".
    static inline bool ShowRegisterPrompt = false;

    void AskMeLaterButton();
    void RegisterButtonPressed();

private:
    void OnStart() override;

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Button> m_RegisterButton;
    Ref<Button> m_AskMeLaterButton;

    LUM_TYPE(Play_RegisterGuest_UIScreen)
};

/// Asks the player to rate the game, and remembers when to ask again.
class RateGamePopup : public Behaviour {
public:
    enum class UserRateResponse { NotShownYet, RatedThisVersion, RemindMeLater, DontShowAgain };

    /// Keys of the encrypted settings.
    static constexpr const char* PPREFS_KEY_USERRESPONSE = "RateMeResponse";
    static constexpr const char* PPREFS_KEY_DAYOFYEAR = "RateMeDayOfYear";
    static constexpr const char* PPREFS_KEY_VERSION = "RateMeVersion";
    static constexpr int REMIND_ME_LATER_INVERVAL_DAYS = 2;

    static bool ShouldShowPopup();
    /// Opens the screen once no other window has been up, and no reward card has waited, for a
    /// moment, and then only if the player is still to be asked. The wait ends with `host`.
    static void Offer(Ref<vyxEventUI_ScreenObject> screen, Ref<Behaviour> host);

    void RateButtonClicked();
    void RemindLaterButtonClicked();
    void DontAskAgainButtonClicked();

private:
    void Answer(UserRateResponse response);

    Ref<vyxEventUI_ScreenCanvas> m_Canvas;

    LUM_TYPE(RateGamePopup)
};

}
