/*
 * Turns a dragon's flight through the zones of the course into laps, speed, damage and story cues.
 * Each overlap handler first resolves the collider to a character. Boosts, obstacles and storms
 * accept only a collideable dragon, while lap and story triggers accept one that is not, so
 * progress still counts while collisions are off. Speed boost areas also run a short flash on
 * their frame.
 */
#include "minigames/dragon/race/track.h"

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/character.h"
#include "minigames/dragon/race/player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(DragonRacing::Track, Engine::Behaviour, Fields(start, end))
LUM_DESCRIBE(DragonRacing::LapTrigger, Engine::Behaviour,
             Fields(isEnabled, flagsFrontObject, flagsBackObject, finalLapFlagsFrontObject,
                    finalLapFlagsBackObject, checkersLineObject, lapNum, isFinal))
LUM_DESCRIBE(DragonRacing::LoadNextTrackTrigger, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::UnloadLastTrackTrigger, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::SpeedBoostArea, Engine::Behaviour,
             Fields(onCollected, frameObject, defaultFrameMaterial), Methods(PlayBounce))
LUM_DESCRIBE(DragonRacing::Obstacle, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::LightningArea, Engine::Behaviour)
LUM_DESCRIBE(DragonRacing::StorySceneTrigger, Engine::Behaviour, Fields(id, isTriggered))
LUM_DESCRIBE(DragonRacing::SceneTutorialArrow, Engine::Behaviour, Fields(labelTextField))
LUM_DESCRIBE(DragonRacing::SceneEnvironment, Engine::Behaviour)

namespace DragonRacing {
namespace {

using namespace Dudu;

// The name of a shader property, so it must match the frame material's shader exactly.
constexpr char AddStrength[] = "_AddStrength";
constexpr Vector3 FlashScale{1.5f, 1.2f, 1};
// The fade waits 0.1 seconds and lasts 0.3, so it ends at 0.4, before the bounce settles at 0.5.
constexpr float FlashBounceSeconds = 0.5f;
constexpr float FlashFadeSeconds = 0.3f;
constexpr float FlashFadeDelay = 0.1f;
/// Damage for each kind of blow: an obstacle, a storm entered, a storm lingered in.
constexpr float ObstacleDamage = 5;
constexpr float StormEntryDamage = 10;
constexpr float StormStayDamage = 5;
/// Boost for entering an area, and for each physics step spent in it.
constexpr float BoostEntrySpeed = 5;
constexpr float BoostStaySpeed = 1;

// Inactive children are included, so hidden effects follow the pause too.
void SetParticlesPaused(Component& owner, bool paused) {
    for (const auto& particles : owner.GetComponentsInChildren<Particles>(Search::WithInactive))
        paused ? particles->Pause() : particles->Play();
}

}

// Gives an empty reference both when the collider belongs to no dragon and when the dragon can't
// be hit, so callers need a single check.
Ref<Character> FindCollideableCharacter(const Ref<Collider2D>& collider) {
    const Ref<Character> dragon = FindCharacter(collider);
    return dragon && dragon->isCollideable ? dragon : Ref<Character>();
}

// The ordinary and the final flags are exclusive, and the checkered line goes with the final ones.
// Call this again after changing isFinal.
void LapTrigger::ShowFlags() {
    IfPresent::SetActive(flagsFrontObject, !isFinal);
    IfPresent::SetActive(flagsBackObject, !isFinal);
    IfPresent::SetActive(finalLapFlagsFrontObject, isFinal);
    IfPresent::SetActive(finalLapFlagsBackObject, isFinal);
    IfPresent::SetActive(checkersLineObject, isFinal);
}

// Reports each entry and hands over the trigger itself. Nothing here filters out repeats.
void LapTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (!isEnabled)
        return;
    if (const Ref<Character> dragon = FindCharacter(other); dragon && dragon->player)
        dragon->player->AddLapCompleted(this);
}

void SpeedBoostArea::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<Character> dragon = FindCollideableCharacter(other);
    if (!dragon)
        return;
    // Listeners are told before the boost is applied, so they see the dragon at its speed from
    // before the boost.
    onCollected(dragon->player);
    PlayBounce();
    dragon->StartSpeedBoost();
    dragon->ApplySpeed(BoostEntrySpeed);
}

// Adds to the entry boost: a dragon that stays for ten steps is given 5 + 10 x 1 = 15 in all. The
// bounce and StartSpeedBoost belong to the entry alone.
void SpeedBoostArea::OnOverlapStay(Ref<Collider2D> other) {
    if (const Ref<Character> dragon = FindCollideableCharacter(other))
        dragon->ApplySpeed(BoostStaySpeed);
}

// Empties the list first, so a later SetFlashStrength has no effect until the next bounce. Without
// a default material the sprites keep the one they have.
void SpeedBoostArea::ClearFlash() {
    currentFrameMaterials.clear();
    if (!frameObject)
        return;
    for (const auto& sprite :
         frameObject->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        if (defaultFrameMaterial)
            sprite->SetMaterial(defaultFrameMaterial);
}

void SpeedBoostArea::SetFlashStrength(float value) {
    for (const auto& material : currentFrameMaterials)
        if (material)
            material->SetFloat(AddStrength, value);
}

// Starts from the cleared state, so a bounce that interrupts another collects its materials anew
// and doesn't add to the old list. Without a frame there is nothing to animate.
void SpeedBoostArea::PlayBounce() {
    ClearFlash();
    if (!frameObject)
        return;
    for (const auto& sprite :
         frameObject->GetComponentsInChildren<SpriteRenderer>(Search::WithInactive))
        currentFrameMaterials.push_back(sprite->GetMaterial());
    SetFlashStrength(1);

    // The frame jumps to the enlarged scale at once, and the motion then springs it back to one.
    frameObject->SetLocalScale(FlashScale);
    const auto group = std::make_shared<GroupMotion>();
    group->Add(
        MakeMotion<ScaleMotion>({FlashBounceSeconds, Elastic::easeOut}, Vector3::One, frameObject));
    const auto fade = MakeMotion<NumberMotion>(
        {FlashFadeSeconds, Quadratic::easeOut, FlashFadeDelay}, 1.0f, 0.0f);
    // Drives the strength from 1 down to 0 on the materials collected above. When the fade is
    // complete the default material is put back.
    fade->onApply.Add(this, [this](float value) { SetFlashStrength(value); });
    fade->onComplete = {this, [this] { ClearFlash(); }};
    group->Add(fade);
    const auto driver = GetObject()->GetOrAddComponent<MotionManager>();
    // Drops the motions of a bounce still running, so that two of them don't drive the same scale
    // and strength.
    driver->Clear();
    driver->Add(group);
}

void SpeedBoostArea::Pause() {
    SetParticlesPaused(*this, true);
}

void SpeedBoostArea::Resume() {
    SetParticlesPaused(*this, false);
}

void SpeedBoostArea::OnDestroy() {
    currentFrameMaterials.clear();
}

// Hurts on entry only. Staying in contact costs nothing more, unlike in a storm.
void Obstacle::OnOverlapBegin(Ref<Collider2D> other) {
    if (const Ref<Character> dragon = FindCollideableCharacter(other)) {
        dragon->StartDamage(GetObject());
        dragon->ApplyDamage(ObstacleDamage);
    }
}

void Obstacle::Pause() {
    SetParticlesPaused(*this, true);
}

void Obstacle::Resume() {
    SetParticlesPaused(*this, false);
}

void LightningArea::OnOverlapBegin(Ref<Collider2D> other) {
    if (const Ref<Character> dragon = FindCollideableCharacter(other)) {
        dragon->StartDamage(GetObject());
        dragon->ApplyDamage(StormEntryDamage);
    }
}

// Strikes again only while the dragon isn't marked as damaged, not on every step. A dragon that
// enters and is struck once more after isDamaged clears takes 10 + 5 = 15.
void LightningArea::OnOverlapStay(Ref<Collider2D> other) {
    const Ref<Character> dragon = FindCollideableCharacter(other);
    if (dragon && !dragon->isDamaged) {
        dragon->StartDamage(GetObject());
        dragon->ApplyDamage(StormStayDamage);
    }
}

// Only the local player's dragon sets this off, so a rival that flies through first doesn't use it
// up.
void StorySceneTrigger::OnOverlapBegin(Ref<Collider2D> other) {
    if (isTriggered)
        return;
    const Ref<Character> dragon = FindCharacter(other);
    if (!dragon || !dragon->player || !dragon->player->IsLocal())
        return;
    // Set before the callback and even when there is none, so a callback assigned after the player
    // has passed isn't called.
    isTriggered = true;
    if (onCollided)
        onCollided();
}

// Includes inactive areas, since otherwise those already hidden couldn't be found and shown again.
void SceneEnvironment::SetSpeedBoostAreasVisible(bool value) {
    for (const auto& area : GetComponentsInChildren<SpeedBoostArea>(Search::WithInactive))
        area->SetVisible(value);
}

}
