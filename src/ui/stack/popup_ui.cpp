/*
 * Shows one reusable popup from a singleton that is kept across scenes. Each request replaces the
 * button's action and the three texts, then opens the popup on the screen stack; a press runs the
 * action and closes it.
 */
#include "ui/stack/popup_ui.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Ui::Popup_UI_OneButton, Ui::GenericTween_UIScreen,
             Fields(m_popupHeader, m_popupMessage, m_popupButton, m_popupButtonText))
LUM_DESCRIBE(Ui::Popup_UI, Engine::Behaviour, Fields(m_onebuttonPopup))

namespace Ui {

void Popup_UI_OneButton::Open(Action<> a_buttonAction, const std::string& a_popupHeader,
                              const std::string& a_popupMsg, const std::string& a_btnText) {
    // The same popup serves every request, so the listener of the last one must go, or its action
    // would run again.
    m_popupButton->OnClick.RemoveAll();
    m_popupButton->OnClick.Add(this, [this, a_buttonAction] {
        a_buttonAction();
        Close();
    });
    m_popupHeader->SetText(a_popupHeader);
    m_popupMessage->SetText(a_popupMsg);
    m_popupButtonText->SetText(a_btnText);
    Open();
}

void Popup_UI::OnCreate() {
    ComponentSingleton::OnCreate();
    Scenes::Keep(GetObject());
}

void Popup_UI::ShowOneButtonPopup(Action<> a_buttonAction, const std::string& a_popupHeader,
                                  const std::string& a_popupMsg, const std::string& a_btnText) {
    m_onebuttonPopup->Open(std::move(a_buttonAction), a_popupHeader, a_popupMsg, a_btnText);
}

}
