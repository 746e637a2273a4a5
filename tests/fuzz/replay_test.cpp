#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "fuzz/fuzz_target.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, target] : Fuzzing::Targets())
        names.push_back(name);
    return names;
}

class FuzzTarget : public testing::TestWithParam<std::string> {};

}

// The examples, and each input that once made a target fail, must pass through it cleanly.
TEST_P(FuzzTarget, TakesItsExamplesAndKeptCases) {
    const Fuzzing::Target& target = Fuzzing::Targets().at(GetParam());
    const std::vector<Engine::Bytes> examples = target.examples();
    EXPECT_FALSE(examples.empty());
    for (const Engine::Bytes& example : examples)
        target.run(example);
    const auto cases = Engine::ContentFolder::Root() / "../tests/fuzz/cases" / GetParam();
    if (!std::filesystem::exists(cases))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(cases)) {
        SCOPED_TRACE(entry.path().filename().string());
        target.run(Engine::Files::ReadBytes(entry.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzTarget, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });
