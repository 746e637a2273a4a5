#pragma once

#include "core/developer_build.h"
#include "network/wire/network_log.h"

namespace Network {

/// A line of the network log that only developer builds write.
template <class... Arguments>
void DeveloperLog(fmt::format_string<Arguments...> pattern, Arguments&&... arguments) {
    if (IsDeveloperBuild())
        Logger::WriteLine(pattern, std::forward<Arguments>(arguments)...);
}

}
