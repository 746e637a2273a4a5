/*
 * Keeps one shared player for the game's effects and forwards each request to it on the SFX layer,
 * so SetPlayer must run before Play can return a channel.
 */
#include "minigames/vornash/character_builder/sounds.h"

#include "minigames/framework/audio/audio_player.h"

namespace Vornash::How2Make {

namespace {
Ref<Dudu::AudioPlayer> s_Player;
}

void How2MakeSounds::SetPlayer(Ref<Dudu::AudioPlayer> player) {
    s_Player = player;
}

Ref<Dudu::AudioChannel> How2MakeSounds::Play(std::string_view name, float volume, float pitch,
                                             bool looping) {
    if (!s_Player)
        return {};
    return s_Player->PlayAudio(name, volume, Dudu::AudioLayerType::SFX, pitch, 0, looping);
}

}
