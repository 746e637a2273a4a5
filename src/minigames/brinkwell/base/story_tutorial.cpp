/*
 * Connects a story's events to the running game and puts the tutorial's bubbles and arrows on
 * show. Handlers such as StoryPlay and StoryStop take the game's interaction away and return it,
 * asking GetGame each time because the game may have gone. The ShowTutorial methods make their
 * pieces from the three templates, with screen pieces placed from an anchor and world arrows in
 * their parent's own space. Whatever is still under the game's canvas when the resolver is
 * destroyed is removed with it.
 */
#include "minigames/brinkwell/base/story_tutorial.h"
#include "minigames/brinkwell/base/brinkwell_base.h"

#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Brinkwell::BrinkwellStoryEventResolver, Decisions::Story::StoryEventResolver,
             Fields(TutorialMessageTemplate, TutorialArrowTemplate, TutorialUIArrowTemplate))

namespace Brinkwell {

std::vector<std::pair<int, int>> BrinkwellStoryEventResolver::Conditions(bool easy, bool medium,
                                                                         bool hard) {
    // With all three finished the list is empty, so AddLevelConditions adds nothing to the story.
    if (easy && medium && hard)
        return {};
    // The easiest unfinished difficulty wins, whatever is done above it. Easy alone finished gives
    // {4, 0} and {2, 1}, the silver prompt; easy and medium give {3 → not used} gold as {1, 1};
    // easy unfinished gives {3, 1} even if medium and hard are done.
    const int prompt = !easy    ? BRONZE_LEVELS_PROMPT
                       : medium ? GOLD_LEVELS_PROMPT
                                : SILVER_LEVELS_PROMPT;
    return {{ALL_LEVELS_COMPLETED, 0}, {prompt, 1}};
}

void BrinkwellStoryEventResolver::AddLevelConditions(bool easy, bool medium, bool hard) {
    for (const auto& [id, value] : Conditions(easy, medium, hard))
        storyManager->AddCondition(id, value);
}

void BrinkwellStoryEventResolver::SetCharacterAlignment(
    const Decisions::Story::StoryNodeEventData& eventData) {
    using Decisions::Story::StoryCharacterSpeakSide;
    // Built on the first call and kept for later ones. An id that is not a key here falls through
    // the lookup below without touching the story.
    static const std::map<int, StoryCharacterSpeakSide> Sides = {
        {ALL_LEFT, StoryCharacterSpeakSide::LEFT},
        {ALL_RIGHT, StoryCharacterSpeakSide::RIGHT},
        {ALL_CENTER, StoryCharacterSpeakSide::CENTER}};
    if (const auto side = Sides.find(eventData.id); side != Sides.end())
        storyManager->SetCharacterSpeakingSide(
            int(Decisions::Story::StoryCharacterType::MORVIK_101), false, side->second);
}

void BrinkwellStoryEventResolver::StoryPlay(const Decisions::Story::StoryNodeEventData&) {
    // The check has to stay in front of the call: BrinkwellHudStoryEventResolver uses its
    // manager's instance there without testing it.
    if (GetGame())
        SetGameInteractionEnabled(false);
}

void BrinkwellStoryEventResolver::StoryStop(const Decisions::Story::StoryNodeEventData&) {
    if (GetGame())
        SetGameInteractionEnabled(true);
}

// The story's own side is tidied first and needs no game, so the canvas is hidden even when the
// game has already gone. Interaction is returned last, once nothing of the story covers the game.
void BrinkwellStoryEventResolver::StoryCompleted(const Decisions::Story::StoryNodeEventData&) {
    if (storyManager->IsLocked())
        storyManager->SetIsLocked(false);
    storyManager->SetCanvasVisible(false);
    if (GetGame())
        SetGameInteractionEnabled(true);
}

void BrinkwellStoryEventResolver::PauseGame(const Decisions::Story::StoryNodeEventData&) {
    // The reference is taken once and held, so the manager that was tested is the one that is
    // paused.
    if (const Ref<Dudu::BrandMiniGameBaseManager> game = GetGame())
        game->Pause();
}

void BrinkwellStoryEventResolver::ResumeGame(const Decisions::Story::StoryNodeEventData&) {
    if (const Ref<Dudu::BrandMiniGameBaseManager> game = GetGame())
        game->Resume();
}

// The canvas is shown before the dialogue moves on, so that the next line does not begin on a
// hidden canvas.
void BrinkwellStoryEventResolver::GoOn() {
    storyManager->SetCanvasVisible(true);
    storyManager->UnlockAndPlayNextDialogue();
}

Ref<Dudu::TutorialUIArrow> PlaceTutorialUIArrow(const Ref<Template>& arrow, Ref<SceneObject> parent,
                                                Vector2 position, Quaternion rotation) {
    const auto placed = Instantiate<Dudu::TutorialUIArrow>(arrow, parent);
    placed->GetRect()->SetAnchoredPosition(position);
    // The rotation is local, so a turned parent turns the arrow as well.
    placed->GetObject()->SetLocalRotation(rotation);
    return placed;
}

Ref<Dudu::TutorialMessage> PlaceTutorialMessage(const Ref<Template>& message,
                                                Ref<SceneObject> parent, std::string label,
                                                Vector2 position) {
    const auto placed = Instantiate<Dudu::TutorialMessage>(message, parent);
    // The label came in by value and is not needed again, so it is moved on instead of copied.
    placed->SetLabelText(std::move(label));
    placed->GetRect()->SetAnchoredPosition(position);
    return placed;
}

Ref<Dudu::TutorialMessage> BrinkwellStoryEventResolver::ShowTutorialUIMessage(std::string label,
                                                                              Vector2 position) {
    return PlaceTutorialMessage(TutorialMessageTemplate, GetMessagesTransform(), std::move(label),
                                position);
}

Ref<Dudu::TutorialUIArrow> BrinkwellStoryEventResolver::ShowTutorialUIArrow(Vector2 position,
                                                                            Quaternion rotation) {
    // Without a parent of its own, the arrow goes to the same message layer as the bubbles.
    return ShowTutorialUIArrow(GetMessagesTransform(), position, rotation);
}

Ref<Dudu::TutorialUIArrow> BrinkwellStoryEventResolver::ShowTutorialUIArrow(Ref<SceneObject> parent,
                                                                            Vector2 position,
                                                                            Quaternion rotation) {
    return PlaceTutorialUIArrow(TutorialUIArrowTemplate, std::move(parent), position, rotation);
}

Ref<Dudu::TutorialArrow> BrinkwellStoryEventResolver::ShowTutorialArrow(Ref<SceneObject> parent,
                                                                        Vector3 position,
                                                                        Quaternion rotation) {
    const auto arrow = Instantiate<Dudu::TutorialArrow>(TutorialArrowTemplate, parent);
    // A world arrow has no anchor to measure from; it is placed by a three-part local position, so
    // it moves with its parent.
    arrow->GetObject()->SetLocalPosition(position);
    arrow->GetObject()->SetLocalRotation(rotation);
    return arrow;
}

void BrinkwellStoryEventResolver::OnDestroy() {
    // A story cut short leaves its pointers behind on the game's canvas.
    if (const Ref<SceneObject> canvas = GetCanvas()) {
        // The lambda is generic so that one loop serves lists of three different component types.
        // It destroys the object that carries the component, not the component alone.
        const auto clear = [](const auto& pointers) {
            for (const auto& pointer : pointers)
                Destroy(pointer->GetObject());
        };
        // Inactive pieces are searched for too, or a hidden arrow would outlive its story.
        clear(canvas->GetComponentsInChildren<Dudu::TutorialUIArrow>(Search::WithInactive));
        clear(canvas->GetComponentsInChildren<Dudu::TutorialArrow>(Search::WithInactive));
        clear(canvas->GetComponentsInChildren<Dudu::TutorialMessage>(Search::WithInactive));
    }
}

}
