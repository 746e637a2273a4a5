#include "minigames/vornash/base/vornash_base.h"

LUM_DESCRIBE_ENUM(Vornash::GameType, NONE, HOW_2_MAKE, ZOBO_RACERS)
LUM_DESCRIBE(Vornash::VornashMiniGameBaseManager, Dudu::BrandMiniGameBaseManager,
             Fields(onOptionMenuShown, onOptionMenuHidden, musicVolume, audioObject))

namespace Vornash {

Ref<Dudu::AudioChannel> VornashMiniGameBaseManager::PlayMusic(Ref<AudioClip> audioClip,
                                                              float volume, bool looping,
                                                              bool stopCurrent,
                                                              Action<> onComplete) {
    if (stopCurrent)
        StopMusic();
    if (!audioClip || !Dudu::AudioManager::IsAvailable())
        return {};
    musicAudioChannel = Dudu::AudioManager::Instance()->PlayAudioOn(
        audioObject ? audioObject : GetObject(), audioClip, volume, Dudu::AudioLayerType::MUSIC, 1,
        0, looping, true);
    if (musicAudioChannel && onComplete)
        musicAudioChannel->onComplete.Add(onComplete);
    return musicAudioChannel;
}

void VornashMiniGameBaseManager::StopMusic() {
    if (musicAudioChannel) {
        musicAudioChannel->Stop();
        musicAudioChannel->Destroy();
    }
    musicAudioChannel = {};
}

Ref<AudioClip> VornashMiniGameBaseManager::GetMusicClip() const {
    return musicAudioChannel ? musicAudioChannel->audioClip : Ref<AudioClip>();
}

}
