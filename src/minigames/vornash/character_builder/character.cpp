/*
 * Switches a character between its full look and its guide, finds its parts, outlines and hints,
 * and runs the bounce, the comparison window and the hit area's outline. Parts, outlines and hints
 * are looked up in the object tree on request and not cached, so a caller gets what hangs there at
 * that moment. The ids of used parts are passed in with each change of look, because they decide
 * which outlines show. The comparison window builds a fresh character from its template and puts
 * it straight into the full look.
 */
#include "minigames/vornash/character_builder/character.h"

#include "core/developer_build.h"
#include "engine/animation/animator/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/debug_lines.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/vornash/character_builder/hud_messages.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::Character, Engine::Behaviour,
             Fields(characterType, previewObject, guideObject, partsObject, hitAreaObject,
                    hintsObject, currentAnimator),
             Methods(OnAnimEventSetToForegroundLayer, OnAnimEventSetToDefaultLayer))
LUM_DESCRIBE(Vornash::How2Make::CharacterPreviewWindow, Engine::Behaviour,
             Fields(infoMessage, characterContainerTransform))
LUM_DESCRIBE(Vornash::How2Make::CharacterHitArea, Engine::Behaviour,
             Methods(TrensferColliderPoints))
LUM_DESCRIBE(Vornash::How2Make::CharacterBounce, Engine::Behaviour,
             Fields(scaleSpeeds, scaleXMin, scaleXMax, scaleYMin, scaleYMax, scaleFactor,
                    speedFactor))

namespace Vornash::How2Make {

namespace {

/// Where the character is drawn while the machine's show lifts it in front.
constexpr int ForegroundOrder = 115;

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Sets outlines both ways: an id in hidden goes off, and one left out comes back on, so an empty
// list shows them again. Inactive objects are searched too, so the result holds when they are
// switched on later. A null root is skipped, which lets a character go without a hit area.
void ShowOutlines(const Ref<SceneObject>& root, const std::vector<std::string>& hidden) {
    if (!root)
        return;
    for (const Ref<TargetPart>& target :
         root->GetComponentsInChildren<TargetPart>(Search::WithInactive))
        target->SetVisible(!Holds(hidden, target->id));
}

}

void Character::SetVisible(bool value) {
    for (const Ref<SpriteRenderer>& sprite : GetObject()->GetComponentsInChildren<SpriteRenderer>())
        sprite->SetEnabled(value);
}

void Character::PlayShow() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

void Character::SetHintsVisible(bool value) {
    if (hintsObject)
        hintsObject->SetActive(value);
}

// Changes the first hint with this id and stops. A hint under an inactive object is not found, so
// SetHintsVisible(true) has to come first.
void Character::SetHintVisible(std::string_view id, bool value) {
    for (const Ref<HintPart>& hint : GetObject()->GetComponentsInChildren<HintPart>())
        if (hint->id == id) {
            hint->SetRenderersVisible(value);
            return;
        }
}

void Character::SetIsPreview(const std::vector<std::string>& partsUsed) {
    guideObject->SetActive(false);
    previewObject->SetActive(true);
    // Starts at the whole character, so outlines under the guide are set as well although it is
    // off.
    ShowOutlines(GetObject(), partsUsed);
}

void Character::SetIsGuide(const std::vector<std::string>& partsUsed) {
    previewObject->SetActive(false);
    guideObject->SetActive(true);
    if (hitAreaObject)
        hitAreaObject->SetActive(true);
    ShowOutlines(guideObject, partsUsed);
    ShowOutlines(hitAreaObject, partsUsed);
}

// The part goes under partsObject, where the tree search of CurrentParts finds it, and into
// addedParts, which keeps the order.
void Character::AddPart(Ref<Part> part) {
    part->GetObject()->SetParent(partsObject, true);
    addedParts.push_back(part);
}

void Character::SetPartsVisible(bool value) {
    for (const Ref<Part>& part : CurrentParts())
        part->SetVisible(value);
}

std::vector<Ref<Part>> Character::CurrentParts() const {
    return GetObject()->GetComponentsInChildren<Part>(Search::WithInactive);
}

std::vector<Ref<Part>> Character::AvailableParts() const {
    std::vector<Ref<Part>> available;
    for (const Ref<Part>& part : CurrentParts())
        if (!part->isUsed)
            available.push_back(part);
    return available;
}

// Reads previewObject alone, so the guide's outlines do not count. Inactive objects are included,
// which makes this work while SetIsGuide has the full look hidden.
std::vector<Ref<TargetPart>> Character::TargetParts() const {
    return previewObject->GetComponentsInChildren<TargetPart>(Search::WithInactive);
}

bool Character::HasTargetPart(std::string_view id) const {
    return std::ranges::any_of(TargetParts(),
                               [&](const Ref<TargetPart>& target) { return target->id == id; });
}

Ref<SceneObject> Character::GetTargetPartTransform(std::string_view id) const {
    for (const Ref<TargetPart>& target : TargetParts())
        if (target->id == id)
            return target->GetObject();
    throw std::runtime_error(
        fmt::format("{} has no outline of the part {}", GetObject()->GetName(), id));
}

std::vector<Ref<HintPart>> Character::HintParts() const {
    return GetObject()->GetComponentsInChildren<HintPart>(Search::WithInactive);
}

void Character::OnAnimEventSetToForegroundLayer() {
    const Ref<SortingGroup> group = GetOrAddComponent<SortingGroup>();
    group->SetSortingLayer(SortingLayer::Foreground);
    group->SetSortingOrder(ForegroundOrder);
}

void Character::OnAnimEventSetToDefaultLayer() {
    // The group is switched off before Destroy, so it stops ordering the sprites at once even if
    // the component itself is removed later.
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>()) {
        group->SetEnabled(false);
        Destroy(group);
    }
}

void Character::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void Character::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

// scalePositions needs two entries, the angle for the width and the one for the height. The
// absolute cosine or sine runs from 0 to 1 and repeats every half turn, so 5 radians a second
// beats about every 0.63 s. At angles 0 and 0 with the default limits the scale is 1.1 across and
// 0.9 up; a scaleFactor of 0.5 gives 1.05 and 0.95. The object's own x and y scale are
// overwritten.
void CharacterBounce::OnFrame() {
    const float delta = Time::Delta();
    for (size_t wave = 0; wave < scalePositions.size() && wave < scaleSpeeds.size(); ++wave)
        scalePositions[wave] += scaleSpeeds[wave] * speedFactor * delta;
    const float across = std::abs(std::cos(scalePositions[0]));
    const float up = std::abs(std::sin(scalePositions[1]));
    const Ref<SceneObject> object = GetObject();
    const Vector3 scale = object->GetLocalScale();
    object->SetLocalScale({Math::Lerp(1, Math::Lerp(scaleXMin, scaleXMax, across), scaleFactor),
                           Math::Lerp(1, Math::Lerp(scaleYMin, scaleYMax, up), scaleFactor),
                           scale.z});
}

// The old character is removed before the new template is looked up, so a failed lookup throws
// with the container already empty.
void CharacterPreviewWindow::SetContent(How2MakeCharacterType type) {
    for (const Ref<SceneObject>& child : characterContainerTransform->GetChildren())
        DestroyNow(child);
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    const Ref<Template> found = templates ? templates->GetCharacterTemplate(type) : Ref<Template>();
    if (!found)
        throw std::runtime_error(fmt::format("The character builder has no {}", EnumName(type)));
    Instantiate<Character>(found, characterContainerTransform)->SetIsPreview({});
}

// Position and scale run as one group of the same duration, so onComplete belongs to the pair. The
// manager is added on first use; until then Pause and Resume find nothing to stop.
void CharacterPreviewWindow::MoveTo(Vector3 targetPosition, Vector3 targetScale, float duration,
                                    Action<> onComplete) {
    const Ref<SceneObject> object = GetObject();
    auto move = Dudu::MakeMotion<Dudu::PositionMotion>({duration}, targetPosition, object);
    auto scale = Dudu::MakeMotion<Dudu::ScaleMotion>({duration}, targetScale, object);
    const auto group = Dudu::MakeGroup({move, scale}, Dudu::MotionTarget(object));
    group->onComplete = std::move(onComplete);
    GetOrAddComponent<Dudu::MotionManager>()->Add(group);
}

void CharacterPreviewWindow::Pause() {
    if (const auto motions = GetComponent<Dudu::MotionManager>())
        motions->SetEnabled(false);
}

void CharacterPreviewWindow::Resume() {
    if (const auto motions = GetComponent<Dudu::MotionManager>())
        motions->SetEnabled(true);
}

void CharacterHitArea::TrensferColliderPoints() {
    const Ref<PolygonCollider2D> polygon = GetComponent<PolygonCollider2D>();
    const Ref<EdgeCollider2D> edge = GetComponent<EdgeCollider2D>();
    if (!polygon || !edge)
        throw std::runtime_error(fmt::format(
            "The hit area {} needs a polygon and an edge collider to copy the outline between",
            GetObject()->GetName()));
    std::vector<Vector2> points;
    for (const std::vector<Vector2>& path : polygon->GetPaths())
        points.insert(points.end(), path.begin(), path.end());
    edge->SetPoints(std::move(points));
}

void CharacterHitArea::OnLateFrame() {
    if (!m_IsEdgeShown || !Core::IsDeveloperBuild())
        return;
    const Ref<EdgeCollider2D> edge = GetComponent<EdgeCollider2D>();
    if (!edge)
        return;
    const std::vector<Vector2>& points = edge->GetPoints();
    const Ref<SceneObject> object = GetObject();
    // Collider points are local, so they go through TransformPoint first. Starting at 1 joins a
    // point to the one before it: 4 points give 3 lines, and a single point draws nothing.
    for (size_t index = 1; index < points.size(); ++index)
        DebugLines::Draw(object->TransformPoint(Vector3(points[index - 1])),
                         object->TransformPoint(Vector3(points[index])), Color::Yellow);
}

}
