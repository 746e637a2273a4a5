/*
 * Puts one line of dialogue on screen as a bubble, with a frame sized around it, an entrance
 * chosen by the line's tone and a sound if there is a player for it. SetData prepares the font and
 * pointer and then shows the line, while UpdateData only replaces the line. OnUpdateLayout reads
 * the bubble's size, so it has to follow whatever refits the bubble. The entrance of the message
 * and the writing of its text are started separately, by AnimateIn and AnimateInText.
 */
#include "minigames/host/story/views/dialogue_message.h"

#include "engine/ui/canvas/canvas.h"
#include "hub/audio/sound_chance.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_motions.h"

LUM_DESCRIBE(Decisions::Story::DialogueMessage, Engine::Behaviour,
             Fields(BubbleTemplate, arrowAlign, containerTransform, messagesTransform, canvasGroup,
                    messageOffset, minHeight, bubble, usePlayerFontSizePreferences))
LUM_DESCRIBE(Decisions::Story::DialogueNarratorMessage, Decisions::Story::DialogueMessage)

namespace Decisions::Story {
namespace {

constexpr float ShowVolume = 0.8f;
constexpr float LowestPitch = 0.9f;
constexpr float HighestPitch = 1.1f;

}

void AlignAtTop(RectTransform& rect, StoryMessageHorizAlign align) {
    if (align < StoryMessageHorizAlign::LEFT || align > StoryMessageHorizAlign::RIGHT)
        return;
    // The values -1, 0 and 1 give x = 0, 0.5 and 1; the cast to float keeps the half. Pivot and
    // anchors share the point, so the rectangle hangs from it whatever its size.
    const Vector2 point(float(int(align) + 1) / 2, 1);
    rect.SetPivot(point);
    rect.SetAnchors(point, point);
}

void DialogueMessage::OnCreate() {
    startPosition = GetObject()->GetLocalPosition();
    // Added only where the object has no motion manager of its own.
    if (!GetComponent<Dudu::MotionManager>())
        AddComponent<StoryMotionManager>();
    // A bubble already set in the template is kept.
    if (!bubble)
        bubble = Instantiate<DialogueBubble>(BubbleTemplate, messagesTransform->GetObject());
    if (const Ref<StoryManager> story = StoryManager::Of(*this))
        story->onFontSizeChanged.Add(this, &Self::OnFontSizeChanged);
}

void DialogueMessage::SetData(const StoryNodeDialogueData& line) {
    ApplyFontSize();
    bubble->SetArrowAlignment(arrowAlign);
    ShowLine(line);
}

void DialogueMessage::UpdateData(const StoryNodeDialogueData& line) {
    ShowLine(line);
}

void DialogueMessage::ShowLine(const StoryNodeDialogueData& line) {
    // AnimateIn takes the tone from this copy, so a line must be set before the message enters.
    messageData = line;
    bubble->SetText(line.GetTextData());
    OnUpdateLayout();
}

void DialogueMessage::SetHorizAlign(StoryMessageHorizAlign value) {
    AlignAtTop(*GetRect(), value);
    // The anchor has no size: the pivot alone says which edge stands on it.
    if (m_Rises)
        GetRect()->SetPivot({GetRect()->GetPivot().x, 0});
    // Read again because the new pivot and anchors can change the local position.
    startPosition = GetObject()->GetLocalPosition();
    OnUpdateLayout();
}

void DialogueMessage::SetVisible(bool visible) {
    canvasGroup->SetAlpha(visible ? 1 : 0);
}

void DialogueMessage::AnimateIn(float startDelay, Action<> onComplete) {
    // Hidden until the entrance really starts; otherwise the message would stand in its resting
    // place during the delay.
    SetVisible(false);
    Dudu::MotionPtr entrance =
        DialogueMessageUtil::GetMessageAnimateIn(messageData.tone, this, startDelay);
    // A tone without an entrance is logged and gets the default one, so the message still appears
    // and onComplete still has a motion to run it.
    if (!entrance) {
        Log::Error("[DialogueMessage] Line {} has the unknown tone {}.", messageData.id,
                   int(messageData.tone));
        entrance = DialogueMessageUtil::GetDefaultMessageAnimateIn(this, startDelay);
    }
    entrance->onStart = {this, [this] { SetVisible(true); }};
    entrance->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(entrance);

    if (const Ref<Dudu::AudioPlayer> audio = GetComponent<Dudu::AudioPlayer>())
        audio->PlayAudio("show", ShowVolume, Dudu::AudioLayerType::SFX,
                         Hub::SoundChance::Range(LowestPitch, HighestPitch));
}

void DialogueMessage::AnimateOut(float startDelay, Action<> onComplete) {
    const Dudu::MotionPtr exit = DialogueMessageUtil::GetDefaultMessageAnimateOut(this, startDelay);
    exit->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(exit);
}

void DialogueMessage::AnimateInText(float startDelay) {
    // Set before the bubble starts, because a line without segments completes inside AnimateIn. It
    // replaces a callback given earlier through SetOnAnimateInComplete, which uses the same field.
    bubble->onComplete = {this, &Self::OnAnimateInTextComplete};
    bubble->AnimateIn(startDelay);
    bubble->Bounce(startDelay);
}

void DialogueMessage::OnUpdateLayout() {
    const Vector2 bubbleSize = bubble->GetRect()->GetSize();
    const Vector2 corner = messagesTransform->GetAnchoredPosition();
    // The corner's y is negative below the top, hence the minus. A bubble of 400 by 120 at (50,
    // -60) with offsets of 30 and 40 gives 480 by 220; one 60 high would give 160 and is raised to
    // a minHeight of 200.
    const Vector2 size(bubbleSize.x + corner.x + messageOffset.x,
                       std::max(bubbleSize.y - corner.y + messageOffset.y, minHeight));
    GetRect()->SetSize(size);
    containerTransform->SetSize(size);
    messagesTransform->SetSize(bubbleSize);
}

void DialogueMessage::ApplyFontSize() {
    if (usePlayerFontSizePreferences)
        bubble->SetFontSize(StoryManager::Of(*this)->fontSizeOption);
}

void DialogueMessage::OnFontSizeChanged() {
    ApplyFontSize();
    // The new font has refitted the bubble by now, so the message can take its size from it.
    OnUpdateLayout();
}

}
