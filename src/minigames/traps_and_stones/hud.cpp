/*
 * Lays the interface over the map: the title, the difficulty and level menus, the objectives card,
 * the clue, the count of tries and the screen wipes. The menus write the player's choice into the
 * shared manager, refresh the card from it and save the record when the player goes on. A tap on
 * the clue button builds a message from the session data, moves its content into the button's
 * panel and opens the panel; closing fades the backdrop and shuts the panel side by side.
 * `ResetToStart` must run before the clue button is used, since it creates that button.
 */
#include "minigames/traps_and_stones/hud.h"

#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/traps_and_stones/characters.h"
#include "minigames/traps_and_stones/game_manager.h"
#include "minigames/traps_and_stones/journey_progress.h"
#include "minigames/traps_and_stones/map.h"
#include "minigames/traps_and_stones/word_progress.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsClueMessage, Engine::Behaviour,
             Fields(CrypticClueContainerTemplate, DefaultClueContainerTemplate,
                    ClueMessageTextTemplate, ClueMessageSpaceTemplate, ClueMessagePlusIconTemplate,
                    ClueMessageHintTextTemplate, ClueMessageEmphasisedTextTemplate,
                    ClueMessageBlankFieldTemplate, canvasGroup, containerTransform,
                    contentTransform, backgroundImage, infoTextField, infoContainerTransform),
             Watched(isAnimatingOut, isInteractionEnabled),
             Methods(OnClosePress, OnBackgroundPress))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsClueButton, Dudu::DefaultButton,
             Fields(containerTransform, canvasGroup, currentAnimator), Watched(isShown, isClosing),
             Methods(OnAnimEventPlayOpenComplete, OnAnimEventPlayCloseComplete))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsAttemptsInfo, Engine::Behaviour,
             Fields(containerTransform, contentTransform, valueText))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsHud, Engine::Behaviour,
             Fields(OptionsButton, TitleScreenTemplate, ObjectivesInfoMessageTemplate,
                    DifficultySelectMenuTemplate, LevelSelectMenuTemplate, ClueMessageTemplate,
                    MaskTransitionTemplate, MapBackgroundTemplate, ClueButtonTemplate,
                    messagesTransform, contentsTransform, topContentsTransform,
                    bottomContentsTransform, topContentsCanvasGroup, bottomContentsCanvasGroup,
                    attemptsInfo, journeyProgressInfo, wordProgressInfo, canvasGroup),
             Methods(OnCluePress, OnEventOptionsPress))

namespace TrapsAndStones {
namespace {

using namespace Dudu;
namespace Extensions = Dudu::ComponentExtensions;
using Format = VavavARevozsClueFormatType;

// The strips wait this far from their rest positions, the top one above and the bottom one below.
constexpr float StripOffset = 300;
constexpr float StripSeconds = 0.5f;
constexpr float StripDelay = 0.2f;
// Both wipes use these two values and ignore the delay that their callers pass.
constexpr float WipeDelay = 0.1f;
constexpr float WipeSeconds = 0.5f;
constexpr float ObjectivesDelay = 1;
// How long the clue button stays locked after a clue starts to close, which keeps quick taps from
// opening it again at once.
constexpr float ClueButtonLockSeconds = 0.5f;
constexpr float BackdropAlpha = 0.6f;
constexpr float ClueSoundVolume = 0.2f;
constexpr float ShakeSoundVolume = 0.25f;
/// Of the way from black to white.
constexpr float HintGrey = 0.3f;
// Passed levels, then all enabled ones: 3 of 10 reads "3/10 PASSED".
constexpr char PassedCaption[] = "{0}/{1} PASSED";

// A default clue for a word of 5 letters gives "Find the 5 letter word". A type without a headline
// gives an empty text.
std::string Headline(VavavARevozsClueType type, int letters) {
    switch (type) {
    case VavavARevozsClueType::DEFAULT:
        return fmt::format("Find the {} letter word", letters);
    case VavavARevozsClueType::CRYPTIC:
        return fmt::format("Solve this to find the {} letter word", letters);
    case VavavARevozsClueType::FILL_GAPS:
        return fmt::format("Fill in the {} letter word", letters);
    default:
        return {};
    }
}

void WriteText(Ref<SceneObject> item, std::string text) {
    // Finds a label that is switched off as well. An item without a label is left as it is.
    if (const Ref<Text> label = item->GetComponentInChildren<Text>(Search::WithInactive))
        label->SetText(std::move(text));
}

VavavARevozsGameManager& Manager() {
    // Not checked: these methods may be called only while the scene has its manager.
    return *VavavARevozsGameManager::Instance();
}

}

// Lays the pieces out one after another, with `line` as the place where the next one goes. Pieces
// "a", "b" and then "c" marked as a new line give "a", a space and "b" on the first line, and "c"
// on the second.
void VavavARevozsClueMessage::SetContent(VavavARevozsClueType clueType,
                                         const std::vector<VavavARevozsClueMessageData>& messages,
                                         const std::string& word) {
    // Removed at once and not later, so that old lines do not stand among the new ones when
    // positions are set and the layout is rebuilt.
    for (const Ref<SceneObject>& child : infoContainerTransform->GetChildren())
        DestroyNow(child);
    const Ref<Template> firstLine = clueType == VavavARevozsClueType::CRYPTIC
                                        ? CrypticClueContainerTemplate
                                        : DefaultClueContainerTemplate;
    // There is a first line before any piece is read, so a first piece without the new-line mark
    // has somewhere to go. An empty list leaves just this line.
    Ref<SceneObject> line = AddLine(firstLine);
    // A clue of type NONE leaves the headline field with whatever text the template gave it.
    if (clueType != VavavARevozsClueType::NONE)
        infoTextField->SetText(Headline(clueType, int(word.size())));
    // Pieces on the current line so far. It decides whether a space is due, so a line never begins
    // with one.
    int count = 0;
    for (const VavavARevozsClueMessageData& piece : messages) {
        // The mark applies to the piece that carries it: the line is broken first, and the piece
        // then opens the new one. `isNewContainer` counts only together with `isNewLine`.
        if (piece.isNewLine) {
            if (piece.isNewContainer) {
                // This line takes the default look even within a cryptic clue, and gets no plus
                // sign before it. The next plain new line goes back to the clue's own template.
                line = AddLine(DefaultClueContainerTemplate);
            } else {
                // The plus sign joins the parts of a cryptic clue. It is a child of the container
                // and not of a line, so it stands between the two lines.
                if (clueType == VavavARevozsClueType::CRYPTIC)
                    Instantiate(ClueMessagePlusIconTemplate, infoContainerTransform);
                line = AddLine(firstLine);
            }
            count = 0;
        } else if (count > 0) {
            Instantiate(ClueMessageSpaceTemplate, line);
        }
        AddPiece(piece, line);
        ++count;
    }
    // One rebuild at the end of the frame serves all the pieces, once they are in place.
    Extensions::WaitForFrameEnd(this, {this, &VavavARevozsClueMessage::RebuildLayout});
}

Ref<SceneObject> VavavARevozsClueMessage::AddLine(Ref<Template> lineTemplate) {
    return Instantiate(lineTemplate, infoContainerTransform);
}

void VavavARevozsClueMessage::AddPiece(const VavavARevozsClueMessageData& piece,
                                       Ref<SceneObject> line) {
    switch (piece.formatType) {
    case Format::DEFAULT:
        WriteText(Instantiate(ClueMessageTextTemplate, line), piece.text);
        break;
    case Format::EMPHASISED:
        WriteText(Instantiate(ClueMessageEmphasisedTextTemplate, line),
                  Strings::ToUpper(piece.text));
        break;
    case Format::HINT: {
        // The gap is a child of the container, not of the line, and is created last. Moving it to
        // the line's index puts it above the hint: with the line at 2, the gap takes 2 and the
        // line moves to 3.
        const Ref<SceneObject> gap = Instantiate(ClueMessageSpaceTemplate, infoContainerTransform);
        gap->SetSiblingIndex(std::max(0, line->GetSiblingIndex()));
        const Ref<SceneObject> hint = Instantiate(ClueMessageHintTextTemplate, line);
        WriteText(hint, fmt::format("Hint: {}", piece.text));
        if (const Ref<Text> label = hint->GetComponentInChildren<Text>(Search::WithInactive))
            label->SetColor(Color::Lerp(Color::Black, Color::White, HintGrey));
        break;
    }
    case Format::HIDDEN:
        // Draws one blank for each character other than a space, so the text's length shows but
        // not its letters: "ab c" gives three blanks. It walks single chars, which fits one-byte
        // letters.
        for (const char letter : piece.text) {
            if (letter != ' ')
                Instantiate(ClueMessageBlankFieldTemplate, line);
        }
        break;
    }
}

void VavavARevozsClueMessage::RebuildLayout() {
    Layout::Rebuild(infoContainerTransform);
}

// The delay is ignored. The backdrop goes from clear to 0.6 black in one second, and `onComplete`
// marks the end of that.
void VavavARevozsClueMessage::AnimateIn(float, Action<> onComplete) {
    backgroundImage->SetColor(Color::Black.WithAlpha(0));
    const auto fade = MakeMotion<AlphaImageMotion>({1}, BackdropAlpha, backgroundImage);
    fade->onComplete = std::move(onComplete);
    // The content that the clue button shows comes in with it, so that Escape pressed as it opens
    // waits for it.
    fade->targetObject = contentTransform;
    GetComponent<MotionManager>()->Add(fade);
}

void VavavARevozsClueMessage::SetInteractionEnabled(bool value) {
    isInteractionEnabled = value;
    // Got it! stands in the content, inside the clue button, and takes no tap that the message
    // would ignore.
    if (const Ref<CanvasGroup> group = contentTransform->GetComponent<CanvasGroup>())
        group->SetInteractable(value);
}

void VavavARevozsClueMessage::AnimateOut(Action<> onComplete) {
    // A second call during the fade would otherwise fire the callbacks again and destroy the
    // message twice. The second caller's `onComplete` is dropped.
    if (isAnimatingOut)
        return;
    isAnimatingOut = true;
    // From here on taps pass through the fading backdrop to what lies behind it.
    canvasGroup->SetTakesPointer(false);
    canvasGroup->SetInteractable(false);
    const auto fade = MakeMotion<AlphaImageMotion>({0.5f}, 0.0f, backgroundImage);
    const auto group = MakeGroup({fade}, MotionTarget(Ref<VavavARevozsClueMessage>(this)));
    // Announced as the fade starts, not when it ends; the HUD uses it to shut the clue button's
    // panel at the same time.
    group->onStart = {this, [this] { onAnimateOutStarted(); }};
    // Destroys the message with its backdrop. The content no longer belongs to it, having moved
    // into the clue button, and is cleared by `OnClueButtonClosed`.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    GetComponent<MotionManager>()->Add(group);
}

void VavavARevozsClueMessage::OnClosePress() {
    // Closed to taps until the backdrop has faded in. `HideClueMessage` calls `AnimateOut`
    // directly and does not wait for this.
    if (isInteractionEnabled)
        AnimateOut();
}

void VavavARevozsClueMessage::OnBackgroundPress() {
    if (isInteractionEnabled)
        AnimateOut();
}

void VavavARevozsClueMessage::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsClueMessage::Resume() {
    GetComponent<MotionManager>()->Resume();
}

// Drops motions still running on the button, such as a shake.
void VavavARevozsClueButton::ResetToStart() {
    SetAlpha(1);
    GetComponent<MotionManager>()->Clear();
}

void VavavARevozsClueButton::PlaySound(std::string_view name, float volume) {
    // A button without an audio player is simply silent.
    if (const Ref<AudioPlayer> player = GetComponent<AudioPlayer>())
        player->PlayAudio(name, volume);
}

void VavavARevozsClueButton::PlayOpen() {
    if (isShown)
        return;
    isShown = true;
    // Opening again while the panel is still closing cancels that closing: `OnClueButtonClosed`
    // sees the flag down and leaves the new clue's content alone.
    isClosing = false;
    // Done before the animation starts, so that the panel does not show for a frame at the
    // button's own place.
    CentrePanel();
    currentAnimator->SetTrigger("Open");
    PlaySound("Open", ClueSoundVolume);
}

// The clue opens in the middle of the screen, wherever the button stands, and stays there while
// the button moves with a corner of a screen that changes size.
void VavavARevozsClueButton::CentrePanel() {
    if (const Ref<SceneObject> panel = containerTransform->GetParent())
        panel->SetPosition(GetObject()->GetRoot()->GetPosition());
}

void VavavARevozsClueButton::OnLateFrame() {
    // Runs late in the frame, so that it has the last word over a button that moved in it. Once
    // closing has begun the panel is no longer held in the centre.
    if (isShown)
        CentrePanel();
}

void VavavARevozsClueButton::PlayClose() {
    // Closing twice would play the sound and the animation again. `isClosing` stays up after the
    // animation has ended and is lowered by the next opening.
    if (!isShown)
        return;
    isShown = false;
    isClosing = true;
    currentAnimator->SetTrigger("Close");
    PlaySound("Close", ClueSoundVolume);
}

void VavavARevozsClueButton::SetInteractionEnabled(bool value) {
    DefaultButton::SetInteractionEnabled(value);
    // The panel with the open clue stands inside the button. It is left out of the greying, so
    // that the clue keeps its colours while the button is locked; without a panel every graphic of
    // the button is greyed.
    const Ref<SceneObject> panel = containerTransform ? containerTransform->GetParent() : nullptr;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::WithInactive)) {
        if (!panel || (graphic->GetObject() != panel && !graphic->GetObject()->IsUnder(panel)))
            graphic->SetGrey(!value);
    }
}

void VavavARevozsClueButton::PlayShake() {
    GetComponent<MotionManager>()->Add(MotionUtil::Shake(3, 0.15f, 3, GetObject()));
    PlaySound("Shake", ShakeSoundVolume);
}

void VavavARevozsClueButton::OnAnimEventPlayOpenComplete() {
    onPlayOpenComplete();
}

// Passes the end of the closing animation on to the handler that `ShowClueMessage` sets, which
// then empties the panel.
void VavavARevozsClueButton::OnAnimEventPlayCloseComplete() {
    onPlayCloseComplete();
}

void VavavARevozsClueButton::Pause() {
    GetComponent<MotionManager>()->Pause();
    // The animator runs apart from the motions and has to be halted on its own; speed 0 holds the
    // open or close animation where it is.
    currentAnimator->SetSpeed(0);
}

void VavavARevozsClueButton::Resume() {
    GetComponent<MotionManager>()->Resume();
    // Goes back to normal speed, whatever the speed was before the pause.
    currentAnimator->SetSpeed(1);
}

void VavavARevozsAttemptsInfo::SetCurrentValue(int value) {
    valueText->SetText(std::to_string(value));
}

void VavavARevozsAttemptsInfo::ResetToStart() {
    SetCurrentValue(0);
    // Undoes the squash and tilt that an unfinished bounce may have left.
    contentTransform->SetLocalScale(Vector3::One);
    contentTransform->SetLocalEulerAngles({});
    GetComponent<MotionManager>()->Clear();
}

void VavavARevozsAttemptsInfo::PlayBounce() {
    // The squashed, tilted pose is set outright and then eased back to scale 1 and no tilt. A
    // bounce that comes during another therefore starts from the same pose and does not add to it.
    contentTransform->SetLocalScale({1.4f, 0.9f, 1});
    contentTransform->SetLocalEulerAngles({0, 0, 10});
    GetComponent<MotionManager>()->Add(
        MakeGroup({MakeMotion<ScaleMotion>({0.8f, Elastic::easeOut}, 1.0f, contentTransform),
                   MakeMotion<RotationMotion>({0.5f}, Vector3{}, contentTransform, true)},
                  contentTransform));
}

void VavavARevozsAttemptsInfo::PlayShake() {
    // Straightens a tilt left by a bounce, which the shake would otherwise start from.
    contentTransform->SetLocalEulerAngles({});
    GetComponent<MotionManager>()->Add(MotionUtil::Shake(5, 0.15f, 2, contentTransform));
}

void VavavARevozsAttemptsInfo::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsAttemptsInfo::Resume() {
    GetComponent<MotionManager>()->Resume();
}

void VavavARevozsHud::OnCreate() {
    // The rest positions are read once, before anything moves the strips. `SetAnimatedOut` and
    // `AnimateIn` both work from them, so repeated calls do not let the strips drift.
    bottomContentOriginPosition = bottomContentsTransform->GetAnchoredPosition();
    topContentOriginPosition = topContentsTransform->GetAnchoredPosition();
}

void VavavARevozsHud::SetVisible(bool value) {
    // Changes only the alpha: the HUD's objects stay active and keep running.
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void VavavARevozsHud::SetInteractionEnabled(bool value) {
    // Unlike the manager's method of the same name, this one does not check for the button and
    // does not touch the player.
    clueButton->SetInteractionEnabled(value);
}

// Builds a new clue button for each level and does not reuse the old one, which an opened clue
// moves out of the bottom strip. Making it from the template puts it back there with an empty
// panel.
void VavavARevozsHud::ResetToStart() {
    // Destroyed at once, so that two buttons do not stand in the strip together.
    if (clueButton)
        DestroyNow(clueButton->GetObject());
    const Ref<SceneObject> button =
        Instantiate(ClueButtonTemplate, bottomContentsTransform->GetObject());
    button->SetName(ClueButtonTemplate->GetRoot()->GetName());
    clueButton = button->GetComponent<VavavARevozsClueButton>();
    // The handler belongs to this one button, so each new button needs it again.
    clueButton->onClicked.Add(this, &VavavARevozsHud::OnCluePress);
    attemptsInfo->ResetToStart();
    journeyProgressInfo->ResetToStart();
    wordProgressInfo->ResetToStart();
    clueButton->ResetToStart();
    // Stops the delays held by the HUD itself. The unlocking after a clue is held by the button
    // and is stopped in `ShowClueMessage`.
    Extensions::StopAllDelayCallbacks(this);
}

void VavavARevozsHud::ClearMessages() {
    for (const Ref<SceneObject>& child : messagesTransform->GetChildren())
        Destroy(child);
}

void VavavARevozsHud::ClearContent() {
    // This is the parent of the title, the menus, the card and the clue's backdrop. Once a clue
    // has been opened the clue button stands here too, and goes with them.
    for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
        Destroy(child);
}

void VavavARevozsHud::SetAnimatedOut() {
    // A bottom strip that rests at y 40 waits at -260; a top strip that rests at -40 waits at 260.
    bottomContentsTransform->SetAnchoredPosition(bottomContentOriginPosition +
                                                 Vector2{0, -StripOffset});
    topContentsTransform->SetAnchoredPosition(topContentOriginPosition + Vector2{0, StripOffset});
    // Takes off the group that `AnimateIn` added under the same target; left running, it would
    // draw the strips back in.
    GetComponent<MotionManager>()->Remove(MotionTarget(Ref<VavavARevozsHud>(this)));
}

void VavavARevozsHud::AnimateIn(float startDelay) {
    // Both strips stay invisible through the delays. Each shows itself as its own motion begins.
    bottomContentsCanvasGroup->SetAlpha(0);
    topContentsCanvasGroup->SetAlpha(0);
    const auto bottom = MakeMotion<AnchoredPositionMotion>(
        {.duration = StripSeconds, .ease = Quadratic::easeOut, .startDelay = StripDelay},
        bottomContentOriginPosition, bottomContentsTransform);
    bottom->onStart = {this, [this] { bottomContentsCanvasGroup->SetAlpha(1); }};
    const auto top = MakeMotion<AnchoredPositionMotion>(
        {.duration = StripSeconds, .ease = Back::easeOut, .startDelay = StripDelay},
        topContentOriginPosition, topContentsTransform);
    top->onStart = {this, [this] { topContentsCanvasGroup->SetAlpha(1); }};
    const auto group = MakeGroup({bottom, top}, MotionTarget(Ref<VavavARevozsHud>(this)));
    // The caller's delay goes on the group, apart from the 0.2 seconds that each strip has of its
    // own.
    group->startDelay = startDelay;
    // Placed outside before the group is added, so that the motions have a way to travel even if
    // the strips were already at rest.
    bottomContentsTransform->SetAnchoredPosition(bottomContentOriginPosition +
                                                 Vector2{0, -StripOffset});
    topContentsTransform->SetAnchoredPosition(topContentOriginPosition + Vector2{0, StripOffset});
    GetComponent<MotionManager>()->Add(group);
}

void VavavARevozsHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                      Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    OptionsButton->SetActive(false);
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    // The options button comes back before the callback, because the callback may open a menu that
    // hides it again. In the other order the button would show over that menu.
    title->onClosed = {this, [this, onAnimateOutCompleted] {
                           OptionsButton->SetActive(true);
                           onAnimateOutCompleted();
                       }};
    title->AnimateIn(startDelay);
}

Ref<ObjectivesRequirementInfoMessage> VavavARevozsHud::ShowObjectivesInfoMessage(float startDelay) {
    // The two menus share one card: going from one to the other finds it here and does not stack a
    // second.
    if (const auto existing =
            contentsTransform->GetComponentInChildren<ObjectivesRequirementInfoMessage>())
        return existing;
    // A level that earns no medal has no card, so callers must allow for an empty result. This
    // reads `levelData`, which has to match the current level by now.
    if (!Manager().levelData.hasResultRewards)
        return {};
    const auto message = Instantiate<ObjectivesRequirementInfoMessage>(
        ObjectivesInfoMessageTemplate, contentsTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    // Finds the card through its parent, so it must come after the card has been created there.
    RefreshObjectives();
    // The first filling is not a change to flash for later.
    message->hasChanged = false;
    message->AnimateIn(startDelay);
    return message;
}

void VavavARevozsHud::RefreshObjectives() {
    const auto message =
        contentsTransform->GetComponentInChildren<ObjectivesRequirementInfoMessage>();
    // The menus call this on a new choice whether or not the card is shown.
    if (!message)
        return;
    VavavARevozsGameManager& manager = Manager();
    message->SetMedal(manager.currentDifficulty);
    message->SetValueText(VavavARevozsUtils::GetObjectiveLabel(
        *manager.gameData, manager.currentLevel, manager.currentDifficulty));
    message->SetDifficultyText(DifficultyCaption(manager.currentDifficulty));
    // Last, so that new medal, label and difficulty together make one flash.
    message->FlashIfChanged();
}

void VavavARevozsHud::HideObjectiveInfoMessage() {
    if (const auto message =
            contentsTransform->GetComponentInChildren<ObjectivesRequirementInfoMessage>())
        message->AnimateOut();
}

Ref<DifficultySelectMenu> VavavARevozsHud::ShowDifficultySelectMenu(float startDelay,
                                                                    Action<DifficultyOption> onNext,
                                                                    Action<> onBack) {
    VavavARevozsGameManager& manager = Manager();
    OptionsButton->SetActive(false);
    const auto menu =
        Instantiate<DifficultySelectMenu>(DifficultySelectMenuTemplate, contentsTransform);
    // Done before the card is shown, since the card needs a real difficulty and a selected level
    // to read its values from.
    if (manager.currentDifficulty == DifficultyOption::NONE) {
        manager.currentDifficulty = DifficultyOption::EASY;
        manager.currentLevel = 0;
        manager.SelectCurrentLevel();
    }
    if (const auto message = ShowObjectivesInfoMessage(ObjectivesDelay))
        message->SetToFront();
    const VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    for (const DifficultyOption difficulty : Difficulties) {
        const int total = manager.gameData->GetEnabledLevelsCount(difficulty);
        // With 3 levels passed of 10 the option reads "3/10 PASSED" and is not complete. A
        // difficulty without levels is not complete either, although 0 of 0 would pass the first
        // test.
        const int passed = player.GetLevelCompleteCount(0, difficulty);
        menu->SetOptionValues(difficulty, fmt::format(PassedCaption, passed, total),
                              passed >= total && total > 0);
    }
    // A fresh record has chosen nothing: show the difficulty that play will use.
    menu->SetSelectedValue(manager.currentDifficulty);
    menu->AnimateIn(startDelay);
    // Set after the first selection above, so that showing the current difficulty cannot count as
    // a choice by the player.
    menu->onSelected = {this, [this](DifficultyOption chosen) {
                            VavavARevozsGameManager& game = Manager();
                            // Choosing the same difficulty again keeps the current level, which
                            // the lines below would replace with the one to go on with.
                            if (chosen == game.currentDifficulty)
                                return;
                            game.currentDifficulty = chosen;
                            game.currentLevel =
                                VavavARevozsUtils::GetMaxPassedLevel(*game.gameData, chosen);
                            // Brings `levelData` into line with the new pair, so that the rest of
                            // the game does not go on with the old difficulty's level.
                            game.SelectCurrentLevel();
                            RefreshObjectives();
                        }};
    // Going back saves nothing, but a difficulty chosen meanwhile stays in the manager.
    menu->onBack = std::move(onBack);
    menu->onNext = {this, [this, menu, onNext] {
                        VavavARevozsGameManager& game = Manager();
                        OptionsButton->SetActive(true);
                        game.currentDifficulty = menu->selectedValue;
                        // The record is read again and not taken from the copy made when the menu
                        // opened, so that anything saved since then is kept.
                        VavavARevozsPlayerData record = VavavARevozsUtils::GetPlayer();
                        record.selectedDifficulty = game.currentDifficulty;
                        record.selectedLevelId = game.currentLevel;
                        // Saved before the callback, because the level menu reads its selection
                        // from the stored record.
                        VavavARevozsUtils::SavePlayer(record);
                        onNext(menu->selectedValue);
                    }};
    return menu;
}

Ref<LevelSelectMenu> VavavARevozsHud::ShowLevelSelectMenu(float startDelay, Action<int> onNext,
                                                          Action<> onBack) {
    VavavARevozsGameManager& manager = Manager();
    OptionsButton->SetActive(false);
    const auto menu = Instantiate<LevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const VavavARevozsPlayerData player = VavavARevozsUtils::GetPlayer();
    const std::vector<VavavARevozsLevelData> levels =
        manager.gameData->GetEnabledLevels(manager.currentDifficulty);
    const int reached =
        VavavARevozsUtils::GetMaxPassedLevel(*manager.gameData, manager.currentDifficulty);
    const Ref<ObjectivesRequirementInfoMessage> card = ShowObjectivesInfoMessage(ObjectivesDelay);
    for (const VavavARevozsLevelData& level : levels) {
        // A level is open up to and including the one to go on with: with `reached` at 3, ids 1 to
        // 3 are open and 4 is not.
        const Ref<LevelSelectMenuButton> button = menu->AddLevel(level.id, reached >= level.id);
        // The label shows the level's `num` in two digits, 3 as "03", while the button itself
        // works with the id.
        button->SetLabelText(fmt::format("{:02}", level.num));
    }
    // The saved level, which the difficulty menu stored when the player went on from it.
    menu->SetSelectedValue(player.selectedLevelId);
    // The menu rises in front of the card, and the card comes to the front once the menu stands
    // above it: the menu's buttons never pass under the card.
    menu->SetToFront();
    if (card)
        menu->AnimateIn(startDelay, {card, [card] { card->SetToFront(); }});
    else
        menu->AnimateIn(startDelay);
    menu->onSelected = {this, [this](int id) {
                            VavavARevozsGameManager& game = Manager();
                            OptionsButton->SetActive(true);
                            game.currentLevel = id;
                            // Must follow the change of level: it copies the data for the new id,
                            // and throws if the current difficulty lacks it.
                            game.SelectCurrentLevel();
                            RefreshObjectives();
                        }};
    menu->onBack = std::move(onBack);
    // Kept as a flag of its own because the list is gone by the time the player presses Next.
    const bool hasLevels = !levels.empty();
    menu->onNext = {this, [this, menu, onNext, hasLevels] {
                        OptionsButton->SetActive(true);
                        // With nothing to choose, Next only brings back the options button: no
                        // save and no callback.
                        if (!hasLevels)
                            return;
                        HideObjectiveInfoMessage();
                        VavavARevozsPlayerData record = VavavARevozsUtils::GetPlayer();
                        record.selectedLevelId = Manager().currentLevel;
                        VavavARevozsUtils::SavePlayer(record);
                        onNext(menu->selectedValue);
                    }};
    return menu;
}

// Splits the message in two: its backdrop stays behind among the contents, while its content moves
// into the clue button's panel and opens with it. The session must already hold the clue and the
// word.
void VavavARevozsHud::ShowClueMessage() {
    VavavARevozsGameManager& manager = Manager();
    manager.SetInteractionEnabled(false);
    // A clue reopened before its closing animation ended still has its old content in the panel.
    for (const Ref<SceneObject>& child : clueButton->containerTransform->GetChildren())
        Destroy(child);
    const auto message =
        Instantiate<VavavARevozsClueMessage>(ClueMessageTemplate, contentsTransform);
    const VavavARevozsSessionData& session = manager.sessionData;
    message->SetContent(session.clueType, session.currentClueMessages, session.currentWord);
    const Ref<SceneObject> content = message->contentTransform;
    // The content drops its old place, and the lines below zero its offset, turn and scale, so
    // that it sits exactly in the panel.
    content->SetParent(clueButton->containerTransform, false);
    content->SetLocalPosition({});
    content->SetLocalRotation(Quaternion::Identity);
    content->SetLocalScale(Vector3::One);
    // The button moves to the parent of the backdrop and goes last, so that it is drawn above it.
    // Keeping its world position stops it from jumping on the screen.
    clueButton->GetObject()->SetParent(contentsTransform, true);
    clueButton->GetObject()->SetAsLastSibling();
    clueButton->SetInteractionEnabled(false);
    // Cancels the unlocking left over from an earlier closing, which would otherwise free the
    // button while this clue is open.
    Extensions::StopAllDelayCallbacks(clueButton);
    clueButton->PlayOpen();
    // Its close taps are ignored until its backdrop has faded in, a second.
    message->AnimateIn(0, {message, [message] { message->SetInteractionEnabled(true); }});
    message->SetInteractionEnabled(false);
    // Closing comes back in two steps: the start of the backdrop's fade shuts the panel, and the
    // end of the panel's animation empties it.
    message->onAnimateOutStarted = {this, &VavavARevozsHud::OnClueClosing};
    clueButton->onPlayCloseComplete = {this, &VavavARevozsHud::OnClueButtonClosed};
}

void VavavARevozsHud::OnClueClosing() {
    // Held locally so that the delayed call below keeps to this button even if `ResetToStart` has
    // put another in its place.
    const Ref<VavavARevozsClueButton> button = clueButton;
    button->PlayClose();
    button->SetInteractionEnabled(false);
    // The player may pick stones again at once; only the clue button waits out its half second.
    if (const Ref<LocalPlayer> player = Manager().localPlayer)
        player->isInteractionEnabled = true;
    // The delay is held by the button, so that `ShowClueMessage` can cancel it there.
    Extensions::DelayCallback(button, ClueButtonLockSeconds,
                              {button, [button] { button->SetInteractionEnabled(true); }});
}

void VavavARevozsHud::OnClueButtonClosed() {
    // A clue opened again in the meantime has lowered the flag, and its content must stay.
    if (!clueButton->isClosing)
        return;
    for (const Ref<SceneObject>& child : clueButton->containerTransform->GetChildren())
        Destroy(child);
}

void VavavARevozsHud::HideClueMessage() {
    // Closes a clue without a tap, even one that does not take taps yet. A message that is already
    // closing ignores the call.
    if (const auto message = GetComponentInChildren<VavavARevozsClueMessage>(Search::WithInactive))
        message->AnimateOut();
}

Ref<MaskTransition> VavavARevozsHud::GetCurrentMaskTransition() const {
    for (const Ref<MaskTransition>& mask :
         GetComponentsInChildren<MaskTransition>(Search::WithInactive)) {
        // A mask marked for destruction can still be found among the children and must not pass
        // for the current one.
        if (!mask->IsDoomed())
            return mask;
    }
    return {};
}

Ref<MaskTransition> VavavARevozsHud::AnimateOutMaskTransition(float, Action<> onComplete) {
    const auto mask = Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
    // The mask has to stand fully in before it wipes out; the opposite method starts it fully out.
    // With the fixed delay and length the wipe ends after about 0.6 seconds.
    mask->SetAnimatedIn();
    mask->AnimateOut(WipeDelay, WipeSeconds, {}, std::move(onComplete));
    return mask;
}

Ref<MaskTransition> VavavARevozsHud::AnimateInMaskTransition(float, Action<> onComplete) {
    const auto mask = Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
    mask->SetAnimatedOut();
    mask->AnimateIn(WipeDelay, WipeSeconds, {}, std::move(onComplete));
    return mask;
}

Ref<VavavARevozsMapBackground> VavavARevozsHud::AddMapBackground() {
    const Ref<SceneObject> background = Instantiate(MapBackgroundTemplate, GetObject());
    // `RemoveMapBackground` finds the background by this name, so the two must agree.
    background->SetName(SceneObjectName::MAP_BACKGROUND);
    // First among its siblings, so that the rest of the HUD is drawn over it.
    background->SetAsFirstSibling();
    return background->GetComponent<VavavARevozsMapBackground>();
}

void VavavARevozsHud::RemoveMapBackground() {
    for (const Ref<SceneObject>& child : GetObject()->GetChildren()) {
        // One already marked for destruction is passed over, so that a background removed and
        // added again within a frame is not mistaken for the old one. Each call removes one at
        // most.
        if (child->GetName() == SceneObjectName::MAP_BACKGROUND && !child->IsDoomed()) {
            Destroy(child);
            return;
        }
    }
}

void VavavARevozsHud::OnCluePress() {
    ShowClueMessage();
}

void VavavARevozsHud::OnEventOptionsPress() {
    Manager().ShowOptionsMenu();
}

void VavavARevozsHud::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsHud::Resume() {
    GetComponent<MotionManager>()->Resume();
}

}
