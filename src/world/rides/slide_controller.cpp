/*
 * Runs the slide ride and, on slides that give rewards, draws a prize and pays it out. The dialog
 * and the reward screen both lead to Slide, which echoes the rider's ID; OnSlide then starts
 * SlideDown. The prize is drawn before the descent and paid after it, on the rider's own client
 * only. It is a shared object, because the store's answer may arrive at any point in between, and
 * PayOut waits for isItemChosen. The static GivePremiumPrize flag is read at the draw and cleared
 * at the payout.
 */
#include "world/rides/slide_controller.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/store/store_items.h"
#include "backend/login/tokens.h"
#include "engine/animation/animator/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/hud/slide_screen.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/island/echo.h"
#include "ui/dialogs/vyx_dialog.h"
#include "ui/events/vyx_event.h"
#include "world/interaction/player_interactable.h"
#include "world/session/island_manager.h"
#include "world/session/island_model.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::SlideController, World::Ride,
             Fields(m_UIScreen, m_PlayerDriverTemplate, m_SlideCamera, m_SlidePrizeChances,
                    m_ReactionAnimTime, m_SlideExclusionList, m_SlideGivesRewards,
                    m_SlidePlayerAnimationTrigger, m_SlideDriverAnimationTrigger,
                    m_ShowRewardScreenEvent, m_NothingText))

namespace World {

using namespace NetworkMessages_Lumtree;
using Avatar::AvatarAssetsManager;
using Avatar::StoreItem;
using Hub::Catapult_UIScreen;
using Hub::Play_Rewards_UIScreen;
using Hub::RewardScreenData;
using Hub::TrophyProgress;

namespace {

using enum Avatar::AVATARPIECE;

const ClothingSets SlideFloatieTrophySets{{ClothingSet{{ClothingItem{"VLMP_0025", WAIST}}},
                                           ClothingSet{{ClothingItem{"VLMP_0026", WAIST}}}}};
const ClothingSets PuzzleCatTrophySets{
    {ClothingSet{{ClothingItem{"TVLC_0017", HAT}, ClothingItem{"DRDM_0015", FACE}}},
     ClothingSet{{ClothingItem{"YOWK_0007", HAT}, ClothingItem{"DRDM_0015", FACE}}}}};

// SlideDown calls this once for a finished ride of the local player. One ride counts towards both
// daily goals, and the island and clothing trophies may come on top.
void CountRide(const IslandPlayer& rider) {
    TrophyProgress::Add("FIRST_SLIDE");
    Hub::DailyGoalsManager::Add("SLIDE_3");
    Hub::DailyGoalsManager::Add("SLIDE_10");
    if (IslandModelList::IsCurrentIsland(IslandID::CIRCLE))
        TrophyProgress::Add("CRCI_SLIDE");
    if (SlideFloatieTrophySets.AnyEquipped(rider))
        TrophyProgress::Add("SLIDE_FLOATIE");
    if (PuzzleCatTrophySets.AnyEquipped(rider))
        TrophyProgress::Add("PUZZLE_CAT");
}

// Queues the card and changes the balance together, so that the reward screen matches what was
// paid.
void GiveTokens(int amount) {
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfTokens(amount));
    Tokens::AddOrRemoveTokens(amount);
}

void GiveXP(int amount) {
    Play_Rewards_UIScreen::AddReward(RewardScreenData::OfXP(amount));
    Hub::ExperienceManager::AddXP(amount);
}

// Tokens and XP are looked up separately, so a rarity can give both, one or neither; a zero adds
// no card.
void GiveConsolation(const CatapultSlidePrizeChances& chances, Avatar::Rarity rarity) {
    Log::Info("Giving out consolation prize instead of clothing");
    if (const int tokens = chances.GetConsolationPrizeToken(rarity))
        GiveTokens(tokens);
    if (const int xp = chances.GetConsolationPrizeXP(rarity))
        GiveXP(xp);
}

}

void SlideController::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this, &Self::OpenSlideScreen);
}

void SlideController::OnEnable() {
    Lobby_Inbound::Instance().AddMessageHandler(SLIDE, this, &Self::OnSlide);
}

void SlideController::OnDisable() {
    Lobby_Inbound::Instance().RemoveMessageHandler(SLIDE);
}

void SlideController::OpenSlideScreen(Ref<IslandPlayer> player) {
    if (!m_SlideGivesRewards)
        return vyxDialog::DisplayDialog("Ride the slide?", "Are you sure?", "Yes",
                                        {this, [this, player] { Slide(player); }}, "No", {});
    // The screen gets its callback and player before it opens, so both are in place when the
    // player can press something.
    m_UIScreen->_SlideController = {this, &Self::Slide};
    m_UIScreen->_IslandPlayer = player;
    m_UIScreen->ToggleMainUI(true);
    m_UIScreen->Open();
}

void SlideController::Slide(Ref<IslandPlayer> player) {
    EchoToAll(SLIDE, player->GetOwnerID());
}

void SlideController::OnSlide(uint32_t ownerId) {
    if (const Ref<IslandPlayer> rider = IslandManager::Players()->GetIslandPlayer(ownerId))
        StartRoutine(SlideDown(rider));
}

Routine SlideController::SlideDown(Ref<IslandPlayer> rider) {
    // Asked now, because the rider may be gone once the ride is over.
    const bool isLocal = rider->IsLocallyOwned();
    const Trip trip = Board(rider, m_PlayerDriverTemplate);
    Film(trip, m_SlideCamera);
    // Other clients draw too, since the prize's kind also steers the avatar's animation; only the
    // rider's own client pays out.
    const PrizePtr prize = m_SlideGivesRewards ? DrawPrize(isLocal) : nullptr;
    if (const Ref<Animator> avatar = rider->GetAnimator()) {
        // Set before the trigger, so that the animation starts with the right value: false for
        // Nothing, true for the other kinds. Without a prize the value stays as it was.
        if (prize)
            avatar->SetBool("PositiveItem", prize->kind != CatapultSlidePrize::Nothing);
        avatar->SetTrigger(m_SlidePlayerAnimationTrigger);
    }
    trip.animator->SetTrigger(m_SlideDriverAnimationTrigger);

    co_await Carry(trip, &CatapultContoller_Locator::HasCompletedSlide, m_ReactionAnimTime);
    Release(trip, m_SlideCamera);
    // A rider who left during Carry is not counted, but the prize below is still paid, as PayOut
    // does not need the rider.
    if (isLocal && rider)
        CountRide(*rider);
    if (isLocal && prize)
        co_await PayOut(prize);
    Destroy(trip.driver);
}

SlideController::PrizePtr SlideController::DrawPrize(bool isLocalRider) {
    const CatapultSlidePrizeChances& chances = *m_SlidePrizeChances;
    // Everything is drawn at once, though PayOut uses only what fits the kind: tokens for Token,
    // xp for XP and rarity for Item.
    const PrizePtr prize = std::make_shared<Prize>(Prize{
        .kind = chances.GetFreePrize(),
        .rarity = chances.GetPaidPrize(),
        .tokens = Random::Range(chances.GivenTokensMin, chances.GivenTokensMax),
        .xp = Random::Range(chances.GivenXPMin, chances.GivenXPMax),
    });
    // The kind is enough for somebody else's ride, so the store is not asked.
    if (!isLocalRider)
        return prize;
    // A premium prize replaces the drawn kind with an item, but keeps the drawn rarity.
    if (Catapult_UIScreen::GivePremiumPrize)
        prize->kind = CatapultSlidePrize::Item;
    // The request starts now, so the ride's length hides the wait. Both callbacks hold the shared
    // prize, which therefore outlives this method. The second one marks the choice as done without
    // an item, so that PayOut stops waiting and gives the consolation.
    if (prize->kind == CatapultSlidePrize::Item)
        Avatar::StoreItems::UpdateStoreItems({this,
                                              [this, prize](const std::vector<StoreItem>& items) {
                                                  OnGetStoreItemsForPrize(*prize, items);
                                              }},
                                             {this, [prize] { prize->isItemChosen = true; }});
    return prize;
}

void SlideController::OnGetStoreItemsForPrize(Prize& prize,
                                              const std::vector<StoreItem>& items) const {
    const ValueMap owned = AvatarAssetsManager::GetOwnedItems();
    // These pointers lead into the caller's list, so they hold only during this call; the chosen
    // item is copied into the prize.
    std::vector<const StoreItem*> candidates;
    // A candidate has the drawn rarity, is no default item, is not on the exclusion list and is
    // not owned yet.
    for (const StoreItem& item : items)
        if (item.Rarity == prize.rarity && !AvatarAssetsManager::IsLumtreeDefault(item.UniqueID) &&
            std::ranges::count(m_SlideExclusionList, item.UniqueID) == 0 &&
            !owned.Find(item.UniqueID))
            candidates.push_back(&item);
    // With no candidate left, the item stays empty and PayOut falls back to the consolation.
    if (!candidates.empty())
        prize.item = *Random::Pick(candidates);
    // Set last, since PayOut reads the item as soon as it sees this flag.
    prize.isItemChosen = true;
}

Routine SlideController::PayOut(PrizePtr prize) {
    // Cleared here, so that one premium prize serves one ride.
    Catapult_UIScreen::GivePremiumPrize = false;
    m_UIScreen->ShowPrize(prize->kind);
    switch (prize->kind) {
    case CatapultSlidePrize::Nothing:
        Play_Rewards_UIScreen::AddReward(RewardScreenData::OfText(m_NothingText));
        break;
    case CatapultSlidePrize::XP:
        GiveXP(prize->xp);
        break;
    case CatapultSlidePrize::Token:
        GiveTokens(prize->tokens);
        break;
    case CatapultSlidePrize::Item:
        // The store's answer may be later than the landing.
        while (!prize->isItemChosen)
            co_await EndOfFrame();
        if (prize->item)
            co_await GiveItem(*prize->item);
        else
            GiveConsolation(*m_SlidePrizeChances, prize->rarity);
        break;
    }
    // Fired after the branches above have queued their cards.
    m_ShowRewardScreenEvent->FireEvent(this);
}

// Takes the item by value, so the routine has its own copy while it waits for the icon.
Routine SlideController::GiveItem(StoreItem item) {
    // Shared with the icon callback, which may run in a later frame.
    const auto isQueued = std::make_shared<bool>(false);
    const std::string name = fmt::format("A {} Clothing Item!", EnumName(item.Rarity));
    const Action<Ref<Sprite>> queueCard(this, [name, isQueued](Ref<Sprite> icon) {
        Play_Rewards_UIScreen::AddReward(RewardScreenData::OfItem(name, icon));
        *isQueued = true;
    });
    if (item.ClothingMeshComponent) {
        item.LoadIcon(queueCard);
    } else {
        Log::Warning("Could not fetch clothing icon");
        // Queues the card without an icon, which also sets the flag that ends the wait below.
        queueCard(nullptr);
    }

    const int xp = m_SlidePrizeChances->GetAdditionalPrizeXP(item.Rarity);
    // Adds the XP directly, because GiveXP would queue its card at once, possibly ahead of the
    // item's.
    if (xp != 0)
        Hub::ExperienceManager::AddXP(xp);
    AvatarAssetsManager::GrantItem(item.UniqueID, StorageVisiblity::Private);
    // One legendary item counts towards all three trophies.
    if (item.Rarity == Avatar::Rarity::Legendary)
        for (const char* trophy : {"FIRST_LEGENDARY", "OBTAIN_FIVE_LEGS", "OBTAIN_TEN_LEGS"})
            TrophyProgress::Add(trophy);

    // All is paid by now; only the cards wait for the icon, so that the item's comes first.
    while (!*isQueued)
        co_await NextFrame();
    if (xp != 0)
        Play_Rewards_UIScreen::AddReward(RewardScreenData::OfXP(xp));
}

}
