#pragma once

#include "engine/base/log.h"
#include "engine/base/value.h"

#include <mutex>

namespace App {

/// Keeps the log's lines for the driver's replies.
class LogRecord {
public:
    LogRecord();

    /// The latest lines of every level, oldest first.
    Engine::ValueList GetLines() const;
    /// The error lines since the last call.
    Engine::ValueList TakeErrors();

private:
    mutable std::mutex m_Lock;
    std::deque<Engine::LogLine> m_Lines;
    Engine::ValueList m_NewErrors;
    Engine::Log::Subscription m_Subscription;
};

}
