#include "services/rooms/game_server.h"

#include "network/wire/lobby_messages.h"

namespace Services {

using namespace LobbyToClient_Messages;

/// One connection on its way: logged in, in its room, gone.
class GameServer::Client final : public Peer {
public:
    Client(GameServer& server, Link& link) : m_Server(server), m_Link(link) {}

    void OnFrame(const IncomingMessage& frame) override {
        if (!m_Seat)
            LogIn(frame);
        else if (frame.Tag == JOIN_ROOM.Tag)
            Join(frame.GetModel<Lobby_JoinRoom_C2S>());
        else if (m_Room)
            m_Room->Handle(m_Id, frame);
    }

    void OnDisconnected() override {
        if (m_Room) {
            m_Room->Leave(m_Id);
            if (m_Room->IsEmpty())
                m_Server.m_Rooms.erase(m_Seat->room.gameSessionId);
        }
        if (m_Seat)
            m_Server.m_Directory.Release(*m_Seat);
    }

private:
    /// Who the client is follows from its seat alone, whatever name it gives.
    void LogIn(const IncomingMessage& frame) {
        if (frame.Tag == LOGIN.Tag) {
            const auto login = frame.GetModel<Lobby_LoginModel_C2S>();
            m_Seat = m_Server.m_Directory.Claim(login.m_AWSGameLiftClientID.value_or(""));
        }
        if (!m_Seat)
            return m_Link.Close();
        m_Id = ++m_Server.m_LastConnectionId;
        m_Link.Admit();
        m_Link.Send(LOGIN.ToClient({m_Id, {0}}));
    }

    /// A seat is for one room, and the client knows that room as number 0. Each join is answered
    /// in the order of asking: nothing in an answer tells which join it is for.
    void Join(const Lobby_JoinRoom_C2S& request) {
        if (m_Room)
            return m_Room->RefuseJoin(m_Id, m_Link);
        if (request.m_RoomID != 0)
            return m_Link.Send(JOIN_ROOM.ToClient({.m_Result = false}));
        const RoomInfo& info = m_Seat->room;
        m_Room = &m_Server.m_Rooms.try_emplace(info.gameSessionId, info, m_Server.m_Options)
                      .first->second;
        m_Room->Join(m_Id, m_Seat->player, m_Link);
    }

    GameServer& m_Server;
    Link& m_Link;
    std::optional<Seat> m_Seat;
    uint32_t m_Id = 0;
    Room* m_Room = nullptr;
};

std::unique_ptr<Peer> GameServer::Welcome(Link& link) {
    return std::make_unique<Client>(*this, link);
}

void GameServer::PassTime(double seconds) {
    for (auto& [id, room] : m_Rooms)
        room.PassTime(seconds);
}

}
