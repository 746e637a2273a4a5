/*
 * Links the server's trivia messages to what the island shows: answer zones, HUD, sounds, score
 * and leaderboard. The handler turns inbound messages into calls on the game and sends back the
 * index of the local player's answer. During play the nearest zone is looked up each frame and
 * sent when it changes. No answer is judged here: the server's verdict raises the local score,
 * from which tokens and experience are worked out, while the end message fills the leaderboard and
 * decides the trophy. Settings have to arrive before the game starts, because the HUD sizes its
 * icon row by the question count.
 */
#include "world/map_games/trivia/trivia_game.h"

#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_manager.h"
#include "world/map_games/trivia/trivia_hud.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_BK_Trivia, World::MapGameBase,
             Fields(m_AnswerZones, m_AnswerZoneColliders, m_Questions, m_TimeToAnswer,
                    m_TimeBetweenQuestions, m_NumQuestionsToAsk, m_TokensPerCorrectAnswer,
                    m_XPPerCorrectAnswer, m_SpeechBubble, m_SpeechText, m_UI, m_NewQuestionSFX,
                    m_CountdownSFX, m_AnswerRevealSFX, m_AnswerRevealBuildupSFX))
LUM_DESCRIBE(World::BK_TriviaCollider, Engine::Behaviour,
             Fields(isMaskCollider, isFirstMaskCollider, NumTriggersOverlapping))

namespace World {

using namespace NetworkMessages_Trivia;

namespace {

constexpr const char* PerfectScoreTrophy = "BRKV_PERFECT_SCORE";
constexpr const char* UnknownPlayerName = "Player";

}

// The network side

Network_TriviaHandler::Network_TriviaHandler(Ref<MapGame_BK_Trivia> mapGame) : m_MapGame(mapGame) {
    // Whatever is registered here must be removed in ClearMessages, or a message could reach a
    // handler whose game is gone.
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(TRIVIA_BETWEEN_QUESTION, this,
                              &Network_TriviaHandler::Handle_Answer_Response);
    inbound.AddMessageHandler(TRIVIA_NEXT_QUESTION, this,
                              &Network_TriviaHandler::Handle_Next_Question);
    NetworkMapGameHandler::AddMapGameHandler(GameType, this);
}

void Network_TriviaHandler::ClearMessages() {
    NetworkMapGameHandler::RemoveMapGameHandler(GameType);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(TRIVIA_BETWEEN_QUESTION);
    inbound.RemoveMessageHandler(TRIVIA_NEXT_QUESTION);
}

void Network_TriviaHandler::Start_Enroll(const BeginEnrollModel& model) {
    // Applied before enrolment begins, so the times and the question count are in place for the
    // pregame and the start.
    m_MapGame->ApplySettings(FromWire<TriviaSettingsModel>(model.m_Settings));
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(GameType, model.m_TimeToStart);
}

void Network_TriviaHandler::Start_Game(const BeginMapGameModel& model) {
    const auto question = model.GetModelSettings<TriviaQuestionModel>();
    // The first question travels with the start message and not as TRIVIA_NEXT_QUESTION, so it
    // gets index 0 here. Players who are not enrolled are not shown it.
    if (model.m_IsEnrolled)
        m_MapGame->SetNextQuestion({0, question});
}

void Network_TriviaHandler::End_Game(const EndMapGameModel& model) {
    // Handled while this is still the current game, since ApplyStatistics asks whether the local
    // player is enrolled.
    m_MapGame->ApplyStatistics(model.GetModelResults<TriviaEndModel>().m_Results);
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
}

void Network_TriviaHandler::Send_Answer_Question(int index) {
    NetworkManager::Instance()->SendNetworkMessage(TRIVIA_ANSWER_QUESTION, index);
}

void Network_TriviaHandler::Handle_Answer_Response(const BoolModel& result) {
    m_MapGame->QuestionResult(result);
}

void Network_TriviaHandler::Handle_Next_Question(const TriviaNextQuestionModel& model) {
    m_MapGame->SetNextQuestion(model);
}

// The game

void MapGame_BK_Trivia::OnStart() {
    MapGameBase::OnStart();
    // The constructor registers for messages, so they can arrive from this point on.
    m_NetworkHandler = std::make_unique<Network_TriviaHandler>(this);
}

void MapGame_BK_Trivia::OnDestroy() {
    MapGameBase::OnDestroy();
    // Must happen before the game's unique_ptr frees the handler, as the registrations refer to
    // it.
    if (m_NetworkHandler)
        m_NetworkHandler->ClearMessages();
}

int MapGame_BK_Trivia::NumberOfQuestions() const {
    // A missing list counts as 0 questions, so the HUD builds no icons. With 3 questions listed
    // and 5 to ask, the result is 3.
    const int listed = m_Questions ? m_Questions->NumQuestions() : 0;
    return std::min(listed, m_NumQuestionsToAsk);
}

void MapGame_BK_Trivia::SyncSettings(MapGameState state, float timeToStart, float currentTime,
                                     const Bytes& settings) {
    MapGameBase::SyncSettings(state, timeToStart, currentTime, settings);
    // FromWire throws before ApplySettings runs, so unreadable settings leave the earlier times
    // and count as they were, and the base class's sync stands.
    try {
        // The server's count rules the icons, the statistics and the trophy.
        ApplySettings(FromWire<TriviaStateModel>(settings));
    } catch (const WireError& fault) {
        Log::Warning("[MapGame_BK_Trivia] The room's trivia settings cannot be read: {}",
                     fault.what());
    }
}

void MapGame_BK_Trivia::ApplySettings(const TriviaSettingsModel& model) {
    m_TimeToAnswer = float(model.m_TimeToAnswer);
    m_TimeBetweenQuestions = float(model.m_TimeBetweenQuestions);
    m_NumQuestionsToAsk = model.m_QuestionCount;
}

void MapGame_BK_Trivia::DoStartPregame() {
    Log::Info("[VYX_NETWORK] Pre game Trivia");
    MapGameBase::DoStartPregame();
    if (m_UI) {
        m_UI->StartPreGame();
        m_UI->SetTimer(TimeUntilStart());
    }
}

void MapGame_BK_Trivia::DoStartGame() {
    MapGameBase::DoStartGame();
    // Players who only watch stop here: this call gives them no quiz HUD and no answer zones.
    if (!IsLocalPlayerEnrolled())
        return;
    if (m_UI)
        m_UI->StartGame();
    SetZonesActive(true);
    // Reset at the start and not in CleanupMapGame, so the token and experience methods can still
    // read the score after cleanup.
    m_LocalPlayerScore = 0;
}

void MapGame_BK_Trivia::CleanupMapGame() {
    MapGameBase::CleanupMapGame();
    // No zone has index -1, so the first zone found in the next game counts as a change and is
    // sent, even if it equals the last answer of this one.
    m_LocalPlayerAnswer = -1;
    StopAllRoutines();
    if (m_UI)
        m_UI->EndGame();
    if (m_Questions)
        m_Questions->ResetAskedQuestions();
    SetZonesActive(false);
    m_CurrentQuestionCount = 0;
}

void MapGame_BK_Trivia::SetZonesActive(bool active) {
    for (const Ref<SceneObject>& zone : m_AnswerZones) {
        if (zone)
            zone->SetActive(active);
    }
    if (m_AnswerZoneColliders)
        m_AnswerZoneColliders->SetActive(active);
}

void MapGame_BK_Trivia::OnFrame() {
    MapGameBase::OnFrame();
    if (m_GameState == MapGameState::PLAYING && IsLocalPlayerEnrolled())
        UpdateAnswer();
}

int MapGame_BK_Trivia::NearestAnswer() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const Ref<SceneObject> root = local ? local->GetVisualRoot() : nullptr;
    // Without a player or a visual root there is no position to measure from. UpdateAnswer takes
    // -1 to mean that the last answer stands.
    if (!root)
        return -1;
    const Vector3 position = root->GetPosition();
    int nearest = -1;
    float best = 0;
    for (size_t index = 0; index < m_AnswerZones.size(); ++index) {
        // An empty entry is passed over but keeps its place, because the index itself is sent as
        // the answer.
        if (!m_AnswerZones[index])
            continue;
        const float distance = Vector3::Distance(position, m_AnswerZones[index]->GetPosition());
        // The first zone present is taken at any distance, so best needs no large starting value.
        // The strict comparison keeps the earlier zone on a tie: distances 4, 2, 2 give index 1.
        if (nearest == -1 || distance < best) {
            nearest = int(index);
            best = distance;
        }
    }
    return nearest;
}

void MapGame_BK_Trivia::UpdateAnswer() {
    const int answer = NearestAnswer();
    // Sending only on a change saves a message per frame. The last answer is kept from one
    // question to the next.
    if (answer == -1 || answer == m_LocalPlayerAnswer)
        return;
    m_LocalPlayerAnswer = answer;
    Network_TriviaHandler::Send_Answer_Question(answer);
}

void MapGame_BK_Trivia::SetNextQuestion(const TriviaNextQuestionModel& model) {
    m_CurrentQuestion = TriviaQuestion::FromModel(model.m_Question);
    // Counted from zero: Start_Game passes 0 for the first question, and the HUD uses the number
    // as an index into its icons.
    m_CurrentQuestionCount = model.m_Index;
    if (m_UI)
        m_UI->DisplayQuestion(m_TimeToAnswer, model.m_Index, m_CurrentQuestion);
    PlaySound(m_NewQuestionSFX);
    PlaySound(m_CountdownSFX);
}

void MapGame_BK_Trivia::QuestionResult(bool result) {
    if (m_UI)
        m_UI->ResolveQuestion(result);
    PlaySound(m_AnswerRevealSFX);
    // This tally is the basis for the pay. The leaderboard and the trophy use the count from the
    // server's results instead.
    if (result)
        ++m_LocalPlayerScore;
}

void MapGame_BK_Trivia::ApplyStatistics(const std::vector<TriviaResultsModel>& results) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    std::vector<LeaderboardEntry> entries;
    int localCount = 0;
    for (const TriviaResultsModel& result : results) {
        // A player who has left the island is not found, yet the result still gets its row under
        // the fallback name.
        const Ref<IslandPlayer> player =
            players ? players->GetIslandPlayerByOwnerID(result.m_PlayerId) : nullptr;
        const int right = result.GetAnswerResult();
        entries.push_back({player ? player->m_PlayerName : UnknownPlayerName, std::to_string(right),
                           float(right)});
        // Testing player first matters when both refs are null: they would compare equal, and a
        // stranger's result would be taken for the local one.
        if (player && player == local)
            localCount = right;
    }
    // Incorrect answers are the total less the right ones, so a question left unanswered counts as
    // incorrect. With 3 right out of 5, the screen shows 3 and 2.
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries),
        {fmt::format("<b>Correct Answers:</b> {}", localCount),
         fmt::format("<b>Incorrect Answers:</b> {}", m_NumQuestionsToAsk - localCount)});
    TellPlayerTheirScore(localCount);
    // A local player missing from the results keeps a count of 0, which falls short of any
    // positive number of questions. The enrolment test bars those who only watched.
    if (localCount == m_NumQuestionsToAsk && IsLocalPlayerEnrolled())
        Hub::TrophyProgress::Set(PerfectScoreTrophy, 1);
}

void MapGame_BK_Trivia::TellPlayerTheirScore(int score) {
    AnnounceToEnrolledPlayers(fmt::format("You got {} answers correct! Well done!", score));
}

void MapGame_BK_Trivia::Announce(const std::string& message) {
    if (m_SpeechBubble)
        m_SpeechBubble->SetActive(true);
    if (m_SpeechText)
        m_SpeechText->SetText(message);
}

void MapGame_BK_Trivia::HideAnnouncement() {
    // The text stays in the hidden bubble; Announce replaces it when the bubble is next shown.
    if (m_SpeechBubble)
        m_SpeechBubble->SetActive(false);
}

int MapGame_BK_Trivia::GetTokensEarnt() const {
    // The fraction is cut off, not rounded. At 2.5 tokens an answer, 3 right answers make 7.5 and
    // pay 7; at the default of 5 they pay 15.
    return int(m_TokensPerCorrectAnswer * float(m_LocalPlayerScore));
}

int MapGame_BK_Trivia::GetExperienceEarnt() const {
    return int(m_XPPerCorrectAnswer * float(m_LocalPlayerScore));
}

void MapGame_BK_Trivia::PlaySound(const Ref<Hub::SoundDefinition>& sound) const {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    if (sound && audio)
        audio->PlaySound(sound);
}

}
