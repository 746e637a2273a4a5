/*
 * Takes over the island for a clip and gives it back afterwards. `PlayVideo` silences the music,
 * holds the player and hides the island, and `OnVideoFinished` undoes this for a normal end and an
 * error alike. `m_videoFinished` is false only between the two, which also tells `OnDestroy`
 * whether anything is left to undo. `PlayVideoOnInteract` swallows the use that started a clip and
 * repeats it when `OnVideoPlayed` fires.
 */
#include "world/videos/zone_video_player.h"

#include "backend/models/player_models.h"
#include "backend/save/save_system.h"
#include "core/data/dict_helper.h"
#include "core/save/vyx_prefs.h"
#include "engine/media/video_player.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_components.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::ZoneVideoPlayer, Engine::Behaviour,
             Fields(m_videoPlayer, m_Display, fileName, m_vyxPrefsVideoName, m_blackoutUI,
                    m_SceneMusic, m_UseAsStandardVideoPlayer),
             Watched(m_videoFinished))
LUM_DESCRIBE(World::PlayVideoOnInteract, Engine::Behaviour, Fields(m_ZoneVideoPlayer))

namespace World {

using Hub::AudioManager;

void ZoneVideoPlayer::OnCreate() {
    m_videoPlayer->OnEnded.Add(this, &Self::OnVideoFinished);
    m_videoPlayer->OnError.Add(this, &Self::OnVideoError);
    // The record can be read only once the save system is ready. A standard player keeps none.
    if (!m_UseAsStandardVideoPlayer)
        SaveSystem::FireOnInitialised({this, &Self::LoadRecord});
}

// The island may go in the middle of a clip, as when the room is lost.
void ZoneVideoPlayer::OnDestroy() {
    if (m_videoFinished)
        return;
    // The static flag and the shared audio manager outlive this object, so icons would stay hidden
    // and the sound muted after the island had gone.
    Hub::Play_HoveringIcon_UIScreen::HideAll = false;
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->SetMasterVolume(1);
}

void ZoneVideoPlayer::LoadRecord() {
    // All zone videos share one map. A clip named "intro" has the entry "playedvid_intro", so two
    // players with the same name count as one clip.
    const ValueMap played = vyxPrefs::GetValueOr(VYX_PREFS_ZONEVIDEOS_KEY, ValueMap{});
    m_hasPlayedVideoBefore = DictHelper::GetValue(played, GetRecordKey(), false, false);
}

void ZoneVideoPlayer::RecordAsPlayed() {
    m_hasPlayedVideoBefore = true;
    // The map is read afresh and written back whole, which keeps the other clips' entries.
    ValueMap played = vyxPrefs::GetValueOr(VYX_PREFS_ZONEVIDEOS_KEY, ValueMap{});
    played[GetRecordKey()] = true;
    vyxPrefs::Set(VYX_PREFS_ZONEVIDEOS_KEY, played, StorageVisiblity::Private);
}

bool ZoneVideoPlayer::PlayVideo() {
    if (!m_UseAsStandardVideoPlayer) {
        if (m_hasPlayedVideoBefore)
            return false;
        // Recorded before playback, so a clip that fails or is cut short also counts as played.
        RecordAsPlayed();
    }
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->StopMusic();
        audio->SetMasterVolume(0);
        m_videoPlayer->SetVolume(audio->GetMusicVolumeSetting());
    }
    if (const auto player = IslandManager::LocalPlayer(); player && !player->IsUncontrollable())
        player->MakePlayerUncontrollable(this);

    // One leading slash is dropped: "/services/files/a.mp4" becomes "services/files/a.mp4". A name
    // without one is used as it is.
    const std::string file = fileName.starts_with('/') ? fileName.substr(1) : fileName;
    Log::Info("Loading video {}", file);
    m_videoPlayer->SetEnabled(true);
    m_videoPlayer->SetFile(file);
    m_videoPlayer->Play();
    if (m_Display)
        m_Display->SetTexture(m_videoPlayer->GetTexture());
    ShowIsland(false);
    m_videoFinished = false;
    return true;
}

void ZoneVideoPlayer::OnVideoError(std::string reason) {
    Log::Warning("[ZoneVideo] Cannot play {}: {}", fileName, reason);
    OnVideoFinished();
}

void ZoneVideoPlayer::OnVideoFinished() {
    // Lets one ending through for each playback: an error followed by an end, or either with no
    // clip running, does nothing more.
    if (std::exchange(m_videoFinished, true))
        return;
    Log::Info("[ZoneVideo] Finished VideoPlayer {}", GetObject()->GetName());
    ShowIsland(true);
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        player->MakePlayerControllable(this);
    m_videoPlayer->SetEnabled(false);
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        // The music was stopped, not paused, so it must be started again from its definition. If
        // neither source exists there is silence, but the volume still comes back.
        if (const auto music = m_SceneMusic ? m_SceneMusic : FindComponent<Hub::PlayMusicOnAwake>())
            audio->PlayMusic(music->GetMusicDefinition());
        audio->SetMasterVolume(1);
    }
    // Raised last, so that listeners find the island visible and the player released, as the
    // repeated interaction expects.
    OnVideoPlayed();
}

void ZoneVideoPlayer::ShowIsland(bool show) {
    if (const Ref<IslandPlayerManager> players = IslandManager::Players()) {
        show ? players->ShowUI() : players->HideUI();
        show ? players->ShowPlayers() : players->HidePlayers();
    }
    Hub::Play_HoveringIcon_UIScreen::HideAll = !show;
    if (m_blackoutUI)
        m_blackoutUI->SetActive(!show);
}

void PlayVideoOnInteract::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_SwallowInteract.Add(this, &Self::PlayVid);
}

void PlayVideoOnInteract::PlayVid(PlayerInteractable::SwallowReturnVal& swallow) {
    // When no clip starts, the use is not swallowed and no listener is added.
    swallow.val = m_ZoneVideoPlayer->PlayVideo();
    if (swallow.val)
        m_ZoneVideoPlayer->OnVideoPlayed.Add(this, &Self::OnVideoPlayed);
}

void PlayVideoOnInteract::OnVideoPlayed() {
    // Removed before the repeat, or a later playback started by something else would use the prop
    // again.
    m_ZoneVideoPlayer->OnVideoPlayed.Remove(this, &Self::OnVideoPlayed);
    // A clip that plays only once is on record by now, so `PlayVideo` answers false to this second
    // use.
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        GetComponent<PlayerInteractable>()->Interact(player);
}

}
