#pragma once

#include "minigames/framework/util/state_slot.h"
#include "minigames/missions/codebreak/codebreak_data.h"
#include "minigames/missions/shared/scene_lookup.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

namespace Dudu {
class AudioPlayer;
}

namespace Dudu::Codebreak {

/// One state of the game's manager at a time: playing, then the completion.
class CodebreakGameState : public Behaviour {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

private:
    LUM_TYPE(CodebreakGameState)
};

/// The colours that the codes are drawn in.
class CodebreakGameResourceManager : public Behaviour,
                                     public Vantrix::SceneLookup<CodebreakGameResourceManager> {
public:
    std::vector<Color> codeColors;

private:
    LUM_TYPE(CodebreakGameResourceManager)
};

struct CodebreakSymbolTemplateItem {
    Ref<Template> Template;

    LUM_RECORD(CodebreakSymbolTemplateItem)
};

/// The symbols of the codes, one for each of 1 to 26, in order.
class CodebreakTemplateManager : public Behaviour,
                                 public Vantrix::SceneLookup<CodebreakTemplateManager> {
public:
    std::vector<CodebreakSymbolTemplateItem> symbolTemplateItems;

    /// Throws past the end.
    Ref<Template> GetSymbolTemplate(int index) const;

private:
    LUM_TYPE(CodebreakTemplateManager)
};

/// The code-breaking game: it picks the level that the hub asks for, plays it through its states,
/// offers the options, objectives and instructions, tells the game's stories, and goes back to the
/// hub.
class CodebreakGameManager : public Vantrix::VantrixMiniGameBaseManager,
                             public Vantrix::SceneLookup<CodebreakGameManager> {
public:
    using Vantrix::SceneLookup<CodebreakGameManager>::Instance;
    using Vantrix::SceneLookup<CodebreakGameManager>::IsAvailable;

    Ref<Template> ScreenFlashTemplate;
    /// The game's own end-of-level panels, which the host's result stands in for in play.
    Ref<Template> ResultPassedMessageTemplate;
    Ref<Template> ResultFailedMessageTemplate;
    Ref<CodebreakDataAsset> gameData;
    CodebreakSessionData sessionData;
    Ref<AudioPlayer> audioPlayer;
    CodebreakAreaData areaData;
    CodebreakLevelData levelData;
    /// By tray letter: the letters of the code on which it was dropped wrongly.
    std::map<std::string, std::vector<std::string>> attemptedLabels;

    using Vantrix::VantrixMiniGameBaseManager::SetLevel;
    void SetRandomLevel(int area) override;
    void SetLevel(int area) override;
    void SetTutorialLevel() override;
    void LoadGame() override;
    void StartGame() override;
    void ReturnToMainMenu() override;

    template <std::derived_from<CodebreakGameState> T>
    Ref<T> SetState(const std::function<void(T&)>& onBeforeStartup = {}) {
        return m_State.Set<T>(*this, onBeforeStartup);
    }
    void RemoveState() { m_State.Remove(); }
    Ref<CodebreakGameState> GetState() const { return m_State.Get(); }

    void ShowObjectivesMessage(float startDelay, Action<> onClosed);
    void ShowInstructions(float startDelay, Action<> onClosed);
    void ShowOptionsMenu();
    void PlayAudio(std::string_view name, float volume = 1, float pitch = 1);
    void SetAttemptedLabel(const std::string& label, const std::string& attemptedLabel);
    std::vector<std::string> GetAttemptedCodes(const std::string& label) const;
    /// The objectives' texts for the level's tiers: best first.
    std::vector<std::string> ObjectiveLabels() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    StateSlot<CodebreakGameState> m_State;

    LUM_TYPE(CodebreakGameManager)
};

}
