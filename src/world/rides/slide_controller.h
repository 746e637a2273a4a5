#pragma once

#include "world/rides/ride.h"
#include "world/rides/slide_prizes.h"

namespace Ui {
class vyxEvent;
}

namespace Hub {
class Catapult_UIScreen;
}

namespace World {

/// Takes a player down the slide, when the `PlayerInteractable` beside it is used, and pays the
/// local one a prize. An island has at most one.
class SlideController : public Ride {
public:
    void OpenSlideScreen(Ref<IslandPlayer> player);
    /// The ride starts when the message comes back from the room.
    void Slide(Ref<IslandPlayer> player);

private:
    /// What one ride has drawn.
    struct Prize {
        CatapultSlidePrize kind = CatapultSlidePrize::Nothing;
        Avatar::Rarity rarity = Avatar::Rarity::Common;
        int tokens = 0;
        int xp = 0;
        /// The store has answered. Without an item by then, the consolation is paid.
        bool isItemChosen = false;
        std::optional<Avatar::StoreItem> item;
    };
    using PrizePtr = std::shared_ptr<Prize>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSlide(uint32_t ownerId);
    Routine SlideDown(Ref<IslandPlayer> rider);

    PrizePtr DrawPrize(bool isLocalRider);
    void OnGetStoreItemsForPrize(Prize& prize, const std::vector<Avatar::StoreItem>& items) const;
    Routine PayOut(PrizePtr prize);
    Routine GiveItem(Avatar::StoreItem item);

    Ref<Hub::Catapult_UIScreen> m_UIScreen;
    Ref<Template> m_PlayerDriverTemplate;
    Ref<Viewpoint> m_SlideCamera;
    Ref<CatapultSlidePrizeChances> m_SlidePrizeChances;
    float m_ReactionAnimTime = 3;
    /// The ids of items that are never given.
    std::vector<std::string> m_SlideExclusionList;
    /// Without prizes, a plain question takes the place of the screen.
    bool m_SlideGivesRewards = true;
    std::string m_SlidePlayerAnimationTrigger = "CatapultSlide";
    std::string m_SlideDriverAnimationTrigger = "Slide";
    Ref<vyxEvent> m_ShowRewardScreenEvent;
    std::string m_NothingText = "Nothing but wet hair.";

    LUM_TYPE(SlideController)
};

}
