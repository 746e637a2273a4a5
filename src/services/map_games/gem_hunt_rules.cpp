/*
 * Keeps the owner of every gem and settles the claims on them. Clients ask through OnMessage,
 * which hands each request to a method that checks it, changes the ownership list and sends the
 * outcome. Moves are the exception: they are queued and go out together on the next Tick, which
 * also grows the field and ends the round. A gem's id is its index in the list, so gems are added
 * at the end and never removed during a round.
 */
#include "services/map_games/gem_hunt_rules.h"

#include <numbers>

namespace Services {

using namespace NetworkMessages_ScavengerHunt;

namespace {

// Used on vectors from clients, where a NaN or an infinity would otherwise be passed on to every
// other player.
bool IsFinite(Vector2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

int32_t DrawSeed(MapGameRound& round) {
    return round.GetRandom().Next();
}

}

GemHuntSettings GemHuntSettings::Read(const MapGameDataFile& file) {
    GemHuntSettings settings{
        file.Require("m_CountdownTime").AsFloat(),    file.Require("m_GameDuration").AsFloat(),
        file.Require("m_GemCount").AsInt(),           file.Require("m_ExtraGemsPerPlayer").AsInt(),
        file.Require("m_MinFreeGems").AsInt(),        file.Require("m_MaxGems").AsInt(),
        file.Require("m_GemSpawnInterval").AsFloat(), file.Require("m_RespawnRadius").AsFloat()};
    // Only the base count is held against the maximum here; the extra gems for each player are
    // capped in StartGame.
    if (settings.m_CountdownTime < 0 || settings.m_GameDuration <= 0 || settings.m_GemCount < 0 ||
        settings.m_ExtraGemsPerPlayer < 0 || settings.m_MaxGems < settings.m_GemCount ||
        settings.m_GemSpawnInterval <= 0 || settings.m_RespawnRadius < 0)
        throw std::runtime_error(
            fmt::format("{}: the times, counts and radius must be above 0, and at most "
                        "m_MaxGems gems laid at the start",
                        MapGameDataFile::PathOf(file.m_Type)));
    return settings;
}

GemHuntRules::GemHuntRules()
    : GemHuntRules(GemHuntSettings::Read(MapGameDataFile::Get(MapGameType::SKRL_SCAVENGER))) {}

GemHuntRules::GemHuntRules(GemHuntSettings settings) : m_Settings(settings) {}

void GemHuntRules::StartGame(MapGameRound& round) {
    const auto players = int(round.GetParticipants().size());
    // Every entry starts as 0, which means that nobody owns the gem. With 10 gems, 5 more for each
    // player and a maximum of 30, six players get 30 gems, not 40.
    m_Owners.assign(
        size_t(std::min(m_Settings.m_MaxGems,
                        m_Settings.m_GemCount + m_Settings.m_ExtraGemsPerPlayer * players)),
        0);
    m_Moves.clear();
    m_SinceGemAdded = 0;
    // Drawn once and kept, so that GetResults gives the same value however often it is called. The
    // field has a seed of its own, drawn when play starts.
    m_PlacementSeed = DrawSeed(round);
}

void GemHuntRules::OnPlayStarted(MapGameRound& round) {
    // Onlookers lay the field too, so that the ids of later gems agree with the players'.
    round.SendToAll(SCAVENGERHUNT_INIT_GEMS.ToClient({DrawSeed(round), int32_t(m_Owners.size())}));
}

void GemHuntRules::Tick(MapGameRound& round, float seconds) {
    if (round.GetGameTime() >= m_Settings.m_CountdownTime + m_Settings.m_GameDuration)
        return round.EndGame();
    SendMoves(round);
    GrowField(round, seconds);
}

void GemHuntRules::SendMoves(MapGameRound& round) {
    if (m_Moves.empty())
        return;
    // A moved-from vector is in an unspecified state, so it is cleared explicitly before new moves
    // are queued.
    round.SendToAll(SCAVENGERHUNT_MOVE_FRAME.ToClient({std::move(m_Moves)}));
    m_Moves.clear();
}

void GemHuntRules::GrowField(MapGameRound& round, float seconds) {
    m_SinceGemAdded += seconds;
    // The small tolerance keeps rounding in the summed tick lengths from delaying a gem by a whole
    // tick.
    if (m_SinceGemAdded + 1e-4f < m_Settings.m_GemSpawnInterval)
        return;
    // The timer restarts even if no gem is added below, so a field that is full now is looked at
    // again only after another full interval.
    m_SinceGemAdded = 0;
    const auto free = std::ranges::count(m_Owners, 0u);
    if (free >= m_Settings.m_MinFreeGems || int(m_Owners.size()) >= m_Settings.m_MaxGems)
        return;
    // The message carries no id: clients have to number the new gem themselves, as the next one in
    // order.
    m_Owners.push_back(0);
    round.SendToAll(SCAVENGERHUNT_SPAWN_GEM.ToClient());
}

void GemHuntRules::OnMessage(MapGameRound& round, uint32_t senderId,
                             const IncomingMessage& message) {
    switch (message.Tag) {
    case SCAVENGERHUNT_SET_GEM_OWNER.Tag:
        return ClaimGem(round, senderId, message.GetModel<ScavengerHuntSetGemOwnerModel>());
    case SCAVENGERHUNT_DAZE_PLAYER.Tag:
        return Crash(round, senderId);
    case SCAVENGERHUNT_DASH.Tag:
        return Dash(round, senderId, message.GetModel<ScavengerHuntDashModel>());
    case SCAVENGERHUNT_REMOVE_GEM_OWNER.Tag:
        return DropGem(round, senderId, message);
    case SCAVENGERHUNT_MOVE_FRAME.Tag:
        return QueueMove(senderId, message.GetModel<PlayerMovementFrameModel>());
    default:
        return;
    }
}

void GemHuntRules::ClaimGem(MapGameRound& round, uint32_t senderId,
                            const ScavengerHuntSetGemOwnerModel& claim) {
    // Players can claim gems only for themselves, and the id must lie within the list before it is
    // used as an index.
    if (claim.m_PlayerID != senderId || claim.m_GemID < 0 ||
        claim.m_GemID >= int32_t(m_Owners.size()))
        return;
    uint32_t& owner = m_Owners[size_t(claim.m_GemID)];
    // The first claim to arrive wins; later ones leave the owner as it is.
    if (owner == 0)
        owner = senderId;
    // Every claim is answered, so that a claimant who lost the gem gives it to its true owner.
    round.SendToAll(SCAVENGERHUNT_SET_GEM_OWNER.ToClient({claim.m_GemID, owner}));
}

// Frees the player's gems and picks a place to come back to, the same for all clients because the
// server draws it.
void GemHuntRules::Crash(MapGameRound& round, uint32_t playerId) {
    FreeGemsOf(playerId);
    Engine::RandomGenerator& random = round.GetRandom();
    // The square root spreads the points evenly over the disc; without it they would crowd around
    // the centre. A draw of 0.25 gives half the radius, and a quarter of the area lies within
    // that.
    const double radius = m_Settings.m_RespawnRadius * std::sqrt(random.NextDouble());
    const double angle = random.NextDouble() * 2 * std::numbers::pi;
    const Vector2 spawn{float(radius * std::cos(angle)), float(radius * std::sin(angle))};
    round.SendToAll(SCAVENGERHUNT_DAZE_PLAYER.ToClient({playerId, DrawSeed(round), spawn}));
}

void GemHuntRules::Dash(MapGameRound& round, uint32_t senderId,
                        const ScavengerHuntDashModel& dash) {
    // A direction shorter than about 0.0001 is refused, since it can't be normalised in a
    // meaningful way.
    if (dash.m_PlayerID != senderId || !IsFinite(dash.m_Direction) ||
        dash.m_Direction.SquaredLength() < 1e-8f)
        return;
    round.SendToAll(SCAVENGERHUNT_DASH.ToClient({senderId, dash.m_Direction.Normalized()}));
}

void GemHuntRules::DropGem(MapGameRound& round, uint32_t senderId, const IncomingMessage& message) {
    const auto drop = message.GetModel<ScavengerHuntRemoveGemOwnerModel>();
    // Only the current owner can drop a gem, so a late message about a gem that has been freed or
    // taken since is ignored.
    if (drop.m_GemID < 0 || drop.m_GemID >= int32_t(m_Owners.size()) ||
        m_Owners[size_t(drop.m_GemID)] != senderId || !IsFinite(drop.m_GemPosition))
        return;
    m_Owners[size_t(drop.m_GemID)] = 0;
    round.SendToOthers(senderId, SCAVENGERHUNT_REMOVE_GEM_OWNER.ToClient(drop));
}

void GemHuntRules::QueueMove(uint32_t senderId, const PlayerMovementFrameModel& move) {
    // The queue holds at most one entry for each player, and a newer destination replaces the one
    // still waiting.
    const auto queued = std::ranges::find(m_Moves, senderId, &PlayerMovementFrameModel::m_PlayerId);
    // A player standing still sends (0, 0), which the others must not run to.
    if (!IsFinite(move.m_Destination) || move.m_Destination.SquaredLength() == 0) {
        // Stopping also withdraws a move that hasn't been sent yet, or the others would still see
        // the player run there.
        if (queued != m_Moves.end())
            m_Moves.erase(queued);
        return;
    }
    // The id is the sender's, whatever the message itself claims.
    const PlayerMovementFrameModel entry{senderId, false, move.m_Destination};
    if (queued != m_Moves.end())
        *queued = entry;
    else
        m_Moves.push_back(entry);
}

void GemHuntRules::FreeGemsOf(uint32_t playerId) {
    // The gems keep their ids and can be claimed again; they also count as free when GrowField
    // next looks.
    std::ranges::replace(m_Owners, playerId, 0u);
}

void GemHuntRules::OnPlayerLeft(MapGameRound& round, uint32_t playerId) {
    FreeGemsOf(playerId);
    // Without this the next tick would still send a move for someone who has left.
    std::erase_if(m_Moves, [&](const auto& move) { return move.m_PlayerId == playerId; });
}

Bytes GemHuntRules::GetResults(MapGameRound& round) {
    // The clients spread the players around the arrival point with it.
    return ToWire(IntModel{m_PlacementSeed});
}

}
