// Figures: island_load_ms hub_frame_ratio hub_memory_mb hub_logic_ms

#include "bench/island_frame.h"

#include <fstream>

using namespace World;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;

/// What the process holds in memory now, from the kernel's own count.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the kernel tells no resident size");
}

/// Tells what the frame draws while every player of the crowd says something at once, each bubble
/// over the world that stands before it, and waits until the bubbles are gone again.
void TellTalkingCrowd() {
    const auto players = IslandManager::Players()->GetAllIslandPlayers();
    const auto talking = [&] {
        return std::ranges::count_if(players, [](const Ref<IslandPlayer>& player) {
            return player->GetShownBubble() != nullptr;
        });
    };
    for (const Ref<IslandPlayer>& player : players)
        player->PostChatBubble("Who wants to race me round the pond?");
    // A second for the crowd to settle round what it says, well short of the bubbles' end.
    FrameLoop::RunFor(1);
    if (talking() != std::ssize(players))
        throw std::runtime_error("a bubble of the crowd is not shown");
    Bench::TellFrame("hub_talking");
    Bench::RunUntil([&] { return talking() == 0; }, "the crowd's bubbles to go");
}

}

int main() {
    const Bench::IslandStart start("island", Width, Height);
    const double load = Bench::Milliseconds([] { Bench::LoadIsland("MAIN_island"); });
    fmt::print("island_load_ms {:.0f} ms\n", load);

    Bench::BecomeGuest();
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    Bench::FillIsland(20);
    Bench::SettleScreen();
    // The lowest level, which is the one for a machine without a graphics card, held against the
    // island's quality picker, which would raise it while the frames go unshown.
    Bench::HoldLowQuality();
    fmt::print("hub_frame_ratio {:.1f} x\n",
               Bench::FrameMilliseconds(Bench::SendStates, Bench::Draw) / start.emptyFrame);
    Bench::TellFrame("hub_frame_ratio");
    fmt::print("hub_memory_mb {:.0f} MB\n", ResidentMegabytes());
    Bench::FillIsland(64);
    fmt::print("hub_logic_ms {:.2f} ms\n", Bench::FrameMilliseconds(Bench::SendStates, [] {}));
    // Last, as its frames walk the crowd on: the crowd timed above stands as it always has.
    TellTalkingCrowd();
    start.Finish();
}
