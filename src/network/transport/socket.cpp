/*
 * Wraps the Linux IPv4 socket calls in an owner that closes its descriptor, and turns error codes
 * into exceptions. `Checked` throws on a negative result; where a call may simply have nothing to
 * do yet, `WouldBlock` looks first and the caller gets 0 or none instead. `Address` carries end
 * points into and out of the system's own form. State is asked for with a `poll` that returns at
 * once, so waiting for a socket is left to the callers.
 */
#include "network/transport/socket.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Network {

namespace {

constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// `errno` is read straight after the wrapped call; another system call in between could overwrite
// the cause.
template <class Result>
Result Checked(Result result, const char* call) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), call);
    return result;
}

// A call cut short by a signal (`EINTR`) counts as nothing done, so callers go back to waiting
// instead of seeing an exception.
bool WouldBlock(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

template <class Option>
void SetOption(int descriptor, int level, int name, Option value) {
    Checked(setsockopt(descriptor, level, name, &value, sizeof value), "setsockopt");
}

/// An address in the form that the socket calls take and fill.
struct Address {
    sockaddr_in value{.sin_family = AF_INET};
    // Goes in as the room available and comes back as the length filled in, so it must be set
    // afresh for each call that writes an address.
    socklen_t size = sizeof value;

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&value); }

    EndPoint ToEndPoint() const {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &value.sin_addr, text, sizeof text);
        return {text, ntohs(value.sin_port)};
    }
};

// The port is checked first because `htons` keeps 16 bits: 65536 would quietly become 0. A numeric
// address is taken as it is; a name goes through `getaddrinfo`, which can block although the
// sockets do not.
Address Resolve(const EndPoint& endPoint) {
    if (!std::in_range<uint16_t>(endPoint.port))
        throw std::system_error(EINVAL, std::generic_category(), endPoint.ToString());
    Address address;
    address.value.sin_port = htons(endPoint.port);
    if (inet_pton(AF_INET, endPoint.host.c_str(), &address.value.sin_addr) == 1)
        return address;

    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(endPoint.host.c_str(), nullptr, &wanted, &found) != 0)
        throw std::system_error(EHOSTUNREACH, std::generic_category(), endPoint.host);
    // The lookup asked for `AF_INET`, which makes this cast valid. The first address found is used
    // and the rest are ignored.
    address.value.sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return address;
}

// A timeout of 0 makes `poll` answer at once. A `poll` that fails reads as no events.
short PendingEvents(int descriptor, short wanted) {
    pollfd request{descriptor, wanted};
    return poll(&request, 1, 0) > 0 ? request.revents : 0;
}

/// Connecting a UDP socket sends nothing, but makes the system choose the way out.
std::optional<std::string> AddressOfPrivateRoute() {
    try {
        Socket probe = Socket::Udp();
        probe.BeginConnect({"10.0.2.4", 65530});
        // The system filled in the local address when it chose the route. Without a route the
        // connect throws, and the answer is none.
        return probe.GetLocalEndPoint().host;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}

std::string EndPoint::ToString() const {
    return fmt::format("{}:{}", host, port);
}

bool IsIPAddress(const std::string& text) {
    in_addr ignored;
    return inet_pton(AF_INET, text.c_str(), &ignored) == 1;
}

std::optional<std::string> GetLocalIPAddress() {
    try {
        char name[256] = {};
        // One byte is held back so that a name cut to fit still ends in a zero.
        Checked(gethostname(name, sizeof name - 1), "gethostname");
        return Resolve({name}).ToEndPoint().host;
    } catch (const std::system_error&) {
        return AddressOfPrivateRoute();
    }
}

Socket::Socket(int descriptor) : m_Descriptor(descriptor) {}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
Socket::Socket(Socket&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}

// The descriptor held until now passes to `other` and is closed when that is destroyed, not here.
// Assigning a socket to itself changes nothing.
Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

Socket::~Socket() {
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

Socket Socket::Tcp() {
    // `made` owns the descriptor before the option is set, so a throw from `SetOption` still
    // closes it.
    Socket made(Checked(socket(AF_INET, SOCK_STREAM | SocketFlags, 0), "socket"));
    SetOption(made.m_Descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    return made;
}

Socket Socket::Udp() {
    return Socket(Checked(socket(AF_INET, SOCK_DGRAM | SocketFlags, 0), "socket"));
}

void Socket::BeginConnect(const EndPoint& target) {
    Address address = Resolve(target);
    const int result = connect(m_Descriptor, address.Raw(), address.size);
    // A refusal shows in `IsEstablished`, whether the system knows of it now or later.
    if (result < 0 && errno != EINPROGRESS && errno != ECONNREFUSED)
        Checked(result, "connect");
}

bool Socket::IsEstablished() const {
    // Equality matters: a refused attempt is writable too, but with error bits beside `POLLOUT`,
    // and a peer that has closed adds `POLLRDHUP`. An attempt still under way gives 0. A full send
    // buffer also reads as false, so this suits a fresh connection.
    return PendingEvents(m_Descriptor, POLLOUT | POLLRDHUP) == POLLOUT;
}

bool Socket::HasEnded() const {
    // The system tells of a hang-up or a failure whatever is asked for.
    return PendingEvents(m_Descriptor, POLLRDHUP) != 0;
}

bool Socket::IsWritable() const {
    // Error and hang-up bits count as well, so a failed connection reads as writable.
    return PendingEvents(m_Descriptor, POLLOUT) != 0;
}

bool Socket::IsReadable() const {
    return PendingEvents(m_Descriptor, POLLIN) != 0;
}

size_t Socket::GetUnacknowledgedBytes() const {
    int count = 0;
    Checked(ioctl(m_Descriptor, SIOCOUTQ, &count), "ioctl");
    return size_t(count);
}

void Socket::Bind(int port) {
    // Must come before `bind`. It lets a port be taken again while old connections on it are still
    // winding down.
    SetOption(m_Descriptor, SOL_SOCKET, SO_REUSEADDR, 1);
    Address address = Resolve({"0.0.0.0", port});
    Checked(bind(m_Descriptor, address.Raw(), address.size), "bind");
}

void Socket::Listen(int backlog) {
    Checked(listen(m_Descriptor, backlog), "listen");
}

std::optional<Socket> Socket::Accept() {
    // Accepted sockets do not inherit the non-blocking flag on Linux, so the flags are passed
    // again.
    const int accepted = accept4(m_Descriptor, nullptr, nullptr, SocketFlags);
    if (WouldBlock(accepted))
        return std::nullopt;
    return Socket(Checked(accepted, "accept"));
}

size_t Socket::Send(std::span<const uint8_t> bytes) {
    // Without `MSG_NOSIGNAL`, writing to a connection that the peer has closed would raise
    // `SIGPIPE`, which by default ends the process. The result may be less than the size given;
    // the caller keeps the rest.
    const ssize_t sent = send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return WouldBlock(sent) ? 0 : Checked(sent, "send");
}

std::optional<size_t> Socket::Receive(std::span<uint8_t> buffer) {
    const ssize_t received = recv(m_Descriptor, buffer.data(), buffer.size(), 0);
    if (WouldBlock(received))
        return std::nullopt;
    return Checked(received, "recv");
}

// Unlike `Send`, a full buffer throws here. A host name is looked up again on each call.
void Socket::SendTo(std::span<const uint8_t> bytes, const EndPoint& target) {
    Address address = Resolve(target);
    Checked(sendto(m_Descriptor, bytes.data(), bytes.size(), 0, address.Raw(), address.size),
            "sendto");
}

std::optional<Socket::Datagram> Socket::ReceiveFrom(std::span<uint8_t> buffer) {
    Address sender;
    // A datagram longer than the buffer is cut to fit and its tail is lost. A size of 0 is an
    // empty datagram, not a close.
    const ssize_t received =
        recvfrom(m_Descriptor, buffer.data(), buffer.size(), 0, sender.Raw(), &sender.size);
    if (WouldBlock(received))
        return std::nullopt;
    return Datagram{static_cast<size_t>(Checked(received, "recvfrom")), sender.ToEndPoint()};
}

void Socket::Shutdown() {
    // The result is ignored: the call fails on a socket that is not connected, and there is
    // nothing left to end.
    shutdown(m_Descriptor, SHUT_RDWR);
}

void Socket::AllowBroadcast() {
    SetOption(m_Descriptor, SOL_SOCKET, SO_BROADCAST, 1);
}

void Socket::SetTimeToLive(int hops) {
    SetOption(m_Descriptor, IPPROTO_IP, IP_TTL, hops);
}

void Socket::SetSendLimits(int timeoutMs, int bufferBytes) {
    // Splits milliseconds into seconds and microseconds: 2500 gives 2 and 500 * 1000 = 500000.
    SetOption(m_Descriptor, SOL_SOCKET, SO_SNDTIMEO,
              timeval{timeoutMs / 1000, timeoutMs % 1000 * 1000});
    SetOption(m_Descriptor, SOL_SOCKET, SO_SNDBUF, bufferBytes);
}

bool Socket::IsDontFragment() const {
    int mode = IP_PMTUDISC_DONT;
    socklen_t size = sizeof mode;
    // If the call fails, `mode` keeps its starting value and the answer is false.
    getsockopt(m_Descriptor, IPPROTO_IP, IP_MTU_DISCOVER, &mode, &size);
    return mode == IP_PMTUDISC_DO;
}

EndPoint Socket::GetLocalEndPoint() const {
    Address address;
    Checked(getsockname(m_Descriptor, address.Raw(), &address.size), "getsockname");
    return address.ToEndPoint();
}

EndPoint Socket::GetRemoteEndPoint() const {
    Address address;
    Checked(getpeername(m_Descriptor, address.Raw(), &address.size), "getpeername");
    return address.ToEndPoint();
}

}
