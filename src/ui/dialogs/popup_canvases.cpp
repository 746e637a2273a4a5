/*
 * Fills in the dialogs' canvases, which are used again from one dialog to the next, so each
 * `Initialise` first clears what the last one left, such as buttons or a running timer. For a
 * button dialog, `Initialise` must come before the `AddButton` calls, because it removes the
 * buttons that are there. Wait canvases run a close callback when their time is up and leave the
 * closing itself to it.
 */
#include "ui/dialogs/popup_canvases.h"

#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/screens/back_key.h"

LUM_DESCRIBE(Ui::vyxEventUI_PopupButton, Engine::Behaviour, Fields(m_textField, m_iconField))
LUM_DESCRIBE(Ui::vyxEventUI_PopupButtonCanvas, Ui::vyxEventUI_ScreenCanvas,
             Fields(m_headerTextField, m_messageTextField, m_scrollMessageRoot,
                    m_scrollMessageTextField, m_buttonLayoutGroup, m_button, m_pictureRoot,
                    m_pictureField, m_declineAnswers, m_acceptIcon, m_declineIcon,
                    m_declineButtonColor, m_ContentSizeFitter))
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitCanvas, Ui::vyxEventUI_ScreenCanvas)
LUM_DESCRIBE(Ui::vyxEventUI_PopupWaitMessageCanvas, Ui::vyxEventUI_PopupWaitCanvas,
             Fields(m_messageField))

namespace Ui {

void vyxEventUI_PopupButton::SetupButton(const std::string& a_buttonText, Action<> a_callback) {
    m_initialised = true;
    m_textField->SetText(a_buttonText);
    const Ref<Button> button = GetComponent<Button>();
    // The handlers are removed before the action runs, so another click in the meantime finds
    // none.
    button->OnClick.Add(this, [button, a_callback] {
        button->OnClick.RemoveAll();
        a_callback();
    });
}

void vyxEventUI_PopupButton::SetIcon(Ref<Sprite> icon) {
    // The icon is optional in a button's template.
    if (m_iconField)
        m_iconField->SetSprite(icon);
}

void vyxEventUI_PopupButtonCanvas::Initialise(const std::string& a_headerText,
                                              const std::string& a_messageText,
                                              Ref<Sprite> a_picture) {
    m_headerTextField->SetText(a_headerText);
    if (m_pictureRoot)
        m_pictureRoot->SetActive(bool(a_picture));
    if (m_pictureField && a_picture)
        m_pictureField->SetSprite(a_picture);
    // A message of 256 characters still goes in the plain field; one of 257 scrolls. Just one of
    // the two fields is active at a time.
    const bool scrolls = Strings::Length(a_messageText) > scrollMessageCharacterThreshold;
    m_messageTextField->GetObject()->SetActive(!scrolls);
    m_scrollMessageRoot->SetActive(scrolls);
    (scrolls ? m_scrollMessageTextField : m_messageTextField)->SetText(a_messageText);
    // Set for each long message, since the view would otherwise stay where the last one was
    // scrolled to.
    if (const auto view = m_scrollMessageRoot->GetComponent<ScrollView>(); view && scrolls)
        view->SetVerticalPosition(1);

    // This is the template that `AddButton` copies, not an answer, so it stays hidden and each
    // copy is switched on.
    m_button->GetObject()->SetActive(false);
    m_escapeDeclines = false;
    for (; !m_existingButtons.empty(); m_existingButtons.pop_back()) {
        // Inactive, so that it takes no room in the row for the rest of this frame.
        m_existingButtons.back()->GetObject()->SetActive(false);
        Destroy(m_existingButtons.back()->GetObject());
    }
    // Waits for the end of the frame, so that the fit takes in the buttons that the caller adds
    // after this method returns.
    StartRoutine(RefitAtEndOfFrame());
}

void vyxEventUI_PopupButtonCanvas::AddButton(const std::string& a_buttonText, Action<> a_callback,
                                             bool a_declines) {
    const auto button = Instantiate(m_button, m_buttonLayoutGroup->GetObject());
    button->GetObject()->SetActive(true);
    button->SetupButton(a_buttonText, std::move(a_callback));
    button->SetIcon(a_declines ? m_declineIcon : m_acceptIcon);
    if (m_declineButtonColor && a_declines)
        button->GetComponent<Graphic>()->SetColor(*m_declineButtonColor);
    // Escape gives the last answer that declines, or the last answer where none does.
    if (a_declines || !m_escapeDeclines) {
        // The new button keeps the tag that came with the template, and the earlier ones lose
        // theirs. Take four answers that accept, decline, accept and decline: the first has the
        // tag, the second takes it, the third gives up its own, and the fourth takes it from the
        // second.
        for (const Ref<vyxEventUI_PopupButton>& earlier : m_existingButtons)
            earlier->GetObject()->SetTag("");
    } else {
        button->GetObject()->SetTag("");
    }
    m_escapeDeclines = m_escapeDeclines || a_declines;
    m_existingButtons.push_back(button);
}

// Compares the whole answer, so " NO " matches a listed "no" but "No thanks" does not. The listed
// answers are not trimmed, so they must be stored without spaces around them.
bool vyxEventUI_PopupButtonCanvas::IsDeclining(std::string_view a_buttonText) const {
    const std::string answer = Strings::ToLower(Strings::Trim(a_buttonText));
    return std::ranges::any_of(m_declineAnswers, [&](const std::string& declining) {
        return Strings::ToLower(declining) == answer;
    });
}

Routine vyxEventUI_PopupButtonCanvas::RefitAtEndOfFrame() {
    co_await EndOfFrame();
    if (m_ContentSizeFitter)
        Layout::MarkDirty(*m_ContentSizeFitter->GetObject());
}

void vyxEventUI_PopupWaitCanvas::Initialise(float a_delayAmount, Action<> a_closeCallback) {
    m_closeCallback = std::move(a_closeCallback);
    // Without this, the timer of an earlier dialog could close the new one too soon.
    CancelCalls();
    CallLater(a_delayAmount, {this, &Self::Close});
}

void vyxEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_message) {
    // A message without a time stays until its close action is run, so a timer left from a timed
    // one has to go.
    CancelCalls();
    m_messageField->SetText(a_message);
}

void vyxEventUI_PopupWaitMessageCanvas::Initialise(const std::string& a_message,
                                                   float a_delayAmount, Action<> a_closeCallback) {
    Initialise(a_message);
    // Must follow the call above, which cancels timers. The class name is needed because the
    // overloads here hide the base's method.
    vyxEventUI_PopupWaitCanvas::Initialise(a_delayAmount, std::move(a_closeCallback));
}

}
