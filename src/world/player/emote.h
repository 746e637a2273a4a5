#pragma once

#include "engine/engine.h"

namespace World {

enum class TriggerableEmote { NONE, Dance, Wave, Yes, No, Clap, Good };

/// What an emote button does.
struct Emote {
    /// A trigger of the avatar's animator.
    std::string m_AnimationName;
    std::string m_Verb;
    std::string m_Preposition;

    TriggerableEmote GetKind() const;

    LUM_RECORD(Emote)
};

}
