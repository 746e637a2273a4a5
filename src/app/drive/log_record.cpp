/*
 * Copies log lines into a bounded list, sets errors aside with their traces, and hands both out as
 * values, all under one lock.
 */
#include "app/drive/log_record.h"

namespace App {

using namespace Engine;

namespace {

constexpr size_t MostLines = 5000;
constexpr const char* LevelNames[] = {"info", "warning", "error"};

}

// The subscription is the last member, so the lock and lists exist before it and outlive it.
LogRecord::LogRecord()
    : m_Subscription([this](const LogLine& line) {
          const std::lock_guard lock(m_Lock);
          m_Lines.push_back({line.level, line.text});
          if (m_Lines.size() > MostLines)
              m_Lines.pop_front();
          // Full, this list refuses new errors, whereas the one above drops its oldest line.
          if (line.level == LogLevel::Error && m_NewErrors.size() < MostLines)
              m_NewErrors.push_back(ValueMap{{"text", line.text}, {"trace", line.trace}});
      }) {}

ValueList LogRecord::GetLines() const {
    const std::lock_guard lock(m_Lock);
    ValueList lines;
    for (const LogLine& line : m_Lines)
        lines.push_back(ValueMap{{"level", LevelNames[int(line.level)]}, {"text", line.text}});
    return lines;
}

ValueList LogRecord::TakeErrors() {
    const std::lock_guard lock(m_Lock);
    return std::exchange(m_NewErrors, {});
}

}
