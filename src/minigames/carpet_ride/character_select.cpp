/*
 * Runs the screen where a rider is picked, and the rider shown on a result panel. Keys and buttons
 * meet in the menu's event methods: a pick is saved and moves the glow, while start and back
 * switch input off and report through onNext and onBack. PlaySelectedCharacterReactionAnimation is
 * a separate call that chains the chosen rider's reaction, the jump, the landing and the rug's
 * flight, each step begun by an animation event or a timed wait. Movement, fades and waits run on
 * a MotionManager found or added on the object, which Pause and Resume stop and restart along with
 * the component.
 */
#include "minigames/carpet_ride/character_select.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

namespace Select = Tellmoor::MagicCarpetRide;

LUM_DESCRIBE(Select::MagicCarpetRideSelectionScreenCharacter, Dudu::EyeBlinker,
             Fields(currentAnimator, blinkEyeObject, sortingGroup, rugLocationTransform,
                    canPlayRandomIdle),
             Watched(isIdle),
             Methods(OnAnimEventEyesClosed, OnAnimEventEyesOpen, OnAnimEventIdleLoopComplete,
                     OnAnimEventCharacterLandedOnCarpet, OnAnimEventReactionPlayComplete))
LUM_DESCRIBE(Select::MagicCarpetRideSelectionScreenCharacterRug, Engine::Behaviour,
             Fields(currentAnimator),
             Methods(OnAnimEventTransitionInComplete, OnAnimEventTransitionOutComplete))
LUM_DESCRIBE(Select::MagicCarpetRideCharacterSelectionHighlight, Engine::Behaviour,
             Fields(backgroundImage, selectionColor, defaultColor))
LUM_DESCRIBE(Select::MagicCarpetResultCharacterContainer, Engine::Behaviour,
             Fields(maelisCharacterObject, perrinCharacterObject, contentTransform))
LUM_DESCRIBE(Select::MagicCarpetCharacterSelectMenu, Engine::Behaviour,
             Fields(perrinSelectionHighlight, maelisSelectionHighlight, backgroundImage,
                    panelTransform, canvasGroup, perrinCharacter, maelisCharacter, rug,
                    isInteractionEnabled),
             Watched(selectedCharacterType),
             Methods(OnEventStartPress, OnEventBackPress, OnEventPerrinPess, OnEventMaelisPress))

namespace Tellmoor::MagicCarpetRide {

namespace {

using namespace Dudu;

// The animator's number for which idle to play: 0 is the plain one, 1 and 2 are the others, and 2
// is the one PlayWave asks for.
constexpr char IdleType[] = "Idle Type";
/// The chance that an idle is the plain one.
constexpr float PlainIdleChance = 0.7f;
/// The seconds of idling after which another idle is picked.
constexpr float IdleRefreshTime = 2;
/// How long the chosen rider's reaction may take before the rug comes anyway.
constexpr float ReactionWaitTime = 1;

// Adds the manager on first use, so callers need not set one up on the object beforehand.
Ref<MotionManager> MotionsOf(Ref<Component> component) {
    return component->GetObject()->GetOrAddComponent<MotionManager>();
}

}

// These two belong to the base class, so they are assigned in the body; a constructor's
// initialiser list cannot reach inherited members.
MagicCarpetRideSelectionScreenCharacter::MagicCarpetRideSelectionScreenCharacter() {
    closedMinTime = 0.5f;
    closedMaxTime = 1.0f;
}

// The base call keeps the blinking going. The timer runs on even when the rider is not idling, but
// isIdle keeps a reaction or a jump from being cut short by a new idle.
void MagicCarpetRideSelectionScreenCharacter::OnFrame() {
    EyeBlinker::OnFrame();
    lastIdleTime += Time::Delta();
    if (lastIdleTime > IdleRefreshTime && isIdle)
        PlayIdle();
}

// Picks by one roll against 0.7: a roll of 0.5 gives idle 0, a roll of 0.85 gives 1 or 2. With
// canPlayRandomIdle off the result is 0 whatever the roll. The timer is reset before the animator
// check, so a rider without an animator comes back here only every two seconds and not on each
// frame.
void MagicCarpetRideSelectionScreenCharacter::PlayIdle() {
    isIdle = true;
    lastIdleTime = 0;
    if (!currentAnimator)
        return;
    const bool plain = RandomUtil::GetValue() < PlainIdleChance || !canPlayRandomIdle;
    currentAnimator->SetInt(IdleType, plain ? 0 : (RandomUtil::GetDecision() ? 1 : 2));
    currentAnimator->SetTrigger("Idle");
}

// A rider already set to idle 2 is not triggered again, which would start the wave over. The timer
// is reset all the same, so OnFrame lets the wave run for another two seconds before it picks
// something else.
void MagicCarpetRideSelectionScreenCharacter::PlayWave() {
    isIdle = true;
    lastIdleTime = 0;
    if (!currentAnimator || currentAnimator->GetInt(IdleType) == 2)
        return;
    currentAnimator->SetInt(IdleType, 2);
    currentAnimator->SetTrigger("Idle");
}

void MagicCarpetRideSelectionScreenCharacter::PlaySelectedReaction() {
    isIdle = false;
    if (!currentAnimator)
        return;
    // An idle asked for just before the choice may still be waiting in the animator; left set, it
    // could pull the rider out of the reaction.
    currentAnimator->ResetTrigger("Idle");
    currentAnimator->SetTrigger("Selected Reaction");
}

// The end of the jump comes back through OnAnimEventCharacterLandedOnCarpet, which BoardRug
// listens to.
void MagicCarpetRideSelectionScreenCharacter::PlayJumpOnCarpet() {
    isIdle = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Jump On Carpet");
}

void MagicCarpetRideSelectionScreenCharacter::ShowEyes(bool open) {
    // The object is the picture of the closed eyes, so it is shown when the eyes are not open.
    if (blinkEyeObject)
        blinkEyeObject->SetActive(!open);
}

// An animation that shuts the eyes itself turns canBlink off until its matching open event, so the
// two do not work the eyes at the same time.
void MagicCarpetRideSelectionScreenCharacter::OnAnimEventEyesClosed() {
    canBlink = false;
    SetClosed();
}

void MagicCarpetRideSelectionScreenCharacter::OnAnimEventEyesOpen() {
    canBlink = true;
    SetOpen();
}

void MagicCarpetRideSelectionScreenCharacter::OnAnimEventIdleLoopComplete() {
    // The half second keeps out the end event of a loop that has just been replaced. If OnFrame
    // picked an idle 0.1 seconds ago, the old loop's end is ignored and the new idle plays on.
    if (isIdle && lastIdleTime >= 0.5f)
        PlayIdle();
}

// Hides by switching renderers, not the object, so the rug stays active and its animator can be
// triggered while it is unseen.
void MagicCarpetRideSelectionScreenCharacterRug::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer : GetObject()->GetComponentsInChildren<Renderer>())
        renderer->SetEnabled(value);
}

void MagicCarpetRideSelectionScreenCharacterRug::PlayTransitionIn() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Transition In");
}

void MagicCarpetRideSelectionScreenCharacterRug::PlayTransitionOut() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Transition Out");
}

void MagicCarpetRideSelectionScreenCharacterRug::PlayCharacterLanding() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Character Landing");
}

void MagicCarpetRideCharacterSelectionHighlight::SetSelected(bool value) {
    const Ref<MotionManager> motions = MotionsOf(this);
    // Clears whatever still colours this image, the pulse included, so that quick changes of
    // choice do not leave two motions writing one colour.
    motions->Remove(MotionTarget(backgroundImage));
    if (!value) {
        motions->Add(MakeMotion<ColorGraphicMotion>({0.3f}, backgroundImage, defaultColor));
        return;
    }
    // The pulse swings between this colour and the full one, so the glow stays close to the
    // selection colour. From an alpha of 0.3 towards 1 it comes to 0.3 + 0.75 * 0.7 = 0.825.
    const Color near = Color::Lerp(defaultColor, selectionColor, 0.75f);
    // The group is filed under the image as its target, which is how the Remove above finds it on
    // the next call.
    const auto glow =
        MakeGroup({MakeMotion<ColorGraphicMotion>({0.3f}, backgroundImage, near),
                   MotionUtil::ColorPulse(near, selectionColor, 0.6f, -1, backgroundImage)},
                  MotionTarget(backgroundImage));
    motions->Add(glow);
}

// The motions live in a component of their own, so disabling this one would not stop them; both
// have to be paused.
void MagicCarpetRideCharacterSelectionHighlight::Pause() {
    SetEnabled(false);
    MotionsOf(this)->Pause();
}

void MagicCarpetRideCharacterSelectionHighlight::Resume() {
    SetEnabled(true);
    MotionsOf(this)->Resume();
}

void MagicCarpetResultCharacterContainer::OnCreate() {
    // Taken before AnimateIn moves the content, so each entrance ends at the laid out place, even
    // if an earlier one was cut short.
    m_ContentOrigin = contentTransform->GetAnchoredPosition();
}

void MagicCarpetResultCharacterContainer::SetCharacter(CharacterType type) {
    // Any type other than MAELIS shows Perrin, NONE included.
    const bool isMaelis = type == CharacterType::MAELIS;
    maelisCharacterObject->SetActive(isMaelis);
    perrinCharacterObject->SetActive(!isMaelis);
}

void MagicCarpetResultCharacterContainer::AnimateIn(float startDelay) {
    // The content is put 500 units down at once, so it waits there through startDelay and does not
    // show at its final place first.
    contentTransform->SetAnchoredPosition(m_ContentOrigin + Vector2(0, -500));
    const auto rise = MakeMotion<UIPositionMotion>({0.4f, Back::easeOut, startDelay},
                                                   m_ContentOrigin, contentTransform);
    // A gentler overshoot than the usual back ease.
    rise->easeParamA = 1;
    MotionsOf(this)->Add(rise);
}

void MagicCarpetResultCharacterContainer::Pause() {
    SetEnabled(false);
    MotionsOf(this)->Pause();
}

void MagicCarpetResultCharacterContainer::Resume() {
    SetEnabled(true);
    MotionsOf(this)->Resume();
}

void MagicCarpetCharacterSelectMenu::OnCreate() {
    m_PanelOrigin = panelTransform->GetObject()->GetLocalPosition();
}

// A player without a preference gets a random rider, saved straight away so that the next visit
// opens on the same one. The selected type starts as NONE, so the call at the end passes the
// same-type check and sets both highlights.
void MagicCarpetCharacterSelectMenu::OnStart() {
    MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    if (!player.HasPreferredCharacter()) {
        player.preferredCharacter =
            RandomUtil::GetDecision() ? CharacterType::MAELIS : CharacterType::PERRIN;
        MagicCarpetRideUtils::SavePlayer(player);
    }
    if (rug)
        rug->SetVisible(false);
    SetSelectedCharacter(player.preferredCharacter);
}

void MagicCarpetCharacterSelectMenu::OnFrame() {
    if (!isInteractionEnabled)
        return;
    // Start is looked at first and ends the frame's input, so a rider key pressed in the same
    // frame does not change the choice. If left and right come together, both are handled and
    // right, the later one, wins.
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::KeypadEnter) ||
        Input::WasPressed(Key::Return)) {
        OnEventStartPress();
        return;
    }
    if (Input::WasPressed(Key::Left))
        OnEventPerrinPess();
    if (Input::WasPressed(Key::Right))
        OnEventMaelisPress();
}

void MagicCarpetCharacterSelectMenu::SetSelectedCharacter(CharacterType type) {
    // Picking the rider already chosen stops here, which keeps the running glow from starting
    // over.
    if (type == selectedCharacterType)
        return;
    selectedCharacterType = type;
    const bool isPerrin = type == CharacterType::PERRIN;
    if (perrinSelectionHighlight)
        perrinSelectionHighlight->SetSelected(isPerrin);
    if (maelisSelectionHighlight)
        maelisSelectionHighlight->SetSelected(!isPerrin);
}

void MagicCarpetCharacterSelectMenu::Choose(CharacterType type) {
    if (!isInteractionEnabled)
        return;
    // The record is read afresh and written back whole with one field changed, so the player's
    // other data is kept.
    MagicCarpetRidePlayerGameData player = MagicCarpetRideUtils::GetPlayer();
    player.preferredCharacter = type;
    MagicCarpetRideUtils::SavePlayer(player);
    SetSelectedCharacter(type);
}

void MagicCarpetCharacterSelectMenu::OnEventStartPress() {
    // The exchange reads the flag and clears it in one step, so a double press, or start followed
    // by back, sends one event. Nothing in this class sets the flag again; a screen that stays
    // open needs it set from outside.
    if (!std::exchange(isInteractionEnabled, false))
        return;
    onNext();
}

void MagicCarpetCharacterSelectMenu::OnEventBackPress() {
    if (!std::exchange(isInteractionEnabled, false))
        return;
    onBack();
}

void MagicCarpetCharacterSelectMenu::PlaySound(std::string_view name, float volume) {
    if (const Ref<AudioPlayer> sounds = GetComponent<AudioPlayer>())
        sounds->PlayAudio(name, volume);
}

void MagicCarpetCharacterSelectMenu::AnimateIn(float startDelay) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The panel starts a quarter of the screen's height below its place, 270 on a screen 1080
    // high, and fully transparent. It stays unseen there until the group's onStart sets the alpha
    // to 1.
    panel->SetLocalPosition(m_PanelOrigin + Vector3(0, -Screen::GetSize().y / 4, 0));
    canvasGroup->SetAlpha(0);
    const auto group = MakeGroup(
        {MakeMotion<PositionMotion>({0.5f, Back::easeOut}, m_PanelOrigin, panel, true)}, this);
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          canvasGroup->SetAlpha(1);
                          PlaySound("whooshIn", 0.3f);
                      }};
    group->onComplete = {this, [this] { PlaySound("show", 0.1f); }};
    MotionsOf(this)->Add(group);
}

void MagicCarpetCharacterSelectMenu::AnimateOut(float startDelay) {
    PlaySound("whooshOut", 0.3f);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto drop = MakeMotion<PositionMotion>(
        {0.3f, Back::easeIn}, m_PanelOrigin + Vector3(0, -Screen::GetSize().y, 0), panel, true);
    drop->onComplete = {this, [panel] { panel->SetActive(false); }};
    std::vector<MotionPtr> motions{drop};
    if (backgroundImage)
        motions.push_back(MakeMotion<AlphaImageMotion>({0.4f}, 0, backgroundImage));
    const auto group = MakeGroup(motions, GetObject());
    group->startDelay = startDelay;
    group->onComplete = {this, [this] {
                             onClosed();
                             Destroy(GetObject());
                         }};
    MotionsOf(this)->Add(group);
}

void MagicCarpetCharacterSelectMenu::PlaySelectedCharacterReactionAnimation(Action<> onComplete) {
    const bool isPerrin = selectedCharacterType == CharacterType::PERRIN;
    const Ref<MagicCarpetRideSelectionScreenCharacter> chosen =
        isPerrin ? perrinCharacter : maelisCharacter;
    const Ref<MagicCarpetRideSelectionScreenCharacter> other =
        isPerrin ? maelisCharacter : perrinCharacter;
    // The rider left behind keeps to the plain idle from here, so no random idle plays before
    // BoardRug has it wave. Its drawing order is lowered too, so the chosen rider passes in front.
    other->canPlayRandomIdle = false;
    if (other->sortingGroup)
        other->sortingGroup->SetSortingOrder(-1);
    m_ReactionDone = false;
    const auto wait = MakeDelay(ReactionWaitTime);
    // The wait's own callback holds it only weakly, or it would keep itself alive.
    const auto next = [this, chosen, weakWait = std::weak_ptr(wait), onComplete] {
        // Both the reaction's end event and the one second wait call this, and only the first gets
        // through. If the reaction ends after 0.6 seconds, the flag goes from false to true, the
        // wait is removed and the rug comes; a later call finds true and returns.
        if (std::exchange(m_ReactionDone, true))
            return;
        chosen->onSelectReactionComplete = {};
        MotionsOf(this)->Remove(weakWait.lock());
        BoardRug(onComplete);
    };
    wait->onComplete = {this, next};
    // Set before the reaction is triggered, so its end event has a handler from the start.
    chosen->onSelectReactionComplete = {this, next};
    chosen->PlaySelectedReaction();
    MotionsOf(this)->Add(wait);
}

// Brings the rug to the chosen rider, has the rider jump, and leaves the rest to the landing
// event. onComplete is called only when the rug has finished flying out.
void MagicCarpetCharacterSelectMenu::BoardRug(Action<> onComplete) {
    const bool isPerrin = selectedCharacterType == CharacterType::PERRIN;
    const Ref<MagicCarpetRideSelectionScreenCharacter> chosen =
        isPerrin ? perrinCharacter : maelisCharacter;
    const Ref<MagicCarpetRideSelectionScreenCharacter> other =
        isPerrin ? maelisCharacter : perrinCharacter;
    const Ref<SceneObject> rugHolder = rug->GetObject()->GetParent();
    const Ref<SceneObject> riderHolder = chosen->GetObject()->GetParent();
    // The rug's parent is moved and not the rug itself, so the rug keeps its own place and turn
    // below that parent.
    if (rugHolder && chosen->rugLocationTransform)
        rugHolder->SetPosition(chosen->rugLocationTransform->GetPosition());
    chosen->PlayJumpOnCarpet();
    rug->PlayTransitionIn();
    // The rug is shown only at the end of the frame, after its entrance has been triggered; shown
    // right away, it could be seen for a moment in its old pose.
    ComponentExtensions::WaitForFrameEnd(this, {rug, [rug = rug] { rug->SetVisible(true); }});
    chosen->onLandedOnCarpet = {this, [this, riderHolder, other, onComplete] {
                                    rug->PlayCharacterLanding();
                                    // Hung under the rug, the rider is carried along when the rug
                                    // flies off.
                                    if (riderHolder)
                                        riderHolder->SetParent(rug->GetObject(), true);
                                    // Leaves 0.15 seconds for the landing to be seen before the
                                    // rug leaves and the other rider waves.
                                    const auto delay =
                                        MakeDelay(0.15f, {this, [this, other] {
                                                              other->PlayWave();
                                                              rug->PlayTransitionOut();
                                                          }});
                                    MotionsOf(this)->Add(delay);
                                    // Set while the delay is still running, so the handler is in
                                    // place before the rug starts to leave.
                                    rug->onAnimateOutComplete = {this, [this, onComplete] {
                                                                     rug->onAnimateOutComplete = {};
                                                                     onComplete();
                                                                 }};
                                }};
}

// This manager also holds the reaction wait and the delay after landing, so a pause stops those
// clocks as well.
void MagicCarpetCharacterSelectMenu::Pause() {
    SetEnabled(false);
    MotionsOf(this)->Pause();
}

void MagicCarpetCharacterSelectMenu::Resume() {
    SetEnabled(true);
    MotionsOf(this)->Resume();
}

}
