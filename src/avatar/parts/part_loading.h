#pragma once

#include "engine/engine.h"

namespace Avatar {

inline void ReportFailedLoad(const Operation& load, const std::string& address) {
    Log::Error("Async load status is [Failed] when trying to load [{}]. Exception [{}].", address,
               load.GetError());
}

/// Hands a loaded `what` ("icon", "texture") to all who waited for it, up to the first that throws.
template <class T>
void ServeWaitingCallbacks(std::vector<Action<Ref<T>>>& waiting, Ref<T> result,
                           std::string_view what) {
    try {
        for (const Action<Ref<T>>& callback : std::exchange(waiting, {}))
            callback(result);
    } catch (const std::exception& error) {
        Log::Error("Exception firing load {} callback [{}].", what, error.what());
    }
}

}
