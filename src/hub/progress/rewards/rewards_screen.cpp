/*
 * Works through a static queue of reward cards, one for each press of the collect button.
 * ShowNextReward takes the front card, Show lays it out and Announce plays its sound; with the
 * queue empty, the screen closes a frame later. A card's tokens pass from the queue's sum to
 * s_TokensOnShow as it comes up, so the uncollected total holds steady until the player moves on.
 */
#include "hub/progress/rewards/rewards_screen.h"

#include "backend/login/login_manager.h"
#include "core/events/component_extentions.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "ui/screens/screen_canvas.h"
#include "world/tutorial/tutorial_flags.h"

LUM_DESCRIBE(Hub::Play_Rewards_UIScreen, Engine::Behaviour,
             Fields(m_ScreenCanvas, m_Frame, m_TokenDisplay, m_XPDisplay, m_GearDisplay,
                    m_TextRewardDisplay, m_MainPanel, m_LevelUpPanel, m_TokenText, m_XPText,
                    m_OtherText, m_GearText, m_GearImage, m_GOTDTokenText, m_GOTDXPText,
                    m_GOTDTokenArrow, m_GOTDXPArrow, m_LevelUpLevelText, m_LevelUpTokenText,
                    m_LevelUpGearImage, m_OnLevelUp, m_OnTokenCollect, m_OnXPCollect),
             Methods(OnCollectButton_Clicked))

LUM_START_UP(BeforeFirstScene, [] {
    Backend::LoginManager::SubscribeOnLogout(&Hub::Play_Rewards_UIScreen::ForgetQueued);
})

namespace Hub {

using World::TutorialFlags;

namespace {

/// A doubled amount stands beside what an ordinary day would have paid.
void ShowAmount(int amount, bool isDoubled, Ref<Text> ordinary, Ref<SceneObject> arrow,
                Ref<Text> doubled) {
    // A doubled 100 shows 50, the arrow and 100. Otherwise the amount stands alone, with the arrow
    // and second text hidden.
    ordinary->SetText(std::to_string(isDoubled ? amount / 2 : amount));
    arrow->SetActive(isDoubled);
    doubled->GetObject()->SetActive(isDoubled);
    doubled->SetText(std::to_string(amount));
}

int TokensOf(const RewardScreenData& card) {
    // NoAmount is -1, so without this each card that has no tokens would take one off the total.
    return std::max(card.Tokens, 0);
}

}

int Play_Rewards_UIScreen::GetUncollectedTokens() {
    int tokens = s_TokensOnShow;
    // With 20 on show and queued cards of 10, none and 5, the result is 35.
    for (const RewardScreenData& card : m_Rewards)
        tokens += TokensOf(card);
    return tokens;
}

void Play_Rewards_UIScreen::ForgetQueued() {
    m_Rewards.clear();
    ++s_SignOuts;
}

void Play_Rewards_UIScreen::OnCreate() {
    // Being uncovered counts as opening too, and must not skip the card that is up.
    m_ScreenCanvas->OnOpenScreenEvent.Add(this, [this] {
        if (!m_IsShowingCard)
            ShowNextReward();
        // Must follow ShowNextReward, which settles the flag.
        m_Frame->SetActive(m_IsShowingCard);
    });
}

void Play_Rewards_UIScreen::OnDestroy() {
    // The count is shared by all instances, so one that shows no card must leave it alone.
    if (m_IsShowingCard)
        s_TokensOnShow = 0;
}

void Play_Rewards_UIScreen::ShowNextReward() {
    // During the tutorial, ordinary cards ahead of the next level-up are thrown away unseen. Those
    // behind it go at the next call.
    while (TutorialFlags::TutorialActive && !m_Rewards.empty() && !m_Rewards.front().LevelUp)
        m_Rewards.pop_front();

    m_IsShowingCard = !m_Rewards.empty();
    // Read before the card is moved out of the queue below.
    s_TokensOnShow = m_IsShowingCard ? TokensOf(m_Rewards.front()) : 0;
    if (!m_IsShowingCard) {
        m_MainPanel->SetActive(false);
        m_LevelUpPanel->SetActive(false);
        RunAfterFrames(this, 1, {this, &Play_Rewards_UIScreen::CloseIfIdle});
        return;
    }
    const RewardScreenData card = std::move(m_Rewards.front());
    m_Rewards.pop_front();
    Show(card);
    Announce(card);
}

void Play_Rewards_UIScreen::CloseIfIdle() {
    // Checked again because a card may have come up during the frame's wait.
    if (!m_IsShowingCard)
        m_ScreenCanvas->CloseOwner();
}

// Show only ever switches the token and XP displays on, so without this those of the last card
// would linger.
void Play_Rewards_UIScreen::ResetDisplays() {
    for (const Ref<SceneObject>& display :
         {m_TokenDisplay, m_XPDisplay, m_GearDisplay, m_TextRewardDisplay})
        display->SetActive(false);
}

void Play_Rewards_UIScreen::Show(const RewardScreenData& card) {
    ResetDisplays();
    m_MainPanel->SetActive(!card.LevelUp);
    m_LevelUpPanel->SetActive(card.LevelUp);

    // Zero is a real amount and is shown; only a negative one hides the row.
    if (card.XP >= 0) {
        m_XPDisplay->SetActive(true);
        ShowAmount(card.XP, card.IsFromGOTD, m_XPText, m_GOTDXPArrow, m_GOTDXPText);
    }
    if (card.Tokens >= 0) {
        m_TokenDisplay->SetActive(true);
        m_LevelUpTokenText->SetText(std::to_string(card.Tokens));
        ShowAmount(card.Tokens, card.IsFromGOTD, m_TokenText, m_GOTDTokenArrow, m_GOTDTokenText);
    }
    m_GearDisplay->SetActive(!card.ItemName.empty());
    m_GearText->SetText(card.ItemName);
    // Both panels' pictures are set, and the active panel decides which is seen.
    for (const Ref<Image>& image : {m_GearImage, m_LevelUpGearImage}) {
        image->GetObject()->SetActive(bool(card.ItemSprite));
        image->SetSprite(card.ItemSprite);
    }
    m_TextRewardDisplay->SetActive(!card.OtherText.empty());
    m_OtherText->SetText(card.OtherText);
    m_LevelUpLevelText->SetText(std::to_string(card.Level));
}

void Play_Rewards_UIScreen::Announce(const RewardScreenData& card) {
    if (!card.LevelUp) {
        // A card with both XP and tokens plays the XP sound. One with no XP, even an item or a
        // text, plays the token sound.
        AudioManager::Play(card.XP >= 1 ? m_OnXPCollect : m_OnTokenCollect);
        return;
    }
    AudioManager::Play(m_OnLevelUp);
    if (TutorialFlags::TutorialActive)
        OnTutorialLevelUpShown();
}

void Play_Rewards_UIScreen::OnCollectButton_Clicked() {
    // Raised while the collected card is still up, before the next one replaces it.
    if (TutorialFlags::TutorialActive)
        OnTutorialLevelUpCollected();
    ShowNextReward();
}

}
