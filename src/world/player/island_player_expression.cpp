// What an island player says and shows: bubbles, dice, emojis, emotes and stage talk.

#include "backend/login/login_manager.h"
#include "engine/animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "network/island/echo.h"
#include "world/player/chat_emoji_list.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

namespace World {

using namespace NetworkMessages_Lumtree;

namespace {

constexpr float BubbleSeconds = 3;
// Added for each character of the message as typed, without the line breaks put in for show: 20
// characters stay up for 3 + 20 * 0.1 = 5 seconds.
constexpr float BubbleSecondsPerCharacter = 0.1f;
constexpr float BadgeSeconds = 4;

/// True in the frame in which the time is up.
bool RunsOut(float& timer) {
    // A timer at zero or below is idle and is not counted down, so its end is reported once: 0.01
    // left and a frame of 0.02 give -0.01 and true, and the next call stops at the first test.
    return timer > 0 && (timer -= Time::Delta()) <= 0;
}

}

void IslandPlayer::UpdateOverheadTimers() {
    if (RunsOut(m_ChatBubbleTimer))
        ClearBubble();
    if (RunsOut(m_DiceResultTimer))
        ClearDice();
    if (RunsOut(m_ChatEmojiTimer))
        ClearEmoji();
}

// A new message replaces the one that shows and starts its time afresh. The timer must be set
// before ShowPlayerMessage, which shows the bubble and its tail only while it is above zero.
void IslandPlayer::PostChatBubble(const std::string& message) {
    const bool isLocal = IsLocallyOwned();
    const Ref<SceneObject> bubble = isLocal ? m_ChatBubbleBackgroundLocal : m_ChatBubbleBackground;
    const Ref<Text> text = isLocal ? m_ChatLocalBubbleText : m_ChatBubbleText;
    text->SetText(ParseMessageToShow(message));
    m_ChatBubbleTimer = BubbleSeconds + BubbleSecondsPerCharacter * float(Strings::Length(message));
    // A disabled text marks that HidePlayerMessage is in force. The message is then kept but not
    // shown while its time runs on, and ShowPlayerMessage brings it up if some is left.
    if (text->IsEnabled())
        ShowPlayerMessage();
    Layout::Rebuild(bubble);
}

// Breaks lines only at spaces, so a word longer than the limit stays whole. The break goes before
// the space, which is kept but not counted: with a limit of 5, "hello world again" becomes
// "hello", " world" and " again". It counts UTF-16 units, so a character that needs a surrogate
// pair counts as two.
std::string IslandPlayer::ParseMessageToShow(std::string_view message) const {
    std::u16string text;
    int count = 0;
    for (const char16_t character : Utf8::ToUtf16(message)) {
        if (++count > m_chatHorizCharLimit && character == u' ') {
            text += u'\n';
            count = 0;
        }
        text += character;
    }
    return Utf8::FromUtf16(text);
}

void IslandPlayer::HidePlayerMessage() {
    for (const Ref<Text>& text : {m_ChatBubbleText, m_ChatLocalBubbleText})
        text->SetEnabled(false);
    for (const Ref<SceneObject>& part : {m_ChatBubbleBackground, m_ChatBubbleBackgroundLocal,
                                         m_ChatBubbleTag, m_ChatBubbleTagLocal})
        part->SetActive(false);
}

// Enables the text even when there is no message, so that the next PostChatBubble may show its
// bubble.
void IslandPlayer::ShowPlayerMessage() {
    const bool isLocal = IsLocallyOwned();
    (isLocal ? m_ChatLocalBubbleText : m_ChatBubbleText)->SetEnabled(true);
    (isLocal ? m_ChatBubbleBackgroundLocal : m_ChatBubbleBackground)
        ->SetActive(m_ChatBubbleTimer > 0);
    (isLocal ? m_ChatBubbleTagLocal : m_ChatBubbleTag)->SetActive(m_ChatBubbleTimer > 0);
}

// Leaves the texts' enabled flags alone, since they tell whether messages may show, not whether
// there is one.
void IslandPlayer::ClearBubble() {
    for (const Ref<Text>& text : {m_ChatBubbleText, m_ChatLocalBubbleText})
        text->SetText({});
    for (const Ref<SceneObject>& part : {m_ChatBubbleBackground, m_ChatBubbleBackgroundLocal,
                                         m_ChatBubbleTag, m_ChatBubbleTagLocal})
        part->SetActive(false);
}

void IslandPlayer::RollDice() {
    if (m_DiceResultTimer > 0)
        return;
    const int roll = Random::Range(1, DiceSides + 1);
    RollDice_ShowMessageLocal(roll);
    AwardForRoll(roll);
    if (IsLocallyOwned() && LoginManager::IsOnline())
        EchoToAll(DICE_ROLL, {GetOwnerID(), uint8_t(roll)});
}

void IslandPlayer::RollDice_ShowMessageLocal(int roll) {
    ShowDice(m_DiceResultLocal, m_DiceResultTextLocal, roll);
}

// The owner is passed over, since RollDice has already shown the result on its local badge.
void IslandPlayer::RollDice_ShowMessage(int roll) {
    if (!IsLocallyOwned())
        ShowDice(m_DiceResult, m_DiceResultText, roll);
}

// Does not look at the timer, so a roll that comes while another shows replaces its number and
// gets the full 4 seconds.
void IslandPlayer::ShowDice(Ref<SceneObject> badge, Ref<Text> label, int roll) {
    badge->SetActive(true);
    label->SetText(std::to_string(roll));
    m_DiceResultTimer = BadgeSeconds;
}

void IslandPlayer::ClearDice() {
    m_DiceResult->SetActive(false);
    m_DiceResultLocal->SetActive(false);
    m_DiceResultText->SetText({});
    m_DiceResultTextLocal->SetText({});
}

void IslandPlayer::ChatEmoji(int emojiId) {
    // The picture is looked up here as well as in ShowEmoji, which shows nothing without one;
    // otherwise the echo would still go out.
    if (m_ChatEmojiTimer > 0 || !ChatEmojiList::IsValidEmojiID(emojiId) ||
        !ChatEmojiList::GetEmoji(emojiId))
        return;
    ChatEmoji_ShowMessageLocal(emojiId);
    if (IsLocallyOwned() && LoginManager::IsOnline())
        EchoToAll(CHAT_EMOJI, {GetOwnerID(), uint32_t(emojiId)});
}

void IslandPlayer::ChatEmoji_ShowMessageLocal(int emojiId) {
    ShowEmoji(m_ChatEmojiLocal, m_ChatEmojiImageLocal, emojiId);
}

void IslandPlayer::ChatEmoji_ShowMessage(int emojiId) {
    if (!IsLocallyOwned())
        ShowEmoji(m_ChatEmoji, m_ChatEmojiImage, emojiId);
}

void IslandPlayer::ShowEmoji(Ref<SceneObject> badge, Ref<Image> picture, int emojiId) {
    // ChatEmoji_ShowMessage passes its id on unchecked. With no picture for it, the badge and the
    // timer stay as they were.
    const Ref<Sprite> emoji = ChatEmojiList::GetEmoji(emojiId);
    if (!emoji)
        return;
    badge->SetActive(true);
    picture->SetSprite(emoji);
    m_ChatEmojiTimer = BadgeSeconds;
}

void IslandPlayer::ClearEmoji() {
    m_ChatEmoji->SetActive(false);
    m_ChatEmojiLocal->SetActive(false);
    m_ChatEmojiImage->SetSprite(nullptr);
    m_ChatEmojiImageLocal->SetSprite(nullptr);
}

void IslandPlayer::PlayEmote(const Emote& emote) {
    const Ref<IslandPlayer> target = IslandManager::Players()->GetPlayerClickedOn();
    // A player that was clicked on itself gives no direction to turn to.
    if (target && target.Get() != this)
        LookAtPosition(target->GetPosition());
    AwardForEmote(emote.GetKind());
    PlayEmoteNetworked(emote.m_AnimationName);
}

// The animator is null once ReleaseAvatarMesh has let the mesh go, and the emote is then dropped.
void IslandPlayer::PlayEmote(const std::string& animationName) {
    if (m_Animator)
        m_Animator->SetTrigger(animationName);
}

void IslandPlayer::PlayEmoteLocally(const std::string& animationName, bool evenIfHeld) {
    if (evenIfHeld || !m_isUncontrollable)
        PlayEmote(animationName);
}

void IslandPlayer::PlayEmoteNetworked(const std::string& animationName) {
    IslandPlayerManager::GetPlayerNetworkManager().EmotePlayer(*this, animationName);
    PlayEmote(animationName);
}

void IslandPlayer::SetTedTalkAnimation(bool isTalking) {
    m_IsAnimatingForTedTalk = isTalking;
    UpdateExtraAnimationData();
}

void IslandPlayer::UpdateExtraAnimationData() {
    ExtraAnimationData_SetLocal();
    if (IsLocallyOwned() && LoginManager::IsOnline())
        EchoToAll(EXTRA_PLAYER_ANIMATION_DATA, {GetOwnerID(), m_IsAnimatingForTedTalk});
}

void IslandPlayer::ExtraAnimationData_SetLocal() {
    if (m_Animator)
        m_Animator->SetBool("TEDTalk", m_IsAnimatingForTedTalk);
}

// The owner's flag comes from SetTedTalkAnimation, so the network must not overwrite it. For
// others the flag is kept even while there is no animator to take it.
void IslandPlayer::ExtraAnimationData_SetFromNetwork(const ExtraPlayerAnimationModel& data) {
    if (IsLocallyOwned())
        return;
    m_IsAnimatingForTedTalk = data.m_TedTalkAnimation;
    ExtraAnimationData_SetLocal();
}

}
