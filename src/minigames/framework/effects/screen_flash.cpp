/*
 * Fades the image on its object from a starting colour or alpha to clear after a delay, then
 * destroys the object; without an image, OnStart destroys it.
 */
#include "minigames/framework/effects/screen_flash.h"

#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/ease.h"

LUM_DESCRIBE(Dudu::ScreenFlash, Engine::Behaviour,
             Fields(startDelay, duration, startAlpha, startColor))

namespace Dudu {

void ScreenFlash::OnStart() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) {
        Destroy(GetObject());
        return;
    }
    if (startColor)
        image->SetColor(*startColor);
    else
        image->SetAlpha(startAlpha);
    fadeOutMotion =
        MakeMotion<AlphaImageMotion>({duration, Quadratic::easeOut, startDelay}, 0.0f, image);
}

void ScreenFlash::OnFrame() {
    // There is no motion when OnStart found no image.
    if (!fadeOutMotion)
        return;
    fadeOutMotion->Update(Time::Delta());
    if (fadeOutMotion->IsComplete())
        Destroy(GetObject());
}

}
