/*
 * Sets up a pair of confetti cannons, one facing inwards from each edge, and carries out what
 * their animation calls for. FireFromBothEdges gives each cannon its side and height, OnStart then
 * anchors and mirrors it, and from there animation events drive the shout, the shot and the
 * removal. Cannons under one parent find each other through its children, which is how a new shout
 * hides older ones.
 */
#include "minigames/vornash/base/confetti_cannon.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Vornash::ConfettiCannon::AlignType, LEFT, RIGHT)
LUM_DESCRIBE(Vornash::ConfettiCannon, Engine::Behaviour,
             Fields(ConfettiEffectTemplate, alignType, currentAnimator, containerTransform,
                    fireTransform, kablamLabelTransform),
             Methods(OnAnimEventShout, OnAnimEventFire, OnAnimEventPlayComplete))

namespace Vornash {

namespace {

using namespace Dudu;

constexpr float ConfettiScale = 0.15f;
/// How far, in canvas units, a pair of cannons may stand above or below its place.
constexpr float CannonHeightSpread = 120;

}

std::vector<Ref<ConfettiCannon>>
ConfettiCannon::FireFromBothEdges(const Ref<Template>& cannonTemplate, Ref<SceneObject> parent) {
    if (!cannonTemplate)
        return {};
    // Drawn once, outside the loop, so that both cannons of the pair stand at the same height.
    const float lift = RandomUtil::GetDirection(RandomUtil::GetValue()) * CannonHeightSpread;
    std::vector<Ref<ConfettiCannon>> cannons;
    for (const AlignType side : {AlignType::LEFT, AlignType::RIGHT}) {
        const Ref<ConfettiCannon> cannon = Instantiate<ConfettiCannon>(cannonTemplate, parent);
        // OnStart reads the side, so this relies on it running after Instantiate has returned.
        // OnStart resets x but keeps y, which preserves the lift added below.
        cannon->alignType = side;
        if (const Ref<RectTransform> rect = cannon->containerTransform
                                                ? cannon->containerTransform->GetRect()
                                                : Ref<RectTransform>())
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + Vector2(0, lift));
        cannons.push_back(cannon);
    }
    return cannons;
}

void ConfettiCannon::OnStart() {
    const bool isLeft = alignType == AlignType::LEFT;
    if (const Ref<RectTransform> rect =
            containerTransform ? containerTransform->GetRect() : Ref<RectTransform>()) {
        const float edge = isLeft ? 0.0f : 1.0f;
        rect->SetAnchorMin({edge, rect->GetAnchorMin().y});
        rect->SetAnchorMax({edge, rect->GetAnchorMax().y});
        rect->SetAnchoredPosition({0, rect->GetAnchoredPosition().y});
    }
    // The art faces right, so the right-hand cannon is mirrored with -1. A label inside the
    // mirrored container is flipped a second time, and -1 times -1 leaves its text readable.
    const Vector3 facing{isLeft ? 1.0f : -1.0f, 1, 1};
    if (containerTransform)
        containerTransform->SetLocalScale(facing);
    if (kablamLabelTransform)
        kablamLabelTransform->SetLocalScale(facing);
}

void ConfettiCannon::OnAnimEventShout() {
    m_HasShouted = true;
    const Ref<SceneObject> parent = GetObject()->GetParent();
    if (!parent)
        return;
    for (const Ref<SceneObject>& child : parent->GetChildren()) {
        const Ref<ConfettiCannon> earlier = child->GetComponent<ConfettiCannon>();
        // The m_HasShouted test spares a cannon whose own shout is still to come; hiding its label
        // now would fight with its animation.
        if (earlier && earlier != this && earlier->alignType == alignType &&
            earlier->m_HasShouted && earlier->kablamLabelTransform)
            earlier->kablamLabelTransform->SetActive(false);
    }
}

void ConfettiCannon::OnAnimEventFire() {
    if (ConfettiEffectTemplate && fireTransform) {
        // The confetti goes under the cannon's parent, not the cannon, so it keeps falling after
        // OnAnimEventPlayComplete has destroyed the cannon.
        const Ref<SceneObject> confetti =
            Instantiate(ConfettiEffectTemplate, fireTransform->GetPosition(),
                        fireTransform->GetRotation(), GetObject()->GetParent());
        confetti->SetLocalScale(Vector3::One * ConfettiScale);
    }
    if (const Ref<AudioPlayer> player = GetComponentInParent<AudioPlayer>())
        player->PlayAudio("fire", 1, AudioLayerType::SFX, SoundChance::GetRange(0.9f, 1.1f));
}

// Shout, shot and removal are animation events, so stopping the animator holds them back too.
// Confetti already fired is not touched.
void ConfettiCannon::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ConfettiCannon::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
