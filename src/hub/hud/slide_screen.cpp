/*
 * Offers a free or a paid ride and later shows the prize. The caller sets `_SlideController` and
 * `_IslandPlayer` before opening; either button then ends in `StartRide`, which hands the player
 * to that callback and closes the screen. `hasPressedFire` keeps one opening to one ride, and
 * `GivePremiumPrize` carries the paid choice out.
 */
#include "hub/hud/slide_screen.h"

#include "backend/login/tokens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::Catapult_UIScreen, Ui::GenericTween_UIScreen,
             Fields(m_MainUI, m_WinUI, m_freeButton, m_paidButton, m_MainCloseButton,
                    m_WinCloseButton, m_CatapultPrizeChances, m_PaidAmountText, m_PrizeText,
                    m_TokenObject, m_ExperienceObject, m_ClothingObject, m_ClothingImage))

namespace Hub {

using World::CatapultSlidePrize;

void Catapult_UIScreen::OnCreate() {
    GenericTween_UIScreen::OnCreate();
    m_freeButton->OnClick.Add(this, &Self::OnFreeButtonClick);
    m_paidButton->OnClick.Add(this, &Self::OnPaidButtonClick);
    m_MainCloseButton->OnClick.Add(this, &Self::OnMenuClose);
    m_WinCloseButton->OnClick.Add(this, &Self::OnMenuClose);
}

// Clears the press flag, without which the buttons would stay dead after the first ride, and reads
// the price again for the label.
void Catapult_UIScreen::OnOpened() {
    hasPressedFire = false;
    m_PaidAmountText->SetText(std::to_string(m_CatapultPrizeChances->PaidSlidePrice));
    GenericTween_UIScreen::OnOpened();
}

void Catapult_UIScreen::OnFreeButtonClick() {
    if (!hasPressedFire)
        StartRide();
}

// The flag is tested before tokens are taken, so a second click cannot charge twice. A balance
// equal to the price is enough: with a price of 50, 50 tokens pass and 49 do nothing.
void Catapult_UIScreen::OnPaidButtonClick() {
    const int price = m_CatapultPrizeChances->PaidSlidePrice;
    if (hasPressedFire || Tokens::GetCurrentTokens() < price)
        return;
    Tokens::AddOrRemoveTokens(-price);
    // Set before `StartRide`, so the callback can already read it.
    GivePremiumPrize = true;
    StartRide();
}

void Catapult_UIScreen::StartRide() {
    hasPressedFire = true;
    _SlideController(_IslandPlayer);
    Close();
}

void Catapult_UIScreen::ToggleMainUI(bool a_MainShowing) {
    m_MainUI->SetActive(a_MainShowing);
    m_WinUI->SetActive(!a_MainShowing);
}

void Catapult_UIScreen::ShowPrize(CatapultSlidePrize a_catapultPrize) {
    m_TokenObject->SetActive(a_catapultPrize == CatapultSlidePrize::Token);
    m_ExperienceObject->SetActive(a_catapultPrize == CatapultSlidePrize::XP);
    m_ClothingObject->SetActive(a_catapultPrize == CatapultSlidePrize::Item);
}

void Catapult_UIScreen::SetPrizeText(const std::string& a_prizeText) {
    m_PrizeText->SetText(a_prizeText);
}

void Catapult_UIScreen::SetClothingPrizeImage(Ref<Sprite> a_clothingSprite) {
    m_ClothingImage->SetSprite(a_clothingSprite);
}

}
