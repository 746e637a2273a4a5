#pragma once

#include "engine/engine.h"

namespace ArcadeRunners::HauntedHouse {

using namespace Lumtree;

/// One entry of the catching game's own board.
struct Scores {
    int score = 0;
    std::string name;

    bool operator==(const Scores&) const = default;

    LUM_RECORD(Scores)
};

/// The catching game's top ten on this device, in its key-value settings as "HighScore1score",
/// "HighScore1name" and so on, best first; the first place without a score ends the list. It lives
/// as long as the program does.
class HighScoreManager : public Behaviour {
public:
    static constexpr int LeaderboardLength = 10;

    /// Made on first use when there is none.
    static Ref<HighScoreManager> Instance();

    std::vector<Scores> GetHighScore() const;
    /// A score equal to one on the board goes below it; one that beats none of ten is left out.
    void SaveHighScore(const std::string& name, int score);
    void ClearLeaderBoard();

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<HighScoreManager> m_instance;

    LUM_TYPE(HighScoreManager)
};

}
