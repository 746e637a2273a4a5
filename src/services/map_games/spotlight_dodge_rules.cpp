/*
 * Keeps the dogs and spanners of a round on the server and settles who holds which. StartGame
 * empties the round's state, GetStartSettings places the players, and Tick then spawns things and
 * changes gates and lights by comparing the game time with the stored time of the last change.
 * OnMessage answers the players' claims on the same two lists, where `holder` ties a thing to a
 * player. The arena read from the data file stays unchanged through all of this.
 */
#include "services/map_games/spotlight_dodge_rules.h"

namespace Services {

using namespace NetworkMessages_SpotlightDodge;

namespace {

constexpr int FrontGate = 0, BackGate = 1;
// How many gates of each kind stand open while the difficulty is below 1; ChooseGates counts down
// from here.
constexpr int FrontGatesOpen = 2, BackGatesOpen = 3;

std::vector<Vector2> ReadPositions(const Value& list) {
    std::vector<Vector2> positions;
    for (const Value& position : list.AsList())
        positions.push_back({position["x"].AsFloat(), position["y"].AsFloat()});
    return positions;
}

}

SpotlightDodgeArena SpotlightDodgeArena::Read(const MapGameDataFile& file) {
    SpotlightDodgeArena arena;
    arena.m_CinematicDuration = file.Require("m_CinematicDuration").AsFloat();
    arena.m_PlayDuration = file.Require("m_PlayDuration").AsFloat();
    arena.m_PlayerSpawnPositions = ReadPositions(file.Require("m_PlayerSpawnPositions"));
    arena.m_DogSpawnPositions = ReadPositions(file.Require("m_DogSpawnPositions"));
    arena.m_SpannerSpawnPositions = ReadPositions(file.Require("m_SpannerSpawnPositions"));
    arena.m_WaitingDogs = file.Require("m_WaitingDogs").AsInt();
    arena.m_DogInterval = file.Require("m_DogInterval").AsFloat();
    arena.m_Spanners = file.Require("m_Spanners").AsInt();
    arena.m_SpannerInterval = file.Require("m_SpannerInterval").AsFloat();
    for (const Value& type : file.Require("m_GateTypes").AsList())
        arena.m_GateTypes.push_back(type.AsInt());
    arena.m_GateInterval = file.Require("m_GateInterval").AsFloat();
    arena.m_SpotlightInterval = file.Require("m_SpotlightInterval").AsFloat();
    arena.m_DifficultyStep = file.Require("m_DifficultyStep").AsFloat();
    arena.m_FuseBoxes = file.Require("m_FuseBoxes").AsInt();

    // Builds the exception and leaves the throwing to the checks below, so each message starts
    // with the file's path.
    const auto unsound = [&](std::string_view what) {
        return std::runtime_error(
            fmt::format("{}: {}", MapGameDataFile::PathOf(file.m_Type), what));
    };
    // A cinematic of 0 seconds passes, and play then starts with the first tick.
    if (arena.m_CinematicDuration < 0 || arena.m_PlayDuration <= 0)
        throw unsound("the cinematic cannot be negative nor play empty");
    // GetStartSettings takes a remainder by the number of player places, and FreeSpot finds
    // nothing in an empty list, so none of the three may be empty.
    if (arena.m_PlayerSpawnPositions.empty() || arena.m_DogSpawnPositions.empty() ||
        arena.m_SpannerSpawnPositions.empty())
        throw unsound("the players, dogs and spanners each need a place");
    // Zero spanners and zero fuse boxes are allowed: Tick then spawns no spanner, or OnMessage
    // turns down each generator use.
    if (arena.m_WaitingDogs <= 0 || arena.m_DogInterval <= 0 || arena.m_Spanners < 0 ||
        arena.m_SpannerInterval <= 0 || arena.m_GateInterval <= 0 ||
        arena.m_SpotlightInterval <= 0 || arena.m_FuseBoxes < 0 || arena.m_FuseBoxes > 256)
        throw unsound("the counts and intervals must be above 0");
    // ChooseGates looks for these two types alone, so a gate of a third type would stay shut for
    // the whole round.
    if (std::ranges::any_of(arena.m_GateTypes,
                            [](int type) { return type != FrontGate && type != BackGate; }))
        throw unsound("a gate is either front (0) or back (1)");
    return arena;
}

SpotlightDodgeRules::SpotlightDodgeRules()
    : SpotlightDodgeRules(
          SpotlightDodgeArena::Read(MapGameDataFile::Get(MapGameType::ZQVU_SPOTLIGHTDODGE))) {}

// Takes the arena as it is, without the checks in Read. The caller must supply at least one player
// spawn position, since GetStartSettings divides by their count.
SpotlightDodgeRules::SpotlightDodgeRules(SpotlightDodgeArena arena) : m_Arena(std::move(arena)) {}

// Brings the object back to its state before play, so one object can run several rounds. Clearing
// `m_Dogs` is also what makes the next Tick place the first dogs.
void SpotlightDodgeRules::StartGame(MapGameRound& round) {
    m_Dogs.clear();
    m_Spanners.clear();
    m_NextId = 0;
    m_Playing = false;
    m_Difficulty = 0;
    m_LastDog = m_LastSpanner = m_LastGates = m_LastSpotlights = 0;
}

// The places follow the order of the participants and start over when they run out: with 3 places,
// 5 players get places 0, 1, 2, 0 and 1. The receiver makes no difference to the answer.
Bytes SpotlightDodgeRules::GetStartSettings(MapGameRound& round, uint32_t receiverId) {
    SpotlightDodgeSettings settings;
    const size_t places = m_Arena.m_PlayerSpawnPositions.size();
    for (size_t index = 0; index < round.GetParticipants().size(); ++index)
        settings.PlayerSpawnPositions.push_back(m_Arena.m_PlayerSpawnPositions[index % places]);
    return ToWire(settings);
}

void SpotlightDodgeRules::Tick(MapGameRound& round, float seconds) {
    const float now = round.GetGameTime();
    // Checked first, so nothing spawns or changes once time is up. With a cinematic of 6 seconds
    // and 300 of play, the round ends at 306.
    if (now >= m_Arena.m_CinematicDuration + m_Arena.m_PlayDuration)
        return round.EndGame();
    // The first dogs wait in the yard while the cinematic shows it. They follow the start
    // message, which the clients need before them.
    if (m_Dogs.empty())
        for (int dog = 0; dog < m_Arena.m_WaitingDogs; ++dog)
            SpawnDog(round);
    if (now < m_Arena.m_CinematicDuration)
        return;
    // Runs once, on the first tick after the cinematic. ChangeGates and ChangeSpotlights set their
    // own times, so the interval checks below do not fire again in this tick.
    if (!m_Playing) {
        m_Playing = true;
        ChangeGates(round);
        ChangeSpotlights(round);
        // Counts both spawn intervals from the start of play rather than from the start of the
        // cinematic. The first spanner therefore comes one whole interval into play.
        m_LastDog = m_LastSpanner = now;
    }
    if (now - m_LastGates >= m_Arena.m_GateInterval)
        ChangeGates(round);
    // The difficulty rises before the lights change, so the message carries the new value. With a
    // step of 0.5 it reaches 1 at the second change, and the gates follow at their own next
    // change.
    if (now - m_LastSpotlights >= m_Arena.m_SpotlightInterval) {
        m_Difficulty += m_Arena.m_DifficultyStep;
        ChangeSpotlights(round);
    }
    // Rescued dogs stay in `m_Dogs`, so the list is not empty again within a round; that is why
    // the dogs still to be fetched are counted here.
    const auto waiting =
        std::ranges::count_if(m_Dogs, [](const Dog& dog) { return !dog.rescued && !dog.holder; });
    // The time is not reset while enough dogs wait. With an interval of 4, a last dog at 10 and a
    // pickup at 30, the next dog comes on the following tick.
    if (now - m_LastDog >= m_Arena.m_DogInterval && waiting < m_Arena.m_WaitingDogs) {
        m_LastDog = now;
        SpawnDog(round);
    }
    // A spanner in a player's hands is still in the list and counts towards the limit; only its
    // use at a generator makes room.
    if (now - m_LastSpanner >= m_Arena.m_SpannerInterval &&
        int(m_Spanners.size()) < m_Arena.m_Spanners) {
        m_LastSpanner = now;
        SpawnSpanner(round);
    }
}

// Draws one of the spots that no thing occupies, or gives -1 when all are taken. A thing keeps its
// spot while it is carried, so nothing new appears there before it is rescued or used up.
template <class Thing>
int SpotlightDodgeRules::FreeSpot(const std::vector<Thing>& things, size_t spots,
                                  Engine::RandomGenerator& random) {
    std::vector<int> free;
    for (int spot = 0; spot < int(spots); ++spot) {
        // Only dogs have `rescued`. A spanner is erased when used, so being in the list is enough
        // to occupy its spot.
        if (std::ranges::none_of(things, [&](const Thing& thing) {
                if constexpr (requires { thing.rescued; })
                    return thing.spot == spot && !thing.rescued;
                else
                    return thing.spot == spot;
            }))
            free.push_back(spot);
    }
    return free.empty() ? -1 : free[random.Next(int(free.size()))];
}

// Does nothing when no spot is free. Tick has then already noted the time, so the next try comes
// an interval later.
void SpotlightDodgeRules::SpawnDog(MapGameRound& round) {
    const int spot = FreeSpot(m_Dogs, m_Arena.m_DogSpawnPositions.size(), round.GetRandom());
    if (spot == -1)
        return;
    // Dogs and spanners draw ids from the same counter, which keeps a dog's id apart from a
    // spanner's.
    const Dog& dog = m_Dogs.emplace_back(Dog{m_NextId++, spot});
    round.SendToAll(SPOTLIGHTDODGE_SPAWN_DOG.ToClient({dog.id, m_Arena.m_DogSpawnPositions[spot]}));
}

void SpotlightDodgeRules::SpawnSpanner(MapGameRound& round) {
    const int spot =
        FreeSpot(m_Spanners, m_Arena.m_SpannerSpawnPositions.size(), round.GetRandom());
    if (spot == -1)
        return;
    const Spanner& spanner = m_Spanners.emplace_back(Spanner{m_NextId++, spot});
    round.SendToAll(
        SPOTLIGHTDODGE_SPAWN_SPANNER.ToClient({spanner.id, m_Arena.m_SpannerSpawnPositions[spot]}));
}

// Treats the kinds apart and returns one flag per gate, in the order of `gateTypes`. At difficulty
// 1.5 with 4 back gates, one fewer than 3 is opened, so 2 of the 4 are drawn.
std::vector<bool> SpotlightDodgeRules::ChooseGates(const std::vector<int>& gateTypes,
                                                   float difficulty,
                                                   Engine::RandomGenerator& random) {
    std::vector<bool> open(gateTypes.size());
    for (const auto [type, base] :
         {std::pair{FrontGate, FrontGatesOpen}, {BackGate, BackGatesOpen}}) {
        std::vector<int> ofType;
        for (int index = 0; index < int(gateTypes.size()); ++index) {
            if (gateTypes[index] == type)
                ofType.push_back(index);
        }
        // Without a gate of this kind the clamp below would get an upper bound of 0 under its
        // lower bound of 1.
        if (ofType.empty())
            continue;
        const int fewer = std::min(int(std::floor(difficulty)), int(ofType.size()) - 1);
        int count = std::clamp(base - fewer, 1, int(ofType.size()));
        for (; count > 0; --count) {
            const int drawn = random.Next(int(ofType.size()));
            open[ofType[drawn]] = true;
            // A drawn gate leaves the list, so the next draw cannot pick it again and exactly
            // `count` gates open.
            ofType.erase(ofType.begin() + drawn);
        }
    }
    return open;
}

void SpotlightDodgeRules::ChangeGates(MapGameRound& round) {
    m_LastGates = round.GetGameTime();
    round.SendToAll(SPOTLIGHTDODGE_UPDATE_GATE_STATE.ToClient(
        {ChooseGates(m_Arena.m_GateTypes, m_Difficulty, round.GetRandom())}));
}

// Everyone gets the same random number along with the difficulty.
void SpotlightDodgeRules::ChangeSpotlights(MapGameRound& round) {
    m_LastSpotlights = round.GetGameTime();
    round.SendToAll(SPOTLIGHTDODGE_UPDATE_SPOTLIGHTS.ToClient(
        {m_Difficulty, int32_t(round.GetRandom().Next())}));
}

// The pointer leads into `m_Dogs` and is good only until a dog is added. Free dogs have an empty
// `holder` and cannot match, and OnMessage lets a player hold one dog at most.
SpotlightDodgeRules::Dog* SpotlightDodgeRules::DogOf(uint32_t playerId) {
    const auto dog = std::ranges::find(m_Dogs, std::optional{playerId}, &Dog::holder);
    return dog == m_Dogs.end() ? nullptr : &*dog;
}

SpotlightDodgeRules::Spanner* SpotlightDodgeRules::SpannerOf(uint32_t playerId) {
    const auto spanner = std::ranges::find(m_Spanners, std::optional{playerId}, &Spanner::holder);
    return spanner == m_Spanners.end() ? nullptr : &*spanner;
}

// Leaves the things in their lists at their spots, where others can claim them, and sends nothing
// itself.
void SpotlightDodgeRules::FreeWhatIsHeld(uint32_t playerId) {
    if (Dog* dog = DogOf(playerId))
        dog->holder.reset();
    if (Spanner* spanner = SpannerOf(playerId))
        spanner->holder.reset();
}

// A message that fails its checks is dropped without a reply and changes nothing. Where a model
// names a player, that must be the sender.
void SpotlightDodgeRules::OnMessage(MapGameRound& round, uint32_t senderId,
                                    const IncomingMessage& message) {
    if (message.Tag == SPOTLIGHTDODGE_PICKUP_DOG.Tag) {
        const auto pickup = message.GetModel<SpotlightObjectIdentifierModel>();
        const auto dog = std::ranges::find(m_Dogs, pickup.m_SpotlightObjectID, &Dog::id);
        // The first to ask gets a free dog; one dog a player.
        if (pickup.m_OwnerPlayerID != senderId || dog == m_Dogs.end() || dog->holder ||
            dog->rescued || DogOf(senderId))
            return;
        // A player carries either a dog or a spanner, so taking one frees the other.
        dog->holder = senderId;
        if (Spanner* spanner = SpannerOf(senderId))
            spanner->holder.reset();
        round.SendToAll(SPOTLIGHTDODGE_PICKUP_DOG.ToClient(pickup));
    } else if (message.Tag == SPOTLIGHTDODGE_SPOTLIGHT_HIT.Tag) {
        FreeWhatIsHeld(senderId);
        round.SendToOthers(senderId, SPOTLIGHTDODGE_SPOTLIGHT_HIT.ToClient(senderId));
    } else if (message.Tag == SPOTLIGHTDODGE_RESCUE_DOG.Tag) {
        Dog* dog = DogOf(senderId);
        if (message.GetModel<UintModel>().m_Value != senderId || !dog)
            return;
        // With the holder cleared, the player can take another dog; `rescued` keeps this one from
        // being claimed again and opens its spot to a new dog.
        dog->holder.reset();
        dog->rescued = true;
        round.SendToOthers(senderId, SPOTLIGHTDODGE_RESCUE_DOG.ToClient(senderId));
    } else if (message.Tag == SPOTLIGHTDODGE_PICKUP_SPANNER.Tag) {
        const auto pickup = message.GetModel<SpotlightObjectIdentifierModel>();
        const auto spanner =
            std::ranges::find(m_Spanners, pickup.m_SpotlightObjectID, &Spanner::id);
        if (pickup.m_OwnerPlayerID != senderId || spanner == m_Spanners.end() || spanner->holder ||
            SpannerOf(senderId))
            return;
        if (Dog* dog = DogOf(senderId))
            dog->holder.reset();
        spanner->holder = senderId;
        round.SendToOthers(senderId, SPOTLIGHTDODGE_PICKUP_SPANNER.ToClient(pickup));
    } else if (message.Tag == SPOTLIGHTDODGE_USE_GENERATOR.Tag) {
        const auto use = message.GetModel<SpotlightUseGeneratorModel>();
        Spanner* spanner = SpannerOf(senderId);
        if (use.m_PlayerID != senderId || !spanner || use.m_GeneratorID >= m_Arena.m_FuseBoxes)
            return;
        // Finds the spanner by its address in the list. The pointer must not be used after this.
        std::erase_if(m_Spanners, [&](const Spanner& held) { return &held == spanner; });
        // A new spanner comes a whole interval after one is used.
        m_LastSpanner = round.GetGameTime();
        round.SendToOthers(senderId, SPOTLIGHTDODGE_USE_GENERATOR.ToClient(use));
    }
}

void SpotlightDodgeRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    FreeWhatIsHeld(playerId);
}

}
