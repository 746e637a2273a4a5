/*
 * Runs a book through the shop: it registers with its environment, is carried or dropped, flies
 * between places and gets a marker while something hides it. A book starts a flight by adding a
 * motion component to itself, which rebuilds a curve each frame, moves the book along it, then
 * clears the moving flag and reports back. Timed locks work the same way: a helper component
 * counts down, makes the book interactable again and destroys itself. The marker is a separate
 * object that the book creates and removes, and that follows the book by itself.
 */
#include "minigames/runafair/book.h"

#include "engine/physics3d/body3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/selection_highlight.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::Book, Engine::Behaviour,
             Fields(LocationMarkerTemplate, bookType, currentCollider, selectionHighlight,
                    audioPlayer, visibleHitLayerMask),
             Watched(currentRigidBody, droppedTime, isInteractable, isVisible, isUsed, isMoving,
                     isCollected, isActive, collidedFloorObjects, locationMarker),
             Methods(Selected, Unselected, Pause, Resume))
LUM_DESCRIBE(RunAFair::BookMoveToTarget, Engine::Behaviour,
             Watched(startDelay, passedTime, distance, totalDistance, moveSpeed, moveFactor,
                     isStarted, isCompleted))
LUM_DESCRIBE_RECORD(RunAFair::BookTemplateItem, Fields(bookType, Template))
LUM_DESCRIBE(RunAFair::BookLocationMarker, Engine::Behaviour,
             Fields(BookTemplates, targetPositionOffset, anglesOffset, bookContainerTransform),
             Watched(target))
LUM_DESCRIBE(RunAFair::BookInteractionEnabler, Dudu::FlaggedWhilePaused, Fields(waitTime),
             Watched(passedTime))

namespace RunAFair {

using namespace Dudu;
using Dudu::Paths::BezierSpline;

namespace {

namespace AudioName {
constexpr char MOVED[] = "moved";
constexpr char PLACED_SHELF[] = "place shelf";
constexpr char PLACED_DESK[] = "place desk";
}

constexpr float SweepRadius = 0.1f;
constexpr float SweepStart = 0.5f;
// Both are shares of the straight distance to the target. A flight of 4 units gets one curve
// handle 2.4 above its start and the other 4 in front of the target.
constexpr float RiseFactor = 0.6f;
constexpr float ApproachFactor = 1;

// Inactive parents are searched too, so a book in a switched-off branch still finds its shop. The
// result is null outside a shop, and callers must check it.
Ref<SceneEnvironment> EnvironmentOf(const SceneObject& object) {
    return object.GetComponentInParent<SceneEnvironment>(Search::WithInactive);
}

bool IsFloor(const Ref<Collider>& collider) {
    return collider && collider->GetObject()->GetTag() == GameTagName::FLOOR;
}

}

void Book::OnCreate() {
    AddRigidBody();
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*GetObject()))
        environment->books.push_back(this);
}

// The shop is looked up again from the present parent, so a book must still be under the shop it
// joined to be taken off that shop's list.
void Book::OnDestroy() {
    isActive = false;
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*GetObject()))
        std::erase(environment->books, Ref<Book>(this));
}

// The zeroed time stays at zero while the book is carried, because OnFrame does not count then. It
// never reaches MarkerDelay, so no new marker appears over a carried book.
void Book::SetPickedUp() {
    isCollected = true;
    droppedTime = 0;
    SetCollidersEnabled(false);
    RemoveLocationMarker();
}

void Book::SetDropped() {
    isCollected = false;
    droppedTime = 0;
    SetCollidersEnabled(true);
}

void Book::SetParent(Ref<SceneObject> parent) {
    GetObject()->SetParent(parent, true);
}

// A book that leaves a slot or a stack goes to the shop's root rather than the scene's, so that
// it goes with the shop when the shop is cleared for a restart.
void Book::RemoveFromParent() {
    const Ref<SceneEnvironment> environment = EnvironmentOf(*GetObject());
    GetObject()->SetParent(environment ? environment->GetObject() : Ref<SceneObject>(), true);
}

// The marker is the book's sibling, not its child, so destroying the book's object would not take
// it along.
void Book::RemoveFromScene() {
    RemoveLocationMarker();
    Destroy(GetObject());
}

void Book::SetCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider :
         GetObject()->GetComponentsInChildren<Collider>(Search::WithInactive))
        collider->SetEnabled(value);
    // A book without colliders rests on nothing. The list is emptied here so that IsOnFloor turns
    // false at once, without relying on contact-end calls.
    if (!value)
        collidedFloorObjects.clear();
}

// Switches just the main collider and leaves the list of touched floors alone, unlike
// SetCollidersEnabled.
void Book::SetCollisionColliderEnabled(bool value) {
    if (currentCollider)
        currentCollider->SetEnabled(value);
}

void Book::SetIgnoreCollision(bool value, const std::vector<Ref<Collider>>& colliders) {
    if (!currentCollider)
        return;
    for (const Ref<Collider>& collider : colliders) {
        if (collider)
            currentCollider->Ignore(collider, value);
    }
}

void Book::SetBodyAsKinematic(bool value) {
    if (currentRigidBody)
        currentRigidBody->SetKinematic(value);
}

// Clearing isVisible also keeps OnFrame from looking for things that hide the book, so an
// invisible book gets no new marker.
void Book::SetRenderersEnabled(bool value) {
    isVisible = value;
    for (const Ref<Renderer>& renderer :
         GetObject()->GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Can be called repeatedly: a body that is already there is returned with its settings untouched.
Ref<Body3D> Book::AddRigidBody() {
    if (currentRigidBody)
        return currentRigidBody;
    currentRigidBody = GetObject()->AddComponent<Body3D>();
    currentRigidBody->SetDrag(Drag);
    currentRigidBody->SetAngularDrag(AngularDrag);
    currentRigidBody->SetMass(Mass);
    return currentRigidBody;
}

void Book::RemoveRigidBody() {
    if (currentRigidBody)
        Destroy(currentRigidBody);
    // With the reference cleared at once, HasRigidBody is false right away and AddRigidBody can
    // make a new body.
    currentRigidBody = {};
}

void Book::AddForce(Vector3 velocityForce, Vector3 torqueForce, ForceMode forceMode) {
    if (!currentRigidBody)
        return;
    currentRigidBody->AddForce(velocityForce, forceMode);
    currentRigidBody->AddTorque(torqueForce, forceMode);
}

// Moves the speed towards zero by the frame time times the amount: 3 at a frame of 0.02 s takes
// away 6%. The clamp makes a very long frame stop the book rather than throw it backwards.
void Book::DecayVelocity(float forceAmount) {
    if (currentRigidBody)
        currentRigidBody->SetVelocity(Vector3::Lerp(currentRigidBody->GetVelocity(), {},
                                                    Math::Clamp01(Time::Delta() * forceAmount)));
}

void Book::DecayAngularVelocity(float forceAmount) {
    if (currentRigidBody)
        currentRigidBody->SetAngularVelocity(
            Vector3::Lerp(currentRigidBody->GetAngularVelocity(), {},
                          Math::Clamp01(Time::Delta() * forceAmount)));
}

Ref<BookMoveToTarget> Book::MoveTo(Ref<SceneObject> target, Vector3 targetPosition,
                                   Vector3 targetAngle, Vector3 targetScale, float startDelay,
                                   float moveFactor, Action<> onStart, Action<> onComplete) {
    StopMovement();
    const Ref<BookMoveToTarget> flight = GetObject()->AddComponent<BookMoveToTarget>();
    flight->book = this;
    flight->target = target;
    flight->targetPosition = targetPosition;
    flight->targetRotation = Quaternion::Euler(targetAngle);
    flight->targetScale = targetScale;
    flight->startDelay = startDelay;
    flight->moveFactor = moveFactor;
    flight->onStart = std::move(onStart);
    flight->onComplete = std::move(onComplete);
    // Must come after the fields are set: without a delay the flight begins inside this call, so
    // onStart runs before the caller has the returned flight.
    flight->Startup();
    return flight;
}

void Book::StopMovement() {
    if (!isMoving)
        return;
    if (const Ref<BookMoveToTarget> flight =
            GetObject()->GetComponent<BookMoveToTarget>(Search::SkipDoomed))
        flight->Shutdown();
    isMoving = false;
}

// A new wait replaces the one under way instead of adding to it. Asking for 0.5 s when 1 s of a 2
// s wait has passed frees the book 0.5 s from now.
void Book::DisableInteractionFor(float waitTime) {
    RemoveInteractionWaitEnabler();
    const Ref<BookInteractionEnabler> enabler = GetObject()->AddComponent<BookInteractionEnabler>();
    enabler->book = this;
    enabler->waitTime = waitTime;
    isInteractable = false;
}

// Only the countdown is removed. A book that was waiting stays uninteractable until something sets
// the flag again.
void Book::RemoveInteractionWaitEnabler() {
    if (const Ref<BookInteractionEnabler> enabler =
            GetObject()->GetComponent<BookInteractionEnabler>(Search::SkipDoomed))
        Destroy(enabler);
}

// OnFrame calls this on each frame that the book is hidden, so an existing marker must end it
// early. The marker goes under the book's parent, which keeps it from inheriting the book's own
// turn and scale.
void Book::ShowLocationMarker() {
    if (locationMarker || !LocationMarkerTemplate)
        return;
    const Ref<SceneObject> marker = Instantiate(LocationMarkerTemplate, GetObject()->GetParent());
    locationMarker = marker->GetComponent<BookLocationMarker>();
    if (locationMarker)
        locationMarker->target = this;
}

void Book::RemoveLocationMarker() {
    if (locationMarker)
        locationMarker->RemoveFromScene();
    locationMarker = {};
}

void Book::Selected() {
    if (isInteractable && selectionHighlight)
        selectionHighlight->StartPulse(0);
}

void Book::Unselected() {
    if (isInteractable && selectionHighlight)
        selectionHighlight->StopPulse(0);
}

void Book::PlayAudio(const char* name, float quietest, float loudest) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, SoundChance::GetRange(quietest, loudest), AudioLayerType::SFX,
                               SoundChance::GetRange(0.8f, 1.0f));
}

void Book::PlayAudioMoved() {
    PlayAudio(AudioName::MOVED, 0.1f, 0.15f);
}

void Book::PlayAudioPlacedOnShelf() {
    PlayAudio(AudioName::PLACED_SHELF, 0.4f, 0.5f);
}

void Book::PlayAudioPlacedOnDesk() {
    PlayAudio(AudioName::PLACED_DESK, 0.2f, 0.3f);
}

void Book::OnContactBegin(const ContactType& contact) {
    if (!IsFloor(contact.other))
        return;
    const Ref<SceneObject> floor = contact.other->GetObject();
    // A floor made of several colliders reports each of them, but its object is listed once.
    if (std::ranges::find(collidedFloorObjects, floor) == collidedFloorObjects.end())
        collidedFloorObjects.push_back(floor);
}

void Book::OnContactEnd(const ContactType& contact) {
    if (!IsFloor(contact.other))
        return;
    // Another collider of the same floor may still touch the book.
    const Ref<SceneObject> floor = contact.other->GetObject();
    std::erase(collidedFloorObjects, floor);
}

// Walls and characters never count as hiding a book: the view passes through them.
bool Book::IsHidden() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Vector3 toCamera = camera->GetObject()->GetPosition() - Position();
    const float length = toCamera.Length();
    const Vector3 direction = toCamera.Normalized();
    const Probe probe = Probe::Sphere(Position() + direction * SweepStart, SweepRadius);
    for (const RayHit& hit :
         Physics3D::SweepAll(probe, direction, length + 1, {visibleHitLayerMask, Triggers::Skip})) {
        const std::string& tag = hit.collider->GetObject()->GetTag();
        if (hit.collider != currentCollider && tag != GameTagName::CHARACTER &&
            tag != GameTagName::WALL)
            return true;
    }
    return false;
}

void Book::OnFrame() {
    if (m_IsPaused)
        return;
    if (!isCollected)
        droppedTime += Time::Delta();
    // These cheap tests come before the sweep, so it runs only for books that have lain for two
    // seconds and can be seen and used.
    if (droppedTime < MarkerDelay || !isVisible || !isInteractable)
        return;
    if (IsHidden())
        ShowLocationMarker();
    else
        RemoveLocationMarker();
}

// The path gets an object of its own under the shop, and the start is stored in that object's
// space, so the curve goes along if the shop moves. The start pose is taken now, before any delay:
// a book moved while waiting still flies from here.
void BookMoveToTarget::Startup() {
    book->isMoving = true;
    pathObject = SceneObject::Create("Book Motion Path");
    if (const Ref<SceneEnvironment> environment = EnvironmentOf(*GetObject()))
        pathObject->SetParent(environment->GetObject(), true);
    pathSpline = pathObject->AddComponent<BezierSpline>();
    const SceneObject& self = *GetObject();
    startPoint = pathObject->InverseTransformPoint(self.GetPosition());
    startRotation = self.GetRotation();
    startScale = self.GetLocalScale();
    if (startDelay <= 0)
        Begin();
}

void BookMoveToTarget::Shutdown() {
    if (book)
        book->isMoving = false;
    onStart = nullptr;
    onComplete = nullptr;
    Destroy(Ref(this));
}

// The path object is not a child of the book, so it has to be destroyed with the flight, whether
// that completed or was stopped.
void BookMoveToTarget::OnDestroy() {
    if (pathObject)
        Destroy(pathObject);
}

void BookMoveToTarget::Begin() {
    isStarted = true;
    book->PlayAudioMoved();
    onStart();
}

void BookMoveToTarget::OnFrame() {
    if (m_IsPaused || isCompleted)
        return;
    // The frame that ends the delay also flies its full time. With a delay of 0.1 s and frames of
    // 0.04 s, the flight begins on the third frame, at 0.12 s, and moves 0.04 s' worth at once.
    if (!isStarted) {
        passedTime += Time::Delta();
        if (passedTime < startDelay)
            return;
        Begin();
    }
    // Losing the target on the way ends the flight where it is, and onComplete is not called.
    if (!target || !book) {
        Shutdown();
        return;
    }
    Fly(Time::Delta());
}

// The curve is rebuilt on every frame because the target may have moved; only the distance already
// covered carries over.
void BookMoveToTarget::Fly(float seconds) {
    const Vector3 end = pathObject->InverseTransformPoint(target->TransformPoint(targetPosition));
    const float span = Vector3::Distance(startPoint, end);
    BezierSpline& spline = *pathSpline;
    spline.Clear();
    spline.AddFirstPoint(startPoint, startPoint + Vector3::Up * (RiseFactor * span));
    spline.AddPoint(end, end + target->GetForward() * (ApproachFactor * span), end);
    spline.RemoveLast();
    spline.CalculatePathSamples();
    totalDistance = spline.GetTotalDistance();
    // A path of 6 units gives 20 units a second and takes 0.3 s. One of 1 unit is raised from 3.3
    // to 5 and takes 0.2 s; one of 15 is lowered from 50 to 30 and takes 0.5 s. moveFactor is
    // applied after these limits and can exceed them.
    moveSpeed = std::clamp(totalDistance / UsualFlightTime, LeastSpeed, MostSpeed);

    // The upper limit makes arrival exact: at 5.8 of 6 units, a step of 0.4 stops at 6. It also
    // covers a path that has become shorter than the distance flown.
    distance = std::clamp(distance + moveSpeed * moveFactor * seconds, 0.0f, totalDistance);
    // A flight of no length is over at once.
    const float share = totalDistance > 0 ? Math::Clamp01(distance / totalDistance) : 1;
    SceneObject& self = *GetObject();
    const Vector3 position =
        totalDistance > 0
            ? pathObject->TransformPoint(spline.GetSampleAtDistance(distance).position)
            : pathObject->TransformPoint(end);
    // Turn and scale follow the share of the path covered, not the time, so they finish just as
    // the book lands.
    const Quaternion rotation =
        Quaternion::Lerp(startRotation, target->GetRotation() * targetRotation, share).Normalized();
    self.SetPosition(position);
    self.SetRotation(rotation);
    self.SetLocalScale(Vector3::Lerp(startScale, targetScale, share));

    if (distance < totalDistance)
        return;
    isCompleted = true;
    book->isMoving = false;
    // The flight is wound up before the callback runs, so the callback may call MoveTo again.
    // Clearing isMoving afterwards would mark that new flight as stopped. The callback is copied
    // first because the member is emptied.
    const Action<> complete = onComplete;
    onStart = nullptr;
    onComplete = nullptr;
    Destroy(Ref(this));
    complete();
}

// ShowLocationMarker sets the target only after creating the marker, so the picture is chosen here
// and not on creation. A brand without a template is logged and leaves the marker empty.
void BookLocationMarker::OnStart() {
    if (!target)
        return;
    const auto item =
        std::ranges::find(BookTemplates, target->bookType, &BookTemplateItem::bookType);
    if (item == BookTemplates.end() || !item->Template) {
        Log::Error("{}: no picture for {} books.", GetObject()->GetPath(),
                   EnumName(target->bookType));
        return;
    }
    Instantiate(item->Template, bookContainerTransform ? bookContainerTransform : GetObject());
}

void BookLocationMarker::OnLateFrame() {
    if (m_IsPaused)
        return;
    // A book can vanish without removing its marker, so the marker cleans up after itself.
    if (!target) {
        Destroy(GetObject());
        return;
    }
    SceneObject& self = *GetObject();
    self.SetPosition(target->Position() + targetPositionOffset);
    if (const Ref<Camera> camera = Camera::Main()) {
        const SceneObject& eye = *camera->GetObject();
        // Takes over the camera's own direction instead of aiming at its position, so markers at
        // the edge of the view are not turned differently from those in the middle.
        self.SetRotation(Quaternion::LookRotation(eye.GetForward(), eye.GetUp()) *
                         Quaternion::Euler(anglesOffset));
    }
}

// The time is added before the test: with a wait of 0.5 s and frames of 0.2 s, the book is freed
// on the third frame, at 0.6 s. Paused frames do not count.
void BookInteractionEnabler::OnFrame() {
    if (isPaused)
        return;
    passedTime += Time::Delta();
    if (waitTime > passedTime)
        return;
    if (book)
        book->isInteractable = true;
    Destroy(Ref(this));
}

}
