/*
 * Describes the manager base and its game types to the engine, and starts music on the object
 * chosen for it.
 */
#include "minigames/vornash/base/vornash_base.h"

LUM_DESCRIBE_ENUM(Vornash::GameType, NONE, HOW_2_MAKE, ZOBO_RACERS)
LUM_DESCRIBE(Vornash::VornashMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Fields(onOptionMenuShown, onOptionMenuHidden, musicVolume, audioObject))

namespace Vornash {

Ref<Dudu::AudioChannel> VornashMiniGameBaseManager::PlayMusic(Ref<AudioClip> audioClip,
                                                              float volume, bool looping,
                                                              bool stopCurrent,
                                                              Action<> onComplete) {
    // Falls back to the manager's own object, so audioObject may stay unset. The callback is moved
    // on, as it is not needed here afterwards.
    return music.Play(audioObject ? audioObject : GetObject(), audioClip, volume, looping,
                      stopCurrent, std::move(onComplete));
}

}
