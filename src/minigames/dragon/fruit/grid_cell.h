#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/dragon/fruit/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Material;
class SpriteRenderer;
}

namespace Dudu {
class Motion;
}

namespace FindingFruit {

class FindingFruitGrid;

enum class GridCellContentType { DEFAULT = 0, BOMB = 1 };
enum class GridCellEffectType { DEFAULT = 0, FLAME = 1, STAR = 2 };

/// What a cell shows: a fruit of one kind, or a rainbow bomb. Its `id` is the kind.
class GridCellContent : public Behaviour {
public:
    int id = 0;

    virtual void SetForegroundLayer() {}
    virtual void SetDefaultLayer() {}

    LUM_TYPE(GridCellContent)
};

/// A fruit, which may carry a flame or a star.
class GridCellFruitContent : public GridCellContent, public Dudu::IPauseable {
public:
    Ref<Template> StarEffectTemplate;
    Ref<Template> FlameEffectTemplate;
    Ref<Template> CollectedAnimationTemplate;
    Ref<Material> defaultMaterial;
    Ref<Material> pulseEffectMaterial;
    Ref<SpriteRenderer> contentRenderer;
    Ref<SceneObject> effectObject;

    void AddStarEffect();
    void AddFlameEffect();
    void RemoveEffect();
    void SetMaterialAsDefault();
    void SetMaterialAsPulseEffect();
    /// The fruit's pieces, where it is, not under the board.
    void PlayCollectedAnimation();
    void SetForegroundLayer() override;
    void SetDefaultLayer() override;
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void AddEffect(Ref<Template> effect);

    LUM_TYPE(GridCellFruitContent)
};

/// A rainbow bomb, which takes every fruit of the kind it is swapped with.
class GridCellBombContent : public GridCellContent {
public:
    Ref<Template> ActiveEffectTemplate;
    std::vector<Ref<SpriteRenderer>> contentRenderers;

    void SetForegroundLayer() override;
    void SetDefaultLayer() override;

private:
    void OnCreate() override;

    LUM_TYPE(GridCellBombContent)
};

/// Marks a fruit's flame effect.
class FruitFlameEffect : public Behaviour {
    LUM_TYPE(FruitFlameEffect)
};

/// Marks a fruit's star effect.
class FruitStarEffect : public Behaviour {
    LUM_TYPE(FruitStarEffect)
};

/// The jitter and glow of a fruit that a rainbow bomb is about to take.
class FruitChargingShake : public Behaviour, public Dudu::IPauseable {
public:
    struct ValueRange {
        float min = 0;
        float max = 0;

        LUM_RECORD(ValueRange)
    };

    ValueRange xRange{0, 0.05f};
    ValueRange yRange{0, 0.1f};
    ValueRange pulseRange{0.5f, 0.8f};
    float position = 0;
    float pulseSpeed = 0.3f;
    Vector3 originPosition;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<SpriteRenderer> m_Renderer;
    Ref<Material> m_Material;

    LUM_TYPE(FruitChargingShake)
};

/// The fruit and bomb templates of the board, by kind.
class FindingFruitTemplateManager : public Behaviour {
public:
    struct FruitTemplateItem {
        int id = 0;
        Ref<Template> Template;

        LUM_RECORD(FruitTemplateItem)
    };

    Ref<Template> BombTemplate;
    std::vector<FruitTemplateItem> fruitTemplates;

    static Ref<FindingFruitTemplateManager> Instance();
    static bool IsAvailable() { return bool(Instance()); }
    /// A kind without a template is a fault of the data, and throws.
    Ref<Template> GetFruitTemplate(int id) const;

private:
    void OnDestroy() override;

    LUM_TYPE(FindingFruitTemplateManager)
};

/// One cell of the fruit board: its slot and its fruit, the player's taps and drags turned into
/// the board's selection, the drag drawn as the fruit follows the finger, and the cell's falls,
/// moves and removal.
class FindingFruitGridCell : public Behaviour,
                             public Dudu::IPauseable,
                             public PressHandler,
                             public DragHandler {
public:
    Action<> onRemoved;
    Ref<Template> ArrowTemplate;
    Ref<Template> RainbowBombAppearEffectTemplate;
    GridCellContentType contentType = GridCellContentType::DEFAULT;
    GridCellEffectType effectType = GridCellEffectType::DEFAULT;
    GridCoord coord;
    Ref<GridCellContent> content;
    /// How far a drag goes before the neighbour is taken as the swap partner.
    float moveDragDistance = 0.3f;
    float snapDamping = 20;
    float moveDamping = 20;
    bool isDragging = false;
    /// A neighbour's drag holds this cell still.
    bool isMovementLocked = false;
    bool isInteractable = true;
    bool isRemoving = false;
    bool isDropping = false;
    bool isAvailable = true;
    bool isSelected = false;
    bool isHelpHighlighted = false;
    Vector3 dragPosition;
    Vector3 dragDirection;
    Ref<FindingFruitGridCell> swapCell;
    Ref<FindingFruitGrid> grid;

    /// Also moves the cell to the slot's place.
    void SetCoordPosition(GridCoord value);
    bool IsBomb() const { return contentType == GridCellContentType::BOMB; }
    bool HasFlameEffect() const { return effectType == GridCellEffectType::FLAME; }
    bool HasStarEffect() const { return effectType == GridCellEffectType::STAR; }
    bool IsSpecial() const { return IsBomb() || effectType != GridCellEffectType::DEFAULT; }
    bool HasContent() const { return bool(content); }
    int ContentId() const { return content ? content->id : 0; }
    Vector3 DragLocalPosition() const;
    /// The axis of the drag: along x when it is wider than tall.
    Vector3 DragDirection() const;
    float DragDirectionDistance() const;
    float DragDistance() const;

    void SetFruit(int kind);
    /// Keeps the effect type it had.
    void SetBomb();
    void AddStarEffect();
    void AddFlameEffect();
    void RemoveContent();
    void SetVisible(bool value);
    std::shared_ptr<Dudu::Motion> MoveTo(Vector3 position, float duration, float startDelay = 0,
                                         Action<> onComplete = {});
    std::shared_ptr<Dudu::Motion> MoveTo(GridCoord target, float duration, float startDelay = 0,
                                         Action<> onComplete = {});
    void Drop(Vector3 position, float startDelay = 0, Action<> onComplete = {});
    void Remove(float startDelay = 0, Action<> onStarted = {}, Action<> onComplete = {});
    void PlayCollectedAnimation();
    void SetSelected(bool value);
    void SetHelpHighlighted(bool value);
    void Bounce();
    void Shake();
    void PlayChargingShake();
    void StopChargingShake();
    void SetSwapTarget(Ref<FindingFruitGridCell> cell);
    void RemoveSwapTarget();
    void ResetDragPosition();
    /// The cell takes over the place where its fruit is drawn.
    void MoveToDragPosition();
    void Pause() override;
    void Resume() override;

    void OnPointerDown(const PointerEvent& pointer) override;
    bool PrepareDrag(const PointerEvent& pointer) override { return isInteractable; }
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void TakeDragPosition(const PointerEvent& pointer);
    void SetContent(Ref<Template> source);
    static void Follow(Ref<SceneObject> object, Vector3 target, float rate);

    LUM_TYPE(FindingFruitGridCell)
};

}
