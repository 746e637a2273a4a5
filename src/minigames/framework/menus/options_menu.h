#pragma once

#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/menu_panel.h"

namespace Engine {
class Slider;
}

namespace Dudu {

/// A game's pause menu. Its switches and sliders act at once and are stored; the game does the
/// pausing, and decides what each button does.
class OptionsMenu : public MenuPanel {
public:
    Action<> onAnimateInDone;
    Action<> onAnimateOutDone;
    Action<> onObjectivesPress;
    Action<> onInstructionsPress;
    Action<> onRestartPress;
    Action<> onLevelSelectPress;
    Action<> onPlayTutorialPress;
    Action<> onQuitPress;
    /// The close button or Escape. The menu is already closing.
    Action<> onClosePress;
    /// The sliders, and then the switches.
    Action<> onMusicChanged;
    Action<> onSfxChanged;
    Action<> onMusicChangedPress;
    Action<> onSfxChangedPress;

    // Any of these may be absent.
    Ref<DefaultButton> objectivesButton;
    Ref<DefaultButton> restartLevelButton;
    Ref<DefaultButton> levelSelectButton;
    Ref<DefaultButton> tutorialButton;
    Ref<SoundOptionButton> musicOptionButton;
    Ref<SoundOptionButton> sfxOptionButton;
    Ref<Slider> musicSlider;
    Ref<Slider> sfxSlider;

    /// The other buttons close up.
    void SetObjectivesVisible(bool value);
    /// Switches a button off so that it looks it: a menu button shows its veil, any other dims.
    static void ShowDisabled(const Ref<DefaultButton>& button);
    void AnimateIn(Action<> onComplete = {});
    /// Leaves the keys on.
    void AnimateOut(Action<> onComplete = {});

    void OnEventClosePress();
    void OnEventObjectivesPress() { Raise(onObjectivesPress); }
    void OnEventInstructionPress() { Raise(onInstructionsPress); }
    void OnEventRestartPress() { Raise(onRestartPress); }
    void OnEventLevelSelectPress() { Raise(onLevelSelectPress); }
    void OnEventPlayTutorialPress() { Raise(onPlayTutorialPress); }
    void OnEventQuitPress() { Raise(onQuitPress); }
    void OnEventMusicSliderMove() { MoveSlider(Music); }
    void OnEventSFXSliderMove() { MoveSlider(Effects); }
    void OnEventMusicTogglePress() { PressSwitch(Music); }
    void OnEventSfxTogglePress() { PressSwitch(Effects); }

private:
    /// Where the controls, the settings and the callbacks of one kind of sound are.
    struct SoundKind;
    static const SoundKind Music;
    static const SoundKind Effects;

    void OnStart() override;
    void OnFrame() override;
    void ShowVolume(const SoundKind& kind);
    void MoveSlider(const SoundKind& kind);
    void PressSwitch(const SoundKind& kind);
    /// The panel loses the height of each row of buttons that a game leaves out.
    void FitPanelToButtons();

    /// The panel's height with every row of buttons.
    float m_FullHeight = 0;

    LUM_TYPE(OptionsMenu)
};

}
