/*
 * Fits a pause menu's panel to its buttons, loads its sound controls, and carries each change of
 * them to the stored preferences, the hub's audio and the game's callbacks. Music and effects
 * share one path: the handlers pass a SoundKind, whose member pointers lead to the right slider,
 * button, setting and callback. Closing by the button or Escape turns input off first, then starts
 * the closing motions and tells the game. The object is destroyed when those motions end.
 */
#include "minigames/framework/menus/options_menu.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/slider.h"
#include "hub/audio/audio_manager.h"
#include "minigames/framework/data/stored_record.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Dudu::OptionsMenu, Dudu::MenuPanel,
             Fields(objectivesButton, restartLevelButton, levelSelectButton, tutorialButton,
                    musicOptionButton, sfxOptionButton, musicSlider, sfxSlider),
             Methods(OnEventClosePress, OnEventObjectivesPress, OnEventInstructionPress,
                     OnEventRestartPress, OnEventLevelSelectPress, OnEventPlayTutorialPress,
                     OnEventQuitPress, OnEventMusicSliderMove, OnEventSFXSliderMove,
                     OnEventMusicTogglePress, OnEventSfxTogglePress))

namespace Dudu {
namespace {

/// How far a switched-off button without a veil fades.
constexpr float DisabledAlpha = 0.5f;

}

// Holds pointers to members, not to objects, so the two constants serve every instance of the
// menu: `this->*kind.slider` picks the slider of the menu at hand.
struct OptionsMenu::SoundKind {
    Ref<Slider> OptionsMenu::* slider;
    Ref<SoundOptionButton> OptionsMenu::* button;
    Action<> OptionsMenu::* onMoved;
    Action<> OptionsMenu::* onPressed;
    float PlayerPreferenceData::* volume;
    bool PlayerPreferenceData::* isEnabled;
    float (Hub::AudioManager::*getHubVolume)() const;
    void (Hub::AudioManager::*setHubVolume)(float);

    // Does nothing without an audio manager, so callers can store the preference and carry on
    // either way.
    void SetHubVolume(float value) const {
        if (const Ref<Hub::AudioManager> hub = Hub::AudioManager::Instance())
            ((*hub).*setHubVolume)(value);
    }
};

// The initializers go by position and must follow the order of SoundKind's fields. Neighbours such
// as onMoved and onPressed have the same type, so swapping them would still compile.
const OptionsMenu::SoundKind OptionsMenu::Music{
    &OptionsMenu::musicSlider,
    &OptionsMenu::musicOptionButton,
    &OptionsMenu::onMusicChanged,
    &OptionsMenu::onMusicChangedPress,
    &PlayerPreferenceData::musicVolume,
    &PlayerPreferenceData::isMusicEnabled,
    &Hub::AudioManager::GetMusicVolumeSetting,
    &Hub::AudioManager::SetMusicVolumeSetting,
};

const OptionsMenu::SoundKind OptionsMenu::Effects{
    &OptionsMenu::sfxSlider,          &OptionsMenu::sfxOptionButton,
    &OptionsMenu::onSfxChanged,       &OptionsMenu::onSfxChangedPress,
    &PlayerPreferenceData::sfxVolume, &PlayerPreferenceData::isSfxEnabled,
    &Hub::AudioManager::GetSFXVolume, &Hub::AudioManager::SetSFXVolume,
};

// The sliders start from the hub's volume, the switches from the stored preferences.
void OptionsMenu::OnStart() {
    FitPanelToButtons();
    const PlayerPreferenceData preferences = PlayerPreferenceData::Current();
    for (const SoundKind& kind : {Music, Effects}) {
        ShowVolume(kind);
        if (const Ref<SoundOptionButton> button = this->*kind.button)
            button->SetIsToggled(preferences.*kind.isEnabled);
    }
}

void OptionsMenu::OnFrame() {
    if (WasBackPressed())
        OnEventClosePress();
}

void OptionsMenu::ShowVolume(const SoundKind& kind) {
    const Ref<Slider> slider = this->*kind.slider;
    const Ref<Hub::AudioManager> hub = Hub::AudioManager::Instance();
    if (slider && hub)
        slider->SetValueQuietly(((*hub).*kind.getHubVolume)());
}

void OptionsMenu::MoveSlider(const SoundKind& kind) {
    const Ref<Slider> slider = this->*kind.slider;
    if (!isInteractionEnabled || !slider)
        return;
    // Reads all the preferences, changes one and writes them back, so the other settings survive.
    // They are saved before the callback runs, which therefore finds the new volume stored.
    PlayerPreferenceData preferences = PlayerPreferenceData::Current();
    preferences.*kind.volume = slider->GetValue();
    preferences.Save();
    kind.SetHubVolume(slider->GetValue());
    (this->*kind.onMoved)();
}

void OptionsMenu::PressSwitch(const SoundKind& kind) {
    if (!isInteractionEnabled)
        return;
    PlayerPreferenceData preferences = PlayerPreferenceData::Current();
    // The new state is read off the button, not flipped here, so the button must have toggled
    // before this runs. Without a button the stored setting stays as it was.
    if (const Ref<SoundOptionButton> button = this->*kind.button)
        preferences.*kind.isEnabled = button->isToggled;
    preferences.Save();
    kind.SetHubVolume(preferences.*kind.isEnabled ? 1 : 0);
    (this->*kind.onPressed)();
}

void OptionsMenu::SetObjectivesVisible(bool value) {
    if (!objectivesButton)
        return;
    objectivesButton->SetVisible(value);
    const auto layout = objectivesButton->GetObject()->GetParent()->GetComponent<LayoutGroup>();
    if (!layout)
        return;
    // The layout is on only for this change: it has to be enabled for the rebuild, and goes off
    // again at the end of the frame.
    layout->SetEnabled(true);
    FitPanelToButtons();
    Layout::Rebuild(GetObject());
    ComponentExtensions::WaitForFrameEnd(this, {layout, [layout] { layout->SetEnabled(false); }});
}

// Works from the full height each time. With 2 columns, 8 buttons of which 5 are shown, and rows
// of 80 plus 20 spacing, 4 rows become 3 and a height of 600 becomes 500. With 7 shown there are
// still 4 rows, and the height stays.
void OptionsMenu::FitPanelToButtons() {
    const Ref<GridLayout> grid = GetComponentInChildren<GridLayout>(Search::WithInactive);
    // The column count is a divisor below, so zero must not get past here.
    if (!grid || !panelTransform || grid->GetColumns() <= 0)
        return;
    const std::vector<Ref<SceneObject>> buttons = grid->GetObject()->GetChildren();
    const int shown = int(std::ranges::count_if(
        buttons, [](const Ref<SceneObject>& button) { return button->IsActiveSelf(); }));
    // Division rounded up, so that a part-filled row counts: 5 buttons in 2 columns give (5 + 2 -
    // 1) / 2 = 3.
    const auto rows = [&](int count) {
        return (count + grid->GetColumns() - 1) / grid->GetColumns();
    };
    // Remembered before the first resize. Measuring again on later calls would subtract the
    // missing rows from an already shortened panel.
    if (m_FullHeight == 0)
        m_FullHeight = panelTransform->GetSize().y;
    const float rowHeight = grid->GetCellSize().y + grid->GetSpacing().y;
    const float height = m_FullHeight - float(rows(int(buttons.size())) - rows(shown)) * rowHeight;
    panelTransform->SetSize({panelTransform->GetSize().x, height});
}

void OptionsMenu::ShowDisabled(const Ref<DefaultButton>& button) {
    if (!button)
        return;
    // A MenuButton has its own disabled state, so the fading below is left to the other kinds.
    if (const Ref<MenuButton> menuButton = button.As<MenuButton>()) {
        menuButton->SetDisabled();
        return;
    }
    button->SetAlpha(DisabledAlpha);
    button->SetInteractionEnabled(false);
}

void OptionsMenu::OnEventClosePress() {
    // Turns input off and learns in the same step whether it was on, so a second press during the
    // closing does nothing.
    if (!std::exchange(isInteractionEnabled, false))
        return;
    AnimateOut();
    onClosePress();
}

void OptionsMenu::AnimateIn(Action<> onComplete) {
    const Animation opening =
        Play(0, {SlidePanelIn(GetScreenHeight(), {0.3f, Back::easeOut}, GentleOvershoot),
                 FadeBackgroundIn(0.5f)});
    opening->onComplete = {this, [this, onComplete] {
                               onAnimateInDone();
                               onComplete();
                           }};
    PlaySound("show", SoftVolume);
    PlaySound("whooshIn", SoftVolume);
}

void OptionsMenu::AnimateOut(Action<> onComplete) {
    BlockPointer();
    const Animation closing =
        Play(0, {SlidePanelOut(GetScreenHeight(), {0.2f, Back::easeIn}, GentleOvershoot),
                 FadeBackgroundOut(0.5f)});
    // The object is destroyed last, so both callbacks still find the menu alive. The fade is the
    // longer of the two motions, which puts this about 0.5 seconds after the start.
    closing->onComplete = {this, [this, onComplete, object = GetObject()] {
                               onAnimateOutDone();
                               onComplete();
                               Destroy(object);
                           }};
    PlaySound("whooshOut", SoftVolume);
}

}
