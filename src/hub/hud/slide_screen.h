#pragma once

#include "ui/stack/ui_screen.h"
#include "world/rides/slide_prizes.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace World {
class IslandPlayer;
}

namespace Hub {

/// The slide's screen: a free ride or a paid one, and afterwards what was won.
class Catapult_UIScreen : public GenericTween_UIScreen {
public:
    /// The ride was paid for. The slide clears it.
    static inline bool GivePremiumPrize = false;

    /// The slide sets both before it opens the screen: what starts its ride, and for whom.
    Action<Ref<World::IslandPlayer>> _SlideController;
    Ref<World::IslandPlayer> _IslandPlayer;

    /// The choice of rides, or else the prize.
    void ToggleMainUI(bool a_MainShowing);
    void ShowPrize(World::CatapultSlidePrize a_catapultPrize);
    void SetPrizeText(const std::string& a_prizeText);
    void SetClothingPrizeImage(Ref<Sprite> a_clothingSprite);

    void OnFreeButtonClick();
    void OnPaidButtonClick();
    void OnMenuClose() { Close(); }

private:
    void OnCreate() override;
    void OnOpened() override;
    void StartRide();

    Ref<SceneObject> m_MainUI, m_WinUI;
    Ref<Button> m_freeButton, m_paidButton, m_MainCloseButton, m_WinCloseButton;
    Ref<World::CatapultSlidePrizeChances> m_CatapultPrizeChances;
    Ref<Text> m_PaidAmountText, m_PrizeText;
    Ref<SceneObject> m_TokenObject, m_ExperienceObject, m_ClothingObject;
    Ref<Image> m_ClothingImage;
    /// Each opening allows one ride.
    bool hasPressedFire = false;

    LUM_TYPE(Catapult_UIScreen)
};

}
