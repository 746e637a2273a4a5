/*
 * Tells an emote's kind from its animation trigger: "Emote" plus a kind's name, so "EmoteWave"
 * gives Wave.
 */
#include "world/player/emote.h"

LUM_DESCRIBE_ENUM(World::TriggerableEmote, NONE, Dance, Wave, Yes, No, Clap, Good)
LUM_DESCRIBE_RECORD(World::Emote, Fields(m_AnimationName, m_Verb, m_Preposition))

namespace World {

TriggerableEmote Emote::GetKind() const {
    using enum TriggerableEmote;
    for (const TriggerableEmote kind : {Dance, Wave, Yes, No, Clap, Good}) {
        if (m_AnimationName == "Emote" + EnumName(kind))
            return kind;
    }
    // Triggers outside the six kinds, an empty one too, end here.
    return NONE;
}

}
