/*
 * Turns a platform value and a player identifier into text.
 */
#include "network/wire/network_player_identifier.h"

namespace Network {

std::string NameOf(PlatformType platform) {
    using enum PlatformType;
    // Built once, on the first call. Equal numbers share an entry, so PlaystationGroup (8) gives
    // "Playstation".
    static const std::map<PlatformType, std::string> Names{
        {Windows, "Windows"}, {Linux, "Linux"},           {OSX, "OSX"},
        {XboxOne, "XboxOne"}, {Switch, "Switch"},         {Playstation, "Playstation"},
        {Web, "Web"},         {Unknown, "Unknown"},       {SteamGroup, "SteamGroup"},
        {All, "All"},         {OtherGroup, "OtherGroup"},
    };
    const auto found = Names.find(platform);
    // A number without an entry, such as 3, comes back as "3".
    return found != Names.end() ? found->second : std::to_string(static_cast<int>(platform));
}

std::string NetworkPlayerIdentifier::ToString() const {
    return fmt::format("[{}.{}]", m_ConnectionSessionID, m_PlayerIndex);
}

}
