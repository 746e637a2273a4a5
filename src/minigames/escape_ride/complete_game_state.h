#pragma once

#include "minigames/escape_ride/game_manager.h"

namespace Dudu {
class AudioChannel;
class ResultMessage;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class EscapeQuelmontHud;

/// Through the exit of a level: its stars, its saved result and the next level, the game's two
/// trophies, the rewards for stars newly reached, at most one story, and the results panel that
/// leads back to the island or into another ride.
class EscapeQuelmontCompleteGameState : public EscapeQuelmontGameState {
public:
    void Startup() override;
    void Shutdown() override;

    void AttemptPlayCompletedAllLevelsStoryScene();
    void AttemptPlayLevelCompleteStoryScene();
    void AttemptPlayGotFullStarsStoryScene();
    void AttemptBeatRecordStoryScene();
    void ShowResults();
    void FadeInMusic();

private:
    void RecordTrophies(const EscapeQuelmontPlayerGameData& record);
    void PayRewards(int gainedStars);
    /// Plays the story unless it has been told, marking it told; false when it had been.
    bool TryStory(const char* node);
    void OnMainMenu();
    void OnPlayAgain();
    void ReloadLevel();

    Dudu::MusicTrack music;
    Ref<ResultMessage> resultMessage;
    /// This play passed the level for the first time at its difficulty.
    bool wasFirstPass = false;

    LUM_TYPE(EscapeQuelmontCompleteGameState)
};

}
