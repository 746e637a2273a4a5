// Figures: island_load_ms hub_frame_ratio hub_memory_mb hub_logic_ms

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "bench/frame_ratio.h"
#include "engine/base/outside_work.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/quality.h"
#include "engine/runtime/frame_loop.h"
#include "world/batching/character_batch_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

#include <fstream>

using namespace World;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int FramesPerTick = 6;
constexpr int Ticks = 40;
constexpr float CrowdRadius = 7;

constexpr const char* OneQuad = R"(
tag: MainCamera
components: {Camera: {orthographic: true, clear: Color, near: -1}, SpriteRenderer: {sprite: shapes/glow, size: [18, 10]}})";

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// A frame's share of the best network tick, which leaves out what else the machine is doing.
double FrameMilliseconds(const std::function<void()>& eachTick, const std::function<void()>& draw) {
    double best = Math::Infinity;
    for (int tick = 0; tick < Ticks; ++tick) {
        best = std::min(best, Milliseconds([&] {
                            eachTick();
                            for (int frame = 0; frame < FramesPerTick; ++frame) {
                                FrameLoop::RunFrames(1);
                                draw();
                            }
                        }));
    }
    return best / FramesPerTick;
}

void Draw() {
    Camera::Main()->Render();
    Gpu::Finish();
}

void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > 10'000)
            throw std::runtime_error("the island never got ready");
        FrameLoop::RunFrames(1);
    }
}

Vector3 PlaceInView() {
    const Vector2 offset = Random::InsideUnitCircle() * CrowdRadius;
    return IslandManager::LocalPlayer()->GetPosition() + Vector3(offset.x, 0, offset.y + 3);
}

void FillIsland(int playerCount) {
    const Ref<IslandPlayerManager> players = IslandManager::Players();
    for (int id = players->GetPlayerOtherCount() + 1; id < playerCount; ++id) {
        Avatar::AvatarAppearanceData look;
        Avatar::AvatarAssetsManager::RandomisePersonal(&look);
        Avatar::AvatarAssetsManager::RandomiseWardrobe(&look);
        players->SpawnPlayer({.OwnerID = uint32_t(id),
                              .ObjectID = uint32_t(id),
                              .PlayerName = fmt::format("visitor{}", id),
                              .Position = PlaceInView(),
                              .Data = IslandPlayer::PackAppearance(
                                  Avatar::AvatarAppearanceSaveData(&look).ToJson())});
    }
    FrameLoop::RunFrames(5);
    RunUntil([] { return FindComponent<CharacterBatchManager>()->IsIdle(); });
}

/// Gives every remote player a state, as a room does ten times a second, and keeps them walking.
void SendStates() {
    for (const Ref<IslandPlayer>& player : IslandManager::Players()->GetAllIslandPlayers()) {
        const Ref<NavAgent> agent = player->GetNavAgent();
        VyxSerializer written;
        written.Serialize(player->GetPosition());
        written.Serialize(agent->GetRemainingDistance() > 1 ? agent->GetDestination()
                                                            : PlaceInView());
        written.Serialize(player->GetEulerAngles().y);
        const Bytes bytes = written.GetByteArray();
        VyxSerializer state(bytes);
        player->Deserialize(state);
    }
}

/// What the process holds in memory now, from the kernel's own count.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the kernel tells no resident size");
}

}

int main() {
    Log::StopPrinting();
    Random::Seed(1);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("island-bench-{}", getpid());
    Application::SetDataFolder(data);
    Screen::SetSize(Width, Height);
    Application::Start();

    Instantiate(Template::Parse(OneQuad));
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    const double empty = FrameMilliseconds([] {}, Draw);

    const double load = Milliseconds([] {
        Scenes::LoadNow("MAIN_island");
        RunUntil([] { return IslandManager::Players()->GetLocalIslandPlayer() != nullptr; });
    });
    fmt::print("island_load_ms {:.0f} ms\n", load);

    // A guest takes every player for their own.
    FrameLoop::RunFor(2);
    R2UServerManager::SetUser(std::make_shared<User>("", "", Time::UtcNow(), Time::UtcNow()));
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    FillIsland(20);
    // The lowest level, which is the one for a machine without a graphics card, held against the
    // island's quality picker, which would raise it while the frames go unshown.
    Lumtree::Bench::HoldLowQuality();
    fmt::print("hub_frame_ratio {:.1f} x\n", FrameMilliseconds(SendStates, Draw) / empty);
    fmt::print("hub_memory_mb {:.0f} MB\n", ResidentMegabytes());
    FillIsland(64);
    fmt::print("hub_logic_ms {:.2f} ms\n", FrameMilliseconds(SendStates, [] {}));

    Application::ShutDown();
    std::filesystem::remove_all(data);
}
