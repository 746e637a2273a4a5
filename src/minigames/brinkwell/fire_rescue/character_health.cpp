/*
 * Keeps the character's health, its burning and the panel over its head. AddHealth and
 * RemoveHealth change the value, show and refresh the bar, then raise the events. Burning goes in
 * two steps: FireDamageStarted warns and arms a delay, and StartFireDamage then adds the damage
 * and the flames, until FireDamageEnded or SetFireBurnt stops it. The panel is shared through
 * info: GetInfo builds it when it is first needed, and RemoveInfo destroys it.
 */
#include "minigames/brinkwell/fire_rescue/character.h"

#include "engine/animation/animator/animator.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/brinkwell/fire_rescue/character_areas.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/extinguisher.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/highlights.h"
#include "minigames/brinkwell/fire_rescue/info_bars.h"
#include "minigames/brinkwell/fire_rescue/local_player.h"
#include "minigames/framework/util/component_extensions.h"

namespace Brinkwell::FireRescue {

using namespace Dudu;

namespace {

/// How much a fire hurts the character at each beat.
constexpr float FireDamageAmount = 1;
constexpr float DamagePulseDelay = 0.5f;
constexpr float BarPulseSpeedUp = 2;
constexpr float BarPulseSpeedDelay = 1;
constexpr float BarPulseSpeedSeconds = 1;
constexpr float BurntAmount = 0.8f;
constexpr float HealthBarSeconds = 3;
constexpr float FuelBarSeconds = 3;

}

// The bar is shown first because that builds the panel when there is none, and UpdateFuelBar does
// nothing without a panel.
void PlayerCharacter::OnExtinguisherFuelChanged() {
    ShowExtinguisherFuelBar(FuelBarSeconds);
    UpdateFuelBar();
}

// At full health nothing happens, and no event is raised. Otherwise the sum is capped: at 2.5 of
// 3, adding 1 gives 3. Listeners run last, so they read the new health.
void PlayerCharacter::AddHealth(float value) {
    if (health == healthTotal)
        return;
    health = std::min(health + value, healthTotal);
    ShowHealthBar();
    UpdateHealthBar();
    onHealthChanged();
    onHealthAdded();
}

// A damage factor of 0 makes the character immune, with no bar and no events. With a factor of
// 0.5, a value of 1 takes health from 2 to 1.5. The floor is exactly 0, which is why the equality
// test above can stop further damage from raising the events again.
void PlayerCharacter::RemoveHealth(float value) {
    if (health == 0 || healthDamageFactor == 0)
        return;
    health = std::max(health - healthDamageFactor * value, 0.0f);
    ShowHealthBar();
    UpdateHealthBar();
    onHealthChanged();
    onHealthRemoved();
}

// Only the warning pulse starts here; the damage waits for the delay. The pulse goes back to speed
// 1 because StartFireDamage asks for a faster one. The delay carries DamageStartId so that the two
// ending methods can cancel it.
void PlayerCharacter::FireDamageStarted() {
    if (fireDamageHighlight) {
        fireDamageHighlight->updateSpeed = 1;
        fireDamageHighlight->StartPulse(DamagePulseDelay);
    }
    ComponentExtensions::DelayCallback(this, DamageStartId, GameConstants::fireDamageStartDelayTime,
                                       {this, &PlayerCharacter::StartFireDamage});
}

void PlayerCharacter::StartFireDamage() {
    const Ref<SceneObjectFireDamage> damage =
        GetObject()->GetOrAddComponent<SceneObjectFireDamage>();
    damage->damageAmount = FireDamageAmount;
    // The test of fireObject keeps a repeated start from stacking a second set of flames on the
    // character.
    if (FireTemplate && !fireObject) {
        fireObject = Instantiate(FireTemplate, GetObject());
        if (const Ref<MeshRendererFireEffect> effect =
                fireObject->GetComponent<MeshRendererFireEffect>()) {
            effect->skinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
            effect->isSkinned = true;
        }
    }
    if (fireDamageHighlight)
        fireDamageHighlight->SetSpeedUpdate(BarPulseSpeedUp, BarPulseSpeedDelay,
                                            BarPulseSpeedSeconds);
}

void PlayerCharacter::FireDamageEnded() {
    // The delay is stopped first, or a fire that ended early could still start its damage
    // afterwards.
    ComponentExtensions::StopDelayCallback(this, DamageStartId);
    if (fireDamageHighlight) {
        fireDamageHighlight->StopSpeedUpdate();
        fireDamageHighlight->StopPulse(0);
    }
    ComponentExtensions::RemoveComponent<SceneObjectFireDamage>(this);
    // The field is emptied before the flames are gone, so a new burn can make its own while the
    // old ones die out. Flames with an effect stop emitting and remove themselves when done;
    // others are destroyed at once.
    if (const Ref<SceneObject> flames = std::exchange(fireObject, {})) {
        if (const Ref<MeshRendererFireEffect> effect =
                flames->GetComponent<MeshRendererFireEffect>()) {
            effect->SetEmissionEnabled(false);
            effect->destroyOnDone = true;
        } else {
            Destroy(flames);
        }
    }
}

// The final burnt look: damage and pulse stop, the materials are blackened and the panel goes
// without a fade. Unlike FireDamageEnded, it does not touch fireObject.
void PlayerCharacter::SetFireBurnt() {
    ComponentExtensions::StopDelayCallback(this, DamageStartId);
    if (fireDamageHighlight)
        fireDamageHighlight->EndPulse();
    ComponentExtensions::RemoveComponent<SceneObjectFireDamage>(this);
    for (const Ref<Material>& material : m_MeshMaterials) {
        material->SetColor(MaterialPropertyName::replaceColor, Color::Black);
        material->SetFloat(MaterialPropertyName::replaceColorAmount, BurntAmount);
    }
    RemoveInfo();
    SetInActiveState();
}

// Without a game manager the panel is created with no parent. The bars take their current values
// before they are hidden, so their first showing is already right.
Ref<PlayerCharacterInfo> PlayerCharacter::GetInfo() {
    if (info)
        return info;
    const Ref<SceneObject> canvas = FireRescueGameManager::IsAvailable()
                                        ? FireRescueGameManager::Instance()->canvasOverlayTransform
                                        : Ref<SceneObject>();
    info = Instantiate<PlayerCharacterInfo>(InfoTemplate, canvas);
    info->targetTransform = GetObject();
    info->targetOffset = Vector3::Up * InfoRise;
    if (info->healthBar) {
        info->healthBar->SetCurrent(HealthAmount());
        info->healthBar->SetVisible(false);
    }
    if (info->extinguisherFuelBar) {
        if (const Ref<Extinguisher> extinguisher = CarriedExtinguisher())
            info->extinguisherFuelBar->SetCurrent(extinguisher->fuel);
        info->extinguisherFuelBar->SetVisible(false);
    }
    // This leaves isShown false and the alpha at 0, so a following Show fades in instead of
    // returning early.
    info->SetVisible(false);
    return info;
}

Ref<PlayerCharacterInfo> PlayerCharacter::ShowInfo(float startDelay) {
    const Ref<PlayerCharacterInfo> panel = GetInfo();
    panel->Show(startDelay);
    return panel;
}

// The panel is destroyed once the fade is over, and the next ShowInfo builds a new one.
void PlayerCharacter::HideInfo(float startDelay) {
    if (info)
        info->Hide(startDelay, {this, &PlayerCharacter::RemoveInfo});
}

void PlayerCharacter::RemoveInfo() {
    if (const Ref<PlayerCharacterInfo> panel = std::exchange(info, {}))
        Destroy(panel->GetObject());
}

void PlayerCharacter::SetInfoVisible(bool value) {
    if (info)
        info->SetVisible(value);
}

void PlayerCharacter::ShowHealthBar() {
    const Ref<PlayerCharacterInfo> panel = ShowInfo(0);
    if (const Ref<InfoBar> bar = panel->healthBar) {
        bar->SetVisible(true);
        // Only the bar is put away after three seconds; the panel around it stays shown.
        bar->Hide(HealthBarSeconds);
    }
}

// The delay counts until the bar hides, not until it appears.
void PlayerCharacter::ShowExtinguisherFuelBar(float startDelay) {
    const Ref<PlayerCharacterInfo> panel = ShowInfo(0);
    if (const Ref<ExtinguisherFuelBar> bar = panel->extinguisherFuelBar) {
        bar->SetVisible(true);
        bar->Hide(startDelay);
    }
}

// Skipping the update without a panel loses nothing, since GetInfo reads the current health when
// it builds one.
void PlayerCharacter::UpdateHealthBar() {
    if (info && info->healthBar)
        info->healthBar->SetCurrent(HealthAmount());
}

void PlayerCharacter::UpdateFuelBar() {
    const Ref<Extinguisher> extinguisher = CarriedExtinguisher();
    if (!info || !info->extinguisherFuelBar || !extinguisher)
        return;
    info->extinguisherFuelBar->SetCurrent(extinguisher->fuel);
    info->extinguisherFuelBar->SetEmptyMessageVisible(extinguisher->IsFuelEmpty());
}

}
