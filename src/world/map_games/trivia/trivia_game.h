#pragma once

#include "network/wire/map_games/trivia_messages.h"
#include "world/map_games/map_game_base.h"
#include "world/map_games/trivia/trivia_question.h"

namespace Engine {
class Text;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

class MapGame_BK_Trivia;
class MapGame_UI_Trivia;

/// Trivia's side of the server's messages.
class Network_TriviaHandler : public Tracked, public IMapGameHandler {
public:
    static constexpr MapGameType GameType = MapGameType::BRKW_TRIVIA;

    explicit Network_TriviaHandler(Ref<MapGame_BK_Trivia> mapGame);
    void ClearMessages();

    void Start_Enroll(const BeginEnrollModel& model) override;
    void Start_Game(const BeginMapGameModel& model) override;
    void End_Game(const EndMapGameModel& model) override;
    static void Send_Answer_Question(int index);

private:
    void Handle_Answer_Response(const BoolModel& result);
    void Handle_Next_Question(const TriviaNextQuestionModel& model);

    Ref<MapGame_BK_Trivia> m_MapGame;
};

/// The quiz played by walking: a participant answers by standing nearest to an answer's zone. The
/// server asks, times and judges; the game shows it and pays for each right answer.
class MapGame_BK_Trivia : public MapGameBase {
public:
    MapGameType GameType() const override { return MapGameType::BRKW_TRIVIA; }
    /// The smaller of the list's length and the number to ask.
    int NumberOfQuestions() const;

    void SyncSettings(MapGameState state, float timeToStart, float currentTime,
                      const Bytes& settings) override;
    void ApplySettings(const TriviaSettingsModel& model);
    void SetNextQuestion(const TriviaNextQuestionModel& model);
    void QuestionResult(bool result);
    void ApplyStatistics(const std::vector<TriviaResultsModel>& results);
    void TellPlayerTheirScore(int score);

    int GetLocalPlayerScore() const { return m_LocalPlayerScore; }
    int GetNumQuestionsToAsk() const { return m_NumQuestionsToAsk; }
    float GetTimeToAnswer() const { return m_TimeToAnswer; }
    float GetTimeBetweenQuestions() const { return m_TimeBetweenQuestions; }
    int GetCurrentQuestionCount() const { return m_CurrentQuestionCount; }
    const TriviaQuestion& GetCurrentQuestion() const { return m_CurrentQuestion; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void DoStartPregame() override;
    void DoStartGame() override;
    void CleanupMapGame() override;
    void Announce(const std::string& message) override;
    void HideAnnouncement() override;
    int GetTokensEarnt() const override;
    int GetExperienceEarnt() const override;

private:
    /// The answer whose zone is nearest to the local player; the earlier letter of equals.
    int NearestAnswer() const;
    void UpdateAnswer();
    void SetZonesActive(bool active);
    void PlaySound(const Ref<Hub::SoundDefinition>& sound) const;

    std::vector<Ref<SceneObject>> m_AnswerZones;
    Ref<SceneObject> m_AnswerZoneColliders;
    Ref<BRKW_TriviaQuestionList> m_Questions;
    float m_TimeToAnswer = 15;
    float m_TimeBetweenQuestions = 10;
    int m_NumQuestionsToAsk = 5;
    float m_TokensPerCorrectAnswer = 5;
    float m_XPPerCorrectAnswer = 10;
    Ref<SceneObject> m_SpeechBubble;
    Ref<Text> m_SpeechText;
    Ref<MapGame_UI_Trivia> m_UI;
    Ref<Hub::SoundDefinition> m_NewQuestionSFX, m_CountdownSFX, m_AnswerRevealSFX,
        m_AnswerRevealBuildupSFX;

    TriviaQuestion m_CurrentQuestion;
    int m_CurrentQuestionCount = 0;
    std::unique_ptr<Network_TriviaHandler> m_NetworkHandler;
    int m_LocalPlayerAnswer = -1;
    int m_LocalPlayerScore = 0;

    LUM_TYPE(MapGame_BK_Trivia)
};

/// A volume of the answer zones. It reacts to nothing: the nearest zone is the answer.
class BK_TriviaCollider : public Behaviour {
    bool isMaskCollider = false;
    bool isFirstMaskCollider = false;
    int NumTriggersOverlapping = 0;

    LUM_TYPE(BK_TriviaCollider)
};

}
