/*
 * Runs the gems of a ride: picking them up, counting them in groups, moving them along a path and
 * laying them out in a grid, together with score labels and the mirror a rider appears from. A
 * gem's behaviour sits in a state component on the same object; a touch in ActiveState tells the
 * rider and the listeners, then switches to CollectedState. Groups count through the gem's
 * onCollected, while gems that hide are reported through the game manager, so path followers can
 * drop them. The grid's cell positions serve both the code that lays gems and the content check
 * that compares laid gems against them.
 */
#include "minigames/carpet_ride/collectables.h"

#include "engine/animation/animator/animator.h"
#include "engine/content/content_check.h"
#include "engine/physics2d/body2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/character.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/carpet_ride/scene_time.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/paths/spline_followers.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(Tellmoor::MagicCarpetRide::CollectableType, BANANNA, BLUEBERRY, PEAR, ROCKMELON,
                  STRAWBERRY, WATERMELON)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectableState, Engine::Behaviour)
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::ActiveState, Tellmoor::MagicCarpetRide::CollectableState,
             Methods(OnAnimEventHideComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectedState, Tellmoor::MagicCarpetRide::CollectableState,
             Methods(OnAnimEventCollectedComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::Collectable, Engine::Behaviour,
             Fields(CollectedEffectTemplate, onCollected, type, currentAnimator, currentCollider,
                    sparkleParticleObject, position),
             Watched(isCollected, isAvailable),
             Methods(PlayShow, PlayHide, ResetToStart, OnAnimEventCollectedComplete,
                     OnAnimEventHideComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectableGroup, Engine::Behaviour,
             Fields(onGemCollected, onAllGemsCollected, id, isAwakeActive), Watched(collectCount))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectableFollowPathBehaviour, Engine::Behaviour,
             Fields(collectables, movementPath, isActive, isMoving, isLocked, moveSpeed, moveFactor,
                    moveDirection, timeFactor),
             Methods(OnContentsChanged))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectedScoreLabel, Engine::Behaviour,
             Fields(valueTextField))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MirrorSpawnLocation, Engine::Behaviour,
             Fields(AppearEffectTemplate, DisappearEffectTemplate, spawnTransform,
                    containerTransform, currentAnimator),
             Methods(OnAnimEventShowComplete, OnAnimEventCharacterAnimateInComplete,
                     OnAnimEventHideComplete))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MirrorVortex, Dudu::DisabledWhilePaused,
             Fields(turnAmount, spinSpeed))

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::CollectableGridLayout, Engine::Behaviour,
             Fields(CollectableTemplates, cellSize, spacing, bounds), Methods(Invalidate))

namespace Tellmoor::MagicCarpetRide {

namespace {

// The size gems have before they pop in: 0.3 of full width and height, with depth left alone.
constexpr Vector3 PoppedScale{0.3f, 0.3f, 1};

/// Leaves an effect where `at` stands, under its parent.
void LeaveEffect(Ref<Template> effect, Ref<SceneObject> at) {
    // Placed beside `at` and not below it, the effect is not destroyed along with that object.
    // Without a template nothing is left.
    if (effect)
        Instantiate(effect, at->GetPosition(), at->GetRotation(), at->GetParent());
}

}

void CollectableState::OnCreate() {
    // The states use this reference without a check, so a state has to stand on the same object as
    // its Collectable.
    collectable = GetComponent<Collectable>();
}

void ActiveState::OnOverlapBegin(Ref<Collider2D> other) {
    // A gem already taken, or on its way out after PlayHide, cannot be taken by a later touch.
    if (collectable->isCollected || !collectable->isAvailable)
        return;
    if (other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    const Ref<Character> rider = other->GetObject()->GetComponentInParent<Character>();
    if (!rider || !rider->isAvailable)
        return;
    // The rider is reached by the method's name as text, so renaming that method means changing
    // this string too.
    rider->GetObject()->SendMessage("OnEventGemCollected", Argument(collectable));
    collectable->onCollected();
    // The switch comes last because leaving a state destroys its component, as RemoveState shows.
    // The rider and the listeners are thus told while the gem is still in this state.
    collectable->SetState<CollectedState>();
}

// Runs at the end of the hide animation. The manager passes the removal on, and
// CollectableFollowPathBehaviour uses it to erase the gem from its list.
void ActiveState::OnAnimEventHideComplete() {
    Destroy(collectable->GetObject());
    if (const auto manager = MagicCarpetRideGameManager::Instance())
        manager->onCollectableRemovedFromScene(collectable);
}

void CollectedState::Startup() {
    // Set first, so that from here on PlayHide does nothing and further touches are turned away.
    collectable->isCollected = true;
    if (collectable->currentAnimator)
        collectable->currentAnimator->SetTrigger("Collected");
    if (collectable->sparkleParticleObject)
        Destroy(collectable->sparkleParticleObject);
    // The factor varies the volume a little from gem to gem; a factor of 0.9 gives 0.36.
    Dudu::IfPresent::PlayAudio(*collectable, "Collected",
                               0.4f * Dudu::SoundChance::GetRange(0.8f, 1.0f));
}

void CollectedState::OnAnimEventCollectedComplete() {
    LeaveEffect(collectable->CollectedEffectTemplate, collectable->GetObject());
}

// References already set are kept. The search covers inactive children and finds only a circle
// collider, so a gem with another shape has to have currentCollider set by hand.
void Collectable::OnCreate() {
    if (!currentAnimator)
        currentAnimator = GetComponentInChildren<Animator>(Search::WithInactive);
    if (!currentCollider)
        currentCollider = GetComponentInChildren<CircleCollider2D>(Search::WithInactive);
    SetState<ActiveState>();
}

void Collectable::RemoveState() {
    // The member is emptied before Shutdown runs, so a call that comes back here from inside
    // Shutdown finds no state and nothing is shut down or destroyed twice.
    if (const Ref<CollectableState> state = std::exchange(m_CurrentState, {})) {
        state->Shutdown();
        Destroy(state);
    }
}

// Depth is dropped to 0, whatever newPosition holds. The physics body gets the same place and
// angle as the object, so the gem is touched where it is drawn.
void Collectable::SetPosition(Vector3 newPosition, float angle) {
    GetObject()->SetPosition({newPosition.x, newPosition.y, 0});
    GetObject()->SetRotation(Quaternion::Euler(0, 0, angle));
    if (const Ref<Body2D> body = GetComponent<Body2D>()) {
        body->SetPosition(newPosition.XY());
        body->SetRotation(angle);
    }
}

void Collectable::SetVisible(bool value) {
    // Inactive children are included, so a part switched on later already agrees with the rest of
    // the gem.
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void Collectable::PlayShow() {
    isCollected = false;
    SetVisible(true);
    if (currentAnimator)
        currentAnimator->SetTrigger("Show");
}

// A taken gem is left to its collected animation. Otherwise isAvailable drops at once, so a rider
// who touches the gem while it is vanishing does not get it; the animation's end event then
// removes it.
void Collectable::PlayHide() {
    if (isCollected)
        return;
    isAvailable = false;
    if (currentAnimator)
        currentAnimator->SetTrigger("Hide");
}

void Collectable::ResetToStart() {
    isCollected = false;
    SetVisible(true);
}

Bounds Collectable::WorldBounds() const {
    // Without a collider the result is a box of no size at the gem's position, so callers still
    // get a usable centre.
    return currentCollider ? currentCollider->GetBounds() : Bounds{WorldPosition(), {}};
}

// Stopping the animator also holds back its end events, so a gem that is hiding is not destroyed
// during a pause.
void Collectable::Pause() {
    SetEnabled(false);
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void Collectable::Resume() {
    SetEnabled(true);
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void CollectableGroup::OnCreate() {
    // Inactive gems are gathered too, since the next step may switch them on.
    collectables = GetObject()->GetComponentsInChildren<Collectable>(Search::WithInactive);
    for (const Ref<Collectable>& gem : collectables) {
        gem->SetActive(isAwakeActive);
        gem->onCollected.Add(this, [this, gem] { OnGemTaken(gem); });
    }
}

// Counts before it tells, so listeners of onGemCollected see a total that includes this gem. With
// three gems, the third brings the count to 3 and empties the list, and onAllGemsCollected follows
// that gem's own event.
void CollectableGroup::OnGemTaken(Ref<Collectable> gem) {
    ++collectCount;
    onGemCollected();
    std::erase(collectables, gem);
    if (collectables.empty())
        onAllGemsCollected();
}

void CollectableGroup::AnimateIn(float startDelay, Action<> onStarted) {
    // The shuffle works on a copy, so the group's own list keeps its order.
    std::vector<Ref<Collectable>> gems = collectables;
    Dudu::RandomUtil::Shuffle(gems);
    std::vector<Dudu::MotionPtr> pops;
    // Each gem waits, hidden and small, 0.1 seconds longer than the one before it. With five gems
    // the last starts 0.4 seconds in, and is done 1.9 to 2.1 seconds after the group began.
    for (size_t index = 0; index < gems.size(); ++index) {
        const Ref<Collectable> gem = gems[index];
        gem->SetVisible(false);
        gem->GetObject()->SetLocalScale(PoppedScale);
        const auto pop = Dudu::MakeMotion<Dudu::ScaleMotion>(
            {Dudu::RandomUtil::GetRange(1.5f, 1.7f), Dudu::Elastic::easeOut, 0.1f * float(index)},
            Vector3::One, gem->GetObject());
        pop->onStart = {gem, [gem] { gem->SetVisible(true); }};
        pops.push_back(pop);
    }
    const auto group = Dudu::MakeGroup(pops, this);
    group->startDelay = startDelay;
    group->onStart = std::move(onStarted);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group);
}

void CollectableFollowPathBehaviour::OnCreate() {
    if (!movementPath)
        return;
    // Samples are worked out only if the path has points and none were stored. A length of 0 keeps
    // both the frame and the physics step from doing anything, so neither divides by it.
    if (movementPath->GetSampleCount() == 0 && movementPath->GetPointsLength() > 0)
        movementPath->CalculatePathSamples();
    totalDistance = movementPath->GetTotalDistance();
}

void CollectableFollowPathBehaviour::OnStart() {
    if (const auto manager = MagicCarpetRideGameManager::Instance())
        manager->onCollectableRemovedFromScene.Add(
            this, &CollectableFollowPathBehaviour::OnCollectableRemovedFromScene);
}

void CollectableFollowPathBehaviour::OnContentsChanged() {
    // Locking keeps the list and the positions as they were set by hand.
    if (isLocked)
        return;
    const Ref<Dudu::Paths::SplineDecorator> decorator =
        GetComponent<Dudu::Paths::SplineDecorator>();
    collectables = GetObject()->GetComponentsInChildren<Collectable>(Search::WithInactive);
    if (!decorator)
        return;
    // Takes over each gem's distance along the path from the decorator that placed it, so motion
    // starts from where the gems stand. A gem the decorator does not know keeps its position.
    for (const Ref<Collectable>& gem : collectables) {
        const auto found = decorator->itemDistances.find(gem->GetObject());
        if (found != decorator->itemDistances.end())
            gem->position = found->second;
    }
    totalDistance = decorator->pathSpline ? decorator->pathSpline->GetTotalDistance() : 0;
}

void CollectableFollowPathBehaviour::OnCollectableRemovedFromScene(Ref<Collectable> collectable) {
    std::erase(collectables, collectable);
}

// Only the distance along the path changes here; the gems are moved in OnPhysicsStep. A negative
// moveDirection runs them backwards.
void CollectableFollowPathBehaviour::OnFrame() {
    if (!isActive || !isMoving || totalDistance <= 0)
        return;
    const float step =
        moveSpeed * moveFactor * moveDirection * Time::Delta() * CalculatedTimeFactor(timeFactor);
    for (const Ref<Collectable>& gem : collectables) {
        if (!gem)
            continue;
        gem->position += step;
        // Wraps round the ends of the path. On a length of 10, 9.9 plus a step of 0.3 gives 10.2
        // and becomes 0.2; 0.1 less 0.3 gives -0.2 and becomes 9.8. One length is added or taken
        // per frame, so a step is expected to be shorter than the path.
        if (gem->position > totalDistance)
            gem->position -= totalDistance;
        else if (gem->position < 0)
            gem->position += totalDistance;
    }
}

// Places the gems even while isMoving is off, so gems at rest still sit on the path and follow it
// if its object moves.
void CollectableFollowPathBehaviour::OnPhysicsStep() {
    if (!isActive || !movementPath || totalDistance <= 0)
        return;
    for (const Ref<Collectable>& gem : collectables) {
        if (!gem)
            continue;
        // Brings a position set from outside back onto the path: 23 on a length of 10 gives 3. The
        // result of fmod keeps the sign of its input, so a negative position stays negative and is
        // raised to 0 below.
        const float distance = std::fmod(gem->position, totalDistance);
        gem->SetPosition(movementPath->GetObject()->TransformPoint(
                             movementPath->GetSampleAtDistance(std::max(distance, 0.0f)).position),
                         0);
    }
}

void CollectedScoreLabel::SetCurrentValue(float value) {
    valueTextField->SetText(Dudu::StringUtil::ToNumber(value));
}

void CollectedScoreLabel::AnimateIn() {
    const Ref<SceneObject> label = GetObject();
    label->SetLocalRotation(Quaternion::Euler(0, 0, Dudu::RandomUtil::GetRangeDirection(5, 10)));
    // The label starts wide and flat, for example 1.6 by 0.75, and slightly tilted. It springs to
    // full size in 0.6 seconds and is upright after 0.3.
    label->SetLocalScale(
        {Dudu::RandomUtil::GetRange(1.5f, 1.8f), Dudu::RandomUtil::GetRange(0.7f, 0.8f), 1});
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::ScaleMotion>({0.6f, Dudu::Elastic::easeOut}, Vector3::One, label),
         Dudu::MakeMotion<Dudu::RotationMotion>({0.3f}, Vector3(), label, true)},
        this);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group, "transition");
}

// The label destroys itself when the one second fade ends, so it should not be used after this
// call has run its course.
void CollectedScoreLabel::AnimateOut() {
    const auto fade = Dudu::MakeMotion<Dudu::NumberMotion>({1}, 1, 0);
    fade->onApply.Add(this, [this](float alpha) { valueTextField->SetAlpha(alpha); });
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    Dudu::ComponentExtensions::AddMotionBehaviour(this, fade, "alpha");
}

void CollectedScoreLabel::AnimateValueTo(float from, float to, float duration) {
    const auto count = Dudu::MakeMotion<Dudu::NumberMotion>({duration}, from, to);
    count->onApply.Add(this, [this](float value) { SetCurrentValue(value); });
    Dudu::ComponentExtensions::AddMotionBehaviour(this, count, "valueTo");
}

void MirrorSpawnLocation::PlayShow() {
    LeaveEffect(AppearEffectTemplate, GetObject());
    Dudu::IfPresent::PlayAudio(*this, "Appear", 0.2f);
    // The mirror shows 0.4 seconds after its effect and sound, so the effect is already playing
    // when it comes. This method, Pause and Resume use the MotionManager without a check, so the
    // object must carry one.
    GetComponent<Dudu::MotionManager>()->Add(
        Dudu::MakeDelay(0.4f, {this, [this] {
                                   if (currentAnimator)
                                       currentAnimator->SetTrigger("Show");
                               }}));
}

void MirrorSpawnLocation::PlayCharacterAnimateIn() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Character Transition In");
}

void MirrorSpawnLocation::PlayHide() {
    Dudu::IfPresent::PlayAudio(*this, "Hide", 0.3f);
    if (currentAnimator)
        currentAnimator->SetTrigger("Hide");
    LeaveEffect(DisappearEffectTemplate, GetObject());
}

// Stops the animator and the manager alike; with the animator alone, the delay begun in PlayShow
// would run out during the pause.
void MirrorSpawnLocation::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
    GetComponent<Dudu::MotionManager>()->Pause();
}

void MirrorSpawnLocation::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
    GetComponent<Dudu::MotionManager>()->Resume();
}

// Works in the late frame, after the ordinary frame updates, so a camera moved in one of those is
// met at its new place.
void MirrorVortex::OnLateFrame() {
    const Ref<SceneObject> camera = FindObject(CameraName::MAIN);
    const Ref<SceneObject> self = GetObject();
    if (camera) {
        // Using the parent's up direction makes the vortex lean with whatever it is attached to.
        const Vector3 up = self->GetParent() ? self->GetParent()->GetUp() : Vector3::Up;
        self->SetRotation(
            Quaternion::LookRotation(camera->GetPosition() - self->GetPosition(), up));
    }
    // Applied on top of the turn towards the camera. With a camera that turn is set anew each
    // frame, so the added angles do not pile up.
    self->SetLocalRotation(self->GetLocalRotation() * Quaternion::Euler(0, turnAmount, spinAmount));
}

// Extents are half sizes, hence the doubling. Each column is counted with its spacing, the last
// one too: a width of 5 with cells of 1 and spacing of 0.25 gives 5 / 1.25 = 4. A step of zero or
// less gives no columns, which avoids dividing by zero.
int CollectableGridLayout::Columns() const {
    const float step = cellSize.x + spacing.x;
    return step > 0 ? int(std::floor(bounds.extents.x * 2 / step)) : 0;
}

int CollectableGridLayout::Rows() const {
    const float step = cellSize.y + spacing.y;
    return step > 0 ? int(std::floor(bounds.extents.y * 2 / step)) : 0;
}

// Lists the cells row by row, from the top left. Invalidate lays gems in this order and
// CheckGridLayouts compares in it, so a change of order makes grids already laid fail the check.
std::vector<Vector3> CollectableGridLayout::CellPositions() const {
    const int columns = Columns();
    const int rows = Rows();
    const Vector2 step = cellSize + spacing;
    // One spacing is taken off, as there is none after the last cell, which centres the block in
    // the bounds. Two columns of 1 with spacing of 0.5 give (3 - 0.5) / 2 = 1.25, so around a
    // centre of 0 the columns start at -1.25 and 0.25.
    const Vector2 half = (Vector2(step.x * float(columns), step.y * float(rows)) - spacing) * 0.5f;
    const Vector2 corner{bounds.center.x - half.x, bounds.center.y + half.y};
    std::vector<Vector3> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            cells.push_back({corner.x + step.x * float(column), corner.y - step.y * float(row), 0});
    }
    return cells;
}

// Lays the grid again from nothing. Every gem below this object goes, including one placed by
// hand, and an empty template list leaves the grid bare.
void CollectableGridLayout::Invalidate() {
    for (const Ref<Collectable>& gem :
         GetObject()->GetComponentsInChildren<Collectable>(Search::WithInactive))
        DestroyNow(gem->GetObject());
    if (CollectableTemplates.empty())
        return;
    std::size_t next = 0;
    for (const Vector3 at : CellPositions()) {
        const Ref<SceneObject> gem =
            Instantiate(CollectableTemplates[next++ % CollectableTemplates.size()], GetObject());
        gem->SetLocalPosition(at);
    }
}

namespace {

// Only reports, changing nothing: it logs layouts whose gems no longer match the templates, bounds
// or cell sizes they were laid from.
void CheckGridLayouts(SceneObject& root, const std::string& address) {
    for (const Ref<CollectableGridLayout>& layout :
         root.GetComponentsInChildren<CollectableGridLayout>(Search::WithInactive)) {
        const std::string name = layout->GetObject()->GetName();
        // Does not skip the layout, so a grid without templates still has its bounds and gems
        // checked.
        if (layout->CollectableTemplates.empty())
            Log::Error("{}: {} has no collectable templates to lay", address, name);
        const std::vector<Vector3> cells = layout->CellPositions();
        if (cells.empty()) {
            Log::Error("{}: {} bounds of {} x {} hold no cell of {} x {} with spacing {} x {}",
                       address, name, layout->bounds.extents.x * 2, layout->bounds.extents.y * 2,
                       layout->cellSize.x, layout->cellSize.y, layout->spacing.x,
                       layout->spacing.y);
            continue;
        }
        const auto gems =
            layout->GetObject()->GetComponentsInChildren<Collectable>(Search::WithInactive);
        // Uneven counts end the check of this layout, since the loop below reads one gem for each
        // cell and would run past the shorter list.
        if (gems.size() != cells.size()) {
            Log::Error("{}: {} holds {} gems where its grid lays {}; lay it again", address, name,
                       gems.size(), cells.size());
            continue;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Vector3 at = gems[i]->GetObject()->GetLocalPosition();
            // Allows a distance of 0.001 for rounding in stored positions. The first gem out of
            // place ends the loop, so a shifted grid gives one message and not one for each gem.
            if (Vector3::Distance(at, cells[i]) > 1e-3f) {
                Log::Error("{}: {} gem {} stands at ({}, {}) where its grid lays it at ({}, {}); "
                           "lay it again",
                           address, name, i + 1, at.x, at.y, cells[i].x, cells[i].y);
                break;
            }
        }
    }
}

}

}

LUM_CONTENT_CHECK(&Tellmoor::MagicCarpetRide::CheckGridLayouts)
