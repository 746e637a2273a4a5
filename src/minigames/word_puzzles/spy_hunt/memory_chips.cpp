/*
 * Runs a matching game between two boards of chips. The manager puts a different random layout on
 * each board, and each chip draws its id and colour from its board's pool as it starts. OnFrame
 * steps through the door, camera, play and end states; during play it passes taps to ChipSelected,
 * which pairs chips of equal id across the boards or sends them back. Chips time their own return,
 * and a match gets a curved line between its chips. The pools and m_LeftID must be ready before
 * the chips start.
 */
#include "minigames/word_puzzles/spy_hunt/memory_chips.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/physics3d/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"
#include "minigames/word_puzzles/spy_hunt/input_manager.h"

LUM_DESCRIBE(KarvexHunt::ChipScript, Engine::Behaviour,
             Fields(boardId, backScreen, totalDeselectTime), Watched(id, isPaired, willDeselect))
LUM_DESCRIBE(KarvexHunt::LineRendererHelper, Engine::Behaviour, Fields(numPoints),
             Watched(point1, point2))
LUM_DESCRIBE_ENUM(KarvexHunt::MemoryGameManager::MemoryGameState, InitialWait, DoorOpen, ZoomIn,
                  DisplayingInstructions, Playing, FinishingMessage, ZoomOut, DoorClose, EndScreen)
LUM_DESCRIBE(KarvexHunt::MemoryGameManager, KarvexHunt::PuzzleFrame,
             Fields(boardLayoutTemplates, leftBoard, rightBoard, touchRadius, totalPairs,
                    maxWrongGuesses, lineTemplate, linesParent, m_FlipSound, m_MatchSound,
                    m_Chipboards, m_ChipboardMaterials, m_Timer, cameraAnimation, totalSeconds),
             Watched(gameState, numPairs, numWrongGuesses, secondsCountdown, m_LeftID),
             Methods(OnInstructionsOK, WinGame, LoseGame))

namespace KarvexHunt {
namespace {

using MemoryState = MemoryGameManager::MemoryGameState;

constexpr float LiftHeight = 0.5f;
constexpr float LowerDepth = 0.1f;
constexpr int ChipLayerMask = 1 << 8;
// One colour in IdColors for each id from 0 to 6. Raising this without adding colours would turn
// the extra chips black, and they could not be told apart.
constexpr int ChipIds = 7;
/// The line bulges toward the camera by this much.
constexpr float LineBulge = 1;
constexpr const char* MemoryDoorClip = "memory-doorOpen";
constexpr const char* CameraClip = "memory-cameraForwards";

constexpr Color IdColors[] = {Color::White,   Color::Blue,   Color::Red, Color::Green,
                              Color::Magenta, Color::Yellow, Color::Cyan};

}

// Ids out of range come out black, including the -1 a chip gets when its pool has run dry.
Color ChipScript::GetUniqueColor(int id) {
    return id >= 0 && id < std::ssize(IdColors) ? IdColors[id] : Color::Black;
}

// A chip finds its side by comparing its boardId with the index of the left layout, so the chips
// of a layout must carry that layout's index in boardLayoutTemplates. This works only because the
// two layouts differ; otherwise both boards would draw from the left pool.
int ChipScript::GetUniqueID() {
    const Ref<MemoryGameManager> game = MemoryGameManager::Instance();
    return boardId == game->LeftID() ? game->GetRandLeftID() : game->GetRandRightID();
}

void ChipScript::OnStart() {
    if (!MemoryGameManager::Instance())
        return;
    id = GetUniqueID();
    backScreen->GetMaterial()->SetColor(GetUniqueColor(id));
}

void ChipScript::OnSelect() {
    const Ref<SceneObject> self = GetObject();
    // Lifts before turning, since the half turn reverses the chip's own up direction.
    self->SetLocalPosition(self->GetLocalPosition() +
                           self->GetLocalRotation() * Vector3::Up * LiftHeight);
    self->Rotate({0, 0, 180});
    if (const Ref<MemoryGameManager> game = MemoryGameManager::Instance())
        game->FlipSound()->Play();
}

void ChipScript::OnDeselect() {
    // Only starts the delay; OnFrame turns the chip back once it is over. Until then ChipSelected
    // ignores this chip, so it can't be lifted a second time.
    willDeselect = true;
    deselectTimeRemaining = totalDeselectTime;
}

void ChipScript::OnFrame() {
    if (!willDeselect)
        return;
    deselectTimeRemaining -= Time::Delta();
    if (deselectTimeRemaining <= 0) {
        willDeselect = false;
        Deselect();
    }
}

void ChipScript::Deselect() {
    const Ref<SceneObject> self = GetObject();
    // Undoes OnSelect in reverse order. An upright chip at height 0 was lifted to 0.5 and turned;
    // turning it back first makes up point up again, so subtracting 0.5 returns it to 0. Moving
    // first would raise it to 1 instead.
    self->Rotate({0, 0, 180});
    self->SetLocalPosition(self->GetLocalPosition() -
                           self->GetLocalRotation() * Vector3::Up * LiftHeight);
}

void ChipScript::Lower() {
    const std::vector<Ref<SceneObject>> children = GetObject()->GetChildren();
    if (children.empty())
        return;
    const Ref<SceneObject> first = children.front();
    // Adds along up and still sinks: a matched chip is lying turned over, so its local up points
    // down. Only the first child moves, which leaves the chip's own position alone.
    first->SetLocalPosition(first->GetLocalPosition() +
                            first->GetLocalRotation() * Vector3::Up * LowerDepth);
}

void ChipScript::MatchFound() {
    isPaired = true;
    Lower();
}

// Cubic Bézier curve: it starts at p0, ends at p3 and is pulled toward p1 and p2 without passing
// through them. The weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vector3 LineRendererHelper::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                 Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Reads both end points once, so they must be set before the line starts, and moving them later
// has no effect.
void LineRendererHelper::OnStart() {
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    // At least two points, because the step along the curve divides by count - 1.
    const int count = std::max(numPoints, 2);
    line->SetInWorldSpace(true);
    line->SetPointCount(count);
    const float dx = point2.x - point1.x;
    const float dy = point2.y - point1.y;
    Vector3 p1;
    Vector3 p2;
    // Picks one of two S-shaped bends at random. From (0, 0) to (4, 2) the first pulls toward (1,
    // 2) and (3, 0), the second toward (4, 0.5) and (0, 1.5). With both ends at z 0, the control
    // points at -1 bring the middle of the line to -0.75.
    if (Random::Value() <= 0.5f) {
        p1 = {point1.x + 0.25f * dx, point2.y, point1.z - LineBulge};
        p2 = {point1.x + 0.75f * dx, point1.y, point2.z - LineBulge};
    } else {
        p1 = {point2.x, point1.y + 0.25f * dy, point1.z - LineBulge};
        p2 = {point1.x, point1.y + 0.75f * dy, point2.z - LineBulge};
    }
    for (int i = 0; i < count; ++i)
        line->SetPoint(i,
                       CalculateBezierPoint(float(i) / float(count - 1), point1, p1, p2, point2));
}

std::string_view MemoryGameManager::HighScoreKey() const {
    return Constants::PPREFS_STORED_MEMORY_HS;
}

int MemoryGameManager::MusicIndex() const {
    return Constants::MEMORY_MUSIC;
}

std::vector<int> MemoryGameManager::AllIds() {
    std::vector<int> ids(ChipIds);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// Draws without putting back, so a pool hands out each id once. An empty pool gives -1, and the
// caller's list shrinks with each draw.
int MemoryGameManager::TakeRandom(std::vector<int>& ids) {
    if (ids.empty())
        return -1;
    const int pick = Random::Range(0, int(ids.size()));
    const int id = ids[pick];
    ids.erase(ids.begin() + pick);
    return id;
}

void MemoryGameManager::OnStart() {
    // At speed 2 the animations play twice as fast and the waits are halved, which keeps them in
    // step. The scaling changes the members themselves, so it belongs here and not in ResetGame,
    // where each retry would scale them again. totalSeconds is left out: the playing time is the
    // same at any speed.
    const float speed = HuntSpeed();
    m_AnimationSpeed *= speed;
    for (float* seconds : {&m_InitialWaitTimer, &introTimerSeconds, &m_DoorAnimateTimer,
                           &m_ZoomAnimateTimer, &gameCompleteTimerSeconds})
        *seconds /= speed;
    // Copied only after the scaling, or the first run would use the unscaled times.
    m_InitialWaitCountdown = m_InitialWaitTimer;
    m_DoorAnimateCountdown = m_DoorAnimateTimer;
    m_ZoomAnimateCountdown = m_ZoomAnimateTimer;
    introTimerCountdown = introTimerSeconds;
    gameCompleteCountdown = gameCompleteTimerSeconds;
    secondsCountdown = totalSeconds;
    ResetGame();
    // Chosen once per puzzle, so a retry changes the layouts but keeps the look of the boards.
    RandomiseChipboardMaterials();
    gameState = MemoryState::InitialWait;
    m_Timer->GetObject()->SetActive(false);
}

void MemoryGameManager::ResetGame() {
    m_ShownScore = false;
    // Has to come before LoadRandomLevel, which overwrites the references to the old layouts.
    ClearLevel();
    gameState = MemoryState::InitialWait;
    numPairs = 0;
    numWrongGuesses = 0;
    endGameMessageShown = false;
    gameWon = false;
    firstChipSelected = secondChipSelected = nullptr;
    secondsCountdown = totalSeconds;
    introTimerCountdown = introTimerSeconds;
    gameCompleteCountdown = gameCompleteTimerSeconds;
    LoadRandomLevel();
    // Switched off and on after loading, so that the new layouts go through it with their boards.
    for (const Ref<SceneObject>& board : {leftBoard, rightBoard}) {
        board->SetActive(false);
        board->SetActive(true);
    }
}

void MemoryGameManager::LoadRandomLevel() {
    // Both pools are refilled, and m_LeftID is set below, before the layouts are created, because
    // their chips read all three when they start.
    m_UniqueChipIDsL = AllIds();
    m_UniqueChipIDsR = AllIds();
    const int count = int(boardLayoutTemplates.size());
    // With fewer than two layouts the search below for a different right one would never end.
    if (count < 2)
        return Log::Error("The memory chips need at least two board layouts.");
    m_LeftID = Random::Range(0, count);
    int right = Random::Range(0, count);
    while (right == m_LeftID)
        right = Random::Range(0, count);
    chipBoardLayoutLeft = Instantiate(boardLayoutTemplates[m_LeftID], leftBoard);
    chipBoardLayoutRight = Instantiate(boardLayoutTemplates[right], rightBoard);
}

void MemoryGameManager::ClearLevel() {
    for (const Ref<SceneObject>& layout : {chipBoardLayoutLeft, chipBoardLayoutRight}) {
        // Nothing has been loaded yet on the first reset, so the layouts may be null.
        if (layout)
            DestroyNow(layout);
    }
    for (const Ref<SceneObject>& line : linesParent->GetChildren())
        DestroyNow(line);
}

void MemoryGameManager::RandomiseChipboardMaterials() {
    if (m_ChipboardMaterials.empty())
        return;
    const Ref<Material> look =
        m_ChipboardMaterials[Random::Range(0, int(m_ChipboardMaterials.size()))];
    for (const Ref<Renderer>& board : m_Chipboards)
        board->SetMaterial(look);
}

void MemoryGameManager::OnFrame() {
    // A timed state starts the next animation as it ends, and the state that follows waits for
    // that animation to run. The door and zoom countdowns serve both directions, so each is
    // refilled when it runs out, ready for the way back and for a retry.
    switch (gameState) {
    case MemoryState::InitialWait:
        // The wait runs down once, in the first attempt: a retry opens the door at once.
        if ((m_InitialWaitCountdown -= Time::Delta()) <= 0) {
            PlayForward(dangerDoor, MemoryDoorClip, m_AnimationSpeed);
            gameState = MemoryState::DoorOpen;
        }
        break;
    case MemoryState::DoorOpen:
        if ((m_DoorAnimateCountdown -= Time::Delta()) <= 0) {
            PlayForward(cameraAnimation, CameraClip, m_AnimationSpeed);
            m_DoorAnimateCountdown = m_DoorAnimateTimer;
            gameState = MemoryState::ZoomIn;
        }
        break;
    case MemoryState::ZoomIn:
        if ((m_ZoomAnimateCountdown -= Time::Delta()) <= 0) {
            ShowInstructions();
            m_Timer->GetObject()->SetActive(false);
            m_ZoomAnimateCountdown = m_ZoomAnimateTimer;
            gameState = MemoryState::DisplayingInstructions;
        }
        break;
    case MemoryState::DisplayingInstructions:
        break;
    case MemoryState::Playing:
        CheckForTouch();
        if ((secondsCountdown -= Time::Delta()) <= 0)
            Finish(false);
        break;
    case MemoryState::FinishingMessage:
        // Holds the board in view for a moment after the result, then sends the camera back.
        if ((gameCompleteCountdown -= Time::Delta()) <= 0) {
            m_Timer->GetObject()->SetActive(false);
            gameCompleteCountdown = gameCompleteTimerSeconds;
            PlayBackward(cameraAnimation, CameraClip, m_AnimationSpeed);
            gameState = MemoryState::ZoomOut;
        }
        break;
    case MemoryState::ZoomOut:
        if ((m_ZoomAnimateCountdown -= Time::Delta()) <= 0) {
            PlayBackward(dangerDoor, MemoryDoorClip, m_AnimationSpeed);
            m_ZoomAnimateCountdown = m_ZoomAnimateTimer;
            gameState = MemoryState::DoorClose;
        }
        break;
    case MemoryState::DoorClose:
        if ((m_DoorAnimateCountdown -= Time::Delta()) <= 0) {
            m_DoorAnimateCountdown = m_DoorAnimateTimer;
            gameState = MemoryState::EndScreen;
        }
        break;
    case MemoryState::EndScreen:
        // This state is reached on every frame until a reset, so the flag guards against showing
        // the end screen again. ResetGame clears it.
        if (!m_ShownScore) {
            if (gameWon)
                ShowScoreScreen();
            else
                ShowContinueButton();
        }
        break;
    }
}

void MemoryGameManager::ShowInstructions() {
    m_Instructions->SetActive(true);
}

void MemoryGameManager::OnInstructionsOK() {
    // The display is activated before it is reset. The limit itself, secondsCountdown, was filled
    // by ResetGame and has not run yet, since it only counts down while playing.
    m_Timer->GetObject()->SetActive(true);
    m_Timer->SetEnabled(true);
    m_Timer->Reset();
    gameState = MemoryState::Playing;
    m_Instructions->SetActive(false);
    StartHuntTimer();
}

// Records the result and leaves the playing state, so from the next frame on neither taps nor the
// clock are handled. The end screen later reads gameWon.
void MemoryGameManager::Finish(bool won) {
    gameWon = won;
    gameState = MemoryState::FinishingMessage;
}

void MemoryGameManager::WinGame() {
    Finish(true);
}

void MemoryGameManager::LoseGame() {
    Finish(false);
}

void MemoryGameManager::CheckForTouch() {
    InputManager::InputState state;
    // Only the chip layer is tested, and a hit on an object without a ChipScript is ignored.
    if (!InputManager::GetPressed(state, true, ChipLayerMask, touchRadius) || !state.Hit)
        return;
    if (const Ref<ChipScript> chip = state.Hit->GetObject()->GetComponent<ChipScript>())
        ChipSelected(chip);
}

void MemoryGameManager::ChipSelected(Ref<ChipScript> chip) {
    // Matched chips stay up for good, and chips waiting to turn back must finish first.
    if (chip->IsPaired() || chip->WillDeselect())
        return;
    if (!firstChipSelected) {
        firstChipSelected = chip;
        chip->OnSelect();
        return;
    }
    // The second chip must come from the other board. That also covers a second tap on the first
    // chip: it stays up and the choice can't be taken back.
    if (secondChipSelected || chip->BoardID() == firstChipSelected->BoardID())
        return;
    secondChipSelected = chip;
    chip->OnSelect();
    // Each pool holds an id once, so a chip has at most one partner on the other board, as long as
    // neither pool has run dry.
    if (firstChipSelected->GetID() == chip->GetID()) {
        ++numPairs;
        m_MatchSound->Play();
        firstChipSelected->MatchFound();
        chip->MatchFound();
        ConnectChipsWithLine(firstChipSelected, chip);
        if (numPairs == totalPairs)
            Finish(true);
    } else {
        // The count is raised before the test: with a limit of 3, the third wrong pair loses. Both
        // chips still turn back after that, because their own OnFrame does it whatever state the
        // game is in.
        if (++numWrongGuesses >= maxWrongGuesses)
            Finish(false);
        firstChipSelected->OnDeselect();
        chip->OnDeselect();
    }
    // Cleared after a match and a miss alike, so the next tap starts a new pair.
    firstChipSelected = secondChipSelected = nullptr;
}

void MemoryGameManager::ConnectChipsWithLine(const Ref<ChipScript>& first,
                                             const Ref<ChipScript>& second) {
    const Ref<SceneObject> line = Instantiate(lineTemplate, linesParent);
    const Ref<LineRendererHelper> helper = line->GetComponent<LineRendererHelper>();
    // Set right after creation, because the helper builds the curve from them in OnStart. Both
    // chips are already lifted, so the line joins their raised positions.
    helper->point1 = first->GetObject()->GetPosition();
    helper->point2 = second->GetObject()->GetPosition();
    line->GetComponent<LineRenderer>()->SetColor(ChipScript::GetUniqueColor(first->GetID()));
}

void MemoryGameManager::UpdateClock() {
    if ((secondsCountdown -= Time::Delta()) <= 0)
        Finish(false);
}

std::string MemoryGameManager::GetTimeLabel(float seconds) {
    // Rounds up all but the smallest fractions, so the label reaches 0:00 only as time runs out:
    // 59.1 becomes 60 and shows 1:00, and 0.5 shows 0:01. Seconds below 10 get a leading zero, so
    // 125 shows 2:05.
    int rest = int(seconds + 0.95f);
    int minutes = 0;
    while (rest >= 60) {
        rest -= 60;
        ++minutes;
    }
    return fmt::format("{}:{}{}", minutes, rest < 10 ? "0" : "", rest);
}

}
