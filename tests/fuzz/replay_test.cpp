#include "engine/base/files.h"
#include "engine/content/content_folder.h"
#include "fuzz/fuzz_target.h"

#include <fmt/format.h>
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

// The examples, and each input that once made a target fail, must pass through it cleanly. Each
// input is named before it runs, so that one that stops the test is named in its output.
TEST_P(FuzzTarget, TakesItsExamplesAndKeptCases) {
    const Fuzzing::Target& target = Fuzzing::Targets().at(GetParam());
    const std::vector<Engine::Bytes> examples = target.examples();
    EXPECT_FALSE(examples.empty());
    for (size_t i = 0; i < examples.size(); ++i) {
        fmt::print(stderr, "{} example {}\n", GetParam(), i + 1);
        target.run(examples[i]);
    }
    // The folder of the targets' sources is always there, so that kept cases are never missed.
    const auto folder = (Engine::ContentFolder::Root() / "../tests/fuzz").lexically_normal();
    ASSERT_TRUE(std::filesystem::exists(folder / "replay_test.cpp")) << folder;
    const auto cases = folder / "cases" / GetParam();
    if (!std::filesystem::exists(cases))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(cases)) {
        fmt::print(stderr, "{} case {}\n", GetParam(), entry.path().string());
        target.run(Engine::Files::ReadBytes(entry.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzTarget, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return info.param; });
