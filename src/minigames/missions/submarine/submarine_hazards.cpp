/*
 * Moves, triggers and resets the submarine game's hazards. Mines on a path and launchers act once
 * for each PlayNextTimeStep, dropping isReady at the start and raising it from a motion's
 * completion or a delay. Mines and missiles end in LeaveExplosion, which places a blast that
 * spares its maker and attacks what it overlaps, so one mine can set off another. What has to
 * survive a rewind sits in stateInfo, which SaveCurrentState copies and ResetToLastState puts back
 * before a Refresh method brings the object into line with it.
 */
#include "minigames/missions/submarine/submarine_hazards.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveBlast, Engine::Behaviour, Fields(ignoreObjects),
             Watched(passedTime, isCompleted), Methods(OnAnimEventPlayCompleted))
LUM_DESCRIBE(Dudu::Minedive::DepthCharge, Dudu::Minedive::MinediveBlast)
LUM_DESCRIBE(Dudu::Minedive::Explosion, Dudu::Minedive::MinediveBlast)
LUM_DESCRIBE_RECORD(Dudu::Minedive::Mine::MovementPathNode, Fields(direction, startPosition))
LUM_DESCRIBE_RECORD(Dudu::Minedive::Mine::MineStateInfo, Fields(isTriggered, position))
LUM_DESCRIBE(Dudu::Minedive::Mine, Engine::Behaviour,
             Fields(pathNodes, nodeStart, isPingPong, arrowTransform, ExplodeTemplate),
             Watched(stateInfo, savedStateInfo, isExploding, isReady, timeSpeed),
             Methods(PlayIdle, PlayExplode, OnAnimEventExploding))
LUM_DESCRIBE_RECORD(Dudu::Minedive::HiddenMine::HiddenMineStateInfo, Fields(isTriggered))
LUM_DESCRIBE(Dudu::Minedive::HiddenMine, Engine::Behaviour, Fields(ExplodeTemplate, isRevealed),
             Watched(timeSpeed, isExploding, isReady, stateInfo, savedStateInfo),
             Methods(PlayReveal, PlayHide, PlayHidden, PlayRevealed, OnAnimEventRevealStart,
                     OnAnimEventHideComplete, OnAnimEventExploding))
LUM_DESCRIBE(Dudu::Minedive::Missile, Engine::Behaviour,
             Fields(ExplodeTemplate, ignoreObjects, moveSpeed), Watched(timeSpeed, isExploded))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MissileLauncher::MissileLauncherStateInfo, Fields(position))
LUM_DESCRIBE(Dudu::Minedive::MissileLauncher, Engine::Behaviour,
             Fields(MissileTemplate, positionStart, lineSegments, turretTransform,
                    turrentEndTransform),
             Watched(timeSpeed, isReady, stateInfo, savedStateInfo), Methods(FireMissile))

namespace Dudu::Minedive {

namespace {

constexpr float BlastLife = 3;
constexpr float MineMoveSeconds = 0.5f;
// The pause after a move or a turn: a mine becomes ready at its end, and a launcher takes aim.
constexpr float SettleSeconds = 0.1f;
constexpr float TurnSeconds = 0.8f;
constexpr float TurnDelay = 0.1f;
constexpr float TurnOvershoot = 2;
constexpr float RayLength = 500;
constexpr float AimLineWidth = 0.7f;
constexpr std::string_view BeaconName = "Beacon";

bool IsSubmarine(const SceneObject& object) {
    return object.GetTag() == CharacterTag;
}

// Compares addresses, so only the very object listed is spared, not its parent or its children.
bool IsIgnored(const IgnoreList& ignored, const SceneObject& object) {
    return std::ranges::any_of(ignored,
                               [&](const Ref<SceneObject>& each) { return each.Get() == &object; });
}

// Inactive children are included, so a part switched on later does not show while its owner is
// hidden.
void SetRenderersEnabled(const Component& part, bool value) {
    for (const Ref<Renderer>& renderer :
         part.GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

void SetCollidersOf(const Component& part, bool value) {
    for (const Ref<Collider2D>& collider : part.GetComponentsInChildren<Collider2D>())
        collider->SetEnabled(value);
}

Vector2 FlatHazard(Vector3 point) {
    return {point.x, point.y};
}

}

// Puts the blast beside the origin, under the same parent, so that it can outlive a missile that
// is destroyed straight afterwards. Without a template nothing is left behind and the caller
// carries on.
void LeaveExplosion(Ref<Template> explodeTemplate, Ref<SceneObject> origin, float timeSpeed) {
    if (!explodeTemplate)
        return;
    const Ref<SceneObject> blast = Instantiate(explodeTemplate, origin->GetParent());
    blast->SetPosition(origin->GetPosition());
    if (const Ref<MinediveBlast> explosion = blast->GetComponent<MinediveBlast>()) {
        explosion->SetTimeSpeed(timeSpeed);
        // The blast appears on top of its maker, which it could otherwise attack at once.
        explosion->ignoreObjects = {origin};
    }
}

// Scales the animation and the particles but not passedTime: at factor 2 the animation takes half
// as long, while the object still lives for BlastLife seconds.
void MinediveBlast::SetTimeSpeed(float factor) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetSpeed(factor);
    for (const Ref<Particles>& particles : GetComponentsInChildren<Particles>(Search::WithInactive))
        particles->simulationSpeed = factor;
}

void MinediveBlast::OnFrame() {
    passedTime += Time::Delta();
    // Removal goes by time and not by isCompleted, so a blast whose animation event never arrives
    // is still cleared away.
    if (passedTime >= BlastLife)
        Destroy(GetObject());
}

void MinediveBlast::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<SceneObject> object = other->GetObject();
    if (IsIgnored(ignoreObjects, *object))
        return;
    // ISceneAttackable is an interface, so it is found by casting each component in turn. The
    // search ends at the first match, so an object with two such components is attacked once for
    // each overlap.
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (auto* target = dynamic_cast<ISceneAttackable*>(component.Get())) {
            target->OnAttacked(AttackType::EXPLOSIVE, GetObject());
            return;
        }
    }
}

void DepthCharge::OnEnable() {
    // The exchange returns the old flag, so only the first enabling gets past this line to the
    // sound.
    if (std::exchange(m_HasSounded, true))
        return;
    Dudu::IfPresent::PlayAudio(*this, "fire", 0.5f);
}

void Explosion::OnCreate() {
    // Rounds to 0 or 1 to pick one of two sounds: 0.3 gives explosion1 and 0.7 gives explosion2.
    const int which = 1 + int(std::nearbyint(Hub::SoundChance::Value()));
    Dudu::IfPresent::PlayAudio(*this, fmt::format("explosion{}", which),
                               SoundChance::GetRange(0.2f, 0.4f));
}

// Builds the path from where the mine stands, then picks the first node and settles the mine on
// it. A mine without nodes hides its arrow and stays put.
void Mine::OnCreate() {
    isReady = true;
    if (arrowTransform)
        arrowTransform->SetActive(!pathNodes.empty());
    if (!pathNodes.empty()) {
        Vector3 point = GetObject()->GetLocalPosition();
        // Each node starts where the one before it ends, and a startPosition set beforehand is
        // overwritten. From (0, 0), directions (2, 0) and (0, 1) get the starts (0, 0) and (2, 0).
        for (MovementPathNode& node : pathNodes) {
            node.startPosition = point;
            point += node.direction;
        }
        if (isPingPong) {
            const size_t out = pathNodes.size();
            // Adds the way back by reversing the outward nodes, last first. The count is taken
            // beforehand because the vector grows in the loop. For the two nodes above it adds (0,
            // -1) from (2, 1) and (-2, 0) from (2, 0), which brings the mine back to (0, 0).
            for (size_t index = out; index-- > 0;) {
                const MovementPathNode& node = pathNodes[index];
                pathNodes.push_back({-node.direction, node.startPosition + node.direction});
            }
        }
        // Has to follow the ping-pong step, which doubles the count. A start past the end wraps: 5
        // on a path of 4 nodes begins at node 1.
        stateInfo.position = nodeStart % int(pathNodes.size());
    }
    RefreshCurrentState();
}

void Mine::OnEnable() {
    // Only on the first enabling, because PlayIdle clears isTriggered and would rearm a mine that
    // has already gone off.
    if (!std::exchange(m_WasEnabled, true))
        PlayIdle();
}

// The angle is measured from the x axis, so (1, 0) gives 0 degrees and (0, 1) gives 90.
void Mine::PointArrow(Vector3 direction) {
    if (arrowTransform)
        arrowTransform->SetLocalEulerAngles(
            {0, 0, std::atan2(direction.y, direction.x) * Math::RadToDeg});
}

void Mine::RefreshCurrentState() {
    if (!pathNodes.empty()) {
        const MovementPathNode& node = pathNodes[size_t(stateInfo.position)];
        GetObject()->SetLocalPosition(node.startPosition);
        PointArrow(node.direction);
    }
    // Must return before PlayIdle, which would clear the isTriggered flag that a reset has just
    // restored.
    if (stateInfo.isTriggered) {
        SetVisible(false);
        SetCollidersEnabled(false);
        return;
    }
    SetVisible(true);
    SetCollidersEnabled(true);
    PlayIdle();
}

void Mine::PlayIdle() {
    stateInfo.isTriggered = false;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Idle");
}

// Starts one move and returns; the step ends later, in the completion below. A mine without a path
// never drops isReady, so it does not hold up the step.
void Mine::PlayNextTimeStep() {
    if (pathNodes.empty())
        return;
    isReady = false;
    const MovementPathNode& node = pathNodes[size_t(stateInfo.position)];
    PointArrow(node.direction);
    auto move = MakeMotion<PositionMotion>({MineMoveSeconds, Linear::easeNone},
                                           node.startPosition + node.direction, GetObject(), true);
    // Advances as the move starts, so stateInfo already names the next node while the mine is
    // still travelling. On 4 nodes, 3 goes back to 0.
    stateInfo.position = (stateInfo.position + 1) % int(pathNodes.size());
    // On arrival the arrow turns to the next move, so the player sees where the mine will go
    // before the next step.
    move->onComplete = {this, [this] {
                            PointArrow(pathNodes[size_t(stateInfo.position)].direction);
                            ComponentExtensions::DelayAction(this, SettleSeconds,
                                                             {this, [this] { isReady = true; }});
                        }};
    GetOrAddComponent<MotionManager>()->Add(move);
}

void Mine::SetTimeSpeed(float factor) {
    // Kept as well as passed on, because LeaveExplosion hands it to the blast.
    timeSpeed = factor;
    GetOrAddComponent<MotionManager>()->timeSpeed = factor;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetSpeed(factor);
}

void Mine::ResetToLastState() {
    stateInfo = savedStateInfo.Copy();
    RefreshCurrentState();
}

void Mine::OnAttacked(AttackType, Ref<SceneObject>) {
    if (!stateInfo.isTriggered)
        PlayExplode();
}

void Mine::OnOverlapBegin(Ref<Collider2D> other) {
    if (!stateInfo.isTriggered && IsSubmarine(*other->GetObject()))
        PlayExplode();
}

// Setting isTriggered first makes any later touch or blast do nothing. isReady is raised because
// the move that would have raised it is cleared; from here isExploding alone keeps IsReady false,
// until OnAnimEventExploding.
void Mine::PlayExplode() {
    stateInfo.isTriggered = true;
    isExploding = true;
    isReady = true;
    SetVisible(true);
    SetCollidersEnabled(false);
    // A move under way stops where it is.
    GetOrAddComponent<MotionManager>()->Clear();
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Explode");
    else
        OnAnimEventExploding();
}

void Mine::OnAnimEventExploding() {
    LeaveExplosion(ExplodeTemplate, GetObject(), timeSpeed);
    SetVisible(false);
    isExploding = false;
}

void Mine::SetCollidersEnabled(bool value) {
    SetCollidersOf(*this, value);
}

void Mine::SetVisible(bool value) {
    SetRenderersEnabled(*this, value);
}

void HiddenMine::OnCreate() {
    isReady = true;
    RefreshToState();
}

void HiddenMine::OnEnable() {
    // Later enablings leave isRevealed as it is, so a mine that has been hidden again does not
    // show itself.
    if (!std::exchange(m_HasRevealed, true))
        PlayReveal();
}

void HiddenMine::RefreshToState() {
    // Nothing is rearmed here: isTriggered comes from stateInfo alone, so a reset to a state saved
    // before the explosion brings the mine back.
    if (stateInfo.isTriggered) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger(isRevealed ? "Revealed" : "Hidden");
}

void HiddenMine::ResetToLastState() {
    stateInfo = savedStateInfo.Copy();
    RefreshToState();
}

void HiddenMine::PlayReveal() {
    isRevealed = true;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Reveal");
}

void HiddenMine::PlayHide() {
    isRevealed = false;
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Hide");
}

void HiddenMine::PlayHidden() {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Hidden");
}

void HiddenMine::PlayRevealed() {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Revealed");
}

// Not an override: the class has no ISceneAttackable, so the cast in MinediveBlast passes it by.
// The colliders stay enabled, and the isTriggered check is what stops a second touch.
void HiddenMine::OnAttacked() {
    if (stateInfo.isTriggered)
        return;
    stateInfo.isTriggered = true;
    isExploding = true;
    // The mine may be hidden when it is touched, and its explosion has to be seen.
    SetVisible(true);
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetTrigger("Explode");
    else
        OnAnimEventExploding();
}

void HiddenMine::OnOverlapBegin(Ref<Collider2D> other) {
    if (IsSubmarine(*other->GetObject()))
        OnAttacked();
}

void HiddenMine::OnAnimEventExploding() {
    LeaveExplosion(ExplodeTemplate, GetObject(), timeSpeed);
    isExploding = false;
    SetVisible(false);
}

void HiddenMine::SetCollidersEnabled(bool value) {
    SetCollidersOf(*this, value);
}

void HiddenMine::SetVisible(bool value) {
    SetRenderersEnabled(*this, value);
}

void Missile::OnEnable() {
    if (!std::exchange(m_HasSounded, true))
        Dudu::IfPresent::PlayAudio(*this, "fire", 1);
}

void Missile::OnFrame() {
    const Ref<SceneObject> self = GetObject();
    // Rotation and position are both local, so the path follows the parent's space. At moveSpeed
    // 10 and timeSpeed 2, a frame of 0.02 seconds covers 0.4 units.
    const Vector3 along = self->GetLocalRotation() * Vector3::Right;
    self->SetLocalPosition(self->GetLocalPosition() +
                           along * (moveSpeed * timeSpeed * Time::Delta()));
}

void Missile::OnContactBegin(const Contact2D& contact) {
    if (isExploded || !contact.other || IsIgnored(ignoreObjects, *contact.other->GetObject()))
        return;
    // Set before anything else, so a further contact cannot leave a second explosion.
    isExploded = true;
    LeaveExplosion(ExplodeTemplate, GetObject(), timeSpeed);
    Destroy(GetObject());
    onCollided();
}

void MissileLauncher::OnCreate() {
    isReady = true;
    m_Line = GetComponent<LineRenderer>();
    m_Box = GetComponent<BoxCollider2D>();
    if (m_Line)
        m_Line->SetWidth(m_Line->GetWidth() * AimLineWidth);
    m_FacingRotations[0] = turretTransform->GetLocalRotation();
    // The second facing is a quarter turn from however the turret was placed, so only the first is
    // set in the scene.
    m_FacingRotations[1] = m_FacingRotations[0] * Quaternion::Euler({0, 0, 90});
    stateInfo.position = positionStart;
    RefreshCurrentState();
}

void MissileLauncher::RefreshCurrentState() {
    // A turn still under way would go on rotating the turret away from the facing set below.
    GetOrAddComponent<MotionManager>()->Clear();
    turretTransform->SetLocalRotation(m_FacingRotations[size_t(stateInfo.position % 2)]);
    if (m_Line)
        m_Line->SetEnabled(true);
    UpdateRayLine();
}

std::optional<RayHit2D> MissileLauncher::FirstInLine() const {
    const Vector3 from = turretTransform->GetPosition();
    std::vector<RayHit2D> hits =
        Physics2D::RaycastAll(FlatHazard(from), FlatHazard(turretTransform->GetRight()), RayLength);
    // The launcher's own box lies on the ray and would always block it. Beacons are left out by
    // name, so they neither hide the submarine nor end the drawn line.
    std::erase_if(hits, [this](const RayHit2D& hit) {
        return !hit.collider || hit.collider.Get() == m_Box.Get() ||
               hit.collider->GetObject()->GetName().find(BeaconName) != std::string::npos;
    });
    const Vector3 self = GetObject()->GetPosition();
    const auto reach = [self](const RayHit2D& hit) {
        return Vector3::Distance(self, hit.collider->GetObject()->GetPosition());
    };
    const auto first = std::ranges::min_element(
        hits, [&](const RayHit2D& a, const RayHit2D& b) { return reach(a) < reach(b); });
    return first == hits.end() ? std::nullopt : std::optional<RayHit2D>(*first);
}

void MissileLauncher::UpdateRayLine() {
    if (!m_Line)
        return;
    const Vector3 muzzle = turrentEndTransform->GetPosition();
    const std::optional<RayHit2D> hit = FirstInLine();
    // With no hit the line shrinks to the muzzle. A 2D hit has no depth, so z comes from the
    // muzzle.
    const Vector3 end = hit ? Vector3{hit->point.x, hit->point.y, muzzle.z} : muzzle;
    std::vector<Vector3> points;
    for (int index = 0; index <= lineSegments; ++index) {
        // Spaces the points evenly, both ends included: 15 segments give 16 points, and point 3
        // lies at 0.2 of the way. The max avoids dividing by zero when lineSegments is 0.
        const float share = std::clamp(float(index) / float(std::max(lineSegments, 1)), 0.0f, 1.0f);
        Vector3 point = muzzle + (end - muzzle) * share;
        point.z = muzzle.z;
        points.push_back(point);
    }
    m_Line->SetInWorldSpace(true);
    m_Line->SetPoints(std::move(points));
}

// Starts the turn to the other facing. OnTurned and then Aim follow, and only Aim raises isReady,
// so the chain has to run to its end for the step to finish.
void MissileLauncher::PlayNextTimeStep() {
    isReady = false;
    if (m_Line)
        m_Line->SetEnabled(false);
    stateInfo.position = (stateInfo.position + 1) % 2;
    auto turn = MakeMotion<RotationMotion>({TurnSeconds, Back::easeOut, TurnDelay},
                                           m_FacingRotations[size_t(stateInfo.position)],
                                           turretTransform, true);
    turn->easeParamA = TurnOvershoot;
    turn->onComplete = {this, &MissileLauncher::OnTurned};
    GetOrAddComponent<MotionManager>()->Add(turn);
}

void MissileLauncher::OnTurned() {
    if (m_Line)
        m_Line->SetEnabled(true);
    UpdateRayLine();
    ComponentExtensions::DelayAction(this, SettleSeconds, {this, &MissileLauncher::Aim});
}

// Looks again after the pause, so it judges by where things stand now and not by the hit used to
// draw the line.
void MissileLauncher::Aim() {
    const std::optional<RayHit2D> hit = FirstInLine();
    if (hit && IsSubmarine(*hit->collider->GetObject()))
        FireMissile();
    isReady = true;
}

void MissileLauncher::FireMissile() {
    const Ref<SceneObject> missile = Instantiate(MissileTemplate, GetObject()->GetParent());
    missile->SetPose(turrentEndTransform->GetPosition(), turrentEndTransform->GetRotation());
    if (const Ref<Missile> flying = missile->GetComponent<Missile>()) {
        // The missile starts at the muzzle, where touching the launcher would otherwise set it
        // off.
        flying->ignoreObjects = {GetObject()};
        flying->SetTimeSpeed(timeSpeed);
    }
    // The line stays off until the next turn ends or the state is refreshed.
    if (m_Line)
        m_Line->SetEnabled(false);
}

void MissileLauncher::SetTimeSpeed(float factor) {
    timeSpeed = factor;
    GetOrAddComponent<MotionManager>()->timeSpeed = factor;
}

void MissileLauncher::ResetToLastState() {
    stateInfo = savedStateInfo.Copy();
    RefreshCurrentState();
}

}
