#pragma once

#include "minigames/brinkwell/constellation/game_manager.h"

namespace Brinkwell::ConstellationNavigation {

/// Every constellation found: the medal by the par time, the saved progress, the trophies and
/// the pay; then at most one story, and the hub's result screen.
class ConstellationNavigationCompleteState : public ConstellationNavigationGameState {
public:
    static constexpr int Area = 0;

    Ref<Dudu::AudioChannel> musicAudioChannel;

    void Startup() override;
    void Shutdown() override;
    void AttemptPlayLevelCompleteStoryScene();
    void AttemptPlayGotGoldMedalStoryScene();
    void ShowResults();

    /// The medals that the attempt earns: the level's row when it passed within the par time.
    static int MedalsFor(const ConstellationNavigationDataAsset& data,
                         const ConstellationNavigationLevelData& level, DifficultyOption difficulty,
                         const ConstellationNavigationSessionData& session);
    /// Counts the play in the record and keeps the best time and the most medals; a first pass
    /// selects the next level. Whether this was the level's first pass at the difficulty.
    static bool RecordResult(ConstellationNavigationPlayerData& player,
                             const ConstellationNavigationDataAsset& data, int level,
                             DifficultyOption difficulty,
                             const ConstellationNavigationSessionData& session);
    /// Bronze, silver or gold by the difficulty, for a pass that earned medals; else none.
    static int MedalOf(DifficultyOption difficulty,
                       const ConstellationNavigationSessionData& session);
    /// Whether every level of the data, enabled or not, is passed at all three difficulties.
    static bool HasPassedEverything(const ConstellationNavigationPlayerData& player,
                                    const ConstellationNavigationDataAsset& data);

private:
    void Pay(bool isFirstPass, int medal);
    void PlayOnce(const char* nodeName);
    /// Replay: the same sky again at once.
    void OnReplay();
    /// Next: the level menu on the level to go on with, or, once every level of the difficulty
    /// is passed, the difficulty menu on the next difficulty.
    void OnNext();

    LUM_TYPE(ConstellationNavigationCompleteState)
};

}
