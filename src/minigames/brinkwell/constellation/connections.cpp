/*
 * Keeps the lines between stars and the three sky copies that carry them. A line's look and
 * behaviour come from its current state: drawing and snapped lines are temporary, a placed line
 * takes a collider and colours its stars, and a removed line unlinks its stars and fades out. The
 * environment scene numbers the stars alike in each copy, so one pair of numbers and one line id
 * address the same line in all of them. SetupContents fills the lists that the other methods use,
 * and ClearContents empties them before another sky is set up.
 */
#include "minigames/brinkwell/constellation/connections.h"

#include "engine/physics2d/collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/framework/motion/motions.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConnectionState, Engine::Behaviour)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConnectionDrawingState,
             Brinkwell::ConstellationNavigation::ConnectionState)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConnectionSnappedState,
             Brinkwell::ConstellationNavigation::ConnectionState)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConnectionPlacedState,
             Brinkwell::ConstellationNavigation::ConnectionState, Fields(animationDuration))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConnectionRemovedState,
             Brinkwell::ConstellationNavigation::ConnectionState, Fields(fadeTime),
             Watched(passedTime))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationConnection,
             Engine::Behaviour,
             Fields(id, placedLineColor, drawingLineColor, lineRenderer, colliderTransform),
             Watched(isLocked, isAvailable))
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationEnvironmentScene,
             Engine::Behaviour, Fields(BackgroundTemplate, scrollableContentTransform),
             Watched(environmentWidth, connectionCount))

namespace Brinkwell::ConstellationNavigation {
namespace {

constexpr float NewConnectionVolume = 0.25f;
constexpr float BrokenConnectionVolume = 0.5f;

Ref<ConstellationNavigationGameManager> Manager() {
    return ConstellationNavigationGameManager::Instance();
}

/// Particles from `source` under `parent`, spread along a line of `length`.
void Burst(Ref<Template> source, const Ref<SceneObject>& parent, float length) {
    // A missing template just means no burst.
    if (!source)
        return;
    const Ref<SceneObject> burst = Instantiate(source, parent);
    // The parent is the collider's object, which stands at the middle of the line, so half the
    // length reaches both ends: a line of 4 gets a radius of 2.
    if (const Ref<Particles> particles = burst->GetComponent<Particles>())
        particles->radius = length * 0.5f;
}

}

// The state looks for the line on its own object, so it has to be a component of the object that
// carries the connection.
void ConnectionState::OnCreate() {
    connection = GetComponent<ConstellationNavigationConnection>();
}

void ConnectionDrawingState::Startup() {
    connection->SetLineColor(connection->drawingLineColor);
    connection->SetLineRenderSortingOrder(DrawingSortingOrder);
}

void ConnectionSnappedState::Startup() {
    connection->SetLineColor(connection->drawingLineColor);
}

// Reads the line's two points, its colour and both its stars, so these must be set before the line
// enters this state.
void ConnectionPlacedState::Startup() {
    ConstellationNavigationConnection& line = *connection;
    lineRenderer = line.lineRenderer;
    // Colliders already on the object go first, so that a press meets one box of the right size.
    for (const Ref<BoxCollider2D>& old : line.colliderTransform->GetComponents<BoxCollider2D>())
        Destroy(old);
    boxCollider = line.colliderTransform->AddComponent<BoxCollider2D>();
    const Vector3 start = line.GetStartPosition();
    const Vector3 end = line.GetEndPosition();
    const float length = Vector3::Distance(start, end);
    boxCollider->SetOffset({});
    // The box lies along its own x axis and is turned to fit the line. A line of length 2 gets a
    // box of 1.8 by 0.6; the inset leaves a little room for the stars at the ends.
    boxCollider->SetSize({length - ColliderInset, ColliderWidth});
    // atan2 keeps the sign of both differences, so a line may run in any direction: from (0, 0) to
    // (1, 1) gives 45 degrees, and to (-1, 1) gives 135.
    line.colliderTransform->SetLocalEulerAngles(
        {0, 0, std::atan2(end.y - start.y, end.x - start.x) * Math::RadToDeg});
    // The offset is zero, so the object itself moves to the middle: (0, 0) and (4, 2) give (2, 1).
    line.colliderTransform->SetLocalPosition((start + end) * 0.5f);
    line.SetLineRenderSortingOrder(0);
    Burst(Manager() ? Manager()->NewConnectionParticleTemplate : Ref<Template>(),
          line.colliderTransform, length);
    // The stars hold still while Colour tints them along with the line; OnColoured sets them
    // twinkling again.
    for (const Ref<ConstellationNavigationStarObject>& star : line.stars) {
        star->StopTwinkleAnimation();
        star->PauseTwinkleAnimation();
    }
    m_TwinklesHeld = true;
    const auto colour = Dudu::MakeMotion<Dudu::ColorMotion>(
        {.duration = animationDuration}, line.GetLineColor(), line.placedLineColor);
    colour->onApply.Add(this, &ConnectionPlacedState::Colour);
    colour->onComplete = {this, &ConnectionPlacedState::OnColoured};
    // Kept so that Shutdown can take the motion out of the manager if the line is broken before
    // the colour is reached.
    m_Colour = colour;
    GetOrAddComponent<Dudu::MotionManager>()->Add(colour);
}

void ConnectionPlacedState::Colour(Color color) {
    connection->SetLineColor(color);
    for (const Ref<ConstellationNavigationStarObject>& star : connection->stars)
        star->SetColor(color);
}

void ConnectionPlacedState::OnColoured() {
    m_TwinklesHeld = false;
    for (const Ref<ConstellationNavigationStarObject>& star : connection->stars)
        star->ResumeTwinkleAnimation();
}

void ConnectionPlacedState::Shutdown() {
    if (boxCollider)
        Destroy(boxCollider);
    // The motion goes before the stars resume, or it could go on tinting the line and stars after
    // this state has ended.
    if (m_Colour)
        if (const Ref<Dudu::MotionManager> motions = GetComponent<Dudu::MotionManager>())
            motions->Remove(m_Colour);
    // A line broken while it still took its colour lets its stars twinkle again.
    if (m_TwinklesHeld)
        OnColoured();
}

// The alpha starts at fadeTime, not at 1, and reaches zero after fadeTime squared. With 0.5 it is
// 0.5 at the start, 0.3 after 0.1 seconds and 0 from 0.25 seconds on. fadeTime must be above zero,
// being both the divisor and the upper bound of the clamp.
float ConnectionRemovedState::FadeAlpha(float fadeTime, float passedTime) {
    return std::clamp(fadeTime - passedTime / fadeTime, 0.0f, fadeTime);
}

void ConnectionRemovedState::Startup() {
    ConstellationNavigationConnection& line = *connection;
    lineRenderer = line.lineRenderer;
    lineColor = line.GetLineColor();
    // RemoveConnection in the scene and the controller's press test both skip a line that is not
    // available, so a fading line cannot be broken twice.
    line.isAvailable = false;
    if (const Ref<BoxCollider2D> collider = line.colliderTransform->GetComponent<BoxCollider2D>())
        collider->SetEnabled(false);
    const Ref<ConstellationNavigationStarObject> a = line.stars[0];
    const Ref<ConstellationNavigationStarObject> b = line.stars[1];
    // Each star keeps its own list of neighbours, so the link is taken out on both sides. Until
    // then, GetNearestStars would refuse to offer the pair for a new line.
    a->RemoveConnection(b);
    b->RemoveConnection(a);
    Burst(Manager() ? Manager()->BreakConnectionParticleTemplate : Ref<Template>(),
          line.colliderTransform, line.Length());
    // Runs after the unlinking, as the counts must no longer include this line. A star that still
    // has another line keeps its placed colour.
    for (const Ref<ConstellationNavigationStarObject>& star : line.stars) {
        if (star->ConnectionCount() == 0)
            star->SetColor(Color::White);
    }
}

void ConnectionRemovedState::OnFrame() {
    passedTime += Time::Delta();
    // The alpha is put on the colour saved at the start, not on the current one, so the fading
    // does not compound from frame to frame.
    connection->SetLineColor(lineColor.WithAlpha(FadeAlpha(fadeTime, passedTime)));
    if (passedTime >= fadeTime)
        Destroy(GetObject());
}

void ConstellationNavigationConnection::OnCreate() {
    if (!lineRenderer)
        lineRenderer = GetComponentInChildren<LineRenderer>(Search::WithInactive);
    // Points 0 and 1 are the start and end that the accessors below use, so both must exist before
    // a position is set.
    if (lineRenderer && lineRenderer->GetPointCount() < 2)
        lineRenderer->SetPointCount(2);
}

void ConstellationNavigationConnection::SetLineColor(Color color) {
    lineRenderer->SetColor(color);
}

Color ConstellationNavigationConnection::GetLineColor() const {
    // Reads the first colour of the renderer's gradient, which stands for the whole line.
    return lineRenderer->GetColors().Evaluate(0);
}

void ConstellationNavigationConnection::SetLineRenderSortingOrder(int value) {
    lineRenderer->SetSortingOrder(value);
}

void ConstellationNavigationConnection::SetIsLineWorldSpace(bool value) {
    lineRenderer->SetInWorldSpace(value);
}

Vector3 ConstellationNavigationConnection::GetStartPosition() const {
    return lineRenderer->GetPoint(0);
}

void ConstellationNavigationConnection::SetStartPosition(Vector3 position) {
    lineRenderer->SetPoint(0, position);
}

Vector3 ConstellationNavigationConnection::GetEndPosition() const {
    return lineRenderer->GetPoint(1);
}

void ConstellationNavigationConnection::SetEndPosition(Vector3 position) {
    lineRenderer->SetPoint(1, position);
}

void ConstellationNavigationConnection::SetIsVisible(bool value) {
    lineRenderer->SetEnabled(value);
}

void ConstellationNavigationEnvironmentScene::OnCreate() {
    // A content object that is already assigned takes precedence; the manager's scroll view is
    // only the fallback.
    if (!scrollableContentTransform)
        if (const Ref<ConstellationNavigationGameManager> manager = Manager();
            manager && manager->scrollableView)
            scrollableContentTransform = manager->scrollableView->contentTransform;
}

void ConstellationNavigationEnvironmentScene::SetupContents(const Ref<SceneObject>& environment) {
    // Made once and kept out of environmentObjects, so OnFrame does not shift it with the copies.
    if (BackgroundTemplate)
        Instantiate(BackgroundTemplate, GetObject())->SetName(BackgroundTemplate->GetName());
    for (int copyIndex = 0; copyIndex < 3; ++copyIndex) {
        const Ref<SceneObject> copy = Instantiate(environment, GetObject());
        copy->SetActive(true);
        // The copies keep the sky's own name because the controller later finds a star's copy by
        // looking for that name among its parents.
        copy->SetName(environment->GetName());
        std::vector<Ref<ConstellationNavigationStarObject>> stars =
            copy->GetComponentsInChildren<ConstellationNavigationStarObject>();
        // The number is the star's place in the search order. Copies of one sky have the same
        // hierarchy, so number 7 is the same star in each; it is unique only within a copy.
        for (int number = 0; number < int(stars.size()); ++number)
            stars[number]->id = number;
        environmentStarDictionary[copy] = std::move(stars);
        environmentObjects.push_back(copy);
        for (const Ref<ConstellationNavigationConstellation>& figure :
             copy->GetComponentsInChildren<ConstellationNavigationConstellation>())
            currentConstellations.push_back(figure);
    }
    // The width comes from the source sky's box collider. Without it the copies could not be set
    // side by side, hence the exception.
    const Ref<BoxCollider2D> extent = environment->GetComponent<BoxCollider2D>();
    if (!extent)
        throw std::runtime_error(fmt::format("The sky {} has no box collider to give its width",
                                             environment->GetPath()));
    environmentWidth = extent->GetSize().x;
}

void ConstellationNavigationEnvironmentScene::ClearContents() {
    // Ids start from 0 again, which is possible only because the lines that held the old ids are
    // destroyed with the children.
    connectionCount = 0;
    currentConstellations.clear();
    environmentObjects.clear();
    environmentStarDictionary.clear();
    starConnectionsDictionary.clear();
    GetObject()->DestroyChildren();
}

// k is the content's offset in whole widths, rounded to the nearest, and the copies move that far
// the other way. With a width of 100 and the content at 130, k is 1 and the copies stand at -200,
// -100 and 0; the middle one then ends up at 30, within half a width of the centre.
float ConstellationNavigationEnvironmentScene::CopyX(float contentX, float width, int index) {
    const float k = std::floor((std::abs(contentX) + width / 2) / width);
    const float side = contentX >= 0 ? -1.0f : 1.0f;
    return width * side * k + width * float(index - 1);
}

void ConstellationNavigationEnvironmentScene::OnFrame() {
    // CopyX divides by the width, so nothing is placed until SetupContents has set it.
    if (!scrollableContentTransform || environmentWidth <= 0)
        return;
    const float x = scrollableContentTransform->GetPosition().x;
    for (int index = 0; index < int(environmentObjects.size()); ++index) {
        if (environmentObjects[index])
            environmentObjects[index]->SetLocalPosition({CopyX(x, environmentWidth, index), 0, 0});
    }
}

void ConstellationNavigationEnvironmentScene::AddConnection(int starA, int starB,
                                                            Vector3 localPosition,
                                                            Vector3 startPosition,
                                                            Vector3 endPosition) {
    const Ref<ConstellationNavigationGameManager> manager = Manager();
    // Taken once, before the loop, so that the line's twins share the id and RemoveConnection can
    // break them together.
    const int lineId = connectionCount++;
    if (manager)
        manager->PlayAudio("NewConnection", NewConnectionVolume);
    for (const Ref<SceneObject>& copy : environmentObjects) {
        const std::vector<Ref<ConstellationNavigationStarObject>>& stars =
            environmentStarDictionary.at(copy);
        const Ref<ConstellationNavigationStarObject> a = stars.at(starA);
        const Ref<ConstellationNavigationStarObject> b = stars.at(starB);
        const auto line =
            Instantiate<ConstellationNavigationConnection>(manager->ConnectionTemplate, copy);
        line->id = lineId;
        // The position and both points are relative to a sky copy, so the same values fit each
        // one.
        line->GetObject()->SetLocalPosition(localPosition);
        line->GetObject()->SetName(manager->ConnectionTemplate->GetName());
        line->stars = {a, b};
        line->SetIsLineWorldSpace(false);
        line->SetStartPosition(startPosition);
        line->SetEndPosition(endPosition);
        // Listed before the stars are joined: the join may complete the constellation, whose
        // lines are then locked, this one with them.
        starConnectionsDictionary[a].push_back(line);
        starConnectionsDictionary[b].push_back(line);
        a->AddConnection(b);
        b->AddConnection(a);
        // Comes last: the placed state's Startup builds the collider from the points and stills
        // the stars set above.
        line->SetState<ConnectionPlacedState>();
    }
}

void ConstellationNavigationEnvironmentScene::RemoveConnection(int id) {
    if (const Ref<ConstellationNavigationGameManager> manager = Manager())
        manager->PlayAudio("BrokenConnection", BrokenConnectionVolume);
    for (const Ref<ConstellationNavigationConnection>& line :
         GetComponentsInChildren<ConstellationNavigationConnection>()) {
        // Goes through the lines of all copies, so tapping one breaks its twins too. Lines that
        // are already fading are passed over.
        if (line->id != id || !line->isAvailable)
            continue;
        // Taken off both stars' lists before the state changes, so that a later lock does not
        // touch a line on its way out.
        for (const Ref<ConstellationNavigationStarObject>& star : line->stars) {
            if (const auto listed = starConnectionsDictionary.find(star);
                listed != starConnectionsDictionary.end())
                std::erase(listed->second, line);
        }
        line->SetState<ConnectionRemovedState>();
    }
}

void ConstellationNavigationEnvironmentScene::LockConnectionsForConstellation(
    const Ref<ConstellationNavigationConstellation>& figure) {
    for (const Ref<ConstellationNavigationStarObject>& star : figure->stars) {
        const auto listed = starConnectionsDictionary.find(star);
        if (listed == starConnectionsDictionary.end())
            continue;
        for (const Ref<ConstellationNavigationConnection>& line : listed->second) {
            // Both ends must belong to this very figure, so a line that leads out of it can still
            // be broken. The comparison is by object, not by id, so the figure in each copy needs
            // its own call. A line listed at both stars is met twice, which does no harm.
            if (line->stars[0]->constellation == figure && line->stars[1]->constellation == figure)
                line->isLocked = true;
        }
    }
}

std::vector<Ref<ConstellationNavigationConstellation>>
ConstellationNavigationEnvironmentScene::GetConstellations(int id) const {
    std::vector<Ref<ConstellationNavigationConstellation>> found;
    // The figures were listed copy by copy in SetupContents, and this order gives the result its
    // left-to-right order.
    for (const Ref<ConstellationNavigationConstellation>& figure : currentConstellations) {
        if (figure && figure->id == id)
            found.push_back(figure);
    }
    return found;
}

}
