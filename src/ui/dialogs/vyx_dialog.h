#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
}

namespace Ui {

struct PopupButton {
    std::string ButtonText;
    Action<> ButtonCallback;
};

/// The modal dialogs. There is one of each kind, and a new one replaces what it shows. A kind whose
/// screen is missing from the content is shown as a plain window instead.
///
/// A button dialog may show a picture beside its message, such as that of the game it offers.
class vyxDialog {
public:
    /// With one button, "Close".
    static void DisplayDialog(const std::string& a_header, const std::string& a_message);
    /// A button runs its action and then closes the dialog, unless the action showed another.
    static void DisplayDialog(const std::string& a_header, const std::string& a_message,
                              const std::string& a_buttonText, Action<> a_buttonAction,
                              Ref<Sprite> a_picture = {});
    static void DisplayDialog(const std::string& a_header, const std::string& a_message,
                              const std::string& a_buttonText, Action<> a_buttonAction,
                              const std::string& a_button2Text, Action<> a_button2Action,
                              Ref<Sprite> a_picture = {});
    /// For a way out of something the player is making: runs `a_leave` at once when leaving
    /// loses nothing, and otherwise asks `a_question`, saying what is lost, and leaves on "Leave";
    /// the later answer, `a_keep`, which Escape gives, keeps them where they are.
    static void AskBeforeLeaving(bool a_losesSomething, const std::string& a_question,
                                 const std::string& a_lost, const std::string& a_keep,
                                 Action<> a_leave);
    static void OpenButtonDialog(const std::string& a_header, const std::string& a_message,
                                 const std::vector<PopupButton>& a_buttons,
                                 Ref<Sprite> a_picture = {});

    // A wait dialog closes after its seconds of game time, or when the returned action is run.
    static void DisplayWaitDialog(float a_waitAmount);
    static Action<> DisplayWaitDialog();
    static Action<> DisplayWaitDialog(const std::string& a_message, float a_waitAmount);
    static Action<> DisplayWaitDialog(const std::string& a_message);
};

}
