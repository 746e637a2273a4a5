/*
 * Keeps the board in the device settings alone, with no copy in memory: saving reads the list,
 * puts the entry in and writes the places back, and clearing deletes them. Reading stops at the
 * first place without a score key, so the places must be filled from 1 on without gaps. One
 * instance, made on demand, is kept across scenes.
 */
#include "minigames/arcade_runners/haunted_house/high_scores.h"

#include "engine/platform/device_settings.h"

LUM_DESCRIBE_RECORD(ArcadeRunners::HauntedHouse::Scores, Fields(score, name))
LUM_DESCRIBE(ArcadeRunners::HauntedHouse::HighScoreManager, Engine::Behaviour)

namespace ArcadeRunners::HauntedHouse {
namespace {

std::string ScoreKey(int place) {
    return fmt::format("HighScore{}score", place);
}

std::string NameKey(int place) {
    return fmt::format("HighScore{}name", place);
}

}

Ref<HighScoreManager> HighScoreManager::Instance() {
    // The pointer returned below is set by OnCreate, not by this method.
    if (!m_instance)
        SceneObject::Create("HighScoreManager")->AddComponent<HighScoreManager>();
    return m_instance;
}

void HighScoreManager::OnCreate() {
    Scenes::Keep(GetObject());
    if (m_instance && m_instance != this) {
        Destroy(GetObject());
        return;
    }
    m_instance = this;
}

void HighScoreManager::OnDestroy() {
    // The settings go to storage as the program ends.
    if (m_instance == this)
        DeviceSettings::Flush();
}

std::vector<Scores> HighScoreManager::GetHighScore() const {
    std::vector<Scores> list;
    for (int place = 1; place <= LeaderboardLength && DeviceSettings::Has(ScoreKey(place)); ++place)
        list.push_back(
            {DeviceSettings::GetInt(ScoreKey(place)), DeviceSettings::GetText(NameKey(place))});
    return list;
}

void HighScoreManager::SaveHighScore(const std::string& name, int score) {
    std::vector<Scores> list = GetHighScore();
    const Scores entry{score, name};
    // The loop below reads a place before it checks the length, so an empty board needs its own
    // case.
    if (list.empty()) {
        list.push_back(entry);
    } else {
        // With 50 and 30 on the board, a new 40 goes in at place 2, while a new 30 passes both and
        // is appended as third.
        for (int place = 1;; ++place) {
            if (list[place - 1].score < score) {
                list.insert(list.begin() + (place - 1), entry);
                break;
            }
            if (place < LeaderboardLength && place == int(list.size())) {
                list.push_back(entry);
                break;
            }
            if (place + 1 > LeaderboardLength || place + 1 > int(list.size()))
                break;
        }
    }
    // Inserting into a full board makes eleven entries; the limit leaves the last one unwritten.
    for (int place = 1; place <= std::min(int(list.size()), LeaderboardLength); ++place) {
        DeviceSettings::SetText(NameKey(place), list[place - 1].name);
        DeviceSettings::SetInt(ScoreKey(place), list[place - 1].score);
    }
}

void HighScoreManager::ClearLeaderBoard() {
    // The length is taken before anything is deleted, since a read after the first deletion would
    // find an empty board.
    const int length = int(GetHighScore().size());
    for (int place = 1; place <= length; ++place) {
        DeviceSettings::Delete(NameKey(place));
        DeviceSettings::Delete(ScoreKey(place));
    }
}

}
