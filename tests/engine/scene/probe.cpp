#include "engine/scene/probe.h"

LUM_DESCRIBE_ENUM(Testing::Mood, Calm, Merry, Wild)
LUM_DESCRIBE_RECORD(Testing::Item, Fields(label, place))
LUM_DESCRIBE(Testing::Probe, Engine::Behaviour,
             Fields(count, mood, other, source, data, items, OnRung), Methods(Note, SetCount))

void Probe::Note(std::string what) {
    const std::string line = GetName() + "." + what;
    Trace.push_back(line);
    if (const auto script = Scripts.find(line); script != Scripts.end())
        script->second(*this);
}
