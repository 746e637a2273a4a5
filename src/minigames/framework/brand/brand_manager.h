#pragma once

#include "engine/base/text.h"
#include "minigames/framework/brand/game_steps.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/data/settings_data.h"
#include "minigames/framework/menus/brand_options_menu.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/scene_lookup.h"
#include "minigames/host/mini_game_base.h"

namespace Dudu {

// The messages that the helpers below build: a game that calls one includes its header.
class InstructionScreenPanel;
class ObjectivesRangeMessage;
class ObjectivesRequirementMessage;

/// What a brand's games share between the hub and their own managers: no common interface or
/// avatar of the hub's, and a pause of their own over the whole game. The brand adds its own
/// `SetDifficulty`.
class BrandMiniGameBaseManager : public Minigames::MiniGameBase {
public:
    /// The game runs by itself, without the hub.
    bool isStandalone = false;
    /// While set, `Pause` and `Resume` do nothing: a story that holds the game keeps it as it is
    /// until it lets go.
    bool isPlayLocked = false;
    /// The game's own question before it is left, in the game's colours: its quit asks it
    /// (`AskToQuitGame`), and so does Escape on its first screen (`BackKey::AskToLeave`).
    Ref<Template> AcceptMessageTemplate;

    bool UseCommonGUI() const override { return false; }
    bool UsePlayerAvatar() const override { return false; }

    /// Every pausable of the game that `PauseSearch` reaches, collected first and then called
    /// once each, except those under a locked pause group. Neither keeps state: a second `Pause`
    /// pauses everything again.
    void Pause();
    void Resume();
    void SetPlayLocked(bool value) { isPlayLocked = value; }
    /// Finds each active pausable's innermost `IPauseableGroup`, hidden groups included. A game
    /// with no groups at all keeps the map it had.
    void InvalidatePauseableGroups();
    /// The group that the last walk found above a pausable; none when it stands in no group.
    Ref<IPauseableGroup> GetPauseableGroup(const Ref<IPauseable>& pauseable) const;

    virtual void SetLevel(int area, int level) = 0;
    virtual void SetRandomLevel(int area) = 0;
    virtual void SetLevel(int area) = 0;
    virtual void SetTutorialLevel() = 0;

    /// Takes away every story scene, hidden ones too; their completions do not run.
    void ClearStoryScenes() { Dudu::ClearStoryScenes(); }

protected:
    void DoLoadGame() override {}
    void DoStartGame() override {}
    void DoEndGame() override {}
    void DoQuitGame() override {}
    /// The brand pauses through `Pause` and `Resume`; the hub's toggle is a programming error.
    void DoTogglePause(bool paused) override;
    /// Whether the pause walk reaches hidden objects too.
    virtual Search PauseSearch() const { return Search::Active; }

    /// Tells `storyScene`'s story from `nodeName` on; `isPlayingStory` holds while any story of
    /// the scene is still being told, and `onComplete` runs once this one is done and gone.
    /// Returns the story, for a game that waits for it to start.
    Ref<Decisions::Story::StoryManager> PlayBrandStoryScene(const Ref<Template>& storyScene,
                                                            std::string nodeName,
                                                            bool& isPlayingStory,
                                                            Action<> onComplete) {
        return Dudu::PlayBrandStoryScene(this, storyScene, std::move(nodeName), &isPlayingStory,
                                         std::move(onComplete));
    }
    /// The same, where the game's own `onStoryCompleted` hears first that the story is done, and
    /// `onStarted`, when there is one, hears that it starts.
    Ref<Decisions::Story::StoryManager>
    PlayBrandStoryScene(const Ref<Template>& storyScene, std::string nodeName, bool& isPlayingStory,
                        Event<>& onStoryCompleted, Action<> onComplete, Action<> onStarted = {});
    /// The hub hears that the game has ended, if it listens.
    void RaiseGameEnd();
    /// A game that runs by itself goes back to the start scene; the hub hears that it has quit.
    void LeaveGame();
    /// Notes the physics as the game finds them, for `RestorePhysicsSettings` to put back when
    /// it goes, so that its gravity and stepping stay out of the hub.
    void SavePhysicsSettings();
    /// Nothing unless they were noted.
    void RestorePhysicsSettings();

    /// The HUD's title comes in after `startDelay`, and the game takes no input until it has
    /// gone. Any manager will do that has `hud` and `SetInteractionEnabled`.
    template <class Manager>
    static void ShowBrandTitleScreen(Manager* self, float startDelay, Action<> onComplete) {
        self->SetInteractionEnabled(false);
        self->hud->ShowTitleScreen(startDelay, {}, {self, [self, onComplete] {
                                                        self->SetInteractionEnabled(true);
                                                        if (onComplete)
                                                            onComplete();
                                                    }});
    }
    /// The level's star targets, from three stars down, under the game's words. Any manager will
    /// do that has `ObjectivesMessageTemplate` and `canvasTransform`.
    template <class Manager>
    static Ref<ObjectivesRangeMessage>
    ShowObjectivesRangeMessage(Manager* self, const std::array<std::string, 3>& labels,
                               std::string_view info, float startDelay, Action<> onClosed) {
        const auto message = Instantiate<ObjectivesRangeMessage>(self->ObjectivesMessageTemplate,
                                                                 self->canvasTransform);
        message->SetValueLabels({labels.begin(), labels.end()});
        message->SetInfoText(std::string(info));
        message->onClosed = std::move(onClosed);
        message->AnimateIn(startDelay);
        return message;
    }
    /// The level's one target with the medal of the chosen difficulty, in capitals, under the
    /// game's words. Any manager will do that has `ObjectivesMessageTemplate`, `canvasTransform`
    /// and `currentDifficulty`; with no `value` the target reads as the template has it.
    template <class Manager>
    static Ref<ObjectivesRequirementMessage>
    ShowObjectivesRequirementMessage(Manager* self, std::optional<std::string> value,
                                     std::string info, float startDelay, Action<> onClosed) {
        const auto message = Instantiate<ObjectivesRequirementMessage>(
            self->ObjectivesMessageTemplate, self->canvasTransform);
        if (value)
            message->SetValueText(std::move(*value));
        message->SetMedal(self->currentDifficulty);
        message->SetInfoText(std::move(info));
        message->onClosed = std::move(onClosed);
        message->AnimateIn(startDelay);
        return message;
    }
    /// The pages of how to play. Any manager will do that has `InstructionsScreenTemplate` and
    /// `canvasTransform`.
    template <class Manager>
    static Ref<InstructionScreenPanel> ShowInstructionScreen(Manager* self, float startDelay,
                                                             Action<> onAnimateOutStarted,
                                                             Action<> onClosed) {
        const auto panel = Instantiate<InstructionScreenPanel>(self->InstructionsScreenTemplate,
                                                               self->canvasTransform);
        panel->onAnimateOutStarted = std::move(onAnimateOutStarted);
        panel->onClosed = std::move(onClosed);
        panel->AnimateIn(startDelay);
        return panel;
    }

    /// Asks whether to leave, as every brand's game asks.
    template <class Manager>
    static Ref<AcceptMessage> AskToQuitGame(Manager* self, std::string_view acceptText = {}) {
        return Dudu::AskToQuitGame(self, acceptText);
    }

    /// The brand's options menu: without result rewards the objectives button is dimmed to
    /// `dimmedAlpha` and cannot be pressed.
    template <class Manager, class ShowInstructions>
    static Ref<OptionsMenu> ShowBrandOptionsMenu(Manager* self, float dimmedAlpha,
                                                 float reopenDelay,
                                                 ShowInstructions showInstructions) {
        return Dudu::ShowBrandOptionsMenu(self,
                                          {.hasObjectives = self->levelData.hasResultRewards,
                                           .dimmedAlpha = dimmedAlpha,
                                           .reopenDelay = reopenDelay},
                                          std::move(showInstructions));
    }

private:
    void WalkPauseables(bool paused);

    std::unordered_map<Ref<IPauseable>, Ref<IPauseableGroup>> m_PauseableGroups;
    PhysicsSettingData m_SavedPhysics;
    bool m_HasSavedPhysics = false;

    LUM_TYPE(BrandMiniGameBaseManager)
};

}
