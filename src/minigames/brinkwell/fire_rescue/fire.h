#pragma once

#include "minigames/brinkwell/fire_rescue/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Collider;
class Mesh;
class MeshRenderer;
class Particles;
class SkinnedMeshRenderer;
}

namespace Brinkwell::FireRescue {

class CharacterTerrainMovementInfluenceArea;

/// Anything that fire burns: pickups and the player character.
class ISceneFireDamageable {
public:
    virtual void RemoveHealth(float value) = 0;
    virtual void FireDamageStarted() = 0;
    virtual void FireDamageEnded() = 0;
    virtual void SetFireBurnt() = 0;
    virtual bool IsAttackable() const = 0;
    virtual bool IsHealthEmpty() const = 0;

protected:
    ~ISceneFireDamageable() = default;
};

/// Takes health from the burnable beside it at a steady beat while it stands in fire.
class SceneObjectFireDamage : public Dudu::DisabledWhilePaused {
public:
    /// Seconds between hits.
    float waitTime = 1;
    float passedTime = 0;
    float damageAmount = 0.25f;
    Ref<ISceneFireDamageable> target;

protected:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(SceneObjectFireDamage)
};

/// One flame emitter of a burning tile. Touching its collider is what sets things alight.
class Fire : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Collider> currentCollider;
    std::vector<Ref<Particles>> particleSystems;

    void Pause() override;
    void Resume() override;
    void ClearParticles();
    void SetColliderEnabled(bool value);
    void SetEmissionEnabled(bool value);
    /// 0 to 1 of each emitter's own rate.
    void SetIntensity(float value);

protected:
    void OnCreate() override;

private:
    std::vector<float> m_DefaultRates;

    LUM_TYPE(Fire)
};

/// What the extinguisher sprays: the fire of one tile, with a health from 1 down to 0, and the
/// flames under it shrinking with it.
class FireTarget : public Behaviour {
public:
    Event<> onHealthChanged;
    float health = 1;
    bool isActive = true;
    std::vector<Ref<Fire>> fires;
    Ref<Collider> currentCollider;

    bool IsAvailable() const { return isActive && health != 0; }
    bool IsHealthEmpty() const { return health == 0; }
    Vector3 WorldPosition() const { return GetObject()->GetPosition(); }
    Bounds WorldBounds() const;

    void RemoveHealth(float value);
    void SetColliderEnabled(bool value);
    /// Takes the flames under it as its own.
    void CollectFires();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    LUM_TYPE(FireTarget)
};

/// What sits on the underside of a burning tile: the fire target and a flame at each nozzle.
class FloorFirePanel : public Behaviour {
public:
    /// Its object must be called "Fire": pickups and the character know fire by that name.
    Ref<Template> FireTemplate;
    Ref<Template> FireTargetTemplate;
    std::vector<Ref<SceneObject>> nozzleTransforms;
    Ref<CharacterTerrainMovementInfluenceArea> movementInfluenceArea;
    Ref<FireTarget> fireTarget;

    void AddFireTarget();
    void SetFireEmissionEnabled(bool value);
    void SetMovementInfluenceEnabled(bool value);

private:
    void AddFires();
    void OnFireTargetHealthChanged();
    void RemoveFireTarget();

    LUM_TYPE(FloorFirePanel)
};

/// One tile of a room's floor. A burning tile is turned upside down with a fire panel on its
/// underside; the danger manager sets tiles alight, and a tile goes out when its fire target is
/// sprayed empty.
class FloorTile : public Behaviour {
public:
    static constexpr char FlipMotionId[] = "flip";
    static constexpr float FlipSeconds = 0.3f;
    /// How far a burning tile sinks, so that its flames sit on the floor.
    static constexpr float FlipDrop = 0.1f;
    static constexpr float PanelDrop = 0.05f;
    static constexpr Vector3 FlippedAngles{180, 0, 0};

    /// True as the tile starts burning, false as it stops.
    Event<bool> onActivatedChanged;
    Ref<Template> FirePanelTemplate;
    /// The tutorial finds its tiles by this.
    std::string id;
    /// Where fire can spread from this tile.
    std::vector<Ref<FloorTile>> nearbyFloorTiles;
    /// Shown and hidden with this one.
    std::vector<Ref<FloorTile>> connectedTiles;
    Ref<MeshRenderer> meshRenderer;
    Ref<Mesh> defaultMesh;
    Ref<Mesh> emptyMesh;
    bool isActive = false;
    /// Fire may spread onto it.
    bool isAvailable = true;
    bool startIsActivated = false;
    Ref<FloorFirePanel> panel;
    Vector3 originPosition;
    Vector3 originAngles;

    void SetActivated(bool isAnimated = true, float startDelay = 0, Action<> onComplete = {});
    void SetDeactivated(bool isAnimated = true, float startDelay = 0, Action<> onComplete = {});
    Ref<FloorFirePanel> CreateFirePanel();
    void RemoveFirePanel();
    void SetMeshAsDefault();
    void SetMeshAsEmpty();
    void SetIsActive(bool value) { GetObject()->SetActive(value); }
    void SetConnectedTilesActive(bool value);

protected:
    void OnCreate() override;

private:
    void RaiseActiveChanged();
    void OnFlipInStarted();
    void OnFlipOutStarted();

    LUM_TYPE(FloorTile)
};

/// A tile where a room's fire starts.
class FloorFireIgnitionTile : public FloorTile {
    LUM_TYPE(FloorFireIgnitionTile)
};

/// Flames that burn over the surface of a mesh: a burning barrel, extinguisher or character.
/// Owners put them out by stopping the emission and letting the last flames burn down.
class MeshRendererFireEffect : public Behaviour {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    /// Flames over the skinned mesh rather than the still one.
    bool isSkinned = false;
    bool isEmissionEnabled = true;
    /// Destroys itself once no flame is left.
    bool destroyOnDone = false;
    std::vector<Ref<Particles>> particleSystems;

    void SetEmissionEnabled(bool value);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(MeshRendererFireEffect)
};

}
