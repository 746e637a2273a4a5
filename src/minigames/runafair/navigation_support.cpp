/*
 * Keeps navigation in step with moving objects and leads walkers along their paths. An obstacle
 * compares its pose from frame to frame and sends a new box when its update option asks for one,
 * while the two cut updaters shift a cut's centre on physics steps. The request handler sends a
 * batch of paths and reports once, after the last answer; the overlap avoidance casts rays to find
 * open directions. A NavWalk serves one walker: IsRequestDue says when to ask, Request asks,
 * Answer takes the corners and Advance moves the target along them.
 */
#include "minigames/runafair/navigation_support.h"

#include "engine/navigation/nav_cut.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/renderer.h"

LUM_DESCRIBE_ENUM(RunAFair::BoundsType, COLLIDER, MESH_RENDERER)
LUM_DESCRIBE_ENUM(RunAFair::UpdateOption, NONE, ALWAYS, STATIONARY, MOVING)
LUM_DESCRIBE(RunAFair::AStarGraphNavObstacle, Engine::Behaviour,
             Fields(boundsType, targetCollider, targetRenderer, updateOption, offsetCenter,
                    offsetSize, minMoveDistance, minMoveAngle, waitForUpdate, maxWaitTime),
             Watched(passedTime, isInvalid, isStationary, isWalkable, prevBounds),
             Methods(SendGraphUpdate, SetInvalid, Pause, Resume))
LUM_DESCRIBE(RunAFair::NavMeshCutColliderUpdate, Engine::Behaviour,
             Fields(currentCollider, navMeshCut))
LUM_DESCRIBE(RunAFair::NavMeshTransformUpdate, Engine::Behaviour,
             Fields(boundsMin, boundsMax, navMeshCut))
LUM_DESCRIBE_ENUM(RunAFair::ModifierPass, PreProcess, PostProcess)
LUM_DESCRIBE(RunAFair::NavPathRequestHandler, Engine::Behaviour, Watched(total, progress))
LUM_DESCRIBE_RECORD(RunAFair::RaycastQueryResult,
                    Fields(startAngle, endAngle, angleOffset, positions))
LUM_DESCRIBE(RunAFair::SphereOverlapAvoidance, Engine::Behaviour,
             Fields(ignoreColliders, distance, precision), Watched(optionsCount))

namespace RunAFair {

namespace {

bool IsSamePlace(Vector3 a, Vector3 b) {
    // The length is squared, so the limit stands for a move of 0.00001 units.
    return (a - b).SquaredLength() < 1e-10f;
}

bool IsSameTurn(Quaternion a, Quaternion b) {
    // This lets through turns of up to about 0.16 degrees, so an object that turns more slowly
    // than that per frame counts as standing still.
    return Quaternion::Dot(a, b) > 0.999999f;
}

/// In degrees.
float TurnBetween(Quaternion a, Quaternion b) {
    if (IsSameTurn(a, b))
        return 0;
    // The absolute value is there because a quaternion and its negative are the same rotation, and
    // the cap keeps a rounded dot above 1 from making acos return NaN. A dot of 0.7071 gives twice
    // 45, so 90 degrees.
    return 2 * std::acos(std::min(std::abs(Quaternion::Dot(a, b)), 1.0f)) * Math::RadToDeg;
}

}

// Starting as not stationary makes an object that never moves come to rest on its first frame, so
// STATIONARY and MOVING both mark it once without any motion.
void AStarGraphNavObstacle::OnCreate() {
    m_Box = GetObject()->AddComponent<NavBox>();
    m_Box->SetWalkable(true);
    m_Box->SetWorldBounds({});
    isStationary = false;
    prevPosition = GetObject()->GetPosition();
    prevRotation = GetObject()->GetRotation();
}

// OnFrame no longer runs for a disabled obstacle, so the walkable box goes out directly, whatever
// waitForUpdate says.
void AStarGraphNavObstacle::OnDisable() {
    isWalkable = true;
    SendGraphUpdate();
}

void AStarGraphNavObstacle::SetInvalid() {
    // A repeated call must not restart the wait, or an object that keeps moving could put off its
    // update again and again.
    if (isInvalid)
        return;
    passedTime = 0;
    isInvalid = true;
}

void AStarGraphNavObstacle::Mark(Vector3 position, Quaternion rotation) {
    SetInvalid();
    lastUpdatePosition = position;
    lastUpdateRotation = rotation;
}

void AStarGraphNavObstacle::OnFrame() {
    if (m_IsPaused)
        return;
    const Vector3 position = GetObject()->GetPosition();
    const Quaternion rotation = GetObject()->GetRotation();
    const bool wasStationary = isStationary;
    isStationary = IsSamePlace(position, prevPosition) && IsSameTurn(rotation, prevRotation);
    const bool cameToRest = !wasStationary && isStationary;

    switch (updateOption) {
    case UpdateOption::ALWAYS:
        // Sets the flag without SetInvalid, so passedTime runs on from the last send; with
        // waitForUpdate a box goes out each time maxWaitTime is exceeded.
        isInvalid = true;
        break;
    case UpdateOption::MOVING:
        // Distance and angle are measured from the last mark, not the last frame, so slow motion
        // adds up: at 0.2 units a frame and a minimum of 0.5, the third frame marks. Coming to
        // rest marks too, which covers a final stretch shorter than the minimum.
        if (Vector3::Distance(position, lastUpdatePosition) > minMoveDistance ||
            TurnBetween(rotation, lastUpdateRotation) > minMoveAngle || cameToRest)
            Mark(position, rotation);
        break;
    case UpdateOption::STATIONARY:
        if (cameToRest)
            Mark(position, rotation);
        break;
    case UpdateOption::NONE:
        break;
    }

    if (isInvalid) {
        if (!waitForUpdate) {
            SendGraphUpdate();
        } else {
            passedTime += Time::Delta();
            if (passedTime > maxWaitTime)
                SendGraphUpdate();
        }
    }
    // Stored last, because the tests above need the pose of the frame before.
    prevPosition = position;
    prevRotation = rotation;
}

Bounds AStarGraphNavObstacle::GetObstacleBounds() const {
    Bounds bounds;
    if (boundsType == BoundsType::MESH_RENDERER && targetRenderer)
        bounds = targetRenderer->GetBounds();
    else if (boundsType == BoundsType::COLLIDER && targetCollider)
        bounds = targetCollider->GetBounds();
    // offsetSize is added to the full size, so half of it falls on each side: a width of 2 with an
    // offset of 1 becomes 3.
    bounds = Bounds::FromSize(bounds.center, bounds.Size() + offsetSize);
    bounds.center += offsetCenter;
    return bounds;
}

// The box replaces the one sent before, so the ground that the object has left comes back as it
// was baked.
void AStarGraphNavObstacle::SendGraphUpdate() {
    isInvalid = false;
    passedTime = 0;
    const Bounds bounds = GetObstacleBounds();
    m_Box->SetWorldBounds(bounds);
    m_Box->SetWalkable(isWalkable);
    prevBounds = bounds;
}

void NavMeshCutColliderUpdate::OnCreate() {
    if (!currentCollider)
        currentCollider = GetObject()->GetComponent<Collider>();
    if (!navMeshCut)
        navMeshCut = GetObject()->GetComponent<NavCut>();
}

// The cut's centre is given relative to the object's position: a collider centred at x 5 on an
// object at x 3 gives 2.
void NavMeshCutColliderUpdate::OnPhysicsStep() {
    if (currentCollider && navMeshCut)
        navMeshCut->SetCenter(currentCollider->GetBounds().center - GetObject()->GetPosition());
}

void NavMeshTransformUpdate::OnCreate() {
    if (!navMeshCut)
        navMeshCut = GetObject()->GetComponent<NavCut>();
}

void NavMeshTransformUpdate::OnPhysicsStep() {
    if (!navMeshCut)
        return;
    const SceneObject& object = *GetObject();
    // The corners go through the object's transform first, so its rotation and scale move the
    // middle as well.
    const Vector3 middle =
        (object.TransformPoint(boundsMin) + object.TransformPoint(boundsMax)) / 2;
    navMeshCut->SetCenter(middle - object.GetPosition());
}

// The total is set before the first Send, so that even an immediate answer is compared with the
// right number. onComplete is reached only from an answer, so paths must hold at least one
// request.
void NavPathRequestHandler::OnStart() {
    total = int(paths.size());
    for (const std::shared_ptr<NavPathRequest>& path : paths)
        path->Send({this, &NavPathRequestHandler::OnPathCaluldated});
}

void NavPathRequestHandler::RunModifierPass(ModifierPass modifierPass, NavPathRequest& path) {
    for (const std::shared_ptr<IPathModifier>& modifier : pathModifiers) {
        if (modifierPass == ModifierPass::PreProcess)
            modifier->PreProcess(path);
        else
            modifier->Apply(path);
    }
}

// An answer without a path counts as well, since nothing here asks whether one was found. The cast
// is needed because the modifiers change the path itself.
void NavPathRequestHandler::OnPathCaluldated(const NavPathRequest& path) {
    ++progress;
    RunModifierPass(ModifierPass::PostProcess, const_cast<NavPathRequest&>(path));
    if (progress != total)
        return;
    // Copied first, so that the callback is not read from a component that has just been
    // destroyed.
    const Action<> complete = onComplete;
    Destroy(Ref(this));
    complete();
}

// Casts level rays all the way round and joins neighbouring free ones into sectors. The loop
// includes its upper end, so the last ray repeats the first, 360 degrees on: a precision of 4
// casts at 0, 90, 180, 270 and 360 from the heading.
std::vector<RaycastQueryResult> SphereOverlapAvoidance::FindFreeSectors() {
    std::vector<RaycastQueryResult> sectors;
    const SceneObject& object = *GetObject();
    const Vector3 origin = object.GetPosition();
    const float heading = object.GetEulerAngles().y;
    const float step = 360.0f / float(std::max(precision, 1));
    std::optional<float> lastFreeAngle;

    for (int i = 0; i <= precision; ++i) {
        const float angle = heading + step * float(i);
        const Vector3 direction = Quaternion::Euler(0, angle, 0) * Vector3::Forward;
        bool isBlocked = false;
        for (const RayHit& hit : Physics3D::RaycastAll({origin, direction}, distance)) {
            if (!hit.collider->IsTrigger() &&
                std::ranges::find(ignoreColliders, hit.collider) == ignoreColliders.end())
                isBlocked = true;
        }
        if (isBlocked) {
            lastFreeAngle.reset();
            continue;
        }
        // After a blocked ray there is no last free angle, and infinity matches no sector's end,
        // so a new sector opens. With only 180 blocked, the rays above give the sectors 0 to 90
        // and 270 to 360.
        if (sectors.empty() || sectors.back().endAngle != lastFreeAngle.value_or(Math::Infinity))
            sectors.push_back({angle, angle, 0, {}});
        else
            sectors.back().angleOffset += step;
        sectors.back().positions.push_back(origin + direction * distance);
        sectors.back().endAngle = angle;
        lastFreeAngle = angle;
    }

    // Joins the sectors that meet at the heading. In that example the first becomes -90 to 90 with
    // an angleOffset of 180, and the last one's positions go in front to keep the angles rising.
    if (sectors.size() > 1 &&
        std::abs(Math::DeltaAngle(sectors.front().startAngle, sectors.back().endAngle)) < 1) {
        RaycastQueryResult& first = sectors.front();
        RaycastQueryResult& last = sectors.back();
        first.startAngle = last.startAngle - 360;
        first.angleOffset += last.angleOffset;
        first.positions.insert(first.positions.begin(), last.positions.begin(),
                               last.positions.end());
        sectors.pop_back();
    }
    optionsCount = int(sectors.size());
    return sectors;
}

// A call made while a path is being calculated is dropped along with its callback, and
// requiresPathUpdate stays raised.
void NavWalk::Request(Vector3 from, Vector3 goal, Action<const NavPathRequest&> onAnswer) {
    if (IsPathCalculating())
        return;
    requiresPathUpdate = false;
    m_PathStart = from;
    m_Path = NavPathRequest::Start(from, goal, std::move(onAnswer));
}

// Adds deltaTime on each call, so call it once a frame. It leaves requiresPathUpdate for Request
// to clear, so a refused request is due again on the next call.
bool NavWalk::IsRequestDue(float deltaTime) {
    lastUpdateTime += deltaTime;
    if (lastUpdateTime <= ReplanTime && !requiresPathUpdate)
        return false;
    lastUpdateTime = 0;
    return true;
}

void NavWalk::Answer(const NavPathRequest& path, Vector3 position, Vector3 goal) {
    // A failed search keeps the earlier points and target, so the walker carries on with what it
    // had.
    if (!path.HasPath())
        return;
    pathPoints = path.GetCorners();
    pathDistance = path.GetLength();
    if (pathPoints.size() >= 2) {
        // The first corner is where the request began. A walker that has moved since would turn
        // back for it, so it is dropped: asked at x 0 with corners at 0 and 4, a walker now at x 1
        // heads for 4.
        if (Vector3::Distance(position, m_PathStart) > 0)
            pathPoints.erase(pathPoints.begin());
        targetPosition = pathPoints.front();
    } else {
        pathDistance = Vector3::Distance(position, goal);
        targetPosition = goal;
    }
}

// Can pass several close corners in one call, but leaves the last one in the list, so there is
// still a target when the walker arrives.
void NavWalk::Advance(Vector3 position, float nearDistance) {
    while (pathPoints.size() >= 2 && Vector3::Distance(targetPosition, position) < nearDistance) {
        pathPoints.erase(pathPoints.begin());
        targetPosition = pathPoints.front();
    }
}

void NavWalk::Wait() {
    if (m_Path)
        m_Path->Wait();
}

void NavWalk::Cancel() {
    if (m_Path)
        m_Path->Cancel();
    m_Path.reset();
}

}
