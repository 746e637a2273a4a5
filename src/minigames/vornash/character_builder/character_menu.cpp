#include "minigames/vornash/character_builder/character_menu.h"

#include "engine//animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterSelectedFrame, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::How2MakeLockedIcon, Engine::Behaviour, Fields(currentAnimator),
             Methods(OnAnimEventLockBreakStarted, OnAnimEventHideCompleted))
LUM_DESCRIBE(Vornash::How2Make::How2MakeLockedInfoMessage, Engine::Behaviour,
             Fields(containerTransform))
LUM_DESCRIBE_ENUM(Vornash::How2Make::How2MakeCharacterMenuItem::StatusType, NONE, LOCKED, AVAILABLE,
                  COMPLETED)
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterMenuItem, Engine::Behaviour,
             Fields(SelectedFrameTemplate, CompletedEffectTemplate, characterType, nameTransform,
                    boundsTransform, borderTransform, lockedObject, completedObject,
                    availableObject, lockedInfoMessage, lockedIcon, starResultContainer,
                    numTextField, isInteractionEnabled),
             Watched(statusType, isFocused, hasLockedShaken))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterStartButton, Vornash::VornashDefaultButton,
             Fields(canvasGroup, isAnimatedIn))
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterSelectMenuSign, Engine::Behaviour,
             Fields(ImpactEffectTemplate, FireworkTemplate, scaleSpring, scaleFriction, spinSpring,
                    spinFriction, contentObject, isInteractionEnabled),
             Watched(hitCount), Methods(FireFirework))
LUM_DESCRIBE(Vornash::How2Make::CharacterMenuState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::InActiveState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::ActiveState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::HandlePlayerEventsState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::How2MakePlayScrollSuggest, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::MenuItemLockPressTracker, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterMenu, Engine::Behaviour,
             Fields(ScreenFlashTemplate, startButton, elementSize, padding, dragSpeed, scrollSpeed,
                    snapSpeed, scrollDamping, scrollFactor, minScrollSpeed, nearScrollSpeed,
                    nearDistance, contentTransform, nextButton, previousButton),
             Watched(isInteractionEnabled, isSelectionLocked, targetPosition),
             Methods(OnNextPress, OnPreviousPress, OnStartPressed))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

using EventType = How2MakePlayerEventType;
using Item = How2MakeCharacterMenuItem;

const std::vector<EventType> CardEvents = {EventType::CHARACTER_UNLOCKED,
                                           EventType::CHARACTER_COMPLETED};

/// A drag longer than this clears the selection.
constexpr float DeselectDrag = 25;
/// A card pressed this near the middle is not scrolled to.
constexpr float PressNearMiddle = 5;
constexpr float LockRunSeconds = 3;
/// The press of a run that names the character to pass.
constexpr int LockHelpPress = 2;
constexpr float LockHelpSeconds = 4;
constexpr int SignSpinHits = 6;
/// A firework from the sign: how far from the face it starts, in world units, and how it flies.
constexpr float FireworkOffset = 2;
constexpr float FireworkScaleMin = 100;
constexpr float FireworkScaleMax = 150;
constexpr float FireworkSpeedMin = 20;
constexpr float FireworkSpeedMax = 30;
constexpr float FireworkSpinMax = 2;
constexpr float FireworkLifeTime = 2;
constexpr float PanelWidthMargin = 100;
/// The completion burst is gone after this long.
constexpr float CompletedEffectSeconds = 1.5f;

bool IsPlayingSound(const Component& owner, std::string_view name) {
    const Ref<AudioPlayer> player = owner.GetComponent<AudioPlayer>();
    return player && player->IsPlayingAudio(name);
}

Ref<RectTransform> RectOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}

Bounds WorldBoundsOf(const Ref<SceneObject>& object) {
    const Ref<RectTransform> rect = RectOf(object);
    if (!rect)
        return {object ? object->GetPosition() : Vector3(), {}};
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    Vector3 low = corners[0], high = corners[0];
    for (const Vector3& corner : corners) {
        low = Vector3::Min(low, corner);
        high = Vector3::Max(high, corner);
    }
    return {(low + high) / 2, (high - low) / 2};
}

float PageSoundVolume() {
    return RandomUtil::GetRange(0.4f, 0.7f);
}

float PageSoundPitch() {
    return RandomUtil::GetRange(0.6f, 1.3f);
}

/// Halves to the even neighbour.
float RoundEven(float value) {
    return std::nearbyint(value);
}

}

void How2MakeCharacterSelectedFrame::OnCreate() {
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({1.3f, 1.1f, 1});
    object->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(5, 10)});
    auto grow = MakeMotion<ScaleMotion>({0.8f, Elastic::easeOut}, 1.0f, object);
    auto turn = MakeMotion<RotationMotion>({0.4f}, Vector3::Zero, object, true);
    GetOrAddComponent<MotionManager>()->Add(MakeGroup({grow, turn}, MotionTarget(object)));
}

void How2MakeCharacterSelectedFrame::Pause() {
    GetOrAddComponent<MotionManager>()->Pause();
}

void How2MakeCharacterSelectedFrame::Resume() {
    GetOrAddComponent<MotionManager>()->Resume();
}

void How2MakeLockedIcon::PlayShake() {
    if (currentAnimator)
        currentAnimator->SetTrigger("Shake");
}

void How2MakeLockedIcon::PlayHide() {
    if (currentAnimator) {
        currentAnimator->SetTrigger("Hide");
        return;
    }
    // Without its animation the lock breaks and goes at once.
    onLockBreakStarted();
    GetObject()->SetActive(false);
    onHideCompleted();
}

void How2MakeLockedIcon::Pause() {
    if (currentAnimator)
        currentAnimator->SetSpeed(0);
}

void How2MakeLockedIcon::Resume() {
    if (currentAnimator)
        currentAnimator->SetSpeed(1);
}

void How2MakeLockedInfoMessage::OnCreate() {
    m_OriginRotation = GetObject()->GetLocalRotation();
}

Ref<MotionManager> How2MakeLockedInfoMessage::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeLockedInfoMessage::SetCharacter(How2MakeCharacterType type) {
    if (type == How2MakeCharacterType::NONE)
        return;
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    const Ref<Template> label =
        templates ? templates->GetCharacterLabelTemplate(type) : Ref<Template>();
    if (!label)
        throw std::runtime_error(
            fmt::format("The character builder has no name label of {}", EnumName(type)));
    const Ref<SceneObject> container = containerTransform ? containerTransform : GetObject();
    container->DestroyChildren();
    Instantiate(label, container);
}

void How2MakeLockedInfoMessage::PlayShake() {
    GetObject()->SetLocalRotation(m_OriginRotation);
    Motions()->Add(MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

void How2MakeLockedInfoMessage::Throw() {
    const Ref<SceneObject> object = GetObject();
    if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>())
        object->SetParent(canvas->GetRootCanvas()->GetObject(), true);
    object->SetAsLastSibling();
    const Ref<BoxCollider2D> box = GetOrAddComponent<BoxCollider2D>();
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        box->SetSize(rect->GetSize());
    const Ref<Body2D> body = GetOrAddComponent<Body2D>();
    body->SetMass(1);
    body->SetAngularDrag(2);
    body->SetDrag(0.2f);
    body->SetGravityScale(5);
    const float angle = RandomUtil::GetRangeDirection(15, 20);
    const float radians = (angle + 90) * Math::DegToRad;
    body->AddForce(Vector2(std::cos(radians), std::sin(radians)) *
                       RandomUtil::GetRange(15.0f, 30.0f),
                   ForceMode::Impulse);
    body->AddTorque((angle < 0 ? -1.0f : 1.0f) * RandomUtil::GetRange(2.0f, 5.0f) * Math::DegToRad,
                    ForceMode::Impulse);
    IfPresent::PlayAudio(*this, "throw", 0.7f, RandomUtil::GetRange(0.9f, 1.1f));
    Motions()->Add(MakeDelay(LockRunSeconds, {this, [this] { SetVisible(false); }}), false);
}

void How2MakeLockedInfoMessage::Pause() {
    Motions()->Pause();
}

void How2MakeLockedInfoMessage::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> Item::Motions() {
    return GetOrAddComponent<MotionManager>();
}

Bounds Item::GetBounds() const {
    return WorldBoundsOf(boundsTransform ? boundsTransform : GetObject());
}

Rect Item::GetRect() const {
    const Ref<RectTransform> rect = RectOf(boundsTransform ? boundsTransform : GetObject());
    const Vector2 size = rect ? rect->GetSize() : Vector2();
    const Vector3 at = GetObject()->GetLocalPosition();
    return {Vector2(at.x, at.y) - size / 2, size};
}

void Item::SetData(How2MakeLevelData level) {
    levelData = std::move(level);
    if (numTextField)
        numTextField->SetText(fmt::format("{}", levelData.partsUsed.size()));
}

void Item::SetIsSelected() {
    if (isFocused)
        return;
    isFocused = true;
    if (nameTransform) {
        nameTransform->SetLocalScale(
            {RandomUtil::GetRange(1.4f, 1.45f), RandomUtil::GetRange(1.2f, 1.3f), 1});
        Motions()->Add(MakeMotion<ScaleMotion>({0.4f, Bounce::easeOut}, 1.0f, nameTransform));
    }
    if (SelectedFrameTemplate) {
        selectedFrameObject = Instantiate(SelectedFrameTemplate, GetObject());
        if (borderTransform)
            selectedFrameObject->SetSiblingIndex(borderTransform->GetSiblingIndex() + 1);
    }
}

void Item::SetIsUnSelected() {
    if (!isFocused)
        return;
    isFocused = false;
    if (selectedFrameObject)
        Destroy(std::exchange(selectedFrameObject, {}));
}

void Item::SetStarResult(int stars) {
    if (starResultContainer)
        starResultContainer->SetCurrentValue(stars);
}

void Item::SetStarsVisible(bool value) {
    if (starResultContainer)
        starResultContainer->SetVisible(value);
}

void Item::SetLayers(bool locked, bool available, bool completed) {
    if (lockedObject)
        lockedObject->SetActive(locked);
    if (availableObject)
        availableObject->SetActive(available);
    if (completedObject)
        completedObject->SetActive(completed);
}

void Item::SetAvailable() {
    SetLayers(false, true, false);
    SetStarsVisible(true);
    if (lockedInfoMessage)
        lockedInfoMessage->SetVisible(false);
    statusType = StatusType::AVAILABLE;
}

void Item::SetIsLocked(How2MakeCharacterType unlockedByCharacter) {
    SetLayers(true, false, false);
    SetStarsVisible(false);
    if (lockedInfoMessage) {
        lockedInfoMessage->SetVisible(true);
        lockedInfoMessage->SetCharacter(unlockedByCharacter);
    }
    statusType = StatusType::LOCKED;
}

void Item::SetIsCompleted() {
    SetLayers(false, false, true);
    SetStarsVisible(true);
    if (lockedInfoMessage)
        lockedInfoMessage->SetVisible(false);
    statusType = StatusType::COMPLETED;
}

void Item::PlayUnlocked(Action<> onComplete) {
    IfPresent::PlayAudio(*this, "unlocked");
    const auto finish = [this, onComplete] {
        if (lockedInfoMessage)
            lockedInfoMessage->Throw();
        const Ref<CanvasGroup> fade = availableObject
                                          ? availableObject->GetOrAddComponent<CanvasGroup>()
                                          : Ref<CanvasGroup>();
        if (availableObject)
            availableObject->SetActive(true);
        if (fade)
            fade->SetAlpha(0);
        SetStarsVisible(true);
        const auto wait = MakeDelay(0.15f);
        wait->onComplete = {
            this, [this, fade, onComplete] {
                statusType = StatusType::AVAILABLE;
                const MotionPtr show =
                    fade ? MotionPtr(MakeMotion<AlphaCanvasGroupMotion>({0.5f}, 1.0f, fade))
                         : MotionPtr(MakeDelay(0.5f));
                show->onComplete = {this, [this, onComplete] {
                                        onComplete();
                                        Motions()->Add(
                                            MakeDelay(2, {this,
                                                          [this] {
                                                              if (lockedObject)
                                                                  lockedObject->SetActive(false);
                                                          }}),
                                            false);
                                    }};
                Motions()->Add(show, false);
            }};
        Motions()->Add(wait, false);
    };
    if (!lockedIcon) {
        finish();
        return;
    }
    lockedIcon->onLockBreakStarted = {this, [this] {
                                          if (const Ref<How2MakeCharacterMenu> menu =
                                                  GetComponentInParent<How2MakeCharacterMenu>())
                                              menu->PlayScreenFlash(0.1f, 0.05f);
                                      }};
    lockedIcon->onHideCompleted = {this, finish};
    lockedIcon->PlayHide();
}

void Item::PlayCompleted(Action<> onComplete) {
    IfPresent::PlayAudio(*this, "completed");
    if (completedObject) {
        completedObject->SetActive(false);
        completedObject->SetLocalScale({1.6f, 1.4f, 1});
        completedObject->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(180, 220)});
    }
    const auto wait = MakeDelay(0.15f);
    wait->onComplete = {
        this, [this, onComplete] {
            statusType = StatusType::COMPLETED;
            if (lockedInfoMessage)
                lockedInfoMessage->SetVisible(false);
            SetStarsVisible(true);
            const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
            if (CompletedEffectTemplate && manager)
                Destroy(Instantiate(CompletedEffectTemplate, manager->canvasTransform),
                        CompletedEffectSeconds);
            MotionPtr badge = MakeDelay(0.55f);
            if (completedObject) {
                completedObject->SetActive(true);
                auto turn = MakeMotion<RotationMotion>({0.3f, Back::easeOut}, Vector3::Zero,
                                                       completedObject, true);
                auto grow = MakeMotion<ScaleMotion>({0.2f, Quadratic::easeOut, 0.25f}, 1.0f,
                                                    completedObject);
                badge = MakeGroup({turn, grow}, MotionTarget(completedObject));
            }
            badge->onComplete = {this, [this, onComplete] {
                                     onComplete();
                                     Motions()->Add(
                                         MakeDelay(2, {this,
                                                       [this] {
                                                           if (lockedObject)
                                                               lockedObject->SetActive(false);
                                                           if (availableObject)
                                                               availableObject->SetActive(false);
                                                       }}),
                                         false);
                                 }};
            Motions()->Add(badge, false);
        }};
    Motions()->Add(wait, false);
}

void Item::OnPointerClick(const PointerEvent&) {
    if (isInteractionEnabled)
        onClick();
}

void Item::Pause() {
    Motions()->Pause();
}

void Item::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> How2MakeCharacterStartButton::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharacterStartButton::SetVisible(bool value) {
    if (!canvasGroup)
        return;
    canvasGroup->SetAlpha(value ? 1 : 0);
    // Unseen, it lets taps through to the cards behind.
    canvasGroup->SetTakesPointer(value);
}

void How2MakeCharacterStartButton::ResetToStart() {
    SetVisible(false);
    isAnimatedIn = false;
    VornashDefaultButton::ResetToStart();
}

void How2MakeCharacterStartButton::AnimateIn(float startDelay, Action<> onComplete) {
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({0.2f, 0.2f, 1});
    auto grow = MakeMotion<ScaleMotion>({0.3f, Elastic::easeOut}, 1.0f, object);
    auto pulse = MakeMotion<NumberMotion>({0.3f});
    pulse->SetParameters(0, 1);
    pulse->onApply.Add(this, [this](float value) { scaleFactor = value; });
    const auto group = MakeGroup({grow, pulse}, MotionTarget(object));
    group->startDelay = startDelay;
    group->onStart = {this, [this] {
                          SetVisible(true);
                          isInteractionEnabled = true;
                      }};
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

void How2MakeCharacterStartButton::AnimateOut(float startDelay, Action<> onComplete) {
    if (!isAnimatedIn)
        return;
    isAnimatedIn = false;
    isInteractionEnabled = false;
    const Ref<SceneObject> object = GetObject();
    auto shrink = MakeMotion<ScaleMotion>({0.3f, Back::easeIn}, Vector3(0.2f, 0.2f, 1), object);
    auto pulse = MakeMotion<NumberMotion>({0.3f});
    pulse->SetParameters(1, 0);
    pulse->onApply.Add(this, [this](float value) { scaleFactor = value; });
    const auto group = MakeGroup({shrink, pulse}, MotionTarget(object));
    group->startDelay = startDelay;
    group->onComplete = {this, [this, onComplete] {
                             SetVisible(false);
                             onComplete();
                         }};
    Motions()->Add(group);
}

void How2MakeCharacterStartButton::Pause() {
    VornashDefaultButton::Pause();
    Motions()->Pause();
}

void How2MakeCharacterStartButton::Resume() {
    VornashDefaultButton::Resume();
    Motions()->Resume();
}

Ref<MotionManager> How2MakeCharacterSelectMenuSign::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void How2MakeCharacterSelectMenuSign::SetAnimationSpeed(float speed) {
    if (const Ref<Animator> animator = GetComponent<Animator>())
        animator->SetSpeed(speed);
}

void How2MakeCharacterSelectMenuSign::OnFrame() {
    // Its animation holds while the menu is put away, so no firework goes off unseen.
    SetAnimationSpeed(isInteractionEnabled ? 1 : 0);
    const Vector2 delta = Vector2(1, 1) - m_Scale;
    m_ScaleVelocity = (m_ScaleVelocity + delta * scaleSpring) * scaleFriction;
    m_Scale = m_Scale + m_ScaleVelocity;
    m_AngleVelocity = (m_AngleVelocity + Math::DeltaAngle(m_Angle, 0) * spinSpring) * spinFriction;
    m_Angle += m_AngleVelocity;
    const Ref<SceneObject> object = GetObject();
    object->SetLocalScale({m_Scale.x, m_Scale.y, object->GetLocalScale().z});
    object->SetLocalEulerAngles({0, 0, m_Angle});
}

void How2MakeCharacterSelectMenuSign::OnPointerClick(const PointerEvent& pointer) {
    if (!isInteractionEnabled)
        return;
    if (ImpactEffectTemplate) {
        const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
        const Ref<Camera> camera = canvas ? canvas->GetViewCamera() : Camera::Main();
        if (camera) {
            const Vector3 at = camera->ScreenToWorldPoint(
                {pointer.position.x, pointer.position.y, -camera->GetObject()->GetPosition().z});
            Instantiate(ImpactEffectTemplate, GetObject()->GetParent())->SetPosition(at);
        }
    }
    if (hitCount >= SignSpinHits) {
        isInteractionEnabled = false;
        hitCount = 0;
        const float from = m_FaceAngle;
        m_FaceAngle += 360;
        IfPresent::PlayAudio(*this, "spin out");
        Motions()->Clear();
        auto spin = MakeMotion<NumberMotion>({4, Elastic::easeOut});
        spin->SetParameters(from, m_FaceAngle);
        spin->onApply.Add(this, [this](float angle) {
            if (contentObject)
                contentObject->SetLocalEulerAngles({0, 0, angle});
        });
        Motions()->Add(spin, false);
        Motions()->Add(MakeDelay(1, {this, [this] { isInteractionEnabled = true; }}), false);
        return;
    }
    ++hitCount;
    IfPresent::PlayAudio(*this, fmt::format("bounce {}", RandomUtil::GetRange(1, 2)),
                         RandomUtil::GetRange(0.45f, 0.55f), RandomUtil::GetRange(0.8f, 1.2f));
    IfPresent::PlayAudio(*this, fmt::format("impact {}", RandomUtil::GetRange(1, 2)),
                         RandomUtil::GetRange(0.9f, 1.1f), RandomUtil::GetRange(0.8f, 1.2f));
    m_Scale = {RandomUtil::GetRange(1.2f, 1.4f), RandomUtil::GetRange(1.1f, 1.15f)};
    m_Angle = RandomUtil::GetRangeDirection(10, 20);
}

void How2MakeCharacterSelectMenuSign::FireFirework() {
    if (!FireworkTemplate)
        throw std::runtime_error("The character menu's sign has no firework");
    const Ref<SceneObject> face = contentObject ? contentObject : GetObject();
    const auto firework = Instantiate<How2MakeFirework>(FireworkTemplate, GetObject()->GetParent());
    const Ref<SceneObject> object = firework->GetObject();
    const float quarterTurns = float(RandomUtil::GetRange(0, 4));
    object->SetRotation(Quaternion::Euler(0, 0, face->GetEulerAngles().z + quarterTurns * 90));
    object->SetPosition(face->GetPosition() + object->GetRight() * FireworkOffset);
    const float scale = RandomUtil::GetRange(FireworkScaleMin, FireworkScaleMax);
    object->SetLocalScale({scale, scale, scale});
    firework->moveSpeed = RandomUtil::GetRange(FireworkSpeedMin, FireworkSpeedMax);
    firework->spinSpeed = RandomUtil::GetRangeDirection(0, FireworkSpinMax);
    firework->lifeTime = FireworkLifeTime;
    IfPresent::PlayAudio(*this, "firework fired", RandomUtil::GetRange(0.2f, 0.35f),
                         RandomUtil::GetRange(0.9f, 1.1f));
}

void How2MakeCharacterSelectMenuSign::Pause() {
    SetEnabled(false);
    SetAnimationSpeed(0);
    Motions()->Pause();
}

void How2MakeCharacterSelectMenuSign::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

void CharacterMenuState::OnCreate() {
    menu = GetComponent<How2MakeCharacterMenu>();
}

void InActiveState::Startup() {
    menu->isInteractionEnabled = false;
    for (const auto& sign : FindComponents<How2MakeCharacterSelectMenuSign>())
        sign->isInteractionEnabled = false;
}

void ActiveState::Startup() {
    menu->isInteractionEnabled = true;
    for (const auto& sign : FindComponents<How2MakeCharacterSelectMenuSign>())
        sign->isInteractionEnabled = true;
    menu->onActiveReady();
}

void HandlePlayerEventsState::Startup() {
    menu->SetUnSelectItem();
    menu->isInteractionEnabled = false;
    menu->isSelectionLocked = true;
    PlayNextEvent();
}

void HandlePlayerEventsState::PlayNextEvent() {
    playerEvent = How2MakeUtils::GetPlayer().NextEvent(CardEvents);
    const bool isFirst = playCount == 0;
    ++playCount;
    menu->SetPage(How2MakeCharacterType(playerEvent.value), !isFirst);
    if (isFirst) {
        PlayAnimation();
        return;
    }
    menu->onMoveCompleted = {this, [this] {
                                 menu->onMoveCompleted = {};
                                 PlayAnimation();
                             }};
}

void HandlePlayerEventsState::PlayAnimation() {
    const auto type = How2MakeCharacterType(playerEvent.value);
    const Ref<Item> card = menu->GetItem(type);
    if (playerEvent.type == EventType::CHARACTER_COMPLETED) {
        card->PlayCompleted({this, &HandlePlayerEventsState::OnAnimationDone});
        return;
    }
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.AddUnlockedCharacter(type);
    How2MakeUtils::SavePlayer(saved);
    card->PlayUnlocked({this, &HandlePlayerEventsState::OnAnimationDone});
}

void HandlePlayerEventsState::OnAnimationDone() {
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.RemoveEvents(playerEvent.id);
    How2MakeUtils::SavePlayer(saved);
    if (saved.HasEvent(CardEvents))
        PlayNextEvent();
    else
        menu->SetState<ActiveState>();
}

void HandlePlayerEventsState::Shutdown() {
    menu->isInteractionEnabled = true;
    menu->isSelectionLocked = false;
    menu->SetSelectedItem();
}

void How2MakePlayScrollSuggest::OnStart() {
    menu = GetComponent<How2MakeCharacterMenu>();
    menu->isScrollEnabled = false;
    const Ref<SceneObject> content = menu->contentTransform;
    const Vector3 home = content->GetLocalPosition();
    auto away =
        MakeMotion<PositionMotion>({1}, home - Vector3(menu->elementSize / 2, 0, 0), content, true);
    auto back = MakeMotion<PositionMotion>({0.5f, Back::easeOut}, home, content, true);
    sequence = MakeSequence({away, back});
}

void How2MakePlayScrollSuggest::OnFrame() {
    if (!sequence)
        return;
    sequence->Update(Time::Delta());
    if (sequence->IsComplete())
        Destroy(this);
}

void How2MakePlayScrollSuggest::OnDestroy() {
    if (menu)
        menu->isScrollEnabled = true;
}

void MenuItemLockPressTracker::OnFrame() {
    lastPressTime -= Time::Delta();
    if (lastPressTime > 0)
        return;
    if (const Ref<Item> card = GetComponent<Item>())
        card->hasLockedShaken = false;
    Destroy(this);
}

DifficultyOption How2MakeCharacterMenu::Difficulty() const {
    // The levels are played, saved and replayed at the manager's difficulty, so the cards read
    // theirs there too.
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    return manager ? manager->currentDifficulty : DifficultyOption::EASY;
}

void How2MakeCharacterMenu::OnCreate() {
    targetPosition = {contentTransform->GetLocalPosition().x,
                      contentTransform->GetLocalPosition().y};
    isTouchEnabled = Input::IsTouchSupported();
    dragSpeed = snapSpeed;
    if (isTouchEnabled) {
        if (previousButton)
            previousButton->GetObject()->SetActive(false);
        if (nextButton)
            nextButton->GetObject()->SetActive(false);
    }
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (canvas && manager) {
        Ref<Camera> main;
        for (const Ref<Camera>& camera : Camera::GetAll())
            if (camera->GetObject()->GetName() == CameraName::MAIN)
                main = camera;
        if (main)
            canvas->SetCamera(main);
    }
    if (canvas)
        canvasScaleRatio =
            canvas->GetScaleFactor() / std::max(canvas->GetObject()->GetLocalScale().x, 1e-6f);
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    levels = manager->gameData->GetPlayableLevels();
    MenuItemTemplates.clear();
    for (const How2MakeLevelData& level : levels) {
        const Ref<Template> card = templates->GetCharacterMenuOptionTemplate(level.characterType);
        if (!card)
            throw std::runtime_error(fmt::format("The character builder has no menu card of {}",
                                                 EnumName(level.characterType)));
        MenuItemTemplates.push_back(card);
    }
    SetSelectionDefault();
}

void How2MakeCharacterMenu::OnStart() {
    if (const Ref<WindowResizeManager> resizes = WindowResizeManager::Instance())
        resizes->onDimensionsChanged.Add(this, &How2MakeCharacterMenu::FitWidth);
    FitWidth();
}

void How2MakeCharacterMenu::FitWidth() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    canvasScaleRatio =
        canvas->GetScaleFactor() / std::max(canvas->GetObject()->GetLocalScale().x, 1e-6f);
    const Ref<Camera> camera = canvas->GetCamera();
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!camera || !rect)
        return;
    const float depth = -camera->GetObject()->GetPosition().z;
    const float left = camera->ScreenToWorldPoint({0, 0, depth}).x;
    const float right = camera->ScreenToWorldPoint({Screen::GetSize().x, 0, depth}).x;
    rect->SetWidth(canvasScaleRatio * (right - left) + PanelWidthMargin);
}

void How2MakeCharacterMenu::Startup() {
    if (How2MakeUtils::GetPlayer().HasEvent(CardEvents))
        SetState<HandlePlayerEventsState>();
    else
        SetState<ActiveState>();
}

void How2MakeCharacterMenu::SetInActive() {
    SetState<InActiveState>();
}

int How2MakeCharacterMenu::IndexOfLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &How2MakeLevelData::id);
    return found == levels.end() ? -1 : int(found - levels.begin());
}

int How2MakeCharacterMenu::IndexOfCharacter(How2MakeCharacterType type) const {
    const auto found = std::ranges::find(levels, type, &How2MakeLevelData::characterType);
    return found == levels.end() ? -1 : int(found - levels.begin());
}

void How2MakeCharacterMenu::SetSelectionDefault() {
    Clear();
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const int playCount = manager ? manager->sessionData.playCount : 0;
    const auto pageToLevel = [&](int id) { SetPage(IndexOfLevel(id), false); };
    if (saved.HasEvent(CardEvents)) {
        SetPage(How2MakeCharacterType(saved.NextEvent(CardEvents).value), false);
    } else if (playCount != 0) {
        if (saved.selectedLevelId == Dudu::GamePlayerData::NoLevel)
            SetPage(How2MakeCharacterType::LIL_NUBBIN, false);
        else
            pageToLevel(saved.selectedLevelId);
    } else {
        std::set<int> played;
        for (const auto& result : saved.levelResults)
            played.insert(result.level);
        std::vector<int> candidates;
        for (const How2MakeCharacterType type : saved.unlockedCharacters) {
            const int index = IndexOfCharacter(type);
            if (index >= 0 && !played.contains(levels[index].id))
                candidates.push_back(levels[index].id);
        }
        const int completed = int(std::ranges::count_if(saved.levelResults, [](const auto& result) {
            return result.statusScore == GameConstants::maxStars;
        }));
        if (!candidates.empty()) {
            RandomUtil::Shuffle(candidates);
            pageToLevel(candidates.front());
        } else if (played.empty()) {
            SetPage(How2MakeCharacterType::LIL_NUBBIN, false);
        } else if (completed == int(levels.size())) {
            SetPage(RandomUtil::GetRange(0, completed - 1), false);
        } else {
            std::vector<Dudu::GamePlayerLevelResultData> results = saved.levelResults;
            RandomUtil::Shuffle(results);
            std::ranges::stable_sort(results, std::less<>(),
                                     &Dudu::GamePlayerLevelResultData::bestScore);
            pageToLevel(results.front().level);
        }
    }
    SetSelectedItem();
}

void How2MakeCharacterMenu::SetPage(How2MakeCharacterType characterType, bool isAnimated) {
    SetPage(IndexOfCharacter(characterType), isAnimated);
}

void How2MakeCharacterMenu::SetPage(int index, bool isAnimated) {
    targetPosition.x = -ElementWidth() * float(index);
    if (isAnimated)
        return;
    SetUnSelectItem();
    Clear();
    if (MenuItemTemplates.empty())
        return;
    const int count = int(MenuItemTemplates.size());
    const int node = ((index % count) + count) % count;
    const Ref<Item> centre = AddItemStart(node);
    const Vector3 at = centre->GetObject()->GetLocalPosition();
    centre->GetObject()->SetLocalPosition({ElementWidth() * float(index), at.y, at.z});
    AddItemStart(GetPreviousFrom(node));
    AddItemEnd(GetNextFrom(node));
    contentTransform->SetLocalPosition({targetPosition.x, targetPosition.y, 0});
    scrollVelocity = Vector2::Zero;
    draggedDistance = 0;
    Invalidate();
    SetSelectedItem();
}

void How2MakeCharacterMenu::NextPage() {
    const float n = RoundEven(contentTransform->GetLocalPosition().x / ElementWidth());
    targetPosition.x = ElementWidth() * (n - 1);
}

void How2MakeCharacterMenu::PreviousPage() {
    const float n = RoundEven(contentTransform->GetLocalPosition().x / ElementWidth());
    targetPosition.x = ElementWidth() * (n + 1);
}

void How2MakeCharacterMenu::PlayPageSound(bool isPrevious) {
    IfPresent::PlayAudio(*this, isPrevious ? "previous page" : "next page", PageSoundVolume(),
                         PageSoundPitch());
}

void How2MakeCharacterMenu::OnNextPress() {
    if (!isInteractionEnabled)
        return;
    PlayPageSound(false);
    NextPage();
}

void How2MakeCharacterMenu::OnPreviousPress() {
    if (!isInteractionEnabled)
        return;
    PlayPageSound(true);
    PreviousPage();
}

void How2MakeCharacterMenu::OnStartPressed() {
    if (selectedItem && isInteractionEnabled)
        onStartPressed(selectedItem->levelData);
}

Ref<Item> How2MakeCharacterMenu::GetItem(How2MakeCharacterType type) const {
    for (const Ref<Item>& item : currentItems)
        if (item && item->characterType == type)
            return item;
    throw std::runtime_error(fmt::format("The character menu shows no card of {}", EnumName(type)));
}

bool How2MakeCharacterMenu::SetSelectedItem() {
    if (isSelectionLocked || currentItems.empty())
        return false;
    Ref<Item> nearest;
    float best = Math::Infinity;
    for (const Ref<Item>& item : currentItems) {
        const float x = std::abs(item->GetObject()->GetPosition().x);
        if (x < best) {
            best = x;
            nearest = item;
        }
    }
    if (!nearest || nearest == selectedItem)
        return false;
    SetUnSelectItem();
    selectedItem = nearest;
    selectedItem->SetIsSelected();
    if (selectedItem->IsAvailable() && startButton)
        startButton->AnimateIn(0);
    return true;
}

void How2MakeCharacterMenu::SetUnSelectItem() {
    if (isSelectionLocked || !selectedItem)
        return;
    selectedItem->SetIsUnSelected();
    if (startButton)
        startButton->AnimateOut(0);
    selectedItem = {};
}

Ref<Item> How2MakeCharacterMenu::MakeItem(int node) {
    const Ref<Item> item = Instantiate<Item>(MenuItemTemplates.at(node), contentTransform);
    item->templateNode = node;
    return item;
}

Ref<Item> How2MakeCharacterMenu::AddItemStart(int node) {
    const Ref<Item> item = MakeItem(node);
    if (!currentItems.empty()) {
        const float x = currentItems.front()->GetRect().Center().x - ElementWidth();
        item->GetObject()->SetLocalPosition({x, item->GetObject()->GetLocalPosition().y, 0});
    }
    currentItems.insert(currentItems.begin(), item);
    SetUpItem(*item);
    return item;
}

Ref<Item> How2MakeCharacterMenu::AddItemEnd(int node) {
    const Ref<Item> item = MakeItem(node);
    if (!currentItems.empty()) {
        const float x = currentItems.back()->GetRect().Center().x + ElementWidth();
        item->GetObject()->SetLocalPosition({x, item->GetObject()->GetLocalPosition().y, 0});
    }
    currentItems.push_back(item);
    SetUpItem(*item);
    return item;
}

void How2MakeCharacterMenu::SetUpItem(Item& item) {
    const DifficultyOption difficulty = Difficulty();
    const auto level = std::ranges::find_if(levels, [&](const How2MakeLevelData& each) {
        return each.characterType == item.characterType && each.difficulty == difficulty;
    });
    if (level == levels.end())
        throw std::runtime_error(fmt::format("The character builder has no level of {} at {}",
                                             EnumName(item.characterType), EnumName(difficulty)));
    item.SetData(*level);
    const How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    const int character = int(item.characterType);
    const bool unlocked = saved.HasUnlockedCharacter(item.characterType);
    const auto* result = saved.FindLevelResult(0, level->id, difficulty);
    if (!unlocked || saved.HasEvent(EventType::CHARACTER_UNLOCKED, character)) {
        item.SetIsLocked(level->unlockedByCharacter);
        item.SetStarResult(0);
    } else if (saved.HasEvent(EventType::CHARACTER_COMPLETED, character)) {
        item.SetAvailable();
        if (result)
            item.SetStarResult(result->statusScore);
    } else if (result && result->statusScore == GameConstants::maxStars) {
        item.SetIsCompleted();
        item.SetStarResult(GameConstants::maxStars);
    } else {
        item.SetAvailable();
        if (result)
            item.SetStarResult(result->statusScore);
    }
    const Ref<Item> card = Ref<Item>(&item);
    item.onClick.Add(this, [this, card] { OnItemPressed(card); });
}

void How2MakeCharacterMenu::OnItemPressed(Ref<Item> item) {
    if (!isInteractionEnabled)
        return;
    if (item != selectedItem) {
        SetUnSelectItem();
        const float away = -item->GetObject()->GetLocalPosition().x - targetPosition.x;
        if (std::abs(away) > PressNearMiddle) {
            targetPosition.x = -item->GetObject()->GetLocalPosition().x;
            scrollVelocity = Vector2::Zero;
            draggedDistance = 0;
            PlayPageSound(away < 0);
        }
        return;
    }
    if (!item->IsLocked())
        return;
    if (!item->hasLockedShaken) {
        item->hasLockedShaken = true;
        if (item->lockedInfoMessage)
            item->lockedInfoMessage->PlayShake();
        if (item->lockedIcon)
            item->lockedIcon->PlayShake();
        if (!IsPlayingSound(*item, "notify"))
            IfPresent::PlayAudio(*item, "notify");
    }
    const Ref<MenuItemLockPressTracker> tracker =
        item->GetOrAddComponent<MenuItemLockPressTracker>();
    const int before = tracker->interactionCount++;
    tracker->lastPressTime = LockRunSeconds;
    if (before == LockHelpPress) {
        const Ref<How2MakeHud> hud = How2MakeGameManager::Instance()->hud;
        hud->RemoveHelpMessages();
        hud->ShowHelpMessage(fmt::format("Pass making \"{}\" to unlock this character",
                                         Strings::ToUpper(How2MakeUtils::GetCharacterName(
                                             item->levelData.unlockedByCharacter))),
                             0, LockHelpSeconds);
    }
}

void How2MakeCharacterMenu::RemoveItem(Ref<Item> item) {
    std::erase(currentItems, item);
    if (item == selectedItem)
        selectedItem = {};
    DestroyNow(item->GetObject());
}

int How2MakeCharacterMenu::GetNextFrom(int node) const {
    return (node + 1) % int(MenuItemTemplates.size());
}

int How2MakeCharacterMenu::GetPreviousFrom(int node) const {
    const int count = int(MenuItemTemplates.size());
    return (node - 1 + count) % count;
}

void How2MakeCharacterMenu::Clear() {
    for (const Ref<Item>& item :
         contentTransform->GetComponentsInChildren<Item>(Search::WithInactive))
        DestroyNow(item->GetObject());
    currentItems.clear();
    selectedItem = {};
    if (startButton)
        startButton->ResetToStart();
}

void How2MakeCharacterMenu::Invalidate() {
    if (currentItems.empty() || MenuItemTemplates.empty())
        return;
    const Bounds view = WorldBoundsOf(GetObject());
    const float viewLeft = view.center.x - view.extents.x;
    const float viewRight = view.center.x + view.extents.x;
    const float grow = padding / std::max(canvasScaleRatio, 1e-6f) / 2;
    const auto left = [&](const Ref<Item>& item) {
        const Bounds bounds = item->GetBounds();
        return bounds.center.x - bounds.extents.x - grow;
    };
    const auto right = [&](const Ref<Item>& item) {
        const Bounds bounds = item->GetBounds();
        return bounds.center.x + bounds.extents.x + grow;
    };
    // Enough to cover any screen; a bound on the loops guards against a degenerate layout.
    constexpr int MostCards = 64;
    for (int guard = 0; guard < MostCards && left(currentItems.front()) > viewLeft; ++guard)
        AddItemStart(GetPreviousFrom(currentItems.front()->templateNode));
    while (currentItems.size() > 1 && right(currentItems.front()) < viewLeft)
        RemoveItem(currentItems.front());
    for (int guard = 0; guard < MostCards && right(currentItems.back()) < viewRight; ++guard)
        AddItemEnd(GetNextFrom(currentItems.back()->templateNode));
    while (currentItems.size() > 1 && left(currentItems.back()) > viewRight)
        RemoveItem(currentItems.back());
}

void How2MakeCharacterMenu::OnFrame() {
    if (m_IsPaused)
        return;
    if (isScrollEnabled)
        Scroll();
    Invalidate();
}

void How2MakeCharacterMenu::Scroll() {
    const float delta = Time::Delta();
    const float keep = std::min(0.99f, scrollDamping * delta);
    scrollVelocity = scrollVelocity * keep;
    targetPosition = targetPosition + scrollVelocity;
    const Vector3 now = contentTransform->GetLocalPosition();
    if (isDragging) {
        dragSpeed = Math::Lerp(dragSpeed, scrollSpeed, 10 * delta);
        const float t = Math::Clamp01(dragSpeed * delta);
        contentTransform->SetLocalPosition(
            Vector3::Lerp(now, {targetPosition.x, targetPosition.y, 0}, t));
        if (selectedItem && std::abs(draggedDistance) > DeselectDrag)
            SetUnSelectItem();
        return;
    }
    dragSpeed = Math::Lerp(dragSpeed, snapSpeed, 10 * delta);
    const float t = Math::Clamp01(dragSpeed * delta);
    const float x = Math::Lerp(now.x, targetPosition.x, t);
    const float y = Math::Lerp(now.y, targetPosition.y, t);
    const float speed = scrollVelocity.Length();
    if (speed != 0 && speed < minScrollSpeed) {
        targetPosition.x = ElementWidth() * RoundEven(x / ElementWidth());
        scrollVelocity = Vector2::Zero;
    }
    if (Vector2::Distance({x, y}, targetPosition) < nearDistance && speed < nearScrollSpeed) {
        onMoveCompleted();
        SetSelectedItem();
    }
    contentTransform->SetLocalPosition({x, y, Math::Lerp(now.z, 0, t)});
}

void How2MakeCharacterMenu::OnBeginDrag(const PointerEvent&) {
    if (isDragging || !isInteractionEnabled)
        return;
    draggedDistance = 0;
    isDragging = true;
}

void How2MakeCharacterMenu::OnDrag(const PointerEvent& pointer) {
    if (!isDragging || !isInteractionEnabled)
        return;
    const float moved = pointer.movement.x * scrollFactor * canvasScaleRatio;
    draggedDistance += moved;
    scrollVelocity.x += moved;
    StopScrollSuggest();
}

void How2MakeCharacterMenu::OnEndDrag(const PointerEvent&) {
    if (!isDragging || !isInteractionEnabled)
        return;
    isDragging = false;
    draggedDistance = 0;
}

void How2MakeCharacterMenu::PlayScreenFlash(float duration, float startDelay) {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    if (!ScreenFlashTemplate || !manager)
        return;
    const auto flash = Instantiate<ScreenFlash>(ScreenFlashTemplate, manager->canvasTransform);
    flash->duration = duration;
    flash->startDelay = startDelay;
}

void How2MakeCharacterMenu::PlayScrollSuggest() {
    if (!GetComponent<How2MakePlayScrollSuggest>())
        AddComponent<How2MakePlayScrollSuggest>();
}

void How2MakeCharacterMenu::StopScrollSuggest() {
    if (const Ref<How2MakePlayScrollSuggest> hint = GetComponent<How2MakePlayScrollSuggest>())
        Destroy(hint);
}

void How2MakeCharacterMenu::Pause() {
    m_IsPaused = true;
}

void How2MakeCharacterMenu::Resume() {
    m_IsPaused = false;
}

}
