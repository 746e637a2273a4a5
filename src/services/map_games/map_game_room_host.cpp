/*
 * Takes a room through one map game at a time: inactive, pregame, playing, ended, and back to
 * inactive. Tick drives the changes, except that a message or a departure can also end play. The
 * host is itself the round that the rules speak to, so their sends and their request to end come
 * back here. That request only sets a flag, which is acted on after the rules' call has returned.
 */
#include "services/map_games/map_game_room_host.h"

#include "engine/base/log.h"
#include "network/wire/island_messages.h"
#include "services/rooms/room.h"

namespace Services {

using namespace NetworkMessages_Lumtree;

namespace {

constexpr float ClockPeriod = 1;

}

bool MapGameRound::IsParticipant(uint32_t playerId) const {
    return std::ranges::count(GetParticipants(), playerId) > 0;
}

// The room is held by reference and must outlive the host, while the options are copied. Games
// without rules on this server are left out, so m_IslandGames and m_Rules hold the same types.
MapGameRoomHost::MapGameRoomHost(Room& room, const RealtimeOptions& options)
    : m_Room(room), m_Options(options) {
    for (const MapGameType type : MapGameDataFile::OfferedOn(room.GetInfo().islandName)) {
        if (std::unique_ptr<MapGameRules> rules = MakeMapGameRules(type)) {
            m_IslandGames.push_back(type);
            m_Rules.emplace(type, std::move(rules));
        }
    }
}

MapGameRoomHost::~MapGameRoomHost() = default;

void MapGameRoomHost::Tick(float seconds) {
    switch (m_State) {
    case MapGameState::INACTIVE:
        return LookAtSchedule();
    case MapGameState::PREGAME:
        if (TimeToStart() <= 0)
            StartPlay();
        return;
    case MapGameState::PLAYING:
        // The clock moves first, so the rules see the time at the end of this step.
        m_Clock += seconds;
        m_Current->Tick(*this, seconds);
        if (m_EndAsked && m_State == MapGameState::PLAYING)
            return EndPlay();
        break;
    case MapGameState::ENDED:
        m_Clock += seconds;
        if (m_Clock >= EndedSeconds)
            return BecomeInactive();
        break;
    }
    m_SinceClockSent += seconds;
    // Float steps of 0.1 need not add up to exactly 1; without the slack, a sum just below it
    // would hold the clock back a whole tick.
    if (m_SinceClockSent + 1e-4f >= ClockPeriod)
        SendClock();
}

double MapGameRoomHost::Now() const {
    return m_Options.now ? m_Options.now() : 0;
}

float MapGameRoomHost::TimeToStart() const {
    // Subtract as doubles and narrow afterwards: a float near today's Unix time moves in steps of
    // 128 seconds.
    return float(m_StartsAt - Now());
}

void MapGameRoomHost::LookAtSchedule() {
    if (m_IslandGames.empty() || !m_Options.mapGamesBetween)
        return;
    const double now = Now();
    for (const ScheduledMapGame& game : m_Options.mapGamesBetween(now, now + EnrolLead)) {
        const auto type = MapGameType(game.gameType);
        // Skips a start that was already opened, one that has passed, and a game this room cannot
        // run. Of two games with the same start, only the first usable one opens.
        if (game.startsAt <= m_LastScheduledStart || game.startsAt <= now ||
            std::ranges::count(m_IslandGames, type) == 0)
            continue;
        m_LastScheduledStart = game.startsAt;
        // A room made 25 seconds before the start opens enrolment with 25 seconds, not the full
        // lead.
        return OpenEnrolment(type, float(game.startsAt - now));
    }
}

// The type must be one of m_IslandGames, which both callers check; otherwise the lookup in m_Rules
// throws.
void MapGameRoomHost::OpenEnrolment(MapGameType type, float timeToStart) {
    m_Type = type;
    m_Current = m_Rules.at(type).get();
    m_State = MapGameState::PREGAME;
    m_StartsAt = Now() + timeToStart;
    m_Clock = 0;
    m_Participants.clear();
    m_EndAsked = false;
    m_Room.SendToAll(
        MAPGAME_START_ENROLL.ToClient({type, timeToStart, m_Current->GetEnrolSettings()}));
}

void MapGameRoomHost::StartPlay() {
    // Set before the rules are called, because EndGame is ignored in any other state.
    m_State = MapGameState::PLAYING;
    m_Clock = 0;
    m_SinceClockSent = 0;
    // A chance of the round's own. In a seeded run, as on a test's server, the seed, the room and
    // the start alone deal the round, whatever else was drawn before it.
    m_Random = Engine::Random::Stream(
        fmt::format("Map game {} in {} at {}", int(m_Type), m_Room.GetInfo().name, m_StartsAt));
    // Must come before the start messages, whose settings are made from what the rules set up
    // here.
    m_Current->StartGame(*this);
    // One message for each receiver, since the participant flag differs and the settings may.
    for (const uint32_t receiver : m_Room.GetPlayerIds()) {
        m_Room.SendTo(receiver,
                      MAPGAME_START_GAME.ToClient({IsParticipant(receiver), m_Participants,
                                                   m_Current->GetStartSettings(*this, receiver)}));
    }
    m_Current->OnPlayStarted(*this);
    SendClock();
    // With nobody enrolled the room still sees a start; the flag set here ends the round on the
    // next tick.
    if (m_Participants.empty())
        EndGame();
}

void MapGameRoomHost::EndGame() {
    if (m_State == MapGameState::PLAYING)
        m_EndAsked = true;
}

void MapGameRoomHost::EndPlay() {
    // Taken first, while the rules can still read the participants and the game time, both of
    // which are reset below.
    const Bytes results = m_Current->GetResults(*this);
    m_State = MapGameState::ENDED;
    m_Clock = 0;
    // The clients' results lines follow this clock, so it starts again before they are shown.
    SendClock();
    m_Room.SendToAll(MAPGAME_END_GAME.ToClient({results}));
    m_Participants.clear();
}

void MapGameRoomHost::BecomeInactive() {
    // Nothing is sent here. The rules object stays in m_Rules for the next round; only the pointer
    // to it is dropped.
    m_State = MapGameState::INACTIVE;
    m_Type = MapGameType::INVALID;
    m_Current = nullptr;
    m_Clock = 0;
    m_Participants.clear();
}

void MapGameRoomHost::SendClock() {
    // A clock sent out of turn also restarts the period, so the next regular one follows a full
    // second later.
    m_SinceClockSent = 0;
    m_Room.SendToAll(MAPGAME_TIME_SYNC.ToClient(m_Clock));
}

void MapGameRoomHost::OnMessage(uint32_t senderId, const IncomingMessage& message) {
    switch (message.Tag) {
    case ENROLL_PLAYER.Tag:
        return Enrol(senderId);
    case UNENROLL_PLAYER.Tag:
        return Unenrol(senderId);
    case MAPGAME_START_ENROLL.Tag:
        return OpenForDeveloper(senderId, message);
    default:
        // Onlookers' messages, and those that arrive outside play, are dropped without an answer.
        if (m_State == MapGameState::PLAYING && IsParticipant(senderId)) {
            m_Current->OnMessage(*this, senderId, message);
            if (m_EndAsked && m_State == MapGameState::PLAYING)
                EndPlay();
        }
    }
}

void MapGameRoomHost::Enrol(uint32_t playerId) {
    if (m_State != MapGameState::PREGAME)
        return;
    // A repeated request keeps the player's first place in the order, which rules may use to deal
    // teams, but is still confirmed.
    if (!IsParticipant(playerId))
        m_Participants.push_back(playerId);
    m_Room.SendTo(playerId, ENROLL_PLAYER.ToClient());
}

void MapGameRoomHost::Unenrol(uint32_t playerId) {
    if (m_State != MapGameState::PREGAME)
        return;
    std::erase(m_Participants, playerId);
    m_Room.SendTo(playerId, UNENROLL_PLAYER.ToClient());
}

void MapGameRoomHost::OpenForDeveloper(uint32_t senderId, const IncomingMessage& message) {
    const auto asked = message.GetModel<BeginEnrollModel>();
    // Only an inactive room can be opened, so a developer cannot cut short a game that is under
    // way.
    if (!m_Options.clientsMayStartMapGames || m_State != MapGameState::INACTIVE ||
        std::ranges::count(m_IslandGames, asked.m_Type) == 0)
        return;
    Log::Info("[MapGames] Player {} opens game {} in {}", senderId, int(asked.m_Type),
              m_Room.GetInfo().name);
    // A time of zero or less falls back to the default of 20 seconds.
    OpenEnrolment(asked.m_Type, asked.m_TimeToStart > 0 ? asked.m_TimeToStart : DeveloperLead);
}

void MapGameRoomHost::OnPlayerLeft(uint32_t playerId) {
    if (!IsParticipant(playerId))
        return;
    // Taken off before the rules hear of it, so that nothing they send to the participants goes to
    // the player who left.
    std::erase(m_Participants, playerId);
    if (m_State != MapGameState::PLAYING)
        return;
    m_Current->OnPlayerLeft(*this, playerId);
    // The last departure ends play at once, whether or not the rules asked for it.
    if (m_Participants.empty() || m_EndAsked)
        EndPlay();
}

MapGameStateModel MapGameRoomHost::GetState() const {
    // Must be checked first: m_Current is null while inactive and is dereferenced below.
    if (m_State == MapGameState::INACTIVE)
        return MapGameStateModel::Empty();
    return {m_State,        m_Type,
            m_Clock,        m_State == MapGameState::PREGAME ? TimeToStart() : 0,
            m_Participants, m_Current->GetStateSettings()};
}

void MapGameRoomHost::SendTo(uint32_t playerId, ByteSpan frame) {
    m_Room.SendTo(playerId, frame);
}

void MapGameRoomHost::SendToParticipants(ByteSpan frame) {
    for (const uint32_t id : m_Participants)
        m_Room.SendTo(id, frame);
}

void MapGameRoomHost::RelayToParticipants(uint32_t senderId, ByteSpan frame) {
    for (const uint32_t id : m_Participants) {
        if (id != senderId)
            m_Room.SendTo(id, frame);
    }
}

void MapGameRoomHost::SendToAll(ByteSpan frame) {
    m_Room.SendToAll(frame);
}

void MapGameRoomHost::SendToOthers(uint32_t senderId, ByteSpan frame) {
    m_Room.SendToOthers(senderId, frame);
}

std::unique_ptr<MapGameHost> MakeMapGameHost(Room& room, const RealtimeOptions& options) {
    return std::make_unique<MapGameRoomHost>(room, options);
}

}
