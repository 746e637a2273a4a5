#pragma once

#include "ui/screens/screen_canvas.h"

namespace Engine {
class Image;
class LayoutGroup;
class SizeFitter;
class Sprite;
class Text;
}

namespace Ui {

/// A dialog's button, which acts once.
class vyxEventUI_PopupButton : public Behaviour {
public:
    void SetupButton(const std::string& a_buttonText, Action<> a_callback);
    void SetIcon(Ref<Sprite> icon);
    bool IsInitialised() const { return m_initialised; }

private:
    Ref<Text> m_textField;
    Ref<Image> m_iconField;
    bool m_initialised = false;

    LUM_TYPE(vyxEventUI_PopupButton)
};

/// A header, a message that scrolls when it is long with a picture beside it if there is one, and
/// a row of buttons. An answer that declines looks like one: it has its own colour and icon.
class vyxEventUI_PopupButtonCanvas : public vyxEventUI_ScreenCanvas {
public:
    static constexpr int scrollMessageCharacterThreshold = 256;

    /// Also removes the buttons of the last dialog. Without a picture the message has the room.
    void Initialise(const std::string& a_headerText, const std::string& a_messageText,
                    Ref<Sprite> a_picture = {});
    void AddButton(const std::string& a_buttonText, Action<> a_callback, bool a_declines = false);
    /// Whether the answer says no in so many words, whatever its case.
    bool IsDeclining(std::string_view a_buttonText) const;

private:
    Routine RefitAtEndOfFrame();

    Ref<Text> m_headerTextField;
    Ref<Text> m_messageTextField;
    Ref<SceneObject> m_scrollMessageRoot;
    Ref<Text> m_scrollMessageTextField;
    Ref<LayoutGroup> m_buttonLayoutGroup;
    Ref<vyxEventUI_PopupButton> m_button;
    Ref<SceneObject> m_pictureRoot;
    Ref<Image> m_pictureField;
    std::vector<std::string> m_declineAnswers;
    Ref<Sprite> m_acceptIcon;
    Ref<Sprite> m_declineIcon;
    std::optional<Color> m_declineButtonColor;
    Ref<SizeFitter> m_ContentSizeFitter;
    std::vector<Ref<vyxEventUI_PopupButton>> m_existingButtons;
    /// Whether the answer that Escape gives is one that declines.
    bool m_escapeDeclines = false;

    LUM_TYPE(vyxEventUI_PopupButtonCanvas)
};

class vyxEventUI_PopupWaitCanvas : public vyxEventUI_ScreenCanvas {
public:
    /// Takes the place of the last dialog's timer.
    void Initialise(float a_delayAmount, Action<> a_closeCallback);
    void Close() { m_closeCallback(); }

private:
    Action<> m_closeCallback;

    LUM_TYPE(vyxEventUI_PopupWaitCanvas)
};

class vyxEventUI_PopupWaitMessageCanvas : public vyxEventUI_PopupWaitCanvas {
public:
    void Initialise(const std::string& a_message);
    void Initialise(const std::string& a_message, float a_delayAmount, Action<> a_closeCallback);

private:
    Ref<Text> m_messageField;

    LUM_TYPE(vyxEventUI_PopupWaitMessageCanvas)
};

}
