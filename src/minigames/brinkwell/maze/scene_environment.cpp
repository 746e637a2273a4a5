#include "minigames/brinkwell/maze/scene_environment.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/map.h"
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
LUM_DESCRIBE(Brinkwell::MazeNavigation::LandmarkMonumentBlock, Engine::Behaviour,
             Fields(materialIndex))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LandmarkMonument, Engine::Behaviour,
             Fields(id, angledBaseMesh, flatBaseMesh, contentTransform, wallObject, meshRenderer),
             Watched(statueType, colorType, isAvailable))
LUM_DESCRIBE(Brinkwell::MazeNavigation::SceneEnvironment, Engine::Behaviour,
             Fields(wallBoundsCollider))

namespace Brinkwell::MazeNavigation {
namespace {

// Counted from the start of the press, a switch lamp begins to change after 0.3 seconds and has
// its full colour at 0.3 + 0.2 = 0.5.
constexpr float SwitchLightDelay = 0.3f;
constexpr float SwitchLightSeconds = 0.2f;
constexpr float ArrowSeconds = 0.3f;
constexpr float MarkerSoundVolume = 0.4f;

}

void MaterialLamp::OnCreate() {
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
    currentMaterials = meshRenderer->GetSharedMaterials();
    // With two materials, indices 0 and 1 are accepted and 2 throws. The size is cast to int so
    // that both comparisons are signed.
    if (materialIndex < 0 || materialIndex >= int(currentMaterials.size()))
        throw std::out_of_range(fmt::format("\"{}\" has no material {} for its lamp",
                                            GetObject()->GetName(), materialIndex));
    // The shared material may be in use on other objects, so the lamp fades a copy. The renderer
    // itself does not get the copy until a motion starts.
    currentMaterial = currentMaterials[materialIndex]->Copy(Ref<MaterialLamp>(this));
    currentMaterials[materialIndex] = currentMaterial;
}

// The copy belongs to this lamp and goes with it; it is null if OnCreate threw before making it.
void MaterialLamp::OnDestroy() {
    if (currentMaterial)
        Destroy(currentMaterial);
}

Ref<Dudu::MotionManager> MaterialLamp::GetMotionManager() {
    return GetOrAddComponent<Dudu::MotionManager>();
}

// Builds the motion without starting it, so callers can still set their own callbacks before they
// add it to the manager. The fade begins at the colour the copy has at the time of this call: a
// lamp turned off halfway through lighting up fades back from that halfway colour, without a jump.
std::shared_ptr<Dudu::ColorMotion> MaterialLamp::GetColorMotion(Color targetColor, float duration,
                                                                float startDelay) {
    const auto motion =
        Dudu::MakeMotion<Dudu::ColorMotion>({.duration = duration, .startDelay = startDelay});
    motion->SetParameters(currentMaterial->GetColor(), targetColor);
    motion->targetObject = Dudu::MotionTarget(currentMaterial);
    // Puts the list with the lamp's copy on the renderer, which also brings back a lamp whose
    // materials were emptied after it went dark.
    motion->onStart = {this, [this] { meshRenderer->SetMaterials(currentMaterials); }};
    motion->onApply.Add(this, [this](Color color) { currentMaterial->SetColor(color); });
    return motion;
}

// Looks for a manager without adding one: a lamp that has never faded has nothing to pause.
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

// Panels start out offline, whatever the scene had switched on; a press changes them over.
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

// References set in the scene are kept. Otherwise the animator is searched for among the children
// too, but the audio player just on this object.
void WaypointSwitch::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>();
    if (!audioPlayer)
        audioPlayer = GetComponent<Dudu::AudioPlayer>();
}

// Exactly one of the two stands in the gap: the switch when it is in play, its wall when it is
// not. With no wall assigned, the switch is still shown or hidden and the error is logged.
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
    // Set as the press begins, not when it ends, so a second call during the animation does
    // nothing and brings no further completion callback. The player's arrival code reads the same
    // flag to tell a used switch from a fresh one.
    isActivated = true;
    currentAnimator->SetTrigger(AnimatorTriggerNames::PRESSED);
}

// Called by the press animation, so the sound, lamps and panels follow its timing and not the
// moment PlayPressed was called.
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

// The flag lets repeated calls through once; a second TurnOn does not restart the fade.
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
    // Once dark, the arrow is left with no materials at all; the next TurnOn restores them when
    // its motion starts.
    motion->onComplete = {this, [this] { meshRenderer->SetMaterials({}); }};
    GetMotionManager()->Add(motion);
}

// Matches on part of the name, so a character whose object name has something added before or
// after still sets off the marker.
void IntersectionPointTrigger::OnOverlapBegin(Ref<Collider> other) {
    if (other->GetObject()->GetName().find(SceneObjectName::CHARACTER) != std::string::npos)
        TurnOn();
}

void IntersectionPointTrigger::OnOverlapEnd(Ref<Collider> other) {
    // An overlap can end without a collider to name; the marker then stays as it is.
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
    // Has to keep the order of MovementRaycastQueryInfo::Directions, because one index serves both
    // arrays. At a junction closed to the front, results[0] is no hit, so forwardLight stays dark
    // while the back, left and right arrows light up. An arrow that is not assigned is skipped.
    const std::array lights = {forwardLight, backLight, leftLight, rightLight};
    for (size_t each = 0; each < lights.size(); ++each) {
        if (info.results[each].isHit && lights[each])
            lights[each]->TurnOn();
    }
    const auto motion = GetColorMotion(onColor, ColorSeconds, 0);
    // This replaces the onStart that GetColorMotion set, so it has to set the materials itself;
    // without that, a marker emptied by TurnOff would not show again. The sound plays with the
    // start of the fade.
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
    // No new query is needed: arrows that were not lit return at once from their own TurnOff.
    for (const Ref<IntersectionPointDirectionLight>& light :
         {forwardLight, backLight, leftLight, rightLight}) {
        if (light)
            light->TurnOff();
    }
    const auto motion = GetColorMotion(offColor, ColorSeconds, 0);
    motion->onComplete = {this, [this] { meshRenderer->SetMaterials({}); }};
    GetMotionManager()->Add(motion);
}

// Replaces one slot and keeps the others. A missing renderer or an index outside the list is
// passed over quietly, where a lamp would throw.
void LandmarkMonumentBlock::SetMaterial(Ref<Material> material) {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer)
        return;
    std::vector<Ref<Material>> materials = renderer->GetSharedMaterials();
    if (materialIndex < 0 || materialIndex >= int(materials.size()))
        return;
    materials[materialIndex] = material;
    renderer->SetMaterials(std::move(materials));
}

void LandmarkMonument::OnCreate() {
    if (!meshRenderer)
        meshRenderer = GetComponent<MeshRenderer>();
}

void LandmarkMonument::SetIsAvailable(bool value) {
    isAvailable = value;
    GetObject()->SetActive(value);
    if (!wallObject) {
        Log::Error("Can not find alternate wall for monument : {}", GetObject()->GetName());
        return;
    }
    wallObject->SetActive(!value);
}

void LandmarkMonument::PlaceHolder() {
    // A ray onto the plinth's own shape finds its top, sloped or flat, for the statue to stand on.
    const Ref<MeshCollider> probe = AddComponent<MeshCollider>();
    // The probe takes the mesh the plinth has now, so SetContent has to choose the base before it
    // calls this.
    probe->SetMesh(meshRenderer->GetMesh());
    probe->SetConvex(true);
    const Vector3 from = contentTransform->GetPosition() + Vector3(0, 2, 0);
    std::optional<RayHit> found;
    // The ray starts 2 units above the content and may cross other colliders on any layer, so all
    // hits are gone through until the one on the probe turns up.
    for (const RayHit& hit : Physics3D::RaycastAll(Ray(from, Vector3::Down), Math::Infinity,
                                                   QueryFilter(LayerMask::All, Triggers::Hit))) {
        if (hit.collider == Ref<Collider>(probe)) {
            found = hit;
            break;
        }
    }
    if (found) {
        contentTransform->SetPosition(found->point);
        // The cross product gives a direction lying in the plinth's surface. A flat top with
        // normal (0, 1, 0) gives (0, 0, -1), so the content faces Back; a slope with normal (0,
        // 0.8, -0.6) gives (0, -0.6, -0.8), which tilts it down along the slope.
        contentTransform->SetRotation(
            Quaternion::LookRotation(Vector3::Cross(found->normal, Vector3::Right), Vector3::Up));
    } else {
        Log::Error("Can not find collider for monument named: {}", GetObject()->GetName());
    }
    // Removed at once, so that later rays through the maze do not strike it.
    DestroyNow(probe);
}

void LandmarkMonument::SetContent(MonumentStatueType statue, MonumentColorType color) {
    statueType = statue;
    colorType = color;
    // The old statue goes immediately, so the search for blocks further down cannot find parts of
    // it.
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        DestroyNow(child);
    // One statue type stands on the angled base and the rest on the flat one. If the chosen mesh
    // is not assigned, the plinth keeps the mesh it has.
    const Ref<Mesh> base = statue == MonumentStatueType::HALVARD ? angledBaseMesh : flatBaseMesh;
    if (base && meshRenderer)
        meshRenderer->SetMesh(base);
    if (meshRenderer)
        PlaceHolder();
    const Ref<Template> model =
        MazeNavigationTemplateManager::Instance()->GetSceneMonumentStatueTemplate(statue);
    const Ref<SceneObject> placed = Instantiate(model, contentTransform);
    placed->SetName(model->GetName());
    // Zero local rotation and position put the statue exactly where PlaceHolder left the content,
    // tilt included.
    placed->SetLocalRotation({});
    placed->SetLocalPosition({});
    const Ref<MazeNavigationResourceManager> resources = MazeNavigationResourceManager::Instance();
    const Ref<Material> baseMaterial = resources->GetMonumentBaseMaterial(color);
    for (const Ref<LandmarkMonumentBlock>& block : GetComponentsInChildren<LandmarkMonumentBlock>())
        block->SetMaterial(baseMaterial);
    const Ref<Material> statueMaterial = resources->GetMonumentStateMaterial(statue, color);
    // Comes after the block pass, which also reaches blocks inside the new statue, so the statue's
    // own material has the last word there.
    for (const Ref<MeshRenderer>& renderer : placed->GetComponentsInChildren<MeshRenderer>())
        renderer->SetMaterial(statueMaterial);
}

void SceneEnvironment::OnCreate() {
    // Numbered from the far end of the maze, then from the left, hidden ones too, so that each
    // switch keeps its number whichever are in play.
    std::vector<Ref<WaypointSwitch>> switches =
        GetComponentsInChildren<WaypointSwitch>(Search::WithInactive);
    std::ranges::stable_sort(
        switches, [](const Ref<WaypointSwitch>& a, const Ref<WaypointSwitch>& b) {
            const Vector3 pa = a->GetObject()->GetPosition(), pb = b->GetObject()->GetPosition();
            // Switches at (x 2, z 10), (x -3, z 10) and (x 0, z 4) get ids 1, 0 and 2. Depths are
            // compared exactly, so two switches count as one row only if their z values are equal.
            return pa.z != pb.z ? pa.z > pb.z : pa.x < pb.x;
        });
    for (size_t index = 0; index < switches.size(); ++index)
        switches[index]->id = int(index);
    // Monuments are counted separately from 0, so a switch and a monument can share a number.
    std::vector<Ref<LandmarkMonument>> monuments =
        GetComponentsInChildren<LandmarkMonument>(Search::WithInactive);
    std::ranges::stable_sort(monuments,
                             [](const Ref<LandmarkMonument>& a, const Ref<LandmarkMonument>& b) {
                                 const Vector3 pa = a->GetObject()->GetPosition();
                                 const Vector3 pb = b->GetObject()->GetPosition();
                                 return pa.z != pb.z ? pa.z > pb.z : pa.x < pb.x;
                             });
    for (size_t index = 0; index < monuments.size(); ++index)
        monuments[index]->id = int(index);
}

// Hidden monuments are left out, as this search does not ask for inactive objects.
std::vector<Ref<LandmarkMonument>> SceneEnvironment::ActiveMonuments() const {
    return GetComponentsInChildren<LandmarkMonument>();
}

// Ordered by id, with gaps where a monument is hidden: if 1 of 0, 1 and 2 is out of play, the keys
// are 0 and 2. Look ids up; do not count on them running on.
std::map<int, Ref<LandmarkMonument>> SceneEnvironment::GetActiveLandmarkMonuments() const {
    std::map<int, Ref<LandmarkMonument>> byId;
    for (const Ref<LandmarkMonument>& each : ActiveMonuments())
        byId.emplace(each->id, each);
    return byId;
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

// A maze without a bounds collider reports a size of zero, so callers should be ready for that
// before dividing by it.
Vector3 SceneEnvironment::BoundsSize() const {
    return wallBoundsCollider ? wallBoundsCollider->GetSize() : Vector3();
}

// Gaps work as they do for the monuments: the keys are the fixed ids from OnCreate, not positions
// among the switches in play.
std::map<int, Ref<WaypointSwitch>> SceneEnvironment::GetActiveWaypointSwitches() const {
    std::map<int, Ref<WaypointSwitch>> byId;
    for (const Ref<WaypointSwitch>& each : ActiveWaypointSwitches())
        byId.emplace(each->id, each);
    return byId;
}

}
