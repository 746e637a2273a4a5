#pragma once

#include "engine/base/math/curve.h"
#include "minigames/missions/codebreak/codebreak_data.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
class Text;
}

namespace Dudu {
class MotionManager;
}

namespace Dudu::Codebreak {

enum class CodeSlotSymbolType { TEXT = 0, IMAGE = 1 };
enum class CodeEntryState { DEFAULT = 0, ENTRY_ATTEMPTED = 1, WRONG = 2, COMPLETE = 3 };

/// The layers that a slot shows in one state.
struct LayerStateReference {
    CodeEntryState option = CodeEntryState::DEFAULT;
    Ref<SceneObject> backgroundObject;
    Ref<SceneObject> borderObject;
    Ref<SceneObject> overlayObject;

    LUM_RECORD(LayerStateReference)
};

/// The plain letter of a slot whose letter is placed.
class CodeEntryLabel : public Behaviour {
public:
    Ref<Text> labelText;

    std::string GetLabelText() const;
    void SetLabelText(std::string text);
    void SetLabelColor(Color color);

private:
    LUM_TYPE(CodeEntryLabel)
};

/// One character of the coded phrase: its code until its letter is placed, then the letter.
class CodeEntrySlot : public Behaviour {
public:
    Ref<Template> WrongEffectTemplate;
    Ref<Template> CorrectEffectTemplate;
    Ref<Template> InputLabelTemplate;
    Ref<Template> HighlightPulseTemplate;
    CodeSlotSymbolType symbolType = CodeSlotSymbolType::TEXT;
    CodeEntryState currentState = CodeEntryState::DEFAULT;
    /// The character that it stands for, in capitals.
    std::string desiredLetter;
    Ref<Text> symbolTextField;
    Ref<SceneObject> symbolIconObject;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> backgroundObject;
    Ref<SceneObject> borderObject;
    Ref<SceneObject> overlayObject;
    std::vector<LayerStateReference> layerStateReferences;
    /// Set once its letter is placed: nothing changes it after.
    bool isStatedLocked = false;

    bool IsImageSymbol() const { return symbolType == CodeSlotSymbolType::IMAGE; }
    bool IsCompleted() const { return currentState == CodeEntryState::COMPLETE; }
    bool IsAvailable() const { return !IsCompleted(); }

    void SetState(CodeEntryState value);
    void SetHighlighted(bool isHighlighted);
    void SetIsAvailable() { SetState(CodeEntryState::DEFAULT); }
    void SetIsCompleted();
    void SetSymbolIcon(int codeIndex, Color symbolColor);
    void SetSymbolText(const std::string& codeValue);
    void StopAllAnimation();
    void PlayPlacedEffect(Action<> onComplete);
    void PlayWrongEffect(Action<> onComplete);
    void PlayTargetPulseEffect();
    void StopTargetPulseEffect();

private:
    Ref<MotionManager> GetMotions() const;
    const LayerStateReference& LayersOf(CodeEntryState state) const;

    Ref<SceneObject> m_TargetPulse;

    LUM_TYPE(CodeEntrySlot)
};

/// The coded phrase: a slot a character, in words wrapped into centred lines, scrolling when it is
/// taller than the board or scaled down to show it all.
class CodeEntryArea : public Behaviour {
public:
    Ref<Template> ContainerTemplate;
    Ref<Template> SlotTemplate;
    Ref<RectTransform> containerTransform;
    Vector2 letterSize = {120, 160};
    float letterSpacing = 20;
    float wordSpacing = 20;
    float lineSpacing = 20;
    /// Room below the last line.
    float containerPadding = 100;
    std::vector<Ref<CodeEntrySlot>> slots;

    void SetWords(const std::vector<std::string>& words, const std::vector<std::string>& codes,
                  const std::map<std::string, Color>& colorMap,
                  CodebreakPhraseSymbolType symbolType);
    void Invalidate();
    void InvalidateScroll();
    void ResetScroll();
    void SetViewShowAll();
    void SetViewScrollable();
    bool CanScroll() const;

    void SetSlotsHighlighted(bool isHighlighted);
    void SetSlotsHighlighted(const std::string& letter);
    std::vector<Ref<CodeEntrySlot>> SetLetterComplete(const std::string& letter);
    void SetEntryAttemptedState(const std::vector<std::string>& letters);
    void SetDefaultState(const std::vector<std::string>& letters);
    void SetWrongState(const std::vector<std::string>& letters);
    void SetInteractionEnabled(bool isEnabled);
    int ContainsLabelsCount(const std::vector<std::string>& labels) const;
    std::vector<std::string> RemainingLetters() const;
    bool IsCompleted() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateFrame() override;
    Ref<RectTransform> MakeContainer(std::string name, Ref<SceneObject> parent) const;
    void SetStateOf(const std::vector<std::string>& letters, CodeEntryState state);
    void SetBoardHeightOffset(float offset);
    void RequestLayout() { m_NeedsLayout = true; }

    std::vector<Ref<RectTransform>> m_Words;
    std::vector<Ref<RectTransform>> m_Lines;
    Ref<ScrollView> m_ScrollView;
    bool m_NeedsLayout = false;

    LUM_TYPE(CodeEntryArea)
};

/// Destroys the broken tile's pieces when they are done, and says so with its sound.
class CodebreakDestroyTileAnimation : public Behaviour {
public:
    float passedTime = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CodebreakDestroyTileAnimation)
};

/// One piece of a broken tile, which flies away from the tile's middle, spins and fades.
class CodebreakBrokenTilePart : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Vector3 movementDirection;
    Vector3 spinSpeed;
    Vector3 scaleSpeed;
    float moveSpeed = 0;
    float startDelay = 0;
    float lifeTime = 0;
    float passedTime = 0;
    Curve fadeOutCurve;

private:
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(CodebreakBrokenTilePart)
};

/// Makes a slot's target glow gently, for the training.
class CodebreakEntryTargetEffect : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    float minAlpha = 0.8f;
    float alphaOffset = 0.2f;
    float position = 0;
    float pulseSpeed = 10;

private:
    void OnFrame() override;

    LUM_TYPE(CodebreakEntryTargetEffect)
};

}
