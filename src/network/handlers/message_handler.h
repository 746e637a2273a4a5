#pragma once

#include "engine/object/action.h"
#include "network/wire/network_message.h"

#include <source_location>

namespace Network {

/// A table of one handler for each tag. A handler is skipped once its owner is gone, and may change
/// the table while it runs. The log knows a handler by the place where it was added. Main thread
/// only.
class MessageHandler {
public:
    using Handler = Action<const IncomingMessage&>;
    using Place = std::source_location;

    explicit MessageHandler(std::string typeName) : m_TypeName(std::move(typeName)) {}

    /// False when there is no handler for the tag. A handler's exception leaves this call.
    bool HandleIncomingMessage(const IncomingMessage& message) const;

    void AddMessageHandlerUntyped(const NetworkMessageBase& message, Handler handler,
                                  Place place = Place::current());
    /// Whoever added it.
    void RemoveMessageHandler(uint32_t tag);
    void RemoveMessageHandler(const NetworkMessageBase& message) {
        RemoveMessageHandler(message.Tag);
    }

protected:
    void WarnIfTaken(uint32_t tag, std::string_view tableKind, const Place& place) const;
    void Store(uint32_t tag, Handler handler, const Place& place);

private:
    struct Entry {
        Handler handler;
        Place place;
    };

    std::string m_TypeName;
    std::unordered_map<uint32_t, Entry> m_RegisteredMessages;
};

/// A table whose handlers get the model that a client receives under the message:
///
///     Lobby_Inbound::Instance().AddMessageHandler(DICE_ROLL, this, &Players::OnDiceRoll);
///
/// The handler takes the model, the `IncomingMessage` and the model, or, when the message carries
/// nothing, no argument. It is not called when the model cannot be read.
class MessageHandler_Client : public MessageHandler {
public:
    using MessageHandler::MessageHandler;

    template <class Sent, class Received, class Owner, class Signature, class Class>
    void AddMessageHandler(const NetworkMessage<Sent, Received>& message, Owner* owner,
                           Signature Class::* method, Place place = Place::current()) {
        AddMessageHandler(message, ActionOwner(owner), std::bind_front(method, owner), place);
    }

    /// A function or lambda, with its owner or `Forever`.
    template <class Sent, class Received, class Callee>
        requires(!std::is_member_pointer_v<Callee>)
    void AddMessageHandler(const NetworkMessage<Sent, Received>& message, ActionOwner owner,
                           Callee callee, Place place = Place::current()) {
        if constexpr (!std::is_empty_v<Received>)
            WarnIfTaken(message.Tag, "MessageHandler_Client", place);
        const auto adapter = [callee](const IncomingMessage& incoming) {
            if constexpr (std::is_empty_v<Received> && std::invocable<const Callee&>)
                callee();
            else if constexpr (std::is_empty_v<Received>)
                callee(incoming);
            else if constexpr (std::invocable<const Callee&, Received>)
                callee(incoming.GetModel<Received>());
            else
                callee(incoming, incoming.GetModel<Received>());
        };
        Store(message.Tag, {owner, adapter}, place);
    }
};

}
