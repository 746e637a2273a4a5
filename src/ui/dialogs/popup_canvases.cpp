#include "ui/dialogs/popup_canvases.h"

#include "engine/base/text.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Ui::vyxEventUI_PopupButton, Engine::Behaviour, Fields(m_textField))
LUM_DESCRIBE(Ui::vyxEventUI_PopupButtonCanvas, Ui::vyxEventUI_ScreenCanvas,
             Fields(m_headerTextField, m_messageTextField, m_scrollMessageRoot,
                    m_scrollMessageTextField, m_buttonLayoutGroup, m_button, m_laterButtonColor,
                    m_ContentSizeFitter))
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitCanvas, Ui::vyxEventUI_ScreenCanvas)
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitMessageCanvas, Ui::vyxEventUI_PopupWaitCanvas,
             Fields(m_messageField))

namespace Ui {

void vyxEventUI_PopupButton::SetupButton(const std::string& a_buttonText, Action<> a_callback) {
    m_initialised = true;
    m_textField->SetText(a_buttonText);
    const Ref<Button> button = GetComponent<Button>();
    button->OnClick.Add(this, [button, a_callback] {
        button->OnClick.RemoveAll();
        a_callback();
    });
}

void vyxEventUI_PopupButtonCanvas::Initialise(const std::string& a_headerText,
                                              const std::string& a_messageText) {
    m_headerTextField->SetText(a_headerText);
    const bool scrolls = Strings::Length(a_messageText) > scrollMessageCharacterThreshold;
    m_messageTextField->GetObject()->SetActive(!scrolls);
    m_scrollMessageRoot->SetActive(scrolls);
    (scrolls ? m_scrollMessageTextField : m_messageTextField)->SetText(a_messageText);
    if (const auto view = m_scrollMessageRoot->GetComponent<ScrollView>(); view && scrolls)
        view->SetVerticalPosition(1);

    m_button->GetObject()->SetActive(false);
    for (; !m_existingButtons.empty(); m_existingButtons.pop_back()) {
        // Inactive, so that it takes no room in the row for the rest of this frame.
        m_existingButtons.back()->GetObject()->SetActive(false);
        Destroy(m_existingButtons.back()->GetObject());
    }
    StartRoutine(RefitAtEndOfFrame());
}

void vyxEventUI_PopupButtonCanvas::AddButton(const std::string& a_buttonText, Action<> a_callback) {
    const auto button = Instantiate(m_button, m_buttonLayoutGroup->GetObject());
    button->GetObject()->SetActive(true);
    button->SetupButton(a_buttonText, std::move(a_callback));
    if (m_laterButtonColor && !m_existingButtons.empty())
        button->GetComponent<Graphic>()->SetColor(*m_laterButtonColor);
    // Escape gives the last answer, which is the one that declines.
    for (const Ref<vyxEventUI_PopupButton>& earlier : m_existingButtons)
        earlier->GetObject()->SetTag("");
    m_existingButtons.push_back(button);
}

Routine vyxEventUI_PopupButtonCanvas::RefitAtEndOfFrame() {
    co_await EndOfFrame();
    if (m_ContentSizeFitter)
        Layout::MarkDirty(*m_ContentSizeFitter->GetObject());
}

void vyxEventUI_PopupWaitCanvas::Initialise(float a_delayAmount, Action<> a_closeCallback) {
    m_closeCallback = std::move(a_closeCallback);
    CancelCalls();
    CallLater(a_delayAmount, {this, &Self::Close});
}

void vyxEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_message) {
    CancelCalls();
    m_messageField->SetText(a_message);
}

void vyxEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_message,
                                                   float a_delayAmount, Action<> a_closeCallback) {
    Initialise(a_message);
    vyxEventUI_PopupWaitCanvas::Initialise(a_delayAmount, std::move(a_closeCallback));
}

}
