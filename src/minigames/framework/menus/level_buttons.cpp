/*
 * Switches a level button between its locked and open looks, writes its labels and makes it
 * bounce. Clicks and the selection glow come from the base buttons.
 */
#include "minigames/framework/menus/level_buttons.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"

LUM_DESCRIBE(Dudu::LevelSelectMenuButton, Dudu::GlowingButton,
             Fields(id, disabledObject, activeObject, labelTextFields, isAvailable))
LUM_DESCRIBE(Dudu::LevelSelectMedalMenuButton, Dudu::LevelSelectMenuButton, Fields(tickObject))
LUM_DESCRIBE(Dudu::LevelSelectStarMenuButton, Dudu::LevelSelectMenuButton,
             Fields(starFillObjects, starsContainerObject))

namespace Dudu {

void LevelSelectMenuButton::SetIsAvailable(bool value) {
    isAvailable = value;
    // Needed besides the looks: clicks are tested against `isInteractionEnabled`, not against
    // `isAvailable`.
    SetInteractionEnabled(value);
    activeObject->SetActive(value);
    disabledObject->SetActive(!value);
}

void LevelSelectMenuButton::SetLabelText(const std::string& text) {
    for (const Ref<Text>& label : labelTextFields)
        label->SetText(text);
}

void LevelSelectMenuButton::PlayBounce() {
    constexpr float Swell = 0.2f;
    constexpr float PulseTime = 0.3f;
    constexpr int Repeats = 3;
    // Uses the `MotionManager` on the button's own object, the same one that runs the glow.
    GetComponent<MotionManager>()->Add(
        MotionUtil::ScalePulse(Swell, PulseTime, Repeats, GetObject()));
}

}
