/*
 * Runs a puzzle in which the player turns wire pieces until current from a plug reaches four
 * bulbs. Generate carves a random maze and returns it as one digit per tile; the game manager
 * builds a piece for each digit and turns the plug and the bulbs to face their openings. A touch
 * turns one piece, which makes LevelGrid darken the board, flood it again from the plug and report
 * how many bulbs are dark; zero wins. OnFrame steps through door, camera, instructions, play and
 * end screen, and touches count only while it is in Playing.
 */
#include "minigames/word_puzzles/spy_hunt/light_bulbs.h"

#include "engine/animation/clip/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/pointer/pointers.h"
#include "minigames/word_puzzles/spy_hunt/constants.h"

LUM_DESCRIBE_ENUM(KarvexHunt::LightBulbLevelGenerator::Direction, ERROR, UP, DOWN, RIGHT, LEFT,
                  COUNT)
LUM_DESCRIBE_ENUM(KarvexHunt::LightBulbLevelGenerator::Structure, PATH, DEAD_END, CORNER,
                  THREE_PATH, FOUR_WAY, START, COUNT)
LUM_DESCRIBE(KarvexHunt::LightBulbLevelGenerator, Engine::Behaviour, Watched(m_Ends))
LUM_DESCRIBE_ENUM(KarvexHunt::GridItem::Part, STRAIGHT, LIGHTBULB, CORNER, T_PIECE, PLUS_PIECE,
                  START, COUNT)
LUM_DESCRIBE(KarvexHunt::GridItem, Engine::Behaviour,
             Fields(m_Part, connectsTop, connectsLeft, connectsBottom, connectsRight, isStartSquare,
                    isEndSquare, m_WireTemplate, m_ScrewTemplate, m_LightTemplate, m_PlugTemplate),
             Watched(locationX, locationY, isConnected, m_Turns))
LUM_DESCRIBE(KarvexHunt::LevelGrid, Engine::Behaviour)
LUM_DESCRIBE_ENUM(KarvexHunt::LightBulbsGameManager::LightBulbsGameState, InitialWait, DoorOpening,
                  Zooming, DisplayingInstructions, Starting, Playing, FinishingMessage, Ending,
                  ZoomOut, DoorClose, EndScreen)
LUM_DESCRIBE(KarvexHunt::LightBulbsGameManager, KarvexHunt::PuzzleFrame,
             Fields(cornerPieceTemplate, straightPieceTemplate, tPieceTemplate, plusPieceTemplate,
                    lightBulbPieceTemplate, startPieceTemplate, positionStepOffset, m_FilamentOn,
                    m_FilamentOff, m_Symbols, m_SymbolsGlow, m_PowerUpLight, m_FlickPiece,
                    m_Generator, m_CameraAnimation, m_TimerDisplay),
             Watched(gameState, m_Timer, hideInstructions, m_Lights, m_SymbolLights),
             Methods(OnInstructionsOK, WinGame, LoseGame))
LUM_DESCRIBE(KarvexHunt::LightBulbsTouchManager, Engine::Behaviour, Fields(mainCamera, touchRadius))

namespace KarvexHunt {
namespace {

using Generator = LightBulbLevelGenerator;
using Direction = Generator::Direction;
using Structure = Generator::Structure;
using BulbsState = LightBulbsGameManager::LightBulbsGameState;
using Part = GridItem::Part;

constexpr int TileCount = Generator::GRID_X * Generator::GRID_Y;
// This table and the next two are indexed by Direction, so their order must stay up, down, right,
// left. Opening RIGHT on one tile opens LEFT on its neighbour.
constexpr uint8_t FlagOf[] = {Generator::UP, Generator::DOWN, Generator::RIGHT, Generator::LEFT};
constexpr uint8_t OppositeOf[] = {Generator::DOWN, Generator::UP, Generator::LEFT,
                                  Generator::RIGHT};
/// Degrees, clockwise from the top, of the side that a bulb or the plug faces.
constexpr float FacingOf[] = {0, 180, 90, 270};
// Bit 9 alone, so touch rays meet only colliders on layer 9.
constexpr int PieceLayerMask = 1 << 9;
constexpr float PieceDepth = -0.1f;
/// Parts sit this much in front of their piece.
constexpr float PartLift = 0.2f;
constexpr Color LitEmission{30 / 255.f, 59 / 255.f, 64 / 255.f, 1};
constexpr Color DarkColor{103 / 255.f, 103 / 255.f, 103 / 255.f, 45 / 255.f};
constexpr const char* DoorClip = "lightbulb-doorOpen";
constexpr const char* ZoomInClip = "lightbulb-cameraForwards";
constexpr const char* ZoomOutClip = "lightbulb-cameraBackwards";

/// A quarter turn clockwise, as the camera sees the board.
Quaternion Clockwise(float degrees) {
    return Quaternion::AngleAxis(-degrees, Vector3::Forward);
}

}

// Draws directions until one fits, which leaves every unchecked neighbour equally likely. The test
// beforehand keeps the loop from running for ever when none is left.
int Generator::Tile::GetRandNeighbour() const {
    const bool any =
        std::ranges::any_of(m_Neighbours, [](Tile* tile) { return tile && !tile->m_Checked; });
    if (!any)
        return -1;
    while (true) {
        const int direction = Random::Range(0, 4);
        if (m_Neighbours[direction] && !m_Neighbours[direction]->m_Checked)
            return direction;
    }
}

// Opens the wall on both tiles at once, so that the two sides agree. The neighbour is marked as
// checked only when it is processed itself, which Generate does next by pushing it on the stack. A
// result of -1 tells Generate to step back.
int Generator::Tile::ProcessTile() {
    m_Checked = true;
    const int direction = GetRandNeighbour();
    if (direction < 0)
        return -1;
    m_Paths |= FlagOf[direction];
    m_Neighbours[direction]->m_Paths |= OppositeOf[direction];
    return m_Neighbours[direction]->m_Index;
}

// Opens this tile's side only, unlike ProcessTile; a direction outside UP to LEFT is ignored.
void Generator::Tile::BreakDownWall(Direction direction) {
    if (direction >= Direction::UP && direction <= Direction::LEFT)
        m_Paths |= FlagOf[int(direction)];
}

// Sorts the tile by its number of openings and records the facing of the start and of dead ends.
// The start is tested first, so it never becomes a bulb, even with a single opening. Two openings
// make a straight only when they are opposite: UP with DOWN is PATH, UP with RIGHT is CORNER.
int Generator::Tile::CalculateIndex(LightBulbLevelGenerator& generator) {
    const int openings = std::popcount(unsigned(m_Paths));
    if (m_Start) {
        m_Identifier = Structure::START;
        generator.m_StartFacing = m_Paths & UP     ? Direction::UP
                                  : m_Paths & DOWN ? Direction::DOWN
                                  : m_Paths & LEFT ? Direction::LEFT
                                                   : Direction::RIGHT;
    } else if (openings == 1) {
        m_Identifier = Structure::DEAD_END;
        // m_Ends and m_EndsFacing grow together in tile order, which CreateGridItem relies on to
        // give each bulb its own facing.
        generator.m_Ends.push_back(m_Index);
        const int side = m_Paths & UP ? 0 : m_Paths & DOWN ? 1 : m_Paths & RIGHT ? 2 : 3;
        generator.m_EndsFacing.push_back(FacingOf[side]);
    } else if (openings == 3) {
        m_Identifier = Structure::THREE_PATH;
    } else if (openings == 4) {
        m_Identifier = Structure::FOUR_WAY;
    } else if (m_Paths == (UP | DOWN) || m_Paths == (LEFT | RIGHT)) {
        m_Identifier = Structure::PATH;
    } else {
        m_Identifier = Structure::CORNER;
    }
    return 1;
}

// Carves the maze by a depth-first walk with backtracking. Every tile but the start is entered
// once, through one new passage, so there are no loops and just one route between any two tiles.
// The result is "ERROR" unless exactly four dead ends, not counting the start, come out; the
// caller then tries again.
std::string Generator::Generate() {
    m_Ends.clear();
    m_EndsFacing.clear();
    Instance = this;
    std::array<Tile, TileCount> tiles;
    for (int i = 0; i < TileCount; ++i) {
        Tile& tile = tiles[i];
        tile.m_Index = i;
        const int row = i / GRID_X;
        const int column = i % GRID_X;
        // Tiles are numbered row by row from the top left, so the tiles above and below are GRID_X
        // away. Null marks the edge of the board.
        tile.m_Neighbours[int(Direction::UP)] = row > 0 ? &tiles[i - GRID_X] : nullptr;
        tile.m_Neighbours[int(Direction::DOWN)] = row < GRID_Y - 1 ? &tiles[i + GRID_X] : nullptr;
        // Without the column tests, the last tile of a row would be joined to the first tile of
        // the next.
        tile.m_Neighbours[int(Direction::RIGHT)] = column < GRID_X - 1 ? &tiles[i + 1] : nullptr;
        tile.m_Neighbours[int(Direction::LEFT)] = column > 0 ? &tiles[i - 1] : nullptr;
    }
    const int start = Random::Range(0, TileCount);
    std::vector<int> stack{start};
    tiles[start].m_Checked = true;
    tiles[start].m_Start = true;
    // The start is never popped, so the stack is never empty. Being back at the start is not
    // enough to stop, as it may still have an unchecked neighbour to explore.
    do {
        const int next = tiles[stack.back()].ProcessTile();
        if (next >= 0)
            stack.push_back(next);
        else if (stack.size() > 1)
            stack.pop_back();
    } while (stack.back() != start ||
             std::ranges::any_of(tiles, [](const Tile& t) { return !t.m_Checked; }));
    std::string digits;
    for (Tile& tile : tiles) {
        tile.CalculateIndex(*this);
        // The digit is the number of the Structure and is read back as a GridItem::Part, so the
        // two enums must keep matching orders: DEAD_END is written as '1', which becomes
        // LIGHTBULB.
        digits += char('0' + int(tile.m_Identifier));
    }
    if (m_Ends.size() != 4)
        return "ERROR";
    return digits;
}

void GridItem::Place(Ref<LevelGrid> grid, int column, int row, Part part) {
    levelGrid = std::move(grid);
    locationX = column;
    locationY = row;
    m_Part = part;
}

// Hangs a part on the piece, turned clockwise from the top. With `glowing` set, its "wire_glow"
// joins m_WireGlows, which Connected and Disconnected switch on and off; a part without one is
// still added.
Ref<SceneObject> GridItem::AddChild(const Ref<Template>& part, float turn, bool glowing) {
    const Ref<SceneObject> child = Instantiate(part, GetObject());
    child->SetLocalRotation(Clockwise(turn));
    child->SetLocalPosition(child->GetLocalPosition() + Vector3(0, 0, -PartLift));
    if (glowing) {
        if (const Ref<SceneObject> glow = child->FindDescendant("wire_glow"))
            m_WireGlows.push_back(glow);
    }
    return child;
}

// Each angle adds one wire: 0 is top, 90 right, 180 bottom and 270 left, so a CORNER reaches top
// and right. The connects flags are not set here and must describe the same sides, because the
// flood reads the flags and not the wires.
void GridItem::Construct() {
    const auto wires = [this](std::initializer_list<float> turns) {
        for (float turn : turns)
            AddChild(m_WireTemplate, turn, true);
    };
    switch (m_Part) {
    case Part::STRAIGHT:
        AddChild(m_ScrewTemplate, 0, false);
        wires({0, 180});
        break;
    case Part::LIGHTBULB: {
        // The bulb has to be the first child, since Filament looks for its element under child 0.
        const Ref<SceneObject> light = AddChild(m_LightTemplate, 0, true);
        if (const Ref<SceneObject> glow = light->FindDescendant("bulb_glow"))
            m_WireGlows.push_back(glow);
        break;
    }
    case Part::CORNER:
        AddChild(m_ScrewTemplate, 0, false);
        wires({90, 0});
        break;
    case Part::T_PIECE:
        AddChild(m_ScrewTemplate, 0, false);
        wires({0, 90, 180});
        break;
    case Part::PLUS_PIECE:
        AddChild(m_ScrewTemplate, 0, false);
        wires({0, 90, 180, 270});
        break;
    case Part::START:
        wires({0});
        AddChild(m_PlugTemplate, 0, false);
        break;
    case Part::COUNT:
        break;
    }
    // Switches off the glows just gathered, so a newly built piece starts dark.
    Disconnected();
}

// Turns the flags and the picture together by a clockwise quarter: what was on the left moves to
// the top, so a piece open only at the top becomes open only on the right. Passing false is for
// setup, where the plug and bulbs may turn and nothing is recounted; passing true refuses those
// squares and recounts the chain.
void GridItem::RotatePiece(bool updateGrid) {
    if (updateGrid && (isStartSquare || isEndSquare))
        return;
    const bool top = connectsTop;
    connectsTop = connectsLeft;
    connectsLeft = connectsBottom;
    connectsBottom = connectsRight;
    connectsRight = top;
    m_Turns = (m_Turns + 1) % 4;
    GetObject()->SetLocalRotation(GetObject()->GetLocalRotation() * Clockwise(90));
    if (updateGrid && levelGrid)
        levelGrid->PieceRotated(this);
}

// The player's turn. The flick plays before the check in the other overload, so it is heard for a
// fixed square too.
void GridItem::RotatePiece() {
    if (const Ref<LightBulbsGameManager> game = LightBulbsGameManager::Instance())
        game->PlayFlick();
    RotatePiece(true);
}

// Null for other parts, and for a bulb piece that has no children yet; SetFilament then does
// nothing.
Ref<Renderer> GridItem::Filament() const {
    if (m_Part != Part::LIGHTBULB || GetObject()->GetChildCount() == 0)
        return nullptr;
    const Ref<SceneObject> element = GetObject()->GetChild(0)->FindChild("bulb/element");
    return element ? element->GetComponent<Renderer>() : nullptr;
}

void GridItem::SetFilament(const Ref<Material>& material) {
    const Ref<Renderer> filament = Filament();
    if (filament && material)
        filament->SetMaterial(material);
}

void GridItem::Disconnected() {
    isConnected = false;
    for (const Ref<SceneObject>& glow : m_WireGlows)
        glow->SetActive(false);
    if (const Ref<LightBulbsGameManager> game = LightBulbsGameManager::Instance())
        SetFilament(game->FilamentOff());
}

// Each recount darkens all pieces before lighting them again, so isConnected cannot tell a newly
// lit bulb from one that stayed lit. m_WasConnected survives the recount, and the power-up sound
// plays only when it is false.
void GridItem::Connected() {
    for (const Ref<SceneObject>& glow : m_WireGlows)
        glow->SetActive(true);
    isConnected = true;
    if (m_Part != Part::LIGHTBULB)
        return;
    if (const Ref<LightBulbsGameManager> game = LightBulbsGameManager::Instance()) {
        SetFilament(game->FilamentOn());
        if (!m_WasConnected)
            game->PlayPowerUp();
    }
    m_WasConnected = true;
}

// Lights onward from this piece without darkening the board first, so pieces already connected
// stay as they are.
void GridItem::ConnectionChain() {
    if (levelGrid)
        levelGrid->Fill(this);
}

// Comes after the turns made in OnFrame, so the flag is dropped only when a bulb ends the frame
// dark, not when a recount darkened and relit it in passing.
void GridItem::OnLateFrame() {
    if (!isConnected)
        m_WasConnected = false;
}

void LevelGrid::Reset() {
    grid = {};
    startPiece = nullptr;
}

// Null beyond the edge as well as for an empty cell. The grid is indexed column first, while tile
// numbers run row by row.
Ref<GridItem> LevelGrid::GetNeighbour(const Ref<GridItem>& item, int dx, int dy) const {
    const int column = item->Column() + dx;
    const int row = item->Row() + dy;
    if (column < 0 || column >= Generator::GRID_X || row < 0 || row >= Generator::GRID_Y)
        return nullptr;
    return grid[column][row];
}

std::vector<Ref<GridItem>> LevelGrid::GetNeighbours(const Ref<GridItem>& item) const {
    std::vector<Ref<GridItem>> found;
    for (const Ref<GridItem>& next : {GetNeighbourTop(item), GetNeighbourLeft(item),
                                      GetNeighbourBottom(item), GetNeighbourRight(item)}) {
        if (next)
            found.push_back(next);
    }
    return found;
}

void LevelGrid::PieceRotated(const Ref<GridItem>&) {
    CalculateConnectionChain();
}

// Current passes only where both touching sides are open: a piece open on the right lights its
// right neighbour if that one is open on the left. The piece is marked as connected before its
// neighbours are visited, which keeps the recursion from circling for ever when the player has
// turned pieces into a loop.
void LevelGrid::Fill(const Ref<GridItem>& item) {
    item->Connected();
    const std::tuple<bool, Ref<GridItem>, bool (GridItem::*)() const> sides[] = {
        {item->ConnectsTop(), GetNeighbourTop(item), &GridItem::ConnectsBottom},
        {item->ConnectsRight(), GetNeighbourRight(item), &GridItem::ConnectsLeft},
        {item->ConnectsBottom(), GetNeighbourBottom(item), &GridItem::ConnectsTop},
        {item->ConnectsLeft(), GetNeighbourLeft(item), &GridItem::ConnectsRight}};
    for (const auto& [opens, next, back] : sides) {
        if (opens && next && !next->IsConnected() && ((*next).*back)())
            Fill(next);
    }
}

// Recounts from nothing, since one turn can cut off pieces far along the wire. Everything must go
// dark before the flood, because Fill skips connected pieces and would stop at stale ones. The
// result is the number of end squares still dark, which is also passed to the game; with no start
// piece, none of them is lit.
int LevelGrid::CalculateConnectionChain() {
    for (const auto& column : grid) {
        for (const Ref<GridItem>& item : column) {
            if (item)
                item->Disconnected();
        }
    }
    if (startPiece)
        Fill(startPiece);
    int dark = 0;
    for (const auto& column : grid) {
        for (const Ref<GridItem>& item : column)
            dark += item && item->IsEndSquare() && !item->IsConnected() ? 1 : 0;
    }
    if (const Ref<LightBulbsGameManager> game = LightBulbsGameManager::Instance())
        game->OnConnectionsChanged(dark);
    return dark;
}

std::string_view LightBulbsGameManager::HighScoreKey() const {
    return Constants::PPREFS_STORED_LIGHTBULBS_HS;
}

int LightBulbsGameManager::MusicIndex() const {
    return Constants::LIGHT_BULBS_MUSIC;
}

// The first child must be the board: it carries the LevelGrid and is the parent of the pieces.
Ref<SceneObject> LightBulbsGameManager::Board() const {
    return GetObject()->GetChild(0);
}

// Hunt speed shortens the waits and quickens the clips by the same factor, so they stay in step:
// at speed 2, a wait of 3 seconds lasts 1.5 and the clips run twice as fast. The countdowns are
// copied after the scaling, as they would otherwise start with the unscaled times.
void LightBulbsGameManager::OnStart() {
    const float speed = HuntSpeed();
    m_AnimationSpeed *= speed;
    for (float* seconds : {&gameCompleteTimerSeconds, &introTimerSeconds, &zoomInTime, &zoomOutTime,
                           &doorOpenTime, &doorCloseTime})
        *seconds /= speed;
    doorCountdown = doorOpenTime;
    doorCloseCountdown = doorCloseTime;
    zoomInCountdown = zoomInTime;
    zoomOutCountdown = zoomOutTime;
    // Indexed by GridItem::Part, so the order must match that enum.
    m_PieceArray = {straightPieceTemplate, lightBulbPieceTemplate, cornerPieceTemplate,
                    tPieceTemplate,        plusPieceTemplate,      startPieceTemplate};
    ResetGame();
    gameState = BulbsState::InitialWait;
}

// The old pieces are destroyed before the new ones join the same board. hideInstructions is left
// alone, so once the player has closed the instructions, a later round goes on to play without
// them.
void LightBulbsGameManager::ResetGame() {
    m_ShownScore = false;
    for (const Ref<SceneObject>& piece : Board()->GetChildren())
        DestroyNow(piece);
    m_Timer = 0;
    LoadBasicLevel();
    // Set after loading, along with gameWon, because the load ends in a recount that calls Finish
    // if no bulb is dark.
    gameState = BulbsState::InitialWait;
    gameWon = false;
    endGameMessageShown = false;
    introTimerCountdown = introTimerSeconds;
    gameCompleteCountdown = gameCompleteTimerSeconds;
}

void LightBulbsGameManager::LoadBasicLevel() {
    m_EndsProcessed = 0;
    const Ref<LevelGrid> grid = Board()->GetComponent<LevelGrid>();
    grid->Reset();
    LoadLevelGrid(Board(), grid);
}

void LightBulbsGameManager::LoadLevelGrid(const Ref<SceneObject>& holder,
                                          const Ref<LevelGrid>& grid) {
    std::string level = m_Generator->Generate();
    // Generate can fail many times in a row. Once it succeeds there are exactly four ends, which
    // the loop over m_Lights below depends on.
    while (level == "ERROR") {
        Log::Info("Reset Level");
        level = m_Generator->Generate();
    }
    Log::Info("Finished Level Generation");
    m_StartRot = FacingOf[int(m_Generator->m_StartFacing)];
    for (int i = 0; i < 4; ++i)
        m_Lights[i] = m_Generator->m_Ends[i];
    // While this is set, connection reports are ignored. A half-built board may hold no bulbs yet,
    // and their dark count of 0 would pass for a win.
    m_Building = true;
    for (int i = 0; i < TileCount; ++i)
        CreateGridItem(Part(level[i] - '0'), holder, grid, i % Generator::GRID_X,
                       i / Generator::GRID_X);
    m_Building = false;
    // Has to come before the recount below, whose report makes UpdateSymbols look up its bulbs
    // through m_SymbolLights.
    SetLightSymbols();
    Log::Info("Finished generating Lightbulbs - all memory has been allocated");
    grid->CalculateConnectionChain();
}

// Must be called in tile order, because m_EndsProcessed hands out the bulb facings one after
// another. Column 2, row 2 lies at the holder's centre; column 0, row 0 lies two steps to the left
// and two up.
Ref<GridItem> LightBulbsGameManager::CreateGridItem(Part part, const Ref<SceneObject>& holder,
                                                    const Ref<LevelGrid>& grid, int column, int row,
                                                    float rotation) {
    const Ref<SceneObject> piece = Instantiate(m_PieceArray[int(part)], holder);
    piece->SetName(fmt::format("Piece {} {}", column, row));
    piece->SetLocalPosition(
        {positionStepOffset * float(column - 2), positionStepOffset * float(2 - row), PieceDepth});
    piece->SetLocalRotation(Clockwise(rotation));
    // The GridItem sits on the piece's first child, and CheckForTouch takes the same step down
    // from the object it hits.
    const Ref<GridItem> item = piece->GetChild(0)->GetComponent<GridItem>();
    item->Place(grid, column, row, part);
    grid->At(column, row) = item;
    if (part == Part::START) {
        grid->startPiece = item;
        // One quarter turn for each 90 degrees, so a facing of 270 takes three. Passing false
        // matters, as start and end squares refuse a turn otherwise.
        for (; m_StartRot > 0; m_StartRot -= 90)
            item->RotatePiece(false);
    } else if (part == Part::LIGHTBULB) {
        for (float angle = m_Generator->m_EndsFacing[m_EndsProcessed]; angle > 0; angle -= 90)
            item->RotatePiece(false);
        ++m_EndsProcessed;
    }
    return item;
}

// Ties each symbol to a bulb by position. Sorted by column, the first two bulbs form the left pair
// and the last two the right; slots 0 and 3 take the upper and lower left, slots 2 and 1 the upper
// and lower right. With bulbs at (0,3), (1,1), (2,0) and (3,2), slots 0 to 3 get (1,1), (3,2),
// (2,0) and (0,3). On equal rows the bulb sorted first counts as the upper one.
void LightBulbsGameManager::SetLightSymbols() {
    struct Cell {
        int x, y;
    };
    std::array<Cell, 4> bulbs;
    for (int i = 0; i < 4; ++i)
        bulbs[i] = {m_Lights[i] % Generator::GRID_X, m_Lights[i] / Generator::GRID_X};
    // Stable, so bulbs in the same column keep their tile order, the upper one first.
    std::ranges::stable_sort(bulbs, {}, [](Cell bulb) { return bulb.x; });
    const auto index = [](Cell bulb) { return bulb.y * Generator::GRID_X + bulb.x; };
    const bool firstUpper = bulbs[0].y <= bulbs[1].y;
    m_SymbolLights[0] = index(firstUpper ? bulbs[0] : bulbs[1]);
    m_SymbolLights[3] = index(firstUpper ? bulbs[1] : bulbs[0]);
    const bool thirdUpper = bulbs[2].y <= bulbs[3].y;
    m_SymbolLights[2] = index(thirdUpper ? bulbs[2] : bulbs[3]);
    m_SymbolLights[1] = index(thirdUpper ? bulbs[3] : bulbs[2]);
}

// Reads each bulb's state from the grid instead of using the count. There may be fewer than four
// symbols, and fewer glows than symbols.
void LightBulbsGameManager::UpdateSymbols(int) {
    const Ref<LevelGrid> grid = Board()->GetComponent<LevelGrid>();
    for (int s = 0; s < std::min<int>(4, int(m_Symbols.size())); ++s) {
        const int cell = m_SymbolLights[s];
        const Ref<GridItem> bulb = grid->At(cell % Generator::GRID_X, cell / Generator::GRID_X);
        const bool lit = bulb && bulb->IsConnected();
        const Ref<Material> material = m_Symbols[s]->GetMaterial();
        material->SetColor("_Color", lit ? Color::White : DarkColor);
        material->SetColor("_Emission", lit ? LitEmission : Color::Black);
        if (s < std::ssize(m_SymbolsGlow))
            m_SymbolsGlow[s]->SetActive(lit);
    }
}

void LightBulbsGameManager::OnConnectionsChanged(int darkBulbs) {
    if (m_Building)
        return;
    UpdateSymbols(darkBulbs);
    if (darkBulbs == 0)
        Finish(true);
}

void LightBulbsGameManager::PlayFlick() {
    m_FlickPiece->Play();
}

void LightBulbsGameManager::PlayPowerUp() {
    if (!m_Building)
        m_PowerUpLight->Play();
}

// Moves to FinishingMessage from whatever state the game is in. Leaving Playing also stops m_Timer
// and the handling of touches, so the board cannot be turned by touch afterwards.
void LightBulbsGameManager::Finish(bool won) {
    gameWon = won;
    gameState = BulbsState::FinishingMessage;
}

void LightBulbsGameManager::WinGame() {
    Finish(true);
}

void LightBulbsGameManager::LoseGame() {
    Finish(false);
}

// Takes the frame's time off the caller's own countdown, so each one must be passed in no more
// than once a frame. A countdown stands still while its state is not the current one.
bool LightBulbsGameManager::Expired(float& countdown) {
    countdown -= Time::Delta();
    return countdown <= 0;
}

// The timed states wait for their countdown, then start the next clip or step and move on.
// Countdowns refilled here are ready for another round; introTimerCountdown is refilled by
// ResetGame instead. Playing ends either by the time limit below or by a call to Finish from
// outside this switch.
void LightBulbsGameManager::OnFrame() {
    switch (gameState) {
    case BulbsState::InitialWait:
        if (Expired(m_InitialWaitTimer)) {
            PlayForward(dangerDoor, DoorClip, m_AnimationSpeed);
            gameState = BulbsState::DoorOpening;
        }
        break;
    case BulbsState::DoorOpening:
        if (Expired(doorCountdown)) {
            PlayForward(m_CameraAnimation, ZoomInClip, m_AnimationSpeed);
            doorCountdown = doorOpenTime;
            gameState = BulbsState::Zooming;
        }
        break;
    case BulbsState::Zooming:
        if (Expired(zoomInCountdown)) {
            if (!hideInstructions)
                ShowInstructions();
            zoomInCountdown = zoomInTime;
            gameState = BulbsState::DisplayingInstructions;
        }
        break;
    case BulbsState::DisplayingInstructions:
        // Waits for OnInstructionsOK, so reading the instructions uses up no playing time. The
        // display and the hunt timer start together with play.
        if (hideInstructions) {
            m_TimerDisplay->GetObject()->SetActive(true);
            m_TimerDisplay->SetCurrentTime(m_TimeLimit);
            m_TimerDisplay->SetEnabled(true);
            StartHuntTimer();
            gameState = BulbsState::Playing;
        }
        break;
    case BulbsState::Starting:
        break;
    case BulbsState::Playing:
        m_Timer += Time::Delta();
        // The loss is decided by m_Timer; the display is only handed the same limit when play
        // starts.
        if (m_Timer >= m_TimeLimit)
            Finish(false);
        break;
    case BulbsState::FinishingMessage:
        if (Expired(gameCompleteCountdown)) {
            m_TimerDisplay->SetEnabled(false);
            gameCompleteCountdown = gameCompleteTimerSeconds;
            gameState = BulbsState::Ending;
        }
        break;
    case BulbsState::Ending:
        if (Expired(introTimerCountdown)) {
            PlayForward(m_CameraAnimation, ZoomOutClip, m_AnimationSpeed);
            gameState = BulbsState::ZoomOut;
        }
        break;
    case BulbsState::ZoomOut:
        if (Expired(zoomOutCountdown)) {
            PlayBackward(dangerDoor, DoorClip, m_AnimationSpeed);
            zoomOutCountdown = zoomOutTime;
            gameState = BulbsState::DoorClose;
        }
        break;
    case BulbsState::DoorClose:
        if (Expired(doorCloseCountdown)) {
            doorCloseCountdown = doorCloseTime;
            gameState = BulbsState::EndScreen;
        }
        break;
    case BulbsState::EndScreen:
        // No case leaves EndScreen, so this is tested every frame until m_ShownScore is set.
        // ResetGame clears it for the next round.
        if (!m_ShownScore) {
            if (gameWon)
                ShowScoreScreen();
            else
                ShowContinueButton();
        }
        break;
    }
}

void LightBulbsGameManager::ShowInstructions() {
    m_Instructions->SetActive(true);
}

void LightBulbsGameManager::OnInstructionsOK() {
    hideInstructions = true;
    m_Instructions->SetActive(false);
}

void LightBulbsTouchManager::OnFrame() {
    const Ref<LightBulbsGameManager> game = LightBulbsGameManager::Instance();
    if (game && game->GameState() == BulbsState::Playing)
        CheckForTouch();
}

// A piece turns only when press and release hit the same object, no farther apart than
// touchRadius, so a longer drag turns nothing. Over the interface `hit` stays null, and a press
// that began there matches no piece on release.
void LightBulbsTouchManager::CheckForTouch() {
    const bool pressed = Input::WasPressed(MouseButton::Primary);
    const bool released = Input::WasReleased(MouseButton::Primary);
    if (!pressed && !released)
        return;
    const Vector2 point = Input::GetMousePosition();
    Ref<SceneObject> hit;
    const Ref<Camera> camera = mainCamera ? mainCamera->GetComponent<Camera>() : nullptr;
    if (camera && !Pointers::IsOverUi()) {
        if (const auto found = Physics3D::Raycast(camera->ScreenPointToRay(point), 1000,
                                                  QueryFilter(LayerMask{PieceLayerMask})))
            hit = found->collider->GetObject();
    }
    if (pressed) {
        justPressedObject = hit;
        justPressedLocation = point;
        return;
    }
    if (hit && hit == justPressedObject &&
        Vector2::Distance(point, justPressedLocation) <= touchRadius && hit->GetChildCount() > 0) {
        if (const Ref<GridItem> item = hit->GetChild(0)->GetComponent<GridItem>())
            GridItemSelected(item);
    }
    // Forgets the press whether or not it turned a piece, so a later release cannot be paired with
    // it.
    justPressedObject = nullptr;
}

}
