/*
 * Looks up the template for a kind of rider and runs the small seconds display. The clock counts
 * nothing itself: a caller pushes each value in through `SetCurrentValue`, and the text changes
 * just then. Penalty labels are put under a container that is emptied before a new one is added,
 * and again on a reset. Pausing and resuming act on the motions of the clock's own object.
 */
#include "minigames/carpet_ride/template_manager.h"

#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/widgets.h"
#include "minigames/framework/motion/motion_manager.h"

LUM_DESCRIBE_RECORD(
    Tellmoor::MagicCarpetRide::MagicCarpetRideTemplateManager::CharacterTemplateItem,
    Fields(characterType, Template))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideTemplateManager, Engine::Behaviour,
             Fields(PlayerTemplate, CollectedGemParticleTemplate, CharacterParticleTemplate,
                    CollectedScoreLabelTemplate, TimePenaltyLabelTemplate, characterTemplateItems))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideGameClock, Engine::Behaviour,
             Fields(TimePenaltyInfoLabelTemplate, infoContainerTransform, secondsTextField))

namespace Tellmoor::MagicCarpetRide {

Ref<Template>
MagicCarpetRideTemplateManager::GetCharacterTemplate(CharacterType characterType) const {
    // The list is searched from the front, so if two entries have the same kind, the first one
    // wins.
    const auto found = std::ranges::find(characterTemplateItems, characterType,
                                         &CharacterTemplateItem::characterType);
    // An entry whose template was left empty counts as missing too, so a caller never gets a null
    // template back.
    if (found == characterTemplateItems.end() || !found->Template)
        throw std::runtime_error(
            fmt::format("The carpet ride has no rider of kind {}", EnumName(characterType)));
    return found->Template;
}

void MagicCarpetRideGameClock::SetCurrentValue(float seconds) {
    // Rounding up keeps the display above zero while time is left: 0.1 shows "1s", and "0s"
    // appears once the value is 0.
    secondsTextField->SetText(fmt::format("{}s", int(std::ceil(seconds))));
}

void MagicCarpetRideGameClock::ResetToStart() {
    // The container is optional; without it there are no labels to clear, and the number is still
    // reset.
    if (infoContainerTransform) {
        for (const Ref<SceneObject>& child : infoContainerTransform->GetChildren())
            Destroy(child);
    }
    SetCurrentValue(0);
}

void MagicCarpetRideGameClock::AddTimePenaltyMessage(int currentValue) {
    if (!infoContainerTransform || !TimePenaltyInfoLabelTemplate)
        return;
    // Old labels go first, so penalties that follow quickly replace each other instead of piling
    // up.
    for (const Ref<SceneObject>& child : infoContainerTransform->GetChildren())
        Destroy(child);
    const auto label = Instantiate(TimePenaltyInfoLabelTemplate, infoContainerTransform)
                           ->GetComponent<MagicCarpetRideTimePenaltyInfoLabel>();
    // The target is set before the animation starts, so the label has its number when it begins.
    label->targetValue = currentValue;
    label->AnimateIn();
}

void MagicCarpetRideGameClock::Pause() {
    // A clock without a motion manager has nothing to stop, so the call does nothing.
    if (const auto motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void MagicCarpetRideGameClock::Resume() {
    if (const auto motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

}
