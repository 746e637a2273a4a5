/*
 * Stands between game code and references that may be empty: the setters test the reference, pass
 * the value straight on and store nothing. They return nothing either, so a caller cannot tell
 * whether a piece was there. `PlayAudio` alone is not handed its piece but looks it up on the
 * owner at each call.
 */
#include "minigames/framework/util/if_present.h"

#include "engine/animation/animator/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"

namespace Dudu::IfPresent {

void SetActive(const Ref<SceneObject>& object, bool value) {
    if (object)
        object->SetActive(value);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

void StopTakingInput(const Ref<CanvasGroup>& group) {
    if (!group)
        return;
    group->SetInteractable(false);
    group->SetTakesPointer(false);
}

void SetText(const Ref<Text>& field, const std::string& text) {
    if (field)
        field->SetText(text);
}

void SetTrigger(const Ref<Animator>& animator, const std::string& trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

void SetSpeed(const Ref<Animator>& animator, float speed) {
    if (animator)
        animator->SetSpeed(speed);
}

void PlayAudio(const Component& owner, std::string_view name, float volume, float pitch) {
    // The layer is fixed to SFX, so music should not be started through here.
    if (const Ref<AudioPlayer> player = owner.GetComponent<AudioPlayer>())
        player->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

}
