/*
 * Fills in a usable local routing server for settings assets left blank, and turns ids into
 * readable numbers for logs.
 */
#include "network/manager/network_settings.h"

#include "engine/base/text.h"

LUM_DESCRIBE_RECORD(Network::NetworkSettingsStruct,
                    Fields(Name, RoutingIP, RoutingAddress, RoutingPort, GameID,
                           SupportsTournaments))
LUM_DESCRIBE(Network::NetworkSettings, Engine::DataAsset, Fields(m_NetworkSettings))

namespace Network {

// The new value is built in full before it is assigned, so RoutingAddress survives, while GameID
// returns to 0 and SupportsTournaments to false.
void NetworkSettingsStruct::Default() {
    *this = {"Local routing server", "127.0.0.1", RoutingAddress, 10050};
}

void NetworkSettings::OnEnable() {
    // Both must be unset: an asset with only an IP or only a port is left alone.
    if (m_NetworkSettings.RoutingIP.empty() && m_NetworkSettings.RoutingPort < 1)
        m_NetworkSettings.Default();
}

std::string Utilities::GetDebugNetworkID(std::string_view id) {
    // A character beyond 16 bits yields two numbers: U+1F600 becomes "55357,56832". Empty text
    // stays empty.
    const std::u16string units = Utf8::ToUtf16(id);
    return fmt::format("{}", fmt::join(std::vector<int>(units.begin(), units.end()), ","));
}

}
