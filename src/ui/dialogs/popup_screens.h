#pragma once

#include "ui/dialogs/vyx_dialog.h"
#include "ui/screens/event_ui_screen.h"

namespace Ui {

/// The base of the dialogs' screens. They have no parent and keep their template's sort order, and
/// a screen that is opened as their child closes them.
class vyxEventUI_PopupScreen : public vyxEventUI_Screen {
protected:
    template <class PopupCanvas>
    Ref<PopupCanvas> OpenPopup() {
        m_onChildUIOpened = OnChildOpened::REMOVE;
        return OpenScreen().template As<PopupCanvas>();
    }
    Action<> GetCloseAction();

    LUM_TYPE(vyxEventUI_PopupScreen)
};

class vyxEventUI_PopupButtonScreenObject : public vyxEventUI_PopupScreen {
public:
    void Open(const std::string& a_header, const std::string& a_message,
              const std::vector<PopupButton>& a_buttons, Ref<Sprite> a_picture = {});

private:
    void Answer(int question, const Action<>& callback);

    /// Moves on when a dialog is shown and when it is answered, so each takes one answer.
    int m_Question = 0;

    LUM_TYPE(vyxEventUI_PopupButtonScreenObject)
};

class vyxEventUI_PopupWaitScreenObject : public vyxEventUI_PopupScreen {
public:
    void Open(float a_delay);
    Action<> Open();

    LUM_TYPE(vyxEventUI_PopupWaitScreenObject)
};

class vyxEventUI_PopupWaitMessageScreenObject : public vyxEventUI_PopupScreen {
public:
    Action<> Open(const std::string& a_message, float a_delay);
    Action<> Open(const std::string& a_message);

    LUM_TYPE(vyxEventUI_PopupWaitMessageScreenObject)
};

}
