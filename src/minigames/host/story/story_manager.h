#pragma once

#include "engine/ui/canvas/canvas.h"
#include "minigames/host/story/data/story_data.h"
#include "minigames/host/story/data/story_play_data.h"
#include "minigames/host/story/story_states.h"

#include <list>

namespace Decisions::Story {

class StoryBackgroundFrame;
class StoryEventResolver;
class StoryMessagesList;

/// Plays one chapter: walks its nodes, shows their lines and decisions, and hands their events to
/// the game's resolver. It saves nothing.
///
/// A game copies its story scene template, sets `defaultEntryNodeName`, and destroys the copy on
/// `onCompleted`; `Play` does all three. A fault in the story's data is logged and completes it.
class StoryManager : public Behaviour {
public:
    Event<> onDialogueChanged;
    Event<> onFontSizeChanged;
    Event<> onHistoryChanged;
    Event<> onSceneNodeChanged;
    /// The current node has run out of lines.
    Event<> onSceneNodeEnded;
    Event<> onStarted;
    Event<> onCompleted;

    int storyId = 1;
    /// Empty or unknown: the chapter's own entry node.
    std::string defaultEntryNodeName;
    std::string canvasCameraName = "UI Camera";
    std::string packageName;
    bool canAutoLoad = true;
    bool canAutoPlay = true;
    std::vector<StoryCheckpointData> storyCheckpoints;
    StoryFontSizeOption fontSizeOption = StoryFontSizeOption::DEFAULT;
    Ref<StoryMessagesList> messagesList;
    Ref<SceneObject> backgroundClickObject;
    Ref<StoryEventResolver> eventResolver;
    Ref<SceneObject> canvasTransform;

    bool isRunning = false;
    bool isCompleted = false;
    /// Whether a tap or a key advances.
    bool isInteractionEnabled = false;
    int lockCount = 0;

    // These point into what was loaded, which lasts as long as the manager.
    StoryChapterData* currentStory = nullptr;
    StoryNodeData* currentNode = nullptr;
    /// The line on screen. One of its `BEFORE` events may still change its text.
    StoryNodeDialogueData* currentDialogueNode = nullptr;
    StoryNodeDecisionData* currentDecision = nullptr;
    std::shared_ptr<StoryLines> currentDialogues = std::make_shared<StoryLines>();

    std::vector<GameStoryCharacterData> characters;
    GameStoryConditions currentConditions;
    /// Options that lead to these are no longer offered.
    std::vector<int> playedNodes;
    std::vector<int> playedDecisions;

    /// The first in the loaded scenes.
    static Ref<StoryManager> Instance();
    static bool IsAvailable();
    /// Whether a story scene that is not on its way out is still being told.
    static bool IsAnyTelling();
    /// The manager of the story scene that `part` stands in; failing that, `Instance`.
    static Ref<StoryManager> Of(const Component& part);
    /// Tells a scene from that node on. The copy is destroyed before `onComplete` runs.
    static Ref<StoryManager> Play(Ref<Template> storyScene, std::string nodeName,
                                  Action<> onComplete = {});

    // Playing

    void LoadStory();
    void LoadStory(int id);
    virtual void PlayStory();
    void PlayNode(int nodeId, bool addNodeToHistory);
    void PlayNode(std::string_view name, bool addNodeToHistory);
    void PlayNode(StoryNodeData& node, bool addNodeToHistory);
    void SetNode(int id);
    void SetNode(std::string_view name);
    void SetNode(StoryNodeData& node);
    /// On to the next valid line, the decision, or the end.
    void PlayNextDialogue(bool addHistory = true);
    /// `isSelected`: the player chose it.
    void SetDecisionOption(const StoryNodeOptionData& nodeOption, bool isSelected);
    /// After the current line, for this visit of the node only.
    void AddNextDialogueToNode(StoryNodeDialogueData dialogue);
    /// Completes the line that is being written, or else advances.
    void OnInteractionPress();
    void OnBackgroundPress() { OnInteractionPress(); }
    /// Logs a fault of the chapter or of the templates, and completes the story.
    void Abandon(std::string_view fault);

    virtual void OnStoryLoadCompleted();
    virtual void OnStoryCompleted();
    /// After loading, and after a step back.
    virtual void OnProgressInvalidate() {}

    template <class T>
    Ref<T> SetState(const Action<Ref<T>>& onBeforeStartup = {}) {
        RemoveCurrentState();
        const Ref<T> state = AddComponent<T>();
        currentState = state;
        onBeforeStartup(state);
        state->Startup();
        return state;
    }
    void RemoveCurrentState();

    // Holds and presentation

    bool IsLocked() const { return lockCount > 0; }
    /// Whether a line or a choice of the story waits on the player: it is being told and nothing
    /// holds it back while the player plays.
    bool HoldsInput() const { return !IsDoomed() && isRunning && !isCompleted && !IsLocked(); }
    /// Whether it is being told with its canvas shown, over the whole screen and in front of the
    /// game: its line waits on the player, or is held there for a moment.
    bool StandsInFront() const;
    /// Takes or releases one hold, without moving on.
    void SetIsLocked(bool value);
    /// Releases one hold, and moves on when it was the last.
    void UnlockAndPlayNextDialogue();
    void SetCanvasVisible(bool visible);
    void SetVisible(bool visible) { GetObject()->SetActive(visible); }
    /// Draws `part`, a piece of the game's HUD of which the line being told speaks, such as a
    /// button, over the story's canvas, which would shade it, for as long as that line shows
    /// with the story in front. A tap on it still reaches the story. Nothing happens without a
    /// line, or for a part that has a canvas of its own.
    void ShowOverStory(Ref<SceneObject> part);
    void SetInteractionEnabled(bool enabled) { isInteractionEnabled = enabled; }
    void AnimateOutCurrentMessage(float startDelay = 0);
    void RemoveCurrentMessages();
    /// This story scene's, or else the first in the loaded scenes; none while it is hidden.
    Ref<StoryBackgroundFrame> FindVisibleFrame() const;

    // Events

    void ApplyEvent(const StoryNodeEventData& event);
    void ApplyEvents(const StoryEvents& events, float startDelay = 0);
    /// That very record is never resolved again.
    void AddPlayedEvent(const StoryNodeEventData& event);
    void AddPlayedEvents(const StoryEvents& events);

    // Conditions

    void AddCondition(int id, int value);
    void AddCondition(int value, const std::vector<int>& ids);
    void RemoveCondition(int id);
    bool HasCondition(int id, int value) const;
    bool HasCondition(const std::vector<int>& ids) const;
    bool HasCondition(int value, const std::vector<int>& ids) const;
    int HasConditionCount(int value, const std::vector<int>& ids) const;
    /// These two throw for a condition that is not set.
    const GameStoryConditionData& GetCondition(int id) const;
    int GetConditionValue(int id) const { return GetCondition(id).value; }

    // Characters

    /// Null when there is none.
    GameStoryCharacterData* GetCharacter(int characterId, bool isSecondary = false);
    /// Throws when there is none.
    GameStoryCharacterData& GetExistingCharacter(int characterId, bool isSecondary);
    std::vector<GameStoryCharacterData*> GetCharacters(StoryCharacterCategory category);
    std::vector<GameStoryCharacterData*> GetMainCharacters();
    void AddCharacterCondition(int character, bool isSecondary, int condition);
    void AddCharacterCondition(StoryCharacterCategory category, int condition);
    void RemoveCharacterCondition(int character, bool isSecondary, int condition);
    void RemoveCharacterCondition(StoryCharacterCategory category, int condition);
    void SetCharacterSpeakingSide(int characterType, bool isSecondary,
                                  StoryCharacterSpeakSide side);
    void SetCharactersSpeakingSide(StoryCharacterSpeakSide side, StoryCharacterCategory category);
    void SetCharacterExpression(StoryCharacterType type, StoryCharacterExpressionType expression);
    /// Shows that character's expression on the portrait, if they spoke the line before this one.
    void UpdateCharacterExpression(int characterType);

    // History and checkpoints

    void AddCurrentNodePlayed();
    void AddNodeToHistory();
    void AddActionToHistory(IStoryHistoryActionData action);
    void ClearNodeHistory();
    /// Steps back one line, and drops all holds.
    void PopNodeHistory();
    bool HasStoryCheckpoint(int checkpointId) const;
    /// Throws when there is none.
    const StoryCheckpointData& GetStoryCheckpoint(int checkpointId) const;

    // The lines of the current node whose conditions hold now. A line that does not exist is null.

    StoryLines CurrentNodeDialogues() const;
    bool HasCurrentDialoguesList() const { return !CurrentNodeDialogues().empty(); }
    /// -1 when the current line is not among them.
    int CurrentDialogueIndex() const;
    bool IsFirstDialogue() const { return CurrentDialogueIndex() == 0; }
    bool IsNodeLastDialogue() const;
    StoryNodeDialogueData* NextDialogueNode() const;
    /// The line before the current one.
    StoryNodeDialogueData* LastDialogueNode() const;
    bool HasLastDialogue() const { return CurrentDialogueIndex() > 0; }
    StoryNodeDialogueData* LastDialogueInList() const;
    StoryNodeDecisionData* NextDecisionNode() const;
    bool HasDecisionNodeOptions() const;
    bool HasCurrentNode() const { return currentNode; }
    bool HasCurrentDialogueNode() const { return currentDialogueNode; }

    /// A part of the game's HUD that the story's bars lie over, drawn at nothing until it lets go.
    struct Veil {
        Ref<CanvasGroup> group;
        /// Whether the group is the story's own, to be taken off; else the part's, to be given
        /// back what it held.
        bool isAdded = false;
        float alpha = 1;
        bool isInteractable = true;
        bool takesPointer = true;
    };
    StoryChapterType ChapterType() const { return StoryChapterType(storyId); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::vector<StoryHistoryData> history;
    std::vector<IStoryHistoryActionData> historyActions;
    /// By their identities.
    std::vector<uint64_t> playedEvents;
    Ref<StoryState> currentState;

private:
    /// While the story is told with its canvas shown, the canvas stands over the whole screen at
    /// its sorting order, in front of the game's HUD, menus and help, whose canvases lie over what
    /// any camera draws, and under what a game keeps above its stories, such as a loading screen;
    /// hidden while the player plays, or told to its end, it goes back to its own mode.
    void PlaceCanvas();
    /// While it stands in front, what the game's canvases show under the story's bars is veiled:
    /// nothing under a bar takes a tap then, and a half-covered button would only look broken.
    /// It comes back as it was when the story lets the game go.
    void VeilCoveredHud();
    void UnveilHud();
    /// Puts back under the story the parts shown over it for a line that no longer shows, or all.
    void LowerShownParts(bool all);
    void OnLoadComplete(StoryData story);
    /// Null, with the story abandoned, when the chapter lacks it.
    StoryNodeData* RequireNode(int id);
    StoryNodeData* RequireNode(std::string_view name);
    GameStoryCharacterData* RequireCurrentSpeaker();
    void PlayDialogue(StoryNodeDialogueData& line);
    void PlayDecisionDialogue(StoryNodeDecisionData& decision);
    void EndNode();
    StoryNodeDialogueData* GetValidLineNear(int index) const;

    static inline Ref<StoryManager> instance;

    std::list<StoryData> m_LoadedStories;
    std::list<StoryNodeDialogueData> m_AddedLines;
    /// The mode that the story's canvas was given, for while it stands back.
    CanvasMode m_RestingMode = CanvasMode::Camera;
    /// What veils the HUD's parts that the bars lie over, to be taken off after the story.
    std::vector<Veil> m_Veils;
    /// A part of the HUD drawn over the story by a canvas of its own, for the line that spoke of
    /// it.
    struct ShownPart {
        Ref<Canvas> canvas;
        const StoryNodeDialogueData* line = nullptr;
    };
    std::vector<ShownPart> m_ShownParts;

    LUM_TYPE(StoryManager)
};

}
