#pragma once

#include "engine/engine.h"
#include "minigames/host/story/data/story_types.h"

namespace Engine {
class CanvasGroup;
}

namespace Decisions::Story {

/// One face of a figure.
class DialogueCharacterExpression : public Behaviour {
public:
    void FadeIn(float duration, float startDelay, Action<> onComplete = {});
    void FadeOut(float duration, float startDelay, Action<> onComplete = {});
    /// For expressions that show something of what has happened to their character.
    virtual void SetCondition(int condition, bool value) {}

private:
    void OnCreate() override;
    void FadeTo(float alpha, float duration, float startDelay, Action<> onComplete);

    Ref<CanvasGroup> canvasGroup;

    LUM_TYPE(DialogueCharacterExpression)
};

/// The figure of one character, with one expression at a time.
class DialogueCharacter : public Behaviour {
public:
    void SetType(int characterType) { type = characterType; }
    void SetExpression(StoryCharacterExpressionType expression);
    /// The new expression fades in over the old one.
    void TransitionExpression(StoryCharacterExpressionType expression);
    void RemoveExpression();
    void SetConditions(const std::vector<int>& conditionIds);
    void SetFacingSide(StoryCharacterFaceDirection value);

private:
    Ref<DialogueCharacterExpression> MakeExpression(StoryCharacterExpressionType expression);

    int type = 0;
    Ref<DialogueCharacterExpression> currentExpression;

    LUM_TYPE(DialogueCharacter)
};

/// Where a message shows its speaker.
class DialogueCharacterPortrait : public Behaviour {
public:
    void SetCharacter(int character);
    void RemoveCharacter();
    /// These two do nothing for the expression that is showing.
    void SetExpression(StoryCharacterExpressionType expression, const std::vector<int>& conditions);
    void TransitionExpression(StoryCharacterExpressionType expression,
                              const std::vector<int>& conditions);
    void Bounce(float startDelay);

private:
    void OnCreate() override;

    Ref<SceneObject> contentTransform;

    Ref<DialogueCharacter> dialogueCharacter;
    StoryCharacterExpressionType currentExpression = StoryCharacterExpressionType::NONE;
    Vector3 contentOriginScale = Vector3::One;

    LUM_TYPE(DialogueCharacterPortrait)
};

}
