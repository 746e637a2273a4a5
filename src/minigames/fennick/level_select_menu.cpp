/*
 * Runs the level menu's two side buttons: when they show, what progress they display, how they
 * slide, and the panels they open. Visibility and progress are worked out afresh from the saved
 * player record, so `Invalidate` must run after that record changes. Opening a panel sends this
 * menu out without destroying it, and the panel's closing event refreshes it and brings it back.
 * The slides start from or return to the positions recorded at creation, which keeps repeated
 * openings from shifting the buttons.
 */
#include "minigames/fennick/level_select_menu.h"

#include "engine/ui/text/text.h"
#include "minigames/fennick/ball_customisation.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/interesting_things.h"
#include "minigames/fennick/story_resolver.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"

LUM_DESCRIBE(Fennick::SuperColliderLevelSelectMenu, Dudu::ScrollableLevelSelectMenu,
             Fields(CustomiseCharacterMenuTemplate, InterestingThingsPanelTemplate,
                    customiseCharacterUnlockProgressTextField,
                    interestingThingsUnlockProgressTextField, customiseCharacterNewMessageObject,
                    customiseCharacterButton, interestingThingsButton),
             Methods(OnEventCustomiseCharacterPress, OnEventInterestingThingsPress))

namespace Fennick {
namespace {

using namespace Dudu;
namespace Extensions = Dudu::ComponentExtensions;

/// Side buttons slide in from this far to the right.
constexpr float SideSlide = 250;
constexpr float PanelInDelay = 0.6f;
constexpr float FirstVisitStoryDelay = 0.3f;
constexpr float MenuWhooshVolume = 0.3f;

}

// The resting places are read before the base class sets up and before any slide has moved the
// buttons. Read later, they could hold a position halfway through a slide, and the buttons would
// come to rest there.
void SuperColliderLevelSelectMenu::OnCreate() {
    if (customiseCharacterButton)
        customiseCharacterButtonOriginPosition =
            customiseCharacterButton->GetRect()->GetAnchoredPosition();
    if (interestingThingsButton)
        interestingThingsButtonOriginPosition =
            interestingThingsButton->GetRect()->GetAnchoredPosition();
    ScrollableLevelSelectMenu::OnCreate();
}

void SuperColliderLevelSelectMenu::OnStart() {
    Invalidate();
    ScrollableLevelSelectMenu::OnStart();
}

// Passing level (0, 0) on easy earns the customise button, and passing (0, 1) on easy earns the
// blueprints button. Refreshing, opening and closing all ask here, so a button that is hidden is
// not slid either.
std::array<bool, 2> SuperColliderLevelSelectMenu::EarnedButtons() const {
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    return {player.HasPassedLevel(0, 0, DifficultyOption::EASY),
            player.HasPassedLevel(0, 1, DifficultyOption::EASY)};
}

void SuperColliderLevelSelectMenu::Invalidate() {
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // Without a game manager there is no data asset, and both totals below fall back to 0 while
    // the owned counts still come from the player's record.
    const Ref<SuperColliderDataAsset> data = SuperColliderGameManager::IsAvailable()
                                                 ? SuperColliderGameManager::Instance()->gameData
                                                 : Ref<SuperColliderDataAsset>();
    // One owned option with a used count of zero is enough to show the new mark. With no options
    // owned the mark stays off.
    bool hasUnworn = false;
    for (const SuperColliderPlayerInventoryData& option : player.customisationOptions)
        hasUnworn = hasUnworn || player.GetCustomisationUsedCount(option.id) == 0;
    if (customiseCharacterNewMessageObject)
        customiseCharacterNewMessageObject->SetActive(hasUnworn);
    // Blueprints are counted in parts, not whole: with 3 blueprints the total is 3 times
    // `levelBlueprintPartsTotal`, to match the collected count, which is also in parts.
    const int options = data ? int(data->characterCustomisationOptions.size()) : 0;
    const int blueprintParts =
        data ? int(data->blueprintOptions.size()) * GameConstants::levelBlueprintPartsTotal : 0;
    if (customiseCharacterUnlockProgressTextField)
        customiseCharacterUnlockProgressTextField->SetText(
            fmt::format("{0}/{1}", player.GetCustomisationOwnedCount(), options));
    if (interestingThingsUnlockProgressTextField)
        interestingThingsUnlockProgressTextField->SetText(
            fmt::format("{0}/{1}", player.GetLevelBlueprintCollectedCount(), blueprintParts));
    const auto [customise, things] = EarnedButtons();
    if (customiseCharacterButton)
        customiseCharacterButton->GetObject()->SetActive(customise);
    if (interestingThingsButton)
        interestingThingsButton->GetObject()->SetActive(things);
}

// Moves one side button between its resting place and a point 250 units to the right: an origin of
// (100, 40) gives (350, 40) as the far end. A missing button is skipped, so callers need not
// check.
void SuperColliderLevelSelectMenu::SlideSideButton(const Ref<DefaultButton>& button, Vector2 origin,
                                                   bool in, float startDelay) {
    if (!button)
        return;
    const Ref<RectTransform> rect = button->GetRect();
    const Vector2 aside = origin + Vector2{SideSlide, 0};
    // The button jumps aside now, before the delay has run, or it would stand in its resting place
    // until the slide began. On the way out it leaves from where it is.
    if (in)
        rect->SetAnchoredPosition(aside);
    const auto slide = MakeMotion<UIPositionMotion>(
        {in ? 0.5f : 0.3f, in ? Back::easeOut : Back::easeIn, startDelay}, in ? origin : aside,
        rect);
    // The sound hangs on the motion's start, so it waits out the same delay as the slide.
    slide->onStart = SoundAction(in ? "whooshIn" : "whooshOut", MenuWhooshVolume);
    GetMotionManager()->Add(slide, false);
}

MenuPanel::Animation SuperColliderLevelSelectMenu::AnimateIn(float startDelay,
                                                             Action<> onComplete) {
    // `onComplete` goes to the base animation alone. The side buttons follow 0.5 and 0.7 seconds
    // after `startDelay` and do not hold the callback back.
    const Animation opening = ScrollableLevelSelectMenu::AnimateIn(startDelay, onComplete);
    const auto [customise, things] = EarnedButtons();
    if (customise)
        SlideSideButton(customiseCharacterButton, customiseCharacterButtonOriginPosition, true,
                        startDelay + 0.5f);
    if (things)
        SlideSideButton(interestingThingsButton, interestingThingsButtonOriginPosition, true,
                        startDelay + 0.7f);
    return opening;
}

MenuPanel::Animation SuperColliderLevelSelectMenu::AnimateOut(float startDelay,
                                                              Action<> onComplete) {
    // Motions still aimed at the menu's own object are dropped before the closing ones are added,
    // so an unfinished opening does not pull against the close.
    GetMotionManager()->Remove(MotionTarget(GetObject()));
    const Animation closing = ScrollableLevelSelectMenu::AnimateOut(startDelay, onComplete);
    const auto [customise, things] = EarnedButtons();
    if (customise)
        SlideSideButton(customiseCharacterButton, customiseCharacterButtonOriginPosition, false,
                        startDelay);
    if (things)
        SlideSideButton(interestingThingsButton, interestingThingsButtonOriginPosition, false,
                        startDelay + 0.1f);
    return closing;
}

void SuperColliderLevelSelectMenu::OnEventCustomiseCharacterPress() {
    OpenSidePanel<SuperColliderBallCustomisationMenu>(
        CustomiseCharacterMenuTemplate, StoryNames::VISITED_CHARACTER_CUSTOMISE_FIRST_TIME_START);
}

void SuperColliderLevelSelectMenu::OnEventInterestingThingsPress() {
    OpenSidePanel<SuperColliderInterestingThingsInfoPanel>(
        InterestingThingsPanelTemplate, VISITED_INTERESTING_THINGS_FIRST_TIME_START);
}

// Both side buttons share this path; the panel's type, its template and its first-visit story are
// all that differ.
template <class Panel>
void SuperColliderLevelSelectMenu::OpenSidePanel(const Ref<Template>& panelTemplate,
                                                 const char* firstVisitStory) {
    // Everything the panel needs is checked before the menu starts to leave. Otherwise the menu
    // could slide away with nothing to take its place and no closing event to bring it back.
    if (!panelTemplate || !SuperColliderGameManager::IsAvailable())
        return;
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    if (!manager->hud)
        return;
    // The menu has to outlive this close, since the panel's closing callback calls it again. The
    // flag must therefore be cleared before `AnimateOut`.
    destroyOnAnimateOutEnabled = false;
    AnimateOut(0, {});
    const auto panel = Instantiate<Panel>(panelTemplate, manager->hud->contentsTransform);
    const Ref<Panel> owner = panel;
    // Both callbacks are set before the panel's `AnimateIn` below, so its start event finds them
    // in place.
    panel->onAnimateInStarted = {owner, [owner, manager, firstVisitStory] {
                                     Extensions::DelayCallback(
                                         owner, FirstVisitStoryDelay,
                                         {owner, [manager, firstVisitStory] {
                                              // The record is checked when the delay ends, and the
                                              // story is marked as played before its scene begins,
                                              // so opening the panel again does not start it a
                                              // second time.
                                              if (FennickUtil::HasPlayedStory(firstVisitStory))
                                                  return;
                                              FennickUtil::SetStoryPlayed(firstVisitStory);
                                              manager->PlayStoryScene(firstVisitStory);
                                          }});
                                 }};
    panel->onAnimateOutStarted = {this, [this] {
                                      // First the menu gets its normal destroy-on-close behaviour
                                      // back, for a later real exit. The refresh then picks up
                                      // what changed while the panel was open, before the buttons
                                      // slide in.
                                      destroyOnAnimateOutEnabled = true;
                                      Invalidate();
                                      AnimateIn(PanelInDelay, {});
                                  }};
    panel->AnimateIn(PanelInDelay, {});
}

}
