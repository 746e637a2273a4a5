#pragma once

#include "engine/base/value.h"
#include "minigames/host/mini_game_type.h"

namespace Minigames {

/// What the hub hands a game at launch: the data that the game saved last time.
class MinigameInputData {
public:
    static constexpr const char* VYX_PREFS_MINIGAME_SAVES = "MinigameSaves";
    static constexpr const char* TIMES_PLAYED_KEY = "timesPlayed";

    MinigameInputData() = default;
    /// Reads the entry of that save id now.
    explicit MinigameInputData(const std::string& a_minigameKey);

    ValueMap GetSavedData() const { return *m_SavedData; }
    int GetTimesPlayed() const;
    void IncrementTimesPlayed();

private:
    std::shared_ptr<ValueMap> m_SavedData = std::make_shared<ValueMap>();
};

/// The result of a round, and the data that the game wants saved. Copies share both.
class MinigameOutputData {
public:
    static constexpr const char* SCORE_KEY = "score";
    static constexpr const char* MEDAL_KEY = "medal";
    static constexpr const char* MESSAGE_KEY = "message";
    static constexpr const char* STARS_KEY = "stars";
    /// The row that tells the player what the round has won; the rewards card pays it out.
    static constexpr const char* TOKENS_WON_KEY = "Tokens won";

    MinigameOutputData() = default;
    /// With no result and no saved data.
    explicit MinigameOutputData(std::string a_minigameKey);
    /// The saved data starts from what is stored. The post-game screen lists the entries of
    /// `a_ouputData` as rows.
    MinigameOutputData(std::string a_minigameKey, int a_Score, MinigameMedal a_Medal,
                       ValueMap a_ouputData = {});

    int GetScore() const;
    MinigameMedal GetMedal() const;
    int GetStars() const;
    std::string GetMessage() const;
    void SetScore(int score) { SetOutputValue(SCORE_KEY, score); }
    void SetMedal(MinigameMedal medal) { SetOutputValue(MEDAL_KEY, int(medal)); }
    void SetStars(int stars) { SetOutputValue(STARS_KEY, stars); }
    void SetMessage(std::string message) { SetOutputValue(MESSAGE_KEY, std::move(message)); }
    bool HasScore() const { return m_outputData->contains(SCORE_KEY); }
    bool HasMedal() const { return m_outputData->contains(MEDAL_KEY); }
    bool HasStars() const { return m_outputData->contains(STARS_KEY); }
    bool HasMessage() const { return m_outputData->contains(MESSAGE_KEY); }
    /// Whether the round won nothing: no star, or no medal and the game's word in its place.
    bool IsLost() const;

    ValueMap GetOutputData() const { return *m_outputData; }
    ValueMap GetSavedData() const { return *m_SavedData; }
    void SetOutputValue(const std::string& key, Value value);
    void SetSavedValue(const std::string& key, Value value);

    void IncrementTimesPlayed();
    /// Replaces this game's entry of "MinigameSaves".
    void SaveData() const;

private:
    std::string m_minigameKey;
    std::shared_ptr<ValueMap> m_outputData = std::make_shared<ValueMap>();
    std::shared_ptr<ValueMap> m_SavedData = std::make_shared<ValueMap>();
};

}
