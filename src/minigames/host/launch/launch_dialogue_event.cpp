#include "minigames/host/launch/minigame_portal.h"
#include "world/dialogue/npc_dialogue.h"
#include "world/session/island_model.h"

namespace Minigames {

/// An answer to an island character that launches a game. It counts as a launch from the tutorial
/// island, where such characters stand.
class LaunchMinigameNPCDialogueScreenEvent : public World::NPCDialogueResponseEvent {
public:
    void Callback(Ref<World::NPCDialogue>) override {
        Log::Info("Launching mini-game [{}].", EnumName(m_MiniGameToLaunch));
        LaunchFromWhereThePlayerStands(m_MiniGameToLaunch, World::IslandID::TUTO, "");
    }

private:
    MiniGameType m_MiniGameToLaunch{};

    LUM_TYPE(LaunchMinigameNPCDialogueScreenEvent)
};

}

LUM_DESCRIBE(Minigames::LaunchMinigameNPCDialogueScreenEvent, World::NPCDialogueResponseEvent,
             Fields(m_MiniGameToLaunch))
