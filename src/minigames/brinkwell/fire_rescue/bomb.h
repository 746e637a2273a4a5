#pragma once

#include "minigames/brinkwell/fire_rescue/pickups.h"

namespace Brinkwell::FireRescue {

class BombInfo;
class MeshRendererFireEffect;

/// How hard a burnt-out pickup blows up and pushes what stands near.
struct ExplosionPush {
    float riseMin = 10;
    float riseMax = 15;
    /// Bodies within this reach are pushed.
    float reach = 2;
    /// The push at the centre, falling linearly to `edgePush` at `falloff` away.
    float centrePush = 20;
    float edgePush = 2;
    float falloff = 3;
};

/// A pickup that burns its way to an explosion: it leaps up, pushes the bodies near it away and
/// plays its blast. The owner tells its game afterwards, if at all.
void ExplodePickup(Pickup& pickup, Ref<Template> explosionTemplate, const ExplosionPush& push);

/// The burning of a barrel or an extinguisher: after a second in fire it takes damage and shows
/// flames over its mesh; out of fire, both stop.
class PickupBurning {
public:
    static constexpr char DamageStartId[] = "damageStart";
    static constexpr float DamageStartDelay = GameConstants::fireDamageStartDelayTime;

    void Start(Pickup& pickup, Ref<Template> fireTemplate);
    void End(Pickup& pickup);
    /// The flames burn down and go.
    void PutOutFlames();
    void ShowFlames(Pickup& pickup, Ref<Template> fireTemplate);

    Ref<SceneObject> fireObject;
};

/// A barrel, which the player must carry to its drop area before fire reaches it. One that burns
/// out explodes and fails the level.
class Bomb : public Pickup {
public:
    static constexpr char ExplodeSound[] = "explode";
    static constexpr float InfoRise = 1.2f;

    Ref<Template> InfoTemplate;
    Ref<Template> FireTemplate;
    Ref<Template> ExplosionTemplate;
    Event<> onExploded;
    /// The drop areas of the same category take it.
    int category = 0;
    Ref<SceneObject> handleTransform;
    Ref<BombInfo> info;

    bool HasInfo() const { return bool(info); }
    Ref<SceneObject> FireObject() const { return m_Burning.fireObject; }

    void SetIsActive(bool value) { GetObject()->SetActive(value); }
    void ShowInfo(float startDelay = 0);
    void HideInfo(float startDelay = 0);
    void RemoveInfo();
    void SetInfoVisible(bool value);
    void Explode();

    void FireDamageStarted() override;
    void FireDamageEnded() override;
    void SetFireBurnt() override;
    void RequestRemoveFromScene() override;
    void RemoveFromScene(float startDelay) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnHealthChanged() override;
    void OnCollectedChanged() override;

private:
    Ref<BombInfo> GetInfo();

    PickupBurning m_Burning;

    LUM_TYPE(Bomb)
};

}
