#pragma once

// What the figures of an island share: a crowd of remote players in view of the local one, kept
// walking by the states that a room would send, and frames timed a network tick at a time.

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/server/r2u_server_manager.h"
#include "bench/frame_ratio.h"
#include "engine/navigation/nav_agent.h"
#include "network/wire/object_models.h"
#include "network/wire/vyx_serializer.h"
#include "world/batching/character_batch_manager.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

namespace Lumtree::Bench {

inline constexpr int FramesPerTick = 6;
inline constexpr int Ticks = 40;
inline constexpr float CrowdRadius = 7;

inline double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// A frame's share of the best network tick, which leaves out what else the machine is doing,
/// after the warm-up that every figure gets.
inline double FrameMilliseconds(const std::function<void()>& eachTick,
                                const std::function<void()>& draw) {
    const auto tick = [&] {
        eachTick();
        for (int frame = 0; frame < FramesPerTick; ++frame) {
            FrameLoop::RunFrames(1);
            draw();
        }
    };
    WarmUp(tick, FramesPerTick);
    double best = Math::Infinity;
    for (int round = 0; round < Ticks; ++round)
        best = std::min(best, Milliseconds(tick));
    return best / FramesPerTick;
}

inline Vector3 PlaceInView() {
    const Vector2 offset = Random::InsideUnitCircle() * CrowdRadius;
    return World::IslandManager::LocalPlayer()->GetPosition() + Vector3(offset.x, 0, offset.y + 3);
}

inline void FillIsland(int playerCount) {
    const Ref<World::IslandPlayerManager> players = World::IslandManager::Players();
    for (int id = players->GetPlayerOtherCount() + 1; id < playerCount; ++id) {
        Avatar::AvatarAppearanceData look;
        Avatar::AvatarAssetsManager::RandomisePersonal(&look);
        Avatar::AvatarAssetsManager::RandomiseWardrobe(&look);
        players->SpawnPlayer({.OwnerID = uint32_t(id),
                              .ObjectID = uint32_t(id),
                              .PlayerName = fmt::format("visitor{}", id),
                              .Position = PlaceInView(),
                              .Data = World::IslandPlayer::PackAppearance(
                                  Avatar::AvatarAppearanceSaveData(&look).ToJson())});
    }
    FrameLoop::RunFrames(5);
    RunUntil([] { return FindComponent<World::CharacterBatchManager>()->IsIdle(); },
             "the crowd's looks");
}

/// Gives every remote player a state, as a room does ten times a second, and keeps them walking.
inline void SendStates() {
    for (const Ref<World::IslandPlayer>& player :
         World::IslandManager::Players()->GetAllIslandPlayers()) {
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

/// The game started on a data folder of its own, at the size of the frames, with the empty frame
/// measured. `Finish` takes the folder away again.
struct IslandStart {
    std::filesystem::path data;
    double emptyFrame = 0;

    IslandStart(std::string_view name, int width, int height) {
        StartRun(name, width, height, data);
        // The empty frame's picture would outlive its scene, and be counted as the next one's.
        const Ref<RenderTexture> frame = RenderTexture::Create(width, height);
        Camera::Main()->SetTarget(frame);
        emptyFrame = FrameMilliseconds([] {}, Draw);
        DestroyNow(frame);
    }

    void Finish() const { Application::ShutDown(); }
};

/// Loads the island and runs on until the local player stands on it.
inline void LoadIsland(const char* scene) {
    Scenes::LoadNow(scene);
    RunUntil([] { return World::IslandManager::Players()->GetLocalIslandPlayer() != nullptr; },
             "the local player");
}

/// Settles the island, and then signs in as a guest, who takes every player for their own.
inline void BecomeGuest() {
    FrameLoop::RunFor(2);
    R2UServerManager::SetUser(std::make_shared<User>("", "", Time::UtcNow(), Time::UtcNow()));
}

/// Leaves the screen as a child in the room sees it once the island has greeted them: the game of
/// the day, which greets them on their first island of the day, closed as they would close it, and
/// the notice that the room is still on its way gone, as the states that the crowd is sent stand
/// for the room's. The frames draw the world alone, and its names fade under either of them.
inline void SettleScreen() {
    WaitForText("Game of the Day");
    TapObject("Game of the Day (OPEN)/Content/Window/Close");
    RunUntil([] { return !FindShownText("Game of the Day"); }, "the game of the day to close");
    const Ref<SceneObject> notice = FindObject("Safe Area/Connecting");
    if (!notice)
        throw std::runtime_error("no notice of the room on its way");
    notice->SetActive(false);
    FrameLoop::RunFor(1);
}

}
