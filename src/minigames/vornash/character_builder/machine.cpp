/*
 * Holds the character being built and its parts, and moves, resets and searches them. SetContent
 * replaces what the two containers hold; the part, slot and character queries keep no list but
 * search the hierarchy on each call, so they follow whatever was last put there. OnCreate records
 * the resting pose that ResetToStart and LowerProgress work from, so it has to run before either.
 * The machine's own movement goes through one MotionManager on its object, which Pause and Resume
 * switch off and on.
 */
#include "minigames/vornash/character_builder/machine.h"

#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/robot_arm.h"
#include "minigames/vornash/character_builder/score_screens.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::DadidazozMachine, Engine::Behaviour,
             Fields(DropAreaHighlightTemplate, progressBar, scoreResult, statusResult, infoMessage,
                    connectingCable, characterContainerTransform, partsContainerTransform,
                    nextButtonTransform, topLeftArm, topRightArm, bottomLeftArm, bottomRightArm))
LUM_DESCRIBE(Vornash::How2Make::DadidazozMachinePanels, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::DadidazozMachineCable, Engine::Behaviour, Fields(cableObject))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

// A container that is not set counts as empty. The children are destroyed at once because
// SetContent fills the same containers right afterwards and the queries must not find old pieces.
void DestroyChildren(const Ref<SceneObject>& parent) {
    if (!parent)
        return;
    for (const Ref<SceneObject>& child : parent->GetChildren())
        DestroyNow(child);
}

// Stops a null template from reaching Instantiate, with an error that names the missing kind and
// the character.
Ref<Template> Required(Ref<Template> found, std::string_view what, How2MakeCharacterType type) {
    if (!found)
        throw std::runtime_error(
            fmt::format("The character builder has no {} of {}", what, EnumName(type)));
    return found;
}

}

void DadidazozMachine::OnCreate() {
    startLocalPosition = GetObject()->GetLocalPosition();
    startLocalScale = GetObject()->GetLocalScale();
    if (progressBar)
        progressStartLocalPosition = progressBar->GetObject()->GetLocalPosition();
    GetOrAddComponent<MotionManager>();
}

// Besides emptying the containers, this undoes the hiding of the parts container by
// SetupLevelContents and the shift made by LowerProgress.
void DadidazozMachine::ResetToStart() {
    DestroyChildren(characterContainerTransform);
    DestroyChildren(partsContainerTransform);
    SetPartsContainerVisible(true);
    GetObject()->SetLocalPosition(startLocalPosition);
    GetObject()->SetLocalScale(startLocalScale);
    if (progressBar) {
        progressBar->GetObject()->SetLocalPosition(progressStartLocalPosition);
        progressBar->ResetToStart();
    }
    if (scoreResult)
        scoreResult->ResetToStart();
    if (statusResult)
        statusResult->ResetToStart();
    if (infoMessage)
        infoMessage->ResetToStart();
    if (connectingCable)
        connectingCable->ResetToStart();
    SetVisible(false);
}

// The old contents go before the templates are looked up, so a throw leaves the containers empty,
// or holding the character alone when just its set of parts is missing.
void DadidazozMachine::SetContent(How2MakeCharacterType characterType) {
    DestroyChildren(characterContainerTransform);
    DestroyChildren(partsContainerTransform);
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    if (!templates)
        throw std::runtime_error("The character builder's scene has no template manager");
    Instantiate(
        Required(templates->GetCharacterTemplate(characterType), "character", characterType),
        characterContainerTransform);
    Instantiate(Required(templates->GetCharacterPartsTemplate(characterType), "set of parts",
                         characterType),
                partsContainerTransform);
}

void DadidazozMachine::MoveTo(Vector3 targetPosition, Vector3 targetScale, float duration,
                              float startDelay, Action<> onComplete) {
    const Ref<SceneObject> object = GetObject();
    auto move = MakeMotion<PositionMotion>({duration}, targetPosition, object);
    auto scale = MakeMotion<ScaleMotion>({duration}, targetScale, object);
    // Delay and callback sit on the group, not on its two motions, so position and scale start
    // together and share one completion.
    const auto group = MakeGroup({move, scale}, MotionTarget(object));
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    GetOrAddComponent<MotionManager>()->Add(group);
}

// The target is measured from the recorded start, not from where the bar is now: two calls with a
// distance of 50 end 50 below the start, not 100.
void DadidazozMachine::LowerProgress(float distance, float duration) {
    if (!progressBar)
        return;
    GetOrAddComponent<MotionManager>()->Add(
        MakeMotion<PositionMotion>({duration}, progressStartLocalPosition - Vector3(0, distance, 0),
                                   progressBar->GetObject(), true));
}

void DadidazozMachine::ShowDropAreaHighlight() {
    if (DropAreaHighlightTemplate)
        Instantiate(DropAreaHighlightTemplate, GetObject());
}

void DadidazozMachine::HideDropAreaHighlight() {
    if (const auto highlight =
            GetObject()->GetComponentInChildren<DadidazozMachineDropAreaHighlight>())
        highlight->Hide();
}

void DadidazozMachine::SetPartsContainerVisible(bool value) {
    if (partsContainerTransform)
        partsContainerTransform->SetActive(value);
}

void DadidazozMachine::SetProgressVisible(bool value) {
    if (progressBar)
        progressBar->SetVisible(value);
}

// Reaches the parts present now, decoys included; parts instantiated later keep their own setting.
void DadidazozMachine::SetPartInteractionEnabled(bool value) {
    for (const Ref<Part>& part : CurrentParts())
        part->isInteractionEnabled = value;
}

Ref<Character> DadidazozMachine::CurrentCharacter() const {
    return characterContainerTransform
               ? characterContainerTransform->GetComponentInChildren<Character>(
                     Search::WithInactive)
               : Ref<Character>();
}

// Inactive objects are searched too, because SetupLevelContents hides the parts container while
// its parts still have to be found.
std::vector<Ref<Part>> DadidazozMachine::CurrentParts() const {
    return GetObject()->GetComponentsInChildren<Part>(Search::WithInactive);
}

// Decoys drop out since they belong to other characters: six used parts and two decoys give six.
// Without a current character the result is empty.
std::vector<Ref<Part>> DadidazozMachine::ValidParts() const {
    std::vector<Ref<Part>> valid;
    const Ref<Character> character = CurrentCharacter();
    for (const Ref<Part>& part : CurrentParts())
        if (character && part->characterType == character->characterType)
            valid.push_back(part);
    return valid;
}

// Goes by use alone, so decoys not yet used are in the list.
std::vector<Ref<Part>> DadidazozMachine::AvailableParts() const {
    std::vector<Ref<Part>> available;
    for (const Ref<Part>& part : CurrentParts())
        if (!part->isUsed)
            available.push_back(part);
    return available;
}

std::vector<Ref<PartSlot>> DadidazozMachine::CurrentPartSlots() const {
    return GetObject()->GetComponentsInChildren<PartSlot>(Search::WithInactive);
}

Ref<RobotArm> DadidazozMachine::ArmFacing(Vector3 worldPoint) const {
    // The sides are the machine's own: it stands wherever the way to it ends.
    const Vector3 from = worldPoint - GetObject()->GetPosition();
    // The offset is in world axes, with the machine's rotation and scale left out. An x of exactly
    // 0 counts as right, and the result is null when the chosen arm's field is not set.
    if (from.x >= 0)
        return from.y >= 0 ? bottomRightArm : topRightArm;
    return from.y >= 0 ? bottomLeftArm : topLeftArm;
}

// Looks the manager up without adding one, so pausing a machine that has none changes nothing. The
// info message has a Pause of its own that this does not call.
void DadidazozMachine::Pause() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(false);
}

void DadidazozMachine::Resume() {
    if (const Ref<MotionManager> motions = GetComponent<MotionManager>())
        motions->SetEnabled(true);
}

void DadidazozMachineCable::SetVisible(bool value) {
    if (cableObject)
        cableObject->SetActive(value);
}

}
