// Figures: map_game_frame_ratio
//
// The gem hunt at its fullest on a full island: twenty hunters, each trailing a tail of gems, and
// the field topped up to the most gems the server lays. It is the heaviest of the map games: its
// hundred and fifty gems are each a lit mesh that moves every frame, where the other games move a
// few dozen things at the most (the vorpuffs, the hot dogs, the dogs and their spotlights) or
// none (the trivia, the falling cheese's tiles).

#include "bench/island_frame.h"
#include "network/wire/map_games/map_game_data_file.h"
#include "world/map_games/gem_hunt/gem_hunt_game.h"
#include "world/map_games/map_game_manager.h"

using namespace World;

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Hunters = 20;
/// Gems in each hunter's tail.
constexpr int TailLength = 5;
constexpr float EnrolSeconds = 1;
constexpr int32_t FieldSeed = 42;

int Setting(const char* name) {
    return MapGameDataFile::Get(MapGameType::SKRL_SCAVENGER).Require(name).AsInt();
}

}

int main() {
    const Bench::IslandStart start("map-game", Width, Height);
    Bench::LoadIsland("SKRL_island");
    Bench::BecomeGuest();
    const Ref<MapGame_SKRL_GemHunt> hunt = FindComponent<MapGame_SKRL_GemHunt>();
    IslandManager::LocalPlayer()->SetPosition(hunt->GetObject()->GetPosition());
    FrameLoop::RunFrames(2);
    Camera::Main()->SetTarget(RenderTexture::Create(Width, Height));
    Bench::FillIsland(Hunters);

    // The room's part: enrolment, the start with every hunter, the field and the tails.
    const Ref<MapGameManager> games = MapGameManager::Instance();
    games->StartEnrollingMapGame(MapGameType::SKRL_SCAVENGER, EnrolSeconds);
    IslandManager::LocalPlayer()->IsEnrolledToMapGame = true;
    games->EnrolLocalPlayer();
    FrameLoop::RunFor(EnrolSeconds);
    std::vector<uint32_t> hunters;
    for (const Ref<IslandPlayer>& player : IslandManager::Players()->GetAllIslandPlayers())
        hunters.push_back(player->GetOwnerID());
    games->StartCurrentMapGame(hunters);
    FrameLoop::RunFor(Setting("m_CountdownTime"));
    hunt->InitGems({FieldSeed, std::min(Setting("m_MaxGems"),
                                        Setting("m_GemCount") + Setting("m_ExtraGemsPerPlayer") *
                                                                    int(hunters.size()))});
    for (int gem = 0; gem < TailLength * int(hunters.size()); ++gem)
        hunt->ApplyGemOwner(gem, hunters[size_t(gem) % hunters.size()]);
    while (int(hunt->GetGems().size()) < Setting("m_MaxGems"))
        hunt->SpawnGem();
    FrameLoop::RunFor(1);

    Bench::HoldLowQuality();
    fmt::print("map_game_frame_ratio {:.1f} x\n",
               Bench::FrameMilliseconds(Bench::SendStates, Bench::Draw) / start.emptyFrame);
    Bench::TellFrame("map_game_frame_ratio");
    start.Finish();
}
