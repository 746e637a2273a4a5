/*
 * Builds a challenge panel for a game and the button that sums it up. On creation a panel reads
 * the player's stars, writes its progress text and makes one button per level. The menu's OnStart
 * later copies that text and the finished state to the matching game button, so the panels must
 * have been created by then. Presses travel upward: a level button calls its panel's handler,
 * which finds the parent menu and raises its event with the game and the zero-based level.
 */
#include "minigames/missions/hub/challenge_menu.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/missions/hub/menu_manager.h"
#include "minigames/missions/hub/vantrix_minigame.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueChallengeLevelItem, Dudu::ClickableWidget,
             Fields(levelNum, numTextField, backgroundImage, canvasGroup, starsContainer,
                    circuitsContainer, starIcons, defaultBackgroundSprite, lockedBackgroundSprite,
                    completedBackgroundSprite))
LUM_DESCRIBE(Dudu::Vantrix::ClueGameChallengeProgressPanel, Engine::Behaviour,
             Fields(gameType, ConfirmMessageTemplate, LevelItemTemplate, progressTextField,
                    messagesTransform, contentTransform, completedMessageObject,
                    progresssMessageObject))
LUM_DESCRIBE(Dudu::Vantrix::ClueChallengeMenu, Engine::Behaviour,
             Fields(onGameOptionPress, onGameMenuItemPress))
LUM_DESCRIBE(Dudu::Vantrix::ClueChallengeGameMenuItem, Dudu::DefaultButton,
             Fields(CompletedMessageTemplate, gameType, progressTextField))

namespace Dudu::Vantrix {

namespace {

// Passed with every star and level query here, so all the counts in this menu come from the same
// area of the player's data.
constexpr int ChallengeArea = 1;
constexpr int MostStars = 3;
constexpr float LockedAlpha = 0.65f;

}

// AddLevel calls this after SetIsCompleted, so where both apply the default sprite is the one that
// stays.
void ClueChallengeLevelItem::SetIsCurrent() {
    backgroundImage->SetSprite(defaultBackgroundSprite);
}

void ClueChallengeLevelItem::SetIsCompleted() {
    backgroundImage->SetSprite(completedBackgroundSprite);
}

// Hides the stars as well, because AddLevel returns right after this call and never reaches the
// code that sets them.
void ClueChallengeLevelItem::SetIsUnavailable() {
    isInteractionEnabled = false;
    canvasGroup->SetAlpha(LockedAlpha);
    backgroundImage->SetSprite(lockedBackgroundSprite);
    starsContainer->SetActive(false);
    // Unlike the stars, this container is optional, so a template may leave it unset.
    if (circuitsContainer)
        circuitsContainer->SetActive(false);
}

void ClueChallengeLevelItem::SetStarsVisible(bool isVisible) {
    starsContainer->SetActive(isVisible);
}

void ClueChallengeLevelItem::SetNumText(std::string text) {
    numTextField->SetText(std::move(text));
}

void ClueChallengeLevelItem::SetStarValue(int stars) {
    ActivateFirst(starIcons, stars);
}

void ClueChallengeLevelItem::OnPointerClick(const PointerEvent& pointer) {
    if (MayClick(pointer))
        onClicked();
}

void ClueGameChallengeProgressPanel::OnCreate() {
    const Ref<VantrixMenuManager> menu = VantrixMenuManager::Instance();
    const VantrixGameInfoData& game = menu->gameData->GetGameInfo(gameType);
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    const int total = game.challengeLevelTotal;
    const int maxStars = MostStars * total;
    // Both counts are capped by the game's level total. With 5 levels maxStars is 15, so a stored
    // 16 reads as 15 and still meets the equality test below.
    const int stars = std::min(player.GetStarsAwarded(gameType, ChallengeArea), maxStars);
    // Counts levels with stars, and also serves as the index of the next level to play: 3 such
    // levels make level index 3 the current one.
    const int reached = std::min(player.GetLevelsHasStars(gameType, ChallengeArea), total);
    progressTextField->SetText(fmt::format("{}/{}", stars, maxStars));
    if (stars == maxStars) {
        completedMessageObject->SetActive(true);
        progresssMessageObject->SetActive(false);
    }
    for (int level = 0; level < total; ++level)
        AddLevel(level, reached, player);
}

void ClueGameChallengeProgressPanel::AddLevel(int level, int reached, PlayerGameData& player) {
    const auto item = Instantiate<ClueChallengeLevelItem>(LevelItemTemplate, contentTransform);
    item->levelNum = level;
    item->SetNumText(std::to_string(level + 1));
    item->GetObject()->SetName(fmt::format("Level {}", level + 1));
    // The level is copied into the handler, and the menu is looked up only at the press. A panel
    // with no menu above it ignores the press.
    item->onClicked.Add(this, [this, level] {
        if (const auto menu = GetComponentInParent<ClueChallengeMenu>())
            menu->onGameOptionPress(gameType, level);
    });
    // With 5 levels and reached at 3, indexes 0 to 3 stay open and only 4 is locked.
    if (level > reached) {
        item->SetIsUnavailable();
        return;
    }
    if (player.HasLevelResult(gameType, ChallengeArea, level)) {
        const int stars = player.GetLevelResult(gameType, ChallengeArea, level).stars;
        item->SetStarsVisible(true);
        item->SetStarValue(stars);
        if (stars == MostStars)
            item->SetIsCompleted();
    } else {
        item->SetStarsVisible(false);
    }
    // When every level has stars, reached equals the total and no level is marked as current.
    if (level == reached)
        item->SetIsCurrent();
}

void ClueChallengeMenu::OnStart() {
    for (const auto& item : GetComponentsInChildren<ClueChallengeGameMenuItem>()) {
        const Ref<ClueGameChallengeProgressPanel> panel = GetChallengePanel(item->gameType);
        item->SetProgressText(panel->progressTextField->GetText());
        // The panel's finished message doubles as the flag: the panel's OnCreate turns it on when
        // all the stars are won.
        if (panel->completedMessageObject->IsActiveSelf())
            item->SetIsCompleted();
        // The game is copied, since the loop's item reference is gone by the time of a press.
        item->onClicked.Add(this, [this, game = item->gameType] { onGameMenuItemPress(game); });
    }
}

Ref<ClueGameChallengeProgressPanel> ClueChallengeMenu::GetChallengePanel(GameType gameType) const {
    for (const auto& panel : GetComponentsInChildren<ClueGameChallengeProgressPanel>()) {
        if (panel->gameType == gameType)
            return panel;
    }
    // A button whose game has no panel therefore stops OnStart with an exception.
    throw std::out_of_range(fmt::format("The challenges have no panel for game {}", int(gameType)));
}

// Each call adds another copy of the message; OnStart calls it at most once per button.
void ClueChallengeGameMenuItem::SetIsCompleted() {
    Instantiate(CompletedMessageTemplate, GetObject());
}

void ClueChallengeGameMenuItem::SetProgressText(std::string text) {
    progressTextField->SetText(std::move(text));
}

}
