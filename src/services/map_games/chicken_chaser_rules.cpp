/*
 * Runs the chicken yard: waves of chickens come out of their coops, flee from nearby players and
 * are rescued when they enter the rescue bounds. Each tick first checks the time limit, then
 * spawns the waves that are due, then moves and steers the chickens that are out and rescues those
 * in the pen. Steering knows the players only by the positions they last reported through
 * `OnMessage`. Clients are sent destinations rather than a stream of positions, so a chicken costs
 * traffic only when its course changes.
 */
#include "services/map_games/chicken_chaser_rules.h"

namespace Services {

using namespace NetworkMessages_ChickenChaser;

namespace {

/// Chickens keep this far inside the fence and off the blockers.
constexpr float Margin = 0.6f;
/// How far out of its coop a chicken first runs.
constexpr float FirstRun = 2.5f;
/// A player nearer than this counts as this near, so that one who stands on a chicken does not
/// throw it across the yard.
constexpr float Nearest = 0.5f;
/// A destination that moves less than this is not sent again.
constexpr float Resend = 0.75f;
// A chicken this close to its destination is at rest and may wander.
constexpr float ArriveDistance = 0.1f;
/// The most that two players' pushes may differ from their sum and still count.
constexpr float MostAngle = 120;
/// A chicken at rest thinks of wandering about once in this many ticks.
constexpr int WanderTicks = 20;

}

ChickenChaserSettings ChickenChaserSettings::Read(const MapGameDataFile& file) {
    ChickenChaserSettings settings{
        file.Require("m_GameTime").AsFloat(), file.Require("m_FleeRadius").AsFloat(),
        file.Require("m_ChickenSpeed").AsFloat(), file.Require("m_ComingOutDelay").AsFloat()};
    // Only the delay may be 0; the chickens of a coop then all come out at once.
    if (settings.m_GameTime <= 0 || settings.m_FleeRadius <= 0 || settings.m_ChickenSpeed <= 0 ||
        settings.m_ComingOutDelay < 0)
        throw std::runtime_error(fmt::format("{}: the times, radius and speed must be above 0",
                                             MapGameDataFile::PathOf(file.m_Type)));
    return settings;
}

ChickenChaserRules::ChickenChaserRules()
    : ChickenChaserRules(
          ChickenChaserSettings::Read(MapGameDataFile::Get(MapGameType::ZQVU_CHICKENCHASER)),
          MapDataModel::Get(), SpawnWaves::Get()) {}

ChickenChaserRules::ChickenChaserRules(ChickenChaserSettings settings, MapDataModel map,
                                       WavesModel waves)
    : m_Settings(settings), m_Map(std::move(map)), m_Waves(std::move(waves)) {
    if (m_Map.m_SpawnPositions.empty())
        throw std::runtime_error("The chicken yard has no coops");
    for (const WaveModel& wave : m_Waves.m_Waves) {
        // `SpawnWave` uses these numbers as indexes without a check, so a bad one is refused here.
        for (const int coop : wave.m_SpawnerIndex) {
            if (coop < 0 || coop >= int(m_Map.m_SpawnPositions.size()))
                throw std::runtime_error(
                    fmt::format("A wave names coop {}, which is not there", coop));
        }
        if (wave.m_SpawnerIndex.empty() && wave.m_BaseChickenCount > 0)
            throw std::runtime_error("A wave of chickens names no coop");
    }
}

void ChickenChaserRules::StartGame(MapGameRound& round) {
    m_Chickens.clear();
    m_NextWave = 0;
    m_NextId = 0;
    m_Players.clear();
    m_Rescued.clear();
    m_RescuedCount = 0;
    for (const uint32_t player : round.GetParticipants())
        m_Rescued[player] = 0;
}

Bytes ChickenChaserRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    return ToWire(ChickenChaserStartModel{m_Settings.m_GameTime});
}

bool ChickenChaserRules::Inside(const VolumeModel& volume, Vector2 point, float margin) {
    const Vector2 half = volume.m_Scale * 0.5f + Vector2{margin, margin};
    return std::abs(point.x - volume.m_Position.x) <= half.x &&
           std::abs(point.y - volume.m_Position.y) <= half.y;
}

// Clamps the point to the yard less its margin, then takes the blockers one by one, each working
// on the point as the one before left it.
Vector2 ChickenChaserRules::Keep(Vector2 point) const {
    const VolumeModel& yard = m_Map.m_MapBounds;
    const Vector2 half = yard.m_Scale * 0.5f - Vector2{Margin, Margin};
    point.x = std::clamp(point.x, yard.m_Position.x - half.x, yard.m_Position.x + half.x);
    point.y = std::clamp(point.y, yard.m_Position.y - half.y, yard.m_Position.y + half.y);
    for (const VolumeModel& blocker : m_Map.m_Blockers) {
        if (!Inside(blocker, point, Margin))
            continue;
        // Out by the nearest side.
        const Vector2 offset = point - blocker.m_Position;
        const Vector2 half = blocker.m_Scale * 0.5f + Vector2{Margin, Margin};
        // Compares how far the point is from the edge on each axis. With a half size of 2.6 by 1.6
        // and an offset of (2, 0.5), 0.6 is left on x and 1.1 on y, so x moves to the edge at 2.6.
        if (half.x - std::abs(offset.x) < half.y - std::abs(offset.y))
            point.x = blocker.m_Position.x + (offset.x < 0 ? -half.x : half.x);
        else
            point.y = blocker.m_Position.y + (offset.y < 0 ? -half.y : half.y);
    }
    return point;
}

void ChickenChaserRules::SpawnWave(MapGameRound& round, const WaveModel& wave) {
    const int players = std::max(1, int(round.GetParticipants().size()));
    // The base count is for one player: a base of 5 with 2 extra makes 9 chickens for three
    // players.
    const int count = wave.m_BaseChickenCount + wave.m_ExtraChickensPerPlayer * (players - 1);
    NextWaveModel model;
    std::map<int, int> fromCoop;
    for (int index = 0; index < count; ++index) {
        // Deals the chickens out in turn: a wave that names coops 2 and 0 uses 2, 0, 2, 0 and so
        // on.
        const int coop = wave.m_SpawnerIndex[index % wave.m_SpawnerIndex.size()];
        const Vector2 door = m_Map.m_SpawnPositions[coop];
        const Vector2 inward = (m_Map.m_MapBounds.m_Position - door).Normalized();
        // Spreads the chickens of one coop to both sides of the line from its door to the middle
        // of the yard.
        const float turn = float(round.GetRandom().Next(-40, 41));
        Chicken chicken;
        chicken.id = m_NextId++;
        chicken.position = door;
        chicken.destination = Keep(door + inward.Rotated(turn) * FirstRun);
        // Counts per coop, so chickens queue only behind those from the same door. With a delay of
        // 0.5 they leave after 0, 0.5 and 1 second. `Tick` leaves a chicken alone until `outAt`,
        // and clients get the same delay in the message.
        const float delay = m_Settings.m_ComingOutDelay * float(fromCoop[coop]++);
        chicken.outAt = round.GetGameTime() + delay;
        model.m_Chickens.push_back(
            {chicken.id, chicken.position, chicken.destination, delay, coop});
        m_Chickens.push_back(std::move(chicken));
    }
    if (!model.m_Chickens.empty())
        round.SendToAll(CHICKENCHASER_SPAWN_NEXT_WAVE.ToClient(model));
}

// Picks where the chicken should go and returns true when clients must be told. A push from
// players comes first, then a flight still running, and wandering only for a chicken at rest.
bool ChickenChaserRules::Steer(Chicken& chicken, float now, Engine::RandomGenerator& random) {
    Vector2 push;
    std::vector<Vector2> pushes;
    for (const auto& [player, position] : m_Players) {
        const Vector2 away = chicken.position - position;
        const float distance = away.Length();
        if (distance > m_Settings.m_FleeRadius)
            continue;
        // `Tick` reads these times to decide who is credited with a rescue.
        chicken.nearBy[player] = now;
        // A player exactly on the chicken gives no direction and would divide by zero, so a fixed
        // one stands in.
        const Vector2 direction = distance > 0.001f ? away / distance : Vector2{0, 1};
        // The push fades with distance: 1 at a distance of 2, and 4 at 0.5 or nearer.
        pushes.push_back(direction * (2 / std::max(distance, Nearest)));
        push += pushes.back();
    }
    // Players on opposite sides hold it still between them but for the strongest side.
    Vector2 kept;
    // Needs a second pass, because each push is compared with the finished sum. Pushes of (4, 0)
    // and (-1, 0) add up to (3, 0); the second points 180 degrees away from that and is dropped,
    // which leaves (4, 0).
    for (const Vector2 one : pushes) {
        if (Vector2::Angle(push, one) <= MostAngle)
            kept += one;
    }
    Vector2 wanted = chicken.destination;
    if (!pushes.empty() && kept.SquaredLength() > 0) {
        // Remembered so that the chicken runs on for `FleeSeconds` after the players have dropped
        // back.
        chicken.fleeing = kept;
        chicken.fleeUntil = now + FleeSeconds;
        // A stronger push sets a farther destination, not a higher speed, which `Move` takes from
        // the settings.
        wanted = chicken.position + kept * StepLength;
    } else if (now < chicken.fleeUntil) {
        wanted = chicken.position + chicken.fleeing * StepLength;
    } else if (Vector2::Distance(chicken.position, chicken.destination) < ArriveDistance) {
        // Now and then it wanders off, but never into the pen: only the players herd it there.
        if (random.Next(WanderTicks) == 0 && random.NextDouble() < WanderChance) {
            const float degrees = float(random.Next(360));
            const Vector2 wander = chicken.position + Vector2{1, 0}.Rotated(degrees) * StepLength;
            // Tests the point after `Keep`, since that is where the chicken would really go.
            if (!Inside(m_Map.m_RescueBounds, Keep(wander), Margin * 2))
                wanted = wander;
        }
    }
    wanted = Keep(wanted);
    // `destination` is what clients were last sent, as it changes only along with a message. Small
    // shifts are therefore measured from that point and add up until they are worth sending.
    if (Vector2::Distance(wanted, chicken.destination) < Resend)
        return false;
    chicken.destination = wanted;
    return true;
}

void ChickenChaserRules::Move(Chicken& chicken, float seconds) const {
    chicken.position = Vector2::MoveTowards(chicken.position, chicken.destination,
                                            m_Settings.m_ChickenSpeed * seconds);
}

void ChickenChaserRules::Tick(MapGameRound& round, float seconds) {
    const float now = round.GetGameTime();
    // Comes first, so the tick that reaches the limit spawns, moves and rescues nothing.
    if (now >= m_Settings.m_GameTime)
        return round.EndGame();
    // A loop, because one long tick can pass the start of several waves. Waves are taken in list
    // order, so one that is not yet due holds back those after it.
    while (m_NextWave < m_Waves.m_Waves.size() &&
           now >= m_Waves.m_Waves[m_NextWave].m_WaveStartTime)
        SpawnWave(round, m_Waves.m_Waves[m_NextWave++]);

    UpdateChickenDestinationsModel moves;
    for (Chicken& chicken : m_Chickens) {
        if (chicken.rescued || now < chicken.outAt)
            continue;
        // Moves towards the destination clients already know before a new one is chosen, so the
        // position sent with an update is the current one.
        Move(chicken, seconds);
        if (Steer(chicken, now, round.GetRandom()))
            moves.m_Updates.push_back({chicken.id, chicken.position, chicken.destination});
        if (!Inside(m_Map.m_RescueBounds, chicken.position))
            continue;
        // Takes the chicken out of later ticks, so it is counted once.
        chicken.rescued = true;
        ++m_RescuedCount;
        RescueChickenModel rescue{chicken.id, {}};
        // Each player who was near it within `CreditSeconds` gets the whole chicken: two herders
        // gain 1 each while the total rises by 1. The list may also be empty.
        for (const auto& [player, when] : chicken.nearBy) {
            if (now - when <= CreditSeconds && round.IsParticipant(player)) {
                rescue.m_PlayerGainsId.push_back(player);
                ++m_Rescued[player];
            }
        }
        round.SendToAll(CHICKENCHASER_RESCUE_CHICKEN.ToClient(rescue));
    }
    if (!moves.m_Updates.empty())
        round.SendToAll(CHICKENCHASER_UPDATE_CHICKEN_DESTINATION.ToClient(moves));
    // `all_of` is true for an empty list, so without the check for chickens a round that has
    // spawned none would end here.
    if (m_NextWave == m_Waves.m_Waves.size() && !m_Chickens.empty() &&
        std::ranges::all_of(m_Chickens, &Chicken::rescued))
        round.EndGame();
}

void ChickenChaserRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                   const IncomingMessage& message) {
    if (message.Tag != CHICKENCHASER_UPDATE_PLAYER_POSITION.Tag)
        return;
    const auto report = message.GetModel<UpdatePlayerInfluenceModel>();
    // Players report only for themselves. A NaN would pass the radius test in `Steer`, where
    // comparing with it is false, and spoil the sum of pushes.
    if (report.m_PlayerId == senderId && std::isfinite(report.m_Position.x) &&
        std::isfinite(report.m_Position.y))
        m_Players[senderId] = report.m_Position;
}

void ChickenChaserRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    // Ends this player's push on the chickens. Times left in `nearBy` earn nothing, as `Tick`
    // credits participants only.
    m_Players.erase(playerId);
}

// The total need not match the sum of the players' gains, since a shared rescue counts for each of
// them and one with nobody near for none.
Bytes ChickenChaserRules::GetResults(MapGameRound& round) {
    ChickenChaserEndModel end{m_RescuedCount, {}};
    for (const uint32_t player : round.GetParticipants())
        end.m_PlayerResults.push_back({player, m_Rescued[player]});
    return ToWire(end);
}

}
