/*
 * Lets the player draw strokes of clay and rub them out again. The two tools share a base that
 * turns a touch or the mouse into one press and tests whether a screen position is blocked. On
 * each frame of a press the drawer spends clay from the session data and adds points to a path,
 * which rebuilds its spline, then its lines, then its collider, each step reading the one before.
 * The eraser casts a ray through the scene and removes the path with the highest sorting order, a
 * number the drawer takes from the session's path count.
 */
#include "minigames/fennick/clay.h"

#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh/outline.h"
#include "engine/render/particles.h"
#include "engine/render/sorting.h"
#include "engine/ui/canvas/screen_points.h"
#include "minigames/fennick/cursor.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud.h"
#include "minigames/fennick/interaction_areas.h"
#include "minigames/fennick/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/paths/bezier_spline.h"
#include "minigames/framework/paths/path_utils.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Fennick::ClayPath, Engine::Behaviour,
             Fields(totalLength, points, sortingGroup, fillLineRenderer, borderLineRenderer,
                    polygonCollider, pathBezierSpline, borderZOffset))
LUM_DESCRIBE(Fennick::PlayerDrawPoint, Engine::Behaviour,
             Fields(target, followSpeed, borderSpinSpeed, borderTransform, drawParticleSystem,
                    particleEmitMin, particleEmitMax, emitPassedTime, emitWaitTime,
                    emitMinDistance))
LUM_DESCRIBE(Fennick::PlayerErasePoint, Engine::Behaviour,
             Fields(target, followSpeed, borderSpinSpeed, borderTransform))
LUM_DESCRIBE(Fennick::ClayGuideArea, Engine::Behaviour, Fields(id, currentCollider))
LUM_DESCRIBE(Fennick::ClayToolBase, Engine::Behaviour, Fields(isEnabled))
LUM_DESCRIBE(Fennick::ClayDrawer, Fennick::ClayToolBase,
             Fields(ClayPathTemplate, DrawPointTemplate, drawMaxDistance))
LUM_DESCRIBE(Fennick::ClayEraser, Fennick::ClayToolBase, Fields(ErasePointTemplate))

namespace Fennick {
namespace {

constexpr char PathSplineName[] = "pathSpline";

// Gives an empty Ref when no object has that name, so callers have to test the camera before using
// it.
Ref<Camera> CameraNamed(std::string_view name) {
    const Ref<SceneObject> object = FindObject(name);
    return object ? object->GetComponent<Camera>() : Ref<Camera>();
}

// Closes a share of the remaining gap each frame, so the object slows as it nears the target. With
// followSpeed 10 and a 0.05 s frame it covers half the gap; a 0.2 s frame would give 2, and the
// clamp to 1 makes it land on the target instead of overshooting.
void Follow(SceneObject& object, Vector3 target, float followSpeed, Ref<SceneObject> border,
            float spinSpeed) {
    const float delta = Time::Delta();
    object.SetPosition(
        Vector3::Lerp(object.GetPosition(), target, std::clamp(followSpeed * delta, 0.0f, 1.0f)));
    if (border)
        border->Rotate({0, 0, spinSpeed * delta});
}

}

// Reuses a child with the expected name if there is one, otherwise makes it. The new child sits at
// the path's local origin, so points stored in the path's space can be handed to the spline
// without conversion. Simplify dereferences the spline unchecked, so this has to run first.
void ClayPath::OnCreate() {
    Ref<SceneObject> splineObject = GetObject()->FindChild(PathSplineName);
    if (!splineObject) {
        splineObject = SceneObject::Create(PathSplineName, GetObject());
        splineObject->SetLocalPosition({});
    }
    pathBezierSpline = splineObject->GetOrAddComponent<Dudu::Paths::BezierSpline>();
}

// Takes world positions and stores them relative to the path object. The object must already stand
// at its final position, since moving it afterwards moves the whole stroke.
void ClayPath::SetPoints(Vector3 pointA, Vector3 pointB) {
    points.push_back(GetObject()->InverseTransformPoint(pointA));
    points.push_back(GetObject()->InverseTransformPoint(pointB));
}

void ClayPath::AddPoint(Vector3 point) {
    points.push_back(GetObject()->InverseTransformPoint(point));
}

std::vector<Vector3> ClayPath::WorldPoints() const {
    std::vector<Vector3> world;
    for (const Vector3 point : points)
        world.push_back(GetObject()->TransformPoint(point));
    return world;
}

// A path without a sorting group reports 0 and ignores SetSortingOrder, so it ranks with the
// lowest drawn path when the eraser compares overlapping ones.
int ClayPath::SortingOrder() const {
    return sortingGroup ? sortingGroup->GetSortingOrder() : 0;
}

void ClayPath::SetSortingOrder(int value) {
    if (sortingGroup)
        sortingGroup->SetSortingOrder(value);
}

// Rebuilds the whole spline from the stored points, then the lines and the collider. The cost
// grows with the length of the stroke, because every added point triggers a full rebuild. The
// float argument is not used, and with fewer than two points the earlier shape stays as it is.
void ClayPath::Simplify(float) {
    if (points.size() < 2)
        return;
    Dudu::Paths::PathUtils::Path firsts;
    Dudu::Paths::PathUtils::Path seconds;
    Dudu::Paths::PathUtils::GetPathThroughPoints(points, firsts, seconds);
    Dudu::Paths::BezierSpline& spline = *pathBezierSpline;
    spline.Clear();
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // firsts[i] and seconds[i] are the two handles of the segment from point i to point i + 1.
        // With three points, point 1 therefore takes seconds[0] coming in and firsts[1] going out.
        // The two ends have no neighbour on one side and get a handle 0.1 to the left or right
        // instead.
        const Vector3 incoming = i == 0 ? points[i] + Vector3(-0.1f, 0, 0) : seconds[i - 1];
        const Vector3 outgoing = i == last ? points[i] + Vector3(0.1f, 0, 0) : firsts[i];
        if (i == 0)
            spline.AddFirstPoint(points[i], outgoing);
        else
            spline.AddPoint(points[i], incoming, outgoing);
    }
    spline.RemoveLast();
    // The line renderers read distances and samples from the spline, so these have to be
    // recalculated before the lines are rebuilt.
    spline.CalculatePathSamples();
    InvalidateLineRenderer();
    InvalidateCollider();
}

void ClayPath::InvalidateLineRenderer() {
    const Dudu::Paths::BezierSpline& spline = *pathBezierSpline;
    const float length = spline.GetTotalDistance();
    // Samples lie 0.1 apart, or half the length on short strokes, so a curve of any positive
    // length gets at least three. A length of 0.12 is sampled at 0, 0.06 and 0.12; a length of
    // 0.25 at 0, 0.1, 0.2 and 0.25, the last one clamped to the end.
    const float step = std::min(length * 0.5f, 0.1f);
    std::vector<Vector3> positions;
    const auto sample = [&](float distance) {
        positions.push_back(spline.GetObject()->TransformPoint(
            spline.GetSampleAtDistance(std::min(distance, length)).position));
    };
    sample(0);
    // A spline of zero length keeps its single sample; without this test the step would be 0 and
    // the loop would not advance.
    if (length > 0 && step > 0) {
        for (float at = step;; at += step) {
            sample(at);
            if (at >= length)
                break;
        }
    }
    if (fillLineRenderer) {
        fillLineRenderer->SetInWorldSpace(true);
        fillLineRenderer->SetPoints(positions);
    }
    // The border shifts the same positions in z and then moves them away, so the fill has to take
    // its copy first.
    if (borderLineRenderer) {
        for (Vector3& position : positions)
            position.z += borderZOffset;
        borderLineRenderer->SetInWorldSpace(true);
        borderLineRenderer->SetPoints(std::move(positions));
    }
}

// Bakes the border line into a mesh, traces the rims of its triangles and makes each rim one
// polygon path. It must follow InvalidateLineRenderer, or the collider would keep the outline of
// the previous stroke.
void ClayPath::InvalidateCollider() {
    if (!polygonCollider || !borderLineRenderer)
        return;
    const MeshData band = borderLineRenderer->Bake();
    PolygonCollider2D::Paths paths;
    for (const std::vector<uint32_t>& rim : Outline::TraceRims(band.GetTriangles())) {
        std::vector<Vector2>& outline = paths.emplace_back();
        for (const uint32_t vertex : rim) {
            // The border line is set in world space while the collider wants points relative to
            // its own object, hence the conversion.
            const Vector3 local = GetObject()->InverseTransformPoint(band.positions[vertex]);
            outline.push_back({local.x, local.y});
        }
    }
    polygonCollider->SetPaths(std::move(paths));
}

// Picks the stroke's start, then points at random gaps of 1 to 2 units, and finishes exactly on
// the end. For a length of 3 and gaps of 1.4, 1.2 and 1.8 the distances are 0, 1.4, 2.6 and 3.
// Without spline samples it falls back to the first stored point, or to an empty list.
std::vector<Vector3> ClayPath::EraseEffectPoints() const {
    std::vector<Vector3> found;
    const Dudu::Paths::BezierSpline& spline = *pathBezierSpline;
    if (spline.GetSampleCount() == 0) {
        if (!points.empty())
            found.push_back(GetObject()->TransformPoint(points.front()));
        return found;
    }
    const float length = spline.GetTotalDistance();
    found.push_back(spline.GetPointAtDistance(0));
    for (float at = Dudu::RandomUtil::GetRange(1.0f, 2.0f); length > 0;
         at += Dudu::RandomUtil::GetRange(1.0f, 2.0f)) {
        found.push_back(spline.GetPointAtDistance(std::min(at, length)));
        if (at >= length)
            break;
    }
    return found;
}

// Sets the target together with the position, so the point appears in place rather than gliding
// there from its old target.
void PlayerDrawPoint::SetPosition(Vector3 point) {
    target = point;
    GetObject()->SetPosition(point);
}

// Restarts the wait on each call, even when the value does not change, so the next burst comes no
// sooner than emitWaitTime later.
void PlayerDrawPoint::SetEmissionEnabled(bool value) {
    m_IsEmitting = value;
    emitPassedTime = 0;
}

void PlayerDrawPoint::OnFrame() {
    if (m_IsEmitting) {
        emitPassedTime += Time::Delta();
        // A burst needs both the elapsed wait and a point that trails its target by
        // emitMinDistance, so a resting pointer gives off no particles. The timer keeps running
        // meanwhile, and the first large enough move can emit at once. The gap is measured before
        // Follow narrows it.
        if (emitPassedTime >= emitWaitTime &&
            Vector3::Distance(GetObject()->GetPosition(), target) >= emitMinDistance) {
            if (drawParticleSystem)
                drawParticleSystem->Emit(
                    Dudu::RandomUtil::GetRange(particleEmitMin, particleEmitMax));
            emitPassedTime = 0;
        }
    }
    Follow(*GetObject(), target, followSpeed, borderTransform, borderSpinSpeed);
}

void PlayerErasePoint::SetPosition(Vector3 point) {
    target = point;
    GetObject()->SetPosition(point);
}

void PlayerErasePoint::OnFrame() {
    Follow(*GetObject(), target, followSpeed, borderTransform, borderSpinSpeed);
}

Bounds ClayGuideArea::ColliderBounds() const {
    return currentCollider ? currentCollider->GetBounds() : Bounds{GetObject()->GetPosition()};
}

// Collects everything that can block drawing once, at creation; the tests below read these lists
// and do not search the scene again. The game manager must already exist, as it is dereferenced
// straight away, while the environment, the HUD and each HUD element may be absent.
void ClayToolBase::OnCreate() {
    gameManager = SuperColliderGameManager::Instance();
    if (gameManager->sceneEnvironment) {
        blockDrawingAreas = gameManager->sceneEnvironment->GetAll<BlockDrawingInteractionArea>();
        sceneInteractables = gameManager->sceneEnvironment->SceneInteractables();
    }
    mainCamera = CameraNamed(CameraName::MAIN);
    uiCamera = CameraNamed(CameraName::UI);
    if (const Ref<SuperColliderHud> hud = gameManager->hud) {
        const auto add = [this](Ref<SceneObject> rect) {
            if (rect)
                uiTransforms.push_back(rect);
        };
        if (hud->clearDrawingButton)
            add(hud->clearDrawingButton->hitAreaTransform);
        if (hud->drawingModeMenu)
            add(hud->drawingModeMenu->hitAreaTransform);
        if (hud->playOptionMenu)
            add(hud->playOptionMenu->hitAreaTransform);
        if (hud->clayUsedAmountBar)
            add(hud->clayUsedAmountBar->hitAreaTransform);
        if (hud->optionsButton)
            add(hud->optionsButton->GetObject());
    }
    audioPlayer = GetComponent<Dudu::AudioPlayer>();
    fingerId = -1;
}

// Follows the finger that began the press. When that finger is no longer listed, or fingerId is -1
// for the mouse, the mouse position is used.
Vector3 ClayToolBase::PressPosition() const {
    if (fingerId >= 0) {
        for (const Touch& touch : Input::GetTouches()) {
            if (touch.fingerId == fingerId)
                return {touch.position.x, touch.position.y, 0};
        }
    }
    const Vector2 mouse = Input::GetMousePosition();
    return {mouse.x, mouse.y, 0};
}

Vector3 ClayToolBase::WorldPressPosition() const {
    const Vector3 screen = PressPosition();
    if (!mainCamera)
        return screen;
    // The depth is the distance from the camera to the plane z = 0 where clay lies: a camera at z
    // = -10 gives 10. Setting z to 0 afterwards removes any rounding left over.
    const float depth = -mainCamera->GetObject()->GetPosition().z;
    Vector3 world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
    world.z = 0;
    return world;
}

bool ClayToolBase::IsOnSceneInteractable(Vector3 screenPosition) const {
    return std::ranges::any_of(sceneInteractables, [&](const Ref<ISceneInteractable>& control) {
        return control && control->InputHitTest(screenPosition);
    });
}

// A position is drawable when it misses every blocking area, scene control and HUD hit area; one
// hit is enough to refuse it. Positions are in screen coordinates throughout.
bool ClayToolBase::IsDrawable(Vector3 screenPosition) const {
    for (const Ref<BlockDrawingInteractionArea>& area : blockDrawingAreas) {
        if (area && area->InputHitTest(screenPosition))
            return false;
    }
    if (IsOnSceneInteractable(screenPosition))
        return false;
    for (const Ref<SceneObject>& rect : uiTransforms) {
        if (rect && rect->GetRect() &&
            ScreenPoints::IsInside(rect->GetRect(), {screenPosition.x, screenPosition.y}))
            return false;
    }
    return true;
}

bool ClayToolBase::IsReleased() const {
    if (fingerId >= 0) {
        // A finger that is gone, or lifting, ends the press even while another finger holds the
        // button down: there is no position left to follow.
        for (const Touch& touch : Input::GetTouches()) {
            if (touch.fingerId == fingerId)
                return touch.IsOver();
        }
        return true;
    }
    // A fingerId of -1 means the press came from the mouse, so the primary button decides.
    return !Input::IsHeld(MouseButton::Primary);
}

// Records who owns the press: a new touch sets its finger id, a mouse click sets -1. Touches that
// stand for the mouse are skipped so that they take the mouse branch. When neither has begun,
// fingerId is left untouched.
bool ClayToolBase::BeginPress() {
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Began && !touch.isMouse) {
            fingerId = touch.fingerId;
            return true;
        }
    }
    if (Input::WasPressed(MouseButton::Primary)) {
        fingerId = -1;
        return true;
    }
    return false;
}

void ClayDrawer::OnCreate() {
    ClayToolBase::OnCreate();
    playerCursor = FindComponent<PlayerCursor>();
}

void ClayDrawer::SetCursorPointVisible(bool value) {
    if (cursorPoint)
        cursorPoint->SetVisible(value);
}

// The cursor point is instantiated with the environment, not with this tool, so it is destroyed
// separately from the tool's own object.
void ClayDrawer::Shutdown() {
    if (cursorPoint)
        Destroy(cursorPoint->GetObject());
    cursorPoint = {};
    Destroy(GetObject());
}

// Ends the press and returns to the idle state. The finished path stays in the scene; just the
// reference to it is dropped, so the next stroke gets a path of its own.
void ClayDrawer::SetReleased() {
    isPressing = false;
    isDrawing = false;
    isDrawable = false;
    fingerId = -1;
    currentPath = {};
    if (cursorPoint)
        Destroy(cursorPoint->GetObject());
    cursorPoint = {};
}

void ClayDrawer::OnFrame() {
    if (!isEnabled)
        return;
    bool began = false;
    if (!isPressing) {
        const int previousFinger = fingerId;
        if (!BeginPress())
            return;
        // A press on a scene control belongs to that control, so the finger id taken by BeginPress
        // is put back and no stroke begins. A press on the HUD does begin, and draws once the
        // pointer reaches open ground.
        if (IsOnSceneInteractable(PressPosition())) {
            fingerId = previousFinger;
            return;
        }
        began = true;
    }
    // Release is not tested on the frame the press begins, so each press gets at least one step
    // that creates the cursor point.
    Step(PressPosition(), began, !began && IsReleased());
}

// Runs one frame of a press. isDrawable remembers whether the pointer was on open ground last
// frame and isDrawing whether a path is being extended; comparing the former with the current
// position finds the moment of entering or leaving.
void ClayDrawer::Step(Vector3 screenPosition, bool pressBegan, bool released) {
    const Ref<SceneObject> environment = gameManager->sceneEnvironment
                                             ? gameManager->sceneEnvironment->GetObject()
                                             : Ref<SceneObject>();
    const auto toWorld = [&](Vector3 screen) {
        if (!mainCamera)
            return Vector3(screen.x, screen.y, 0);
        const float depth = -mainCamera->GetObject()->GetPosition().z;
        Vector3 world = mainCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
        world.z = 0;
        return world;
    };
    if (pressBegan) {
        isPressing = true;
        isDrawing = false;
        isDrawable = false;
        if (DrawPointTemplate) {
            cursorPoint = Instantiate<PlayerDrawPoint>(DrawPointTemplate, environment);
            cursorPoint->SetPosition(toWorld(screenPosition));
            cursorPoint->SetEmissionEnabled(false);
        }
    } else if (released) {
        SetReleased();
        return;
    }
    const Vector3 point = toWorld(screenPosition);
    const SuperColliderSessionData& session = gameManager->sessionData;
    const bool drawable = IsDrawable(screenPosition);
    if (drawable && !isDrawable) {
        // Entering open ground fixes the point from which the next path will start.
        startPosition = point;
        isDrawable = true;
        if (cursorPoint)
            cursorPoint->SetEmissionEnabled(session.HasClayRemaining());
    } else if (!drawable && isDrawable) {
        // Crossing a blocked spot cuts the stroke: the path is let go, and coming back starts a
        // new one at the point of re-entry.
        isDrawing = false;
        isDrawable = false;
        currentPath = {};
        if (cursorPoint)
            cursorPoint->SetEmissionEnabled(false);
    }
    if (isDrawable && !isDrawing)
        StartPath(point);
    else if (isDrawable && isDrawing)
        ExtendPath(point);
    if (cursorPoint)
        cursorPoint->target = point;
}

// Waits until the pointer is at least drawMaxDistance from the start, so a tap leaves no clay,
// then creates the path with its first segment. drawMaxDistance works as a minimum here and in
// ExtendPath.
void ClayDrawer::StartPath(Vector3 point) {
    const float distance = Vector3::Distance(startPosition, point);
    if (distance < drawMaxDistance)
        return;
    SuperColliderSessionData& session = gameManager->sessionData;
    if (!session.HasClayRemaining()) {
        ShowNoDrawCursor();
        gameManager->onClayDrawEmpty();
        return;
    }
    const Ref<SceneObject> environment = gameManager->sceneEnvironment
                                             ? gameManager->sceneEnvironment->GetObject()
                                             : Ref<SceneObject>();
    currentPath = Instantiate<ClayPath>(ClayPathTemplate, environment);
    // The object must be placed before SetPoints, which converts the points relative to it.
    currentPath->GetObject()->SetPosition(startPosition);
    const float remaining = session.RemainingClayAmount();
    // The segment is cut to the clay that is left. Starting at (0, 0) with 0.5 remaining and the
    // pointer at (2, 0), the path ends at (0.5, 0) and 0.5 is charged.
    const Vector3 end = distance <= remaining
                            ? point
                            : startPosition + (point - startPosition).Normalized() * remaining;
    currentPath->SetPoints(startPosition, end);
    currentPath->Simplify();
    // Uses the count before it is raised, so a later path gets a higher order than the one before
    // it as the count grows, and the eraser prefers it where the two overlap.
    currentPath->SetSortingOrder(session.clayPathCount);
    const float step = Vector3::Distance(startPosition, end);
    currentPath->totalLength = step;
    lastDrawPosition = point;
    isDrawing = true;
    session.clayUsed += step;
    session.clayPathCount += 1;
    gameManager->onClayUsedChanged(session.clayUsed);
    if (cursorPoint)
        cursorPoint->SetEmissionEnabled(session.HasClayRemaining());
    PlayDrawSound();
    if (playerCursor) {
        playerCursor->SetVisible(false);
        playerCursor->ClearContents();
    }
}

// Adds one straight step to the point list whenever the pointer has moved far enough since the
// last one; a fast move gives one long step. Both totalLength and clayUsed add up these straight
// distances, not the length of the smoothed curve.
void ClayDrawer::ExtendPath(Vector3 point) {
    // If the path has gone, drawing stops here and the next step goes through StartPath again.
    if (!currentPath) {
        isDrawing = false;
        return;
    }
    const float distance = Vector3::Distance(lastDrawPosition, point);
    if (distance < drawMaxDistance)
        return;
    SuperColliderSessionData& session = gameManager->sessionData;
    if (!session.HasClayRemaining()) {
        ShowNoDrawCursor();
        return;
    }
    const float remaining = session.RemainingClayAmount();
    const Vector3 next =
        distance <= remaining
            ? point
            : lastDrawPosition + (point - lastDrawPosition).Normalized() * remaining;
    const float step = Vector3::Distance(lastDrawPosition, next);
    currentPath->AddPoint(next);
    currentPath->totalLength += step;
    session.clayUsed += step;
    lastDrawPosition = point;
    currentPath->Simplify();
    gameManager->onClayUsedChanged(session.clayUsed);
    // Points can arrive on many frames in a row, so the sound repeats no sooner than 0.7 s after
    // the last one.
    if (Time::RealNow() - lastPlayedDrawAudioTime > 0.7)
        PlayDrawSound();
    if (cursorPoint)
        cursorPoint->SetEmissionEnabled(session.HasClayRemaining());
    if (playerCursor) {
        playerCursor->SetVisible(false);
        playerCursor->ClearContents();
    }
}

// Called again on every frame the player pushes on without clay. The check on the current type
// keeps those calls from restarting the delay and the bounce.
void ClayDrawer::ShowNoDrawCursor() {
    if (!playerCursor || playerCursor->currentType == PlayerCursor::CursorType::NO_CLAY)
        return;
    playerCursor->SetVisible(true);
    playerCursor->SetContent(PlayerCursor::CursorType::NO_CLAY);
    playerCursor->ClearContentsAfterDelay(3);
    playerCursor->PlayBounce();
}

void ClayDrawer::PlayDrawSound() {
    lastPlayedDrawAudioTime = float(Time::RealNow());
    if (audioPlayer)
        audioPlayer->PlayAudio(fmt::format("drawing {}", Dudu::SoundChance::GetRange(1, 4)),
                               Dudu::SoundChance::GetRange(0.3f, 0.4f), Dudu::AudioLayerType::SFX,
                               Dudu::SoundChance::GetRange(0.9f, 1.1f));
}

void ClayEraser::SetCursorPointVisible(bool value) {
    if (cursorPoint)
        cursorPoint->SetVisible(value);
}

void ClayEraser::Shutdown() {
    if (cursorPoint)
        Destroy(cursorPoint->GetObject());
    cursorPoint = {};
    Destroy(GetObject());
}

void ClayEraser::SetReleased() {
    isPressing = false;
    fingerId = -1;
    if (cursorPoint)
        Destroy(cursorPoint->GetObject());
    cursorPoint = {};
}

// Unlike the drawer, this accepts a press that starts on a scene control; IsDrawable in Step keeps
// anything from being erased there.
void ClayEraser::OnFrame() {
    if (!isEnabled)
        return;
    bool began = false;
    if (!isPressing) {
        if (!BeginPress())
            return;
        began = true;
    }
    Step(PressPosition(), began, !began && IsReleased());
}

void ClayEraser::Step(Vector3 screenPosition, bool pressBegan, bool released) {
    const Ref<SceneObject> environment = gameManager->sceneEnvironment
                                             ? gameManager->sceneEnvironment->GetObject()
                                             : Ref<SceneObject>();
    Vector3 point{screenPosition.x, screenPosition.y, 0};
    if (mainCamera) {
        const float depth = -mainCamera->GetObject()->GetPosition().z;
        point = mainCamera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
        point.z = 0;
    }
    if (pressBegan) {
        isPressing = true;
        // Backdates the last sound by 0.3 s, so against the 0.4 s limit below the first one plays
        // about 0.1 s into the press and a quick tap can stay silent.
        lastPlayedDrawAudioTime = float(Time::RealNow()) - 0.3f;
        if (ErasePointTemplate) {
            cursorPoint = Instantiate<PlayerErasePoint>(ErasePointTemplate, environment);
            cursorPoint->SetPosition(point);
        }
    } else if (released) {
        SetReleased();
        return;
    }
    // Over a blocked area, a handle or the HUD nothing is rubbed out, but the point still follows
    // the finger and the rubbing still sounds.
    if (IsDrawable(screenPosition) && mainCamera) {
        const Ray ray = mainCamera->ScreenPointToRay({screenPosition.x, screenPosition.y});
        Ref<ClayPath> picked;
        // The ray passes through all colliders, so overlapping paths are compared and the highest
        // sorting order wins; on a tie the first hit is kept. Other objects are dropped by name
        // before the component lookup.
        for (const auto& hit : Physics2D::Pierce(ray)) {
            if (!hit.collider)
                continue;
            const Ref<SceneObject> object = hit.collider->GetObject();
            if (object->GetName().find(SceneObjectName::CLAY_PATH) == std::string::npos)
                continue;
            const Ref<ClayPath> path = object->GetComponent<ClayPath>();
            if (path && (!picked || path->SortingOrder() > picked->SortingOrder()))
                picked = path;
        }
        if (picked) {
            SuperColliderUtils::RemoveClayPath({picked});
            // Ends the press after one removal. BeginPress needs a new touch or click, so dragging
            // on with the same finger does not erase a second path.
            isPressing = false;
            if (cursorPoint)
                Destroy(cursorPoint->GetObject());
            cursorPoint = {};
        }
    }
    if (Time::RealNow() - lastPlayedDrawAudioTime > 0.4)
        PlayEraseSound();
    if (cursorPoint)
        cursorPoint->target = point;
}

void ClayEraser::PlayEraseSound() {
    lastPlayedDrawAudioTime = float(Time::RealNow());
    if (audioPlayer)
        audioPlayer->PlayAudio(fmt::format("erasing {}", Dudu::SoundChance::GetRange(1, 4)),
                               Dudu::SoundChance::GetRange(0.2f, 0.3f), Dudu::AudioLayerType::SFX,
                               Dudu::SoundChance::GetRange(0.9f, 1.1f));
}

}
