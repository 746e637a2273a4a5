/*
 * Drives three independent light effects from per-frame callbacks and coroutines. SetLight starts
 * the level's dimming: a coroutine waits, builds an easer and later raises the notice, while
 * OnFrame copies the easer's value to the light. The notice keeps its own clock and alpha, and
 * runs once Darker has set its flag. The torch mixes a fast flicker in OnFrame with a slow colour
 * blend in a coroutine; colorReady is the handshake by which the finished blend asks OnFrame for
 * the next one.
 */
#include "minigames/arcade_runners/treasure_hunt/light.h"

#include "engine/render/light.h"
#include "engine/ui/canvas/canvas.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::MainLight, Engine::Behaviour,
             Watched(dimTime, dimDelay, hasNotified))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::ItsGettingDarker, Engine::Behaviour,
             Fields(itsGettingDarker), Watched(show, a, timer))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::Torch, Engine::Behaviour, Watched(timer, colorReady))

namespace ArcadeRunners::TreasureHunt {
namespace {

constexpr float FirstWait = 1;
constexpr float NoticeFade = 0.5f;
constexpr float NoticeRises = 2, NoticeGoes = 3;
constexpr float ColorBlend = 2;

// The product is cut, not rounded, so 0.5 gives 127, and the clamp keeps values outside 0 to 1
// within a byte.
uint8_t ToByte(float channel) {
    return uint8_t(std::clamp(int(channel * 255), 0, 255));
}

}

void MainLight::OnStart() {
    itsGettingDarker = FindComponent<ItsGettingDarker>();
    myLight = GetComponent<Light>();
}

// Stopping the running routine first means that a second call replaces the pending dimming instead
// of letting two of them raise the notice.
void MainLight::SetLight(float delay, float time) {
    dimDelay = delay;
    dimTime = time;
    routine.Stop();
    routine = StartRoutine(StartDimming());
}

Routine MainLight::StartDimming() {
    co_await Seconds(FirstWait);
    // The light is looked up again here in case OnStart has not found one; without a light the
    // ease starts from full intensity.
    if (!myLight)
        myLight = GetComponent<Light>();
    const float from = myLight ? myLight->GetIntensity() : 1;
    easer = std::make_shared<PowerEase>(DimPower, from, Faint, dimTime, Easer::EaseType::OUT);
    // The ease and the wait below take the same delay, which brings the notice up as the light
    // begins to fall. With a dimDelay of 10 that is about 11 seconds after SetLight, counting
    // FirstWait.
    easer->RunEase(this, dimDelay);
    co_await Seconds(dimDelay);
    if (!itsGettingDarker)
        itsGettingDarker = FindComponent<ItsGettingDarker>();
    if (itsGettingDarker)
        itsGettingDarker->Darker();
    hasNotified = true;
}

void MainLight::OnFrame() {
    // The light is written only while the ease runs, so at other times its intensity stays as last
    // set.
    if (easer && easer->IsEasing() && myLight)
        myLight->SetIntensity(easer->Value());
}

void MainLight::OnDisable() {
    routine.Stop();
    hasNotified = false;
}

void ItsGettingDarker::OnStart() {
    if (itsGettingDarker)
        itsGettingDarker->SetAlpha(0);
}

void ItsGettingDarker::OnFrame() {
    if (!show)
        return;
    // At 0.5 a second the alpha reaches 1 when the timer is at 2, then falls to about 0.5 by 3,
    // where the block below sets it to 0 and ends the notice.
    a += (timer <= NoticeRises ? NoticeFade : -NoticeFade) * Time::Delta();
    a = Math::Clamp01(a);
    if (itsGettingDarker)
        itsGettingDarker->SetAlpha(a);
    timer += Time::Delta();
    if (timer > NoticeGoes) {
        if (itsGettingDarker)
            itsGettingDarker->SetAlpha(0);
        show = false;
    }
}

void Torch::OnStart() {
    Position = GetObject()->GetLocalPosition();
    myLight = GetComponent<Light>();
    if (!routine)
        routine = StartRoutine(RandomColor());
}

// Only x moves: y and z come from the position that OnStart read, so call this after OnStart.
void Torch::SetTorchX(float x) {
    Position.x = x;
    GetObject()->SetLocalPosition(Position);
}

void Torch::OnFrame() {
    if (timer < 0 && myLight) {
        // Each flicker lasts 0.03 to 0.15 seconds, with an intensity from 0.3 to 1.1 and a range
        // from 5 to 9.
        timer = 0.03f + 0.12f * float(random.NextDouble());
        myLight->SetIntensity(0.3f + 0.8f * float(random.NextDouble()));
        myLight->SetRange(5 + 4 * float(random.NextDouble()));
        // The exchange reads and clears the flag in one step, so one finished blend starts just
        // one new one.
        if (std::exchange(colorReady, false)) {
            routine.Stop();
            routine = StartRoutine(RandomColor());
        }
    }
    timer -= Time::Delta();
}

void Torch::OnDisable() {
    routine.Stop();
}

Routine Torch::RandomColor() {
    int r = 0, g = 0, b = 0;
    // Hues from 5 to 30 degrees at full saturation run from red to orange; 30 gives the bytes 255,
    // 127, 0.
    HsvToRgb(5 + 25 * float(random.NextDouble()), 1, 1, r, g, b);
    const Color target = Color(float(r), float(g), float(b), 1) / 255;
    const Color start = myLight ? Color(Color32(myLight->GetColor())) : target;
    for (float t = 0; t < ColorBlend;) {
        // Time is added before the blend, so the last pass is clamped to 1 and lands on the target
        // colour.
        t += Time::Delta();
        if (myLight)
            myLight->SetColor(Color::Lerp(start, target, Math::Clamp01(t / ColorBlend)));
        co_await NextFrame();
    }
    colorReady = true;
}

// Splits the hue circle into six sectors of 60 degrees, where f is the way through the sector.
// Zero saturation skips the sectors and leaves a grey of value V.
void Torch::HsvToRgb(float h, float S, float V, int& r, int& g, int& b) {
    while (h < 0)
        h += 360;
    while (h >= 360)
        h -= 360;
    float R = V, G = V, B = V;
    if (V <= 0) {
        R = G = B = 0;
    } else if (S > 0) {
        const float hf = h / 60;
        const int i = int(std::floor(hf));
        const float f = hf - float(i);
        const float pv = V * (1 - S), qv = V * (1 - S * f), tv = V * (1 - S * (1 - f));
        switch (i) {
        case 0:
        // The loops above keep the hue from 0 to below 360, so sectors 0 to 5 are the normal ones;
        // 6 and -1 repeat the sectors they wrap round to.
        case 6:
            R = V, G = tv, B = pv;
            break;
        case 1:
            R = qv, G = V, B = pv;
            break;
        case 2:
            R = pv, G = V, B = tv;
            break;
        case 3:
            R = pv, G = qv, B = V;
            break;
        case 4:
            R = tv, G = pv, B = V;
            break;
        case 5:
        case -1:
            R = V, G = pv, B = qv;
            break;
        default:
            break;
        }
    }
    r = ToByte(R);
    g = ToByte(G);
    b = ToByte(B);
}

}
