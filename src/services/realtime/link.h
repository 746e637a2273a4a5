#pragma once

#include "network/wire/network_message.h"

namespace Services {

using namespace Network;

/// One client's connection, as a service sees it. Pings and goodbyes are handled below it.
class Link {
public:
    /// Never waits. A client that falls too far behind is dropped.
    virtual void Send(ByteSpan frame) = 0;
    /// Says goodbye and ends the connection once the present call is over.
    virtual void Close() = 0;
    /// The client has logged in: from now on whatever it sends keeps it connected.
    virtual void Admit() = 0;

protected:
    ~Link() = default;
};

/// What a service keeps of one client, for as long as the connection lasts.
class Peer {
public:
    virtual ~Peer() = default;
    /// An exception ends this connection, and only this one.
    virtual void OnFrame(const IncomingMessage& frame) = 0;
    virtual void OnDisconnected() = 0;
};

}
