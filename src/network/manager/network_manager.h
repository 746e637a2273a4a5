#pragma once

#include "core/singletons/component_singleton.h"
#include "network/manager/network_player.h"
#include "network/manager/network_settings.h"
#include "network/transport/connection_session.h"
#include "network/wire/network_message.h"

namespace Network {

class ServerConnections;
struct AvailableRoomModel;
struct MatchmakeCriteria;
struct MatchmakeResultModel;
struct TournamentInfoModel;

/// The main thread's face of the real-time connection. It connects and logs in, keeps the room's
/// details and players, sends frames, and once a frame hands what has arrived to `Lobby_Inbound`
/// and `Routing_Inbound`. Its events are raised on the main thread.
class NetworkManager : public ComponentSingletonPersistent<NetworkManager> {
public:
    static constexpr float CONNECTING_TIMEOUT = 5;
    static constexpr PlatformType Platform = PlatformType::Unknown;

    /// The login has been answered and the local player is registered.
    [[clang::no_destroy]] static inline constinit Event<> OnGameServerConnectedEvent;
    /// The snapshot is ready for `GetRoomJoinedModel`.
    [[clang::no_destroy]] static inline constinit Event<> OnRoomJoinedEvent;
    /// The server refused the join. The session stays open.
    [[clang::no_destroy]] static inline constinit Event<> OnRoomJoinedFailedEvent;
    [[clang::no_destroy]] static inline constinit Event<const NetworkPlayer&> OnPlayerJoinedEvent;
    /// The player is inactive but still registered.
    [[clang::no_destroy]] static inline constinit Event<const NetworkPlayer&> OnPlayerLeftEvent;
    /// No connection came about, or the game server ended it without answering the login.
    [[clang::no_destroy]] static inline constinit Event<> OnConnectionFailedEvent;
    /// The game session has ended, for whatever reason.
    [[clang::no_destroy]] static inline constinit Event<> OnGameServerDisconnectedEvent;
    [[clang::no_destroy]] static inline constinit Event<> OnRoutingConnectedEvent;
    [[clang::no_destroy]] static inline constinit Event<const std::vector<AvailableRoomModel>&>
        OnAvailableRoomsReceivedEvent;
    /// With the game server's IP address and the room's id.
    [[clang::no_destroy]] static inline constinit Event<const std::string&, uint32_t>
        OnMatchmakeSucceededEvent;
    [[clang::no_destroy]] static inline constinit Event<> OnMatchmakeFailedEvent;
    [[clang::no_destroy]] static inline constinit Event<> OnUDPConnectionConfirmedEvent;
    [[clang::no_destroy]] static inline constinit Event<> OnUDPConnectionFailedEvent;

    static inline NetworkSettingsStruct CurrentNetworkSettings;

    /// The id that the game server gave this connection.
    uint32_t RemoteSessionId = 0;
    int LocalPlayerCount = 0;
    bool IsThisServerAuthority = false;
    bool CrossplayEnabled = true;
    /// Whether a match that has been found is joined without being asked.
    bool JoinRoomImmediately = true;
    std::string CurrentMatchmakeCode;
    std::string XboxMatchId;
    std::string PlaystationMatchId;
    std::string SwitchMatchId;
    std::string SteamMatchID;

    ~NetworkManager() override;

    // The game server

    /// Connects, logs in with the id that the web API gave out, and joins the room.
    void ConnectToGameServerGameLift(const std::string& address, int port,
                                     const std::string& playerSessionId);
    void ConnectToGameServerIP(const std::string& ip, int port);
    void ConnectToGameServerAddress(const std::string& name, int port);
    /// An attempt that is still under way is given up without an event.
    void DisconnectFromGameServer();
    bool IsConnectedToGameServer() const;
    /// Turns false, with an error line, when asked more than `CONNECTING_TIMEOUT` after the start.
    bool IsConnectingToGame();
    void SetConnectingToGame(bool connecting);

    // The room and its players

    const std::string& GetRoomName() const { return m_RoomName; }
    int GetMaxPlayers() const { return m_MaxUsers; }
    void SetRoomDetails(std::string roomName, int capacity, std::string matchmakeCode);
    void SetMatchId(std::string xbox, std::string playstation, std::string switchId,
                    std::string steam);
    void SetMatchId(std::string value, PlatformType platform);

    /// Gives the snapshot once; after that, the model's empty value.
    template <IModel T>
    T GetRoomJoinedModel() {
        const std::optional<Bytes> snapshot = std::exchange(m_RoomJoinData, std::nullopt);
        return snapshot ? FromWire<T>(*snapshot) : T{};
    }

    void AddNetworkPlayer(NetworkPlayer player);
    void RemoveNetworkPlayer(NetworkPlayerIdentifier identifier);
    bool NetworkPlayerExist(NetworkPlayerIdentifier identifier) const;
    NetworkPlayerPtr GetNetworkPlayer(NetworkPlayerIdentifier identifier) const;
    /// In the order in which they were registered.
    std::vector<NetworkPlayerPtr> GetAllNetworkPlayers() const;
    std::vector<NetworkPlayerPtr> GetAllNetworkPlayers(bool isLocal) const;
    std::vector<NetworkPlayerPtr> GetLocalNetworkPlayers() const;
    std::vector<NetworkPlayerPtr> GetRemoteNetworkPlayers() const;
    NetworkPlayerPtr GetLocalNetworkPlayer() const;
    /// The local player's owner id; 0, which no server gives out, while there is no such player.
    uint32_t GetLocalOwnerID() const;
    int GetPlayerCount() const;

    void AddLocalNetworkPlayers(uint8_t count);
    void RemoveExistingNetworkPlayers(const Bytes& indexes);
    void SendMatchId(const std::string& value);

    // Sending. Without a connection a frame is dropped with a warning.

    template <class Sent, class Received>
    void SendNetworkMessage(const NetworkMessage<Sent, Received>& message,
                            const std::type_identity_t<Sent>& model,
                            SessionType target = SessionType::LobbyServer) {
        SendNetworkMessageUntyped(message, model, target);
    }
    template <class Received>
    void SendNetworkMessage(const NetworkMessage<EmptyModel, Received>& message,
                            SessionType target = SessionType::LobbyServer) {
        SendNetworkMessageUntyped(message, target);
    }
    void SendNetworkMessageUntyped(const NetworkMessageBase& message, const IModel auto& model,
                                   SessionType target) {
        SendNetworkMessageRaw(message.GenerateMessagePacketFromModel(model), target);
    }
    void SendNetworkMessageUntyped(const NetworkMessageBase& message, SessionType target);
    void SendNetworkMessageRaw(ByteSpan frame, SessionType target);
    void SendUDPNetworkMessageUntyped(const NetworkMessageBase& message, const IModel auto& model,
                                      SessionType target) {
        SendUDPNetworkMessageRaw(ToWire(model), message, target);
    }
    void SendUDPNetworkMessageRaw(ByteSpan payload, const NetworkMessageBase& message,
                                  SessionType target);

    // Settings and statistics

    const std::vector<Ref<NetworkSettings>>& GetNetworkSettingsOptions() const {
        return m_NetworkSettingsOptions;
    }
    /// An index outside the options changes nothing.
    void ChangeNetworkSettings(int index);
    void ChangeNetworkSettings(const NetworkSettings& settings);
    void ResetNetworkSettingsDefault();
    static void SetRoutingIP(std::string ip) { CurrentNetworkSettings.RoutingIP = std::move(ip); }
    static void SetRoutingAddress(std::string address) {
        CurrentNetworkSettings.RoutingAddress = std::move(address);
    }

    /// Each of these counts starts again from 0 when it is read.
    int TakeTCPSentBytes();
    int TakeTCPReceievedBytes();
    int TakeUDPSentBytes();
    int TakeUDPReceievedBytes();
    float GetPacketLoss() const;
    /// Milliseconds.
    int GetGameSessionPing() const;
    /// Whether the transport's threads have something to do that needs no other machine, or bytes
    /// given to them to send, on a connection that is still open, have not yet reached the
    /// server's machine, whether they wait for room to go out or are on their way.
    bool IsTransportBusy() const;

    // The routing server, which finds matches

    void ConnectToRouting(int localPlayerCount);
    void DisconnectFromRoutingServer();
    bool IsConnectedToRouting() const;
    bool IsConnectingToRouting();
    void SetConnectingToRouting(bool connecting);
    /// False, with nothing sent, when not connected to the routing server.
    bool MatchMake(const std::vector<MatchmakeCriteria>& criteria, bool joinAtOnce);
    bool MatchMake(const std::string& matchmakeCode, bool joinAtOnce);
    void GetAvailableRooms();
    void SetPendingRoomDetails(uint32_t reservationId, uint32_t roomId, std::string matchmakeCode);
    /// Now, or as soon as the game server has answered the login.
    void JoinPendingRoom();
    const std::optional<Bytes>& GetJoinPendingRoomData() const { return m_RoomJoinData; }
    void ConnectToGameServerWithMatchmakeResultModel(const MatchmakeResultModel& result);
    std::vector<TournamentInfoModel> GetAllTournaments() const;

    // For the handler tables

    void OnGameServerConnected();
    void RoomJoined(Bytes snapshot);
    void RoomJoinedFailed();
    void ConfirmUDPConnection();
    void OnRoutingServerConnected();

protected:
    NetworkManager();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppQuit() override;

private:
    /// What to do when the game server answers the login.
    enum class ArmedJoin { None, IslandRoom, PendingRoom };

    Bytes MakeGameLogin() const;
    bool IsConnecting(SessionType type, std::string_view serverName);
    void Dispatch(const IncomingMessage& message);
    void SendJoin(uint32_t roomId, uint32_t reservationId, const std::optional<Bytes>& extraData);
    bool RequestMatch(ByteSpan request, bool joinAtOnce);
    Routine DownloadTournaments();

    Ref<NetworkSettings> m_NetworkSettings;
    Ref<NetworkSettings> m_DevNetworkSettings;
    std::vector<Ref<NetworkSettings>> m_NetworkSettingsOptions;
    Ref<Template> m_DebugUI;
    /// Where "Tournaments/TournamentInfo.txt" lies, ending in "/". Empty for the game's own server.
    std::string m_TournamentHost;
    /// Whether to open a UDP channel beside the game session. Our game server offers none.
    bool m_UsesUDP = false;

    std::unique_ptr<ServerConnections> m_Connections;
    std::optional<std::string> m_PlayerSessionID;
    ArmedJoin m_ArmedJoin = ArmedJoin::None;
    uint32_t m_PendingReservationId = 0;
    uint32_t m_PendingRoomId = 0;
    std::optional<Bytes> m_RoomJoinData;
    std::string m_RoomName;
    int m_MaxUsers = 0;
    std::vector<TournamentInfoModel> m_Tournaments;

    LUM_TYPE(NetworkManager)
};

}
