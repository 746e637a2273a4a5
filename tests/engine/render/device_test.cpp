#include "engine/base/cores.h"
#include "engine/render/gpu/device.h"
#include "support/own_process.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

using namespace Engine;

namespace {

constexpr const char* ThreadsSetting = "LP_NUM_THREADS";

/// The software rasteriser's drawing threads in this process, which it names for itself.
int NamedDrawingThreads() {
    int count = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(thread.path() / "comm");
        std::string name;
        std::getline(file, name);
        count += name.starts_with("llvmpipe-");
    }
    return count;
}

/// Those threads, once `expected` of them have named themselves or a second has passed: each names
/// itself as it starts, which on a busy machine may come a moment after the device is made.
int DrawingThreads(int expected) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int count = NamedDrawingThreads();
    while (count < expected && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = NamedDrawingThreads();
    }
    return count;
}

bool IsThreadedRasteriser() {
    return Gpu::DeviceName().find("llvmpipe") != std::string::npos;
}

TEST(SoftwareDrawing, EachCoreDrawsUpToTwelveAndASingleOneOnTheCallingThread) {
    for (const auto [cores, threads] :
         {std::pair{1, 0}, {2, 2}, {4, 4}, {8, 8}, {12, 12}, {15, 12}, {64, 12}})
        EXPECT_EQ(Gpu::SoftwareDrawingThreads(cores), threads) << cores << " cores";
}

/// What the environment named as the process was started, before the program changed any of it.
std::optional<std::string> StartingSetting() {
    std::ifstream file("/proc/self/environ");
    const std::string prefix = std::string(ThreadsSetting) + "=";
    for (std::string entry; std::getline(file, entry, '\0');)
        if (entry.starts_with(prefix))
            return entry.substr(prefix.size());
    return std::nullopt;
}

TEST(SoftwareDrawing, TheProgramStartsWithTheChosenCountAndItsDeviceDrawsWithThatMany) {
    if (!HasAProcessOfItsOwn())
        return;
    const std::string chosen =
        StartingSetting().value_or(std::to_string(Gpu::SoftwareDrawingThreads(Cores::Usable())));
    ASSERT_NE(getenv(ThreadsSetting), nullptr) << "no count was set before the program began";
    EXPECT_EQ(getenv(ThreadsSetting), chosen);
    Gpu::EnsureContext();
    if (!IsThreadedRasteriser())
        GTEST_SKIP() << "drawn by " << Gpu::DeviceName();
    EXPECT_EQ(DrawingThreads(std::stoi(chosen)), std::stoi(chosen));
}

TEST(SoftwareDrawing, ACountThatTheEnvironmentNamesStays) {
    if (!HasAProcessOfItsOwn())
        return;
    setenv(ThreadsSetting, "3", 1);
    Gpu::PrepareDriver();
    EXPECT_STREQ(getenv(ThreadsSetting), "3");
    Gpu::EnsureContext();
    if (!IsThreadedRasteriser())
        GTEST_SKIP() << "drawn by " << Gpu::DeviceName();
    EXPECT_EQ(DrawingThreads(3), 3);
}

}
