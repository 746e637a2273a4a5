/*
 * Makes a loaded room findable, gathers its spawners and pattern controllers, and clears it when
 * play ends. `OnCreate` registers the room and caches the spawners and their colliders, and
 * `OnStart` builds the controller maps. Bullets, labels and activatables come and go, so they are
 * searched for anew at each call, among active components only.
 */
#include "minigames/carpet_ride/scene_environment.h"

#include "minigames/carpet_ride/bullet_spawner.h"
#include "minigames/carpet_ride/bullets.h"
#include "minigames/carpet_ride/collectables.h"
#include "minigames/carpet_ride/spawner_behaviours.h"
#include "minigames/carpet_ride/widgets.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::SceneEnvironment, Engine::Behaviour,
             Fields(cameraBounds, startMirrorLocation, spawnerActivatableBehaviours, timeInfo),
             Methods(SetActivatablesDisabled, RemoveAllBullets))

namespace Tellmoor::MagicCarpetRide {

namespace {

template <class T>
void DestroyAllUnder(const SceneEnvironment& environment) {
    // The search returns a finished list, so destroying objects does not disturb the loop.
    for (const Ref<T>& found : environment.FindUnder<T>())
        Destroy(found->GetObject());
}

/// Controllers by id; two of one id are a fault of the room.
template <class Controller>
std::map<std::string, Ref<Controller>> MapById(const SceneEnvironment& environment) {
    std::map<std::string, Ref<Controller>> byId;
    for (const Ref<Controller>& controller : environment.FindUnder<Controller>()) {
        // `emplace` keeps the first entry and reports the clash, which would otherwise hide a
        // controller without a word. Only active controllers are searched, so an inactive one gets
        // no entry and raises no clash.
        if (!byId.emplace(controller->id, controller).second)
            throw std::runtime_error(
                fmt::format("The room has two pattern controllers of id '{}'", controller->id));
    }
    return byId;
}

}

Ref<SceneEnvironment> SceneEnvironment::Find() {
    return Current();
}

void SceneEnvironment::OnCreate() {
    MakeCurrent(this);
    currentTransform = GetObject();
    // Inactive spawners are cached too, so the sweep also reaches those that are switched off. A
    // spawner added later is not in the list.
    bulletSpawners = GetObject()->GetComponentsInChildren<BulletSpawner>(Search::WithInactive);
    spawnerColliders.clear();
    // Each spawner adds one entry, so this list runs parallel to `bulletSpawners`. A collider
    // assigned on the spawner takes precedence over one found among its children.
    for (const Ref<BulletSpawner>& spawner : bulletSpawners)
        spawnerColliders.push_back(spawner->currentCollider
                                       ? spawner->currentCollider
                                       : spawner->GetComponentInChildren<Collider2D>());
}

void SceneEnvironment::OnStart() {
    // Both maps are empty until this point, so lookups by id have to wait for `OnStart`.
    wavePatternControllerDictionary = MapById<BulletSpawnerWavePatternController>(*this);
    orbitPatternControllerDictionary = MapById<BulletSpawnerOrbitPatternController>(*this);
}

void SceneEnvironment::SetActivatableSpawnersEnabled(bool value) {
    for (const auto& behaviour : spawnerActivatableBehaviours) {
        if (behaviour)
            behaviour->SetIsActive(value);
    }
}

void SceneEnvironment::SetActivatablesDisabled() {
    for (const Ref<ISceneActivateable>& activatable : FindUnder<ISceneActivateable>())
        activatable->SetIsActive(false);
}

void SceneEnvironment::SetBulletSpawnersIsASleep() {
    for (const Ref<BulletSpawner>& spawner : bulletSpawners) {
        // The list dates from `OnCreate`, so a reference may have become empty since.
        if (!spawner)
            continue;
        spawner->SetIsASleep();
        spawner->CancelSequenceFire();
    }
}

void SceneEnvironment::SetBulletSpawnersBehavioursDisabled() {
    for (const Ref<BulletSpawner>& spawner : bulletSpawners) {
        if (spawner)
            spawner->SetBehavioursActive(false);
    }
}

void SceneEnvironment::RemoveAllBullets() {
    DestroyAllUnder<Bullet>(*this);
}

void SceneEnvironment::RemoveAllScoreLabels() {
    DestroyAllUnder<CollectedScoreLabel>(*this);
}

void SceneEnvironment::RemoveAllTimePenaltyLabels() {
    DestroyAllUnder<TimePenaltyLabel>(*this);
}

void SceneEnvironment::SetAllBulletsKinematic() {
    for (const Ref<Bullet>& bullet : FindUnder<Bullet>()) {
        bullet->ClearVelocity();
        bullet->SetBodyAsKinemtic();
    }
}

void SceneEnvironment::EndPlay() {
    SetActivatablesDisabled();
    // Bullets are stopped before they are removed, so one that lingers until its destruction takes
    // effect has no velocity left.
    SetAllBulletsKinematic();
    RemoveAllBullets();
    RemoveAllScoreLabels();
    RemoveAllTimePenaltyLabels();
    SetBulletSpawnersIsASleep();
    SetBulletSpawnersBehavioursDisabled();
}

int SceneEnvironment::GemTotal() const {
    // Counted afresh at each call, so gems whose objects have been destroyed no longer count. Read
    // it before play for the room's full number.
    return int(GetObject()->GetComponentsInChildren<Collectable>(Search::WithInactive).size());
}

}
