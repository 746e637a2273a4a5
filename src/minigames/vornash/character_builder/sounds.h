#pragma once

#include "minigames/vornash/base/vornash_brand.h"

namespace Dudu {
class AudioChannel;
class AudioPlayer;
}

namespace Vornash::How2Make {

/// The game's sound effects, played on the effects layer by the player that the game manager
/// hands over when it is made. Without one nothing sounds.
namespace How2MakeSounds {
void SetPlayer(Ref<Dudu::AudioPlayer> player);
/// None when there is no player.
Ref<Dudu::AudioChannel> Play(std::string_view name, float volume = 1, float pitch = 1,
                             bool looping = false);
}

}
