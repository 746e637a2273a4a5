/*
 * Animates text from a remembered copy, not from what the field shows at the moment. The wave
 * moves and turns the resting quads anew each frame, so its swings never add up. The typing effect
 * empties the field at start and then shows a growing beginning of the full text until it is
 * whole.
 */
#include "minigames/framework/effects/text_effects.h"

#include "engine/base/text.h"
#include "minigames/framework/effects/pulses.h"

LUM_DESCRIBE(Dudu::TextLetterWave, Dudu::DisabledWhilePaused,
             Fields(position, waveOffset, waveHeight, angleRange, speed, applyFactor, useLifeTime,
                    passedTime, duration, decaySpeed, textField))
LUM_DESCRIBE(Dudu::TextWriteIn, Dudu::DisabledWhilePaused,
             Fields(startDelay, passedTime, duration, speed, isComplete, textField))

namespace Dudu {

void TextLetterWave::OnStart() {
    if (!textField)
        textField = GetComponent<Text>();
    RememberLetters();
}

void TextLetterWave::RememberLetters() {
    m_RestingQuads = textField->GetQuads();
    m_Text = textField->GetText();
    m_Rect = textField->GetLocalRect();
}

void TextLetterWave::OnFrame() {
    // The resting quads fit only the text and rectangle they were laid out for, so a change of
    // either needs new ones.
    if (textField->GetText() != m_Text || textField->GetLocalRect() != m_Rect)
        RememberLetters();
    if (useLifeTime)
        DecayAfterLifeTime(passedTime, duration, decaySpeed, applyFactor);
    position += speed * Time::Delta();

    std::vector<CharacterQuad> quads = m_RestingQuads;
    float phase = position;
    for (CharacterQuad& quad : quads) {
        // Invisible characters advance the phase too, so a gap keeps its place in the wave.
        phase += waveOffset;
        if (!quad.isVisible)
            continue;
        const float swing = std::sin(phase) * applyFactor;
        const Vector3 center = (quad.corners[0] + quad.corners[2]) / 2;
        const Quaternion tilt = Quaternion::Euler(0, 0, swing * angleRange);
        for (Vector3& corner : quad.corners)
            corner = center + tilt * (corner - center) + Vector3::Up * (swing * waveHeight);
    }
    textField->SetQuads(std::move(quads));
}

void TextWriteIn::OnStart() {
    if (!textField)
        textField = GetComponent<Text>();
    m_FullText = textField->GetText();
    textField->SetText("");
}

void TextWriteIn::OnFrame() {
    if (isComplete)
        return;
    passedTime += Time::Delta() * speed;
    if (passedTime < startDelay)
        return;
    const int length = Strings::Length(m_FullText);
    // With a delay of 0.5, a duration of 2 and 10 characters, a passedTime of 1.5 gives a share of
    // 0.5 and shows 5. A duration of zero shows the whole text at once.
    const float share = duration > 0 ? (passedTime - startDelay) / duration : 1;
    const int shown = std::min(Math::FloorToInt(share * float(length)), length);
    textField->SetText(Strings::Truncate(m_FullText, shown));
    isComplete = shown == length;
}

}
