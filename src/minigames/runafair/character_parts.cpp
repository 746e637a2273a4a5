/*
 * Supplies the parts that character bodies are put together from. Some are components: one passes
 * animator events on to a target object, one carries a stack of books, one adds up knocks from
 * other characters and one watches for characters close by. The rest are CharacterBody functions
 * that keep no state and work on whatever object, rigid body or cut they are handed. The book
 * stack keeps its slots, its books and the map between them in step, and its collider is on only
 * while there is a slot. The watcher searches at intervals, and its timer and drawing use the last
 * result in between.
 */
#include "minigames/runafair/character_parts.h"

#include "core/developer_build.h"
#include "engine/animation/animator/animator.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/navigation.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/game_manager.h"

LUM_DESCRIBE(RunAFair::CharacterAnimatorEventDispatcher, Engine::Behaviour, Fields(target),
             Methods(OnAnimEventFallLandedCompleted, OnAnimEventGetUpCompleted,
                     OnAnimEventHighFiveInteractionStarted, OnAnimEventHighFiveInteractionEnded,
                     OnAnimEventHighFivePlayCompleted, OnAnimEventFrustratedPlayCompleted,
                     OnAnimEventAngryPlayCompleted, OnAnimEventFootStep, OnAnimEventMovementEnded,
                     OnAnimEventHandMovedForward, OnAnimEventLandedGround))
LUM_DESCRIBE(RunAFair::CharacterPropBookStack, Engine::Behaviour,
             Fields(currentCollider, followTransform, itemHeight, currentAnimator,
                    contentTransform),
             Watched(books, slots), Methods(PlayBounce, Pause, Resume))
LUM_DESCRIBE(RunAFair::CharacterCollisionHandlerBehaviour, Engine::Behaviour, Watched(appliedForce),
             Methods(ClearAppliedForces))
LUM_DESCRIBE(RunAFair::NearbyCharacterHandlerBehaviour, Engine::Behaviour,
             Fields(layerMask, radius, updateWaitTime, isDrawDebugEnabled),
             Watched(nearPassedTime, updatePassedTime, hasContacts, colliders),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::CharacterLookAtLocation, Engine::Behaviour, Fields(lookAtTransforms))

namespace RunAFair {
namespace {

/// The watch's drawing: a little above the floor, a circle of this many sides, and marks of this
/// size in scene units.
constexpr float WatcherDrawLift = 0.05f;
constexpr int WatcherCircleSteps = 24;
constexpr float WatcherMarkSize = 0.2f;

}

void CharacterAnimatorEventDispatcher::Relay(std::string_view event, const Argument& argument) {
    if (target)
        target->SendMessage(event, argument);
}

void CharacterPropBookStack::OnCreate() {
    SetColliderEnabled(false);
}

// The stack copies the world pose of its target each late frame, so it needs no parent in the
// character. While paused it stays where it was.
void CharacterPropBookStack::OnLateFrame() {
    if (m_IsPaused || !followTransform)
        return;
    GetObject()->SetPosition(followTransform->GetPosition());
    GetObject()->SetRotation(followTransform->GetRotation());
}

// The new slot goes one itemHeight above the last slot, not at count times height. With a height
// of 0.1 and slots left at 0 and 0.2 after a removal, the next one lands at 0.3. The book itself
// is not attached here; the caller gets the slot for that.
Ref<SceneObject> CharacterPropBookStack::CreateSlot(Ref<Book> book) {
    const Vector3 position =
        slots.empty() ? Vector3() : slots.back()->GetLocalPosition() + Vector3(0, itemHeight, 0);
    const Ref<SceneObject> slot = SceneObject::Create("slot", Content());
    slot->SetLocalPosition(position);
    slot->SetLocalRotation({});
    bookSlots[book] = slot;
    slots.push_back(slot);
    books.push_back(book);
    SetColliderEnabled(true);
    return slot;
}

void CharacterPropBookStack::RemoveSlot(Ref<Book> book) {
    const auto found = bookSlots.find(book);
    if (found == bookSlots.end())
        return;
    // A copy, because the map entry is erased before the slot is destroyed.
    const Ref<SceneObject> slot = found->second;
    if (book)
        book->RemoveFromParent();
    std::erase(slots, slot);
    bookSlots.erase(found);
    std::erase(books, book);
    Destroy(slot);
    SetColliderEnabled(!slots.empty());
}

// Closes the gaps that RemoveSlot leaves, in stacking order: slots at 0 and 0.2 with a height of
// 0.1 move to 0 and 0.1.
void CharacterPropBookStack::InvalidateSlots() {
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetLocalPosition({0, itemHeight * float(i), 0});
}

Vector3 CharacterPropBookStack::NextPosition() const {
    if (slots.empty())
        return GetObject()->GetPosition();
    // A world position, raised along the world's vertical, while CreateSlot raises in local space.
    // The two agree as long as the stack is upright and unscaled.
    return slots.back()->GetPosition() + Vector3(0, itemHeight, 0);
}

void CharacterPropBookStack::SetColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void CharacterPropBookStack::PlayBounce() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Bounce");
}

void CharacterPropBookStack::Pause() {
    m_IsPaused = true;
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

// The animator goes back to speed 1, whatever its speed was before the pause.
void CharacterPropBookStack::Resume() {
    m_IsPaused = false;
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void CharacterCollisionHandlerBehaviour::OnContactBegin(const ContactType& contact) {
    if (!contact.other || contact.other->GetObject()->GetTag() != GameTagName::CHARACTER)
        return;
    // The sum is of relative speeds, not of physical forces: contacts at 2 and 3 give 5. It is
    // raised before onCollision, so a listener already sees this contact in it.
    appliedForce += contact.relativeVelocity.Length();
    onCollision(contact);
}

// The list holds colliders, not characters, so a character with two solid colliders in reach
// appears twice. Only colliders on this very object count as its own. A search also restarts the
// wait for the next one.
void NearbyCharacterHandlerBehaviour::Search() {
    colliders.clear();
    const std::vector<Ref<Collider>> own = GetObject()->GetComponents<Collider>();
    for (const Ref<Collider>& found : Physics3D::Overlap(
             Probe::Sphere(GetObject()->GetPosition(), radius), {layerMask, Triggers::Skip})) {
        if (found->GetObject()->GetTag() == GameTagName::CHARACTER &&
            std::ranges::find(own, found) == own.end())
            colliders.push_back(found);
    }
    updatePassedTime = 0;
    hasContacts = !colliders.empty();
}

void NearbyCharacterHandlerBehaviour::OnFrame() {
    DrawDebugView();
    if (m_IsPaused)
        return;
    updatePassedTime += Time::Delta();
    if (updatePassedTime >= updateWaitTime)
        Search();
    // Counts on the last search's answer, so after the others have left it keeps growing until the
    // next search finds nobody and sets it to 0.
    nearPassedTime = hasContacts ? nearPassedTime + Time::Delta() : 0;
}

void NearbyCharacterHandlerBehaviour::DrawDebugView() const {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (!isDrawDebugEnabled || !manager || !manager->showsNearbyWatchers ||
        !Core::IsDeveloperBuild())
        return;
    const Vector3 centre = GetObject()->GetPosition() + Vector3::Up * WatcherDrawLift;
    const Color color = hasContacts ? Color::Red : Color::Green;
    for (int step = 0; step < WatcherCircleSteps; ++step) {
        const auto around = [&](int at) {
            // 24 steps of 15 degrees; the last segment ends at step 24, a full turn, which closes
            // the circle.
            const float angle = 2 * std::numbers::pi_v<float> * float(at) / WatcherCircleSteps;
            return centre + Vector3(std::cos(angle), 0, std::sin(angle)) * radius;
        };
        DebugLines::Draw(around(step), around(step + 1), color);
    }
    for (const Ref<Collider>& other : colliders) {
        // The list may be older than this frame, so a collider in it can be gone by now.
        if (!other)
            continue;
        const Vector3 at = other->GetObject()->GetPosition() + Vector3::Up * WatcherDrawLift;
        DebugLines::Draw(at - Vector3::Right * WatcherMarkSize / 2,
                         at + Vector3::Right * WatcherMarkSize / 2, Color::Red);
        DebugLines::Draw(at - Vector3::Forward * WatcherMarkSize / 2,
                         at + Vector3::Forward * WatcherMarkSize / 2, Color::Red);
    }
}

void CharacterBody::SetNavCutEnabled(const Ref<NavCut>& cut, bool value, bool forceUpdates) {
    // A cut already in the wanted state returns here, so forceUpdates has no effect then.
    if (!cut || cut->IsEnabled() == value)
        return;
    cut->SetEnabled(value);
    if (forceUpdates)
        ForceNavUpdates(cut);
}

// The cut is updated first so that its change is among those applied. Without a cut, pending
// navigation changes are still applied.
void CharacterBody::ForceNavUpdates(const Ref<NavCut>& cut) {
    if (cut)
        cut->UpdateNow();
    Navigation::ApplyChanges();
}

void CharacterBody::Place(SceneObject& object, const Ref<Body3D>& body, Vector3 position,
                          Quaternion rotation) {
    object.SetPosition(position);
    object.SetRotation(rotation);
    // The rigid body is set along with the object so that the two hold the same pose. Its velocity
    // is left as it was.
    if (body) {
        body->SetPosition(position);
        body->SetRotation(rotation);
    }
}

// Inactive children are included, so they already have the right setting when they are activated.
// Renderers that were switched off one by one are overwritten too.
void CharacterBody::SetRenderersEnabled(SceneObject& object, bool value) {
    for (const Ref<Renderer>& renderer :
         object.GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void CharacterBody::IgnoreCollisions(const Ref<Collider>& own,
                                     const std::vector<Ref<Collider>>& colliders, bool value) {
    if (!own)
        return;
    for (const Ref<Collider>& collider : colliders) {
        if (collider)
            own->Ignore(collider, value);
    }
}

// Without a rigid body the entity keeps its last values.
void CharacterBody::UpdateSteeringEntity(Dudu::Steering::SteeringEntity& entity,
                                         const Ref<Body3D>& body) {
    if (!body)
        return;
    entity.position = body->GetPosition();
    entity.velocity = body->GetVelocity();
    entity.forward = body->GetObject()->GetForward();
    entity.up = body->GetObject()->GetUp();
}

}
