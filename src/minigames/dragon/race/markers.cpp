/*
 * Places labels on the canvas for things in the race world: a marker for one rival off screen, and
 * a word that follows the player's dragon. Both project world positions through the main camera in
 * their late frame, and look the camera up again while they have none. For the markers, SetData
 * makes one item per racer, and Invalidate positions them all, picks one and hides the rest.
 * Invalidate takes the canvas size and the projection as arguments, so its layout does not depend
 * on a camera itself.
 */
#include "minigames/dragon/race/markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/race/player.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/framework/layout/screen_constraints.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE_ENUM(DragonRacing::DragonRacingPlayerScreenLocationItem::FacingDirection, LEFT, RIGHT)
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerScreenLocationItem, Engine::Behaviour,
             Fields(positionTextField, profileContainerTransform, arrowTransform),
             Watched(isVisible))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerScreenLocation, Engine::Behaviour,
             Fields(ItemTemplate, containerTransform))
LUM_DESCRIBE(DragonRacing::DragonRacingYouLabel, Engine::Behaviour,
             Fields(target, positionOffset, labelObject, labelCanvasGroup))

namespace DragonRacing {
namespace {

using namespace Dudu;

// Sideways offset of the arrow from its marker's middle; the sign follows the side it points to.
constexpr float ArrowInset = 55;
constexpr float YouLabelFadeSeconds = 2;

// Converts screen pixels to canvas units: 1920 by 1080 at a scale factor of 1.5 gives 1280 by 720.
// A missing canvas or a scale that is not positive counts as 1, which avoids dividing by zero.
Vector2 CanvasSize(const Ref<Canvas>& canvas) {
    const Vector2 screen = Screen::GetSize();
    const float scale = canvas ? canvas->GetScaleFactor() : 1;
    return screen / (scale > 0 ? scale : 1);
}

Vector2 ToCanvas(const Ref<Canvas>& canvas, const Ref<Camera>& camera, Vector3 world) {
    const Vector3 point = CanvasExtensions::WorldToCanvasPosition(canvas, world, camera);
    return {point.x, point.y};
}

}

void DragonRacingPlayerScreenLocationItem::SetCharacterType(DragonCharacterType type) {
    Instantiate(DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(type),
                profileContainerTransform);
}

void DragonRacingPlayerScreenLocationItem::SetPositionNum(int value) {
    positionTextField->SetText(std::to_string(value));
}

// One arrow image serves both sides: a negative x scale mirrors it for the left, and its offset
// flips from 55 to -55 to match. Its height is left as it was laid out.
void DragonRacingPlayerScreenLocationItem::SetArrowDirection(FacingDirection direction) {
    const bool right = direction == FacingDirection::RIGHT;
    arrowTransform->GetObject()->SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
    arrowTransform->SetAnchoredPosition(
        {right ? ArrowInset : -ArrowInset, arrowTransform->GetAnchoredPosition().y});
}

void DragonRacingPlayerScreenLocationItem::SetIsVisible(bool value) {
    isVisible = value;
    GetObject()->SetActive(value);
}

void DragonRacingPlayerScreenLocation::OnStart() {
    m_Canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    m_MainCamera = Camera::Main();
}

// Appends to the current items without clearing them, so ResetToStart has to come between two
// races or every racer gets a second marker.
void DragonRacingPlayerScreenLocation::SetData(Ref<Player> local,
                                               const std::vector<Ref<Player>>& players) {
    localPlayer = local;
    for (const Ref<Player>& racer : players) {
        const auto item =
            Instantiate<DragonRacingPlayerScreenLocationItem>(ItemTemplate, containerTransform);
        item->player = racer;
        item->SetCharacterType(racer->characterType);
        currentItems.push_back(item);
    }
}

// Removes the objects and the references together; the empty list then makes OnLateFrame return at
// once until SetData fills it again.
void DragonRacingPlayerScreenLocation::ResetToStart() {
    for (const Ref<SceneObject>& child : containerTransform->GetChildren())
        DestroyNow(child);
    currentItems.clear();
}

void DragonRacingPlayerScreenLocation::OnLateFrame() {
    if (currentItems.empty())
        return;
    if (!m_MainCamera)
        m_MainCamera = Camera::Main();
    if (!m_MainCamera)
        return;
    Invalidate(CanvasSize(m_Canvas), [this](const Player& racer) {
        return ToCanvas(m_Canvas, m_MainCamera, racer.character->WorldPosition());
    });
}

void DragonRacingPlayerScreenLocation::Invalidate(
    Vector2 canvasSize, const std::function<Vector2(const Player&)>& canvasPositionOf) {
    const float width = canvasSize.x;
    const float height = canvasSize.y;
    // A marker keeps inside the safe area, clear of a phone's notch and rounded corners, as the
    // panels and buttons that it keeps clear of do.
    const Rect safe = SafeAreaUtil::GetAreaRect(canvasSize);
    // Drops entries whose marker or racer is gone, because the loops below dereference both
    // without checking.
    std::erase_if(currentItems, [](const auto& item) { return !item || !item->player; });
    for (const auto& item : currentItems) {
        const Vector2 at = canvasPositionOf(*item->player);
        // Every marker takes its racer's true x first, since the choice below depends on who is
        // beyond a side. Canvas positions count up from the bottom and the container hangs from
        // the top, hence the subtracted height. On a canvas 1080 high that is wholly safe, y stays
        // between -880 and -200.
        item->GetObject()->SetLocalPosition(
            {at.x,
             Math::Clamp(at.y - height, safe.y + EdgeMargin - height,
                         safe.YMax() - EdgeMargin - height),
             0});
    }
    const Vector3 centre{width / 2, height / 2, 0};
    const bool leads = localPlayer && localPlayer->IsFirstPlace();
    Ref<DragonRacingPlayerScreenLocationItem> chosen;
    float nearest = Math::Infinity;
    for (const auto& item : currentItems) {
        const float x = item->GetObject()->GetLocalPosition().x;
        // A leader considers only rivals beyond the left side, anyone else only those beyond the
        // right. On a canvas 1920 wide, a rival at x 2100 qualifies while the player trails, and
        // one at -150 while it leads; a rival in view is skipped either way.
        if (leads ? x >= 0 : x <= width)
            continue;
        const float distance = Vector3::Distance(item->GetObject()->GetLocalPosition(), centre);
        if (distance < nearest) {
            nearest = distance;
            chosen = item;
        }
    }
    const bool finished = localPlayer && localPlayer->isRaceComplete;
    for (const auto& item : currentItems) {
        // With nobody beyond the side, chosen stays empty and every marker is hidden. Once the
        // local racer has finished they are all hidden too, whoever was chosen.
        if (item != chosen || finished) {
            item->SetIsVisible(false);
            continue;
        }
        item->SetIsVisible(true);
        item->SetPositionNum(item->player->positionNum);
        // Only now does the chosen marker give up its true x for a fixed inset from the safe
        // area's side; its clamped y still follows the rival's height.
        Vector3 local = item->GetObject()->GetLocalPosition();
        if (local.x < centre.x) {
            item->SetArrowDirection(DragonRacingPlayerScreenLocationItem::FacingDirection::LEFT);
            local.x = safe.x + SideInset;
        } else {
            item->SetArrowDirection(DragonRacingPlayerScreenLocationItem::FacingDirection::RIGHT);
            local.x = safe.XMax() - SideInset;
        }
        item->GetObject()->SetLocalPosition(local);
    }
}

void DragonRacingYouLabel::OnStart() {
    m_Canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    m_MainCamera = Camera::Main();
}

void DragonRacingYouLabel::OnLateFrame() {
    // The label has nothing to follow once its target is gone, so it removes itself.
    if (!target) {
        Destroy(GetObject());
        return;
    }
    if (!m_MainCamera)
        m_MainCamera = Camera::Main();
    if (!m_MainCamera)
        return;
    const Vector2 at = ToCanvas(m_Canvas, m_MainCamera, target->GetPosition());
    const Vector2 canvas = CanvasSize(m_Canvas);
    float x = at.x + positionOffset.x;
    // The camera holds still while the race is paused, so a window resized then can leave the
    // dragon past the screen's side until the race goes on: the word stays whole at that side
    // rather than hanging half out of the screen.
    if (const Ref<RectTransform> label = labelObject ? labelObject->GetRect() : nullptr) {
        // Assumes the label is centred on x, so half its width must fit on either side: 120 wide
        // on a canvas of 800 keeps x between 60 and 740. The max covers a canvas narrower than the
        // label, since std::clamp needs its lower bound not to exceed the upper.
        const float half = label->GetSize().x / 2;
        x = std::clamp(x, half, std::max(half, canvas.x - half));
    }
    GetObject()->SetLocalPosition({x, at.y - canvas.y + positionOffset.y, positionOffset.z});
}

void DragonRacingYouLabel::AnimateOutLabel(float startDelay) {
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {YouLabelFadeSeconds, Quadratic::easeOut, startDelay}, 0.0f, labelCanvasGroup);
    // Switches the label off once the fade has ended, so it is not left active at zero alpha. Both
    // labelObject and labelCanvasGroup must be set before this is called.
    fade->onComplete = {this, [this] { labelObject->SetActive(false); }};
    GetObject()->GetOrAddComponent<MotionManager>()->Add(fade);
}

}
