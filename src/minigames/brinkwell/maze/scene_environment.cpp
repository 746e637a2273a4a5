#include "minigames/brinkwell/maze/scene_environment.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MaterialLamp, Engine::Behaviour,
             Fields(meshRenderer, materialIndex))
LUM_DESCRIBE(Brinkwell::MazeNavigation::WaypointSwitchLight,
             Brinkwell::MazeNavigation::MaterialLamp, Fields(onColor))
LUM_DESCRIBE(Brinkwell::MazeNavigation::WaypointSwitchStatusPanel, Engine::Behaviour,
             Fields(onlineLabelObject, offlineLabelObject))
LUM_DESCRIBE(Brinkwell::MazeNavigation::WaypointSwitch, Engine::Behaviour,
             Fields(wallObject, lookAtTarget, currentAnimator, audioPlayer),
             Watched(id, isActivated, isAvailable),
             Methods(OnAnimEventPressStarted, OnAnimEventPressCompleted))
LUM_DESCRIBE(Brinkwell::MazeNavigation::IntersectionPointDirectionLight,
             Brinkwell::MazeNavigation::MaterialLamp, Fields(onColor, offColor),
             Watched(isSwitchedOn))
LUM_DESCRIBE(Brinkwell::MazeNavigation::IntersectionPointTrigger,
             Brinkwell::MazeNavigation::MaterialLamp,
             Fields(onColor, offColor, forwardLight, backLight, leftLight, rightLight,
                    rayCastLayerMask, audioPlayer),
             Watched(isSwitchedOn))
LUM_DESCRIBE(Brinkwell::MazeNavigation::SceneEnvironment, Engine::Behaviour,
             Fields(wallBoundsCollider))

namespace Brinkwell::MazeNavigation {
namespace {

constexpr float SwitchLightDelay = 0.3f;
constexpr float SwitchLightSeconds = 0.2f;
constexpr float ArrowSeconds = 0.3f;
constexpr float MarkerSoundVolume = 0.4f;

}

void MaterialLamp::OnCreate() {
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
    currentMaterials = meshRenderer->GetSharedMaterials();
    if (materialIndex < 0 || materialIndex >= int(currentMaterials.size()))
        throw std::out_of_range(fmt::format("\"{}\" has no material {} for its lamp",
                                            GetObject()->GetName(), materialIndex));
    currentMaterial = currentMaterials[materialIndex]->Copy(Ref<MaterialLamp>(this));
    currentMaterials[materialIndex] = currentMaterial;
}

void MaterialLamp::OnDestroy() {
    if (currentMaterial)
        Destroy(currentMaterial);
}

Ref<Dudu::MotionManager> MaterialLamp::GetMotionManager() {
    return GetOrAddComponent<Dudu::MotionManager>();
}

std::shared_ptr<Dudu::ColorMotion> MaterialLamp::GetColorMotion(Color targetColor, float duration,
                                                                float startDelay) {
    const auto motion =
        Dudu::MakeMotion<Dudu::ColorMotion>({.duration = duration, .startDelay = startDelay});
    motion->SetParameters(currentMaterial->GetColor(), targetColor);
    motion->targetObject = Dudu::MotionTarget(currentMaterial);
    motion->onStart = {this, [this] { meshRenderer->SetMaterials(currentMaterials); }};
    motion->onApply.Add(this, [this](Color color) { currentMaterial->SetColor(color); });
    return motion;
}

void MaterialLamp::Pause() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Pause();
}

void MaterialLamp::Resume() {
    if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
        motions->Resume();
}

void WaypointSwitchLight::PlayOn(float startDelay, Action<> onComplete) {
    const auto motion = GetColorMotion(onColor, SwitchLightSeconds, startDelay);
    motion->onComplete = std::move(onComplete);
    GetMotionManager()->Add(motion);
}

void WaypointSwitchStatusPanel::OnCreate() {
    if (offlineLabelObject)
        offlineLabelObject->SetActive(true);
    if (onlineLabelObject)
        onlineLabelObject->SetActive(false);
}

void WaypointSwitchStatusPanel::ShowOnlineMessage() {
    if (onlineLabelObject)
        onlineLabelObject->SetActive(true);
    if (offlineLabelObject)
        offlineLabelObject->SetActive(false);
}

void WaypointSwitch::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
    if (!audioPlayer)
        audioPlayer = GetComponent<Dudu::AudioPlayer>();
}

void WaypointSwitch::SetIsAvailable(bool value) {
    isAvailable = value;
    GetObject()->SetActive(value);
    if (!wallObject) {
        Log::Error("Can not find alternate wall for switch : {}", GetObject()->GetName());
        return;
    }
    wallObject->SetActive(!value);
}

void WaypointSwitch::PlayPressed() {
    if (isActivated)
        return;
    isActivated = true;
    currentAnimator->SetTrigger(AnimatorTriggerNames::PRESSED);
}

void WaypointSwitch::OnAnimEventPressStarted() {
    if (audioPlayer)
        audioPlayer->PlayAudio("switched on", 1, Dudu::AudioLayerType::SFX);
    for (const Ref<WaypointSwitchLight>& light : GetComponentsInChildren<WaypointSwitchLight>())
        light->PlayOn(SwitchLightDelay, {});
    for (const Ref<WaypointSwitchStatusPanel>& panel :
         GetComponentsInChildren<WaypointSwitchStatusPanel>())
        panel->ShowOnlineMessage();
}

void WaypointSwitch::OnAnimEventPressCompleted() {
    if (onPressComplete)
        onPressComplete();
}

void IntersectionPointDirectionLight::TurnOn() {
    if (isSwitchedOn)
        return;
    isSwitchedOn = true;
    const auto motion = GetColorMotion(onColor, ArrowSeconds, 0);
    GetMotionManager()->Add(motion);
}

void IntersectionPointDirectionLight::TurnOff() {
    if (!isSwitchedOn)
        return;
    isSwitchedOn = false;
    const auto motion = GetColorMotion(offColor, ArrowSeconds, 0);
    motion->onComplete = {this, [this] { meshRenderer->SetMaterials({}); }};
    GetMotionManager()->Add(motion);
}

void IntersectionPointTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (other->GetObject()->GetName().find(SceneObjectName::CHARACTER) != std::string::npos)
        TurnOn();
}

void IntersectionPointTrigger::OnOverlapEnd(Ref<Collider> other) {
    if (other &&
        other->GetObject()->GetName().find(SceneObjectName::CHARACTER) != std::string::npos)
        TurnOff();
}

void IntersectionPointTrigger::TurnOn() {
    if (isSwitchedOn)
        return;
    isSwitchedOn = true;
    const MovementRaycastQueryInfo info = MazePathfindingUtil::GetMovementRayCastInfo(
        GetObject()->GetPosition(), rayCastLayerMask, MovementRaycastQueryInfo::Directions);
    const std::array lights = {forwardLight, backLight, leftLight, rightLight};
    for (size_t each = 0; each < lights.size(); ++each) {
        if (info.results[each].isHit && lights[each])
            lights[each]->TurnOn();
    }
    const auto motion = GetColorMotion(onColor, ColorSeconds, 0);
    motion->onStart = {this, [this] {
                           meshRenderer->SetMaterials(currentMaterials);
                           if (audioPlayer)
                               audioPlayer->PlayAudio("activate", MarkerSoundVolume);
                       }};
    GetMotionManager()->Add(motion);
}

void IntersectionPointTrigger::TurnOff() {
    if (!isSwitchedOn)
        return;
    isSwitchedOn = false;
    for (const Ref<IntersectionPointDirectionLight>& light :
         {forwardLight, backLight, leftLight, rightLight}) {
        if (light)
            light->TurnOff();
    }
    const auto motion = GetColorMotion(offColor, ColorSeconds, 0);
    motion->onComplete = {this, [this] { meshRenderer->SetMaterials({}); }};
    GetMotionManager()->Add(motion);
}

void SceneEnvironment::OnCreate() {
    // Numbered from the far end of the maze, then from the left, hidden ones too, so that each
    // switch keeps its number whichever are in play.
    std::vector<Ref<WaypointSwitch>> switches =
        GetComponentsInChildren<WaypointSwitch>(Search::WithInactive);
    std::ranges::stable_sort(
        switches, [](const Ref<WaypointSwitch>& a, const Ref<WaypointSwitch>& b) {
            const Vector3 pa = a->GetObject()->GetPosition(), pb = b->GetObject()->GetPosition();
            return pa.z != pb.z ? pa.z > pb.z : pa.x < pb.x;
        });
    for (size_t index = 0; index < switches.size(); ++index)
        switches[index]->id = int(index);
    // TODO(wire): LandmarkMonument — the monuments are numbered the same way
}

std::vector<Ref<WaypointSwitch>> SceneEnvironment::ActiveWaypointSwitches() const {
    return GetComponentsInChildren<WaypointSwitch>();
}

std::vector<Ref<IntersectionPointTrigger>> SceneEnvironment::IntersectionLocations() const {
    return GetComponentsInChildren<IntersectionPointTrigger>();
}

Ref<ExitGate> SceneEnvironment::ActiveExitGate() const {
    return GetComponentInChildren<ExitGate>();
}

Vector3 SceneEnvironment::BoundsSize() const {
    return wallBoundsCollider ? wallBoundsCollider->GetSize() : Vector3();
}

std::map<int, Ref<WaypointSwitch>> SceneEnvironment::GetActiveWaypointSwitches() const {
    std::map<int, Ref<WaypointSwitch>> byId;
    for (const Ref<WaypointSwitch>& each : ActiveWaypointSwitches())
        byId.emplace(each->id, each);
    return byId;
}

}
