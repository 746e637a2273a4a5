#pragma once

#include "engine/ui/text/text.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Bobs and tilts each letter of a text, by default the one on its own object.
class TextLetterWave : public DisabledWhilePaused {
public:
    /// The phase, in radians, and what it gains from one character to the next.
    float position = 0;
    float waveOffset = 0.1f;
    float waveHeight = 1;
    float angleRange = 5;
    float speed = 1;
    float applyFactor = 1;
    /// The wave then dies out after `duration`.
    bool useLifeTime = false;
    float passedTime = 0;
    float duration = 0.3f;
    float decaySpeed = 5;
    Ref<Text> textField;

private:
    void OnStart() override;
    void OnFrame() override;
    void RememberLetters();

    std::vector<CharacterQuad> m_RestingQuads;
    /// What those were laid out for.
    std::string m_Text;
    Rect m_Rect;

    LUM_TYPE(TextLetterWave)
};

/// Types out a text, by default the one on its own object.
class TextWriteIn : public DisabledWhilePaused {
public:
    float startDelay = 0;
    float passedTime = 0;
    float duration = 1;
    float speed = 1;
    bool isComplete = false;
    Ref<Text> textField;

private:
    void OnStart() override;
    void OnFrame() override;

    std::string m_FullText;

    LUM_TYPE(TextWriteIn)
};

}
