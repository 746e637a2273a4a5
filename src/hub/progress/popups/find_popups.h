#pragma once

// The messages for things that are found on an island.

#include "engine/engine.h"

namespace Engine {
class Button;
class Text;
}

namespace Ui {
class vyxEventUI_ScreenCanvas;
}

namespace Hub {

/// Says what a free-clothing prop gave. The screen is hub/progress/popups/free_clothing.
class Play_FreeClothingPopup_UIScreen : public Behaviour {
public:
    void Initialise(const std::string& a_TitleMessage, const std::string& a_Message);
    /// Destroys the popup; the next opening makes a new one.
    void OkayButton();

private:
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<Text> m_TitleText, m_TitleBackgroundText, m_MessageText;

    LUM_TYPE(Play_FreeClothingPopup_UIScreen)
};

/// The festival is over, so its popup closes as soon as it starts.
class Play_FrozenFestivalPopup : public Behaviour {
public:
    static constexpr const char* HAS_SHOWN_POPUP_KEY = "FrozenFest2_HasShownPopup";

    void CloseScreen();

private:
    void OnStart() override { CloseScreen(); }

    Ref<vyxEventUI_ScreenCanvas> m_Canvas;

    LUM_TYPE(Play_FrozenFestivalPopup)
};

/// The scavenger hunt's message. The screen is hub/progress/popups/item_found.
class Play_ScavengerHunt_ItemFoundScreen : public Behaviour {
public:
    Event<> OnPopupClosed;

    void ShowMessage(const std::string& a_Header, const std::string& a_Message);
    /// The second button closes the popup too. Without a text there is no such button.
    void ShowMessageWithSecondaryButton(const std::string& a_Header, const std::string& a_Message,
                                        const std::string& a_SecondaryButtonText,
                                        Action<> a_SecondaryButtonCallback);
    void OnCloseClicked();
    void OnSecondaryButtonClicked();
    /// Without closing the screen.
    void SetVisibility(bool a_IsVisible) { GetObject()->SetActive(a_IsVisible); }

private:
    void OnCreate() override;

    Ref<vyxEventUI_ScreenCanvas> m_Canvas;
    Ref<Text> m_Header, m_Body, m_SecondaryButtonText;
    Ref<Button> m_CloseButton, m_SecondaryButton;
    Action<> m_OnSecondaryButtonClicked;

    LUM_TYPE(Play_ScavengerHunt_ItemFoundScreen)
};

}
