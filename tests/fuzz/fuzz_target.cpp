/*
 * Keeps the fuzz targets by name and writes out their examples as files.
 */
#include "fuzz/fuzz_target.h"

#include "engine/base/files.h"

#include <fmt/format.h>

namespace Fuzzing {

namespace {

std::map<std::string, Target>& AllTargets() {
    // Made on first use, because targets register while the statics of other files are set up, in
    // an order that isn't fixed.
    static std::map<std::string, Target> targets;
    return targets;
}

}

bool Register(const char* name, Target target) {
    // A name that is already taken gives false and keeps the first target.
    return AllTargets().emplace(name, target).second;
}

const std::map<std::string, Target>& Targets() {
    return AllTargets();
}

void WriteExamples(const Target& target, const std::string& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const Engine::Bytes& example : target.examples())
        Engine::Files::WriteAtomically(std::filesystem::path(folder) /
                                           fmt::format("example-{}", ++number),
                                       Engine::ViewAsText(example));
}

}
