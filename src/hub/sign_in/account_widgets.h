#pragma once

#include "ui/screens/event_ui_screen.h"

namespace Engine {
class Text;
class Widget;
}

namespace Hub {

/// Switches controls and objects for guests, and for a player who is not signed in.
class DisableIfGuestAccount : public Behaviour {
public:
    void UpdateSelectables();

private:
    void OnCreate() override;
    void OnEnable() override;

    /// With it, the switching follows that screen's openings; without, this component's enabling.
    Ref<vyxEventUI_ScreenCanvas> m_eventCanvas;
    std::vector<Ref<Widget>> m_DisableIfGuest;
    std::vector<Ref<Widget>> m_EnableIfGuest;
    std::vector<Ref<SceneObject>> m_SetActiveIfGuest;
    std::vector<Ref<SceneObject>> m_SetInactiveIfGuest;

    LUM_TYPE(DisableIfGuestAccount)
};

/// Shows the player's user name, and then the nickname if there is one.
class UpdateTextWithLocalUsername : public vyxEventUI_EnforceCanvasHierarchy {
public:
    void UpdateText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// By default the one on this object.
    Ref<Text> m_Text;
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;

    LUM_TYPE(UpdateTextWithLocalUsername)
};

/// Stands on the islands, and every so often invites a guest to create an account.
class RegisterAccountPrompt : public Behaviour {
public:
    void ShowPrompt();
    void DisplayRegistrationUI();
    void CloseWithoutRegistration();

    /// The next guest is reminded as long after this sign-out as a guest who started the game.
    static void CountAfresh();

private:
    void OnFrame() override;

    Ref<vyxEventUI_ScreenObject> m_RegistrationUI;
    float m_TimeToShowPrompt = 500;
    /// For the whole run, so that "No Thanks" holds on the next island too, and from the last
    /// sign-out, so that the next player is not reminded at once for the time that one played.
    static inline double m_LastTimePromptShown = 0;
    bool m_PromptShowing = false;

    LUM_TYPE(RegisterAccountPrompt)
};

/// Pins its rectangle's anchors and pivot when it starts.
class ViewportHack : public Behaviour {
    void OnStart() override;

    LUM_TYPE(ViewportHack)
};

}
