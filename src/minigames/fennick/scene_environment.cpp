/*
 * Drives a puzzle level as a whole: it switches the player's controls, starts a run and puts the
 * pieces back between runs. Parts are looked up below the root at each call, so nothing has to be
 * registered or kept in step with the hierarchy. InitialiseReset must come before ResetToStart,
 * since the second returns the pieces to what the first had them remember. The template manager
 * stands apart from this and serves graphics by option through one cached instance.
 */
#include "minigames/fennick/scene_environment.h"

#include "engine/physics2d/physics2d.h"
#include "minigames/fennick/ball_launchers.h"
#include "minigames/fennick/clay.h"
#include "minigames/fennick/machines.h"

LUM_DESCRIBE(Fennick::SceneEnvironment, Engine::Behaviour)
LUM_DESCRIBE_RECORD(Fennick::CharacterCustomisationTemplateItem, Fields(id, featureType, Template))
LUM_DESCRIBE(Fennick::SuperCollierTemplateManager, Engine::Behaviour,
             Fields(LocalPlayerTemplate, CollisionImpactMarkTemplate, StarEffectTemplate,
                    BallMotionTrailTemplate, ShockwaveEffectTemplate,
                    CharacterExplodeEffectTemplate, CharacterCustomisationTemplateItems,
                    CharacterCustomisationOptionTemplateItems))

namespace Fennick {
namespace {

// Filled by the first successful Instance call and emptied by OnDestroy, so it doesn't outlive the
// manager it refers to.
Ref<SuperCollierTemplateManager> s_TemplateManager;

Ref<Template> FindFeatureTemplate(const std::vector<CharacterCustomisationTemplateItem>& items,
                                  CharacterFeatureType featureType, std::string_view id,
                                  std::string_view what) {
    for (const CharacterCustomisationTemplateItem& item : items) {
        // Type and id must both match, so two feature types may share an id; of duplicates the
        // first in the list wins.
        if (item.featureType == featureType && item.id == id)
            return item.Template;
    }
    throw std::runtime_error(fmt::format("The ball puzzle has no {} for the {} option \"{}\"", what,
                                         EnumName(featureType), id));
}

}

std::vector<Ref<ClayPath>> SceneEnvironment::ClayPaths() const {
    return GetAll<ClayPath>();
}

void SceneEnvironment::SetInteractablesEnabled(bool value) const {
    for (const Ref<ISceneInteractable>& control : SceneInteractables())
        control->SetInteractionEnabled(value);
}

void SceneEnvironment::SetInteractablesVisible(bool value) const {
    for (const Ref<ISceneInteractable>& control : SceneInteractables())
        control->SetVisible(value);
}

void SceneEnvironment::InitialiseReset() {
    for (const Ref<ISceneResettable>& resettable : GetAll<ISceneResettable>())
        resettable->InitialiseReset();
}

void SceneEnvironment::ResetToStart() {
    std::vector<Ref<ISceneResettable>> resettables = GetAll<ISceneResettable>();
    // With priorities 0, 5 and 5 the two fives go first, in the order they were found, and the 0
    // last.
    std::ranges::stable_sort(resettables, std::greater<>(), [](const Ref<ISceneResettable>& item) {
        return item->ResetPriority();
    });
    for (const Ref<ISceneResettable>& resettable : resettables) {
        if (resettable)
            resettable->ResetToStart();
    }
}

Ref<SuperCollierTemplateManager> SuperCollierTemplateManager::Instance() {
    if (!s_TemplateManager)
        s_TemplateManager = FindComponent<SuperCollierTemplateManager>(Search::WithInactive);
    return s_TemplateManager;
}

bool SuperCollierTemplateManager::IsAvailable() {
    return bool(FindComponent<SuperCollierTemplateManager>(Search::WithInactive));
}

Ref<Template>
SuperCollierTemplateManager::GetCharacterFeatureTemplate(CharacterFeatureType featureType,
                                                         std::string_view id) const {
    return FindFeatureTemplate(CharacterCustomisationTemplateItems, featureType, id,
                               "worn graphic");
}

Ref<Template>
SuperCollierTemplateManager::GetCharacterFeatureOptionTemplate(CharacterFeatureType featureType,
                                                               std::string_view id) const {
    return FindFeatureTemplate(CharacterCustomisationOptionTemplateItems, featureType, id,
                               "menu graphic");
}

void SuperCollierTemplateManager::OnDestroy() {
    // Destroying some other manager leaves the cached one in place.
    if (s_TemplateManager == this)
        s_TemplateManager = {};
}

void SceneEnvironment::StartRun() {
    // Launchers fire before the controls are hidden, because GetActive would pass over one that
    // hiding had made inactive.
    for (const Ref<IBallLauncher>& launcher : GetActive<IBallLauncher>())
        launcher->Fire({});
    SetInteractablesVisible(false);
    SetInteractablesEnabled(false);
    for (const Ref<PhysicsObjectActivation>& activation : GetAll<PhysicsObjectActivation>())
        activation->SetBodyAsDynamic();
    // The new bodies and clay must be in the world before the ramps look for what touches them.
    Physics2D::Step(0.001f);
    const std::vector<Ref<ClayPath>> paths = ClayPaths();
    for (const Ref<TiltRamp>& ramp : GetActive<TiltRamp>()) {
        if (!ramp->platformCollider)
            continue;
        const Bounds bounds = ramp->platformCollider->GetBounds();
        // Extents are half sizes, so a collider with extents 3 by 0.5 is probed with a box 6 by 1.
        const std::vector<Ref<Collider2D>> touching = Physics2D::Overlap(Probe2D::Box(
            {bounds.center.x, bounds.center.y}, {bounds.extents.x * 2, bounds.extents.y * 2}));
        const auto touches = [&](const Ref<ClayPath>& path) {
            return std::ranges::any_of(touching, [&](const Ref<Collider2D>& collider) {
                return collider == path->polygonCollider;
            });
        };
        // Paths are counted, not contacts: one path leaves the ramp free to tilt, two hold it. The
        // reset comes first so that the ramp is fixed in its start pose, not where the short step
        // above left it.
        if (std::ranges::count_if(paths, touches) > 1) {
            ramp->ResetToStart();
            ramp->SetBodyAsKinematic();
        }
    }
}

}
