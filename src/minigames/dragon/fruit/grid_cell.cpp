/*
 * Runs one piece of the board: what it shows, how it moves and how the pointer handles it. The
 * cell object marks the place, and its content, a fruit or a bomb made from a template, is a child
 * that shifts during a drag while the cell itself stays put. Pointer events record the drag and
 * fill the grid's two selection slots; the frame update then turns the drag into offsets for the
 * cell and its neighbour. Once both slots are filled, the grid is asked to swap them. Moves, falls
 * and shrinking run as motions on the cell's MotionManager and report back through actions.
 */
#include "minigames/dragon/fruit/grid_cell.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE_ENUM(FindingFruit::GridCellContentType, DEFAULT, BOMB)
LUM_DESCRIBE_ENUM(FindingFruit::GridCellEffectType, DEFAULT, FLAME, STAR)
LUM_DESCRIBE(FindingFruit::GridCellContent, Engine::Behaviour, Fields(id))
LUM_DESCRIBE(FindingFruit::GridCellFruitContent, FindingFruit::GridCellContent,
             Fields(StarEffectTemplate, FlameEffectTemplate, CollectedAnimationTemplate,
                    defaultMaterial, pulseEffectMaterial, contentRenderer))
LUM_DESCRIBE(FindingFruit::GridCellBombContent, FindingFruit::GridCellContent,
             Fields(ActiveEffectTemplate, contentRenderers))
LUM_DESCRIBE(FindingFruit::FruitFlameEffect, Engine::Behaviour)
LUM_DESCRIBE(FindingFruit::FruitStarEffect, Engine::Behaviour)
LUM_DESCRIBE_RECORD(FindingFruit::FruitChargingShake::ValueRange, Fields(min, max))
LUM_DESCRIBE(FindingFruit::FruitChargingShake, Engine::Behaviour,
             Fields(xRange, yRange, pulseRange, pulseSpeed))
LUM_DESCRIBE_RECORD(FindingFruit::FindingFruitTemplateManager::FruitTemplateItem,
                    Fields(id, Template))
LUM_DESCRIBE(FindingFruit::FindingFruitTemplateManager, Engine::Behaviour,
             Fields(BombTemplate, fruitTemplates))
LUM_DESCRIBE(FindingFruit::FindingFruitGridCell, Engine::Behaviour,
             Fields(ArrowTemplate, RainbowBombAppearEffectTemplate, moveDragDistance, snapDamping,
                    moveDamping),
             Watched(contentType, effectType, coord, isDragging, isMovementLocked, isInteractable,
                     isRemoving, isDropping, isAvailable, isSelected, isHelpHighlighted))

namespace FindingFruit {
namespace {

using namespace Dudu;
using GameConstants::cellSize;

constexpr int ContentSortingOrder = 100;
constexpr float DropSeconds = 0.25f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float ShrinkScale = 0.1f;
constexpr float SelectSeconds = 0.2f;
constexpr float SelectedScale = 1.1f;
// The material property that FruitChargingShake drives; the pulse material has to have it under
// this name for the pulse to show.
constexpr char ChargingStrength[] = "_AddStrength";

// Filled by the first call of Instance() and emptied when that manager is destroyed, so a later
// call searches again.
Ref<FindingFruitTemplateManager> s_Templates;

// Zero counts as positive, so the result is never 0; DragDirection() relies on this to give a real
// direction.
float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

float RandomSign() {
    return Random::Value() < 0.5f ? -1.f : 1.f;
}

// One manager per object, made on first use. Motions of the content are added to the cell's
// manager as well, so pausing that one holds them all.
Ref<MotionManager> Driver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

}

void GridCellFruitContent::OnCreate() {
    if (contentRenderer)
        contentRenderer->SetMasking(Masking::Inside);
}

// A fruit carries one effect at a time: the earlier one goes first, even when `effect` is empty
// and nothing takes its place.
void GridCellFruitContent::AddEffect(Ref<Template> effect) {
    RemoveEffect();
    if (effect)
        effectObject = Instantiate(effect, GetObject());
}

void GridCellFruitContent::AddStarEffect() {
    AddEffect(StarEffectTemplate);
}
void GridCellFruitContent::AddFlameEffect() {
    AddEffect(FlameEffectTemplate);
}

void GridCellFruitContent::RemoveEffect() {
    if (effectObject)
        Destroy(effectObject);
    effectObject = {};
}

void GridCellFruitContent::SetMaterialAsDefault() {
    if (contentRenderer)
        contentRenderer->SetMaterial(defaultMaterial);
}

void GridCellFruitContent::SetMaterialAsPulseEffect() {
    if (contentRenderer)
        contentRenderer->SetMaterial(pulseEffectMaterial);
}

// The pieces are made without a parent, because the cell is destroyed at the end of its shrinking
// and would take them along.
void GridCellFruitContent::PlayCollectedAnimation() {
    if (!CollectedAnimationTemplate)
        return;
    const Ref<SceneObject> pieces = Instantiate(CollectedAnimationTemplate);
    pieces->SetPosition(GetObject()->GetPosition());
    pieces->SetRotation(Quaternion::Identity);
}

// Only the layer differs from SetDefaultLayer(); the order within it is the same. A dragged fruit
// is lifted this way above those it passes.
void GridCellFruitContent::SetForegroundLayer() {
    if (contentRenderer) {
        contentRenderer->SetSortingLayer(SortingLayer::Foreground);
        contentRenderer->SetSortingOrder(ContentSortingOrder);
    }
}

void GridCellFruitContent::SetDefaultLayer() {
    if (contentRenderer) {
        contentRenderer->SetSortingLayer(SortingLayer::Default);
        contentRenderer->SetSortingOrder(ContentSortingOrder);
    }
}

void GridCellFruitContent::Pause() {
    for (const Ref<Particles>& particles : GetObject()->GetComponentsInChildren<Particles>())
        particles->Pause();
}

void GridCellFruitContent::Resume() {
    for (const Ref<Particles>& particles : GetObject()->GetComponentsInChildren<Particles>())
        particles->Play();
}

void GridCellBombContent::OnCreate() {
    if (ActiveEffectTemplate)
        Instantiate(ActiveEffectTemplate, GetObject());
    for (const Ref<SpriteRenderer>& renderer : contentRenderers)
        renderer->SetMasking(Masking::Inside);
}

void GridCellBombContent::SetForegroundLayer() {
    for (const Ref<SpriteRenderer>& renderer : contentRenderers) {
        renderer->SetSortingLayer(SortingLayer::Foreground);
        renderer->SetSortingOrder(ContentSortingOrder);
    }
}

void GridCellBombContent::SetDefaultLayer() {
    for (const Ref<SpriteRenderer>& renderer : contentRenderers) {
        renderer->SetSortingLayer(SortingLayer::Default);
        renderer->SetSortingOrder(ContentSortingOrder);
    }
}

// Takes the material that the renderer has at this moment, so the pulse material must be set
// before this component is added.
void FruitChargingShake::OnCreate() {
    m_Renderer = GetObject()->GetComponentInChildren<SpriteRenderer>();
    if (m_Renderer)
        m_Material = m_Renderer->GetMaterial();
    originPosition = GetObject()->GetLocalPosition();
}

void FruitChargingShake::OnFrame() {
    // The phase of the pulse in radians, so pulseSpeed is radians per second: at 6.28 one wave
    // takes about a second.
    position += pulseSpeed * Time::Delta();
    // Each frame starts from originPosition and not from the last place, so the shake can't drift.
    // The range gives the size of the offset and the sign is drawn apart: an xRange of 2 to 3
    // gives -3 to -2 or 2 to 3, never a value near 0.
    GetObject()->SetLocalPosition(originPosition +
                                  Vector3{Random::Range(xRange.min, xRange.max) * RandomSign(),
                                          Random::Range(yRange.min, yRange.max) * RandomSign(), 0});
    if (m_Material && m_Renderer) {
        m_Material->SetFloat(ChargingStrength, pulseRange.min + (pulseRange.max - pulseRange.min) *
                                                                    std::cos(position));
        m_Renderer->SetMaterial(m_Material);
    }
}

// Puts the fruit back in its place when only the shake ends; an object that is itself going is
// left alone.
void FruitChargingShake::OnDestroy() {
    if (!GetObject()->IsDoomed())
        GetObject()->SetLocalPosition(originPosition);
}

Ref<FindingFruitTemplateManager> FindingFruitTemplateManager::Instance() {
    if (!s_Templates)
        s_Templates = FindComponent<FindingFruitTemplateManager>();
    return s_Templates;
}

void FindingFruitTemplateManager::OnDestroy() {
    // Another manager may be the remembered one, and its entry has to stay.
    if (s_Templates == Ref<FindingFruitTemplateManager>(this))
        s_Templates = {};
}

// Throws std::out_of_range for a kind that has no entry; with two entries of one id, the first is
// used.
Ref<Template> FindingFruitTemplateManager::GetFruitTemplate(int id) const {
    const auto item = std::ranges::find(fruitTemplates, id, &FruitTemplateItem::id);
    if (item == fruitTemplates.end())
        throw std::out_of_range(fmt::format("The fruit game has no fruit of kind {}", id));
    return item->Template;
}

void FindingFruitGridCell::OnCreate() {
    // Inactive parents are searched too, so a cell made on a hidden board still finds it.
    grid = GetObject()->GetComponentInParent<FindingFruitGrid>(Search::WithInactive);
}

// Jumps to the slot without a motion. The board's map is not changed here, so the caller has to
// keep it in step with `coord`.
void FindingFruitGridCell::SetCoordPosition(GridCoord value) {
    coord = value;
    GetObject()->SetLocalPosition(FindingFruitUtil::GetPosition(value));
}

// The pointer relative to the cell's own centre. Since a drag shifts the content and not the cell,
// this origin holds still throughout.
Vector3 FindingFruitGridCell::DragLocalPosition() const {
    return GetObject()->InverseTransformPoint(dragPosition);
}

// The longer axis wins and a tie goes to the vertical: (30, -12) gives (1, 0, 0), and (5, -5)
// gives (0, -1, 0). The result is never zero, which leaves a zero dragDirection free to mean that
// no axis is chosen yet.
Vector3 FindingFruitGridCell::DragDirection() const {
    const Vector3 local = DragLocalPosition();
    if (std::abs(local.x) > std::abs(local.y))
        return {Sign(local.x), 0, 0};
    return {0, Sign(local.y), 0};
}

// Measured along the chosen axis alone, so sideways wandering of the pointer doesn't count. Ends
// at one cell, the farthest a fruit can be dragged.
float FindingFruitGridCell::DragDirectionDistance() const {
    const Vector3 local = DragLocalPosition();
    return std::clamp(dragDirection.x != 0 ? std::abs(local.x) : std::abs(local.y), 0.f, cellSize);
}

float FindingFruitGridCell::DragDistance() const {
    const Vector3 local = DragLocalPosition();
    return std::clamp(std::max(std::abs(local.x), std::abs(local.y)), 0.f, cellSize);
}

// Doesn't remove the content it replaces; callers run RemoveContent() first, or the old object
// would stay under the cell. The content starts at the cell's centre, as its local position is the
// drag offset.
void FindingFruitGridCell::SetContent(Ref<Template> source) {
    const auto made = Instantiate<GridCellContent>(source, GetObject());
    made->GetObject()->SetLocalPosition({});
    content = made;
}

// `kind` must be known to the template manager, as GetFruitTemplate() throws otherwise.
void FindingFruitGridCell::SetFruit(int kind) {
    RemoveContent();
    contentType = GridCellContentType::DEFAULT;
    SetContent(FindingFruitTemplateManager::Instance()->GetFruitTemplate(kind));
}

void FindingFruitGridCell::SetBomb() {
    if (IsBomb())
        return;
    RemoveContent();
    contentType = GridCellContentType::BOMB;
    SetContent(FindingFruitTemplateManager::Instance()->BombTemplate);
    if (RainbowBombAppearEffectTemplate)
        Instantiate(RainbowBombAppearEffectTemplate, GetObject());
}

void FindingFruitGridCell::AddStarEffect() {
    if (HasStarEffect())
        return;
    // A bomb's content is no fruit, so the cast gives nothing and effectType stays as it was.
    if (const Ref<GridCellFruitContent> fruit = content.As<GridCellFruitContent>()) {
        effectType = GridCellEffectType::STAR;
        fruit->AddStarEffect();
    }
}

void FindingFruitGridCell::AddFlameEffect() {
    if (HasFlameEffect())
        return;
    if (const Ref<GridCellFruitContent> fruit = content.As<GridCellFruitContent>()) {
        effectType = GridCellEffectType::FLAME;
        fruit->AddFlameEffect();
    }
}

void FindingFruitGridCell::RemoveContent() {
    if (content)
        Destroy(content->GetObject());
    content = {};
}

void FindingFruitGridCell::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

std::shared_ptr<Motion> FindingFruitGridCell::MoveTo(Vector3 position, float duration,
                                                     float startDelay, Action<> onComplete) {
    const Ref<SceneObject> self = GetObject();
    // The time shrinks with the distance, so a fruit already dragged most of the way doesn't crawl
    // through the rest: a quarter of a cell left takes a quarter of `duration`. One cell or more
    // takes all of it.
    const float share =
        std::clamp((self->GetLocalPosition() - position).Length() / cellSize, 0.f, 1.f);
    const auto move = MakeMotion<PositionMotion>({duration * share, Quadratic::easeOut, startDelay},
                                                 position, self, true);
    move->onComplete = std::move(onComplete);
    Driver(self)->Add(move);
    return move;
}

std::shared_ptr<Motion> FindingFruitGridCell::MoveTo(GridCoord target, float duration,
                                                     float startDelay, Action<> onComplete) {
    return MoveTo(FindingFruitUtil::GetPosition(target), duration, startDelay,
                  std::move(onComplete));
}

// Unlike MoveTo(), a fall takes the same time over any distance. The cell is unavailable from the
// call on, the start delay included.
void FindingFruitGridCell::Drop(Vector3 position, float startDelay, Action<> onComplete) {
    isDropping = true;
    isAvailable = false;
    const auto fall = MakeMotion<PositionMotion>({DropSeconds, Quadratic::easeOut, startDelay},
                                                 position, GetObject(), true);
    fall->onComplete = {this, [this, onComplete] {
                            // The flags change before the callback, so that it finds the cell
                            // landed and available.
                            isDropping = false;
                            isAvailable = true;
                            onComplete();
                        }};
    Driver(GetObject())->Add(fall);
}

// The cell is marked at once, before the delay runs, while the object lives on until the shrinking
// ends.
void FindingFruitGridCell::Remove(float startDelay, Action<> onStarted, Action<> onComplete) {
    isAvailable = false;
    isRemoving = true;
    PlayCollectedAnimation();
    const auto shrink = MakeMotion<ScaleMotion>({ShrinkSeconds, Quadratic::easeOut, startDelay},
                                                Vector3::One * ShrinkScale, GetObject());
    shrink->onStart = std::move(onStarted);
    shrink->onComplete = {this, [this, onComplete] {
                              // Copied because the action may be RemoveSwapTarget() of a dragged
                              // neighbour, which empties this cell's onRemoved while it is
                              // running.
                              const Action<> removed = onRemoved;
                              Destroy(GetObject());
                              onComplete();
                              removed();
                          }};
    Driver(GetObject())->Add(shrink);
}

void FindingFruitGridCell::PlayCollectedAnimation() {
    if (const Ref<GridCellFruitContent> fruit = content.As<GridCellFruitContent>())
        fruit->PlayCollectedAnimation();
}

void FindingFruitGridCell::SetSelected(bool value) {
    if (isSelected == value)
        return;
    isSelected = value;
    if (const Ref<SceneObject> marker = GetObject()->FindChild("Selection"))
        marker->SetActive(value);
    if (!content)
        return;
    // The content is scaled and not the cell, whose own scale belongs to Bounce() and Remove().
    const Ref<SceneObject> shown = content->GetObject();
    if (value) {
        shown->SetLocalScale(Vector3::One);
        Driver(GetObject())
            ->Add(MakeMotion<ScaleMotion>({SelectSeconds, Elastic::easeOut},
                                          Vector3::One * SelectedScale, shown));
    } else {
        Driver(GetObject())
            ->Add(
                MakeMotion<ScaleMotion>({SelectSeconds, Quadratic::easeOut}, Vector3::One, shown));
    }
}

void FindingFruitGridCell::SetHelpHighlighted(bool value) {
    if (isHelpHighlighted == value)
        return;
    isHelpHighlighted = value;
    if (value) {
        // No reference to the arrow is kept; the name given here is how it is found again for
        // removal.
        if (ArrowTemplate)
            Instantiate(ArrowTemplate, GetObject())->SetName("Help Arrow");
    } else if (const Ref<SceneObject> arrow = GetObject()->FindChild("Help Arrow")) {
        Destroy(arrow);
    }
}

void FindingFruitGridCell::Bounce() {
    // Back to full size first, so a bounce begun during another doesn't start from a half-scaled
    // cell.
    GetObject()->SetLocalScale(Vector3::One);
    Driver(GetObject())->Add(MotionUtil::ScaleBounce(0.2f, 0.15f, 0.1f, GetObject()));
}

void FindingFruitGridCell::Shake() {
    if (!content)
        return;
    content->GetObject()->SetLocalRotation(Quaternion::Identity);
    Driver(GetObject())->Add(MotionUtil::Shake(10, 0.15f, 3, content->GetObject()));
}

// Does nothing for a bomb or for a fruit that is already shaking.
void FindingFruitGridCell::PlayChargingShake() {
    const Ref<GridCellFruitContent> fruit = content.As<GridCellFruitContent>();
    if (!fruit || fruit->GetComponent<FruitChargingShake>())
        return;
    // Has to come before the shake is added, because the shake picks up the renderer's material
    // when it is created.
    fruit->SetMaterialAsPulseEffect();
    fruit->GetObject()->AddComponent<FruitChargingShake>();
}

void FindingFruitGridCell::StopChargingShake() {
    const Ref<GridCellFruitContent> fruit = content.As<GridCellFruitContent>();
    if (!fruit)
        return;
    if (const Ref<FruitChargingShake> shake = fruit->GetComponent<FruitChargingShake>()) {
        // The shake sets its own material on the renderer every frame, so it must be gone before
        // the default one returns. Its OnDestroy() also puts the fruit back in place.
        DestroyNow(shake);
        fruit->SetMaterialAsDefault();
    }
}

// Ties the dragged cell to the neighbour it would change places with. The former neighbour is let
// go first, which frees the second selection slot for the new one. `cell` must not be empty when
// it differs from the current target.
void FindingFruitGridCell::SetSwapTarget(Ref<FindingFruitGridCell> cell) {
    if (swapCell == cell)
        return;
    RemoveSwapTarget();
    // Stops the neighbour's own OnFrame(), which would otherwise pull its content back to the
    // centre while this cell pushes it aside.
    cell->isMovementLocked = true;
    if (grid)
        grid->SetSelectionAt(1, cell);
    // Should the neighbour be removed during the drag, this lets go of it.
    cell->onRemoved = {this, &FindingFruitGridCell::RemoveSwapTarget};
    swapCell = cell;
}

void FindingFruitGridCell::RemoveSwapTarget() {
    if (!swapCell)
        return;
    swapCell->isMovementLocked = false;
    // The slot may have been cleared or given to another cell since, and then it isn't this cell's
    // to empty.
    if (grid && grid->GetSelectionAt(1) == swapCell)
        grid->ClearSelectionAt(1);
    swapCell->onRemoved = {};
    swapCell = {};
}

void FindingFruitGridCell::ResetDragPosition() {
    if (content)
        content->GetObject()->SetLocalPosition({});
}

// Moves the cell to where its content is drawn and sets the content's offset to zero, so nothing
// jumps on screen and a following swap motion starts from the dragged place.
void FindingFruitGridCell::MoveToDragPosition() {
    if (!content)
        return;
    const Ref<SceneObject> self = GetObject();
    self->SetLocalPosition(self->GetLocalPosition() + content->GetObject()->GetLocalPosition());
    content->GetObject()->SetLocalPosition({});
}

void FindingFruitGridCell::Pause() {
    Driver(GetObject())->Pause();
}
void FindingFruitGridCell::Resume() {
    Driver(GetObject())->Resume();
}

// Without a main camera the last position stays in use.
void FindingFruitGridCell::TakeDragPosition(const PointerEvent& pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // The point under the pointer, brought to the cell's depth along the camera's ray.
    dragPosition = camera->ScreenToWorldPoint(
        {pointer.position.x, pointer.position.y,
         GetObject()->GetPosition().z - camera->GetObject()->GetPosition().z});
}

void FindingFruitGridCell::OnPointerDown(const PointerEvent& pointer) {
    if (!isInteractable || !grid)
        return;
    TakeDragPosition(pointer);
    FindingFruitGrid& board = *grid;
    // A cell that can't join the selection starts a new one instead. The earlier choice shakes if
    // it is a direct neighbour, since the player may have expected a swap.
    if (!board.IsSelectionEmpty() && !board.CanAddToSelection(coord)) {
        const Ref<FindingFruitGridCell> first = board.GetSelectionAt(0);
        if (first && FindingFruitUtil::DistanceBetween(first->coord, coord) == 1)
            first->Shake();
        board.ClearSelection();
        board.SetSelectionAt(0, this);
    } else {
        board.SetNextSelection(this);
    }
    // The press that fills the second slot starts the swap at once, without waiting for the
    // release.
    if (board.HasSelection())
        board.SwapSelection();
}

void FindingFruitGridCell::OnBeginDrag(const PointerEvent& pointer) {
    if (!isInteractable || !grid)
        return;
    TakeDragPosition(pointer);
    isDragging = true;
    if (content)
        content->SetForegroundLayer();
    SetHelpHighlighted(false);
    // The press before the drag may have selected something already. The dragged cell takes the
    // first slot, and SetSwapTarget() fills the second as the drag goes on.
    grid->ClearSelection();
    grid->SetSelectionAt(0, this);
}

void FindingFruitGridCell::OnDrag(const PointerEvent& pointer) {
    if (isInteractable)
        TakeDragPosition(pointer);
}

void FindingFruitGridCell::OnEndDrag(const PointerEvent&) {
    if (!isInteractable || !grid)
        return;
    // The same half cell at which OnFrame() draws the two fruit as exchanged, so releasing
    // confirms what the player sees. Short of that, or with no neighbour held, both fruit glide
    // back.
    if (DragDirectionDistance() > cellSize * 0.5f && grid->HasSelection()) {
        grid->GetSelectionAt(1)->MoveToDragPosition();
        MoveToDragPosition();
        grid->SwapSelection();
    }
    // Cleared only now, as the distance above is measured along dragDirection.
    isDragging = false;
    dragDirection = {};
    if (content)
        content->SetDefaultLayer();
    // Comes after the swap: it empties the second selection slot, which SwapSelection() needs, and
    // unlocks the neighbour.
    RemoveSwapTarget();
}

// Covers a share of the remaining way each frame: at a rate of 10 and a frame of 0.02 s, a fifth
// of it. The clamp makes a long frame land on the target instead of beyond it.
void FindingFruitGridCell::Follow(Ref<SceneObject> object, Vector3 target, float rate) {
    const Vector3 at = object->GetLocalPosition();
    object->SetLocalPosition(at + (target - at) * std::clamp(Time::Delta() * rate, 0.f, 1.f));
}

void FindingFruitGridCell::OnFrame() {
    // A dragging neighbour is moving this cell's content.
    if (isMovementLocked)
        return;
    if (isDragging) {
        // The axis is picked once and then kept, so the fruit doesn't flip between two neighbours
        // when the pointer moves diagonally.
        if (dragDirection == Vector3{})
            dragDirection = DragDirection();
        const float d = DragDirectionDistance();
        if (d > moveDragDistance) {
            // Rows count downwards while y points up, hence the minus: dragging up from row 3
            // gives row 2.
            const GridCoord next{coord.column + Math::RoundToInt(dragDirection.x),
                                 coord.row + Math::RoundToInt(-dragDirection.y)};
            if (!grid || !FindingFruitUtil::IsValidCell(next, grid->itemsMap))
                return;
            const Ref<FindingFruitGridCell> neighbour =
                FindingFruitUtil::GetCell(next, grid->itemsMap);
            SetSwapTarget(neighbour);
            // Up to half a cell the fruit follows the pointer, and beyond that it goes for the
            // full exchange: 0.3 of a cell stays 0.3, while 0.6 becomes 1. The neighbour gets the
            // opposite offset.
            const float m = d > cellSize * 0.5f ? cellSize : d;
            if (content)
                Follow(content->GetObject(), dragDirection * m, moveDamping);
            if (neighbour->content)
                Follow(neighbour->content->GetObject(), dragDirection * -m, moveDamping);
            return;
        }
        // Back near the centre the neighbour is released and the axis forgotten, so the next frame
        // can choose another; this is how one drag can change direction.
        RemoveSwapTarget();
        dragDirection = {};
    } else {
        RemoveSwapTarget();
    }
    // Reached when no neighbour is being pushed: the content glides home, after a drag as well as
    // when this cell has just been unlocked.
    if (content)
        Follow(content->GetObject(), {}, snapDamping);
}

}
