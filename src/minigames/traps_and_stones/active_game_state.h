#pragma once

#include "engine/ui/text/font.h"
#include "minigames/framework/pauseable.h"
#include "minigames/traps_and_stones/game_manager.h"
#include "minigames/traps_and_stones/scene_environment.h"

namespace TrapsAndStones {

class Map;
class MapLetterStone;
class MapWordArea;
class PellastroCharacter;
class SceneAreaZone;
class VavavARevozsLetterProgressSlot;

/// Play: sets a level up from its content, runs the title and the menus, decides every pick,
/// moves the hero on from pit to pit, and ends the level as passed or failed.
class VavavARevozsActiveGameState : public VavavARevozsGameState, public Dudu::IPauseable {
public:
    enum class SettingsMenuScreen { DIFFICULTY = 0, LEVEL = 1 };

    SettingsMenuScreen defaultScreen = SettingsMenuScreen::DIFFICULTY;
    std::vector<Ref<MapLetterStone>> availableLetterStones;
    Ref<SceneAreaZone> currentAreaZone;
    Ref<MapWordArea> currentMapArea;

    void Startup() override;
    void Shutdown() override;
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    void SetupLevel();
    void StartupGame() { GameStarted(); }
    void GameStarted();
    void LoadGame(Action<> onComplete = {});
    void ShowStartupSettingsMenu();
    void ShowDifficultySelectMenu();
    void ShowLevelSelectMenu();
    void OnLetterSelected(Ref<MapLetterStone> letterStone);
    void EnableStoneLetters(std::vector<Ref<MapLetterStone>> letterStones);
    void DisableStoneLetters(const std::vector<Ref<MapLetterStone>>& letterStones);
    void MoveToNextWordArea();
    Ref<PellastroCharacter> RespawnCharacter(Vector3 position);
    void OnTutorialLevelCompleted();

private:
    /// What one pick is about, from the tap to the landing's end.
    struct Pick {
        Ref<MapLetterStone> letterStone;
        Ref<SceneStone> sceneStone;
        Ref<VavavARevozsLetterProgressSlot> slot;
        std::string letter;
        Typeface font;
        bool isRight = false;
        SceneEnvironment::LocationNode fromNode;
        SceneEnvironment::LocationNode nextNode;
        Vector3 returnTarget;
    };

    void OnFrame() override;
    Ref<SceneEnvironment> Environment() const;
    Ref<Map> FindMap() const;
    Ref<PellastroCharacter> FindHero() const;
    void CheckContent(const Map& map, SceneEnvironment& environment) const;
    void CloseAndStart();
    void CloseAndLoad();
    void BeginPlay();
    void OnTutorialInstructionsClosed();
    void OnTutorialStoryTold();
    void ShowClueLater();
    void ResolvePick();
    void ResolveRightPick();
    void ResolveWrongPick();
    void OnFallen();
    void ResetHero();
    void OnWordLanded(SceneEnvironment::LocationNode endNode);
    void StartNextWord(SceneEnvironment::LocationNode nextNode);
    void OnNextWordReached();

    Pick m_Pick;

    LUM_TYPE(VavavARevozsActiveGameState)
};

/// Ends every played level: records it, pays its medal, and shows the hub's post-game screen.
class VavavARevozsLevelCompleteState : public VavavARevozsGameState {
public:
    void Startup() override;
    void ShowResults();
    void Shutdown() override;

private:
    void Record();
    void CheckTrophy(const VavavARevozsPlayerData& player) const;
    void Payout(bool isFirstResult, Minigames::MinigameMedal medal);
    void OnReplay();
    void OnPlay();
    /// Selects the level after a passed `played` level, for Next's level menu to offer.
    static void OfferLevelAfter(VavavARevozsGameManager& manager, int played);

    /// What this level paid, for the results to show.
    int m_TokensWon = 0;
    /// The level that was played, which Replay offers again; none after the tutorial.
    int m_PlayedLevel = -1;

    LUM_TYPE(VavavARevozsLevelCompleteState)
};

}
