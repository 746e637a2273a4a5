// The smallest game that uses all of the host. The hosting tests and the driver link it; its scenes
// are in tests/journeys/hosting/content.

#include "engine/physics2d/physics2d.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "minigames/host/mini_game_base.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/host/story/story_manager.h"

namespace Tiny {

using namespace Minigames;
using namespace Decisions::Story;

class Game : public MiniGameBase {
public:
    void Finish(MinigameMedal medal) {
        EndGame(MinigameOutputData(MiniGameManager::GetMinigameSaveID(), 100 * int(medal), medal));
    }

    void ShowResult(MinigameMedal medal) {
        MinigameOutputData result;
        result.SetMessage("Nicely done");
        if (medal == MinigameMedal::NONE)
            result.SetStars(2);
        else
            result.SetMedal(medal);
        result.SetOutputValue("Marbles found", 7);
        MiniGameManager::ShowPostGameUI(result, {this, &Self::StartGame},
                                        {this, [this] { Say("On to the next"); }},
                                        {this, &Self::QuitGame});
    }

    /// A round that wins nothing, as the games tell one: no medal, and a word of comfort.
    void Lose() {
        MinigameOutputData result;
        result.SetMessage("Try Again");
        result.SetMedal(MinigameMedal::NONE);
        MiniGameManager::ShowPostGameUI(result, {this, &Self::StartGame}, {this, &Self::StartGame},
                                        {this, &Self::QuitGame});
    }

    void TellStory() {
        StoryManager::Play(m_StoryScene, "Hello", {this, [this] { Say("The story is told"); }});
    }

    bool ShowLeaderboards() const override { return m_ShowsLeaderboards; }

    /// From now on each start opens the game's scene afresh, as a game does whose start loads its
    /// level; `now` loads it inside the start itself.
    void LoadSceneOnStart(bool now) { m_SceneOnStart = now ? SceneLoad::Now : SceneLoad::Later; }

private:
    void DoLoadGame() override {
        Say(fmt::format("Played {} times", m_InputData.GetTimesPlayed()));
        Physics2D::Settings().gravity = {};
        GetPlayerCharacter()->SetEulerAngles({0, 180, 0});
    }
    void DoStartGame() override {
        Say("Started");
        const std::string scene = Scenes::GetActive()->GetName();
        if (m_SceneOnStart == SceneLoad::Now)
            Scenes::LoadNow(scene);
        else if (m_SceneOnStart == SceneLoad::Later)
            Scenes::Load(scene);
    }
    void DoEndGame() override { Say("Ended"); }
    /// As many games do, so that the hub hears of the quit twice.
    void DoQuitGame() override { OnGameQuit(); }
    void DoTogglePause(bool paused) override { SetPauseablesPaused(paused); }
    void Say(std::string text) { m_Status->SetText(std::move(text)); }

    Ref<Text> m_Status;
    Ref<Template> m_StoryScene;
    bool m_ShowsLeaderboards = false;
    enum class SceneLoad { None, Later, Now } m_SceneOnStart = SceneLoad::None;

    LUM_TYPE(Game)
};

class Resolver : public StoryEventResolver {
    void Startup() override {
        eventItems = {{1, {this, &Self::SetLocked}}, {2, {this, &Self::SetCondition}}};
    }

    LUM_TYPE(Resolver)
};

}

LUM_DESCRIBE(Tiny::Game, Minigames::MiniGameBase,
             Fields(m_Status, m_StoryScene, m_ShowsLeaderboards),
             Methods(Finish, ShowResult, Lose, TellStory, LoadSceneOnStart))
LUM_DESCRIBE(Tiny::Resolver, Decisions::Story::StoryEventResolver)
