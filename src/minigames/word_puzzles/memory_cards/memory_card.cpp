/*
 * Turns a card over in two steps, frame by frame. StartFlip only records which face is wanted;
 * OnFrame turns the other face edge on, swaps what is visible and turns the wanted face flat. At
 * least one face is edge on at any time, so a flip can be reversed midway and carries on from the
 * current angles.
 */
#include "minigames/word_puzzles/memory_cards/memory_card.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(WordPuzzles::MemoryCard, Engine::Behaviour,
             Fields(m_Button, m_CardBack, m_CardFront, m_CardImage, m_FoundParticleTemplate),
             Watched(m_Group, m_IsFlipped, m_IsFlipping))

namespace WordPuzzles {

void MemoryCard::Initialize(Point point, Ref<Sprite> front, float rotationSpeed, int group) {
    m_GridX = point.X;
    m_GridY = point.Y;
    m_Group = group;
    m_RotationSpeed = rotationSpeed;
    m_CardImage->SetSprite(front);
    m_FoundParticle = Instantiate<Particles>(m_FoundParticleTemplate, GetObject());
}

void MemoryCard::PlayFoundParticle() {
    m_FoundParticle->Play();
}

void MemoryCard::StartFlip(bool faceUp) {
    m_IsFlipped = faceUp;
    m_IsFlipping = true;
}

void MemoryCard::OnFrame() {
    if (!m_IsFlipping)
        return;
    const bool isOldSideAway = m_IsFlipped ? Turn(*m_CardBack, m_BackAngle, EdgeOn)
                                           : Turn(*m_CardFront, m_FrontAngle, EdgeOn);
    if (!isOldSideAway)
        return;
    m_CardBack->GetObject()->SetActive(!m_IsFlipped);
    m_CardFront->GetObject()->SetActive(m_IsFlipped);
    m_CardImage->GetObject()->SetActive(m_IsFlipped);
    // Turn answers true only when the angle was already reached, so the flip ends one frame after
    // its last movement.
    m_IsFlipping =
        !(m_IsFlipped ? Turn(*m_CardFront, m_FrontAngle, 0) : Turn(*m_CardBack, m_BackAngle, 0));
}

bool MemoryCard::Turn(Image& side, float& angle, float target) const {
    // The exact comparison relies on MoveTowards stopping on the target itself.
    if (angle == target)
        return true;
    angle = Math::MoveTowards(angle, target, m_RotationSpeed * Time::Delta());
    side.GetObject()->SetLocalEulerAngles({0, angle, 0});
    return false;
}

}
