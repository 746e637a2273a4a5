#pragma once

#include "engine/engine.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Text;
}

/// Setters for a piece that a game's template may leave out: each does nothing where the piece is
/// missing, so that a lean template still plays.
namespace Dudu::IfPresent {

void SetActive(const Ref<SceneObject>& object, bool value);
void SetAlpha(const Ref<CanvasGroup>& group, float alpha);
/// Neither takes presses nor holds the pointer back from what lies behind.
void StopTakingInput(const Ref<CanvasGroup>& group);
void SetText(const Ref<Text>& field, const std::string& text);
void SetTrigger(const Ref<Animator>& animator, const std::string& trigger);
void SetSpeed(const Ref<Animator>& animator, float speed);
/// A sound effect of the owner's own `AudioPlayer`, where it has one.
void PlayAudio(const Component& owner, std::string_view name, float volume = 1, float pitch = 1);

}
