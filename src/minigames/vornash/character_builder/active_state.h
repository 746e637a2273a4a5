#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/character_builder/game_manager.h"

namespace Vornash::How2Make {

class How2MakeCharacterMenu;
class How2MakeResultMessage;

/// One pass from the first screen to the end of a play: the title or the menu or straight to a
/// level, the tutorial's stories, the count of placed parts and the hand-over to the check.
class How2MakeActiveGameState : public How2MakeGameState, public Dudu::IPauseable {
public:
    void Startup() override;
    void Shutdown() override;
    void GoToCharacterSelectMenu();
    void GoToLevel();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnFrame() override;
    void ComeBackToMenu();
    void OnBackAtMenu();
    void ShowCharactersProgressInfo();
    void PlayCharacterSelectMenuMessages();
    /// A tutorial story, once for each brand save.
    void PlayTutorialStory(const char* node);
    void OnMakingStarted();
    void OnPartDragStarted(Ref<Part> part);
    void OnPartDragEnded(Ref<Part> part);
    void OnPartAdded(Ref<Part> part);
    void OnPartDropped(Ref<Part> part);
    void OnReviewCompleted();
    void OnResultsShown();
    void OnResultShowComplete();
    Ref<How2MakeCharacterMenu> Menu() const;

    RoutineHandle m_Delay;

    LUM_TYPE(How2MakeActiveGameState)
};

/// The end of a play: it is counted in the save, and the result offers the menu, the same
/// character again, or leaving.
class How2MakeCompleteState : public How2MakeGameState {
public:
    void Startup() override;
    void Shutdown() override;

private:
    void ShowResults();
    void OnMainMenu(Ref<How2MakeResultMessage> shown);
    void OnLevelSelect();
    void OnPlayAgain();

    LUM_TYPE(How2MakeCompleteState)
};

}
