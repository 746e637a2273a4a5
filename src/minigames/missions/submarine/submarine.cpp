/*
 * Runs the submarine as one current state at a time, with the state deciding what happens and the
 * Submarine supplying the moves, waits, attacks and turns. During a program the commands state
 * writes commandType, asks the environment for a time step, and plays the next command when that
 * step reports back. A move probes its target cell first, and after arriving checks for a current
 * that carries the hull on before the command counts as finished. States and submarine share
 * isAlive, isReady and isSinking, which decide whether a run goes on and whether a step may end.
 * The sonar is a separate component that can run alongside any state.
 */
#include "minigames/missions/submarine/submarine.h"

#include "engine/animation/animator/animator.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "hub/scenery/post_processors.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hazards.h"
#include "minigames/missions/submarine/submarine_hud.h"

LUM_DESCRIBE(Dudu::Minedive::SubmarineState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::SubmarineIdleState, Dudu::Minedive::SubmarineState)
LUM_DESCRIBE(Dudu::Minedive::SubmarineCommandsState, Dudu::Minedive::SubmarineState,
             Watched(commands, progress, isRunning))
LUM_DESCRIBE(Dudu::Minedive::SubmarineMoveInDirectionState, Dudu::Minedive::SubmarineState,
             Watched(direction, movementSpeed))
LUM_DESCRIBE(Dudu::Minedive::SubmarineMoveToTargetState, Dudu::Minedive::SubmarineState,
             Watched(target, duration))
LUM_DESCRIBE(Dudu::Minedive::SubmarineBeaconCollectedState, Dudu::Minedive::SubmarineState,
             Methods(OnAnimEventBeaconCollected))
LUM_DESCRIBE(Dudu::Minedive::SubmarineSunkState, Dudu::Minedive::SubmarineState,
             Watched(attackType), Methods(OnAnimEventSunkComplete))
LUM_DESCRIBE(Dudu::Minedive::SubmarineSonar, Engine::Behaviour, Fields(durationTime),
             Watched(passedTime))
LUM_DESCRIBE(Dudu::Minedive::SubmarinePropellar, Engine::Behaviour, Fields(spinSpeed))
LUM_DESCRIBE(Dudu::Minedive::Submarine, Engine::Behaviour,
             Fields(DepthChargeTemplate, SonarEffectTemplate, DamageEffectTemplate,
                    BeaconCollectedEffectTemplate, propellar, shipTransform, containerTransform,
                    badgeTransform, messagesTransform, audioPlayer),
             Watched(branchType, commandType, timeSpeed, isAlive, isAvailable, isStateLocked,
                     isSinking, isReady, originPosition),
             Methods(OnAnimEventSunkComplete, OnAnimEventBeaconCollected))
LUM_DESCRIBE(Dudu::Minedive::MovementPathLine, Engine::Behaviour,
             Fields(start, end, line, length, unitScaleFactor, startOriginPosition,
                    endOriginPosition, middleOriginScale),
             Methods(ResetLayout, Refresh))

namespace Dudu::Minedive {

namespace {

// Half a second for each leg of a move and for a wait. A move that ends on a current takes another
// half second for the push, so 1 second in all.
constexpr float StepSeconds = 0.5f;
constexpr float AttackSeconds = 1;
constexpr float TurnShare = 0.8f;
// Smaller than the one-unit step between cells, so a probe centred on a cell does not touch what
// fills the neighbouring ones.
constexpr float ProbeSize = 0.4f;
constexpr float BeaconTurnSeconds = 0.8f;
constexpr float BeaconFacing = 90;
constexpr float BeaconCallbackDelay = 1;
constexpr float PathLinePadding = 0.075f;
constexpr std::string_view CurrentName = "WaterCurrent";
constexpr std::string_view MeLabel = "You";

// Takes a world position and drops its z. The result holds triggers as well as solid colliders, so
// callers sort them out themselves.
std::vector<Ref<Collider2D>> CollidersInCell(Vector3 at) {
    return Physics2D::Overlap(Probe2D::Box({at.x, at.y}, Vector2::One * ProbeSize));
}

// Gives an empty reference when no manager is available, so callers test the result before using
// it.
Ref<MinediveGameManager> Manager() {
    return MinediveGameManager::IsAvailable() ? MinediveGameManager::Instance()
                                              : Ref<MinediveGameManager>();
}

Ref<MinediveHud> Hud() {
    return FindComponent<MinediveHud>();
}

}

// States that override OnCreate and use the submarine there must call this first, since it is what
// sets the reference.
void SubmarineState::OnCreate() {
    submarine = GetComponent<Submarine>();
}

// Merely entering the idle state moves the submarine back to its stored origin and heading. Set a
// new origin before idling if it is to stay where it is.
void SubmarineIdleState::OnCreate() {
    SubmarineState::OnCreate();
    submarine->SetVisible(true);
    submarine->ResetToOriginPosition();
}

void SubmarineIdleState::Startup() {
    submarine->SetTrigger("Idle");
    submarine->isAlive = true;
}

void SubmarineCommandsState::OnCreate() {
    SubmarineState::OnCreate();
    environmentContainer = FindComponent<MinediveSceneEnvironmentContainer>();
}

void SubmarineCommandsState::Startup() {
    isRunning = true;
    progress = 0;
    PlayCommand();
}

// Plays the command at index progress. The lookup is bounds-checked, so an empty program would
// throw here; RunCommands refuses one beforehand.
void SubmarineCommandsState::PlayCommand() {
    if (!isRunning)
        return;
    // Must be set before the time step is requested, because Submarine::PlayNextTimeStep performs
    // whatever commandType holds at that moment.
    submarine->commandType = commands.at(size_t(progress)).type;
    // Reports the submarine's own command to the manager. This is separate from the end of the
    // time step below, which is what moves the program forward.
    submarine->onCommandCompleted = {this, [] {
                                         if (const Ref<MinediveGameManager> manager = Manager())
                                             manager->onSubmarineCommandExecuted();
                                     }};
    // A state that replaces this one ends the run at the step's end: the run's completion is
    // owed once even when this state has gone by then.
    const Ref<SubmarineCommandsState> state(this);
    // The callback belongs to the submarine and carries its own copy of onComplete, because the
    // member disappears together with this state.
    environmentContainer->PlayNextTimeStep({submarine, [state, done = onComplete] {
                                                if (state)
                                                    state->OnTimeStepCompleted();
                                                else if (done)
                                                    done();
                                            }});
}

// Goes on to the next command or ends the run. With three commands, progress becomes 1 and then 2
// and each time a command is played; at 3 it equals the size and onComplete is called. If the
// submarine was sunk or made unavailable during the step, the run ends at once and progress stays
// at the command just played.
void SubmarineCommandsState::OnTimeStepCompleted() {
    if (isRunning && submarine->isAlive && submarine->isAvailable) {
        ++progress;
        if (progress != int(commands.size())) {
            PlayCommand();
            return;
        }
    }
    if (onComplete)
        onComplete();
}

void SubmarineMoveInDirectionState::Startup() {
    submarine->SetTrigger("Moving");
    // Motions left over from a command would also write the position and pull against the
    // per-frame movement below.
    submarine->ClearMotions();
}

// Has no end of its own: the submarine keeps going until another state replaces this one. The
// direction is not normalised, so its length scales the speed, and the submarine's timeSpeed plays
// no part.
void SubmarineMoveInDirectionState::OnFrame() {
    const Ref<SceneObject> object = submarine->GetObject();
    object->SetLocalPosition(object->GetLocalPosition() +
                             direction * (movementSpeed * Time::Delta()));
}

void SubmarineMoveToTargetState::OnCreate() {
    SubmarineState::OnCreate();
    submarine->SetVisible(true);
}

void SubmarineMoveToTargetState::Startup() {
    submarine->SetTrigger("Moving");
    submarine->isAlive = true;
    // This state steps the motion itself instead of handing it to the MotionManager, so neither
    // ClearMotions nor SetTimeSpeed affects the glide.
    moveMotion = MakeMotion<PositionMotion>({duration}, target, submarine->GetObject());
}

void SubmarineMoveToTargetState::OnFrame() {
    if (!moveMotion || moveMotion->IsComplete())
        return;
    moveMotion->Update(Time::Delta());
    if (!moveMotion->IsComplete())
        return;
    // The callback may put another state in place and so end this one. The submarine is therefore
    // held in a local, and no member is read after the call.
    const Ref<Submarine> owner = submarine;
    if (onComplete)
        onComplete();
    // Idles only if the callback did not choose another state, which would otherwise be undone.
    // Idling moves the submarine to its origin, so the origin should match the target by now or
    // the submarine jumps.
    if (owner && owner->CurrentState().Get() == this)
        owner->SetIdle();
}

// Tells the manager at once, then turns the hull if needed and plays the collection. The
// submarine's own onBeaconCollected comes later: with a turn, about 0.8 + 1 = 1.8 seconds after
// this point at normal speed.
void SubmarineBeaconCollectedState::Startup() {
    submarine->isStateLocked = true;
    if (const Ref<MinediveGameManager> manager = Manager())
        manager->onBeaconCollected();
    const Quaternion facing = Quaternion::Euler(0, BeaconFacing, 0);
    // A hull that already faces 90 degrees, the heading HeadingFor gives for moves up and down,
    // skips the turn and collects straight away.
    if (Quaternion::Angle(submarine->containerTransform->GetRotation(), facing) > 0)
        submarine->PerformTurnCommand(BeaconFacing, BeaconTurnSeconds, 0,
                                      {this, &SubmarineBeaconCollectedState::PlayCollected});
    else
        PlayCollected();
}

void SubmarineBeaconCollectedState::PlayCollected() {
    submarine->SetTrigger("Beacon Collected");
    if (const Ref<MinediveGameManager> manager = Manager()) {
        Instantiate(submarine->BeaconCollectedEffectTemplate, manager->canvasTransform);
        const Ref<Submarine> owner = submarine;
        // The delay runs on the manager and holds the submarine rather than this state, so it does
        // not need the state to last. The handler is looked up when the delay ends, so one
        // assigned in the meantime is the one called.
        ComponentExtensions::DelayAction(manager, BeaconCallbackDelay,
                                         {owner, [owner] {
                                              if (owner->onBeaconCollected)
                                                  owner->onBeaconCollected();
                                          }});
    }
    submarine->PlayAudio(SubmarineAudioNames::FOUND_BEACON);
}

// Clearing isAlive makes OnAttacked ignore further hits and stops a running program at the end of
// its step. Setting isSinking keeps IsReady false until the animation reports its end, even if the
// command's motion has already finished.
void SubmarineSunkState::Startup() {
    submarine->SetTrigger("Sunk");
    submarine->isAlive = false;
    submarine->isSinking = true;
    const Ref<MinediveGameManager> manager = Manager();
    // An electric attack gives a sound and no ripple; the other attack types start the ripple on
    // the foreground camera, if that camera has one.
    if (attackType == AttackType::ELECTRIC) {
        submarine->PlayAudio(SubmarineAudioNames::ELECTRIFIED);
    } else if (manager && manager->foregroundCamera) {
        if (const Ref<Hub::RipplePostProcessor> ripple =
                manager->foregroundCamera->GetComponent<Hub::RipplePostProcessor>()) {
            // The ripple is centred on the submarine's screen position as seen by the main camera,
            // although the effect itself sits on the foreground camera. Without a main camera it
            // keeps its previous centre.
            if (const Ref<Camera> main = Camera::Main()) {
                const Vector3 screen =
                    main->WorldToScreenPoint(submarine->GetObject()->GetPosition());
                ripple->centerX = screen.x;
                ripple->centerY = screen.y;
            }
            ripple->amount = ripple->maxAmount;
            ripple->SetEnabled(true);
        }
    }
    if (manager) {
        Instantiate(submarine->DamageEffectTemplate, manager->canvasTransform);
        manager->onSubmarineLost();
    }
}

void SubmarineSunkState::OnAnimEventSunkComplete() {
    // The submarine hears the same event and ends the sinking.
}

// Collects the mines once, when the pulse is created. Mines added later are not shown, and ones
// destroyed since leave empty references, hence the tests in the loops below.
void SubmarineSonar::OnCreate() {
    submarine = GetComponent<Submarine>();
    const Ref<MinediveGameManager> manager = Manager();
    if (manager && manager->environmentTransform)
        mines = manager->environmentTransform->GetComponentsInChildren<HiddenMine>();
}

void SubmarineSonar::Startup() {
    for (const Ref<HiddenMine>& mine : mines) {
        if (mine)
            mine->PlayReveal();
    }
    submarine->PlayAudio(SubmarineAudioNames::SONAR_PULSE);
    if (const Ref<MinediveHud> hud = Hud())
        hud->sonarButton->SetEnaged(true);
}

// Takes effect only once. When a pulse runs out, OnFrame calls onComplete before it shuts down; if
// that handler calls StopSonar, the second pass must not hide the mines or reset the button again.
void SubmarineSonar::Shutdown() {
    if (std::exchange(m_IsShutDown, true))
        return;
    // A pulse may outlast the section whose mines it showed.
    for (const Ref<HiddenMine>& mine : mines) {
        if (mine)
            mine->PlayHide();
    }
    if (const Ref<MinediveHud> hud = Hud()) {
        hud->sonarButton->ResetTime();
        hud->sonarButton->SetEnaged(false);
    }
}

// Counts plain frame time and ends on the first frame past durationTime, so with 15 seconds a
// total of exactly 15 still waits one more frame.
void SubmarineSonar::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime <= durationTime)
        return;
    if (onComplete)
        onComplete();
    Shutdown();
    Destroy(this);
}

// Scales the angle by frame time, so the speed does not depend on the frame rate: at 20 degrees a
// second a full turn takes 18 seconds.
void SubmarinePropellar::OnFrame() {
    currentTransform->SetLocalRotation(
        currentTransform->GetLocalRotation() *
        Quaternion::AngleAxis(spinSpeed * Time::Delta(), Vector3::Forward));
}

void Submarine::OnCreate() {
    currentTransform = GetObject();
    currentAnimator = GetComponent<Animator>();
    commandType = MinediveCommandType::NONE;
    // Comes after the animator is fetched, because the idle state fires its trigger through it and
    // SetTrigger quietly does nothing without one. The idle state also needs containerTransform to
    // be assigned.
    SetIdle();
}

void Submarine::OnStart() {
    GetObject()->SetTag(std::string(CharacterTag));
    UpdateOriginPosition();
}

void Submarine::OnDestroy() {
    ForgetInstance(this);
    m_State.Remove();
}

// Adds the manager on first use, so callers need not test for one.
Ref<MotionManager> Submarine::Motions() {
    return GetOrAddComponent<MotionManager>();
}

void Submarine::SetTrigger(std::string_view trigger) {
    if (currentAnimator)
        currentAnimator->SetTrigger(std::string(trigger));
}

void Submarine::RunCommands(std::vector<MinediveCommandData> commands, Action<> onComplete) {
    if (commands.empty())
        throw std::invalid_argument("The submarine was given an empty program");
    // The program and its completion are filled in through the callback because the state's
    // Startup plays the first command immediately.
    SetState<SubmarineCommandsState>([&](SubmarineCommandsState& state) {
        state.commands = std::move(commands);
        state.onComplete = std::move(onComplete);
    });
}

void Submarine::SetIdle() {
    SetState<SubmarineIdleState>();
}

void Submarine::SetMoveInDirection(Vector3 direction) {
    SetState<SubmarineMoveInDirectionState>(
        [direction](SubmarineMoveInDirectionState& state) { state.direction = direction; });
}

void Submarine::SetMoveToTarget(Vector3 target, float duration, Action<> onComplete) {
    SetState<SubmarineMoveToTargetState>([&](SubmarineMoveToTargetState& state) {
        state.target = target;
        state.duration = duration;
        state.onComplete = std::move(onComplete);
    });
}

// Leaves commandType as it is, so a further step without a new command would perform the same one
// again.
void Submarine::PlayNextTimeStep() {
    PerformCommand(commandType, StepSeconds, 0, 0);
}

// Turns a command into one of the three kinds of action. An attack ignores the given duration and
// lasts AttackSeconds; a type without a case, such as NONE, starts nothing and so never calls
// onCommandCompleted.
void Submarine::PerformCommand(MinediveCommandType type, float duration, float startDelay,
                               float endDelay) {
    switch (type) {
    case MinediveCommandType::LEFT:
        PerformMoveCommand(Vector3::Left, 1, duration, startDelay, endDelay);
        break;
    case MinediveCommandType::RIGHT:
        PerformMoveCommand(Vector3::Right, 1, duration, startDelay, endDelay);
        break;
    case MinediveCommandType::UP:
        PerformMoveCommand(Vector3::Up, 1, duration, startDelay, endDelay);
        break;
    case MinediveCommandType::DOWN:
        PerformMoveCommand(Vector3::Down, 1, duration, startDelay, endDelay);
        break;
    case MinediveCommandType::WAIT:
        PerformWaitCommand(duration, startDelay, endDelay);
        break;
    case MinediveCommandType::ATTACK:
        PerformAttackCommand(AttackSeconds, startDelay, endDelay);
        break;
    default:
        break;
    }
}

// Right is 0 degrees, left 180, and up and down share 90. The comparison expects unit vectors
// along an axis; a diagonal falls through to the identity, which looks the same as right.
Quaternion Submarine::HeadingFor(Vector3 direction) {
    if (direction == Vector3::Right)
        return Quaternion::Euler(0, 0, 0);
    if (direction == Vector3::Left)
        return Quaternion::Euler(0, 180, 0);
    if (direction == Vector3::Up || direction == Vector3::Down)
        return Quaternion::Euler(0, 90, 0);
    return Quaternion::Identity;
}

// Moves the submarine by distance, or waits in place if the target is blocked. From x = 2, a move
// right by 1 probes the cell at x = 3. Either way isReady stays false until CompleteCommand.
void Submarine::PerformMoveCommand(Vector3 direction, float distance, float duration,
                                   float startDelay, float endDelay) {
    isReady = false;
    const Vector3 cell = GetObject()->GetPosition() + direction * distance;
    const auto blocking = CollidersInCell(cell);
    // Only solid colliders block; triggers, such as those that mark an area, can be entered. The
    // wait that replaces a blocked move has the same duration and still completes the command, so
    // the program does not stall.
    if (std::ranges::any_of(blocking,
                            [](const Ref<Collider2D>& each) { return !each->IsTrigger(); })) {
        PerformWaitCommand(duration, startDelay, endDelay);
        return;
    }
    // Moves at an even speed, so legs that follow one another over currents join without slowing
    // down at each cell.
    auto move = MakeMotion<PositionMotion>({duration, Linear::easeNone},
                                           GetObject()->GetLocalPosition() + direction * distance,
                                           GetObject(), true);
    auto turn = MakeMotion<RotationMotion>({duration * TurnShare, Quadratic::easeInOut},
                                           HeadingFor(direction), containerTransform, true);
    auto group = MakeGroup({move, turn}, GetObject());
    group->startDelay = startDelay;
    group->endDelay = endDelay;
    group->onComplete = {this, [this, duration] { OnMoveCompleted(duration); }};
    SetTrigger("Moving");
    Motions()->Add(group);
}

// Looks for a current in the cell just reached and, if there is one, starts another move in its
// direction, which ends here again. A move onto one current that leads to a second takes three
// legs, 1.5 seconds at 0.5 each, yet reports one completed command. The chain ends at a cell
// without a current or before a solid collider.
void Submarine::OnMoveCompleted(float duration) {
    for (const Ref<Collider2D>& each : CollidersInCell(GetObject()->GetPosition())) {
        if (each->GetObject()->GetName().find(CurrentName) == std::string::npos)
            continue;
        const Ref<WaterCurrent> current = each->GetComponentInParent<WaterCurrent>();
        if (!current)
            continue;
        PerformMoveCommand(current->MovementDirection(), 1, duration, 0, 0);
        return;
    }
    CompleteCommand();
}

// isReady is set before the handler runs, so a handler that asks IsReady already sees this command
// as finished.
void Submarine::CompleteCommand() {
    isReady = true;
    if (onCommandCompleted)
        onCommandCompleted();
}

// Besides the wait command, this is the ending of a blocked move and of an attack, both of which
// rely on it to call CompleteCommand.
void Submarine::PerformWaitCommand(float duration, float startDelay, float endDelay) {
    isReady = false;
    auto wait = MakeDelay(duration, {this, &Submarine::CompleteCommand});
    wait->startDelay = startDelay;
    wait->endDelay = endDelay;
    wait->targetObject = GetObject();
    SetTrigger("Idle");
    Motions()->Add(wait, false);
}

void Submarine::PerformAttackCommand(float duration, float startDelay, float endDelay) {
    isReady = false;
    if (DepthChargeTemplate) {
        const Ref<SceneObject> charge = Instantiate(DepthChargeTemplate);
        charge->SetPosition(GetObject()->GetPosition());
        charge->SetRotation(Quaternion::Identity);
        if (const Ref<MinediveBlast> blast = charge->GetComponent<MinediveBlast>()) {
            // The charge gets the speed once, at launch. A later SetTimeSpeed on the submarine
            // does not pass it on.
            blast->SetTimeSpeed(timeSpeed);
            blast->ignoreObjects = {GetObject()};
        }
    }
    // The command lasts for this wait and does not listen for the blast, so it completes even when
    // there is no charge template.
    PerformWaitCommand(duration, startDelay, endDelay);
}

// Not a program command: it leaves isReady alone and calls only the given onComplete. Motions on
// the submarine's object are removed first, so that it does not travel on while it turns.
void Submarine::PerformTurnCommand(float angle, float duration, float startDelay,
                                   Action<> onComplete) {
    Motions()->Remove(MotionTarget(GetObject()));
    auto turn = MakeMotion<RotationMotion>({duration, Quadratic::easeInOut, startDelay},
                                           Vector3(0, angle, 0), containerTransform, true);
    turn->onComplete = std::move(onComplete);
    SetTrigger("Moving");
    Motions()->Add(turn);
}

void Submarine::ClearMotions() {
    Motions()->Clear();
}

// The factor goes to three places: the field, which later depth charges read, the motions and the
// animator. States that move by frame time are not affected.
void Submarine::SetTimeSpeed(float factor) {
    timeSpeed = factor;
    Motions()->timeSpeed = factor;
    if (currentAnimator)
        currentAnimator->SetSpeed(factor);
}

void Submarine::OnAttacked(AttackType attackType, Ref<SceneObject> fromObject) {
    // One step costs at most one life.
    if (!isAlive)
        return;
    // Replacing the state also ends a running program; its completion is still called at the end
    // of the step, through the copy made in PlayCommand.
    SetState<SubmarineSunkState>([&](SubmarineSunkState& state) {
        state.attackType = attackType;
        state.attackFrom = fromObject;
    });
}

// Clears isSinking before onLost, so the sinking no longer holds back IsReady when the handler
// runs. The submarine stays hidden until an idle or glide state shows it again.
void Submarine::OnAnimEventSunkComplete() {
    isSinking = false;
    SetVisible(false);
    if (onLost)
        onLost();
}

// Ends a pulse in progress first, so that its mines and button are reset before the new one shows
// them. The completion must be set before Startup begins the pulse.
void Submarine::StartSonar(Action<> onComplete) {
    StopSonar();
    const Ref<SubmarineSonar> sonar = AddComponent<SubmarineSonar>();
    sonar->onComplete = std::move(onComplete);
    sonar->Startup();
}

// A pulse stopped this way does not call its onComplete; only one that runs its full time does.
void Submarine::StopSonar() {
    if (const Ref<SubmarineSonar> sonar = GetComponent<SubmarineSonar>()) {
        sonar->Shutdown();
        Destroy(sonar);
    }
}

void Submarine::SetOriginPosition(Vector3 position, Quaternion rotation) {
    originPosition = position;
    originRotation = rotation;
}

// Stores the object's local position and the hull's local rotation, the same two values that
// ResetToOriginPosition writes back.
void Submarine::UpdateOriginPosition() {
    originPosition = GetObject()->GetLocalPosition();
    originRotation = containerTransform->GetLocalRotation();
}

void Submarine::ResetToOriginPosition() {
    GetObject()->SetLocalPosition(originPosition);
    containerTransform->SetLocalRotation(originRotation);
}

void Submarine::SetCollidersEnabled(bool value) {
    for (const Ref<Collider2D>& collider : GetComponentsInChildren<Collider2D>())
        collider->SetEnabled(value);
}

// Switches only the renderers, including those on inactive children. The object stays active, so
// its states, animation and colliders carry on while it is hidden.
void Submarine::SetVisible(bool value) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Search::WithInactive))
        renderer->SetEnabled(value);
}

// Shows one badge at a time: the previous one is removed first.
void Submarine::AddBadge(Ref<Template> badge) {
    badgeTransform->DestroyChildren();
    Instantiate(badge, badgeTransform);
}

void Submarine::ShowMeMarkerMessage() {
    const auto label = Instantiate<MinediveSceneItemInfoMarkerLabel>(
        MinediveTemplateManager::Instance()->ItemMarkerInfoTemplate, messagesTransform);
    label->SetLabelText(std::string(MeLabel));
}

void Submarine::ClearMessages() {
    messagesTransform->DestroyChildren();
}

Ref<AudioChannel> Submarine::PlayAudio(std::string_view name, float volume, float pitch,
                                       AudioLayerType layerType, bool looping) {
    if (!audioPlayer)
        return {};
    // The player takes the layer before the pitch, the reverse of this method's order, so the
    // arguments must not be passed straight through.
    return audioPlayer->PlayAudio(name, volume, layerType, pitch, 0, looping);
}

// Finds the three parts by name and throws if one is missing, then records their layout as length
// 1. The length must therefore be one unit in the scene when this is called.
void MovementPathLine::ResetLayout() {
    const Ref<SceneObject> self = GetObject();
    start = self->FindChild("pathStart");
    end = self->FindChild("pathEnd");
    line = self->FindChild("pathLine");
    if (!start || !end || !line)
        throw std::runtime_error(fmt::format(
            "The path line \"{}\" lacks pathStart, pathEnd or pathLine", self->GetName()));
    startOriginPosition = start->GetLocalPosition();
    endOriginPosition = end->GetLocalPosition();
    middleOriginScale = line->GetLocalScale();
    unitScaleFactor = middleOriginScale.x;
    length = 1;
    Refresh();
}

// Works from the recorded layout, not the present one, so repeated calls do not add up. With
// length 3, a start at x = -0.5 moves to -1.5, and a line of unit scale 1 becomes 3 + 0.075 =
// 3.075 wide; its y and z scale stay the same.
void MovementPathLine::Refresh() {
    const float scale = float(length);
    start->SetLocalPosition(startOriginPosition * scale);
    end->SetLocalPosition(endOriginPosition * scale);
    line->SetLocalScale(
        {unitScaleFactor * scale + PathLinePadding, middleOriginScale.y, middleOriginScale.z});
}

}
