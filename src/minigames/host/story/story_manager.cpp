// The story manager's walk through a chapter. What it keeps on the way is in story_progress.cpp.

#include "minigames/host/story/story_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/data/story_util.h"
#include "minigames/host/story/story_event_resolver.h"
#include "minigames/host/story/views/story_background_frame.h"
#include "minigames/host/story/views/story_messages_list.h"

// Loading leads from OnStart through OnLoadComplete into StoryActiveState, and PlayStory then
// enters the first node. From there PlayNextDialogue is the hub: it shows the next line or lets
// EndNode turn to a decision or the end, and taps, chosen options and released holds come back to
// it. Events applied on the way may take holds or move the story, so currentDialogueNode,
// isCompleted and lockCount are checked again after them where it matters. Apart from that walk,
// OnFrame keeps the canvas in front of the game and veils the HUD under the bars, and OnDisable
// and OnDestroy undo it.
LUM_DESCRIBE(Decisions::Story::StoryManager, Engine::Behaviour,
             Fields(onDialogueChanged, onFontSizeChanged, onHistoryChanged, onSceneNodeChanged,
                    onSceneNodeEnded, onStarted, onCompleted, storyId, defaultEntryNodeName,
                    canvasCameraName, packageName, canAutoLoad, canAutoPlay, storyCheckpoints,
                    fontSizeOption, messagesList, backgroundClickObject, eventResolver,
                    canvasTransform),
             Watched(isRunning, isCompleted, isInteractionEnabled, lockCount),
             Methods(OnBackgroundPress))

namespace Decisions::Story {

namespace {

/// How far past a camera's near plane a story's canvas stands at the least.
constexpr float InsideNearPlane = 1.05f;
/// What a bar may touch of a HUD element, in pixels, before the element is put away.
constexpr float BarSlack = 2;
/// A HUD element at least this share of the screen's height is a backdrop or a frame around the
/// rest: what it holds is looked at instead.
constexpr float BackdropShare = 0.5f;

// The overlap must exceed the slack both ways: one of 300 by 2 pixels does not count, one of 300
// by 3 does.
bool UnderBars(const Rect& rect, const std::vector<Rect>& bars) {
    return std::ranges::any_of(bars, [&rect](const Rect& bar) {
        const Rect both = bar.Intersection(rect);
        return both.width > BarSlack && both.height > BarSlack;
    });
}

/// Veils the smallest whole parts of `object` that the bars lie over. They stay active, so what
/// runs on them goes on: a group draws them at nothing and lets the pointer through, their own
/// group where they have one, which keeps what it was given to be given back after the story.
/// The parts in `shown`, drawn over the story, are left as they are, and so is all that holds
/// them but the rest of what it holds.
void VeilUnder(const Ref<SceneObject>& object, const std::vector<Rect>& bars, float screenHeight,
               const std::vector<Ref<SceneObject>>& shown, std::vector<StoryManager::Veil>& veils) {
    for (const Ref<SceneObject>& child : object->GetChildren()) {
        // A skipped child is skipped with all that it holds.
        if (!child->IsActive() || std::ranges::find(shown, child) != shown.end())
            continue;
        // A group's alpha applies to everything below it, so a child that holds a shown part
        // cannot be veiled whole. Its other contents are looked at one by one instead.
        if (std::ranges::any_of(shown, [&](const auto& part) { return part->IsUnder(child); })) {
            VeilUnder(child, bars, screenHeight, shown, veils);
            continue;
        }
        Ref<CanvasGroup> group = child->GetComponent<CanvasGroup>();
        // VeilCoveredHud runs every frame, so children veiled earlier turn up again and are known
        // by their group. A second record would save the alpha of 0 as the value to give back.
        const auto veiled = std::ranges::find(veils, group, &StoryManager::Veil::group);
        if (group && veiled != veils.end()) {
            // The game faded its own group in again: that is what it comes back to.
            if (group->GetAlpha() > 0 && !veiled->isAdded)
                veiled->alpha = group->GetAlpha();
            // Pressed down again on every pass. If the game raises its own group to 0.7 during the
            // story, 0.7 is remembered above and the group still draws at nothing until UnveilHud.
            group->SetAlpha(0);
            continue;
        }
        const Ref<RectTransform> rect = child->GetRect();
        const Rect onScreen = rect ? ScreenPoints::GetScreenRect(rect) : Rect();
        // On a screen 1080 high the limit is 540: a panel 600 high is opened and its children
        // tested, while a button 120 high under a bar is veiled whole. A child clear of the bars
        // is opened too, since what it holds may reach beyond its own rectangle.
        if (!rect || onScreen.height >= screenHeight * BackdropShare ||
            !UnderBars(onScreen, bars)) {
            VeilUnder(child, bars, screenHeight, shown, veils);
            continue;
        }
        // isAdded is settled while the group may still be missing; once one has been added,
        // nothing would tell it from the part's own.
        StoryManager::Veil veil{.group = group, .isAdded = !group};
        if (!group)
            group = veil.group = child->AddComponent<CanvasGroup>();
        // The three values are read before they are overwritten below, as UnveilHud gives back
        // exactly what is stored here.
        veil.alpha = group->GetAlpha();
        veil.isInteractable = group->IsInteractable();
        veil.takesPointer = group->TakesPointer();
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetTakesPointer(false);
        veils.push_back(veil);
    }
}

}

// The manager found is remembered, and the scenes are searched again only when that reference
// tests empty. The result is empty when they hold none.
Ref<StoryManager> StoryManager::Instance() {
    if (!instance)
        instance = FindComponent<StoryManager>();
    return instance;
}

bool StoryManager::IsAvailable() {
    return bool(FindComponent<StoryManager>());
}

bool StoryManager::IsAnyTelling() {
    return std::ranges::any_of(FindComponents<StoryManager>(), [](const Ref<StoryManager>& story) {
        // isRunning is not asked, so a story that is still loading counts as being told.
        return !story->IsDoomed() && !story->isCompleted;
    });
}

Ref<StoryManager> StoryManager::Of(const Component& part) {
    // Hidden parents are searched too, so a part of a hidden story finds its own manager and not
    // that of another scene.
    const Ref<StoryManager> own = part.GetComponentInParent<StoryManager>(Search::WithInactive);
    return own ? own : Instance();
}

Ref<StoryManager> StoryManager::Play(Ref<Template> storyScene, std::string nodeName,
                                     Action<> onComplete) {
    const Ref<StoryManager> story = Instantiate<StoryManager>(storyScene);
    // Set before the copy's first frame, when OnStart begins the loading that leads to PlayStory,
    // where the name is read.
    story->defaultEntryNodeName = std::move(nodeName);
    story->onCompleted.Add(story, [story, onComplete] {
        Destroy(story->GetObject());
        onComplete();
    });
    return story;
}

void StoryManager::OnCreate() {
    const Ref<Canvas> canvas = GetComponentInChildren<Canvas>();
    // Read before SetCanvasVisible below, which calls PlaceCanvas: that puts a canvas not in front
    // into m_RestingMode, and would force the field's default on it.
    if (canvasTransform)
        m_RestingMode = canvasTransform->GetComponent<Canvas>()->GetMode();
    // The first camera of that name is taken; with none, the canvas keeps its settings. For a near
    // plane of 0.3 the distance is at least 0.3 * 1.05 = 0.315, and a larger one stays.
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (canvas && camera->GetName() == canvasCameraName) {
            canvas->SetCamera(camera);
            // A story laid on the near plane itself would be cut away whole.
            canvas->SetPlaneDistance(
                std::max(canvas->GetPlaneDistance(), camera->GetNear() * InsideNearPlane));
            break;
        }
    }
    SetCanvasVisible(false);
}

void StoryManager::OnStart() {
    // The resolver's handlers must be in place before loading, because the first node's events are
    // applied as soon as the chapter plays.
    eventResolver->Startup();
    if (canAutoLoad)
        LoadStory();
}

void StoryManager::OnFrame() {
    PlaceCanvas();
    // Lowering a part lifts all veils, so it comes before VeilCoveredHud, which lays them again in
    // the same frame.
    LowerShownParts(false);
    VeilCoveredHud();
}

void StoryManager::OnDisable() {
    // A disabled manager gets no more frames, so the HUD has to be given back here. When OnDestroy
    // follows, it finds both lists empty.
    UnveilHud();
    LowerShownParts(true);
}

void StoryManager::OnDestroy() {
    UnveilHud();
    LowerShownParts(true);
}

void StoryManager::ShowOverStory(Ref<SceneObject> part) {
    const Ref<Canvas> story = canvasTransform ? canvasTransform->GetComponent<Canvas>() : nullptr;
    // The current line decides how long the part stays up, so there must be one. PlayDialogue sets
    // it before applying the line's begin events, so their handlers may call this.
    if (!part || !story || !currentDialogueNode)
        return;
    // A part of which the line before spoke as well stays over the story for this line too.
    const auto shown = std::ranges::find_if(m_ShownParts, [&](const ShownPart& over) {
        return over.canvas && over.canvas->GetObject() == part;
    });
    if (shown != m_ShownParts.end()) {
        shown->line = currentDialogueNode;
        return;
    }
    // LowerShownParts destroys the canvas it has on record, so a canvas that the part brought
    // along must never get there.
    if (part->GetComponent<Canvas>())
        return;
    // Its own canvas sorts it just in front of the story's, and lets the taps through to it.
    const Ref<Canvas> canvas = part->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetStandsOver(story);
    canvas->SetTakesPointer(false);
    m_ShownParts.push_back({canvas, currentDialogueNode});
    // What holds it may have been veiled whole under a bar: only the rest of it is now.
    UnveilHud();
    // Done at once and not on the next frame. The part is already in m_ShownParts, so this pass
    // spares it.
    VeilCoveredHud();
}

void StoryManager::LowerShownParts(bool all) {
    // A part comes down when the story stops standing in front or the current line is another one,
    // told apart by address. Callers that pass `all` have lifted the veils already, so only the
    // per-frame call lifts them afterwards.
    const bool isDone = all || !StandsInFront();
    const size_t erased = std::erase_if(m_ShownParts, [&](const ShownPart& shown) {
        if (!shown.canvas)
            return true;
        if (!isDone && shown.line == currentDialogueNode)
            return false;
        shown.canvas->SetOverrideSorting(false);
        // Removed at once, or ShowOverStory could still find it and take it for the part's own
        // canvas.
        DestroyNow(shown.canvas);
        return true;
    });
    // A part that goes back under the story may now be veiled with what holds it.
    if (erased > 0 && !all)
        UnveilHud();
}

void StoryManager::VeilCoveredHud() {
    const Ref<StoryBackgroundFrame> frame =
        StandsInFront() ? GetComponentInChildren<StoryBackgroundFrame>() : nullptr;
    const std::vector<Rect> bars = frame ? frame->GetRestingBarRects() : std::vector<Rect>();
    // Without a frame in view or without bars there is nothing to cover, and veils left from
    // earlier frames are lifted.
    if (bars.empty())
        return UnveilHud();
    // What a game keeps above its stories, such as a loading screen, stays as it is.
    const int storyOrder = canvasTransform->GetComponent<Canvas>()->GetSortingOrder();
    const float screenHeight = Screen::GetSize().y;
    std::vector<Ref<SceneObject>> shown;
    for (const ShownPart& part : m_ShownParts) {
        if (part.canvas)
            shown.push_back(part.canvas->GetObject());
    }
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        // The order test includes equality: with the story at 10, a canvas at 10 is veiled and one
        // at 11 is left. Nested canvases are reached through the children of their root.
        if (canvas->IsRootCanvas() && canvas->IsEnabled() &&
            canvas->GetMode() != CanvasMode::World && canvas->GetSortingOrder() <= storyOrder &&
            !canvas->GetComponentInParent<StoryManager>())
            VeilUnder(canvas->GetObject(), bars, screenHeight, shown, m_Veils);
    }
}

void StoryManager::UnveilHud() {
    // The list is emptied before the walk, so each veil is given back once and a repeated call
    // does nothing.
    for (const Veil& veil : std::exchange(m_Veils, {})) {
        // The part may have been destroyed during the story, and its group with it.
        if (!veil.group)
            continue;
        if (veil.isAdded) {
            // Destroyed at once because ShowOverStory veils again right after this; a group still
            // present would be recorded as the part's own.
            DestroyNow(veil.group);
            continue;
        }
        veil.group->SetAlpha(veil.alpha);
        veil.group->SetInteractable(veil.isInteractable);
        veil.group->SetTakesPointer(veil.takesPointer);
    }
}

bool StoryManager::StandsInFront() const {
    const Ref<Canvas> canvas = canvasTransform ? canvasTransform->GetComponent<Canvas>() : nullptr;
    // Holds play no part here: a locked story with its canvas enabled still stands in front.
    // Disabling the canvas is enough to give the screen back to the game.
    return canvas && !IsDoomed() && isRunning && !isCompleted && canvas->IsEnabled();
}

void StoryManager::PlaceCanvas() {
    const Ref<Canvas> canvas = canvasTransform ? canvasTransform->GetComponent<Canvas>() : nullptr;
    if (!canvas)
        return;
    const CanvasMode mode = StandsInFront() ? CanvasMode::Overlay : m_RestingMode;
    // Called every frame, so the mode is written only when it changes.
    if (canvas->GetMode() != mode)
        canvas->SetMode(mode);
}

void StoryManager::LoadStory(int id) {
    storyId = id;
    LoadStory();
}

void StoryManager::LoadStory() {
    const auto onLoadError = [](std::string errors) { Log::Error(errors); };
    // The loading runs as a routine, so callers must not count on currentStory being set when this
    // returns.
    StartRoutine(StoryUtil::LoadStoryData({this, &Self::OnLoadComplete}, onLoadError, {storyId}));
}

void StoryManager::OnLoadComplete(StoryData story) {
    // A std::list does not move its elements, so pointers such as currentStory and currentNode
    // stay valid when another chapter is loaded. A vector could move them as it grows.
    StoryData& loaded = m_LoadedStories.emplace_back(std::move(story));
    StoryChapterData* chapter = loaded.GetStoryDataById(storyId);
    if (!chapter)
        return Abandon("its file holds a chapter with another id");

    for (const auto& [id, name] : loaded.characters) {
        if (StoryUtil::IsNarrator(id))
            characters.push_back(
                {id, StoryCharacterCategory::NARRATOR, name, StoryCharacterSpeakSide::CENTER});
        else
            characters.push_back({id, StoryCharacterCategory::MAIN, name});
    }
    // An extra character is stored under the id that GetCharacterType makes, not under its key in
    // the chapter.
    for (const auto& [id, name] : chapter->extraCharacters)
        characters.push_back(
            {StoryUtil::GetCharacterType(id, true), StoryCharacterCategory::SECONDARY, name});
    // Set before the two hooks, since PlayStory abandons the story while this is null.
    currentStory = chapter;
    OnProgressInvalidate();
    OnStoryLoadCompleted();
}

void StoryManager::OnStoryLoadCompleted() {
    SetState<StoryActiveState>();
}

void StoryManager::OnStoryCompleted() {
    // No further SetNode follows to apply the last node's exit events, so they are applied here.
    ApplyEvents(currentNode->ExitEvents());
    SetState<StoryCompleteState>();
}

void StoryManager::Abandon(std::string_view fault) {
    Log::Error("[StoryManager] Chapter {} cannot go on: {}.", storyId, fault);
    RemoveCurrentMessages();
    // A fault met after the end is logged but does not complete the story a second time. Callers
    // must return after this call, as the walk is over.
    if (!isCompleted)
        SetState<StoryCompleteState>();
}

void StoryManager::RemoveCurrentState() {
    // The member is cleared first, so code run by Shutdown finds no current state and cannot shut
    // it down again.
    if (const Ref<StoryState> state = std::exchange(currentState, {})) {
        state->Shutdown();
        Destroy(state);
    }
}

void StoryManager::PlayStory() {
    if (!currentStory)
        return Abandon("it has not been loaded");
    // These flags come before everything below: SetCanvasVisible places the canvas by them, and
    // PlayNextDialogue returns at once while isCompleted is set.
    isRunning = true;
    isCompleted = false;
    isInteractionEnabled = true;
    SetCanvasVisible(true);
    const StoryNodeData* named =
        defaultEntryNodeName.empty() ? nullptr : currentStory->GetNodeByName(defaultEntryNodeName);
    PlayNode(named ? named->id : currentStory->defaultEntryNodeId, false);
    // Comes after the first node was entered and played, so listeners may hear onDialogueChanged
    // before onStarted.
    onStarted();
}

StoryNodeData* StoryManager::RequireNode(int id) {
    StoryNodeData* node = currentStory ? currentStory->GetNodeById(id) : nullptr;
    if (!node)
        Abandon(fmt::format("there is no node {}", id));
    return node;
}

StoryNodeData* StoryManager::RequireNode(std::string_view name) {
    StoryNodeData* node = currentStory ? currentStory->GetNodeByName(name) : nullptr;
    if (!node)
        Abandon(fmt::format("there is no node '{}'", name));
    return node;
}

GameStoryCharacterData* StoryManager::RequireCurrentSpeaker() {
    // Callers make sure that there is a current line before they ask for its speaker.
    const StoryNodeDialogueData& line = *currentDialogueNode;
    GameStoryCharacterData* speaker = GetCharacter(line.character, line.isSecondary);
    if (!speaker)
        Abandon(fmt::format("there is no speaker {}", line.CharacterType()));
    return speaker;
}

void StoryManager::PlayNode(int nodeId, bool addNodeToHistory) {
    if (StoryNodeData* node = RequireNode(nodeId))
        PlayNode(*node, addNodeToHistory);
}

void StoryManager::PlayNode(std::string_view name, bool addNodeToHistory) {
    if (StoryNodeData* node = RequireNode(name))
        PlayNode(*node, addNodeToHistory);
}

void StoryManager::PlayNode(StoryNodeData& node, bool addNodeToHistory) {
    SetNode(node);
    PlayNextDialogue(addNodeToHistory);
}

void StoryManager::SetNode(int id) {
    if (StoryNodeData* node = RequireNode(id))
        SetNode(*node);
}

void StoryManager::SetNode(std::string_view name) {
    if (StoryNodeData* node = RequireNode(name))
        SetNode(*node);
}

void StoryManager::SetNode(StoryNodeData& node) {
    // The old node's exit events run before the new node's begin events, and currentNode changes
    // only after both, so handlers of either still see the node being left.
    if (currentNode)
        ApplyEvents(currentNode->ExitEvents());
    ApplyEvents(node.BeginEvents());
    currentNode = &node;
    // A fresh list drops lines that AddNextDialogueToNode put in on the earlier visit, and leaves
    // the old list whole for anyone still sharing it.
    currentDialogues = std::make_shared<StoryLines>();
    for (StoryNodeDialogueData& line : node.dialogue)
        currentDialogues->push_back(&line);
    currentDialogueNode = nullptr;
    onSceneNodeChanged();
}

void StoryManager::PlayNextDialogue(bool addHistory) {
    // A hold may be released after the end, which must not be announced twice.
    if (!currentNode || isCompleted)
        return;
    if (const StoryNodeDialogueData* line = currentDialogueNode) {
        if (addHistory)
            AddNodeToHistory();
        // The line being left is recorded with its text as it is now, including what its events
        // replaced. This happens whatever `addHistory` says.
        AddActionToHistory(
            StoryHistoryDialogueActionData{line->character, line->isSecondary, line->text});
    }
    if (IsNodeLastDialogue())
        EndNode();
    else
        PlayDialogue(*NextDialogueNode());
}

void StoryManager::EndNode() {
    onSceneNodeEnded();
    // Options go before the exit: a node that has both is decided first. With neither, the message
    // leaves and the story stays on this node until a call such as PlayNode moves it.
    if (currentNode->HasOptions())
        return PlayDecisionDialogue(currentNode->decision);
    AnimateOutCurrentMessage();
    if (currentNode->IsExit())
        OnStoryCompleted();
}

void StoryManager::PlayDialogue(StoryNodeDialogueData& line) {
    // Made current before its events are applied, so a handler can change its text or show a HUD
    // part for it.
    currentDialogueNode = &line;
    ApplyEvents(line.BeginEvents(), line.startDelay);
    // The events may have moved the story to another line, or to none.
    if (!currentDialogueNode || isCompleted)
        return;
    GameStoryCharacterData* speaker = RequireCurrentSpeaker();
    if (!speaker)
        return;
    // Read again because the events may have made another line current. Only the delay still comes
    // from the line whose events were applied.
    const StoryNodeDialogueData& shown = *currentDialogueNode;
    speaker->expression = StoryCharacterExpressionType(shown.expression);
    messagesList->ShowDialogue(shown.format, shown, speaker->speakingSide, line.startDelay);
    onDialogueChanged();
}

void StoryManager::OnInteractionPress() {
    if (!isRunning || !isInteractionEnabled || IsLocked())
        return;
    // The first tap finishes a line that is still coming in, and the next one advances.
    if (!messagesList->IsAnimatedInCompleted())
        return messagesList->CompleteMessageAnimateIn();
    if (currentDialogueNode)
        ApplyEvents(currentDialogueNode->ExitEvents());
    // An exit event may just have taken a hold. The count then goes from 0 to 1 and the line
    // stays, until UnlockAndPlayNextDialogue brings it back to 0 and moves on.
    if (!IsLocked())
        PlayNextDialogue(true);
}

void StoryManager::PlayDecisionDialogue(StoryNodeDecisionData& decision) {
    const StoryNodeDialogueData& line = decision.dialogue;
    currentDialogueNode = &decision.dialogue;
    currentDecision = &decision;
    ApplyEvents(line.BeginEvents(), line.startDelay);
    if (!currentDialogueNode || isCompleted)
        return;

    // Options whose conditions fail drop out first, then those that lead to nodes already played.
    const StoryOptions options = StoryUtil::GetAvailableConnections(
        StoryUtil::GetValidForConditions(decision.options, currentConditions), playedNodes);
    // If three options shrink to one, it is taken without asking, unless the decision always
    // requires a selection. A narrator's decision is settled here even with several left, and
    // `false` marks the pick as not the player's.
    if ((decision.IsNarrator() || options.size() <= 1) && !decision.isSelectionAlwaysRequired) {
        if (options.empty())
            Log::Error("No Decision options for node id : {}", currentNode->id);
        else
            SetDecisionOption(Dudu::RandomUtil::GetValue(options), false);
        return;
    }
    if (options.empty())
        return Abandon(fmt::format("node {} requires a choice but offers none", currentNode->id));

    GameStoryCharacterData* speaker = RequireCurrentSpeaker();
    if (!speaker)
        return;
    speaker->expression = StoryCharacterExpressionType(line.expression);
    messagesList->ShowDecision(decision.format, line, options, playedDecisions,
                               speaker->speakingSide, line.startDelay);
    // Stops taps from moving past the open choice; SetDecisionOption allows them again.
    isInteractionEnabled = false;
}

void StoryManager::SetDecisionOption(const StoryNodeOptionData& nodeOption, bool isSelected) {
    if (!isRunning || !nodeOption.HasConnection())
        return;
    isInteractionEnabled = true;
    // Looked up before anything is recorded, so an option that leads nowhere leaves the histories
    // and playedDecisions untouched.
    StoryNodeData* target = RequireNode(nodeOption.connection.id);
    if (!target)
        return;
    if (target->connectionOption == StoryNodeConnectionOption::DEFAULT)
        playedDecisions.push_back(target->id);
    // A pick made by PlayDecisionDialogue skips this block, so only the player's choices clear the
    // node history and are recorded as decisions.
    if (isSelected) {
        using enum StoryHistoryMessageDecisionType;
        const bool isCritical = currentDecision && currentDecision->IsCriticalFormat();
        ClearNodeHistory();
        AddActionToHistory(
            StoryHistoryDecisionActionData{isCritical ? CRITICAL : DEFAULT, nodeOption.text});
    }

    // The order from here is: the line's exit events, the old node's exit events, the new node's
    // begin events, the option's begin events, the first line, the option's exit events.
    if (currentDialogueNode)
        ApplyEvents(currentDialogueNode->ExitEvents());
    SetNode(*target);
    ApplyEvents(nodeOption.BeginEvents());
    // The option's begin events may have taken a hold; the first line then waits for its release,
    // while the option's exit events still run now.
    if (!IsLocked())
        PlayNextDialogue(true);
    ApplyEvents(nodeOption.ExitEvents());
}

void StoryManager::AddNextDialogueToNode(StoryNodeDialogueData dialogue) {
    // The node's list holds only pointers, so the line itself is kept in m_AddedLines, a std::list
    // whose elements stay in place as more are added.
    currentDialogues->insert(currentDialogues->begin() + (CurrentDialogueIndex() + 1),
                             &m_AddedLines.emplace_back(std::move(dialogue)));
}

void StoryManager::SetIsLocked(bool value) {
    // Holds are counted, so two handlers that lock need two releases: 2, 1, 0. A surplus release
    // stays at 0 and cannot cancel a later hold.
    lockCount = value ? lockCount + 1 : std::max(0, lockCount - 1);
}

void StoryManager::UnlockAndPlayNextDialogue() {
    SetIsLocked(false);
    // Called when nothing is held, this still moves on, because the count is 0 then as well.
    if (!IsLocked())
        PlayNextDialogue(true);
}

void StoryManager::SetCanvasVisible(bool visible) {
    canvasTransform->GetComponent<Canvas>()->SetEnabled(visible);
    // Placed at once, so the canvas does not spend the rest of the frame in the wrong mode.
    PlaceCanvas();
}

void StoryManager::AnimateOutCurrentMessage(float startDelay) {
    messagesList->AnimateOutCurrent(startDelay);
}

void StoryManager::RemoveCurrentMessages() {
    messagesList->RemoveCurrent();
}

Ref<StoryBackgroundFrame> StoryManager::FindVisibleFrame() const {
    // A story with a frame of its own answers only for that one: while it is hidden the result is
    // empty, and no other scene's frame is taken. Only a story without any looks elsewhere,
    // passing over frames about to be destroyed.
    if (GetComponentInChildren<StoryBackgroundFrame>(Search::WithInactive))
        return GetComponentInChildren<StoryBackgroundFrame>();
    return FindComponent<StoryBackgroundFrame>(Search::SkipDoomed);
}

}
