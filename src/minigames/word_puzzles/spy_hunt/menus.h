#pragma once

#include "engine/engine.h"

namespace Engine {
class AudioSource;
class Button;
class ClipPlayer;
class InputField;
class ScrollView;
class Text;
}

namespace KarvexHunt {

using namespace Lumtree;

/// One animated part of the title menu, with its clips in and out.
struct StartAnimation {
    Ref<ClipPlayer> Animation;
    std::string OpenClip;
    std::string CloseClip;

    LUM_RECORD(StartAnimation)
};

/// The title menu of the menu scene. It hands the start view on once the first view has shown.
class MainMenuGUI final : public Behaviour {
public:
    bool Enabled() const { return enabled; }
    /// Shows or hides it; the value it already has changes nothing.
    void SetEnabled(bool value);
    void ShowGUI();
    void HideGUI();
    /// Wired to the start view's enter and exit.
    void Show() { SetEnabled(true); }
    void Hide() { SetEnabled(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine EnterStartView();
    Routine HideWhenClosed();

    bool enabled = false;
    std::vector<StartAnimation> m_Animations;

    LUM_TYPE(MainMenuGUI)
};

/// The frame around the menu, which slides in once its parent's own move has finished.
class MainMenuFrameManager final : public Behaviour {
private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void Reveal(const Ref<ClipPlayer>& frame);

    Ref<ClipPlayer> upperFrame;
    std::vector<Ref<ClipPlayer>> lowerFrames;
    float animationSpeed = 1;
    bool hasAnimated = false;
    bool waitOne = false;

    LUM_TYPE(MainMenuFrameManager)
};

/// The hunt's moves for the buttons of its scenes, which cannot name the lasting hunt itself.
class HuntControls final : public Behaviour {
public:
    void QuitButtonPressed();
    void GoToSuspectFilterScreen();
    /// From the globe back to the terminal, in the same scene when the hunt is already there.
    void BackToTerminal();
    void GoToGlobeScreen();
    void GoToMainMenu();
    void LoadScene(const std::string& name);

    LUM_TYPE(HuntControls)
};

class StartButtonScript final : public Behaviour {
public:
    void StartButtonPressed();

private:
    Ref<Behaviour> menuGUI;

    LUM_TYPE(StartButtonScript)
};

/// The loading scene's one job: to load the scene that the hunt asked for.
class LoadScene final : public Behaviour {
    void OnStart() override;

    LUM_TYPE(LoadScene)
};

/// A sign-in panel that sends nothing: it only opens the hunt, or plays it offline.
class LoginScript final : public Behaviour {
public:
    static Ref<LoginScript> Instance() { return s_Instance; }

    void OnCloseButton();
    void OnClearButton();
    void OnLoginButton();
    void OnOfflineMode();

    Ref<StartButtonScript> m_StartButtonScript;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnFrame() override;
    void CloseDialogue();
    void HideGuestLoginOnBrowser();

    static inline Ref<LoginScript> s_Instance;

    Ref<InputField> m_UsernameField;
    Ref<InputField> m_PasswordField;
    Ref<SceneObject> m_LoginParent;
    Ref<SceneObject> m_LoggingInParent;
    Ref<SceneObject> m_GuestLoginButton;
    Ref<SceneObject> m_OfflineModeButton;
    Ref<Text> m_LoggingInText;
    bool m_Closing = false;
    float m_RemainOpenTime = 2;
    float m_RemainOpenCountdown = 0;

    LUM_TYPE(LoginScript)
};

/// Opens the page where a new agent signs up.
class RegisterLink final : public Behaviour {
public:
    void Click();

    LUM_TYPE(RegisterLink)
};

/// Plays a sound at a point of an animation, or so that it ends with it.
class AudioTimer final : public Behaviour {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<ClipPlayer> m_LinkedAnimation;
    std::string m_AnimationClip;
    Ref<AudioSource> m_Audio;
    /// From 0 at the clip's start to 1 at its end.
    float m_WhenToPlay = 0;
    bool m_FitToAnimationLength = false;
    bool m_Played = false;

    LUM_TYPE(AudioTimer)
};

/// Keeps the hunt's listener volume through its scene loads.
class MuteButton final : public Behaviour {
public:
    void SetVolume(float volume);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Apply(Ref<Scene>, SceneMode);

    float m_CurrentlySetVol = 1;

    LUM_TYPE(MuteButton)
};

class WelcomeTextScript final : public Behaviour {
    void OnEnable() override { m_Timer = 0; }

    float m_ActiveTime = 0;
    float m_Timer = 0;

    LUM_TYPE(WelcomeTextScript)
};

/// Keeps a scroll view's bar handle at its smallest.
class ScrollbarSizeLock final : public Behaviour {
    void OnStart() override;
    void OnFrame() override;
    void Lock();

    Ref<ScrollView> scrollRect;

    LUM_TYPE(ScrollbarSizeLock)
};

}
