#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Network {

struct EndPoint {
    /// An IPv4 address, or a name that is looked up when connecting.
    std::string host;
    int port = 0;

    std::string ToString() const;
};

bool IsIPAddress(const std::string& text);

/// The machine's IPv4 address on its network.
std::optional<std::string> GetLocalIPAddress();

/// An IPv4 socket that never blocks. Failures throw `std::system_error`.
class Socket {
public:
    struct Datagram {
        size_t size = 0;
        EndPoint sender;
    };

    /// Small frames go out at once: the socket does not wait to fill a packet.
    static Socket Tcp();
    static Socket Udp();

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    int GetDescriptor() const { return m_Descriptor; }

    /// A TCP attempt is over when the socket turns writable; `IsEstablished` tells how it went.
    void BeginConnect(const EndPoint& target);
    bool IsEstablished() const;
    /// On TCP, whether the connection is over: the peer has closed its end, or it has failed or
    /// been refused. Not while it is still being made, nor while its bytes wait for room to go.
    bool HasEnded() const;
    bool IsWritable() const;
    /// Whether something waits to be received: bytes, or on TCP the peer's end or a failure.
    bool IsReadable() const;
    /// On TCP, how many of the bytes sent the peer's system has not yet acknowledged: 0 once all
    /// of them have reached it.
    size_t GetUnacknowledgedBytes() const;

    /// On every local address; port 0 picks a free one.
    void Bind(int port);
    void Listen(int backlog);
    std::optional<Socket> Accept();

    /// How many of the bytes the system took.
    size_t Send(std::span<const uint8_t> bytes);
    /// None when nothing has arrived; on TCP, 0 when the peer has closed.
    std::optional<size_t> Receive(std::span<uint8_t> buffer);
    void SendTo(std::span<const uint8_t> bytes, const EndPoint& target);
    std::optional<Datagram> ReceiveFrom(std::span<uint8_t> buffer);

    /// Ends the traffic both ways and wakes whoever waits on the socket. The descriptor stays
    /// valid until destruction, so this is safe while another thread uses it.
    void Shutdown();

    void AllowBroadcast();
    void SetTimeToLive(int hops);
    void SetSendLimits(int timeoutMs, int bufferBytes);
    bool IsDontFragment() const;

    EndPoint GetLocalEndPoint() const;
    EndPoint GetRemoteEndPoint() const;

private:
    explicit Socket(int descriptor);

    int m_Descriptor = -1;
};

}
