#pragma once

#include "core/singletons/component_singleton.h"
#include "minigames/host/minigame_data.h"
#include "minigames/host/minigame_medal_rewards.h"

namespace Engine {
class Sprite;
}

namespace Avatar {
struct AvatarAppearanceData;
}

namespace Minigames {

/// One page of the instructions on the pause screen.
struct MiniGameInstructionPanel {
    Ref<Sprite> Graphic;
    std::string Text;

    LUM_RECORD(MiniGameInstructionPanel)
};

/// The base of every minigame, and all that the hub knows of one. Its object survives the game's
/// own scene loads, unless `OnCreate` is overridden without calling this one.
class MiniGameBase : public ComponentSingletonPersistent<MiniGameBase> {
public:
    Event<const MinigameInputData&> OnGameLoad;
    Event<> OnGameStart;
    Event<const MinigameOutputData&> OnGameEnd;
    Event<> OnGameQuit;
    Event<bool> OnGamePauseToggled;

    /// What this visit has paid so far; `QuitGame` puts it on one rewards card.
    static inline int m_TokensReceived = 0;
    static inline int m_XPReceived = 0;

    /// None when no game is running.
    static Ref<MiniGameBase> Instance() { return Registered(); }
    /// Pays, reports and adds to the visit's sum. For games that work out their own rewards.
    static void Pay(Payment payment);

    /// Called by the hub, and by games that restart themselves.
    void LoadGame(const MinigameInputData& a_Data);
    void StartGame();
    /// Finishes a round: counts the play, saves, and pays by medal.
    void EndGame(MinigameOutputData a_Data);
    /// Leaves for the island, and destroys this object.
    void QuitGame();
    /// Game time stands still while paused.
    void SetGamePaused(bool a_Paused);
    bool IsPaused() const { return m_Paused; }
    bool HasStartedGame() const { return m_HasStartedGame; }

    virtual bool UseCommonGUI() const { return true; }
    virtual bool UsePlayerAvatar() const { return true; }
    virtual bool ShowLeaderboards() const { return true; }
    const std::vector<MiniGameInstructionPanel>& GetInstructions() const { return m_Instructions; }

    using Appearance = std::shared_ptr<Avatar::AvatarAppearanceData>;
    void SetPlayerCharacter(Ref<SceneObject> a_PlayerAvatar, Appearance a_appearanceData);
    const Appearance& GetPlayerAvatarAppearanceData() const { return m_AppearanceData; }
    /// The player's avatar, built on first request and made active. None, with a warning, while no
    /// minigame manager is loaded, as where a game's scene is opened by itself at start.
    Ref<SceneObject> GetPlayerCharacter();

    /// Calls `Pause` or `Resume` of every `IPauseable` that `CollectInGame` finds. Open to the
    /// scene's own managers, which pause the game around their menus.
    void SetPauseablesPaused(bool paused, Search search = Search::Active);

protected:
    void OnCreate() override;

    virtual void DoLoadGame() = 0;
    virtual void DoStartGame() = 0;
    virtual void DoEndGame() = 0;
    virtual void DoQuitGame() = 0;
    virtual void DoTogglePause(bool a_Paused) = 0;

    /// Every `T` of the active scene and of this object's tree, once each, except this component.
    template <class T>
    std::vector<Ref<T>> CollectInGame(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : GetGameRoots(search)) {
            for (const Ref<T>& component : root->template GetComponentsInChildren<T>(search)) {
                if (component.GetObjectId() != Ref<MiniGameBase>(this).GetObjectId())
                    found.push_back(component);
            }
        }
        return found;
    }

    MinigameInputData m_InputData;
    /// For games that keep a record of their own to save with.
    MinigameOutputData m_OutputData;
    std::vector<MiniGameInstructionPanel> m_Instructions;
    Ref<SceneObject> m_PlayerAvatar;
    Appearance m_AppearanceData;

private:
    std::vector<Ref<SceneObject>> GetGameRoots(Search search) const;

    bool m_Paused = false;
    bool m_HasStartedGame = false;
    float m_CurrentTimeScale = 1;

    friend class MiniGameManager;

    LUM_TYPE(MiniGameBase)
};

}
