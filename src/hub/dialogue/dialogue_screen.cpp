/*
 * Shows one option of an NPC's dialogue at a time: a line or a picture, the speaker's name, the
 * answer buttons and a close-up camera. PopulateContent runs for each option and may find the
 * screen already in use, so what it takes hold of (player control, hidden players, talk icons,
 * camera) is tracked in members and taken once. OnClosed gives all of it back. An answer button
 * opens the next option through the dialogue and then fires its events. NPC_Dialogue_Panel is a
 * plainer display whose buttons only fire events.
 */
#include "hub/dialogue/dialogue_screen.h"

#include "engine/render/virtual_camera/viewpoint.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/events/vyx_event.h"
#include "world/interaction/hovering_icon.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::NPCDialogueScreen, Ui::GenericTween_UIScreen,
             Fields(m_DialogueText, m_DialogueTextPro, m_DialogueImage, m_BigDialogueImage,
                    m_CharacterNameText, m_NamePlate, m_ButtonParent, m_ButtonTemplate,
                    m_CloseButton, m_OnScreenOpen, m_OnScreenClose))
LUM_DESCRIBE(Hub::NPC_Dialogue_Panel, Engine::Behaviour,
             Fields(m_DialogueText, m_ButtonParent, m_ButtonTemplate))

namespace Hub {

using World::IslandManager;
using World::NPCDialogue;
using World::NPCDialogueOption;
using Response = World::NPCDialogueOptionResponse;

namespace {

/// With more answers than this they move closer together.
constexpr size_t RoomyResponseCount = 5;
constexpr float RoomySpacing = 20;
constexpr float TightSpacing = 10;
/// The width of the speech's right end that a picture takes beside a line, and the gap between
/// them, in layout units.
constexpr float PictureBesideWidth = 150;
constexpr float PictureGap = 12;

// The events are copied into the click handler, because the response belongs to an option that may
// be gone by the time of the click. An answer with a next option opens it first and fires its
// events afterwards.
void AddResponseButton(Ref<Button> original, Ref<SceneObject> parent, Ref<NPCDialogue> dialogue,
                       const Response& response, int nextOption) {
    const Ref<Button> button = Instantiate(original, parent);
    button->GetComponentInChildren<Text>()->SetText(response.m_LabelText);
    button->OnClick.Add(dialogue, [dialogue, nextOption, events = response.m_Events] {
        if (nextOption != Response::NoOption)
            dialogue->OpenDialogueAtIndex(nextOption);
        dialogue->Fire(events);
    });
}

/// The speaker's own buttons, as its talk icon, stand over the close-up while the talk is up.
void MarkInTalk(Ref<NPCDialogue> dialogue, bool inTalk) {
    // There is no dialogue yet when the first one is shown, so null is an ordinary input here.
    if (!dialogue)
        return;
    for (const Ref<World::HoveringIcon>& icon :
         dialogue->GetObject()->GetComponentsInChildren<World::HoveringIcon>(Search::WithInactive))
        icon->InTalk = inTalk;
}

}

// Not the stack screen's own, which would close it and so fire the closing events.
void NPCDialogueScreen::OnCreate() {
    // If OnOpened has run before this, hiding the parent would undo the opening.
    if (!m_HasBeenOpened)
        GetParent()->SetActive(false);
}

void NPCDialogueScreen::OnOpened() {
    m_HasBeenOpened = true;
    if (m_OnScreenOpen)
        m_OnScreenOpen->FireEvent(this);
    GenericTween_UIScreen::OnOpened();
}

void NPCDialogueScreen::OnClosed() {
    // InvokeOnScreenClose set to false silences the closing event for one close only, as the
    // exchange sets it back to true.
    if (std::exchange(InvokeOnScreenClose, true) && m_OnScreenClose)
        m_OnScreenClose->FireEvent(this);
    const Ref<World::IslandPlayer> player = IslandManager::LocalPlayer();
    // Control is asked for and released under this screen's own key, so it gives back only the
    // hold that PopulateContent took.
    if (player && player->IsUncontrollable().Get(this))
        player->MakePlayerControllable(this);
    if (std::exchange(m_HasHiddenPlayers, false))
        IslandManager::Players()->ShowPlayers();
    m_ButtonParent->DestroyChildren();
    SwitchCamera({});
    // m_Dialogue is emptied before its closing events fire, so a second OnClosed does not fire
    // them again.
    if (const Ref<NPCDialogue> dialogue = std::exchange(m_Dialogue, nullptr)) {
        MarkInTalk(dialogue, false);
        dialogue->FireOnClosedEvents();
    }
    SetCloseButtonEnabled(true);
    GenericTween_UIScreen::OnClosed();
}

void NPCDialogueScreen::OnBackButtonPressed() {
    // The back button follows the close button, so a talk during the tutorial, which hides that
    // button, cannot be left this way either.
    if (m_CloseButton->GetObject()->IsActiveSelf())
        GenericTween_UIScreen::OnBackButtonPressed();
}

void NPCDialogueScreen::PopulateContent(Ref<NPCDialogue> a_NPCDialogueReference,
                                        NPCDialogueOption a_DialogueOption,
                                        Ref<Viewpoint> a_dialogCamera) {
    const NPCDialogueOption& option = a_DialogueOption;
    // When another speaker takes over without a close in between, the former one's icons are
    // released here, while m_Dialogue still points to it.
    if (m_Dialogue != a_NPCDialogueReference)
        MarkInTalk(m_Dialogue, false);
    m_Dialogue = a_NPCDialogueReference;
    MarkInTalk(m_Dialogue, true);
    SetCloseButtonEnabled(!World::TutorialFlags::TutorialActive);
    const Ref<World::IslandPlayer> player = IslandManager::LocalPlayer();
    // Later options of the same talk find the hold already in place and do not take it twice.
    if (player && !player->IsUncontrollable().Get(this))
        player->MakePlayerUncontrollable(this);
    // The exchange stands last so that the flag is set only if the players really are to be
    // hidden. It also keeps HidePlayers to one call until OnClosed shows them again.
    if (m_Dialogue->HidesPlayers() && player && !std::exchange(m_HasHiddenPlayers, true))
        IslandManager::Players()->HidePlayers();

    // With nothing to show, the answers, name and camera stay as they were and the option's shown
    // events do not fire.
    if (!ShowContent(option))
        return;
    if (!option.m_isBark)
        ShowResponses(option.m_Responses);
    // A name set by the option wins even if the dialogue hides its character's name. An empty
    // result also hides the name plate.
    const std::string speaker = option.m_SwitchSpeakerName         ? option.m_NewSpeakerName
                                : m_Dialogue->ShowsCharacterName() ? m_Dialogue->GetCharacterName()
                                                                   : "";
    m_CharacterNameText->SetText(speaker);
    if (m_NamePlate)
        m_NamePlate->SetActive(!speaker.empty());
    // The option's own camera counts only if the caller passed a camera; without one the current
    // view stays.
    if (a_dialogCamera)
        SwitchCamera(option.m_CameraToSwitchTo ? option.m_CameraToSwitchTo : a_dialogCamera);
    // Fired last, so that the events find the option fully on screen.
    m_Dialogue->Fire(option.m_EventsOnShown);
}

// Pictures come before text: an option with sprites shows one of them at random and its lines are
// ignored. Next come several lines, of which one is picked, and last the fixed line. Returns false
// only if several lines are announced but none given.
bool NPCDialogueScreen::ShowContent(const NPCDialogueOption& option) {
    if (!option.m_DialogueSprites.empty()) {
        const Ref<Image> image = option.m_BigSprite ? m_BigDialogueImage : m_DialogueImage;
        image->SetSprite(Random::Pick(option.m_DialogueSprites));
        ShowOnly(image);
        PlacePictures(false);
        return true;
    }
    const std::vector<std::string>& lines = option.m_MultiDialogueText;
    if (option.m_multiText && lines.empty()) {
        Log::Warning("[DIALOGUE] Dialogue IsMultiText set to true but DialogueMulitiTex is empty");
        return false;
    }
    const Ref<Text> label = option.m_UsingRichLabel ? m_DialogueTextPro : m_DialogueText;
    if (option.m_multiText) {
        label->SetText(lines[GetUniqueRandom(0, int(lines.size()))]);
        ShowOnly(label);
        PlacePictures(false);
        return true;
    }
    // A fixed line leaves the pictures as they are, so one shown before stays up beside it.
    label->SetText(option.m_DialogueText);
    for (const Ref<Text>& field : {m_DialogueText, m_DialogueTextPro})
        field->SetEnabled(field == label);
    PlacePictures(true);
    return true;
}

void NPCDialogueScreen::PlacePictures(bool besideALine) {
    const Ref<RectTransform> picture = m_DialogueImage->GetObject()->GetRect();
    const Ref<RectTransform> big = m_BigDialogueImage->GetObject()->GetRect();
    // The resting layout is recorded once, before anything has been moved. Each later placement
    // starts from it, so shifts do not add up from option to option.
    if (!m_PictureRest)
        m_PictureRest = {
            picture->GetAnchorMin(),    picture->GetAnchorMax(),
            picture->GetOffsetMin(),    picture->GetOffsetMax(),
            big->GetAnchoredPosition(), m_DialogueText->GetObject()->GetRect()->GetOffsetMax()};
    const PictureRest& rest = *m_PictureRest;
    // The small picture fills the place of the line: beside a line it keeps that place's right
    // end.
    const bool pictureUp = besideALine && m_DialogueImage->IsEnabled();
    // Both horizontal anchors go to the right edge, which fixes the width. With a resting right
    // offset of -10, the picture runs from -160 to -10 and the line ends at -172, leaving the gap
    // of 12.
    if (pictureUp) {
        picture->SetAnchors({1, rest.anchorMin.y}, {1, rest.anchorMax.y});
        picture->SetOffsets({rest.offsetMax.x - PictureBesideWidth, rest.offsetMin.y},
                            rest.offsetMax);
    } else {
        picture->SetAnchors(rest.anchorMin, rest.anchorMax);
        picture->SetOffsets(rest.offsetMin, rest.offsetMax);
    }
    // The big picture is moved by the height of the small picture's parent, so that it clears the
    // line. Without a line beside it, it returns to its resting position.
    const bool bigUp = besideALine && m_BigDialogueImage->IsEnabled();
    const float speechHeight = m_DialogueImage->GetObject()->GetParent()->GetRect()->GetHeight();
    big->SetAnchoredPosition(rest.bigPosition + Vector2(0, bigUp ? speechHeight : 0));
    const Vector2 lineRight =
        pictureUp
            ? Vector2(rest.offsetMax.x - PictureBesideWidth - PictureGap, rest.lineOffsetMax.y)
            : rest.lineOffsetMax;
    for (const Ref<Text>& field : {m_DialogueText, m_DialogueTextPro})
        field->GetObject()->GetRect()->SetOffsetMax(lineRight);
}

void NPCDialogueScreen::ShowOnly(Ref<Graphic> shown) {
    const Ref<Graphic> slots[] = {m_DialogueText, m_DialogueTextPro, m_DialogueImage,
                                  m_BigDialogueImage};
    for (const Ref<Graphic>& slot : slots)
        slot->SetEnabled(slot == shown);
}

void NPCDialogueScreen::ShowResponses(const std::vector<Response>& responses) {
    m_ButtonParent->DestroyChildren();
    // Five answers still get the spacing of 20; the sixth brings it down to 10 and moves the text
    // to the top.
    const bool isCrowded = responses.size() > RoomyResponseCount;
    m_ButtonParent->GetComponent<ColumnLayout>()->SetSpacing(isCrowded ? TightSpacing
                                                                       : RoomySpacing);
    m_DialogueText->SetAlignment(isCrowded ? Alignment::Top : Alignment::Center);
    for (const Response& response : responses) {
        const std::vector<int>& choices = response.m_MultiNextDialogueOptions;
        // A random follow-up is drawn when the button is made, not when it is clicked. The draw
        // gives a position in `choices`, whose value is the option to open; an empty list falls
        // back to the single next option.
        const int next = response.m_multiOption && !choices.empty()
                             ? choices[GetUniqueRandom(0, int(choices.size()))]
                             : response.m_NextDialogOption;
        AddResponseButton(m_ButtonTemplate, m_ButtonParent, m_Dialogue, response, next);
    }
}

void NPCDialogueScreen::SwitchCamera(Ref<Viewpoint> camera) {
    // The former camera is disabled before the new one is enabled, so passing the current camera
    // again leaves it enabled.
    if (const Ref<Viewpoint> former = std::exchange(m_currentDialogCamera, camera))
        former->SetEnabled(false);
    if (camera)
        camera->SetEnabled(true);
}

void NPCDialogueScreen::SetCloseButtonEnabled(bool enabled) {
    m_CloseButton->GetObject()->SetActive(enabled);
}

// Picks from a_Min up to but not including a_Max, and steps on by one if that repeats the last
// pick. For 0 to 3 with 2 drawn twice, 3 is out of range, so the result wraps to 0. A range of one
// value has to repeat it. Lines and answers share m_LastRandomIndex, so a draw for one affects the
// next draw for the other.
int NPCDialogueScreen::GetUniqueRandom(int a_Min, int a_Max) {
    int pick = Random::Range(a_Min, a_Max);
    if (pick == m_LastRandomIndex)
        pick = pick + 1 < a_Max ? pick + 1 : a_Min;
    return m_LastRandomIndex = pick;
}

void NPC_Dialogue_Panel::PopulateContent(Ref<NPCDialogue> dialogue,
                                         const NPCDialogueOption& option) {
    m_DialogueText->SetText(option.m_DialogueText);
    // NoOption is passed whatever the response names as its next option, so a click here fires the
    // events without moving the dialogue on.
    for (const Response& response : option.m_Responses)
        AddResponseButton(m_ButtonTemplate, m_ButtonParent, dialogue, response, Response::NoOption);
}

}
