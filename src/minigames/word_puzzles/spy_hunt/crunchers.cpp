/*
 * Runs a puzzle in which the player steps a selector over a wall of files, avoids the scanners
 * that sweep the rows, and saves the files that match the targets. CrunchersGame builds the wall,
 * draws the targets and holds the state; Scanner and Selector look it up each frame and do nothing
 * unless it is Playing. A cell index, counted left to right and then down, ties the parts
 * together: the selector's place, a scanner's cell, the targets and the saved files. Selector
 * detects both a catch and a win and reports them to the game, whose own countdown is the other
 * way to lose.
 */
#include "minigames/word_puzzles/spy_hunt/crunchers.h"

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/input/input.h"
#include "engine/physics3d/body3d.h"
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"
#include "minigames/word_puzzles/spy_hunt/input_manager.h"

LUM_DESCRIBE(KarvexHunt::Screen_Material_Contr, Engine::Behaviour,
             Fields(m_ScreenPhongNormal, m_ScreenPhongSelected, m_PodMainNormal, m_PodMainSelected,
                    m_ScreenLiveNormal, m_ScreenLiveSelected, m_Row1, m_Row2, m_Row3, m_Row4,
                    m_Row5, m_Column1, m_Column2, m_Column3, m_Column4, m_Column5))
LUM_DESCRIBE(KarvexHunt::FileObj, Engine::Behaviour, Fields(m_Text, m_Plane, m_PodScreen),
             Watched(m_Index, m_Saved, m_Target, m_Selected))
LUM_DESCRIBE_ENUM(KarvexHunt::Scanner::MoveMode, PING_PONG, CONTINUE)
LUM_DESCRIBE(KarvexHunt::Scanner, Engine::Behaviour, Fields(m_MinScanTime, m_MaxScanTime),
             Watched(m_RowNum, m_CurrentColumn, m_Direction, m_ScanTime))
LUM_DESCRIBE(KarvexHunt::Selector, Engine::Behaviour, Fields(m_MoveDelay, m_WrongMat),
             Watched(m_CurrentIndex, m_Saved, m_SavedTargets))
LUM_DESCRIBE_ENUM(KarvexHunt::CrunchersGame::NumberCrunchersGameState, DisplayingInstructions,
                  Playing, EndScreen)
LUM_DESCRIBE(KarvexHunt::CrunchersGame, KarvexHunt::PuzzleFrame,
             Fields(m_FileTemplate, m_ScannerTemplate, m_Selector, targetAndSavedFiles,
                    m_TargetFiles, targets, SelectionSound, MovementSound, ErrorSound, m_Timer,
                    m_PCInst, m_IOSInst),
             Watched(gameState, m_TargetIndices, m_SelectedIndex, m_ScoreTimer),
             Methods(OnInstructionsOK))

namespace KarvexHunt {
namespace {

using State = CrunchersGame::NumberCrunchersGameState;

constexpr int Cells = CrunchersGame::GRID_X * CrunchersGame::GRID_Y;
constexpr int Digits = 5;
constexpr float WallScale = 1.4f;
constexpr Vector3 WallPlace{1.15f, 0.7f, 0};
constexpr float TargetX = -4.35f;
constexpr float TargetTop = -3.2f;
constexpr float TargetGap = 2;
constexpr Vector3 DropPoint{9.5f, 2.45f, 0};
constexpr float SelectorDepth = -0.65f;
// Compared with a squared length, so a saved copy counts as at rest below about 0.32 units a
// second.
constexpr float RestingSpeedSquared = 0.1f;
constexpr float ScannerGlide = 1.5f;
constexpr float ScannerLead = 0.8f;
/// The names of the selector's arrows, with the step that each makes.
constexpr std::pair<std::string_view, int> ArrowSteps[] = {
    {"Up", -5}, {"Down", 5}, {"Left", -1}, {"Right", 1}};

// The upper bound of Random::Range is exclusive here, so each digit is 0 or 1. Targets are matched
// by cell index, not by this text.
std::string RandomDigits() {
    std::string digits;
    for (int i = 0; i < Digits; ++i)
        digits += char('0' + Random::Range(0, 2));
    return digits;
}

}

// Channels are cut down, not rounded: the colour (1, 0.5, 0) without alpha gives the digits
// FF7F00. The clamp holds each channel to two hex digits even when a value lies outside 0 to 1.
std::string FileObj::ColorToHexTag(Color colour, bool includeAlpha) {
    const auto channel = [](float value) { return std::clamp(int(value * 255), 0, 255); };
    std::string tag = fmt::format("<color=#{:02X}{:02X}{:02X}", channel(colour.r),
                                  channel(colour.g), channel(colour.b));
    if (includeAlpha)
        tag += fmt::format("{:02X}", channel(colour.a));
    return tag + ">";
}

// Builds both tag lists from the scene's colours, unless they are already filled or no
// Screen_Material_Contr is set. InitText copes with empty lists by leaving out the opening tags.
void FileObj::OnCreate() {
    const Ref<Screen_Material_Contr> looks = Screen_Material_Contr::m_ScreenController;
    if (!m_ColourTagsRow.empty() || !looks)
        return;
    for (Color colour : {looks->m_Row1, looks->m_Row2, looks->m_Row3, looks->m_Row4, looks->m_Row5})
        m_ColourTagsRow.push_back(ColorToHexTag(colour, false));
    for (Color colour :
         {looks->m_Column1, looks->m_Column2, looks->m_Column3, looks->m_Column4, looks->m_Column5})
        m_ColourTagsCol.push_back(ColorToHexTag(colour, false));
}

// The upper line takes its colour from the file's place along the row, the lower line from its row
// number: index 7 uses entry 2 of m_ColourTagsRow and entry 1 of m_ColourTagsCol. The literal 5 is
// the length of a row and has to agree with GRID_X.
void FileObj::InitText() {
    const std::string row = m_ColourTagsRow.empty() ? "" : m_ColourTagsRow[m_Index % 5];
    const std::string column = m_ColourTagsCol.empty() ? "" : m_ColourTagsCol[m_Index / 5];
    SetText(row + RandomDigits() + "</color>\n" + column + RandomDigits() + "</color>");
}

void FileObj::SetText(const std::string& text) {
    m_Text->SetText(text);
}

const std::string& FileObj::GetText() const {
    return m_Text->GetText();
}

// The materials go in by slot, so Deselect has to list its own three in the same order.
void FileObj::Select() {
    const Ref<Screen_Material_Contr> looks = Screen_Material_Contr::m_ScreenController;
    m_PodScreen->SetMaterials(
        {looks->m_PodMainSelected, looks->m_ScreenPhongSelected, looks->m_ScreenLiveSelected});
    m_Selected = true;
}

void FileObj::Deselect() {
    const Ref<Screen_Material_Contr> looks = Screen_Material_Contr::m_ScreenController;
    m_PodScreen->SetMaterials(
        {looks->m_PodMainNormal, looks->m_ScreenPhongNormal, looks->m_ScreenLiveNormal});
    m_Selected = false;
}

void FileObj::SetPlaneMat(const Ref<Material>& material) {
    m_Plane->GetObject()->SetActive(true);
    m_Plane->SetMaterial(material);
}

void FileObj::DisableMat() {
    m_Plane->GetObject()->SetActive(false);
}

Ref<Body3D> FileObj::Body() const {
    return GetComponent<Body3D>();
}

// Needs m_RowNum to be set. The player starts in cell 0, so row 0 starts at column 1 and moves
// away to the right, and row 1 starts at column 2, 3 or 4, clear of the cell below the player.
// Other rows start anywhere from 0 to 4. A scanner that starts in an end column heads inwards.
void Scanner::Initialise() {
    if (m_RowNum == 0)
        m_CurrentColumn = 1;
    else if (m_RowNum == 1)
        m_CurrentColumn = Random::Range(2, 5);
    else
        m_CurrentColumn = Random::Range(0, 5);
    m_Direction = Random::Range(0, 2) == 0 ? 1 : -1;
    if (m_CurrentColumn == 0)
        m_Direction = 1;
    else if (m_CurrentColumn == 4)
        m_Direction = -1;
    if (m_RowNum == 0)
        m_Direction = 1;
    m_Timer = 0;
}

void Scanner::OnStart() {
    // Place divides by m_ScanTime, so the time is rolled first.
    m_ScanTime = Random::Range(m_MinScanTime, m_MaxScanTime);
    Place();
}

void Scanner::OnFrame() {
    const Ref<CrunchersGame> game = CrunchersGame::Instance();
    if (!game || game->GameState() != State::Playing)
        return;
    m_Timer += Time::Delta();
    if (m_Timer > m_ScanTime) {
        // At an end column, PING_PONG turns round and spends another spell in the same column,
        // while CONTINUE keeps its direction and jumps across, from column 4 to 0 or from 0 to 4.
        // A new scan time is rolled only at the ends, so the pace holds steady for a whole sweep.
        if ((m_CurrentColumn == 0 && m_Direction == -1) ||
            (m_CurrentColumn == 4 && m_Direction == 1)) {
            if (m_MoveMode == MoveMode::PING_PONG)
                m_Direction = -m_Direction;
            else
                m_CurrentColumn = 4 - m_CurrentColumn;
            m_ScanTime = Random::Range(m_MinScanTime, m_MaxScanTime);
        } else {
            m_CurrentColumn += m_Direction;
        }
        m_Timer = 0;
    }
    Place();
}

void Scanner::Place() {
    const Ref<CrunchersGame> game = CrunchersGame::Instance();
    if (!game || Cell() >= std::ssize(game->Files()))
        return;
    const Vector3 file = game->Files()[Cell()]->GetObject()->GetPosition();
    // Over one spell the scanner slides across its file: moving right, it goes from 0.8 left of
    // the file's centre to 0.7 right of it. The slide is only for show, as a catch depends on
    // Cell() alone.
    const float glide = (m_Timer / m_ScanTime) * float(m_Direction) * ScannerGlide -
                        ScannerLead * float(m_Direction);
    GetObject()->SetPosition(file + Vector3(glide, 0, -1));
}

Ref<CrunchersGame> Selector::Game() const {
    return CrunchersGame::Instance();
}

void Selector::OnStart() {
    Reset();
}

// Runs from OnStart and again near the end of CrunchersGame::ResetLevel, so it has to work with or
// without a wall: with no files it only clears what was saved.
void Selector::Reset() {
    // ResetLevel may already have destroyed these copies as children of targetAndSavedFiles, so
    // each Ref is tested first.
    for (const Ref<FileObj>& copy : m_SavedObj) {
        if (copy)
            Destroy(copy->GetObject());
    }
    m_Saved.clear();
    m_SavedObj.clear();
    m_SavedTargets = {};
    const Ref<CrunchersGame> game = Game();
    if (!game || game->Files().empty())
        return;
    m_CurrentIndex = game->SelectedIndex();
    m_Walls = CrunchersGame::ReturnIndexWalls(m_CurrentIndex);
    const Vector3 file = game->Files()[m_CurrentIndex]->GetObject()->GetPosition();
    GetObject()->SetPosition({file.x, file.y, SelectorDepth});
    // The order must match the sides listed in UpdateArrows, which pairs the two by position.
    const char* names[] = {"Up", "Down", "Left", "Right"};
    for (int i = 0; i < 4; ++i)
        m_Arrows[i] = GetObject()->FindDescendant(names[i]);
    UpdateArrows();
}

// The tap handling in OnFrame does not look at m_Walls, so it relies on the arrows of blocked
// sides being hidden here.
void Selector::UpdateArrows() {
    const int blocked[] = {UP, DOWN, LEFT, RIGHT};
    for (int i = 0; i < 4; ++i) {
        if (m_Arrows[i])
            m_Arrows[i]->SetActive((m_Walls & blocked[i]) == 0);
    }
}

void Selector::OnFrame() {
    const Ref<CrunchersGame> game = Game();
    if (!game || game->GameState() != State::Playing)
        return;
    m_MoveTimer += Time::Delta();
    // A copy that has nearly stopped is turned to a fixed pose, so it ends up facing the same way
    // however it tumbled.
    for (const Ref<FileObj>& copy : m_SavedObj) {
        const Ref<Body3D> body = copy ? copy->Body() : nullptr;
        if (body && body->GetVelocity().SquaredLength() < RestingSpeedSquared)
            copy->GetObject()->SetRotation(Quaternion::Euler(0, 180, 0));
    }
    // This stands before the move delay so that a scanner can catch the player on any frame, not
    // just when a move is due. The return keeps the same frame from moving or saving after the
    // loss, and from losing twice.
    for (const Ref<Scanner>& scanner : game->Scanners()) {
        if (scanner->Cell() == m_CurrentIndex) {
            game->Lose();
            return;
        }
    }
    if (m_MoveTimer <= m_MoveDelay)
        return;
    InputManager::InputState state;
    // A press uses up the whole frame whatever it hits, so the keys below are not read.
    if (InputManager::GetDown(state, true)) {
        if (!state.Hit)
            return;
        const Ref<SceneObject> hit = state.Hit->GetObject();
        for (const auto& [name, step] : ArrowSteps) {
            if (hit->GetName() == name) {
                game->PlayMovement();
                Move(step);
                return;
            }
        }
        if (hit == game->GetSelected()->GetObject()) {
            Select();
            m_MoveTimer = 0;
        }
        return;
    }
    if (Time::GetScale() <= 0)
        return;
    // A held key repeats after each m_MoveDelay. The first held key in this order wins, so left
    // beats up, and it ends the frame even against a wall. The wall test is needed because Move
    // checks only the ends of the list: from cell 4, a step of 1 would give cell 5, the start of
    // the next row.
    const std::tuple<Key, int, int> keys[] = {
        {Key::Left, -1, LEFT}, {Key::Right, 1, RIGHT}, {Key::Up, -5, UP}, {Key::Down, 5, DOWN}};
    for (const auto& [key, step, side] : keys) {
        if (Input::IsHeld(key)) {
            if ((m_Walls & side) == 0)
                Move(step);
            return;
        }
    }
    if (Input::WasPressed(Key::Space)) {
        Select();
        m_MoveTimer = 0;
    }
}

// Keeps the selector's index, the game's selected file, the walls and the arrows in step. A step
// outside the list returns before anything changes, the delay timer included.
void Selector::Move(int step) {
    const Ref<CrunchersGame> game = Game();
    const int next = m_CurrentIndex + step;
    if (next < 0 || next >= Cells)
        return;
    m_MoveTimer = 0;
    m_CurrentIndex = next;
    game->SetSelected(next);
    const Vector3 file = game->Files()[next]->GetObject()->GetPosition();
    GetObject()->SetPosition({file.x, file.y, SelectorDepth});
    m_Walls = CrunchersGame::ReturnIndexWalls(next);
    UpdateArrows();
}

// m_Saved and m_SavedObj run in parallel, so both lose the same place. Calling Unsave on the
// wall's file is left to the caller.
void Selector::RemoveSaved(size_t place) {
    const Ref<CrunchersGame> game = Game();
    const int cell = m_Saved[place];
    if (const int target = game->CheckTargetIndex(cell); target >= 0)
        m_SavedTargets[target] = false;
    if (m_SavedObj[place])
        Destroy(m_SavedObj[place]->GetObject());
    m_Saved.erase(m_Saved.begin() + std::ptrdiff_t(place));
    m_SavedObj.erase(m_SavedObj.begin() + std::ptrdiff_t(place));
}

// Saved files form a queue of at most three, oldest first. With 3, 12 and 7 saved, choosing 3
// again gives 12, 7, 3, while choosing 20 pushes out 3 and gives 12, 7, 20. Choosing the newest
// again does nothing.
void Selector::Select() {
    const Ref<CrunchersGame> game = Game();
    const int cell = m_CurrentIndex;
    const bool full = m_Saved.size() == 3;
    const auto found = std::ranges::find(m_Saved, cell);
    if (found != m_Saved.end()) {
        if (cell == m_Saved.back() || m_Saved.size() == 1)
            return;
        const size_t place = size_t(found - m_Saved.begin());
        if (m_SavedObj[place])
            Destroy(m_SavedObj[place]->GetObject());
        m_Saved.erase(m_Saved.begin() + std::ptrdiff_t(place));
        m_SavedObj.erase(m_SavedObj.begin() + std::ptrdiff_t(place));
        if (full) {
            if (const int target = game->CheckTargetIndex(cell); target >= 0)
                m_SavedTargets[target] = false;
        }
        // The cell only moves to the back of the queue, so the set of saved files and the target
        // flags end as they were. That is why this path returns without a win check.
        m_Saved.push_back(cell);
        if (const int target = game->CheckTargetIndex(cell); target >= 0)
            m_SavedTargets[target] = true;
        DropScreen(cell);
        return;
    }
    if (full) {
        // Read before RemoveSaved erases the entry, because Unsave still needs the index.
        const int oldest = m_Saved.front();
        RemoveSaved(0);
        game->Files()[oldest]->Unsave();
    }
    m_Saved.push_back(cell);
    game->Files()[cell]->Save();
    DropScreen(cell);
    // The flag has to be set before CheckWin, which reads nothing but the flags.
    if (const int target = game->CheckTargetIndex(cell); target >= 0)
        m_SavedTargets[target] = true;
    if (CheckWin())
        game->Win();
}

// There is a flag for each target, so a win needs them all in the queue at the same moment. A
// target pushed out by a newer file loses its flag and has to be saved again.
bool Selector::CheckWin() const {
    return std::ranges::all_of(m_SavedTargets, std::identity());
}

// Callers push the cell to m_Saved first, and the push here keeps m_SavedObj level with it. The
// text is copied from the source, since InitText would draw new digits.
void Selector::DropScreen(int index) {
    const Ref<CrunchersGame> game = Game();
    const Ref<FileObj> source = game->Files()[index];
    const auto copy = Instantiate<FileObj>(game->FileTemplate(), game->TargetAndSavedFiles());
    copy->GetObject()->SetName(fmt::format("Saved File {}", index));
    copy->GetObject()->SetPosition(DropPoint);
    copy->GetObject()->SetLocalScale(Vector3::One * WallScale);
    copy->SetText(source->GetText());
    copy->m_Index = source->m_Index;
    copy->m_Target = source->m_Target;
    m_SavedObj.push_back(copy);
    if (const Ref<Body3D> body = copy->Body()) {
        body->SetKinematic(false);
        body->SetGravityScale(1);
    }
    if (copy->m_Target) {
        copy->DisableMat();
        game->PlaySelection();
    } else {
        copy->SetPlaneMat(m_WrongMat);
        game->PlayError();
    }
}

void CrunchersGame::PlaySelection() {
    SelectionSound->Play();
}

void CrunchersGame::PlayMovement() {
    MovementSound->Play();
}

void CrunchersGame::PlayError() {
    ErrorSound->Play();
}

std::string_view CrunchersGame::HighScoreKey() const {
    return Constants::PPREFS_STORED_NUMBERS_HS;
}

int CrunchersGame::MusicIndex() const {
    return Constants::NUMBER_CRUNCHERS_MUSIC;
}

std::string CrunchersGame::FailureText() const {
    return "You did not complete the task.\n\n";
}

void CrunchersGame::OnStart() {
    // ResetLevel restores this scale and position, so they are stored before its first run.
    thisInitialLocalScale = GetObject()->GetLocalScale();
    thisInitialPosition = GetObject()->GetPosition();
    // Divided here and not in ResetGame, where each retry would shorten it again.
    gameCompleteTimerSeconds /= HuntSpeed();
    ResetLevel();
    ShowInstructions();
    gameWon = false;
    m_ScoreTimer = m_ScoreMaxTime;
    gameCompleteCountdown = gameCompleteTimerSeconds;
    m_Timer->SetEnabled(false);
}

void CrunchersGame::ResetGame() {
    ResetLevel();
    ShowInstructions();
    gameWon = false;
    m_ScoreTimer = m_ScoreMaxTime;
    gameCompleteCountdown = gameCompleteTimerSeconds;
}

void CrunchersGame::ResetLevel() {
    Log::Info("Now trying to reset the level!");
    // The list is emptied before its objects are destroyed, so it holds no dead entries in the
    // meantime.
    for (const Ref<FileObj>& file : std::exchange(m_FileArray, {}))
        DestroyNow(file->GetObject());
    for (const Ref<Scanner>& scanner : std::exchange(m_ScannerArray, {}))
        DestroyNow(scanner->GetObject());
    for (const Ref<SceneObject>& child : targetAndSavedFiles->GetChildren())
        DestroyNow(child);
    m_SelectedIndex = 0;
    // An earlier run leaves the wall enlarged and moved to WallPlace, so it goes back to its
    // starting state before the new files are laid out.
    GetObject()->SetLocalScale(thisInitialLocalScale);
    GetObject()->SetPosition(thisInitialPosition);
    for (int i = 0; i < Cells; ++i) {
        const auto file = Instantiate<FileObj>(m_FileTemplate, GetObject());
        file->GetObject()->SetName(fmt::format("File {}", i));
        file->GetObject()->SetLocalPosition({(1 + GRID_SPACE_X) * float(i % GRID_X) - 2,
                                             -1 - (1 + GRID_SPACE_Y) * float(i / GRID_X), 0});
        file->m_Index = i;
        file->InitText();
        file->Deselect();
        m_FileArray.push_back(file);
    }
    m_FileArray.front()->Select();
    for (int row = 0; row < GRID_Y; ++row) {
        const auto scanner = Instantiate<Scanner>(m_ScannerTemplate, GetObject());
        scanner->GetObject()->SetName(fmt::format("Scanner {}", row));
        // Initialise picks the column and direction by row, so the row goes in first.
        scanner->m_RowNum = row;
        scanner->Initialise();
        m_ScannerArray.push_back(scanner);
    }
    while (!MakeRandomTargets()) {
    }
    GetObject()->SetLocalScale(Vector3::One * WallScale);
    GetObject()->SetPosition(WallPlace);
    UpdateTargetsGUI();
    // Comes after the wall is scaled and moved, because the selector takes its place from the
    // files' final positions.
    m_Selector->Reset();
    Log::Info("The file wall is ready.");
}

// Draws from 1 up, so the starting cell 0 is never a target. When two draws are equal it returns
// false before any file is marked, and ResetLevel draws again.
bool CrunchersGame::MakeRandomTargets() {
    for (int& target : m_TargetIndices)
        target = Random::Range(1, Cells);
    const auto& t = m_TargetIndices;
    if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
        return false;
    for (const Ref<FileObj>& file : m_FileArray)
        file->m_Target = std::ranges::find(t, file->m_Index) != t.end();
    return true;
}

Ref<FileObj> CrunchersGame::CopyFile(int index, Vector3 position) {
    const auto copy = Instantiate<FileObj>(m_FileTemplate, targetAndSavedFiles);
    copy->GetObject()->SetName(fmt::format("Target File {}", index));
    copy->GetObject()->SetPosition(position);
    copy->GetObject()->SetLocalScale(Vector3::One * WallScale);
    copy->SetText(m_FileArray[index]->GetText());
    copy->DisableMat();
    return copy;
}

// Needs the digits and the targets to be settled. Coordinates read column, then row, both from 0:
// with five columns, target 13 shows as 3, 2. The copies stand below one another, at y -3.2, then
// -5.2, and so on.
void CrunchersGame::UpdateTargetsGUI() {
    std::string coordinates;
    for (int target : m_TargetIndices)
        coordinates += fmt::format(", \n{}, {}", target % GRID_X, target / GRID_X);
    if (targets)
        targets->SetText(coordinates);
    for (int j = 0; j < m_NumTargets; ++j) {
        const int target = m_TargetIndices[j];
        CopyFile(target, {TargetX, TargetTop - TargetGap * float(j), 0});
        if (j < std::ssize(m_TargetFiles))
            m_TargetFiles[j]->SetText(m_FileArray[target]->GetText());
    }
}

// The old file is deselected first, so passing the current index again still leaves that file
// selected.
void CrunchersGame::SetSelected(int index) {
    m_FileArray[m_SelectedIndex]->Deselect();
    m_SelectedIndex = index;
    m_FileArray[index]->Select();
}

// The sides are bits that can combine: cell 0 gives LEFT and UP together.
int CrunchersGame::ReturnIndexWalls(int index) {
    int walls = 0;
    if (index % GRID_X == 0)
        walls |= LEFT;
    if (index % GRID_X == GRID_X - 1)
        walls |= RIGHT;
    if (index / GRID_X == 0)
        walls |= UP;
    if (index / GRID_X == GRID_Y - 1)
        walls |= DOWN;
    return walls;
}

// Gives the target's place in m_TargetIndices, which is also its place in the selector's
// m_SavedTargets, or -1 for no target. Place 0 is a valid answer, so callers test for 0 or more.
int CrunchersGame::CheckTargetIndex(int index) const {
    const auto found = std::ranges::find(m_TargetIndices, index);
    return found == m_TargetIndices.end() ? -1 : int(found - m_TargetIndices.begin());
}

// EndScreen leaves the timer as it is, so Win and Lose switch it off themselves.
void CrunchersGame::SetGameState(State state) {
    gameState = state;
    if (state == State::Playing)
        m_Timer->SetEnabled(true);
    else if (state == State::DisplayingInstructions)
        m_Timer->SetEnabled(false);
}

void CrunchersGame::ShowInstructions() {
    SetGameState(State::DisplayingInstructions);
    const bool touch = Application::GetPlatform() == PlatformKind::Android;
    m_PCInst->SetActive(!touch);
    m_IOSInst->SetActive(touch);
}

// The countdown, the scanners and the selector all wait for the Playing state, so none of them
// moves until the instructions are accepted.
void CrunchersGame::OnInstructionsOK() {
    SetGameState(State::Playing);
    m_Timer->Reset();
    m_PCInst->SetActive(false);
    m_IOSInst->SetActive(false);
    StartHuntTimer();
}

void CrunchersGame::OnFrame() {
    if (gameState != State::Playing)
        return;
    m_ScoreTimer -= Time::Delta();
    // Lose leaves the Playing state, so the test at the top keeps the next frame from calling it
    // again.
    if (m_ScoreTimer <= 0)
        Lose();
}

void CrunchersGame::Lose() {
    SetGameState(State::EndScreen);
    gameWon = false;
    m_Timer->SetEnabled(false);
    if (m_retriesAvailable >= 1)
        ShowMiniGameFailedRetry();
    else
        ShowMiniGameFailedNoRetry();
}

void CrunchersGame::Win() {
    SetGameState(State::EndScreen);
    gameWon = true;
    m_Timer->SetEnabled(false);
    ShowScoreScreen();
}

}
