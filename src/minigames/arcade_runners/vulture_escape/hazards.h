#pragma once

#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/pickups.h"

namespace Engine {
class AudioClip;
}

namespace ArcadeRunners::Vulture {

using namespace Lumtree;

/// Explodes when the hero touches it, once, and hurts the hero when it stands close.
class Bomb : public Behaviour, public TriggerListener2D {
public:
    static constexpr float Reach = 4;
    static constexpr int BombDamage = 15;

    void Boom();
    bool HasExploded() const { return exploded; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    Ref<AudioClip> Boomm;
    Ref<SceneObject> visual;
    Ref<Template> Explosion;
    bool exploded = false;
    Ref<SceneObject> p;

    LUM_TYPE(Bomb)
};

/// A trap that hurts as it is touched and, the first time the hero touches it, hides its look
/// with a sound.
class TrapDamage : public Dudu::Platformer::DamageOnTouch {
public:
    bool IsTriggered() const { return triggerd; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    Ref<AudioClip> Oooops;
    Ref<SceneObject> Visual;
    bool triggerd = false;

    LUM_TYPE(TrapDamage)
};

/// A blob that hurts whatever it touches.
class BlobDamage : public Dudu::Platformer::DamageOnTouch {
    LUM_TYPE(BlobDamage)
};

/// Points, some health and the cure for a talon's poison.
class Antidote : public Dudu::Platformer::HealthPickup {
public:
    static constexpr int AntidotePoints = 10;

private:
    void Pick(const Ref<Dudu::Platformer::Character>& picker) override;

    LUM_TYPE(Antidote)
};

}
