/*
 * Drives the moving parts of the play HUD: a bar that chases a target value, a hint button that
 * recharges, a pair of doors, marker effects and the result panel. The bar and the button ease
 * towards a goal in their own frame step, while the doors and the sliding HUD groups hand timed
 * motions to a MotionManager on their own object. The doors and groups store their rest positions
 * in OnCreate and measure later moves from them, so OnCreate has to run first. A hint press goes
 * from the HUD through the button's state to the game manager's grid and session.
 */
#include "minigames/dragon/fruit/hud.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(FindingFruit::FindingFruitLevelProgressBar, Engine::Behaviour, Fields(fill, startY),
             Watched(currentValue, targetValue))
LUM_DESCRIBE(FindingFruit::FindingFruitClock, Skarnel::SkarnelClock)
LUM_DESCRIBE(FindingFruit::FindingFruitAddTime, Skarnel::SkarnelClockAddTime)
LUM_DESCRIBE(FindingFruit::FindingFruitHintButton, Dudu::DefaultButton,
             Fields(maskCircle, containerTransform, waitTIme),
             Watched(passedTime, isActive, isReady))
LUM_DESCRIBE(FindingFruit::FindingFruitPanelDoors, Engine::Behaviour,
             Fields(leftDoorTransform, rightDoorTransform, audioPlayer))
LUM_DESCRIBE(FindingFruit::FindingFruitCellArrow, Engine::Behaviour, Fields(arrowTransform))
LUM_DESCRIBE(FindingFruit::FindingFruitCellSelection, Engine::Behaviour,
             Fields(baseAlpha, alphaOffset, pulseSpeed))
LUM_DESCRIBE(FindingFruit::FindingFruitResultMessage, Dudu::ResultMessage,
             Fields(timeTakenTextField, medalsNumTextField, medalImage))
LUM_DESCRIBE(FindingFruit::FindingFruitResultPassedMessage, FindingFruit::FindingFruitResultMessage)
LUM_DESCRIBE(FindingFruit::FindingFruitResultFailedMessage, FindingFruit::FindingFruitResultMessage)
LUM_DESCRIBE(FindingFruit::FindingFruitHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate, progressBar, hintButton,
                    clock, messagesTransform, titlesTransform, topContentsTransform,
                    leftContentsTransform, canvasGroup),
             Methods(OnOptionsMenuPress, OnEventShowHintPress))

namespace FindingFruit {
namespace {

using namespace Dudu;

// Follow rates are per second: each frame closes delta times rate of the remaining gap. At 1/60 s
// this one closes half of it.
constexpr float BarFollowRate = 30;
constexpr float RefillFollowRate = 20;
constexpr float DoorTravel = 7;
constexpr float DoorsOpenSeconds = 1.5f;
constexpr float DoorsCloseSeconds = 0.5f;
constexpr float DoorsVolume = 0.4f;
// Slide distances are added to the groups' stored origins, so they are offsets and not screen
// positions.
constexpr float LeftOut = 450;
// Past the lowest edge of the top row's clock and hint button, so that nothing of them peeks in.
constexpr float TopOut = 260;
constexpr float GroupInSeconds = 1;
constexpr float GroupInDelay = 0.2f;
constexpr float ArrowBob = 0.2f;
constexpr float ArrowBobSeconds = 0.2f;
constexpr float ArrowRest = 0.1f;
constexpr float Drop = 400;

// One manager is kept per object, added on first use. Motions started through here on the same
// object therefore share it, and a Pause or Clear acts on the manager as a whole.
Ref<MotionManager> HudDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

}

void FindingFruitLevelProgressBar::OnFrame() {
    // The step is capped at the full gap, so a frame longer than 1/30 s lands on the target
    // instead of overshooting it.
    currentValue += (targetValue - currentValue) * std::min(Time::Delta() * BarFollowRate, 1.f);
    Invalidate();
}

void FindingFruitLevelProgressBar::Invalidate() {
    // Linear from startY at 0 up to 0 at 1: with startY at -1064, a value of 0.5 puts the fill at
    // -532. The value is not clamped here, so one above 1 lifts the fill past its full position.
    if (const Ref<RectTransform> rect = fill ? fill->GetRect() : Ref<RectTransform>())
        rect->SetAnchoredPosition({0, startY + (0 - startY) * currentValue});
}

void FindingFruitHintButton::OnStart() {
    Invalidate();
}

// Keeps the time already charged: with 6 s passed, changing the wait from 10 to 5 makes the button
// ready at the next Invalidate.
void FindingFruitHintButton::SetTime(float time) {
    waitTIme = time;
    isDirty = true;
}

void FindingFruitHintButton::ResetTime() {
    passedTime = 0;
    // Cleared at once and not left to the next Invalidate, so a second press in the same frame is
    // already refused.
    isReady = false;
    isDirty = true;
}

void FindingFruitHintButton::OnFrame() {
    // Charging advances only while the button is active; a dirty button is still redrawn when
    // inactive, so a reset or a new wait time shows.
    if (isActive) {
        passedTime += Time::Delta();
        isDirty = true;
    }
    if (isActive || isDirty)
        Invalidate();
}

void FindingFruitHintButton::Invalidate() {
    // A wait of zero or less counts as fully charged, which also avoids dividing by zero.
    const float done = waitTIme > 0 ? std::min(passedTime / waitTIme, 1.f) : 1.f;
    if (maskCircle) {
        // The goal angle shrinks from 360 when empty to 0 when charged: 2.5 s of a 10 s wait gives
        // 270. The mask eases towards it, so after a reset it sweeps back over several frames.
        const float goal = (1 - done) * 360;
        maskCircle->startAngle +=
            (goal - maskCircle->startAngle) * std::min(Time::Delta() * RefillFollowRate, 1.f);
        maskCircle->MarkMeshDirty();
    }
    // Readiness follows the real time passed and not the eased mask, so the button can be ready
    // slightly before the mask has settled.
    isReady = passedTime >= waitTIme;
}

void FindingFruitHintButton::PlayShake() {
    if (containerTransform)
        HudDriver(GetObject())->Add(MotionUtil::Shake(3, 0.15f, 2, containerTransform));
}

void FindingFruitHintButton::PlayBounce() {
    HudDriver(GetObject())->Add(MotionUtil::ScaleBounce(0.2f, 0.15f, 0.1f, GetObject()));
}

// The doors must stand closed in the scene when this runs, since whatever position they have here
// is taken as closed.
void FindingFruitPanelDoors::OnCreate() {
    m_LeftClosed = leftDoorTransform->GetLocalPosition();
    m_RightClosed = rightDoorTransform->GetLocalPosition();
}

void FindingFruitPanelDoors::SetClosed() {
    leftDoorTransform->SetLocalPosition(m_LeftClosed);
    rightDoorTransform->SetLocalPosition(m_RightClosed);
}

void FindingFruitPanelDoors::SetOpen() {
    leftDoorTransform->SetLocalPosition(m_LeftClosed - Vector3{DoorTravel, 0, 0});
    rightDoorTransform->SetLocalPosition(m_RightClosed + Vector3{DoorTravel, 0, 0});
}

// Both targets come from the stored closed positions, so repeated opening does not push the doors
// further apart. The callback sits on the group and not on either door's motion.
void FindingFruitPanelDoors::OpenDoors(float startDelay, Action<> onComplete) {
    const auto open =
        MakeGroup({MakeMotion<PositionMotion>({DoorsOpenSeconds, Quadratic::easeIn, startDelay},
                                              m_LeftClosed - Vector3{DoorTravel, 0, 0},
                                              leftDoorTransform, true),
                   MakeMotion<PositionMotion>({DoorsOpenSeconds, Quadratic::easeIn, startDelay},
                                              m_RightClosed + Vector3{DoorTravel, 0, 0},
                                              rightDoorTransform, true)},
                  GetObject());
    open->onComplete = std::move(onComplete);
    HudDriver(GetObject())->Add(open, false);
    // Requested as soon as the call is made; startDelay holds back the doors but not this sound.
    if (audioPlayer)
        audioPlayer->PlayAudio("openDoors", DoorsVolume);
}

void FindingFruitPanelDoors::CloseDoors(float startDelay, Action<> onComplete) {
    const auto close =
        MakeGroup({MakeMotion<PositionMotion>({DoorsCloseSeconds, Bounce::easeOut, startDelay},
                                              m_LeftClosed, leftDoorTransform, true),
                   MakeMotion<PositionMotion>({DoorsCloseSeconds, Bounce::easeOut, startDelay},
                                              m_RightClosed, rightDoorTransform, true)},
                  GetObject());
    close->onComplete = std::move(onComplete);
    HudDriver(GetObject())->Add(close, false);
}

// Holds the whole manager on this object, so an opening or closing under way stops midway until
// Resume.
void FindingFruitPanelDoors::Pause() {
    HudDriver(GetObject())->Pause();
}
void FindingFruitPanelDoors::Resume() {
    HudDriver(GetObject())->Resume();
}

void FindingFruitCellArrow::OnEnable() {
    const Ref<SceneObject> arrow = arrowTransform ? arrowTransform : GetObject();
    // The bob is built around wherever the arrow stands on enabling, so it has to be placed before
    // then. One cycle takes 0.5 s: 0.2 up, 0.2 down and 0.1 at rest.
    const Vector3 rest = arrow->GetLocalPosition();
    m_Bob = MakeSequence(
        {MakeMotion<PositionMotion>({ArrowBobSeconds}, rest + Vector3{0, ArrowBob, 0}, arrow, true),
         MakeMotion<PositionMotion>({ArrowBobSeconds}, rest, arrow, true), MakeDelay(ArrowRest)},
        arrow);
    m_Bob->repeatTotal = -1;
}

void FindingFruitCellArrow::OnFrame() {
    // Stepped by hand, as this motion is not handed to a MotionManager.
    if (m_Bob)
        m_Bob->Update(Time::Delta());
}

void FindingFruitCellSelection::OnCreate() {
    m_Sprite = GetComponent<SpriteRenderer>();
    if (m_Sprite)
        m_Color = m_Sprite->GetColor();
}

void FindingFruitCellSelection::OnFrame() {
    position += pulseSpeed * Time::Delta();
    // With the default fields alpha swings between 0.3 and 0.9, about once a second. OnEnable
    // resets position to 0, where the cosine is 1, so a new selection starts at its brightest.
    if (m_Sprite)
        m_Sprite->SetColor(m_Color.WithAlpha(baseAlpha + std::cos(position) * alphaOffset));
}

void FindingFruitResultMessage::OnCreate() {
    MenuPanel::OnCreate();
    if (const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance())
        SetResult(manager->sessionData);
}

// Each field is optional, so a panel layout may leave out the time, the medal's name or its
// picture. The time shown is capped at clockLimit.
void FindingFruitResultMessage::SetResult(const FindingFruitSessionData& session) {
    if (timeTakenTextField)
        timeTakenTextField->SetText(
            Skarnel::SkarnelClock::Label(std::min(GameConstants::clockLimit, session.passedTime),
                                         Skarnel::SkarnelClock::Format::SECONDS));
    if (medalsNumTextField)
        medalsNumTextField->SetText(Skarnel::MedalWords(session.medals));
    if (medalImage)
        medalImage->SetSprite(Assets::Load<Sprite>(StringUtil::GetMedalPicture(session.medals)));
}

void FindingFruitResultMessage::SetPanelOriginPosition(Vector3 position) {
    panelTransform->GetObject()->SetLocalPosition(position);
}

void FindingFruitResultMessage::AnimateIn() {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The panel's current place is where it will come to rest, so SetPanelOriginPosition has to be
    // called before this. It is then moved 400 down and slides back up.
    const Vector3 origin = panel->GetLocalPosition();
    panel->SetLocalPosition(origin - Vector3{0, Drop, 0});
    backgroundImage->SetAlpha(0);
    GetMotionManager()->Add(
        MakeGroup({MakeMotion<PositionMotion>({0.4f}, origin, panel, true),
                   MakeMotion<AlphaImageMotion>({1}, backgroundAlpha, backgroundImage)},
                  MotionTarget(Ref<FindingFruitResultMessage>(this))));
    // A passed level plays this sound as well as the whoosh below.
    if (dynamic_cast<const FindingFruitResultPassedMessage*>(this))
        PlaySound("show");
    PlaySound("whooshIn");
}

void FindingFruitResultMessage::AnimateOut(Action<> onComplete) {
    const Ref<SceneObject> panel = panelTransform->GetObject();
    const auto group =
        MakeGroup({MakeMotion<PositionMotion>(
                       {0.2f}, panel->GetLocalPosition() - Vector3{0, Drop, 0}, panel, true),
                   MakeMotion<AlphaImageMotion>({0.3f}, 0.f, backgroundImage),
                   MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 0.f, panelCanvasGroup)},
                  MotionTarget(Ref<FindingFruitResultMessage>(this)));
    // The panel is handed to Destroy before the caller's callback runs, so that callback should
    // not rely on the panel.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    GetMotionManager()->Add(group);
    PlaySound("whooshOut");
}

void FindingFruitHud::OnCreate() {
    m_LeftOrigin = leftContentsTransform->GetRect()->GetAnchoredPosition();
    m_TopOrigin = topContentsTransform->GetRect()->GetAnchoredPosition();
}

void FindingFruitHud::SetAnimatedOut() {
    leftContentsTransform->GetRect()->SetAnchoredPosition(m_LeftOrigin - Vector2{LeftOut, 0});
    topContentsTransform->GetRect()->SetAnchoredPosition(m_TopOrigin + Vector2{0, TopOut});
    // Drops motions still held by the manager, which would otherwise pull the groups back in.
    // AnimateIn therefore calls this method before adding its own motions.
    HudDriver(GetObject())->Clear();
}

void FindingFruitHud::AnimateIn() {
    SetAnimatedOut();
    // The groups stay inactive through the 0.2 s delay, and each is switched on by its motion's
    // onStart.
    leftContentsTransform->SetActive(false);
    topContentsTransform->SetActive(false);
    const auto left =
        MakeMotion<AnchoredPositionMotion>({GroupInSeconds, Back::easeOut, GroupInDelay},
                                           m_LeftOrigin, leftContentsTransform->GetRect());
    left->onStart = {this, [this] { leftContentsTransform->SetActive(true); }};
    const auto top =
        MakeMotion<AnchoredPositionMotion>({GroupInSeconds, Back::easeOut, GroupInDelay},
                                           m_TopOrigin, topContentsTransform->GetRect());
    top->onStart = {this, [this] { topContentsTransform->SetActive(true); }};
    HudDriver(GetObject())->Add(MakeGroup({left, top}, GetObject()), false);
}

void FindingFruitHud::SetVisible(bool value) {
    // Changes alpha alone; the objects stay active and their motions are left as they are.
    canvasGroup->SetAlpha(value ? 1 : 0);
}

void FindingFruitHud::ClearMessages() {
    // Empties both layers but keeps the layers themselves, since new messages and titles are
    // created under them.
    for (const Ref<SceneObject>& layer : {messagesTransform, titlesTransform}) {
        for (const Ref<SceneObject>& child : layer->GetChildren())
            Destroy(child);
    }
}

Ref<ObjectivesRangeInfoMessage> FindingFruitHud::MakeObjectivesInfoMessage() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, messagesTransform);
    message->SetInfoText(SharedStrings::OBJECTIVES_INFO);
    if (manager && manager->levelData.hasResultRewards)
        message->SetValueLabels(ObjectiveLabels(manager->levelData));
    // Cleared last, so the flag is false on return whatever the setup above did to it.
    message->hasChanged = false;
    return message;
}

Ref<TitleScreen> FindingFruitHud::MakeTitleScreen() {
    return Instantiate<TitleScreen>(TitleScreenTemplate, titlesTransform);
}

void FindingFruitHud::OnOptionsMenuPress() {
    if (const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance())
        manager->ShowOptionsMenu();
}

void FindingFruitHud::OnEventShowHintPress() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    // An inactive button ignores the press silently, while an active one that is still charging
    // answers with a shake.
    if (!manager || !hintButton->isActive)
        return;
    if (!hintButton->isReady) {
        hintButton->PlayShake();
        return;
    }
    hintButton->ResetTime();
    if (manager->fruitGrid) {
        // Earlier help is removed first, so old marks do not stay beside the new hint.
        manager->fruitGrid->RemoveHelp();
        manager->fruitGrid->ShowHelp();
    }
    FindingFruitSessionData& session = manager->sessionData;
    // The hint's cost stops at zero: with 12 left and a hintTime of 20, currentTime becomes 0 and
    // not -8.
    session.currentTime = std::max(0.f, session.currentTime - manager->levelData.hintTime);
}

}
