#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/ease.h"

namespace Dudu {

/// The base of the menus and message panels: a panel over a dimmed background, which opens with one
/// group of motions, closes with another and then destroys its object. The object needs a
/// `MotionManager`, and for sounds an `AudioPlayer`. See docs/content/minigame_menus.md.
///
/// A subclass that overrides `OnCreate` calls this one.
class MenuPanel : public Behaviour {
public:
    using Animation = std::shared_ptr<GroupMotion>;

    Ref<Image> backgroundImage;
    Ref<RectTransform> panelTransform;
    /// Of the whole menu, and of its panel alone.
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> panelCanvasGroup;
    float backgroundAlpha = 0.8f;
    /// Keys and buttons act only while this is set.
    bool isInteractionEnabled = true;
    /// Its motions go by the real clock, for a panel that comes while the game's clock stands
    /// still.
    bool useUnscaledTime = false;

    void SetToFront() { GetObject()->SetAsLastSibling(); }
    /// Puts the panel at a local position, which becomes its resting place.
    virtual void SetPanelOriginPosition(Vector3 position);

protected:
    /// The overshoot of most menus' Back eases.
    static constexpr float GentleOvershoot = 0.8f;
    static constexpr float SoftVolume = 0.3f;

    void OnCreate() override;

    /// Starts the motions side by side. This replaces the group that is running.
    Animation Play(float startDelay, const std::vector<MotionPtr>& motions,
                   bool replacesRunning = true);
    Ref<MotionManager> GetMotionManager() const;

    // Each "in" motion sets its start pose at once.

    MotionPtr FadeBackgroundIn(float seconds);
    MotionPtr FadeBackgroundOut(float seconds);
    static MotionPtr FadeIn(Ref<CanvasGroup> group, const MotionTiming& timing);
    static MotionPtr FadeOut(Ref<CanvasGroup> group, const MotionTiming& timing);
    /// Between the resting place and `drop` below it. An overshoot of 0 is the ease's usual one.
    MotionPtr SlidePanelIn(float drop, const MotionTiming& timing, float overshoot = 0);
    /// Deactivates the panel at its end.
    MotionPtr SlidePanelOut(float drop, const MotionTiming& timing, float overshoot = 0);
    /// Hides the menu now, and gives what shows it again, for the start of its opening.
    Action<> HideUntilStart();

    /// In the canvas's units, so that a panel travels as far in a small window as in a large one.
    float GetScreenHeight() const { return GetRect()->GetHeight(); }
    /// Stops the pointer from working the menu.
    void BlockPointer();
    /// Stops the keys too.
    void DisableInput();
    /// Calls it, if input is on.
    void Raise(const Action<>& action) const;
    void PlaySound(std::string_view name, float volume = 1);
    Action<> SoundAction(std::string name, float volume = 1);

    /// False while input is off. Escape goes to the menu in front, once (see `BackKey::Claim`);
    /// confirming is Space, Return or Enter.
    bool WasBackPressed() const;
    bool WasConfirmPressed() const;

    Vector2 m_PanelOrigin;

private:
    MotionPtr SlidePanel(float drop, const MotionTiming& timing, float overshoot);

    LUM_TYPE(MenuPanel)
};

/// The base of the menus that offer a choice and then go on or back. The game closes them from its
/// `onNext` and `onBack`. They keep a `PopoverContentView` above them dimmed. A menu whose game
/// gives it no `onBack` has nothing to go back to: its Back gives way to Quit, and Escape there
/// asks whether to leave the game, as Quit does.
class ChoiceMenu : public MenuPanel {
public:
    Action<> onNext;
    Action<> onBack;
    Action<> onAnimateOutStarted;
    /// When it has closed.
    Action<> onClose;
    /// What holds the choices.
    Ref<RectTransform> contentTransform;

    void OnEventBackPress() { Raise(onBack); }
    void OnEventStartPress() { Raise(onNext); }
    void OnEventNextPress() { Raise(onNext); }
    void OnEventQuitPress();

    /// The message beside the menu (its objectives) goes as the menu starts to go.
    template <class Message>
    void AnimateOutWith(Ref<Message> message) {
        onAnimateOutStarted = {this, [message] {
                                   if (message)
                                       message->AnimateOut();
                               }};
    }

protected:
    void OnCreate() override;
    void OnFrame() override;

    /// The panel comes from `drop` below its place, and goes there.
    Animation Open(float startDelay, float drop, Action<> onComplete, bool replacesRunning = true);
    /// `onGone` runs once the dimming has been released.
    Animation Close(float startDelay, float drop, Action<> onGone, bool replacesRunning = true);

private:
    /// Back while the game gives a way back, otherwise Quit.
    void ShowWayOut();

    Ref<SceneObject> m_BackButton;
    Ref<SceneObject> m_QuitButton;

    LUM_TYPE(ChoiceMenu)
};

}
