#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/shared/mission_completion.h"

namespace Dudu {
class AudioChannel;
}

namespace Dudu::Codebreak {

class CodeEntryArea;
class CodeInputMenu;
class CodebreakHud;

/// Playing a level: it builds the puzzle onto the board and the tray, plays the intro, counts the
/// letters placed and the mistakes, places a letter itself when none has been placed for a while,
/// and decides the result: passed once every letter is placed, failed when the mistakes run out.
class CodebreakManagerActiveState : public CodebreakGameState, public IPauseable {
public:
    Ref<CodeEntryArea> codeEntryArea;
    Ref<CodeInputMenu> codeInputMenu;
    Ref<CodebreakHud> hud;
    Ref<CodebreakGameManager> gameManager;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }
    void OnCorrectAnswerEntered();
    void OnWrongAnswerEntered();
    /// The hint: one letter placed for the player, while more than four are left.
    void PlaceRandomCharacter();
    void ShowAccessGrantedMessage();

private:
    void OnCreate() override;
    void OnFrame() override;
    void BuildPuzzle();
    void PlayIntro();
    void BeginPlay();
    void ShowProgress();

    CodebreakSessionData& Session() const { return gameManager->sessionData; }
    const CodebreakLevelData& Level() const { return gameManager->levelData; }

    LUM_TYPE(CodebreakManagerActiveState)
};

/// The end of a level: the completion that all three games share, with this game's rules.
class CodebreakGameCompleteState : public CodebreakGameState {
public:
    Ref<CodebreakGameManager> gameManager;

    void Startup() override;
    void Shutdown() override {}
    /// What the completion is handed of the session that ended.
    static Vantrix::MissionRun RunOf(const CodebreakGameManager& manager);

private:
    void OnCreate() override;

    std::optional<Vantrix::MissionCompletion> m_Completion;

    LUM_TYPE(CodebreakGameCompleteState)
};

}
