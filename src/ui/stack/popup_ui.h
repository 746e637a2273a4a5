#pragma once

#include "core/singletons/component_singleton.h"
#include "ui/stack/ui_screen.h"

namespace Engine {
class Button;
class Text;
}

namespace Ui {

/// A notice on the screen stack, whose one button runs an action and closes it.
class Popup_UI_OneButton : public GenericTween_UIScreen {
public:
    using UIScreen::Open;
    void Open(Action<> a_buttonAction, const std::string& a_popupHeader,
              const std::string& a_popupMsg, const std::string& a_btnText);

private:
    Ref<Text> m_popupHeader;
    Ref<Text> m_popupMessage;
    Ref<Button> m_popupButton;
    Ref<Text> m_popupButtonText;

    LUM_TYPE(Popup_UI_OneButton)
};

/// Makes the one-button popup available in every scene.
class Popup_UI : public ComponentSingleton<Popup_UI> {
public:
    void ShowOneButtonPopup(Action<> a_buttonAction, const std::string& a_popupHeader,
                            const std::string& a_popupMsg, const std::string& a_btnText);

private:
    void OnCreate() override;

    Ref<Popup_UI_OneButton> m_onebuttonPopup;

    LUM_TYPE(Popup_UI)
};

}
