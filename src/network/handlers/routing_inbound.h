/*
 * Declares the table of the routing server's messages and the events through which tournament
 * messages reach their listeners. Listeners subscribe on the single `Instance`.
 */
#pragma once

#include "engine/object/event.h"
#include "network/handlers/message_handler.h"
#include "network/wire/routing/routing_messages.h"

namespace Network {

/// The handlers of all that the routing server sends.
class Routing_Inbound : public MessageHandler_Client {
public:
    // Each event hands its listeners a reference to the received model, so a listener that needs
    // the data later should copy it.
    Event<const RoutingToClient_Tournament_GetInfoModel_S2C&> OnTournamentGetInfo;
    Event<const TournamentBracketModel&> OnTournamentBracketInfo;
    Event<const RoutingToClient_Tournament_MatchReadyModel_S2C&> OnTournamentMatchReady;
    Event<const RoutingToClient_Tournament_RegisterModel_S2C&> OnTournamentRegister;
    Event<const RoutingToClient_Tournament_UnregisterModel_S2C&> OnTournamentUnregister;
    Event<const RoutingToClient_Tournament_PlayerReadyModel_S2C&> OnTournamentPlayerReady;

    static Routing_Inbound& Instance();

private:
    // Private, so that `Instance` is the way to the table and subscribers share one set of events.
    Routing_Inbound();

    /// A tournament's message is logged and then raised.
    template <class Sent, class Received>
    void Forward(const NetworkMessage<Sent, Received>& message, Event<const Received&>& event);
};

}
