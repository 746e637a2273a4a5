/*
 * Carries out the story's events on the running game. Startup ties event ids to handlers and sets
 * the conditions by which the story picks its lines; the handlers then look up the game manager
 * when they are called. Handlers that show something for the player to act on also leave a
 * one-shot listener on the manager or player, which clears the highlight, prompt or message once
 * the player has acted. Those listeners capture what they need by value and do not use the
 * resolver itself.
 */
#include "minigames/vornash/character_builder/story_resolver.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/tutorial/tutorial_pointers.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/player.h"
#include "minigames/vornash/character_builder/scene_environment.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeStoryEventResolver, Dudu::BrandStoryEventResolver,
             Fields(PointerDragAnimationTemplate, DragPromptMessageTemplate))
LUM_DESCRIBE(Vornash::How2Make::DragPromptMessage, Engine::Behaviour,
             Fields(id, currentAnimator, pointerObject))

namespace Vornash::How2Make {

namespace {

using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;

constexpr float HelpLeaveDelay = 0.5f;
/// The pointer's way from the part to its place on the demonstration.
constexpr float PointerFromAngle = 30;
constexpr float PointerToAngle = 110;
constexpr Vector3 PointerFromOffset{0.7f, 1.5f, 0};
constexpr Vector3 PointerToOffset{0.2f, 0.5f, 0};
constexpr float PointerHandleShare = 0.4f;

Ref<How2MakeGameManager> GameManager() {
    return How2MakeGameManager::Instance();
}

// The reference is empty when there is no manager yet or the manager has no current scene.
Ref<DadidazozMachine> StoryMachine() {
    const Ref<How2MakeGameManager> manager = GameManager();
    return manager && manager->currentScene ? manager->currentScene->machine
                                            : Ref<DadidazozMachine>();
}

std::string QuotedType(How2MakeCharacterType type) {
    return fmt::format("\"{}\"", How2MakeUtils::GetCharacterName(type));
}

}

void How2MakeStoryEventResolver::Startup() {
    using Self = How2MakeStoryEventResolver;
    eventItems = {
        {SCROLL_CHARACTER_SELECT_MENU, {this, &Self::ScrollCharacterSelectMenu}},
        {HIGHLIGHT_MACHINE, {this, &Self::HighlightMachineDropArea}},
        {SET_CHARACTER_NAME_TO_DIALOGUE, {this, &Self::SetCharacterNameToDialogue}},
        {SET_REMAINING_PIECES_TO_DIALOGUE, {this, &Self::SetRemainingPartPiecesToDialogue}},
        {HIDE_BACKGROUND_BARS, {this, &Self::HideBackgroundBars}},
        {SHOW_BACKGROUND_BARS, {this, &Self::ShowBackgroundBars}},
        {SHOW_DRAG_DROP_PROMPT, {this, &Self::ShowDragPromptMessage}},
        {SHOW_DRAG_HELP_MESSAGE, {this, &Self::ShowDragHelpMessage}},
        {SHOW_REVIEW_HELP_MESSAGE, {this, &Self::ShowReviewCharacterHelpMessage}},
    };
    // This handler is not bound to one id in the table above, so it sorts out the ids it wants by
    // itself.
    AddStoryEvents({this, &Self::SetCharacterAlignment});
    // The conditions are set at once and again whenever the story starts, because they are copies
    // of the level and touch state at the moment of the call and would otherwise go stale when the
    // level changes.
    storyManager->onStarted.Add(this, &Self::SetConditions);
    SetConditions();
}

void How2MakeStoryEventResolver::SetConditions() {
    // The manager may be absent here. The conditions then fall back to content option 1, not a
    // demo and no touch.
    const Ref<How2MakeGameManager> manager = GameManager();
    const bool isDemo = manager && manager->IsDemoLevel();
    const bool isNubbin =
        manager && manager->levelData.characterType == How2MakeCharacterType::LIL_NUBBIN;
    // The demo is tested first: a demo level gives 2 even with LIL_NUBBIN, another LIL_NUBBIN
    // level gives 0, and other levels give 1.
    storyManager->AddCondition(CHARACTER_CONTENT_OPTION, isDemo ? 2 : isNubbin ? 0 : 1);
    storyManager->AddCondition(IS_DEMO_LEVEL, isDemo ? 1 : 0);
    storyManager->AddCondition(IS_TOUCH, manager && manager->isTouchEnabled ? 1 : 0);
}

void How2MakeStoryEventResolver::SetCharacterAlignment(const EventData& eventData) {
    // Ids other than these two are ignored. Either one puts both characters on the same side.
    if (eventData.id != ALL_LEFT && eventData.id != ALL_RIGHT)
        return;
    const StoryCharacterSpeakSide side =
        eventData.id == ALL_LEFT ? StoryCharacterSpeakSide::LEFT : StoryCharacterSpeakSide::RIGHT;
    storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::DELPHA_ROOKE), false, side);
    storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::CHIEF), false, side);
}

void How2MakeStoryEventResolver::SetGameInteractionEnabled(bool value) {
    GameManager()->SetInteractionEnabled(value);
}

void How2MakeStoryEventResolver::SetGamePaused(bool paused) {
    paused ? GameManager()->Pause() : GameManager()->Resume();
}

void How2MakeStoryEventResolver::ScrollCharacterSelectMenu(const EventData&) {
    const Ref<How2MakeGameManager> manager = GameManager();
    // A scene without a character menu is accepted, and the nudge is then left out.
    if (manager->currentScene && manager->currentScene->characterMenu)
        manager->currentScene->characterMenu->PlayScrollSuggest();
}

// The story scene goes when its words are done, long before the player acts: the one-shot
// listeners below belong to what they change, and take themselves off when they have run.

void How2MakeStoryEventResolver::HighlightMachineDropArea(const EventData&) {
    const Ref<DadidazozMachine> machine = StoryMachine();
    const Ref<Player> player = GameManager()->localPlayer;
    machine->ShowDropAreaHighlight();
    // The machine serves as the listener's owner, and RemoveAllOf uses the same key. Another
    // listener added to onPartAdded under the machine would therefore be taken off as well when
    // the first part arrives.
    player->onPartAdded.Add(machine, [player, machine](Ref<Part>) {
        player->onPartAdded.RemoveAllOf(machine);
        machine->HideDropAreaHighlight();
    });
}

void How2MakeStoryEventResolver::SetCharacterNameToDialogue(const EventData&) {
    ReplaceInDialogue("{name}",
                      How2MakeUtils::GetCharacterName(GameManager()->levelData.characterType));
}

void How2MakeStoryEventResolver::SetRemainingPartPiecesToDialogue(const EventData&) {
    const int left = GameManager()->sessionData.PartsRemaining();
    // Only exactly 1 takes the singular: 1 gives "1 more part", while 0 gives "0 more parts" and 3
    // gives "3 more parts".
    ReplaceInDialogue("{info}", left == 1 ? fmt::format("{0} more part", left)
                                          : fmt::format("{0} more parts", left));
}

void How2MakeStoryEventResolver::ShowDragPromptMessage(const EventData&) {
    const Ref<How2MakeGameManager> manager = GameManager();
    const Ref<DadidazozMachine> machine = StoryMachine();
    const Ref<Character> character = machine->CurrentCharacter();
    const Ref<SceneObject> holder = manager->hud->contentTransform;
    const Ref<RectTransform> area = holder->GetComponent<RectTransform>();
    const Ref<Canvas> canvas = holder->GetComponentInParent<Canvas>();
    // The part that the demonstration drags. It must be among the machine's valid parts and have a
    // target on the character, or no pointer animation is made below.
    const std::string target =
        manager->levelData.characterType == How2MakeCharacterType::VORNASH ? "hat" : "tail";
    Ref<Part> source;
    Ref<DragPromptMessage> sourcePrompt;
    // Valid parts that have no place on the current character are passed over, so the prompts
    // point just to parts that belong to it.
    for (const Ref<Part>& part : machine->ValidParts()) {
        if (!character->HasTargetPart(part->id))
            continue;
        const auto prompt = Instantiate<DragPromptMessage>(DragPromptMessageTemplate, holder);
        prompt->id = part->id;
        // Parts live in the world and prompts in the HUD, so the part's position is converted into
        // the holder's rectangle through the main camera. The canvas camera is left empty when the
        // holder has no canvas above it.
        const Vector3 at = Dudu::CanvasExtensions::WorldToLocalPointInRect(
            part->WorldPosition(), area, Camera::Main(),
            canvas ? canvas->GetCamera() : Ref<Camera>());
        if (const Ref<RectTransform> rect = prompt->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({at.x, at.y});
        m_Prompts.push_back(prompt->GetObject());
        // The part and its prompt are remembered together, so a found source implies a
        // sourcePrompt. If two parts share the id, the later one is used.
        if (part->id == target) {
            source = part;
            sourcePrompt = prompt;
        }
    }
    // In the demo a large animated pointer shows the whole drag, so the small pointer on that
    // part's own prompt is hidden to avoid showing two.
    if (manager->IsDemoLevel() && source) {
        m_Pointer = CreateDragAnimation(target, source->GetObject(),
                                        character->GetTargetPartTransform(target), PointerFromAngle,
                                        PointerToAngle, PointerFromOffset, PointerToOffset);
        sourcePrompt->SetPointerVisible(false);
    }
    // The references move out of the members into locals that the listener copies. The prompts can
    // then be removed after the resolver has gone, and the next event starts with an empty list
    // instead of gathering the old prompts again.
    const std::vector<Ref<SceneObject>> prompts = std::exchange(m_Prompts, {});
    const Ref<Dudu::PointerDragAnimation> pointer = std::exchange(m_Pointer, {});
    // The dragged part is not looked at: starting to drag one part clears the prompts of them all,
    // together with the pointer.
    manager->onPartDragStarted.Add(holder, [manager, holder, prompts, pointer](Ref<Part>) {
        manager->onPartDragStarted.RemoveAllOf(holder);
        // A prompt may have been destroyed in the meantime, so each reference is tested first.
        for (const Ref<SceneObject>& prompt : prompts)
            if (prompt)
                Destroy(prompt);
        if (pointer)
            Destroy(pointer->GetObject());
    });
}

Ref<Dudu::PointerDragAnimation>
How2MakeStoryEventResolver::CreateDragAnimation(std::string id, Ref<SceneObject> from,
                                                Ref<SceneObject> to, float fromAngle, float toAngle,
                                                Vector3 fromOffset, Vector3 toOffset) {
    const auto pointer = Instantiate<Dudu::PointerDragAnimation>(
        PointerDragAnimationTemplate, GameManager()->hud->contentTransform);
    // The curve's handles grow with the distance between its ends, which keeps its shape alike for
    // near and far targets. Ends 5 units apart give handles of 0.4 * 5 = 2.
    const float handle =
        PointerHandleShare * Vector3::Distance(from->GetPosition(), to->GetPosition());
    // Gives a unit vector for an angle counted from the x axis. 30 degrees is about (0.87, 0.5),
    // up to the right, and 110 degrees is about (-0.34, 0.94), up and slightly left.
    const auto direction = [](float degrees) {
        return Vector3(std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad), 0);
    };
    pointer->fromTangent = direction(fromAngle) * handle;
    pointer->toTangent = direction(toAngle) * handle;
    pointer->id = std::move(id);
    pointer->fromTransform = from;
    pointer->toTransform = to;
    pointer->fromOffset = fromOffset;
    pointer->toOffset = toOffset;
    // Playing comes last, once both ends, their offsets and the tangents are in place.
    pointer->Play();
    return pointer;
}

void How2MakeStoryEventResolver::ShowDragHelpMessage(const EventData&) {
    const Ref<How2MakeGameManager> manager = GameManager();
    const std::string name = QuotedType(manager->levelData.characterType);
    // The wording depends on whether a part has been added yet: 0 asks the player to start,
    // another count to continue.
    const std::string text =
        manager->sessionData.partsAdded == 0
            ? fmt::format("Drag a part into place to start making a {}", name)
            : fmt::format("Drag another part into place\nto continue making a {}", name);
    const Ref<How2MakeHelpMessage> help = manager->hud->ShowHelpMessage(text, 0, 0);
    // The message is its own listener's owner, so removing by that key leaves the drag prompts'
    // listener, which is owned by the HUD holder, in place.
    manager->onPartDragStarted.Add(help, [manager, help](Ref<Part>) {
        manager->onPartDragStarted.RemoveAllOf(help);
        help->AnimateOut(HelpLeaveDelay);
    });
}

void How2MakeStoryEventResolver::ShowReviewCharacterHelpMessage(const EventData&) {
    const Ref<How2MakeGameManager> manager = GameManager();
    const Ref<How2MakeHelpMessage> help = manager->hud->ShowReviewHelpMessage(
        fmt::format("Remember all the features of {}\nbefore going to the next step",
                    How2MakeUtils::GetCharacterName(manager->levelData.characterType)));
    // Unlike the drag help, this message stays until the review is completed, so starting to drag
    // a part does not dismiss it.
    manager->onReviewCompleted.Add(help, [manager, help] {
        manager->onReviewCompleted.RemoveAllOf(help);
        help->AnimateOut(HelpLeaveDelay);
    });
}

void DragPromptMessage::SetPointerVisible(bool value) {
    if (pointerObject)
        pointerObject->SetActive(value);
}

// Speed 0 holds the animation at its current frame. Resume sets the speed to 1 and does not
// restore an earlier value, so a prompt given another speed would lose it after a pause.
void DragPromptMessage::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void DragPromptMessage::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

}
