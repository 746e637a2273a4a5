#pragma once

#include "minigames/brinkwell/fire_rescue/game_manager.h"

namespace Brinkwell::FireRescue {

/// The end of a level: its medals, the record of it and the level to continue at, a story the
/// first time a difficulty is finished or gold is won, and the result with its two ways out.
class FireRescueCompleteState : public FireRescueGameState {
public:
    static constexpr float StoryDelay = 0.5f;

    Ref<FireRescueGameManager> gameManager;

    void Startup() override;
    /// Stops the story that would start.
    void Shutdown() override;
    void AttemptPlayLevelCompleteStoryScene();
    void AttemptPlayGotGoldMedalStoryScene();
    void ShowResults();
    /// After a first pass that finishes the difficulty, the next unfinished difficulty and its
    /// level to continue at are selected and its menu comes first; otherwise the level menu.
    SettingsMenuScreen ChoosePlayAgainScreen();

protected:
    void OnCreate() override;

private:
    void PlayAgain();

    LUM_TYPE(FireRescueCompleteState)
};

/// The story node told the first time every level of the difficulty is passed; none for NONE.
std::string CompletedAllLevelsStory(DifficultyOption difficulty);

}
