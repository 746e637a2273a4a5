/*
 * Fills, shows and hides the message boxes of the hunt. Showing a box activates its object and
 * sets its words, while a button press runs a list of handlers that is rebuilt for each new
 * message, with the hiding step first and the caller's action second. The medal box also shifts
 * its words according to whether there is a picture. GUIList keeps one shared instance through
 * which other code, such as GameManager, reaches the boxes.
 */
#include "minigames/word_puzzles/spy_hunt/dialogs.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(KarvexHunt::DialogScript, Engine::Behaviour,
             Fields(m_Title, m_Body, m_ButtonTextText, m_Button))
LUM_DESCRIBE(KarvexHunt::WaitingDialogScript, KarvexHunt::DialogScript)
LUM_DESCRIBE(KarvexHunt::YNDialog, Engine::Behaviour,
             Fields(m_Title, m_Body, m_Button1TextText, m_Button1, m_Button2TextText, m_Button2,
                    m_TitleText, m_BodyText, m_Button1Text, m_Button2Text, m_Depth))
LUM_DESCRIBE(KarvexHunt::GotMedalGUI, KarvexHunt::YNDialog, Fields(m_MedalGraphic))
LUM_DESCRIBE(KarvexHunt::GUIList, Engine::Behaviour,
             Fields(m_DialogBox, m_YesNoDialogBox, m_GotMedalGUI, m_LoadingGUI))

namespace KarvexHunt {

void DialogScript::Initialise(const std::string& title, std::optional<std::string> body,
                              const std::string& buttonText, Action<> action) {
    GetObject()->SetActive(true);
    m_Title->SetText(title);
    // Tests whether a body was passed, not whether it has words: an empty string is still a body
    // and clears the old text.
    if (body)
        m_Body->SetText(std::move(*body));
    m_ButtonTextText->SetText(buttonText);
    // Needed because WaitingDialogScript hides the button, and an ordinary message may follow on
    // the same dialog.
    m_Button->GetObject()->SetActive(true);
    // Without this, the actions of earlier messages would still run on the next press.
    m_Button->OnClick.RemoveAll();
    m_Button->OnClick.Add(this, &DialogScript::Disable);
    if (action)
        m_Button->OnClick.Add(std::move(action));
}

void DialogScript::SetButton(const std::string& buttonText, Action<> action) {
    m_ButtonTextText->SetText(buttonText);
    // Also removes the Disable that Initialise had added, so from here on a press no longer closes
    // the dialog by itself.
    m_Button->OnClick.RemoveAll();
    if (action)
        m_Button->OnClick.Add(std::move(action));
}

void DialogScript::SetBodyText(const std::string& text) {
    m_Body->SetText(text);
}

void DialogScript::SetTitleText(const std::string& text) {
    m_Title->SetText(text);
}

void DialogScript::Disable() {
    GetObject()->SetActive(false);
}

void WaitingDialogScript::Initialise(const std::string& title, const std::string& body) {
    // The base call comes first because it switches the button on; in the other order the button
    // would stay visible.
    DialogScript::Initialise(title, body, "", {});
    m_Button->GetObject()->SetActive(false);
}

void YNDialog::OnCreate() {
    GetObject()->SetLocalPosition({0, 0, float(m_Depth)});
    const std::pair<Ref<Text>, const std::string*> texts[] = {{m_Title, &m_TitleText},
                                                              {m_Body, &m_BodyText},
                                                              {m_Button1TextText, &m_Button1Text},
                                                              {m_Button2TextText, &m_Button2Text}};
    // A label that isn't set is skipped, and an empty string leaves the label's existing words in
    // place.
    for (const auto& [label, text] : texts) {
        if (label && !text->empty())
            label->SetText(*text);
    }
}

// Leaves both buttons alone. Callers set them anew for each question, or the captions and actions
// of the last one remain.
void YNDialog::Initialise(const std::string& title, const std::string& body) {
    GetObject()->SetActive(true);
    m_Title->SetText(title);
    m_Body->SetText(body);
}

void YNDialog::SetButton(const Ref<Button>& button, const Ref<Text>& label,
                         const std::string& caption, Action<> action) {
    label->SetText(caption);
    button->OnClick.RemoveAll();
    // Added even without an action, which is how a plain Cancel button closes the box.
    button->OnClick.Add(this, &YNDialog::Disable);
    if (action)
        button->OnClick.Add(std::move(action));
}

void YNDialog::SetButton1(const std::string& caption, Action<> action) {
    SetButton(m_Button1, m_Button1TextText, caption, std::move(action));
}

void YNDialog::SetButton2(const std::string& caption, Action<> action) {
    SetButton(m_Button2, m_Button2TextText, caption, std::move(action));
}

void YNDialog::SetBodyText(const std::string& text) {
    m_Body->SetText(text);
}

void YNDialog::SetTitleText(const std::string& text) {
    m_Title->SetText(text);
}

void YNDialog::Disable() {
    GetObject()->SetActive(false);
}

void GotMedalGUI::SetImage(Ref<Sprite> sprite) {
    m_MedalGraphic->SetSprite(sprite);
    m_MedalGraphic->GetObject()->SetActive(sprite != nullptr);
    const Ref<RectTransform> words = m_Body->GetObject()->GetRect();
    // Remembers the laid-out edge once, before the first change below. Read later, it could be the
    // shifted value. With offsets of 200 on the left and -20 on the right, a missing picture moves
    // the words to 20, and the next picture brings them back to 200.
    if (!m_WordsBesidePicture)
        m_WordsBesidePicture = words->GetOffsetMin().x;
    // Alone, the words keep as far from the left edge as from the right.
    const float left = sprite ? *m_WordsBesidePicture : -words->GetOffsetMax().x;
    words->SetOffsetMin({left, words->GetOffsetMin().y});
}

void GUIList::OnCreate() {
    // The first instance stays. A later one destroys its own object and returns before it can
    // replace the shared reference.
    if (s_Instance) {
        Destroy(GetObject());
        return;
    }
    s_Instance = this;
}

void GUIList::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the instance that stays.
    if (s_Instance == Ref<GUIList>(this))
        s_Instance = nullptr;
}

void GUIList::DisableAllGUI() {
    m_DialogBox->Disable();
    m_YesNoDialogBox->Disable();
    m_GotMedalGUI->Disable();
    m_LoadingGUI->SetActive(false);
}

}
