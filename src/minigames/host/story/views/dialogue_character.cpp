/*
 * Shows a character's figure in a portrait and changes its face, either at once or with a short
 * fade. The portrait makes the figure from a template, the figure makes each expression as its own
 * child, and an expression fades through its canvas group. SetCharacter has to come before the
 * portrait's expression calls, since both work on the figure that it makes.
 */
#include "minigames/host/story/views/dialogue_character.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/host/story/views/story_motions.h"
#include "minigames/host/story/views/story_template_manager.h"

LUM_DESCRIBE(Decisions::Story::DialogueCharacterExpression, Engine::Behaviour)
LUM_DESCRIBE(Decisions::Story::DialogueCharacter, Engine::Behaviour)
LUM_DESCRIBE(Decisions::Story::DialogueCharacterPortrait, Engine::Behaviour,
             Fields(contentTransform))

namespace Decisions::Story {
namespace {

constexpr float TransitionSeconds = 0.15f;
constexpr Vector2 CharacterBounceSquash{0.9f, 1.05f};
constexpr float CharacterBounceSeconds = 2;

}

void DialogueCharacterExpression::OnCreate() {
    canvasGroup = GetOrAddComponent<CanvasGroup>();
}

void DialogueCharacterExpression::FadeIn(float duration, float startDelay, Action<> onComplete) {
    // Starts from fully transparent, whereas FadeOut starts from whatever alpha the face has at
    // that moment.
    canvasGroup->SetAlpha(0);
    FadeTo(1, duration, startDelay, std::move(onComplete));
}

void DialogueCharacterExpression::FadeOut(float duration, float startDelay, Action<> onComplete) {
    FadeTo(0, duration, startDelay, std::move(onComplete));
}

void DialogueCharacterExpression::FadeTo(float alpha, float duration, float startDelay,
                                         Action<> onComplete) {
    const auto fade = MotionUtil::Fade(canvasGroup, alpha, duration, startDelay);
    fade->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(fade);
}

Ref<DialogueCharacterExpression>
DialogueCharacter::MakeExpression(StoryCharacterExpressionType expression) {
    // The template depends on the figure's type as well as the expression, so SetType has to run
    // before the first face is made.
    return Instantiate<DialogueCharacterExpression>(
        StoryTemplateManager::Of(*this)->GetCharacterExpressionTemplate(type, expression),
        GetObject());
}

void DialogueCharacter::SetExpression(StoryCharacterExpressionType expression) {
    RemoveExpression();
    currentExpression = MakeExpression(expression);
}

void DialogueCharacter::TransitionExpression(StoryCharacterExpressionType expression) {
    // The new face is made before the old one is let go, and the old one stays opaque beneath it
    // for the 0.15 seconds of the fade, so the figure does not turn see-through. From here on
    // currentExpression is the new face, and the callback is what destroys the old one.
    const auto previous = std::exchange(currentExpression, MakeExpression(expression));
    currentExpression->FadeIn(TransitionSeconds, 0,
                              {previous, [previous] { Destroy(previous->GetObject()); }});
}

void DialogueCharacter::RemoveExpression() {
    // Emptying the field first makes a second call do nothing.
    if (const auto expression = std::exchange(currentExpression, {}))
        Destroy(expression->GetObject());
}

void DialogueCharacter::SetConditions(const std::vector<int>& conditionIds) {
    // Conditions go to the current face alone and are not remembered, so they must be passed again
    // after each change of expression, as the portrait does.
    for (const int id : conditionIds)
        currentExpression->SetCondition(id, true);
}

void DialogueCharacter::SetFacingSide(StoryCharacterFaceDirection value) {
    Vector3 scale = GetObject()->GetLocalScale();
    // A positive x scale faces left. Taking the absolute value first makes repeated calls
    // harmless: for RIGHT, both 1.2 and -1.2 give -1.2.
    scale.x = value == StoryCharacterFaceDirection::RIGHT ? -std::abs(scale.x) : std::abs(scale.x);
    GetObject()->SetLocalScale(scale);
}

void DialogueCharacterPortrait::OnCreate() {
    contentOriginScale = contentTransform->GetLocalScale();
}

void DialogueCharacterPortrait::SetCharacter(int character) {
    dialogueCharacter = Instantiate<DialogueCharacter>(
        StoryTemplateManager::Of(*this)->GetCharacter(character), contentTransform);
    // Must precede any expression, because MakeExpression looks templates up by this type.
    dialogueCharacter->SetType(character);
}

void DialogueCharacterPortrait::RemoveCharacter() {
    if (const auto figure = std::exchange(dialogueCharacter, {}))
        Destroy(figure->GetObject());
}

void DialogueCharacterPortrait::SetExpression(StoryCharacterExpressionType expression,
                                              const std::vector<int>& conditions) {
    // Stores the new expression and compares the old one in a single step. For an unchanged
    // expression the conditions are not passed on either.
    if (std::exchange(currentExpression, expression) == expression)
        return;
    dialogueCharacter->SetExpression(expression);
    dialogueCharacter->SetConditions(conditions);
}

void DialogueCharacterPortrait::TransitionExpression(StoryCharacterExpressionType expression,
                                                     const std::vector<int>& conditions) {
    if (std::exchange(currentExpression, expression) == expression)
        return;
    dialogueCharacter->TransitionExpression(expression);
    // The figure already holds the new face here, so the conditions reach that one and not the
    // face beneath it.
    dialogueCharacter->SetConditions(conditions);
}

void DialogueCharacterPortrait::Bounce(float startDelay) {
    // Only the content is squashed, so the portrait's own scale stays as it is. The scale kept in
    // OnCreate is the one given as the resting scale.
    MotionsOf(*this)->Add(MotionUtil::Wobble(contentTransform, CharacterBounceSquash,
                                             contentOriginScale, CharacterBounceSeconds,
                                             startDelay));
}

}
