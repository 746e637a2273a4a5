/*
 * Runs a game of waves in which creatures hunt players, who throw yarn to rescue them. The server
 * holds all positions and outcomes: players report where they stand and ask to pick up or throw,
 * and Tick turns that into landings, walks, pounces and new waves. A creature moves through the
 * states of `Doing`, with `busyUntil` timing the ones that last a set while. Creatures, yarn,
 * places and stats are shared by both paths, and StartGame must reset them before the first tick.
 */
#include "services/map_games/vorpuff_mania_rules.h"

#include <cmath>

namespace Services {

using namespace NetworkMessages_VorpuffMania;

namespace {

/// Creatures and yarn land this far inside the edge of the play area.
constexpr float YarnMargin = 1;
/// How far a creature wanders at a time, and how far it hops off a player.
constexpr float WanderLength = 3;
constexpr float HopLength = 2.5f;
/// A creature that walks at a player stops this far short of them, and pounces from there.
constexpr float StopShort = 2;
// A shorter walk is not started or sent, so a creature already about where it wants to be does not
// fidget.
constexpr float LeastWalk = 0.3f;
/// Seconds between two thoughts of a creature that stands or walks.
constexpr float LeastThought = 1.5f, MostThought = 3;

Vector2 ReadVorpuffPoint(const Value& point) {
    return {point["x"].AsFloat(), point["y"].AsFloat()};
}

// The values are matched to the members of VorpuffWave by position, so their order here must
// follow the struct's.
VorpuffWave ReadVorpuffWave(const Value& wave) {
    return {wave["m_BaseVorpuffs"].AsInt(),        wave["m_ExtraVorpuffsPerPlayer"].AsFloat(),
            wave["m_BaseInitialYarn"].AsInt(),     wave["m_ExtraInitialYarn"].AsFloat(),
            wave["m_BaseYarnPerInterval"].AsInt(), wave["m_ExtraYarnPerInterval"].AsFloat(),
            wave["m_YarnSpawnInterval"].AsFloat(), wave["m_TimeLimit"].AsFloat(),
            wave["m_BaseMaxYarn"].AsInt(),         wave["m_ExtraMaxYarnPerPlayer"].AsFloat()};
}

// Points from players pass through here before they are used. A NaN would slip through clamps and
// distance checks, as comparisons with it are false.
bool IsFinitePoint(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}

VorpuffManiaSettings VorpuffManiaSettings::Read(const MapGameDataFile& file) {
    VorpuffManiaSettings settings;
    settings.m_CinematicDuration = file.Require("m_CinematicDuration").AsFloat();
    settings.m_LargeCinematicDuration = file.Require("m_LargeCinematicDuration").AsFloat();
    const Value& area = file.Require("m_PlayArea");
    settings.m_PlayAreaCentre = ReadVorpuffPoint(area["m_Position"]);
    settings.m_PlayAreaSize = ReadVorpuffPoint(area["m_Scale"]);
    settings.m_PounceRange = file.Require("m_PounceRange").AsFloat();
    settings.m_LatchRadius = file.Require("m_LatchRadius").AsFloat();
    settings.m_LatchSeconds = file.Require("m_LatchSeconds").AsFloat();
    settings.m_PounceCooldown = file.Require("m_PounceCooldown").AsFloat();
    settings.m_SafeSeconds = file.Require("m_SafeSeconds").AsFloat();
    settings.m_ChaseRange = file.Require("m_ChaseRange").AsFloat();
    settings.m_RescueRadius = file.Require("m_RescueRadius").AsFloat();
    settings.m_MaxThrowDistance = file.Require("m_MaxThrowDistance").AsFloat();
    settings.m_ThrowSpeed = file.Require("m_ThrowSpeed").AsFloat();
    settings.m_MinThrowDuration = file.Require("m_MinThrowDuration").AsFloat();
    settings.m_WavePause = file.Require("m_WavePause").AsFloat();
    for (const Value& wave : file.Require("m_Waves").AsList())
        settings.m_Waves.push_back(ReadVorpuffWave(wave));

    const std::string path = MapGameDataFile::PathOf(file.m_Type);
    if (settings.m_Waves.empty())
        throw std::runtime_error(fmt::format("{}: there are no waves", path));
    // An interval of 0 would drop yarn on each tick, and a first wave without creatures would
    // count as cleared at once, since AllRescued is true for an empty list.
    for (const VorpuffWave& wave : settings.m_Waves) {
        if (wave.m_TimeLimit <= 0 || wave.m_YarnSpawnInterval <= 0 || wave.m_BaseVorpuffs < 1)
            throw std::runtime_error(fmt::format(
                "{}: every wave needs a Vorpuff, a time limit and a yarn interval", path));
    }
    // The area must be wider than both margins together, or the lower bound in Keep would not lie
    // below the upper one. The throw speed is a divisor in FlightSeconds.
    if (settings.m_CinematicDuration < 0 || settings.m_LargeCinematicDuration < 0 ||
        settings.m_PlayAreaSize.x <= 2 * YarnMargin ||
        settings.m_PlayAreaSize.y <= 2 * YarnMargin || settings.m_ThrowSpeed <= 0 ||
        settings.m_MaxThrowDistance <= 0 || settings.m_RescueRadius <= 0 ||
        settings.m_LatchSeconds <= 0)
        throw std::runtime_error(
            fmt::format("{}: the play area, times, speeds and distances must be above 0", path));
    return settings;
}

VorpuffManiaRules::VorpuffManiaRules()
    : VorpuffManiaRules(
          VorpuffManiaSettings::Read(MapGameDataFile::Get(MapGameType::ZQVU_VORPUFFMANIA))) {}

VorpuffManiaRules::VorpuffManiaRules(VorpuffManiaSettings settings)
    : m_Settings(std::move(settings)) {
    // Repeats the check for settings that did not come through Read. Without a wave Tick would not
    // get past its early return, and the round would not end.
    if (m_Settings.m_Waves.empty())
        throw std::runtime_error("Vorpuff mania has no waves");
}

// The first player is covered by `base`, and the extra is for each one after. With a base of 3, an
// extra of 0.5 and 4 players, 1.5 rounds to 2 and the count is 5. No players count as no others,
// which keeps the unsigned subtraction from wrapping.
int VorpuffManiaRules::CountFor(int base, float extraPerPlayer, size_t players) {
    const size_t others = players > 0 ? players - 1 : 0;
    return std::max(0, base + int(std::lround(extraPerPlayer * float(others))));
}

// Short throws take the least duration: at speed 10 and a least duration of 0.5, a throw of 3
// takes 0.5 seconds and one of 8 takes 0.8.
float VorpuffManiaRules::FlightSeconds(float distance) const {
    return std::max(distance / m_Settings.m_ThrowSpeed, m_Settings.m_MinThrowDuration);
}

void VorpuffManiaRules::StartGame(MapGameRound& round) {
    m_Creatures.clear();
    m_Yarn.clear();
    m_Places.clear();
    m_Stats.clear();
    // Fixed for the whole round, so players who leave do not make later waves smaller.
    m_Players = std::max<size_t>(1, round.GetParticipants().size());
    for (const uint32_t player : round.GetParticipants())
        m_Stats[player] = {};
    m_WavesSent = 0;
    // The first wave comes when the cinematic ends; from 10 players on that is the large one.
    m_NextWaveAt =
        m_Players >= 10 ? m_Settings.m_LargeCinematicDuration : m_Settings.m_CinematicDuration;
    m_NextYarnAt = 0;
    // No end is known until SpawnWave sends the last wave and sets it.
    m_EndAt = std::numeric_limits<float>::infinity();
    m_Cleared = false;
    m_NextCreature = m_NextYarn = 0;
}

// Gives the longest the round can last: a cinematic of 6 and waves of 60 and 90 make 156. It must
// be asked after StartGame and before the first wave, because `m_NextWaveAt` moves on from the
// cinematic's end after that.
Bytes VorpuffManiaRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    float total = m_NextWaveAt;
    for (const VorpuffWave& wave : m_Settings.m_Waves)
        total += wave.m_TimeLimit;
    return ToWire(VorpuffStartGameModel{int32_t(std::lround(total))});
}

// Pulls a point to the nearest one inside the margin. An area 20 wide around 0 allows -9 to 9.
Vector2 VorpuffManiaRules::Keep(Vector2 point) const {
    const Vector2 half = m_Settings.m_PlayAreaSize * 0.5f - Vector2{YarnMargin, YarnMargin};
    const Vector2 centre = m_Settings.m_PlayAreaCentre;
    return {std::clamp(point.x, centre.x - half.x, centre.x + half.x),
            std::clamp(point.y, centre.y - half.y, centre.y + half.y)};
}

// Scales two draws between -1 and 1 to the same bounds that Keep uses, so the point needs no
// further clamping.
Vector2 VorpuffManiaRules::RandomPoint(Engine::RandomGenerator& random) const {
    const Vector2 half = m_Settings.m_PlayAreaSize * 0.5f - Vector2{YarnMargin, YarnMargin};
    return m_Settings.m_PlayAreaCentre + Vector2{float(random.NextDouble() * 2 - 1) * half.x,
                                                 float(random.NextDouble() * 2 - 1) * half.y};
}

// Empty until the player first reports a position, and again once they have left.
std::optional<Vector2> VorpuffManiaRules::PlaceOf(uint32_t player) const {
    const auto found = m_Places.find(player);
    return found == m_Places.end() ? std::nullopt : std::optional{found->second};
}

bool VorpuffManiaRules::IsLatchedOn(uint32_t player) const {
    return std::ranges::any_of(m_Creatures, [player](const Creature& creature) {
        return creature.doing == Doing::Latched && creature.player == player;
    });
}

// Looks at the creatures of all waves so far: those left over from an earlier wave must be rescued
// too before the current one counts as cleared.
bool VorpuffManiaRules::AllRescued() const {
    return std::ranges::all_of(
        m_Creatures, [](const Creature& creature) { return creature.doing == Doing::Rescued; });
}

// Adds the balls to `m_Yarn` and returns what the message needs to show them. Adding may move the
// list's storage, so no reference to a ball may be held across this call.
std::vector<YarnAgentModel> VorpuffManiaRules::DropYarn(MapGameRound& round, int count) {
    std::vector<YarnAgentModel> dropped;
    for (int index = 0; index < count; ++index) {
        Ball ball{fmt::format("y{}", m_NextYarn++), RandomPoint(round.GetRandom())};
        // Copies the id before the ball is moved into the list on the next step.
        dropped.push_back({ball.id, ball.position});
        m_Yarn.push_back(std::move(ball));
    }
    return dropped;
}

// Sends creatures and first yarn together in one message. It runs when the previous wave's time is
// up or its pause after clearing is over, and leaves older creatures and balls in play.
void VorpuffManiaRules::SpawnWave(MapGameRound& round) {
    const VorpuffWave& wave = m_Settings.m_Waves[m_WavesSent++];
    const float now = round.GetGameTime();
    VorpuffNextWaveModel model{int32_t(std::lround(wave.m_TimeLimit)), {}, {}};
    const int creatures = CountFor(wave.m_BaseVorpuffs, wave.m_ExtraVorpuffsPerPlayer, m_Players);
    for (int index = 0; index < creatures; ++index) {
        Creature creature{fmt::format("v{}", m_NextCreature++), RandomPoint(round.GetRandom())};
        creature.destination = creature.position;
        creature.busyUntil = now + SpawnSeconds;
        model.m_Vorpuffs.push_back({creature.id, creature.position});
        m_Creatures.push_back(std::move(creature));
    }
    model.m_Yarn =
        DropYarn(round, CountFor(wave.m_BaseInitialYarn, wave.m_ExtraInitialYarn, m_Players));
    m_NextYarnAt = now + wave.m_YarnSpawnInterval;
    // Each wave but the last sets the time of its successor; the last sets the end of the round.
    if (m_WavesSent < m_Settings.m_Waves.size())
        m_NextWaveAt = now + wave.m_TimeLimit;
    else
        m_EndAt = now + wave.m_TimeLimit;
    // The new creatures are still to be rescued, and this also lets the extra yarn fall again.
    m_Cleared = false;
    round.SendToParticipants(VORPUFFMANIA_SPAWN_NEXT_WAVE.ToClient(model));
}

void VorpuffManiaRules::DropExtraYarn(MapGameRound& round) {
    const VorpuffWave& wave = CurrentWave();
    // Adds to the planned time instead of the current one, so late ticks do not stretch the
    // rhythm.
    m_NextYarnAt += wave.m_YarnSpawnInterval;
    const int most = CountFor(wave.m_BaseMaxYarn, wave.m_ExtraMaxYarnPerPlayer, m_Players);
    // Only balls lying loose count against the maximum; those held, in flight or used up do not.
    const int free = int(std::ranges::count_if(
        m_Yarn, [](const Ball& ball) { return !ball.gone && !ball.flying && ball.holder == 0; }));
    // With a maximum of 8, 6 loose balls and 4 per interval, 2 are dropped. With more loose balls
    // than the maximum the result is negative and nothing is sent.
    const int count = std::min(
        CountFor(wave.m_BaseYarnPerInterval, wave.m_ExtraYarnPerInterval, m_Players), most - free);
    if (count > 0)
        round.SendToParticipants(VORPUFFMANIA_SPAWN_YARN.ToClient({DropYarn(round, count)}));
}

// Settles the balls whose flight is over. Throw has already set `position` to the landing point,
// so the distance is measured from there, and one ball can rescue several creatures.
void VorpuffManiaRules::LandYarn(MapGameRound& round) {
    const float now = round.GetGameTime();
    for (Ball& ball : m_Yarn) {
        if (!ball.flying || now < ball.landsAt)
            continue;
        ball.flying = false;
        VorpuffRescueModel rescue{ball.id, {}};
        for (Creature& creature : m_Creatures) {
            // Creatures still landing cannot be hit. One that is latched can, and its rescue also
            // frees the player it sat on.
            if (creature.doing == Doing::Rescued || creature.doing == Doing::Landing ||
                Vector2::Distance(creature.position, ball.position) > m_Settings.m_RescueRadius)
                continue;
            creature.doing = Doing::Rescued;
            creature.player = 0;
            rescue.m_VorpuffId.push_back(creature.id);
        }
        // A ball that missed lies where it fell, for anyone to pick up again.
        if (rescue.m_VorpuffId.empty())
            continue;
        // A ball that rescued something is used up but stays in the list, where the other methods
        // skip it.
        ball.gone = true;
        if (const auto thrower = m_Stats.find(ball.thrower); thrower != m_Stats.end()) {
            // Three creatures saved by one ball add 3 to `saves` but 1 to `hits`, which keeps the
            // accuracy in GetResults at 100 or below.
            thrower->second.saves += int(rescue.m_VorpuffId.size());
            ++thrower->second.hits;
        }
        round.SendToParticipants(VORPUFFMANIA_SAVE_VORPUFFS.ToClient(rescue));
    }
}

// Starts a leap at a player, or a plain hop when `player` is 0. The creature keeps its old
// position until RunCreatures lands it at `busyUntil`.
void VorpuffManiaRules::Pounce(MapGameRound& round, Creature& creature, Vector2 to,
                               uint32_t player) {
    const Vector2 from = creature.position;
    creature.doing = Doing::Pouncing;
    creature.destination = Keep(to);
    creature.player = player;
    creature.busyUntil = round.GetGameTime() + PounceSeconds;
    round.SendToParticipants(
        VORPUFFMANIA_VORPUFF_POUNCE.ToClient({creature.id, from, creature.destination}));
}

void VorpuffManiaRules::LetGo(MapGameRound& round, Creature& creature) {
    // Must come before Pounce, which overwrites `creature.player`. The player is then left out of
    // Think's search for a while, so the creature cannot turn straight back on them.
    if (const auto stats = m_Stats.find(creature.player); stats != m_Stats.end())
        stats->second.safeUntil = round.GetGameTime() + m_Settings.m_SafeSeconds;
    const float degrees = float(round.GetRandom().Next(360));
    Pounce(round, creature, creature.position + Vector2{HopLength, 0}.Rotated(degrees), 0);
}

// Picks the nearest player who can be hunted, then pounces, walks or does nothing. Walks are
// gathered in `walks` for one shared message, while a pounce is sent at once.
void VorpuffManiaRules::Think(MapGameRound& round, Creature& creature, VorpuffUpdateModel& walks) {
    const float now = round.GetGameTime();
    // 0 stands for nobody, here as in `creature.player`.
    uint32_t nearest = 0;
    float distance = std::numeric_limits<float>::infinity();
    for (const uint32_t player : round.GetParticipants()) {
        const std::optional<Vector2> place = PlaceOf(player);
        const auto stats = m_Stats.find(player);
        if (!place || (stats != m_Stats.end() && now < stats->second.safeUntil))
            continue;
        if (const float to = Vector2::Distance(creature.position, *place); to < distance) {
            nearest = player;
            distance = to;
        }
    }
    // Tested before the thinking time, so a creature pounces as soon as someone is in range and
    // its cooldown is over, even in the middle of a walk.
    if (nearest != 0 && distance <= m_Settings.m_PounceRange && now >= creature.nextPounce)
        return Pounce(round, creature, m_Places[nearest], nearest);
    if (now < creature.nextThink)
        return;
    Engine::RandomGenerator& random = round.GetRandom();
    // The random part keeps creatures from deciding in step: a draw of 0.5 gives 2.25 seconds.
    creature.nextThink =
        now + LeastThought + float(random.NextDouble()) * (MostThought - LeastThought);
    Vector2 destination;
    if (nearest != 0 && distance <= m_Settings.m_ChaseRange) {
        const Vector2 place = m_Places[nearest];
        // Measures from the player back towards the creature. With the player at 0 and the
        // creature at 6 on a line, it walks to 2; one that stands closer than 2 backs off to that
        // distance.
        destination = place + (creature.position - place).Normalized() * StopShort;
    } else {
        destination = creature.position + Vector2{WanderLength, 0}.Rotated(float(random.Next(360)));
    }
    destination = Keep(destination);
    // Leaves the state as it is, so a creature already walking goes on to its earlier destination.
    if (Vector2::Distance(destination, creature.position) < LeastWalk)
        return;
    creature.doing = Doing::Walking;
    creature.destination = destination;
    walks.m_VorpuffUpdates.push_back({creature.id, destination});
}

// Advances each creature by one tick. In the switch, `continue` ends a creature's turn, while
// `break` goes on to Think, so only those that stand, walk or have just come down make decisions.
void VorpuffManiaRules::RunCreatures(MapGameRound& round, float seconds) {
    const float now = round.GetGameTime();
    VorpuffUpdateModel walks;
    for (Creature& creature : m_Creatures) {
        switch (creature.doing) {
        case Doing::Rescued:
            continue;
        case Doing::Landing:
            if (now < creature.busyUntil)
                continue;
            creature.doing = Doing::Standing;
            break;
        case Doing::Walking:
            creature.position =
                Vector2::MoveTowards(creature.position, creature.destination, WalkSpeed * seconds);
            // The walk ends only on exact equality, so the last step has to yield the destination
            // itself.
            if (creature.position == creature.destination)
                creature.doing = Doing::Standing;
            break;
        case Doing::Pouncing: {
            if (now < creature.busyUntil)
                continue;
            creature.position = creature.destination;
            // Set on a hit and a miss alike, and before Think runs below, so the cooldown already
            // holds there.
            creature.nextPounce = now + m_Settings.m_PounceCooldown;
            const std::optional<Vector2> place = PlaceOf(creature.player);
            const auto stats = m_Stats.find(creature.player);
            // Judged by where the player stands at landing, not at take-off, so stepping out of
            // the latch radius dodges the leap. A hop has player 0 and fails the first test.
            if (creature.player != 0 && round.IsParticipant(creature.player) && place &&
                Vector2::Distance(*place, creature.position) <= m_Settings.m_LatchRadius &&
                stats != m_Stats.end() && now >= stats->second.safeUntil) {
                creature.doing = Doing::Latched;
                // From here on `busyUntil` means the end of the latch.
                creature.busyUntil = now + m_Settings.m_LatchSeconds;
                ++stats->second.timesHit;
                round.SendToParticipants(
                    VORPUFFMANIA_ENSNARE_PLAYER.ToClient({creature.id, creature.player}));
                continue;
            }
            creature.doing = Doing::Standing;
            creature.player = 0;
            break;
        }
        case Doing::Latched: {
            const std::optional<Vector2> place = PlaceOf(creature.player);
            // A latched creature travels with its player, so yarn must land near the player to
            // rescue it.
            if (place)
                creature.position = *place;
            // Lets go when the time is up and also when the player is gone, as nobody would be
            // left to follow.
            if (!place || !round.IsParticipant(creature.player) || now >= creature.busyUntil)
                LetGo(round, creature);
            continue;
        }
        case Doing::Standing:
            break;
        }
        Think(round, creature, walks);
    }
    if (!walks.m_VorpuffUpdates.empty())
        round.SendToParticipants(VORPUFFMANIA_VORPUFF_UPDATE.ToClient(walks));
}

// The order matters: a due wave comes before its yarn, and balls land before creatures move, so a
// creature rescued in this tick can no longer pounce or latch.
void VorpuffManiaRules::Tick(MapGameRound& round, float seconds) {
    const float now = round.GetGameTime();
    if (now >= m_EndAt)
        return round.EndGame();
    if (m_WavesSent < m_Settings.m_Waves.size() && now >= m_NextWaveAt)
        SpawnWave(round);
    // Nothing is in play during the cinematic, and an empty creature list would otherwise pass for
    // a cleared wave.
    if (m_WavesSent == 0)
        return;
    if (!m_Cleared && now >= m_NextYarnAt)
        DropExtraYarn(round);
    LandYarn(round);
    RunCreatures(round, seconds);
    if (m_Cleared || !AllRescued())
        return;
    m_Cleared = true;
    // Clearing a wave can only bring the next one forward. With a pause of 5 and the next wave due
    // at 90, clearing at 60 moves it to 65, while clearing at 88 leaves it at 90.
    if (m_WavesSent < m_Settings.m_Waves.size())
        m_NextWaveAt = std::min(m_NextWaveAt, now + m_Settings.m_WavePause);
    else
        m_EndAt = std::min(m_EndAt, now + m_Settings.m_WavePause);
}

void VorpuffManiaRules::PickUp(MapGameRound& round, uint32_t senderId,
                               const YarnPickupModel& asked) {
    // A player holds one ball at a time and cannot pick any up while a creature is latched on
    // them.
    if (asked.m_PlayerId != senderId || IsLatchedOn(senderId) ||
        std::ranges::any_of(
            m_Yarn, [senderId](const Ball& ball) { return !ball.gone && ball.holder == senderId; }))
        return;
    const auto ball = std::ranges::find(m_Yarn, asked.m_YarnId, &Ball::id);
    // A ball in flight has no holder either, so `flying` needs its own test.
    if (ball == m_Yarn.end() || ball->gone || ball->flying || ball->holder != 0)
        return;
    // The ball's position is not updated while it is carried; Throw and OnPlayerLeft take the
    // player's place instead.
    ball->holder = senderId;
    round.SendToParticipants(VORPUFFMANIA_PICKUP_YARN.ToClient({ball->id, senderId}));
}

void VorpuffManiaRules::Throw(MapGameRound& round, uint32_t senderId, const YarnThrowModel& asked) {
    // The model names the thrower by their networked object, which the server does not keep:
    // the connection says who throws.
    const auto ball = std::ranges::find(m_Yarn, asked.m_YarnId, &Ball::id);
    if (ball == m_Yarn.end() || ball->gone || ball->holder != senderId ||
        !IsFinitePoint(asked.m_EndPos))
        return;
    // Prefers the place the server last heard of, then the start in the message, and last the spot
    // where the ball lay.
    Vector2 from = ball->position;
    if (const std::optional<Vector2> place = PlaceOf(senderId))
        from = *place;
    else if (IsFinitePoint(asked.m_StartPos))
        from = asked.m_StartPos;
    // Shortens a throw that is too long but keeps its direction: with a maximum of 10, a target 25
    // away becomes a point 10 away.
    const Vector2 to =
        from + Vector2::ClampLength(asked.m_EndPos - from, m_Settings.m_MaxThrowDistance);
    // Clearing the holder frees the player for another ball, while `flying` keeps this one from
    // being picked up before LandYarn settles it.
    ball->holder = 0;
    ball->thrower = senderId;
    ball->flying = true;
    // The landing point is stored at once, although the ball is still on its way until `landsAt`.
    ball->position = to;
    ball->landsAt = round.GetGameTime() + FlightSeconds(Vector2::Distance(from, to));
    ++m_Stats[senderId].throws;
    round.SendToParticipants(
        VORPUFFMANIA_THROW_YARN.ToClient({ball->id, asked.m_PlayerId, from, to}));
}

void VorpuffManiaRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                  const IncomingMessage& message) {
    if (message.Tag == VORPUFFMANIA_UPDATE_PLAYER_POSITION.Tag) {
        const auto report = message.GetModel<VorpuffPlayerUpdateModel>();
        if (report.m_PlayerId == senderId && IsFinitePoint(report.m_Position))
            m_Places[senderId] = report.m_Position;
    } else if (message.Tag == VORPUFFMANIA_PICKUP_YARN.Tag) {
        // Positions are taken from the start, so the creatures know where players are when the
        // first wave lands, but yarn can be picked up only after that wave was sent.
        if (m_WavesSent > 0)
            PickUp(round, senderId, message.GetModel<YarnPickupModel>());
    } else if (message.Tag == VORPUFFMANIA_THROW_YARN.Tag) {
        Throw(round, senderId, message.GetModel<YarnThrowModel>());
    }
}

void VorpuffManiaRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    // What they held falls where they last stood; the creatures on them hop off at the next tick.
    const std::optional<Vector2> place = PlaceOf(playerId);
    for (Ball& ball : m_Yarn) {
        if (ball.gone || ball.holder != playerId)
            continue;
        ball.holder = 0;
        if (place)
            ball.position = Keep(*place);
    }
    // Comes last, since the place was needed for the ball above. Its absence is what makes
    // RunCreatures release the creatures latched on this player.
    m_Places.erase(playerId);
}

// Fills four lists in step, so the same index means the same player in each.
Bytes VorpuffManiaRules::GetResults(MapGameRound& round) {
    VorpuffEndGameModel end;
    for (const uint32_t player : round.GetParticipants()) {
        const Stats& stats = m_Stats[player];
        end.m_PlayerIds.push_back(player);
        end.m_Score.push_back(stats.saves);
        // Hits per throw as a rounded percentage: 2 of 3 gives 67. A player who threw nothing gets
        // 0, which avoids dividing by zero.
        end.m_Accuracy.push_back(
            stats.throws > 0 ? int32_t(std::lround(100.0 * stats.hits / stats.throws)) : 0);
        end.m_TimesHit.push_back(stats.timesHit);
    }
    return ToWire(end);
}

}
