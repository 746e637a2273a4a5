#pragma once

// A fuzz target is a function of untrusted bytes that must neither crash nor leak, whatever the
// bytes. Each file of this folder defines one:
//
//     std::vector<Bytes> SaveFileExamples() { ... }  // well-formed inputs to start from
//     LUMTREE_FUZZ_TARGET(save_file, SaveFileExamples) { vyxSaveFile::Deserialize(data); }
//
// In the fuzzing build (`tools/fuzz`) each file is a program of its own. In the test build they
// replay their examples and the inputs kept under tests/fuzz/cases/<name>/.

#include "engine/base/bytes.h"

#include <map>
#include <string>
#include <vector>

namespace Fuzzing {

struct Target {
    void (*run)(Engine::ByteSpan data);
    std::vector<Engine::Bytes> (*examples)();
};

bool Register(const char* name, Target target);
const std::map<std::string, Target>& Targets();

/// Writes the examples into `folder`, one file each, for a fuzzer to start from.
void WriteExamples(const Target& target, const std::string& folder);

}

#ifdef LUMTREE_FUZZING
#define LUMTREE_FUZZ_TARGET(name, examples)                                                        \
    static void name##_FuzzOne(Engine::ByteSpan data);                                             \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                           \
        if (const char* folder = getenv("LUMTREE_FUZZ_EXAMPLES"))                                  \
            Fuzzing::WriteExamples({&name##_FuzzOne, &examples}, folder);                          \
        return 0;                                                                                  \
    }                                                                                              \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {                      \
        name##_FuzzOne({data, size});                                                              \
        return 0;                                                                                  \
    }                                                                                              \
    static void name##_FuzzOne(Engine::ByteSpan data)
#else
#define LUMTREE_FUZZ_TARGET(name, examples)                                                        \
    static void name##_FuzzOne(Engine::ByteSpan data);                                             \
    [[maybe_unused]] static const bool name##_Registered =                                         \
        Fuzzing::Register(#name, {&name##_FuzzOne, &examples});                                    \
    static void name##_FuzzOne(Engine::ByteSpan data)
#endif
