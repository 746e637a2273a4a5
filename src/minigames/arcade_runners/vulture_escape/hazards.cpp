/*
 * Holds what the hero runs into on the way: bombs, traps and the antidote. Bomb and trap react to
 * the hero's layer and each keep a flag that lets their effects show only once. The antidote works
 * the other way, giving points, health and a cure when picked up.
 */
#include "minigames/arcade_runners/vulture_escape/hazards.h"

#include "engine/audio/audio_clip.h"
#include "minigames/arcade_runners/vulture_escape/hero.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/points_keeper.h"
#include "minigames/framework/platformer/sound_service.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::Bomb, Engine::Behaviour, Fields(Boomm, visual, Explosion),
             Watched(exploded), Methods(Boom))
LUM_DESCRIBE(ArcadeRunners::Vulture::TrapDamage, Dudu::Platformer::DamageOnTouch,
             Fields(Oooops, Visual), Watched(triggerd))
LUM_DESCRIBE(ArcadeRunners::Vulture::BlobDamage, Dudu::Platformer::DamageOnTouch)
LUM_DESCRIBE(ArcadeRunners::Vulture::Antidote, Dudu::Platformer::HealthPickup)

namespace ArcadeRunners::Vulture {
namespace {

constexpr int HeroLayer = 9;
constexpr float BombInvincibility = 1;

void PlayAt(const Ref<AudioClip>& clip, Vector3 at) {
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance())
        sound->PlaySound(clip, at);
}

}

void Bomb::OnOverlapBegin(Ref<Collider2D> other) {
    if (other->GetObject()->GetLayer() != HeroLayer)
        return;
    // Kept for Boom, which measures the distance to it and looks for its health.
    p = other->GetObject();
    Boom();
}

void Bomb::Boom() {
    // The exchange sets the flag and returns its old value, so a second call ends here and the
    // bomb harms once.
    if (std::exchange(exploded, true))
        return;
    // With p empty or at Reach or beyond, the bomb still bursts but does no damage.
    if (p && Vector3::Distance(GetObject()->GetPosition(), p->GetPosition()) < Reach) {
        if (const auto health = p->GetComponentInParent<Dudu::Platformer::Health>())
            health->Damage(BombDamage, GetObject(), 0, BombInvincibility);
    }
    if (Explosion)
        Instantiate(Explosion, GetObject());
    if (visual)
        visual->SetActive(false);
    PlayAt(Boomm, GetObject()->GetPosition());
}

void TrapDamage::OnOverlapBegin(Ref<Collider2D> other) {
    // The base handles every overlap, also after the trap has sprung; only the hiding and the
    // sound below happen once.
    DamageOnTouch::OnOverlapBegin(other);
    // The layer is tested first, so that something other than the hero does not use up the flag.
    if (other->GetObject()->GetLayer() != HeroLayer || std::exchange(triggerd, true))
        return;
    if (Visual)
        Visual->SetActive(false);
    PlayAt(Oooops, GetObject()->GetPosition());
}

void Antidote::Pick(const Ref<Dudu::Platformer::Character>& picker) {
    ShowFloatingScore(AntidotePoints);
    if (const Ref<Dudu::Platformer::PointsKeeper> keeper =
            Dudu::Platformer::PointsKeeper::Instance())
        keeper->AddPoints(AntidotePoints);
    // The points are given to any picker, but healing and cure need a PlayerHealth on the picker's
    // own object.
    if (const Ref<PlayerHealth> health = picker->GetComponent<PlayerHealth>()) {
        health->GetHealth(m_HealthToGive);
        health->Antidote();
    }
}

}
