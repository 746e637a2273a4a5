#pragma once

#include "ui/screens/event_ui_screen.h"

namespace World {
class IslandPlayer;
}

namespace Hub {

class FollowTransform2D;

/// The buttons that appear around an avatar when it is tapped.
class Play_PlayerMenu_UIScreen : public Behaviour {
public:
    void Initialize(Ref<World::IslandPlayer> a_Player);
    void CloseMenu();

    void OnBackgroundClicked() { CloseMenu(); }
    void OnPlayerProfileClicked();
    /// Leaves the menu open under the profile.
    void OnRemoteProfile_Clicked();
    void OnSelfieClicked();
    void OnDiceClicked();
    /// The button itself plays the emote.
    void OnEmote();

private:
    void OnCreate() override;
    void OnClosed();
    void OpenProfile(Ref<vyxEventUI_ScreenObject> parent);

    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    /// All that shows. The island also opens this screen with nobody tapped.
    Ref<SceneObject> m_Content;
    Ref<FollowTransform2D> m_LocationTracker;
    Ref<SceneObject> m_SelfieButton, m_DiceEmoteButton;
    Ref<SceneObject> m_LocalPlayerProfileIcon, m_RemotePlayerProfileIcon;
    Ref<vyxEventUI_ScreenObject> m_ParentScreen, m_PlayerProfileScreen;
    /// Keeps the tap that closes the menu from starting a walk.
    float m_PlayerControlReturnDelay = 0.1f;
    std::vector<Ref<SceneObject>> m_TutorialArrows;

    /// Not the player itself, who may leave the island while the menu is open.
    std::string m_PlayerName;

    LUM_TYPE(Play_PlayerMenu_UIScreen)
};

}
