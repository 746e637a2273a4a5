/*
 * Referees the falling cheese: it lays out the starting ring, gives the clients one seed, relays a
 * player's first crush report and decides when the round ends. StartGame resets the state and
 * fills the settings that GetStartSettings later serialises, so it has to run first. The set of
 * crushed players is shared by the message, departure and end checks, while Tick watches only the
 * clock.
 */
#include "services/map_games/falling_cheese_rules.h"

#include <numbers>

namespace Services {

using namespace NetworkMessages_HoleySwissCheese;

FallingCheeseArena FallingCheeseArena::Read(const MapGameDataFile& file) {
    FallingCheeseArena settings{file.Require("m_CinematicDuration").AsFloat(),
                                file.Require("m_Duration").AsFloat(),
                                file.Require("m_PlayerSpawnRadius").AsFloat()};
    // A cinematic or a ring radius of exactly 0 passes; only the playing time must be strictly
    // positive.
    if (settings.m_CinematicDuration < 0 || settings.m_Duration <= 0 ||
        settings.m_PlayerSpawnRadius < 0)
        throw std::runtime_error(fmt::format("{}: the times and the radius must be above 0",
                                             MapGameDataFile::PathOf(file.m_Type)));
    return settings;
}

FallingCheeseRules::FallingCheeseRules()
    : FallingCheeseRules(FallingCheeseArena::Read(MapGameDataFile::Get(MapGameType::PLST_CHEESE))) {
}

FallingCheeseRules::FallingCheeseRules(FallingCheeseArena settings) : m_Settings(settings) {}

void FallingCheeseRules::StartGame(MapGameRound& round) {
    m_Crushed.clear();
    m_Start = {};
    const size_t players = round.GetParticipants().size();
    for (size_t index = 0; index < players; ++index) {
        const double angle = 2 * std::numbers::pi * double(index) / double(players);
        // A lone player stands at the centre. Four players on a radius of 1.5 get 0, 90, 180 and
        // 270 degrees, so the second stands at about (0, 1.5).
        const float radius = players == 1 ? 0 : m_Settings.m_PlayerSpawnRadius;
        m_Start.PlayerSpawnPositions.push_back(
            {radius * float(std::cos(angle)), radius * float(std::sin(angle))});
    }
}

Bytes FallingCheeseRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    return ToWire(m_Start);
}

void FallingCheeseRules::OnPlayStarted(MapGameRound& round) {
    round.SendToAll(HOLEYSWISSCHEESE_INIT_CHEESE.ToClient(round.GetRandom().Next()));
}

void FallingCheeseRules::Tick(MapGameRound& round, float seconds) {
    if (round.GetGameTime() >= m_Settings.m_CinematicDuration + m_Settings.m_Duration)
        round.EndGame();
}

void FallingCheeseRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                   const IncomingMessage& message) {
    // The insert fails for a player already in the set, so a repeated report is neither relayed
    // nor counted again.
    if (message.Tag != HOLEYSWISSCHEESE_CRUSH_PLAYER.Tag || !m_Crushed.insert(senderId).second)
        return;
    round.SendToOthers(senderId, HOLEYSWISSCHEESE_CRUSH_PLAYER.ToClient(senderId));
    EndIfNobodyStands(round);
}

void FallingCheeseRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    m_Crushed.erase(playerId);
    EndIfNobodyStands(round);
}

void FallingCheeseRules::EndIfNobodyStands(MapGameRound& round) {
    // With no participants the condition holds as well, which ends an empty round.
    if (std::ranges::all_of(round.GetParticipants(),
                            [&](uint32_t player) { return m_Crushed.contains(player); }))
        round.EndGame();
}

}
