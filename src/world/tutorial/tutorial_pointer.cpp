/*
 * Drives one of two pointers from a single countdown: the arrow's height or the picture's current
 * frame, as `m_UseAnim` chooses. The loop length follows the same choice, so the timer is filled
 * on start and refilled whenever it runs out. Apart from the animation, an overlap by the local
 * player is passed on through `m_OnTriggerEnter`.
 */
#include "world/tutorial/tutorial_pointer.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "world/player/island_player.h"

LUM_DESCRIBE(World::DedodiviVidavu_Pointer, Engine::Behaviour,
             Fields(m_ArrowPointerObject, m_AnimPointerObject, m_ArrowAnimationCurve,
                    m_AnimAnimationCurve, m_AnimImage, m_AnimSprites, m_UseAnim, m_ArrowAnimTime,
                    m_AnimAnimTime, m_OnTriggerEnter))

namespace World {

void DedodiviVidavu_Pointer::OnStart() {
    m_CurrentAnimTimer = GetLoopLength();
    if (m_ArrowPointerObject)
        m_ArrowPointerObject->SetActive(!m_UseAnim);
    if (m_AnimPointerObject)
        m_AnimPointerObject->SetActive(m_UseAnim);
}

void DedodiviVidavu_Pointer::OnFrame() {
    const float length = GetLoopLength();
    if (length <= 0)
        return;
    // The timer counts down while `t` rises: with a loop of 2 seconds and 0.5 left, `t` is 0.75.
    const float t = 1 - m_CurrentAnimTimer / length;
    if (m_UseAnim) {
        if (m_AnimImage && !m_AnimSprites.empty()) {
            const int last = int(m_AnimSprites.size()) - 1;
            // With five sprites, a curve value of 0.5 gives frame 2, and the last frame shows only
            // once the curve reaches 1. The clamp below covers curves that overshoot.
            const int frame = int(m_AnimAnimationCurve.Evaluate(t) * float(last));
            m_AnimImage->SetSprite(m_AnimSprites[std::clamp(frame, 0, last)]);
        }
    } else if (m_ArrowPointerObject) {
        m_ArrowPointerObject->SetLocalPosition(Vector3::Up * m_ArrowAnimationCurve.Evaluate(t));
    }
    m_CurrentAnimTimer -= Time::Delta();
    // Adding the length, rather than setting it, carries the overshoot into the next loop.
    if (m_CurrentAnimTimer <= 0)
        m_CurrentAnimTimer += length;
}

void DedodiviVidavu_Pointer::OnOverlapBegin(Ref<Collider> other) {
    // A guide or a prop standing in the volume must not move the tour on.
    if (!IslandPlayer::IsLocalPlayer(other))
        return;
    Log::Info("Tutorial pointer entered by {}", other->GetObject()->GetName());
    m_OnTriggerEnter();
}

}
