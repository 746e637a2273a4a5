#pragma once

#include "engine/base/value.h"
#include "minigames/host/mini_game_type.h"

namespace Minigames {

/// What the hub hands a game at launch: the data that the game saved last time.
class MinigameInputData {
public:
    static constexpr const char* VYX_PREFS_MINIGAME_SAVES = "MinigameSaves";
    static constexpr const char* TIMES_PLAYED_KEY = "timesPlayed";

    MinigameInputData();
    /// Reads the entry of that save id now.
    explicit MinigameInputData(const std::string& a_minigameKey);

    ValueMap GetSavedData() const;
    int GetTimesPlayed() const;
    void IncrementTimesPlayed();

private:
    std::shared_ptr<ValueMap> m_SavedData;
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

    MinigameOutputData();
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
    void SetScore(int score);
    void SetMedal(MinigameMedal medal);
    void SetStars(int stars);
    void SetMessage(std::string message);
    bool HasScore() const;
    bool HasMedal() const;
    bool HasStars() const;
    bool HasMessage() const;
    /// Whether the round won nothing: no star, or no medal and the game's word in its place.
    bool IsLost() const;

    ValueMap GetOutputData() const;
    ValueMap GetSavedData() const;
    void SetOutputValue(const std::string& key, Value value);
    void SetSavedValue(const std::string& key, Value value);

    void IncrementTimesPlayed();
    /// Replaces this game's entry of "MinigameSaves".
    void SaveData() const;

private:
    std::string m_minigameKey;
    std::shared_ptr<ValueMap> m_outputData;
    std::shared_ptr<ValueMap> m_SavedData;
};

}
