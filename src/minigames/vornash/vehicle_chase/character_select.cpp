/*
 * Runs the rider choice screen: it takes key and button presses, saves the chosen rider and shows
 * it with a highlight, a pointer and a character animation. Presses end in Choose, which writes
 * the player save, plays the sounds and calls SetSelectedCharacter; that method updates the
 * highlights and sends the pointer to the rider's target. The save and selectedCharacter hold the
 * same choice, the first for stepping left or right and the second for skipping a repeated
 * display. OnCreate must run before the animations, since it fetches the motion manager and
 * records the panel's resting place. AnimateOut ends by reporting onClosed and destroying the
 * menu's object.
 */
#include "minigames/vornash/vehicle_chase/character_select.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersCharacterSelectionHighlight, Engine::Behaviour,
             Fields(backgroundImage, selectionColor, defaultColor), Methods(SetSelected))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersSelectionScreenCharacter, Engine::Behaviour,
             Fields(pointerTargetTransform, currentAnimator), Methods(PlaySelected, PlayReaction))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersCharacterPointer, Engine::Behaviour,
             Fields(currentAnimator, currentTransform))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersCharacterSelectMenu, Engine::Behaviour,
             Fields(tabbetSelectionHighlight, bristlecapSelectionHighlight,
                    quennaSelectionHighlight, backgroundImage, panelTransform, canvasGroup,
                    characterPointer, tabbetCharacter, bristlecapCharacter, quennaCharacter,
                    selectedCharacter, isInteractionEnabled),
             Methods(OnEventTabbetPress, OnEventBristlecapPress, OnEventQuennaPress,
                     OnEventStartPress, OnEventBackPress, SelectPreviousCharacter,
                     SelectNextCharacter))

namespace Vornash::ZoboRacers {

using namespace Dudu;

namespace {

// Shared by the fade to a new colour and by the pulse that goes with it.
constexpr float HighlightTime = 0.3f;
constexpr float HighlightAlpha = 0.9f;
constexpr float PointerMoveTime = 0.2f;
constexpr float PointerTurnTime = 0.3f;
constexpr float MenuInTime = 0.5f;
constexpr float MenuOutTime = 0.3f;
constexpr float BackgroundOutTime = 0.4f;
constexpr float WhooshVolume = 0.3f;
constexpr float ShowVolume = 0.2f;

// Varies the pitch by up to 5 percent either way, so that repeated presses don't sound identical.
float RandomPitch() {
    return SoundChance::GetRange(0.95f, 1.05f);
}

}

void ZoboRacersCharacterSelectionHighlight::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
}

// Motions already running on the image are removed first, or an old pulse would go on writing the
// colour after the rider is deselected. Deselecting then needs just one fade to defaultColor.
void ZoboRacersCharacterSelectionHighlight::SetSelected(bool value) {
    m_Motions->Remove(MotionTarget(backgroundImage));
    if (!value) {
        m_Motions->Add(
            MakeMotion<ColorGraphicMotion>({HighlightTime}, backgroundImage, defaultColor));
        return;
    }
    // The pulse swings between this slightly transparent colour and the full selectionColor, so
    // the fade below ends on one of the pulse's own two colours.
    const Color dimmed = selectionColor.WithAlpha(HighlightAlpha);
    m_Motions->Add(MakeMotion<ColorGraphicMotion>({HighlightTime}, backgroundImage, dimmed));
    const auto pulse =
        MotionUtil::ColorPulse(dimmed, selectionColor, HighlightTime, -1, backgroundImage);
    pulse->targetObject = MotionTarget(backgroundImage);
    // Passing false keeps the fade added just above, which works on the same image and would
    // otherwise count as an overlap.
    m_Motions->Add(pulse, false);
}

void ZoboRacersCharacterSelectionHighlight::Pause() {
    m_Motions->Pause();
}

void ZoboRacersCharacterSelectionHighlight::Resume() {
    m_Motions->Resume();
}

void ZoboRacersSelectionScreenCharacter::PlaySelected() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Selected");
}

void ZoboRacersSelectionScreenCharacter::PlayReaction() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Reaction");
}

void ZoboRacersSelectionScreenCharacter::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void ZoboRacersSelectionScreenCharacter::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// A pointer with no transform assigned moves its own object. Bounce is the resting animation,
// which MoveTo interrupts with Idle while the pointer travels.
void ZoboRacersCharacterPointer::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    if (!currentTransform)
        currentTransform = GetObject();
    if (currentAnimator)
        currentAnimator->SetTrigger("Bounce");
}

// Places the pointer at once. A move still under way is removed first, since its next update would
// overwrite the pose set here.
void ZoboRacersCharacterPointer::SetPosition(Vector3 position, Quaternion rotation) {
    m_Motions->Remove(MotionTarget(currentTransform));
    currentTransform->SetPose(position, rotation);
}

// Slides and turns the pointer in two separate motions. The animation triggers hang on the slide
// alone, so Bounce returns after 0.2 s while the turn still runs until 0.3 s.
void ZoboRacersCharacterPointer::MoveTo(Vector3 position, Quaternion rotation) {
    const auto move =
        MakeMotion<PositionMotion>({PointerMoveTime, Linear::easeNone}, position, currentTransform);
    const auto turn =
        MakeMotion<RotationMotion>({PointerTurnTime, Back::easeIn}, rotation, currentTransform);
    move->onStart = {this, [this] {
                         if (currentAnimator)
                             currentAnimator->SetTrigger("Idle");
                     }};
    move->onComplete = {this, [this] {
                            if (currentAnimator)
                                currentAnimator->SetTrigger("Bounce");
                        }};
    m_Motions->Add(move);
    m_Motions->Add(turn);
}

// The animator and the motion manager run independently, so both have to be stopped to freeze the
// pointer.
void ZoboRacersCharacterPointer::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    m_Motions->Pause();
}

void ZoboRacersCharacterPointer::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    m_Motions->Resume();
}

void ZoboRacersCharacterSelectMenu::OnCreate() {
    m_Motions = GetObject()->GetOrAddComponent<MotionManager>();
    // Both panel animations are measured from this position, so it has to be read before AnimateIn
    // shifts the panel.
    m_PanelOrigin = panelTransform->GetLocalPosition();
}

// A player without a preferred rider gets a random one, saved straight away so that SelectBy and
// later visits find the same rider. The display is not animated here: the pointer appears in place
// and the rider doesn't play its Selected animation.
void ZoboRacersCharacterSelectMenu::OnStart() {
    ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    if (!player.HasPreferredCharacter()) {
        player.preferredCharacter = RandomUtil::GetValue(characterTypes);
        ZoboRacersUtils::SavePlayer(player);
    }
    SetSelectedCharacter(player.preferredCharacter, false);
}

void ZoboRacersCharacterSelectMenu::OnFrame() {
    // Keys obey the same flag as the buttons, so nothing can change the choice once the player has
    // gone on or back.
    if (!isInteractionEnabled)
        return;
    // The keys form one chain, so a frame handles at most one of them; a start key wins over an
    // arrow pressed in the same frame.
    if (Input::WasPressed(Key::Space) || Input::WasPressed(Key::KeypadEnter) ||
        Input::WasPressed(Key::Return)) {
        OnEventStartPress();
    } else if (Input::WasPressed(Key::Left)) {
        SelectPreviousCharacter();
    } else if (Input::WasPressed(Key::Right)) {
        SelectNextCharacter();
    }
}

void ZoboRacersCharacterSelectMenu::OnEventCharacterPress(CharacterType characterType) {
    if (isInteractionEnabled)
        Choose(characterType);
}

void ZoboRacersCharacterSelectMenu::SelectPreviousCharacter() {
    SelectBy(-1);
}

void ZoboRacersCharacterSelectMenu::SelectNextCharacter() {
    SelectBy(1);
}

// Steps from the saved rider and wraps at both ends. Adding count keeps the sum from going
// negative: with three riders, index 0 and step -1 give (0 - 1 + 3) % 3 = 2, and index 2 with step
// 1 gives 6 % 3 = 0. The formula holds for steps no lower than -count.
void ZoboRacersCharacterSelectMenu::SelectBy(int step) {
    const CharacterType saved = ZoboRacersUtils::GetPlayer().preferredCharacter;
    const int count = int(characterTypes.size());
    const auto found = std::ranges::find(characterTypes, saved);
    int index = 0;
    // A saved rider that isn't in the list has no neighbour, so a step left starts at the last
    // entry and a step right at the first.
    if (found == characterTypes.end())
        index = step < 0 ? count - 1 : 0;
    else
        index = (int(found - characterTypes.begin()) + step + count) % count;
    Choose(characterTypes[index]);
}

// Pressing the rider already chosen saves and sounds again, but SetSelectedCharacter then returns
// early and the display stays as it is.
void ZoboRacersCharacterSelectMenu::Choose(CharacterType characterType) {
    ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
    player.preferredCharacter = characterType;
    ZoboRacersUtils::SavePlayer(player);
    PlaySound(fmt::format("character selected {}", Hub::SoundChance::Range(1, 3)), 1,
              RandomPitch());
    PlaySound("selection whoosh", 1, RandomPitch());
    SetSelectedCharacter(characterType, true);
}

// Gives an empty reference for NONE or an unlisted type, which callers have to test before use.
Ref<ZoboRacersSelectionScreenCharacter>
ZoboRacersCharacterSelectMenu::GetCharacter(CharacterType characterType) const {
    switch (characterType) {
    case CharacterType::TABBET:
        return tabbetCharacter;
    case CharacterType::BRISTLECAP:
        return bristlecapCharacter;
    case CharacterType::QUENNA:
        return quennaCharacter;
    default:
        return {};
    }
}

void ZoboRacersCharacterSelectMenu::SetSelectedCharacter(CharacterType characterType,
                                                         bool isAnimated) {
    // The field starts as NONE, so the first real rider from OnStart gets past this test.
    if (characterType == selectedCharacter)
        return;
    selectedCharacter = characterType;
    const Ref<ZoboRacersSelectionScreenCharacter> character = GetCharacter(characterType);
    if (!character)
        return;
    const std::array<std::pair<CharacterType, Ref<ZoboRacersCharacterSelectionHighlight>>, 3>
        highlights{{{CharacterType::TABBET, tabbetSelectionHighlight},
                    {CharacterType::BRISTLECAP, bristlecapSelectionHighlight},
                    {CharacterType::QUENNA, quennaSelectionHighlight}}};
    // Each highlight is told its state, not just the new one, so the previous rider's glow fades
    // out in the same pass.
    for (const auto& [type, highlight] : highlights) {
        if (highlight)
            highlight->SetSelected(type == characterType);
    }
    // Without a pointer or a target the highlights have still changed, but neither the pointer
    // move nor PlaySelected follows.
    if (!characterPointer || !character->pointerTargetTransform)
        return;
    const Ref<SceneObject> target = character->pointerTargetTransform;
    if (isAnimated) {
        characterPointer->MoveTo(target->GetPosition(), target->GetRotation());
        character->PlaySelected();
    } else {
        characterPointer->SetPosition(target->GetPosition(), target->GetRotation());
    }
}

void ZoboRacersCharacterSelectMenu::OnEventStartPress() {
    if (!isInteractionEnabled)
        return;
    // Cleared before the callback, so a second press can't report onNext again or go back as well.
    isInteractionEnabled = false;
    onNext();
}

void ZoboRacersCharacterSelectMenu::OnEventBackPress() {
    if (!isInteractionEnabled)
        return;
    isInteractionEnabled = false;
    onBack();
}

void ZoboRacersCharacterSelectMenu::PlaySelectedCharacterReactionAnimation() {
    PlaySound("character reaction", 1, RandomPitch());
    if (const Ref<ZoboRacersSelectionScreenCharacter> character = GetCharacter(selectedCharacter))
        character->PlayReaction();
}

// Raises the panel from a quarter of the screen height below its resting place, 270 units for a
// height of 1080. The alpha stays 0 until the group starts, which hides the lowered panel during
// startDelay.
void ZoboRacersCharacterSelectMenu::AnimateIn(float startDelay) {
    canvasGroup->SetAlpha(0);
    const float drop = float(Screen::GetHeight()) / 4;
    panelTransform->SetLocalPosition(m_PanelOrigin - Vector3(0, drop, 0));
    const auto group = MakeGroup({MakeMotion<PositionMotion>({MenuInTime, Back::easeOut},
                                                             m_PanelOrigin, panelTransform, true)},
                                 MotionTarget(panelTransform));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          canvasGroup->SetAlpha(1);
                          PlaySound("whooshIn", WhooshVolume);
                      }};
    group->onComplete = {this, [this] { PlaySound("show", ShowVolume); }};
    m_Motions->Add(group);
}

// The panel drops a full screen height in 0.3 s and is switched off, while the optional background
// takes 0.4 s to fade. The whoosh plays at the call and doesn't wait for startDelay.
void ZoboRacersCharacterSelectMenu::AnimateOut(float startDelay) {
    PlaySound("whooshOut", WhooshVolume);
    const float drop = float(Screen::GetHeight());
    const auto panel = MakeMotion<PositionMotion>(
        {MenuOutTime, Back::easeIn}, m_PanelOrigin - Vector3(0, drop, 0), panelTransform, true);
    panel->onComplete = {this, [this] { panelTransform->SetActive(false); }};
    std::vector<MotionPtr> motions{panel};
    if (backgroundImage)
        motions.push_back(
            MakeMotion<AlphaGraphicMotion>({BackgroundOutTime}, 0.0f, backgroundImage));
    const auto group = MakeGroup(motions, MotionTarget(panelTransform));
    group->startDelay = startDelay;
    group->onComplete = {this, [this] {
                             // Listeners hear of the closing before the menu's object is given up
                             // for destruction.
                             onClosed();
                             Destroy(GetObject());
                         }};
    m_Motions->Add(group);
}

// Looks for the audio player on the menu's own object at each call; without one the menu is silent
// but otherwise works.
void ZoboRacersCharacterSelectMenu::PlaySound(std::string_view name, float volume, float pitch) {
    if (const Ref<AudioPlayer> audio = GetComponent<AudioPlayer>())
        audio->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

// Disabling the menu stops its per-frame key polling, which pausing the motions alone would not
// do.
void ZoboRacersCharacterSelectMenu::Pause() {
    SetEnabled(false);
    m_Motions->Pause();
}

void ZoboRacersCharacterSelectMenu::Resume() {
    SetEnabled(true);
    m_Motions->Resume();
}

}
