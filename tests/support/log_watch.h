#pragma once

#include "engine/base/log.h"

/// Collects what is logged while it exists, and fails the test for each error line that the test
/// did not take.
class LogWatch {
public:
    ~LogWatch() { EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected errors in the log"; }

    std::vector<std::string> TakeErrors() { return Take(Engine::LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Engine::LogLevel::Warning); }
    std::vector<std::string> TakeInfos() { return Take(Engine::LogLevel::Info); }

private:
    std::vector<std::string> Take(Engine::LogLevel level) {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Lines[level], {});
    }

    std::mutex m_Mutex;
    std::map<Engine::LogLevel, std::vector<std::string>> m_Lines;
    Engine::Log::Subscription m_Subscription{[this](const Engine::LogLine& line) {
        const std::lock_guard lock(m_Mutex);
        m_Lines[line.level].push_back(line.text);
    }};
};
