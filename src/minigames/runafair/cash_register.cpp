/*
 * Plays a sale at the till and moves the bag a customer carries out. PlayProcessSale starts the
 * clip and adds a flurry to the till's object; the flurry puts a CashRegisterButton on each key
 * and presses free keys at random. The clip's events drive the rest: the first destroys the
 * flurry, which destroys its buttons and so restores the keys, and the second plays the closing
 * sound and reports the end.
 */
#include "minigames/runafair/cash_register.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/selection_highlight.h"
#include "minigames/runafair/shop_scene.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE(RunAFair::CashRegister, Engine::Behaviour,
             Fields(pressColorCycle, buttonObjects, selectionHighlight, currentAnimator),
             Methods(OnAnimEventSaleStarted, OnAnimEventSaleCompleted, Pause, Resume))
LUM_DESCRIBE(RunAFair::CashRegisterButton, Engine::Behaviour,
             Watched(originPosition, currentColor, currentFactor), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::CashRegisterInUseBehaviour, Dudu::FlaggedWhilePaused,
             Watched(passedTime, waitTime, pressColorIndex, audioPassedTime, availableButtons))
LUM_DESCRIBE(RunAFair::ShopppingBag, Engine::Behaviour, Fields(currentColliders, followTransform),
             Methods(Pause, Resume))

namespace RunAFair {

using namespace UiMotions;

using namespace Dudu;

namespace {

constexpr char SaleCompletedSound[] = "saleCompleted";
constexpr int KeySounds = 4;

}

// A second call during a flurry sets the trigger again but keeps the flurry, since two would put
// two buttons on one key.
void CashRegister::PlayProcessSale() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Process Sale");
    if (!GetObject()->GetComponent<CashRegisterInUseBehaviour>(Search::SkipDoomed))
        GetObject()->AddComponent<CashRegisterInUseBehaviour>();
}

void CashRegister::PlayBounce() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Bounce");
}

// The flurry goes before the listeners are called, so they find the keys back in place with their
// own materials.
void CashRegister::OnAnimEventSaleStarted() {
    if (const Ref<CashRegisterInUseBehaviour> flurry =
            GetObject()->GetComponent<CashRegisterInUseBehaviour>(Search::SkipDoomed))
        DestroyNow(flurry);
    onSaleStarted();
}

void CashRegister::OnAnimEventSaleCompleted() {
    if (const Ref<AudioPlayer> player = GetObject()->GetComponent<AudioPlayer>())
        player->PlayAudio(SaleCompletedSound);
    onSaleCompleted();
}

// Stopping the clip also holds back its events, so the sale neither begins nor ends during a
// pause.
void CashRegister::Pause() {
    IfPresent::SetSpeed(currentAnimator, 0);
}

void CashRegister::Resume() {
    IfPresent::SetSpeed(currentAnimator, 1);
}

// Tints a copy, because the shared material may be on other keys too. The material and position
// found here are what OnDestroy restores, so the key must be at rest and unhighlighted by now.
void CashRegisterButton::OnCreate() {
    SceneObject& key = *GetObject();
    originPosition = key.GetLocalPosition();
    meshRenderer = key.GetComponent<MeshRenderer>();
    if (meshRenderer) {
        defaultMaterial = meshRenderer->GetSharedMaterial();
        currentMaterial = defaultMaterial->Copy(Ref(this));
        meshRenderer->SetMaterials({currentMaterial});
    }
    currentColor = defaultColor = Color::White;
    defaultFactor = 0;
    m_Motions = key.AddComponent<MotionManager>();
}

// May run in the middle of a press, so it restores position and material itself instead of
// counting on the release motion.
void CashRegisterButton::OnDestroy() {
    if (m_Motions)
        Destroy(m_Motions);
    if (currentMaterial)
        Destroy(currentMaterial);
    if (meshRenderer)
        meshRenderer->SetMaterials({defaultMaterial});
    GetObject()->SetLocalPosition(originPosition);
}

void CashRegisterButton::ApplyColor(Color color) {
    currentColor = color;
    if (currentMaterial)
        currentMaterial->SetColor(colorPropertyName, color);
}

void CashRegisterButton::ApplyAmount(float amount) {
    currentFactor = amount;
    if (currentMaterial)
        currentMaterial->SetFloat(colorAmountPropertyName, amount);
}

// Colour, amount and position move together to the pressed state, hold, then move back together.
// With PressTime 0.05 and a hold of 0.1 the key is busy for 0.05 + 0.1 + 0.05 = 0.2 s, and then
// the callback comes.
void CashRegisterButton::Press(Color pressColor, float colorAmount, float holdTime,
                               Action<> onComplete) {
    const auto colour = [&](Color from, Color to) {
        auto motion = MakeMotion<ColorMotion>({PressTime, Linear::easeNone}, from, to);
        motion->onApply.Add(this, &CashRegisterButton::ApplyColor);
        return motion;
    };
    const auto amount = [&](float from, float to) {
        auto motion = MakeMotion<NumberMotion>({PressTime, Linear::easeNone}, from, to);
        motion->onApply.Add(this, &CashRegisterButton::ApplyAmount);
        return motion;
    };
    const Ref<SceneObject> key = GetObject();
    // The dip is measured from originPosition, not from where the key is now, so presses can't add
    // up.
    const auto pressIn = MakeGroup({
        colour(currentColor, pressColor),
        amount(currentFactor, colorAmount),
        MakeMotion<PositionMotion>({PressTime, Back::easeOut},
                                   originPosition + Vector3(0, 0, PressDepth), key, true),
    });
    const auto release = MakeGroup({
        colour(pressColor, defaultColor),
        amount(colorAmount, defaultFactor),
        MakeMotion<PositionMotion>({PressTime, Back::easeIn}, originPosition, key, true),
    });
    release->startDelay = holdTime;
    const auto press = MakeSequence({pressIn, release}, key);
    press->onComplete = std::move(onComplete);
    m_Motions->Add(press);
}

void CashRegisterButton::Pause() {
    if (m_Motions)
        m_Motions->Pause();
}

void CashRegisterButton::Resume() {
    if (m_Motions)
        m_Motions->Resume();
}

// The highlight must give the keys their default materials first, because each button takes the
// material it finds as the one to tint and restore. Otherwise a highlighted key would get its
// highlight back after the sale.
void CashRegisterInUseBehaviour::OnCreate() {
    cashRegister = GetObject()->GetComponent<CashRegister>();
    audioPlayer = GetObject()->GetComponent<AudioPlayer>();
    if (!cashRegister)
        return;
    std::vector<Ref<MeshRenderer>> keys;
    for (const Ref<SceneObject>& key : cashRegister->buttonObjects) {
        if (const Ref<MeshRenderer> renderer = key ? key->GetComponent<MeshRenderer>() : nullptr)
            keys.push_back(renderer);
    }
    if (cashRegister->selectionHighlight)
        cashRegister->selectionHighlight->SetMeshRendersToDefaultMaterial(keys);
    for (const Ref<SceneObject>& key : cashRegister->buttonObjects) {
        if (!key)
            continue;
        registerButtons.push_back(key->AddComponent<CashRegisterButton>());
        availableButtons.push_back(registerButtons.back());
    }
    // Beyond SoundGap, so the very first press makes a sound.
    audioPassedTime = 1;
    PressNext();
}

void CashRegisterInUseBehaviour::OnFrame() {
    if (isPaused)
        return;
    passedTime += Time::Delta();
    audioPassedTime += Time::Delta();
    if (passedTime >= waitTime)
        PressNext();
}

// With no key free it returns before the timers are reset, so the next frame tries again. A press
// lasts about 0.2 s and waits average 0.035 s, so around six keys are in use at once.
void CashRegisterInUseBehaviour::PressNext() {
    if (availableButtons.empty() || !cashRegister || cashRegister->pressColorCycle.empty())
        return;
    if (audioPassedTime > SoundGap) {
        if (audioPlayer)
            audioPlayer->PlayAudio(
                fmt::format("buttonPress{}", SoundChance::GetRange(1, KeySounds)),
                SoundChance::GetRange(0.4f, 0.5f));
        audioPassedTime = 0;
    }
    waitTime = RandomUtil::GetRange(0.02f, 0.05f);
    passedTime = 0;
    const Ref<CashRegisterButton> key = RandomUtil::GetValue(availableButtons);
    const std::vector<Color>& cycle = cashRegister->pressColorCycle;
    // Steps before use, so with three colours the first press takes index 1, then 2, then 0.
    pressColorIndex = (pressColorIndex + 1) % int(cycle.size());
    // At 0.7 toward white, pure red (1, 0, 0) becomes (1, 0.7, 0.7).
    const Color pressColor = Color::Lerp(cycle[pressColorIndex], Color::White, Whitening);
    key->Press(pressColor, ColorAmount, HoldTime,
               {this, [this, key] { availableButtons.push_back(key); }});
    // Off the free list until the callback puts it back, so a key isn't picked while its motions
    // still run.
    std::erase(availableButtons, key);
}

// Goes through the registered buttons, not the free ones, so keys caught in mid-press are restored
// too. OnAnimEventSaleStarted counts on this happening at once.
void CashRegisterInUseBehaviour::OnDestroy() {
    for (const Ref<CashRegisterButton>& key : registerButtons) {
        if (key)
            DestroyNow(key);
    }
}

// Reads the parents, so the bag must already hang under the customer and the shop when this runs.
void ShopppingBag::OnStart() {
    std::vector<Ref<Collider>> passThrough;
    if (const Ref<SceneEnvironment> environment =
            GetObject()->GetComponentInParent<SceneEnvironment>(Search::WithInactive)) {
        for (const Ref<RoomDoor>& door : environment->roomDoors) {
            if (door && door->wallCollider)
                passThrough.push_back(door->wallCollider);
        }
        if (environment->floorCollider)
            passThrough.push_back(environment->floorCollider);
    }
    // The customer who carries it is the nearest character above it.
    for (Ref<SceneObject> above = GetObject()->GetParent(); above; above = above->GetParent()) {
        if (above->GetTag() != GameTagName::CHARACTER)
            continue;
        if (const Ref<Collider> body = above->GetComponent<Collider>())
            passThrough.push_back(body);
        // Stops at the first character even without a collider, so one further up isn't taken for
        // the carrier.
        break;
    }
    SetIgnoreCollision(true, passThrough);
}

void ShopppingBag::OnLateFrame() {
    if (!m_IsPaused && followTransform)
        GetObject()->SetPosition(followTransform->GetPosition());
}

void ShopppingBag::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : currentColliders) {
        if (collider)
            collider->SetEnabled(value);
    }
}

void ShopppingBag::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& other : colliders) {
        for (const Ref<Collider>& own : currentColliders) {
            if (other && own)
                own->Ignore(other, value);
        }
    }
}

}
