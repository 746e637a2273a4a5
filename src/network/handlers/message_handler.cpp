/*
 * Keeps one handler per message tag and passes each incoming message to the handler for its tag.
 * Adding first warns about a live handler under the same tag and then replaces it.
 */
#include "network/handlers/message_handler.h"

#include "network/wire/network_log.h"

namespace Network {

namespace {

// Gives the file name without its folders, and the line, as in "players.cpp:42".
std::string NameOf(const MessageHandler::Place& place) {
    return fmt::format("{}:{}", std::filesystem::path(place.file_name()).filename().string(),
                       place.line());
}

}

bool MessageHandler::HandleIncomingMessage(const IncomingMessage& message) const {
    const auto found = m_RegisteredMessages.find(message.Tag);
    // An entry whose handler has lost its owner stays in the table but counts as missing.
    if (found == m_RegisteredMessages.end() || !found->second.handler)
        return false;
    found->second.handler(message);
    return true;
}

void MessageHandler::AddMessageHandlerUntyped(const NetworkMessageBase& message, Handler handler,
                                              Place place) {
    // The check has to precede `Store`, which overwrites the old handler's place that the warning
    // names.
    WarnIfTaken(message.Tag, "MessageHandler", place);
    Store(message.Tag, std::move(handler), place);
}

void MessageHandler::RemoveMessageHandler(uint32_t tag) {
    if (m_RegisteredMessages.erase(tag) == 0) {
        Logger::WriteLineWarning("[MessageHandler ({})] RemoveMessage - Tried to remove message "
                                 "handler for message [{}], but it doesn't exist",
                                 m_TypeName, tag);
    }
}

// Only logs; it does not stop the caller from replacing the handler.
void MessageHandler::WarnIfTaken(uint32_t tag, std::string_view tableKind,
                                 const Place& place) const {
    // A handler whose owner is gone, as one that a later start's manager takes over, is no loss.
    const auto found = m_RegisteredMessages.find(tag);
    if (found != m_RegisteredMessages.end() && found->second.handler) {
        Logger::WriteLineWarning(
            "[{} ({})] AddMessage - Overriding existing handler [{}] with [{}]", tableKind,
            m_TypeName, NameOf(found->second.place), NameOf(place));
    }
}

void MessageHandler::Store(uint32_t tag, Handler handler, const Place& place) {
    // Assigns over an existing entry, where a plain insert would keep the old handler.
    m_RegisteredMessages.insert_or_assign(tag, Entry{std::move(handler), place});
}

}
