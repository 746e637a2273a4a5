#pragma once

#include "engine/engine.h"

namespace Hub {

/// Holds operations back until something is ready, then runs each once, in the order they came.
class WaitingLine {
public:
    bool IsOpen() const { return m_IsOpen; }

    /// At once while the line is open.
    void Run(const Action<>& operation) {
        if (m_IsOpen)
            operation();
        else
            m_Waiting.Add(operation);
    }

    void Open() {
        m_IsOpen = true;
        std::exchange(m_Waiting, {}).RaiseGuarded();
    }

    void Close() { m_IsOpen = false; }

private:
    bool m_IsOpen = false;
    Event<> m_Waiting;
};

}
