/*
 * Fills a loading scene's text once, as the scene is created: with the current game's name on the
 * way in, and without it on the way back.
 */
#include "engine/ui/text/text.h"
#include "minigames/host/mini_game_manager.h"

namespace Minigames {

/// Says what is being loaded, in a game's own loading scene.
class MinigameLoadingSceneUI : public Behaviour {
    void OnCreate() override {
        // `InitializeMiniGame` stores the current type before it opens any scene, so the lookup
        // finds the right row.
        const MinigameInfoData& game =
            m_minigameInfo->GetInfoFromMinigameType(MiniGameManager::GetCurrentMinigameType());
        m_LoadingText->SetText(MiniGameManager::IsLoadingOutFromMinigame()
                                   ? "Loading..."
                                   : fmt::format("Loading {0}...", game.m_MinigameName));
    }

    Ref<Text> m_LoadingText;
    Ref<MinigameInfo> m_minigameInfo;

    LUM_TYPE(MinigameLoadingSceneUI)
};

}

LUM_DESCRIBE(Minigames::MinigameLoadingSceneUI, Engine::Behaviour,
             Fields(m_LoadingText, m_minigameInfo))
