/*
 * Runs a round in which two teams carry hot dogs of their own kind, with the server's list of hot
 * dogs as the record of who holds what. StartGame deals the teams, spawn places and hot dogs, and
 * OnPlayStarted sends the positions once the start message is out. Ticks then move the free hot
 * dogs between rests and runs, while players' messages take, drop or deliver them. A hot dog's
 * index in the list is its id on the wire and a holder of 0 means free, so the list must keep its
 * size and order throughout a round.
 */
#include "services/map_games/hot_dog_scramble_rules.h"

#include <numbers>

namespace Services {

using namespace NetworkMessages_HotDogScramble;

namespace {

Vector2 ReadPair(const MapGameDataFile& file, std::string_view key) {
    const Value& value = file.Require(key);
    if (!value.IsList() || value.AsList().size() != 2)
        throw std::runtime_error(
            fmt::format("{}: {} must be two numbers", MapGameDataFile::PathOf(file.m_Type), key));
    return {value.AsList()[0].AsFloat(), value.AsList()[1].AsFloat()};
}

/// Keeps hot dogs off the fence.
constexpr float ScrambleMargin = 0.05f;

Vector2 ClampToPlayfield(Vector2 fraction) {
    return {std::clamp(fraction.x, ScrambleMargin, 1 - ScrambleMargin),
            std::clamp(fraction.y, ScrambleMargin, 1 - ScrambleMargin)};
}

}

HotDogScrambleArena HotDogScrambleArena::Read(const MapGameDataFile& file) {
    HotDogScrambleArena settings{ReadPair(file, "m_Origin"),
                                 file.Require("m_CinematicDuration").AsFloat(),
                                 file.Require("m_Duration").AsFloat(),
                                 ReadPair(file, "m_PlayfieldBounds"),
                                 file.Require("m_HotdogsPerKind").AsInt(),
                                 file.Require("m_HotdogSpeed").AsFloat(),
                                 ReadPair(file, "m_RestTime"),
                                 ReadPair(file, "m_RunLength")};
    // A range may start at 0 and may have equal ends, in which case Between gives a fixed value.
    const auto isRange = [](Vector2 range) { return range.x >= 0 && range.y >= range.x; };
    // MoveHotdog divides by the bounds and the speed, and ToPlayfield by the bounds, so a zero
    // must not get past here.
    if (settings.m_CinematicDuration < 0 || settings.m_Duration <= 0 ||
        settings.m_PlayfieldBounds.x <= 0 || settings.m_PlayfieldBounds.y <= 0 ||
        settings.m_HotdogsPerKind <= 0 || settings.m_HotdogSpeed <= 0 ||
        !isRange(settings.m_RestTime) || !isRange(settings.m_RunLength))
        throw std::runtime_error(fmt::format(
            "{}: the times, sizes, count and speed must be above 0, and each range in order",
            MapGameDataFile::PathOf(file.m_Type)));
    return settings;
}

HotDogScrambleRules::HotDogScrambleRules()
    : HotDogScrambleRules(
          HotDogScrambleArena::Read(MapGameDataFile::Get(MapGameType::VRNA_HOTDOGSCRAMBLE))) {}

HotDogScrambleRules::HotDogScrambleRules(HotDogScrambleArena settings) : m_Settings(settings) {}

float HotDogScrambleRules::Between(MapGameRound& round, Vector2 range) {
    // A draw of 0.5 on a rest of 0.8 to 2.5 gives 0.8 + 0.5 * 1.7 = 1.65 seconds.
    return range.x + float(round.GetRandom().NextDouble()) * (range.y - range.x);
}

// The host keeps one rules object per game and uses it again for later rounds, so the teams,
// scores, spawn places and hot dogs of the last round are all replaced here.
void HotDogScrambleRules::StartGame(MapGameRound& round) {
    const std::vector<uint32_t>& players = round.GetParticipants();
    m_IsMustard.clear();
    m_KetchupScore = m_MustardScore = 0;
    // Ketchup gathers on the left, mustard on the right, each team spread along its side.
    const auto ketchup = int(players.size() + 1) / 2;
    // Five players make three ketchup and two mustard, which matches the even and odd indexes
    // below.
    const auto mustard = int(players.size()) / 2;
    m_Start = {};
    m_Start.StompSeed = round.GetRandom().Next();
    for (size_t index = 0; index < players.size(); ++index) {
        const bool isMustard = index % 2 == 1;
        m_IsMustard[players[index]] = isMustard;
        // Dividing by the team's size plus one keeps everyone off the ends: three ketchup players
        // stand at 0.25, 0.5 and 0.75, two mustard players at about 0.33 and 0.67.
        const auto place = float(index / 2 + 1) / float((isMustard ? mustard : ketchup) + 1);
        // Pushed in enrolment order, the order of the participant list that the host puts in the
        // start message.
        m_Start.PlayerSpawnPositions.push_back({isMustard ? 0.85f : 0.15f, place});
    }

    // With 3 in the settings, one or two players get 3 of each kind, three or four get 4, and five
    // get 5.
    const int perKind = m_Settings.m_HotdogsPerKind + std::max(0, int(players.size()) - 1) / 2;
    m_Hotdogs.assign(size_t(perKind * 2), {});
    for (size_t id = 0; id < m_Hotdogs.size(); ++id) {
        Hotdog& hotdog = m_Hotdogs[id];
        hotdog.m_IsMustard = id % 2 == 1;
        hotdog.m_Position = ClampToPlayfield(
            {float(round.GetRandom().NextDouble()), float(round.GetRandom().NextDouble())});
        Rest(round, hotdog);
    }
}

Bytes HotDogScrambleRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    return ToWire(m_Start);
}

void HotDogScrambleRules::OnPlayStarted(MapGameRound& round) {
    HotDogScrambleInitializeHotdogsModel init;
    // The message carries no ids, so the positions must go out in id order.
    for (const Hotdog& hotdog : m_Hotdogs)
        init.m_Positions.push_back(hotdog.m_Position);
    round.SendToAll(HOTDOGSCRAMBLE_INITIALIZE_HOTDOGS.ToClient(init));
}

void HotDogScrambleRules::Rest(MapGameRound& round, Hotdog& hotdog) {
    hotdog.m_Running = false;
    hotdog.m_Timer = Between(round, m_Settings.m_RestTime);
}

void HotDogScrambleRules::Tick(MapGameRound& round, float seconds) {
    // The game clock already runs during the cinematic, so 11.7 and 120 seconds end play at 131.7.
    if (round.GetGameTime() >= m_Settings.m_CinematicDuration + m_Settings.m_Duration)
        return round.EndGame();
    for (int id = 0; id < int(m_Hotdogs.size()); ++id)
        MoveHotdog(round, id, seconds);
}

// Each free hot dog alternates between rest and run on one timer. A held one is skipped with its
// timer frozen; whatever frees it calls Rest, which starts the cycle afresh.
void HotDogScrambleRules::MoveHotdog(MapGameRound& round, int id, float seconds) {
    Hotdog& hotdog = m_Hotdogs[size_t(id)];
    if (hotdog.m_Holder != 0)
        return;
    // Time past zero is not carried over, so a rest of 0.85 seconds at ten ticks a second ends on
    // the ninth tick.
    hotdog.m_Timer -= seconds;
    if (hotdog.m_Timer > 0)
        return;
    if (hotdog.m_Running) {
        round.SendToAll(HOTDOGSCRAMBLE_HOTDOG_STOP_MOVING.ToClient(id));
        return Rest(round, hotdog);
    }
    const double angle = round.GetRandom().NextDouble() * 2 * std::numbers::pi;
    const float length = Between(round, m_Settings.m_RunLength);
    // The length is in units but positions are fractions, so each axis is scaled by its own bound:
    // on a 10 by 8 field, 4 units are 0.4 along x but 0.5 along z.
    const Vector2 step{float(std::cos(angle)) * length / m_Settings.m_PlayfieldBounds.x,
                       float(std::sin(angle)) * length / m_Settings.m_PlayfieldBounds.y};
    const Vector2 destination =
        ClampToPlayfield({hotdog.m_Position.x + step.x, hotdog.m_Position.y + step.y});
    // The clamp may have shortened the run, so its time comes from the distance really covered.
    // From x 0.9, a step of 0.4 stops at 0.95: 0.5 units, or 0.2 seconds at a speed of 2.5.
    const Vector2 run =
        Vector2::Scale({destination.x - hotdog.m_Position.x, destination.y - hotdog.m_Position.y},
                       m_Settings.m_PlayfieldBounds);
    hotdog.m_Running = true;
    hotdog.m_Timer = run.Length() / m_Settings.m_HotdogSpeed;
    // From here on the position is where the run ends, not where the hot dog is at the moment.
    hotdog.m_Position = destination;
    round.SendToAll(HOTDOGSCRAMBLE_HOTDOG_SET_DESTINATION.ToClient({id, destination}));
}

void HotDogScrambleRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                    const IncomingMessage& message) {
    switch (message.Tag) {
    case HOTDOGSCRAMBLE_PICKUP_HOTDOG.Tag:
        return Pickup(round, senderId, message.GetModel<HotDogScramblePickupHotdogModel>());
    case HOTDOGSCRAMBLE_DAZE_PLAYER.Tag:
    case HOTDOGSCRAMBLE_CRUSH_PLAYER.Tag:
        return Fall(round, senderId, message);
    case HOTDOGSCRAMBLE_DROPOFF_HOTDOG.Tag:
        return Deliver(round, senderId);
    default:
        return;
    }
}

// The pointer goes into m_Hotdogs, which only StartGame resizes. An id of 0 would match a free hot
// dog, so pass a real player's id.
HotDogScrambleRules::Hotdog* HotDogScrambleRules::HeldBy(uint32_t playerId) {
    const auto held = std::ranges::find(m_Hotdogs, playerId, &Hotdog::m_Holder);
    return held == m_Hotdogs.end() ? nullptr : &*held;
}

// The first valid claim wins. A later claim on the same hot dog changes nothing, but sends the
// room the present holder again.
void HotDogScrambleRules::Pickup(MapGameRound& round, uint32_t senderId,
                                 const HotDogScramblePickupHotdogModel& pickup) {
    const auto team = m_IsMustard.find(senderId);
    if (pickup.m_PlayerID != senderId || team == m_IsMustard.end() || pickup.m_HotdogID < 0 ||
        pickup.m_HotdogID >= int32_t(m_Hotdogs.size()))
        return;
    Hotdog& hotdog = m_Hotdogs[size_t(pickup.m_HotdogID)];
    // Refusing a second hot dog keeps HeldBy unambiguous, since it returns the first match.
    if (hotdog.m_Holder == 0 && hotdog.m_IsMustard == team->second && !HeldBy(senderId))
        hotdog.m_Holder = senderId;
    // A claim that nobody holds cannot be answered with a holder; the kind or a hot dog in hand
    // already refused it, which the claimant's own game does not let happen.
    if (hotdog.m_Holder != 0)
        round.SendToAll(
            HOTDOGSCRAMBLE_PICKUP_HOTDOG.ToClient({hotdog.m_Holder, pickup.m_HotdogID}));
}

Vector2 HotDogScrambleRules::ToPlayfield(Vector3 position) const {
    // The origin maps to 0.5 on both axes; 2.5 units to its right on a field 10 wide is 0.75. The
    // height is dropped, and the origin's y is compared with the world's z.
    return {(position.x - m_Settings.m_Origin.x) / m_Settings.m_PlayfieldBounds.x + 0.5f,
            (position.z - m_Settings.m_Origin.y) / m_Settings.m_PlayfieldBounds.y + 0.5f};
}

void HotDogScrambleRules::Fall(MapGameRound& round, uint32_t senderId,
                               const IncomingMessage& message) {
    const auto fall = message.GetModel<HotDogScrambleDazePlayerModel>();
    const Vector3 at = fall.m_Position;
    // A NaN would pass through std::clamp unchanged and stay in the dropped hot dog's position,
    // from which its next runs are worked out.
    if (fall.m_PlayerID != senderId || !std::isfinite(at.x) || !std::isfinite(at.y) ||
        !std::isfinite(at.z))
        return;
    if (Hotdog* dropped = HeldBy(senderId)) {
        dropped->m_Holder = 0;
        dropped->m_Position = ClampToPlayfield(ToPlayfield(at));
        Rest(round, *dropped);
    }
    // Sent on even when the player carried nothing, under the tag it came in with.
    round.SendToOthers(senderId, message.Tag == HOTDOGSCRAMBLE_DAZE_PLAYER.Tag
                                     ? HOTDOGSCRAMBLE_DAZE_PLAYER.ToClient(fall)
                                     : HOTDOGSCRAMBLE_CRUSH_PLAYER.ToClient(fall));
}

void HotDogScrambleRules::Deliver(MapGameRound& round, uint32_t senderId) {
    // Only the server's own record of the holder counts. Freeing the hot dog below means that a
    // repeated drop-off finds nothing and scores nothing. Pickup demands a team, so a holder's
    // team can always be looked up.
    Hotdog* delivered = HeldBy(senderId);
    if (!delivered)
        return;
    (m_IsMustard.at(senderId) ? m_MustardScore : m_KetchupScore) += 1;
    // Every client places the fresh hot dog of the same kind, in the same slot, from the seed.
    const int32_t seed = round.GetRandom().Next();
    Engine::RandomGenerator place(seed);
    // Two separate statements fix the order of the draws, x before z; swapping them would put the
    // hot dog somewhere other than where the seed puts it for the clients.
    const double x = place.NextDouble();
    const double z = place.NextDouble();
    delivered->m_Holder = 0;
    delivered->m_Position = ClampToPlayfield({float(x), float(z)});
    Rest(round, *delivered);
    round.SendToAll(HOTDOGSCRAMBLE_DROPOFF_HOTDOG.ToClient({senderId, seed}));
}

void HotDogScrambleRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    if (Hotdog* held = HeldBy(playerId)) {
        // No place comes with a departure, so the hot dog keeps the position it had when it was
        // taken, and its next run is reckoned from there.
        held->m_Holder = 0;
        Rest(round, *held);
    }
}

}
