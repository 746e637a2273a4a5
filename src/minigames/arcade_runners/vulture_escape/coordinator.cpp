#include "minigames/arcade_runners/vulture_escape/coordinator.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_priority.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/arcade_runners/vulture_escape/element_pool.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/level_manager.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/sound_service.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::VultureCoordinator, Engine::Behaviour, Fields(AmbientSound),
             Watched(CurrentPlayer, Dificulty), Methods(LOAD))
LUM_DESCRIBE(ArcadeRunners::Vulture::VulturePointsKeeper, Dudu::Platformer::PointsKeeper,
             Watched(PointsWithoutGettingHit))

namespace ArcadeRunners::Vulture {
namespace {

/// A level's load goes before the ordinary loads asked for with it.
constexpr int LevelLoadPriority = 100;

/// Counts nothing while nobody is signed in.
void AddTrophyProgress(const std::string& key) {
    Hub::TrophyProgress::Add(key, 1);
}

}

Ref<VultureCoordinator> VultureCoordinator::Instance() {
    if (!s_Instance) {
        s_Instance = FindComponent<VultureCoordinator>();
        if (s_Instance)
            Scenes::Keep(s_Instance->GetObject());
    }
    return s_Instance;
}

void VultureCoordinator::OnCreate() {
    if (Instance() != Ref<VultureCoordinator>(this)) {
        Destroy(GetObject());
        return;
    }
    Dificulty = LevelLength;
    Dudu::Platformer::LevelManager::OnPlayerInPlay.Add(this, &VultureCoordinator::PlayerInPlay);
}

void VultureCoordinator::OnStart() {
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance()) {
        sound->PlayBackgroundMusic(AmbientSound);
        sound->SetMusicOn(false);
    }
}

void VultureCoordinator::GotoScene(std::string levelName, bool reset) {
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance())
        sound->SetMusicOn(reset);
    if (reset) {
        Dificulty = LevelLength;
        // A test's seed builds the same level at every new game, whatever was drawn before.
        Random::Reseed("Marrask's Quest");
        if (const Ref<ElementPool> pool = ElementPool::Instance())
            pool->MakeDrawers();
    }
    Log::Info("VultureCoordinator is {}", GetObject()->GetName());
    m_LoadRoutine.Stop();
    m_LoadRoutine = StartRoutine(LoadNewScene(std::move(levelName)));
}

Routine VultureCoordinator::LoadNewScene(std::string levelName) {
    m_Load = LoadSceneWithPriority(levelName, SceneMode::Single, LevelLoadPriority);
    // Each level steps its physics from its own start, however long the island, the menus and the
    // loading before it ran, so that a run played alike goes alike. The load's callback comes as
    // the level opens, before the physics steps of its first frame; this routine wakes after them,
    // when one of the island's steps could already have moved the level.
    m_Load.WhenDone(&Time::RestartPhysicsSteps);
    while (!m_Load.IsDone())
        co_await NextFrame();
    if (Dudu::Platformer::PlatformerHud::Instance()) {
        if (const Ref<Dudu::Platformer::PointsKeeper> keeper =
                Dudu::Platformer::PointsKeeper::Instance()) {
            keeper->ResetPoints();
            keeper->Unpause();
        }
    }
}

void VultureCoordinator::LOAD(std::string levelname) {
    Scenes::Load(levelname, SceneMode::Single);
}

void VultureCoordinator::PlayerInPlay(Ref<Character> player) {
    CurrentPlayer = player;
}

void VulturePointsKeeper::AddPoints(int points) {
    PointsWithoutGettingHit += points;
    // Both marks count again on every pick-up past them.
    if (GetPoints() + points >= MEDAL_POINTS)
        AddTrophyProgress("SKRL_POINTS");
    if (PointsWithoutGettingHit >= MEDAL_NO_HIT_POINTS)
        AddTrophyProgress("SKRL_POINTS_NO_DAMAGE");
    PointsKeeper::AddPoints(points);
}

void VulturePointsKeeper::SetPoints(int points) {
    PointsWithoutGettingHit = points;
    PointsKeeper::SetPoints(points);
}

void VulturePointsKeeper::ResetPoints() {
    PointsWithoutGettingHit = 0;
    PointsKeeper::ResetPoints();
}

}
