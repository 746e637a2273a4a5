/*
 * Moves the view between the character menu and the machine. The transition manager instantiates
 * one of several ways at random, and a state on the same object then runs the journey: towards the
 * machine an animator carries the bubble while the camera follows a container, and back to the
 * menu the camera follows a path. Each journey ends by calling `onComplete` and removing its
 * state, and arriving at the menu also picks a new way. The machine's place depends on the current
 * way's end, so it is worked out again for each journey or snap.
 */
#include "minigames/vornash/character_builder/scene_transition.h"

#include "engine/animation/animator/animator.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/paths/camera_movement_path.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/game_camera.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::CharacterBubble, Dudu::Paths::SplinePathMover,
             Fields(rootBoneTransform, boneTransforms, characterContainerTransform))
LUM_DESCRIBE(Vornash::How2Make::ScenePathTransition, Engine::Behaviour,
             Fields(toMachinePath, toMenuPath, pipePath, cameraMover, characterBubble,
                    cameraContainerTransform, currentAnimator),
             Methods(OnAnimEventPlayCharacterLanded, OnAnimEventPlayCompleted))
LUM_DESCRIBE(Vornash::How2Make::EnvironmentSceneTransitionState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::EnvironmentSceneTransitionToMachineState,
             Vornash::How2Make::EnvironmentSceneTransitionState)
LUM_DESCRIBE(Vornash::How2Make::EnvironmentSceneTransitionToMenuState,
             Vornash::How2Make::EnvironmentSceneTransitionState)
LUM_DESCRIBE_RECORD(Vornash::How2Make::SceneTransitionPathTemplateItem, Fields(id, Template))
LUM_DESCRIBE_ENUM(Vornash::How2Make::SceneTransitionManager::LocationOption, MENU, MACHINE)
LUM_DESCRIBE(Vornash::How2Make::SceneTransitionManager, Engine::Behaviour,
             Fields(PathTemplates, followTarget), Watched(destination))

namespace Vornash::How2Make {

namespace {

/// The panels stand this far below the end of the way to the machine, and the machine this far
/// above the panels.
constexpr float PanelsDrop = 0.65f;
constexpr float MachineRaise = 2.9f;
constexpr float LandedMusicFade = 1.5f;
/// Beyond the bubble's last bone, so that the chain never runs off the path.
constexpr float ChainMargin = 0.1f;

// Empty without a manager. The transition states use the result unchecked, so they must start only
// while a scene exists.
Ref<SceneEnvironment> TransitionEnvironment() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    return manager ? manager->currentScene : Ref<SceneEnvironment>();
}

Ref<DadidazozMachine> TransitionMachine() {
    const Ref<SceneEnvironment> environment = TransitionEnvironment();
    return environment ? environment->machine : Ref<DadidazozMachine>();
}

// Makes the machine's character visible but keeps its hints hidden; does nothing while there is no
// machine or character.
void ShowCharacterWithoutHints() {
    if (const Ref<DadidazozMachine> machine = TransitionMachine())
        if (const Ref<Character> character = machine->CurrentCharacter()) {
            character->SetVisible(true);
            character->SetHintsVisible(false);
        }
}

}

void CharacterBubble::OnCreate() {
    // The lengths must be measured first, since the offset is their sum plus the margin: bones of
    // 0.5 and 0.4 give 0.1 + 0.9 = 1.0.
    UpdateBoneLengths();
    distanceOffset = ChainMargin;
    for (const float length : boneLengths)
        distanceOffset += length;
}

void CharacterBubble::SetCharacterType(How2MakeCharacterType type) {
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    const Ref<Template> picture =
        templates ? templates->GetCharacterPipeTemplate(type) : Ref<Template>();
    // The picture is looked up before the old one is removed, so a missing template throws with
    // the bubble still intact.
    if (!picture)
        throw std::runtime_error(
            fmt::format("The character builder has no pipe picture of {}", EnumName(type)));
    // Removed immediately, so the old picture is gone before the new one is added to the same
    // container.
    for (const Ref<SceneObject>& child : characterContainerTransform->GetChildren())
        DestroyNow(child);
    Instantiate(picture, characterContainerTransform);
}

// Measures each bone's distance from the one before it, the first from the root, in the pose the
// bones have now. It therefore has to run before `Invalidate` lays them along a path. Without a
// root the first length is 0.
void CharacterBubble::UpdateBoneLengths() {
    boneLengths.clear();
    Ref<SceneObject> previous = rootBoneTransform;
    for (const Ref<SceneObject>& bone : boneTransforms) {
        boneLengths.push_back(
            previous ? Vector3::Distance(previous->GetPosition(), bone->GetPosition()) : 0);
        previous = bone;
    }
}

// Lets the base class place the bubble, then lays the bones out along the same spline ahead of it.
// Each bone sits at the bubble's distance plus the lengths up to that bone: at distance 2 with
// lengths 0.5 and 0.4, the bones stand at 2.5 and 2.9.
void CharacterBubble::Invalidate() {
    SplinePathMover::Invalidate();
    if (!HasSplinePath() || !HasTarget())
        return;
    const Quaternion turn = Quaternion::Euler(lookAnglesOffset);
    const float total = pathSpline->GetTotalDistance();
    const Ref<SceneObject> space = pathSpline->GetObject();
    float along = distance;
    for (size_t index = 0; index < boneTransforms.size() && index < boneLengths.size(); ++index) {
        along += boneLengths[index];
        // Bones that would pass either end of the path are held at that end.
        const float at = std::clamp(along, 0.0f, total);
        // The spline gives its direction in its own space, so it is turned into world space before
        // the bone is rotated.
        const Vector3 direction = space->TransformDirection(pathSpline->GetDirectionAtDistance(at));
        boneTransforms[index]->SetPosition(pathSpline->GetPointAtDistance(at));
        // The up vector is perpendicular to both the path and the forward axis, which ties the
        // bone's roll to the path's direction. The offset turn is applied on top.
        boneTransforms[index]->SetRotation(
            Quaternion::LookRotation(direction, Vector3::Cross(direction, Vector3::Forward)) *
            turn);
    }
}

void ScenePathTransition::PlayMoveToMachine() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Move To Machine");
}

// Speed zero holds the journey in its current pose, and with it the animation events that report
// landing and completion.
void ScenePathTransition::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ScenePathTransition::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void EnvironmentSceneTransitionState::OnCreate() {
    // States are components on the manager's own object.
    transitionManager = GetComponent<SceneTransitionManager>();
}

void EnvironmentSceneTransitionToMachineState::Startup() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const Ref<SceneEnvironment> environment = TransitionEnvironment();
    const Ref<ScenePathTransition> way = transitionManager->pathOption;
    // Taken from the end of the current way, so the machine stands where this particular journey
    // stops. With an end height of 10 the panels go to 9.35 and the machine to 12.25.
    const Vector3 panels = transitionManager->MachinePanelsPosition();
    environment->machine->SetVisible(true);
    if (environment->machinePanels) {
        environment->machinePanels->SetVisible(true);
        environment->machinePanels->GetObject()->SetPosition(panels);
    }
    environment->machine->GetObject()->SetPosition(panels + Vector3(0, MachineRaise, 0));
    transitionManager->destination = SceneTransitionManager::LocationOption::MACHINE;

    // The camera returns to its origin before following, so the journey does not start from
    // wherever the last one left it.
    manager->gameCamera->ResetPositionToOrigin();
    manager->gameCamera->FollowTarget(way->cameraContainerTransform);

    way->characterBubble->SetCharacterType(manager->sessionData.characterType);
    // Both callbacks are set before the animation is triggered, so that neither moment can pass
    // without a listener.
    way->onPlayCharacterLanded = {this, &EnvironmentSceneTransitionToMachineState::OnLanded};
    way->onPlayCompleted = {this, &EnvironmentSceneTransitionToMachineState::OnArrived};
    way->PlayMoveToMachine();
    // The traveller is the picture in the bubble; the machine's own character stays hidden until
    // `OnLanded` shows it.
    if (const Ref<Character> character = environment->machine->CurrentCharacter())
        character->SetVisible(false);
}

void EnvironmentSceneTransitionToMachineState::OnLanded() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    manager->FadeMusicTo(0, LandedMusicFade, 0);
    // The character must be visible before `ShowMachineCharacter` plays its entrance.
    ShowCharacterWithoutHints();
    transitionManager->ShowMachineCharacter();
}

void EnvironmentSceneTransitionToMachineState::OnArrived() {
    const Ref<ScenePathTransition> way = transitionManager->pathOption;
    // Cleared so that a repeated completion event cannot end the journey twice.
    way->onPlayCompleted = {};
    const Vector3 end = transitionManager->ToMachinePathEndPostion();
    const Ref<GameCamera> camera = How2MakeGameManager::Instance()->gameCamera;
    // Puts the camera exactly at the path's end, at the depth set by the path, and then releases
    // it from following. `SnapPostionToMachine` uses the same position.
    camera->SetPosition({end.x, end.y, way->toMachinePath->targetZ}, Quaternion::Identity);
    camera->RemoveState();
    // The journey's end is told after the state has gone, as the next may start one.
    const Action<> done = onComplete;
    // Like `done`, this is a local copy, because the state's own fields must not be needed once
    // `RemoveState` has ended it.
    const Ref<SceneTransitionManager> manager = transitionManager;
    manager->RemoveState();
    done();
}

// Also releases the camera when the state is removed before arrival. The manager and the camera
// are checked because either may already be gone.
void EnvironmentSceneTransitionToMachineState::Shutdown() {
    if (const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance())
        if (manager->gameCamera)
            manager->gameCamera->RemoveState();
}

void EnvironmentSceneTransitionToMenuState::Startup() {
    transitionManager->destination = SceneTransitionManager::LocationOption::MENU;
    const Ref<Dudu::Paths::CameraMovementPath> path = transitionManager->pathOption->toMenuPath;
    // The path gets its target before the camera starts to follow it.
    path->followTarget = transitionManager->followTarget;
    How2MakeGameManager::Instance()->gameCamera->FollowPath(
        path, {this, &EnvironmentSceneTransitionToMenuState::OnArrived});
}

void EnvironmentSceneTransitionToMenuState::OnArrived() {
    const Ref<SceneTransitionManager> manager = transitionManager;
    // The way just used is replaced on arrival, so `onComplete` already finds the next one in
    // `pathOption`.
    manager->RandomiseScene();
    How2MakeGameManager::Instance()->gameCamera->RemoveState();
    const Action<> done = onComplete;
    // Unlike on the way to the machine, the callback runs before `RemoveState`, while this state
    // is still in place.
    done();
    manager->RemoveState();
}

void EnvironmentSceneTransitionToMenuState::Shutdown() {
    if (const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance())
        if (manager->gameCamera)
            manager->gameCamera->RemoveState();
}

void SceneTransitionManager::OnCreate() {
    // A way is chosen at creation because the positions and both journeys read `pathOption`
    // without checking it.
    RandomiseScene();
}

void SceneTransitionManager::RandomiseScene() {
    // The old way is destroyed at once and its reference emptied, so two ways do not stand in the
    // scene together.
    if (sceneObject)
        DestroyNow(std::exchange(sceneObject, {}));
    // The last way is left out to avoid a direct repeat: with ids 1, 2 and 3 and 2 used last, the
    // choice is between 1 and 3. Entries without a template are skipped.
    std::vector<SceneTransitionPathTemplateItem> choices;
    for (const SceneTransitionPathTemplateItem& item : PathTemplates)
        if (item.id != lastSceneId && item.Template)
            choices.push_back(item);
    // A single way is taken again and again.
    if (choices.empty())
        for (const SceneTransitionPathTemplateItem& item : PathTemplates)
            if (item.Template)
                choices.push_back(item);
    if (choices.empty())
        throw std::runtime_error("The character builder's scene has no way to the machine");
    const SceneTransitionPathTemplateItem chosen = Dudu::RandomUtil::GetValue(choices);
    lastSceneId = chosen.id;
    sceneObject = Instantiate(chosen.Template, GetObject());
    pathOption = sceneObject->GetComponent<ScenePathTransition>();
    // Checked once here, since the code that uses the way reads both paths directly.
    if (!pathOption || !pathOption->toMachinePath || !pathOption->toMenuPath)
        throw std::runtime_error(fmt::format(
            "The character builder's way {} lacks its paths to the machine and back", chosen.id));
}

Vector3 SceneTransitionManager::ToMachinePathEndPostion() const {
    return pathOption->toMachinePath->EndPosition();
}

Vector3 SceneTransitionManager::MachinePanelsPosition() const {
    return ToMachinePathEndPostion() - Vector3(0, PanelsDrop, 0);
}

// Sets up the arrival at the machine without playing a journey: machine, panels, character and
// camera are placed directly, and no landing or completion callback is involved.
void SceneTransitionManager::SnapPostionToMachine() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const Ref<SceneEnvironment> environment = TransitionEnvironment();
    const Vector3 panels = MachinePanelsPosition();
    const Ref<SceneObject> machine = environment->machine->GetObject();
    machine->SetPosition(panels);
    if (environment->machinePanels)
        environment->machinePanels->GetObject()->SetPosition(panels);
    // The machine is lifted above the panels only for a level with result rewards; otherwise it
    // keeps the panels' position.
    if (manager->levelData.hasResultRewards)
        machine->SetPosition(panels + Vector3(0, MachineRaise, 0));
    destination = LocationOption::MACHINE;
    ShowCharacterWithoutHints();
    environment->machine->SetVisible(true);
    if (environment->machinePanels)
        environment->machinePanels->SetVisible(true);
    // Switched off so that the way's animation does not run while the view is already at the
    // machine.
    if (pathOption->currentAnimator)
        pathOption->currentAnimator->SetEnabled(false);
    const Vector3 end = ToMachinePathEndPostion();
    manager->gameCamera->SetPosition({end.x, end.y, pathOption->toMachinePath->targetZ},
                                     Quaternion::Identity);
}

void SceneTransitionManager::ShowMachineCharacter() {
    if (const Ref<DadidazozMachine> machine = TransitionMachine())
        if (const Ref<Character> character = machine->CurrentCharacter())
            character->PlayShow();
    // The sound plays even when there is no character to show.
    How2MakeGameManager::Instance()->PlaySound("character landed");
}

}
