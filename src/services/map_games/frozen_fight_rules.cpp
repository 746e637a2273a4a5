/*
 * Plans every snowball on the server and tells the clients in advance. Tick first checks whether
 * the fight is over and then lets ScheduleFromSpots fill the time up to the lead, while OnMessage
 * adds the throws that turned players ask for. Both paths go through Schedule, which marks the
 * spot busy so that its snowballs don't overlap. The map of turned players decides who may throw,
 * when the fight ends and what GetResults reports.
 */
#include "services/map_games/frozen_fight_rules.h"

#include <cmath>

namespace Services {

using namespace NetworkMessages_FrozenFight;

FrozenFightTimes FrozenFightTimes::Read(const MapGameDataFile& file) {
    FrozenFightTimes times{file.Require("m_CinematicDuration").AsFloat(),
                           file.Require("m_GameDuration").AsFloat(),
                           file.Require("m_ThrowLead").AsFloat(),
                           file.Require("m_FirstInterval").AsFloat(),
                           file.Require("m_LastInterval").AsFloat(),
                           file.Require("m_TileMovementPerSecond").AsFloat()};
    // The intervals must be positive because the loop in ScheduleFromSpots advances by them, and
    // the rolling speed because it is a divisor.
    if (times.m_CinematicDuration < 0 || times.m_GameDuration <= 0 || times.m_ThrowLead < 0 ||
        times.m_FirstInterval <= 0 || times.m_LastInterval <= 0 ||
        times.m_TileMovementPerSecond <= 0)
        throw std::runtime_error(fmt::format("{}: the durations and speeds must be above 0",
                                             MapGameDataFile::PathOf(file.m_Type)));
    return times;
}

FrozenFightRules::FrozenFightRules()
    : FrozenFightRules(
          FrozenFightTimes::Read(MapGameDataFile::Get(MapGameType::TLMR_FROZENFIGHT))) {}

FrozenFightRules::FrozenFightRules(FrozenFightTimes times) : m_Times(times) {}

// One more cell a side for about every five players, rounded to the nearest: 1 player gives 5, 8
// players give 2 + 5 = 7.
int FrozenFightRules::GridSizeFor(size_t players) {
    return int(std::lround(double(players) / 5.0)) + 5;
}

void FrozenFightRules::StartGame(MapGameRound& round) {
    const std::vector<uint32_t>& players = round.GetParticipants();
    m_GridSize = GridSizeFor(players.size());
    // Spots are numbered from 0 to three times the side less one, so a grid of 5 has 15. An end
    // time of 0 makes them all free at the start.
    m_SpotBusyUntil.assign(size_t(3 * m_GridSize), 0.0f);
    m_NextThrow = m_Times.m_CinematicDuration;
    m_Turned.clear();

    // Each player stands on a cell of their own, drawn at random: a grid always has more cells
    // than players.
    std::vector<int> cells(size_t(m_GridSize * m_GridSize));
    for (size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell] = int(cell);
    Engine::RandomGenerator& random = round.GetRandom();
    m_Settings.PlayerSpawnPositions.clear();
    const float half = float(m_GridSize) * 0.5f;
    for (size_t index = 0; index < players.size() && index < cells.size(); ++index) {
        // A partial shuffle: each step swaps one of the cells not yet drawn into place, so no two
        // players get the same cell.
        std::swap(cells[index], cells[index + size_t(random.Next(int(cells.size() - index)))]);
        // Two consecutive floats for each player, the column and then the row, measured from the
        // grid's centre to the cell's centre. On a grid of 5, cell 7 is column 2 and row 1, which
        // gives 0 and -1.
        m_Settings.PlayerSpawnPositions.push_back(float(cells[index] % m_GridSize) - half + 0.5f);
        m_Settings.PlayerSpawnPositions.push_back(float(cells[index] / m_GridSize) - half + 0.5f);
    }
}

Bytes FrozenFightRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    return ToWire(m_Settings);
}

// The range check comes first because the spot may come straight from a client's message. A spot
// is free again at the very moment its snowball ends.
bool FrozenFightRules::IsSpotFree(int spot, float now) const {
    return spot >= 0 && spot < int(m_SpotBusyUntil.size()) && m_SpotBusyUntil[size_t(spot)] <= now;
}

// Callers check that the spot is free beforehand. It counts as busy from now on, not just from the
// throw, so nobody else can take it during the lead.
void FrozenFightRules::Schedule(MapGameRound& round, ScheduledSnowballModel snowball) {
    m_SpotBusyUntil.at(snowball.m_Position) = snowball.m_EndTime;
    round.SendToAll(FROZENFIGHT_SCHEDULE_SNOWBALL.ToClient(snowball));
}

void FrozenFightRules::ScheduleFromSpots(MapGameRound& round) {
    const float now = round.GetGameTime();
    const float rollTime = float(m_GridSize) / m_Times.m_TileMovementPerSecond;
    // Plans every throw that falls within the lead. With the default times the first, at about
    // 13.5 seconds, is planned once the clock reaches about 11.5.
    while (m_NextThrow <= now + m_Times.m_ThrowLead) {
        // Gathered anew for each throw, since the one before has just taken a spot.
        std::vector<int> free;
        for (int spot = 0; spot < int(m_SpotBusyUntil.size()); ++spot) {
            if (IsSpotFree(spot, now))
                free.push_back(spot);
        }
        // A throw that is already overdue moves up to now, so a long tick doesn't set off a burst
        // of late snowballs.
        const float throwTime = std::max(m_NextThrow, now);
        // The throws come closer together as the fight goes on.
        const float progress = std::clamp(
            (throwTime - m_Times.m_CinematicDuration) / m_Times.m_GameDuration, 0.0f, 1.0f);
        // Halfway through the fight the default gap is 2.5 + (0.6 - 2.5) * 0.5 = 1.55 seconds.
        m_NextThrow = throwTime + m_Times.m_FirstInterval +
                      (m_Times.m_LastInterval - m_Times.m_FirstInterval) * progress;
        // The throw is dropped when every spot is busy. The next throw time has to be set before
        // this, or the loop would never end.
        if (free.empty())
            continue;
        const int spot = free[size_t(round.GetRandom().Next(int(free.size())))];
        Schedule(round, ScheduledSnowballModel(throwTime, throwTime + rollTime, uint8_t(spot)));
    }
}

void FrozenFightRules::Tick(MapGameRound& round, float seconds) {
    if (round.GetGameTime() >= m_Times.m_CinematicDuration + m_Times.m_GameDuration ||
        !AnyoneLeftStanding(round))
        return round.EndGame();
    ScheduleFromSpots(round);
}

void FrozenFightRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                 const IncomingMessage& message) {
    const float now = round.GetGameTime();
    if (message.Tag == FROZENFIGHT_SCHEDULE_SNOWBALL.Tag) {
        // A turned player asks for a spot; the times and the thrower are the server's.
        const ScheduledSnowballModel asked = message.GetModel<ScheduledSnowballModel>();
        if (!m_Turned.contains(senderId) || !IsSpotFree(asked.m_Position, now))
            return;
        // A request made during the cinematic is held back until its end at the earliest.
        const float throwTime = std::max(now + m_Times.m_ThrowLead, m_Times.m_CinematicDuration);
        Schedule(round,
                 ScheduledSnowballModel(
                     throwTime, throwTime + float(m_GridSize) / m_Times.m_TileMovementPerSecond,
                     asked.m_Position, senderId));
    } else if (message.Tag == FROZENFIGHT_PLAYER_SNOWED_IN.Tag) {
        // Players who have turned can no longer be snowed in, so their reports are dropped.
        if (!m_Turned.contains(senderId))
            round.RelayToParticipants(senderId, FROZENFIGHT_PLAYER_SNOWED_IN.ToClient(senderId));
    } else if (message.Tag == FROZENFIGHT_PLAYER_TURNED_GLACIMP.Tag) {
        // Only the first report counts: a later one neither changes the recorded time nor reaches
        // the others.
        if (m_Turned.try_emplace(senderId, Survived(now)).second)
            round.RelayToParticipants(senderId,
                                      FROZENFIGHT_PLAYER_TURNED_GLACIMP.ToClient(senderId));
    }
}

void FrozenFightRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    m_Turned.erase(playerId);
}

float FrozenFightRules::Survived(float gameTime) const {
    // Time is counted from the end of the cinematic, so whoever turns during it lasted 0 seconds.
    return std::max(0.0f, gameTime - m_Times.m_CinematicDuration);
}

bool FrozenFightRules::AnyoneLeftStanding(const MapGameRound& round) const {
    return std::ranges::any_of(round.GetParticipants(),
                               [this](uint32_t player) { return !m_Turned.contains(player); });
}

Bytes FrozenFightRules::GetResults(MapGameRound& round) {
    const float lasted = Survived(round.GetGameTime());
    FrozenFightResults results;
    // Players who never turned are credited with the whole fight up to now.
    for (const uint32_t player : round.GetParticipants()) {
        const auto turned = m_Turned.find(player);
        results.m_GlacimpTimes[player] = turned == m_Turned.end() ? lasted : turned->second;
    }
    return ToWire(results);
}

}
