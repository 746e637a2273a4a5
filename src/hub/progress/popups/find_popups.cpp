/*
 * Fills and closes three message popups. Callers pass the texts in, and the buttons lead back to
 * the screen that owns the canvas. The popups part ways at the end: the clothing popup destroys
 * its object once closed, the festival popup only closes, and the item popup closes and then tells
 * its listeners.
 */
#include "hub/progress/popups/find_popups.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/screens/event_ui_screen.h"

LUM_DESCRIBE(Hub::Play_FreeClothingPopup_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_TitleText, m_TitleBackgroundText, m_MessageText),
             Methods(OkayButton))
LUM_DESCRIBE(Hub::Play_FrozenFestivalPopup, Engine::Behaviour, Fields(m_Canvas),
             Methods(CloseScreen))
LUM_DESCRIBE(Hub::Play_ScavengerHunt_ItemFoundScreen, Engine::Behaviour,
             Fields(m_Canvas, m_Header, m_Body, m_SecondaryButtonText, m_CloseButton,
                    m_SecondaryButton))

namespace Hub {

void Play_FreeClothingPopup_UIScreen::Initialise(const std::string& a_TitleMessage,
                                                 const std::string& a_Message) {
    // The title is drawn by two texts, which must be given the same words.
    m_TitleText->SetText(a_TitleMessage);
    m_TitleBackgroundText->SetText(a_TitleMessage);
    m_MessageText->SetText(a_Message);
}

void Play_FreeClothingPopup_UIScreen::OkayButton() {
    // Closing first takes the screen out of the tree, where it would go on covering its parent.
    m_ScreenCanvas->GetScreenOwner()->CloseScreen({this, [this] { Destroy(GetObject()); }});
}

void Play_FrozenFestivalPopup::CloseScreen() {
    m_Canvas->CloseOwner();
}

void Play_ScavengerHunt_ItemFoundScreen::OnCreate() {
    m_CloseButton->OnClick.Add(this, &Play_ScavengerHunt_ItemFoundScreen::OnCloseClicked);
    m_SecondaryButton->OnClick.Add(this,
                                   &Play_ScavengerHunt_ItemFoundScreen::OnSecondaryButtonClicked);
}

void Play_ScavengerHunt_ItemFoundScreen::ShowMessage(const std::string& a_Header,
                                                     const std::string& a_Message) {
    // Goes through the fuller method with an empty button text, which also clears a button and
    // callback left by an earlier message.
    ShowMessageWithSecondaryButton(a_Header, a_Message, {}, {});
}

void Play_ScavengerHunt_ItemFoundScreen::ShowMessageWithSecondaryButton(
    const std::string& a_Header, const std::string& a_Message,
    const std::string& a_SecondaryButtonText, Action<> a_SecondaryButtonCallback) {
    const bool hasButton = !a_SecondaryButtonText.empty();
    m_Header->SetText(a_Header);
    m_Body->SetText(a_Message);
    m_SecondaryButton->GetObject()->SetActive(hasButton);
    m_SecondaryButtonText->SetText(a_SecondaryButtonText);
    // A callback passed without a button text is dropped, so the hidden button keeps no action.
    m_OnSecondaryButtonClicked = hasButton ? a_SecondaryButtonCallback : nullptr;
}

void Play_ScavengerHunt_ItemFoundScreen::OnSecondaryButtonClicked() {
    // The action runs while the screen is still open, and OnPopupClosed follows it.
    m_OnSecondaryButtonClicked();
    OnCloseClicked();
}

void Play_ScavengerHunt_ItemFoundScreen::OnCloseClicked() {
    // Listeners hear of the close only after it has been asked for, whichever button was pressed.
    m_Canvas->CloseOwner();
    OnPopupClosed();
}

}
