// Actions for content that work on the island, its player and its sound.

#include "avatar/home/editor/home_island_ui.h"
#include "hub/audio/audio_manager.h"
#include "hub/hovering_icons/hovering_icon_screen.h"
#include "ui/events/vyx_event.h"
#include "world/cameras/island_zoom_out_view.h"
#include "world/cameras/selfie_camera.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/emote.h"
#include "world/player/island_player.h"
#include "world/props/castle_interaction.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

namespace Hub {

// Run is private here, as in the other actions of this file: it is meant to be called through the
// base class, never on the concrete type.
class ResetIslandSpawnPointOverride : public vyxEventScriptableMethod {
    std::string Description() const override {
        return "This method resets the 'Island Player Manager' static variable Spawn Point Override.\n"
               "This is used for transitions to minigames and back to Islands.";
    }

    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // The override is a static, so one run resets it for whoever reads it next, without
        // needing a player or a manager to exist.
        World::IslandPlayerManager::spawnPointOverride = Vector3::Zero;
    }

    LUM_TYPE(ResetIslandSpawnPointOverride)
};

/// Starts the castle's transformation for the player who is using the prop.
class TransformPlayer : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        // Must run on a prop that carries both components: the PlayerInteractable tells who is
        // using it, and the CastleInteraction acts on that player.
        a_runner->GetComponent<World::CastleInteraction>()->StartInteraction(
            a_runner->GetComponent<World::PlayerInteractable>()->GetInteractingPlayer());
    }

    LUM_TYPE(TransformPlayer)
};

// Acts on the local player, whoever or whatever triggered the event; the runner is ignored.
class PlayEmote : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // There may be no local player when the event fires, and then no emote is played.
        if (const Ref<World::IslandPlayer> player = World::IslandManager::LocalPlayer())
            player->PlayEmote(m_Emote);
    }

    World::Emote m_Emote;

    LUM_TYPE(PlayEmote)
};

// The music is handed to the shared AudioManager, so the object that runs the action has no part
// in it.
class PlayMusicMethod : public vyxEventScriptableMethod {
    std::string Description() const override { return "Plays a MusicDefinition"; }

    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // Without an audio manager the request is dropped, not kept for later.
        if (const Ref<AudioManager> audio = AudioManager::Instance())
            audio->PlayMusic(m_Music);
    }

    Ref<MusicDefinition> m_Music;

    LUM_TYPE(PlayMusicMethod)
};

// Unlike PlayMusicMethod, this goes through the static AudioManager::Play and so asks for no
// instance itself.
class PlaySoundMethod : public vyxEventScriptableMethod {
    std::string Description() const override {
        return "Plays a sound without a position, or at the position of the runner's object.";
    }

    void Run(Ref<vyxEvent>, Ref<Behaviour> a_runner) override {
        // Both conditions are needed for a placed sound. With m_UseRunnerPosition true but no
        // runner, the sound still plays, only without a position.
        if (m_UseRunnerPosition && a_runner)
            AudioManager::Play(m_Sound, a_runner->GetObject()->GetPosition());
        else
            AudioManager::Play(m_Sound);
    }

    Ref<SoundDefinition> m_Sound;
    // Off by default, so a sound has no position unless the content asks for one.
    bool m_UseRunnerPosition = false;

    LUM_TYPE(PlaySoundMethod)
};

/// Blends to the island's overview, or back.
class ShowZoomOutView : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // Outside an island there may be no overview to show, and the action then does nothing.
        if (const auto view = World::IslandZoomOutView::Instance())
            view->ToggleActive(m_Activate);
    }

    // True goes to the overview and false returns from it, so one class serves both directions
    // with two differently set actions.
    bool m_Activate = true;

    LUM_TYPE(ShowZoomOutView)
};

/// Cuts to the island's overview, or back.
class ShowCutZoomOutView : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // Same flow as ShowZoomOutView, but through ToggleImmediateActive, which is what makes it
        // a cut instead of a blend.
        if (const auto view = World::IslandZoomOutView::Instance())
            view->ToggleImmediateActive(m_Activate);
    }

    bool m_Activate = true;

    LUM_TYPE(ShowCutZoomOutView)
};

// Changes one static flag that stands for the icons as a whole, so it works whether or not an icon
// screen exists at that moment.
class ShowHoveringIcons : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // The flag says the opposite of the field: m_Show true stores HideAll false, and m_Show
        // false stores HideAll true.
        Play_HoveringIcon_UIScreen::HideAll = !m_Show;
    }

    bool m_Show = true;

    LUM_TYPE(ShowHoveringIcons)
};

// Works on a different static from ShowHoveringIcons, so the two can be set independently and
// neither undoes the other.
class ShowMapIcons : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // Stored without inversion, unlike HideAll: m_Show true means InWorldMap true.
        Play_HoveringIcon_UIScreen::InWorldMap = m_Show;
    }

    bool m_Show = true;

    LUM_TYPE(ShowMapIcons)
};

// Shows a home screen that already exists by activating its object; it does not create one.
class OpenHomeUI : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        // With no instance, as on an island without the home screen, nothing is opened.
        if (const auto screen = Avatar::HomeIslandUI::Instance())
            screen->GetObject()->SetActive(true);
    }

    LUM_TYPE(OpenHomeUI)
};

// The counterpart of OpenHomeUI: it deactivates the same object and does not destroy it, so the
// screen can be activated again.
class CloseHomeUI : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        if (const auto screen = Avatar::HomeIslandUI::Instance())
            screen->GetObject()->SetActive(false);
    }

    LUM_TYPE(CloseHomeUI)
};

// Can be run at any time, since a missing camera simply leaves nothing to switch off.
class CloseSelfieCameraMethod : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        if (const Ref<World::SelfieCamera> camera = World::SelfieCamera::Instance())
            camera->SetSwitchedOn(false);
    }

    LUM_TYPE(CloseSelfieCameraMethod)
};

// Takes the player out of the current map game, if there is one. The log line is written only when
// a game was really left.
class vyxUnenrolMapGame : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {
        const Ref<World::MapGameManager> mapGames = World::MapGameManager::Instance();
        // The manager is tested before it is asked for its game. No manager and no current game
        // both end as a null game, so one check covers the two cases.
        if (const Ref<World::MapGameBase> game =
                mapGames ? mapGames->GetCurrentMapGame() : nullptr) {
            game->UnenrolPlayer();
            Log::Info("Unenrolled from mapgame by island transition");
        }
    }

    LUM_TYPE(vyxUnenrolMapGame)
};

/// The end screen needs no preparing, so this does nothing.
class vyxInitialiseMapGameEndScreenMethod : public vyxEventScriptableMethod {
    void Run(Ref<vyxEvent>, Ref<Behaviour>) override {}

    LUM_TYPE(vyxInitialiseMapGameEndScreenMethod)
};

}

// Every action above has its entry here, with its base and the fields that content sets. No code
// in this file assigns those fields, so one left out of its entry would keep its default.
LUM_DESCRIBE(Hub::ResetIslandSpawnPointOverride, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::TransformPlayer, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::PlayEmote, Ui::vyxEventScriptableMethod, Fields(m_Emote))
LUM_DESCRIBE(Hub::PlayMusicMethod, Ui::vyxEventScriptableMethod, Fields(m_Music))
LUM_DESCRIBE(Hub::PlaySoundMethod, Ui::vyxEventScriptableMethod,
             Fields(m_Sound, m_UseRunnerPosition))
LUM_DESCRIBE(Hub::ShowZoomOutView, Ui::vyxEventScriptableMethod, Fields(m_Activate))
LUM_DESCRIBE(Hub::ShowCutZoomOutView, Ui::vyxEventScriptableMethod, Fields(m_Activate))
LUM_DESCRIBE(Hub::ShowHoveringIcons, Ui::vyxEventScriptableMethod, Fields(m_Show))
LUM_DESCRIBE(Hub::ShowMapIcons, Ui::vyxEventScriptableMethod, Fields(m_Show))
LUM_DESCRIBE(Hub::OpenHomeUI, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::CloseHomeUI, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::CloseSelfieCameraMethod, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::vyxUnenrolMapGame, Ui::vyxEventScriptableMethod)
LUM_DESCRIBE(Hub::vyxInitialiseMapGameEndScreenMethod, Ui::vyxEventScriptableMethod)
