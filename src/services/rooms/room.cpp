/*
 * Admits players one at a time and passes on what they do. `Join` queues a newcomer, and
 * `LetNewcomersIn` admits the first in the queue once no member is still within the time allowed
 * for placing an avatar. That is tried again at each join, leave, first avatar and `PassTime`.
 * `Handle` sorts a member's frames into object changes, relayed actions and map game messages.
 * Object states collect in `m_Batch` and go out with the next tick, or earlier when an action of
 * the same player has to follow them.
 */
#include "services/rooms/room.h"

#include "engine/base/log.h"
#include "network/wire/frame_reader.h"
#include "network/wire/lobby_messages.h"
#include "services/rooms/relay_rules.h"

namespace Services {

using namespace LobbyToClient_Messages;
using namespace NetworkMessages_Lumtree;

namespace {

/// A connection carries one player.
constexpr uint8_t PlayerIndex = 0;
/// Unix seconds in a double are this coarse; without it a tick that is just due could be missed.
constexpr double ClockTolerance = 1e-5;

// The inner frame goes to `Relay` and never back through `Handle`, so an echo cannot be used to
// create or update objects.
IncomingMessage Unwrap(const IncomingMessage& echo) {
    std::optional<IncomingMessage> inner =
        FrameReader::ReadWholeFrame(echo.GetModel<Lobby_EchoModel>().m_EchoPacket);
    if (!inner)
        throw WireError("An echo does not hold exactly one frame");
    return std::move(*inner);
}

}

// The host is made in the body, when all fields are ready, because its maker is given the room
// itself. The room must then stay at one address, which the `std::map` in `GameServer` provides.
Room::Room(RoomInfo info, const RealtimeOptions& options) : m_Info(std::move(info)) {
    if (options.makeMapGameHost)
        m_MapGames = options.makeMapGameHost(*this, options);
}

void Room::SendTo(uint32_t playerId, ByteSpan frame) {
    if (const Member* member = m_Members.Find(playerId))
        member->link->Send(frame);
}

void Room::SendToOthers(uint32_t playerId, ByteSpan frame) {
    for (const auto& [id, member] : m_Members) {
        if (id != playerId)
            member.link->Send(frame);
    }
}

void Room::SendToAll(ByteSpan frame) {
    for (const auto& [id, member] : m_Members)
        member.link->Send(frame);
}

void Room::Join(uint32_t playerId, const PlayerIdentity& identity, Link& link) {
    m_Newcomers.push_back({playerId, identity, &link});
    LetNewcomersIn();
}

void Room::RefuseJoin(uint32_t playerId, Link& link) {
    const auto waiting = std::ranges::find(m_Newcomers, playerId, &Newcomer::id);
    // Only counted for now. A player who asks three times while waiting gets one acceptance and
    // then two refusals, all sent by `Admit`.
    if (waiting != m_Newcomers.end())
        ++waiting->laterJoins;
    else
        link.Send(JOIN_ROOM.ToClient({.m_Result = false}));
}

// Stops after one admission as a rule, since whoever was just let in has no avatar yet and so
// counts as arriving.
void Room::LetNewcomersIn() {
    while (!m_Newcomers.empty() && !IsAnyoneArriving()) {
        // Copied, because after the erase a reference to the front would mean the next in line.
        const Newcomer newcomer = m_Newcomers.front();
        m_Newcomers.erase(m_Newcomers.begin());
        Admit(newcomer);
    }
}

bool Room::IsAnyoneArriving() const {
    const auto now = std::chrono::steady_clock::now();
    return std::ranges::any_of(m_Members, [&](const auto& entry) {
        const Member& member = entry.second;
        // Both clocks must still be under the limit: 0.5 seconds by the services' clock but 2.1 in
        // real time ends the wait.
        return !member.hasAvatar && member.arriving < ArrivingSeconds &&
               now - member.joined < std::chrono::duration<double>(ArrivingSeconds);
    });
}

// The newcomer becomes a member last, so the snapshot, the player list and `PLAYER_JOINED` concern
// the others alone, and only the count has to add it. With three members present, the reply counts
// four and lists three.
void Room::Admit(const Newcomer& newcomer) {
    Lobby_JoinRoom_S2C reply{.m_Result = true,
                             .m_RoomName = m_Info.name,
                             .m_ClientCount = static_cast<int32_t>(m_Members.size() + 1),
                             .m_MaxUserCount = m_Info.capacity,
                             .m_GameSpecificData = ToWire(TakeSnapshot())};
    for (const auto& [id, member] : m_Members)
        reply.m_PlayerModels.push_back({{id, PlayerIndex}, member.identity.userName});
    newcomer.link->Send(JOIN_ROOM.ToClient(reply));
    for (int later = 0; later < newcomer.laterJoins; ++later)
        newcomer.link->Send(JOIN_ROOM.ToClient({.m_Result = false}));
    SendToAll(PLAYER_JOINED.ToClient(
        {newcomer.id, {PlayerIndex}, newcomer.identity.userName, "", PlatformType::Unknown}));
    m_Members.Add(newcomer.id, {newcomer.id, newcomer.identity, newcomer.link});
}

void Room::Leave(uint32_t playerId) {
    const auto isLeaving = [&](const Newcomer& newcomer) { return newcomer.id == playerId; };
    // Nobody has heard of one whose join still waits.
    if (std::erase_if(m_Newcomers, isLeaving) > 0)
        return;
    m_Members.erase(playerId);
    // A state still in the batch would otherwise go out after the others were told that its owner
    // left.
    std::erase_if(m_Batch.m_Updates,
                  [&](const auto& update) { return update.m_OwnerId == playerId; });
    // The member is already erased, so a host that asks for the player ids or sends to everyone
    // from this call no longer meets the one who left.
    TellMapGames([&](MapGameHost& games) { games.OnPlayerLeft(playerId); });
    SendToAll(PLAYER_LEFT.ToClient({playerId, {PlayerIndex}}));
    // The one who left may be the one for whom the queue was waiting.
    LetNewcomersIn();
}

void Room::Handle(uint32_t playerId, const IncomingMessage& message) {
    // What one whose join still waits sends, before it knows the room, is for nobody yet.
    Member* const found = m_Members.Find(playerId);
    if (!found)
        return;
    Member& sender = *found;
    switch (message.Tag) {
    case NETWORK_BEHAVIOUR_UPDATE.Tag:
        return UpdateObject(sender, message.GetModel<NetworkObjectUpdateModel>());
    case ROOM_CREATE_OBJECT.Tag:
        return CreateObject(sender, message.GetModel<CreateNetworkObjectModel>());
    case ECHO.Tag:
    case ECHO_ALL.Tag:
        return Relay(sender, Unwrap(message), message.Tag == ECHO_ALL.Tag);
    // Comes bare and not inside an echo, but `Relay` holds it to the same rules.
    case CRASH_PLAYER.Tag:
        return Relay(sender, message, true);
    default:
        // Other tags below `FirstTag`, and map game tags in a room without a host, are ignored.
        if (message.Tag >= MapGameHost::FirstTag && m_MapGames)
            m_MapGames->OnMessage(playerId, message);
    }
}

void Room::PassTime(double seconds) {
    for (auto& [id, member] : m_Members) {
        if (!member.hasAvatar)
            member.arriving += seconds;
    }
    // Follows the counting above, so that a wait which ends with this step lets the next newcomer
    // in at once.
    LetNewcomersIn();
    // A long step is cut into ticks of equal length and the rest is kept: 0.05 left over plus 0.2
    // gives two ticks and leaves 0.05. A tick taken early within the tolerance leaves a tiny
    // negative rest, so the error does not add up.
    for (m_SinceTick += seconds; m_SinceTick + ClockTolerance >= TickSeconds;
         m_SinceTick -= TickSeconds) {
        SendUpdates();
        TellMapGames([](MapGameHost& games) { games.Tick(static_cast<float>(TickSeconds)); });
    }
}

Lumtree_GameSpecificJoinDataModel Room::TakeSnapshot() const {
    Lumtree_GameSpecificJoinDataModel snapshot;
    for (const auto& [id, member] : m_Members)
        snapshot.m_PlayerHandlerDict.Add(id, member.objects);
    if (m_MapGames)
        snapshot.m_MapGameState = m_MapGames->GetState();
    return snapshot;
}

void Room::CreateObject(Member& owner, CreateNetworkObjectModel object) {
    if (object.ObjectType > NetworkObjectType::DRONE)
        throw WireError("An object is of no known type");
    // An avatar that is announced again takes the place of the old one, as it does on the clients.
    NetworkObjectMap& owned = owner.objects.OwnedObjects;
    for (const NetworkObjectModel& old : owned.GetValues()) {
        if (object.ObjectType == NetworkObjectType::PLAYER && old.ObjectType == object.ObjectType)
            owned.erase(old.ObjectID);
    }
    // Checked after an old avatar is removed, so a player with eight objects can still replace the
    // avatar. Beyond that, a ninth object is dropped without an error.
    if (owned.size() >= MostObjectsOfAPlayer)
        return;

    // Whatever the client wrote about owner, name and id is overwritten with what the room knows.
    // Ids count up from 1 across the whole room and not for each player.
    object.OwnerType = OwnerType::Client;
    object.OwnerID = owner.id;
    object.PlayerName = owner.identity.userName;
    object.ObjectID = ++m_LastObjectId;
    owner.objects.AddObject(NetworkObjectModel::FromCreateNetworkObjectModel(object));
    // The owner gets this too, and with it the id that the room chose.
    SendToAll(ROOM_CREATE_OBJECT.ToClient(object));
    // Only a first avatar moves the queue; a replacement changes nothing for those who wait.
    if (object.ObjectType == NetworkObjectType::PLAYER && !std::exchange(owner.hasAvatar, true))
        LetNewcomersIn();
}

// The id is looked up among the sender's own objects alone, so a state for somebody else's object
// or a removed one is dropped. A state that counts is kept twice: in the object for later
// snapshots, and in the batch for the next tick.
void Room::UpdateObject(Member& owner, NetworkObjectUpdateModel update) {
    NetworkObjectModel* object = owner.objects.OwnedObjects.Find(update.m_ObjectId);
    if (!object)
        return;
    object->AddProperty(NetworkObjectModel::NETWORK_BEHAVIOUR_DATA_KEY, update.m_Bytes);
    update.m_OwnerId = owner.id;
    // Leaves one entry for each object: of three states sent within a tick, only the last goes
    // out.
    std::erase_if(m_Batch.m_Updates,
                  [&](const auto& older) { return older.m_ObjectId == update.m_ObjectId; });
    m_Batch.m_Updates.push_back(std::move(update));
}

void Room::Relay(Member& sender, const IncomingMessage& action, bool includeSender) {
    if (!MayRelay(action, sender.id, sender.identity))
        return;
    // Later newcomers learn the look from the snapshot, not from this frame. `MayRelay` has
    // already made sure that the frame names the sender.
    if (action.Tag == UPDATE_APPEARANCE.Tag)
        RememberAppearance(sender, action.GetModel<UpdateAppearanceModel>().m_AppearanceData);
    // A state that arrived after a teleport or a seat that followed it would undo them.
    if (std::ranges::count(m_Batch.m_Updates, sender.id, &NetworkObjectUpdateModel::m_OwnerId) > 0)
        SendUpdates();
    includeSender ? SendToAll(action.Packet) : SendToOthers(sender.id, action.Packet);
}

void Room::RememberAppearance(Member& owner, const std::string& appearance) {
    for (auto& [id, object] : owner.objects.OwnedObjects) {
        if (object.ObjectType == NetworkObjectType::PLAYER)
            object.Data = ToWire(appearance);
    }
}

void Room::SendUpdates() {
    if (m_Batch.m_Updates.empty())
        return;
    SendToAll(NETWORK_BEHAVIOUR_UPDATE.ToClient(m_Batch));
    m_Batch.m_Updates.clear();
}

// Does nothing in a room without a host. `OnMessage` is not called through here, because its
// exceptions have to reach the caller for the sender to be dropped.
void Room::TellMapGames(const std::function<void(MapGameHost&)>& call) {
    try {
        if (m_MapGames)
            call(*m_MapGames);
    } catch (const std::exception& fault) {
        Log::Error("[Room] The map game of {} failed: {}", m_Info.name, fault.what());
    }
}

}
