#pragma once

#include "engine/navigation/nav_path_request.h"
#include "minigames/framework/pauseable.h"
#include "minigames/runafair/runafair_brand.h"

namespace Engine {
class Collider;
class NavBox;
class NavCut;
class Renderer;
}

// What keeps the shop's walkable ground in step with the things that move about in it.
namespace RunAFair {

enum class BoundsType { COLLIDER = 0, MESH_RENDERER = 1 };
/// When an obstacle sends its box again: never, every frame, each time it comes to rest, or after
/// it has moved or turned far enough and once more when it stops.
enum class UpdateOption { NONE = 0, ALWAYS = 1, STATIONARY = 2, MOVING = 3 };

/// Blocks the ground under its shape while it is enabled, and gives it back at once when it is
/// disabled. Its box is sent as its update option says, and the ground it left is walkable again.
class AStarGraphNavObstacle : public Behaviour, public Dudu::IPauseable {
public:
    BoundsType boundsType = BoundsType::COLLIDER;
    Ref<Collider> targetCollider;
    Ref<Renderer> targetRenderer;
    UpdateOption updateOption = UpdateOption::MOVING;
    /// Added to the box's centre and size.
    Vector3 offsetCenter;
    Vector3 offsetSize;
    float minMoveDistance = 0.5f;
    /// In degrees.
    float minMoveAngle = 5;
    /// Holds a due send back for `maxWaitTime` seconds.
    bool waitForUpdate = false;
    float maxWaitTime = 0;

    float passedTime = 0;
    /// A send is due.
    bool isInvalid = false;
    /// The object neither moved nor turned in the last frame.
    bool isStationary = false;
    /// What the box makes of its ground: blocked while the obstacle is enabled.
    bool isWalkable = false;
    /// The box of the last send.
    Bounds prevBounds;
    Vector3 lastUpdatePosition;
    Quaternion lastUpdateRotation;
    Vector3 prevPosition;
    Quaternion prevRotation;

    /// Sends the box now; the ground changes at the start of the next frame.
    void SendGraphUpdate();
    /// Makes a send due, unless one already is.
    void SetInvalid();
    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }

    /// The box that a send would give now, in world space.
    Bounds GetObstacleBounds() const;

private:
    void OnCreate() override;
    void OnEnable() override { isWalkable = false; }
    void OnDisable() override;
    void OnFrame() override;

    /// Sets the due send and notes where the object was at that moment.
    void Mark(Vector3 position, Quaternion rotation);

    Ref<NavBox> m_Box;
    bool m_IsPaused = false;

    LUM_TYPE(AStarGraphNavObstacle)
};

/// Keeps a cut centred on a collider of its object, which may sit off the object's origin.
class NavMeshCutColliderUpdate : public Behaviour {
public:
    Ref<Collider> currentCollider;
    Ref<NavCut> navMeshCut;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    LUM_TYPE(NavMeshCutColliderUpdate)
};

/// Keeps a cut centred between two corners given in its object's own space.
class NavMeshTransformUpdate : public Behaviour {
public:
    Vector3 boundsMin;
    Vector3 boundsMax;
    Ref<NavCut> navMeshCut;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    LUM_TYPE(NavMeshTransformUpdate)
};

/// A walker's way to its goal: asked for anew every `ReplanTime`, answered in a later frame, and
/// followed point by point. The owner passes the answers on to `Answer`.
struct NavWalk {
    static constexpr float ReplanTime = 0.2f;

    /// Asks again at the next frame.
    bool requiresPathUpdate = false;
    float lastUpdateTime = 0;
    /// 0 until a way has come.
    float pathDistance = 0;
    /// The point of the way now steered to.
    Vector3 targetPosition;
    std::vector<Vector3> pathPoints;

    /// Nothing while the last request is still pending.
    void Request(Vector3 from, Vector3 goal, Action<const NavPathRequest&> onAnswer);
    /// Whether a request is due, counting this frame's time.
    bool IsRequestDue(float deltaTime);
    void Answer(const NavPathRequest& path, Vector3 position, Vector3 goal);
    /// Past the points that are within `nearDistance`, keeping the last.
    void Advance(Vector3 position, float nearDistance);
    /// Has the pending way found now.
    void Wait();
    void Cancel();
    bool IsPathCalculating() const { return m_Path && m_Path->IsPending(); }

private:
    std::shared_ptr<NavPathRequest> m_Path;
    Vector3 m_PathStart;
};

/// Changes a way that has been found: before it is sent, or once it is answered.
class IPathModifier {
public:
    virtual void PreProcess(NavPathRequest& path) = 0;
    virtual void Apply(NavPathRequest& path) = 0;

protected:
    ~IPathModifier() = default;
};

enum class ModifierPass { PreProcess = 0, PostProcess = 1 };

/// Sends a batch of ways when it starts, runs its modifiers over each answer, and when the last is
/// in removes itself and calls `onComplete`. The caller fills it before it starts.
class NavPathRequestHandler : public Behaviour {
public:
    Action<> onComplete;
    std::vector<std::shared_ptr<NavPathRequest>> paths;
    std::vector<std::shared_ptr<IPathModifier>> pathModifiers;
    int total = 0;
    int progress = 0;

    void RunModifierPass(ModifierPass modifierPass, NavPathRequest& path);
    void OnPathCaluldated(const NavPathRequest& path);

private:
    void OnStart() override;

    LUM_TYPE(NavPathRequestHandler)
};

/// A run of free directions around an object, in degrees.
struct RaycastQueryResult {
    float startAngle = 0;
    float endAngle = 0;
    /// How wide the run is.
    float angleOffset = 0;
    /// Where the free rays end, in order.
    std::vector<Vector3> positions;

    LUM_RECORD(RaycastQueryResult)
};

/// Looks round its object in `precision` steps for directions free of colliders for `distance`,
/// and gathers them into runs; a developer uses it to place things that need room about them.
class SphereOverlapAvoidance : public Behaviour {
public:
    std::vector<Ref<Collider>> ignoreColliders;
    float distance = 2;
    /// Steps in a whole turn; at least 1.
    int precision = 36;
    /// The runs that the last search found.
    int optionsCount = 0;

    std::vector<RaycastQueryResult> FindFreeSectors();

    LUM_TYPE(SphereOverlapAvoidance)
};

}
