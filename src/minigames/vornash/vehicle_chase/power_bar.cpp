/*
 * Eases the bar's shown fill toward the wanted one and draws it as a liquid whose spline is
 * rebuilt each frame. Engaging a power puts an EngagedState in the bar's slot, which grows a line
 * to the robber's panel and, once that is fully drawn, has the panel play its activated message.
 * When the message is done, the effect goes to the robber together with a callback that takes the
 * state out of the slot again. The state reaches the bar through zoboPowInfo, which has to be set
 * before Startup runs.
 */
#include "minigames/vornash/vehicle_chase/power_bar.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/vornash/vehicle_chase/hud.h"
#include "minigames/vornash/vehicle_chase/power_effects.h"
#include "minigames/vornash/vehicle_chase/power_line.h"
#include "minigames/vornash/vehicle_chase/robber.h"
#include "minigames/vornash/vehicle_chase/robber_info.h"

LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersZoboPowBar, Engine::Behaviour,
             Fields(spriteShapeController, height, width, currentScale, wavePoints, waveSpeedX,
                    waveSpeedY, waveHeight1, waveHeight2, waveLengthX, waveLengthY))
LUM_DESCRIBE(Vornash::ZoboRacers::PlayerZoboPowState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::ZoboRacers::EngagedState, Vornash::ZoboRacers::PlayerZoboPowState,
             Fields(affectType, isConnected, position, drawSpeed))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersPlayerPowerCollectedBarInfo, Engine::Behaviour,
             Fields(LineEffectTemplate, bar, highlightEffect, activeHighlight, label,
                    containerTransform, targetTransform, motionManager),
             Watched(currentValue, targetValue))
LUM_DESCRIBE(Vornash::ZoboRacers::ZoboRacersPlayerCharacterInfo, Engine::Behaviour,
             Fields(powerCollectedBarInfo, motionManager))

namespace Vornash::ZoboRacers {

namespace {

/// An empty bar still shows a strip this high.
constexpr float LowestLevel = 10;
// Length of a wave point's tangents, as a share of the way from the point to the left edge at rest
// level.
constexpr float TangentShare = 0.2f;
constexpr float FillRate = 30;
constexpr float FillSnap = 0.01f;
/// The power's message follows the robber's new face by this long.
constexpr float PowerMessageDelay = 0.5f;
/// The bar winds up only a little before it drops away.
constexpr float BarDropOvershoot = 0.5f;

}

// Keeps the shape's own colour as the base that FadeWithHud dims.
void ZoboRacersZoboPowBar::OnCreate() {
    if (spriteShapeController)
        m_FillColor = spriteShapeController->GetFillColor();
}

void ZoboRacersZoboPowBar::OnFrame() {
    positionX += waveSpeedX * Time::Delta();
    positionY += waveSpeedY * Time::Delta();
    Redraw();
}

void ZoboRacersZoboPowBar::FadeWithHud() {
    // The spline is no graphic of the HUD's canvas, whose groups fade its panel; it follows them.
    Color fill = m_FillColor;
    // Starts from the stored colour and not from the shape's current one, or the fade would
    // multiply up frame after frame.
    fill.a *= CanvasGroup::GetEffectOn(GetObject()).alpha;
    spriteShapeController->SetFillColor(fill);
}

void ZoboRacersZoboPowBar::Redraw() {
    if (!spriteShapeController)
        return;
    FadeWithHud();
    std::vector<SplinePoint>& points = spriteShapeController->EditSpline().points;
    points.clear();
    const float half = width / 2;
    points.push_back({.position = {-half, 0, 0}, .tangentMode = TangentMode::Broken});
    // At a height of 100, a fill of 0.05 would stand at 5 and is raised to 10, while a fill of 0.5
    // stands at 50.
    const float level = std::max(height * currentScale, LowestLevel);
    // The loop includes both ends, so ten wave points give eleven points from -103 to 103 at the
    // default width of 206. The two Broken points at height 0 close the shape below them.
    for (int i = 0; i <= wavePoints; ++i) {
        const float t = float(i) / float(wavePoints);
        const float x = t * width - half;
        const float y = level + std::sin(positionX + t * waveLengthX) * waveHeight1 +
                        std::sin(positionY + t * waveLengthY) * waveHeight2;
        // A point at x 0 that stands 20 above the level gets the left tangent (-20.6, -4). The
        // right tangent is its exact opposite, which keeps the curve smooth through the point.
        const Vector3 left{(-half - x) * TangentShare, (level - y) * TangentShare, 0};
        points.push_back({.position = {x, y, 0},
                          .leftTangent = left,
                          .rightTangent = -left,
                          .tangentMode = TangentMode::Continuous,
                          .isCorner = false});
    }
    points.push_back({.position = {half, 0, 0}, .tangentMode = TangentMode::Broken});
}

void ZoboRacersPlayerPowerCollectedBarInfo::OnCreate() {
    // The other methods use the manager without a null check, so one has to exist from here on.
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    // The rest position is read once, before PlayAnimateOut can move the container; the drop and
    // the reset both measure from it.
    if (containerTransform)
        m_ContainerOrigin = containerTransform->GetLocalPosition();
}

void ZoboRacersPlayerPowerCollectedBarInfo::OnFrame() {
    if (m_IsPaused || currentValue == targetValue)
        return;
    // At 60 frames a second the factor is 0.5, so half of the remaining way is covered in a frame:
    // toward 0.5 the fill goes 0, 0.25, 0.375 and so on.
    currentValue = Math::Lerp(currentValue, targetValue, Time::Delta() * FillRate);
    // Halving the distance would take very long to arrive; the snap makes both values equal, and
    // the check at the top then ends the work.
    if (std::abs(currentValue - targetValue) < FillSnap)
        currentValue = targetValue;
    if (bar)
        bar->currentScale = currentValue;
}

void ZoboRacersPlayerPowerCollectedBarInfo::ResetToStart() {
    if (bar) {
        bar->currentScale = 0;
        // Redrawn at once, so the empty bar shows without waiting for the next frame.
        bar->Redraw();
    }
    if (highlightEffect)
        highlightEffect->ResetToStart();
    if (activeHighlight)
        activeHighlight->ResetToStart();
    if (label)
        label->ResetToStart();
    if (containerTransform) {
        // PlayAnimateOut leaves the container 450 lower and squashed, so both position and scale
        // have to be put back.
        containerTransform->SetLocalPosition(m_ContainerOrigin);
        containerTransform->SetLocalScale(Vector3::One);
    }
    motionManager->Clear();
    // Goes past RemoveEngagedState, which would play the "ended" sound during a reset.
    RemoveState();
}

void ZoboRacersPlayerPowerCollectedBarInfo::SetEngagedState(ZoboPowAffectType affectType) {
    // A second request while a power is engaged changes neither the effect nor the line, and makes
    // no sound.
    if (m_State.Is<EngagedState>())
        return;
    PlaySound("engaged");
    // Startup reads zoboPowInfo in its first steps, so the fields are filled in by this callback
    // and not after the call.
    m_State.Set<EngagedState>(*this, [this, affectType](EngagedState& state) {
        state.affectType = affectType;
        state.zoboPowInfo = this;
    });
}

void ZoboRacersPlayerPowerCollectedBarInfo::RemoveEngagedState() {
    // The robber's callback leads here too; if the slot no longer holds an engaged state, nothing
    // happens and no sound plays.
    if (!m_State.Is<EngagedState>())
        return;
    m_State.Remove();
    PlaySound("ended");
}

void ZoboRacersPlayerPowerCollectedBarInfo::RemoveState() {
    m_State.Remove();
}

// The sound player is optional: without one on this object the bar works silently.
void ZoboRacersPlayerPowerCollectedBarInfo::PlaySound(std::string_view name) {
    if (const Ref<Dudu::AudioPlayer> audio = GetComponent<Dudu::AudioPlayer>())
        audio->PlayAudio(name);
}

void EngagedState::Startup() {
    const Ref<ZoboRacersHud> hud = ZoboRacersHud::Find();
    if (zoboPowInfo->activeHighlight)
        zoboPowInfo->activeHighlight->SetVisible(true);
    drGribbleCharacterInfo =
        hud ? hud->drGribbleCharacterInfo : Ref<ZoboRacersDrGribbleCharacterInfo>();
    // If one of these is missing there is no line, but OnFrame still counts position up, so the
    // power arrives after the same time.
    if (hud && zoboPowInfo->LineEffectTemplate && zoboPowInfo->targetTransform &&
        drGribbleCharacterInfo && drGribbleCharacterInfo->targetTransform) {
        lineEffect = Instantiate<ZoboRacersZoboPowLineEffect>(zoboPowInfo->LineEffectTemplate,
                                                              hud->contentsTransform);
        // The line has to stand at its start before Invalidate, which turns the target into the
        // line's local space.
        lineEffect->GetObject()->SetPosition(zoboPowInfo->targetTransform->GetPosition());
        // Read once: the later Invalidate calls rebuild the curve toward this same world position.
        lineEffect->targetPosition = drGribbleCharacterInfo->targetTransform->GetPosition();
        lineEffect->Invalidate();
        lineEffect->SetDrawPosition(0);
    }
    if (zoboPowInfo->label)
        zoboPowInfo->label->PlayPulse();
}

void EngagedState::OnFrame() {
    if (isConnected)
        return;
    // At four lines a second the line takes a quarter of a second. The cap at 1 also keeps the
    // drawn share in range on a long frame.
    position = std::min(position + drawSpeed * Time::Delta(), 1.0f);
    if (lineEffect) {
        lineEffect->Invalidate();
        lineEffect->SetDrawPosition(position);
    }
    if (position < 1)
        return;
    // Set before the message starts, so later frames return early and the power is handed over
    // once.
    isConnected = true;
    // Without a panel there is no message to wait for, and the effect starts right away.
    if (drGribbleCharacterInfo)
        drGribbleCharacterInfo->PlayActivatedMessage({this, &EngagedState::OnActivated});
    else
        OnActivated();
}

void EngagedState::OnActivated() {
    const Ref<ZoboRacersPlayerPowerCollectedBarInfo> info = zoboPowInfo;
    // The callback holds the bar and not this state, because what it does is remove this state.
    if (const Ref<DrGribblePlayer> robber = DrGribblePlayer::Find())
        robber->SetZoboPowAppliedState(affectType, {info, [info] { info->RemoveEngagedState(); }});
    if (!drGribbleCharacterInfo)
        return;
    drGribbleCharacterInfo->SetCharacterPortraitToZoboPow(affectType);
    drGribbleCharacterInfo->PlayBounce();
    if (const Ref<ZoboRacersDrGribbleCharacterMessagesContainer> messages =
            drGribbleCharacterInfo->messagesContainer) {
        messages->ClearContents();
        // The delay runs on the messages container, which is why Shutdown has to stop it there.
        Dudu::ComponentExtensions::DelayCallback(messages, PowerMessageDelay,
                                                 {this, &EngagedState::ShowPowerMessage});
    }
}

// Half a second has passed since OnActivated, so the panel and its container are checked again.
void EngagedState::ShowPowerMessage() {
    const Ref<ZoboRacersDrGribbleCharacterMessagesContainer> messages =
        drGribbleCharacterInfo ? drGribbleCharacterInfo->messagesContainer
                               : Ref<ZoboRacersDrGribbleCharacterMessagesContainer>();
    if (!messages)
        return;
    static constexpr std::array<std::pair<ZoboPowAffectType, DrGribbleCharacterMessageType>, 6>
        PowerMessages{
            {{ZoboPowAffectType::BRICK_WALL, DrGribbleCharacterMessageType::ZOBO_POW_BRICK_WALL},
             {ZoboPowAffectType::FROZEN, DrGribbleCharacterMessageType::ZOBO_POW_FROZEN},
             {ZoboPowAffectType::HUGS, DrGribbleCharacterMessageType::ZOBO_POW_HUGS},
             {ZoboPowAffectType::INKED, DrGribbleCharacterMessageType::ZOBO_POW_INKED},
             {ZoboPowAffectType::LOVE, DrGribbleCharacterMessageType::ZOBO_POW_LOVE},
             {ZoboPowAffectType::RAINBOWS, DrGribbleCharacterMessageType::ZOBO_POW_RAINBOWS}}};
    const auto found =
        std::ranges::find(PowerMessages, affectType,
                          &std::pair<ZoboPowAffectType, DrGribbleCharacterMessageType>::first);
    // An effect that isn't in the table would leave the cleared message empty, though it would
    // still bounce.
    if (found != PowerMessages.end())
        messages->SetContent(found->second);
    messages->PlayBounce();
}

// Undoes Startup and may come at any stage: while the line grows, during the activated message or
// while the robber is held up. The delayed power message is stopped too, or it could appear after
// the power has ended.
void EngagedState::Shutdown() {
    if (lineEffect)
        Destroy(lineEffect->GetObject());
    if (zoboPowInfo->activeHighlight)
        zoboPowInfo->activeHighlight->SetVisible(false);
    if (zoboPowInfo->label)
        zoboPowInfo->label->StopPulse();
    if (drGribbleCharacterInfo) {
        if (drGribbleCharacterInfo->messagesContainer)
            Dudu::ComponentExtensions::StopAllDelayCallbacks(
                drGribbleCharacterInfo->messagesContainer);
        drGribbleCharacterInfo->RemoveActivatedMessage();
    }
}

// Springs the label and the flash but leaves the fill alone, which follows targetValue in OnFrame.
void ZoboRacersPlayerPowerCollectedBarInfo::Bounce() {
    if (label)
        label->Bounce();
    if (highlightEffect)
        highlightEffect->Bounce();
}

// Both motions share the start delay; the squash takes 0.2 s and the drop 0.4 s, so the bar has
// its narrow, tall shape halfway through the fall.
void ZoboRacersPlayerPowerCollectedBarInfo::PlayAnimateOut(float startDelay) {
    const Ref<SceneObject> target = containerTransform ? containerTransform : GetObject();
    auto drop = Dudu::MakeMotion<Dudu::PositionMotion>({0.4f, Dudu::Back::easeIn, startDelay},
                                                       m_ContainerOrigin - Vector3(0, 450, 0),
                                                       target, true);
    drop->SetEaseParams(BarDropOvershoot, 0);
    auto squash = Dudu::MakeMotion<Dudu::ScaleMotion>({0.2f, Dudu::Back::easeIn, startDelay},
                                                      Vector3(0.5f, 2, 1), target);
    motionManager->Add(Dudu::MakeGroup({drop, squash}, Dudu::MotionTarget(target)));
}

// The flag holds the fill and the manager holds the drop. The wave and an engaged state aren't
// touched from here.
void ZoboRacersPlayerPowerCollectedBarInfo::Pause() {
    m_IsPaused = true;
    motionManager->Pause();
}

void ZoboRacersPlayerPowerCollectedBarInfo::Resume() {
    m_IsPaused = false;
    motionManager->Resume();
}

void ZoboRacersPlayerCharacterInfo::OnCreate() {
    if (!motionManager)
        motionManager = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
}

void ZoboRacersPlayerCharacterInfo::ResetToStart() {
    if (powerCollectedBarInfo)
        powerCollectedBarInfo->ResetToStart();
    motionManager->Clear();
}

// Holds the panel's own motions and doesn't pass the call on to the power bar, which is pauseable
// itself.
void ZoboRacersPlayerCharacterInfo::Pause() {
    motionManager->Pause();
}

void ZoboRacersPlayerCharacterInfo::Resume() {
    motionManager->Resume();
}

}
