#include "engine/scene/probe.h"

LUM_DESCRIBE_ENUM(Testing::Mood, Calm, Merry, Wild)
LUM_DESCRIBE_RECORD(Testing::Item, Fields(label, place))
LUM_DESCRIBE(Testing::Probe, Engine::Behaviour,
             Fields(count, mood, other, source, data, items, OnRung), Methods(Note, SetCount))

namespace {

/// Each test starts with blank probes, whatever a test before it in the same process left there.
class BlankProbes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Probe::Trace.clear();
        Probe::Scripts.clear();
    }
};

const bool Blanked = (testing::UnitTest::GetInstance()->listeners().Append(new BlankProbes), true);

}

void Probe::Note(std::string what) {
    const std::string line = GetName() + "." + what;
    Trace.push_back(line);
    if (const auto script = Scripts.find(line); script != Scripts.end())
        script->second(*this);
}
