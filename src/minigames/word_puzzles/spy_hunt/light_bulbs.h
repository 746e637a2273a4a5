/*
 * Lays out the wiring puzzle from random maze to player's tap. The generator writes a maze as a
 * string of digits, and the game manager turns parts into grid items that sit in a level grid.
 * Each item holds its own column, row and the sides it opens on, while the grid finds neighbours
 * and counts the bulbs left dark. A tap comes in through the touch manager and reaches the item as
 * a turn. The generator and grid are shared through static references, the manager through the
 * puzzle frame's instance.
 */
#pragma once

#include "minigames/word_puzzles/spy_hunt/puzzle_frame.h"

namespace Engine {
class AudioSource;
class Material;
class Renderer;
}

namespace KarvexHunt {

class LevelGrid;

/// Digs a maze through a 5 × 5 board from one plug cell: its four dead ends become the bulbs.
class LightBulbLevelGenerator final : public Behaviour {
public:
    static constexpr int GRID_X = 5;
    static constexpr int GRID_Y = 5;

    // The values double as bit positions for DirBits: RIGHT is 2, and 1 << 2 is 4, which is
    // DirBits::RIGHT. Keep both lists in the same order. ERROR is -1 and must not be shifted or
    // used as an index; COUNT comes to 4, the number of real directions.
    enum class Direction { ERROR = -1, UP, DOWN, RIGHT, LEFT, COUNT };
    enum DirBits : uint8_t { UP = 1, DOWN = 2, RIGHT = 4, LEFT = 8, TOTAL = 15 };
    // Runs in the same order as GridItem::Part, so 3 is the three-way piece and 5 the start in
    // both; a change to one list has to be made in the other. Values must stay below 10, because
    // each tile takes one digit of the generated string.
    enum class Structure { PATH, DEAD_END, CORNER, THREE_PATH, FOUR_WAY, START, COUNT };

    struct Tile {
        // Has room for a set of DirBits: a tile open up and right is 1 + 4 = 5, and 15 is open on
        // all four sides.
        uint8_t m_Paths = 0;
        bool m_Checked = false;
        int m_Index = 0;
        // Plain pointers that own nothing, one slot per direction and null by default. The tiles
        // must stay where they are in memory while these are in use, so don't grow or move their
        // container.
        std::array<Tile*, 4> m_Neighbours{};
        Structure m_Identifier = Structure::PATH;
        bool m_Start = false;

        /// The index of an unvisited neighbour, with the wall to it opened; -1 when none is left.
        int ProcessTile();
        int GetRandNeighbour() const;
        int CalculateIndex(LightBulbLevelGenerator& generator);
        void BreakDownWall(Direction direction);
    };

    static inline Ref<LightBulbLevelGenerator> Instance;

    /// 25 digits of `Structure`, or "ERROR" unless the maze has exactly four dead ends.
    std::string Generate();

    Direction m_StartFacing = Direction::UP;
    std::vector<int> m_Ends;
    std::vector<float> m_EndsFacing;

    LUM_TYPE(LightBulbLevelGenerator)
};

/// One wire piece of the board, on the first child of the piece's object.
class GridItem final : public Behaviour {
public:
    enum class Part { STRAIGHT, LIGHTBULB, CORNER, T_PIECE, PLUS_PIECE, START, COUNT };

    void Construct();
    /// The flags move a quarter clockwise; only while building do the plug and bulbs turn.
    void RotatePiece(bool updateGrid);
    /// A player's turn.
    void RotatePiece();
    void Connected();
    void Disconnected();
    void ConnectionChain();
    bool ConnectsTop() const { return connectsTop; }
    bool ConnectsLeft() const { return connectsLeft; }
    bool ConnectsBottom() const { return connectsBottom; }
    bool ConnectsRight() const { return connectsRight; }
    bool IsConnected() const { return isConnected; }
    bool IsEndSquare() const { return isEndSquare; }
    bool IsStartSquare() const { return isStartSquare; }
    int Column() const { return locationX; }
    int Row() const { return locationY; }
    void Place(Ref<LevelGrid> grid, int column, int row, Part part);

private:
    void OnCreate() override { Construct(); }
    void OnLateFrame() override;
    Ref<SceneObject> AddChild(const Ref<Template>& part, float turn, bool glowing);
    void SetFilament(const Ref<Material>& material);
    Ref<Renderer> Filament() const;

    Ref<LevelGrid> levelGrid;
    Part m_Part = Part::STRAIGHT;
    int locationX = 0;
    int locationY = 0;
    // The sides the wire opens on as the piece lies now. A clockwise quarter turn carries top to
    // right, right to bottom, bottom to left and left to top, so a corner open at top and right is
    // next open at right and bottom.
    bool connectsTop = false;
    bool connectsLeft = false;
    bool connectsBottom = false;
    bool connectsRight = false;
    bool isStartSquare = false;
    bool isEndSquare = false;
    bool isConnected = false;
    Ref<Template> m_WireTemplate;
    Ref<Template> m_ScrewTemplate;
    Ref<Template> m_LightTemplate;
    Ref<Template> m_PlugTemplate;
    std::vector<Ref<SceneObject>> m_WireGlows;
    bool m_WasConnected = false;
    int m_Turns = 0;

    LUM_TYPE(GridItem)
};

/// The board's 5 × 5 pieces by column and row, and the power that flows through them.
class LevelGrid final : public Behaviour {
public:
    // Empty until the board's OnStart has run, so code that may run earlier has to check it.
    static inline Ref<LevelGrid> Instance;

    void Reset();
    // Column comes first, and nothing checks the range: both must be 0 to 4. The result is a
    // reference into the board, so assigning to it replaces the piece in that cell.
    Ref<GridItem>& At(int column, int row) { return grid[column][row]; }
    // The offsets count cells, with rows growing downward: the top neighbour of column 2, row 3 is
    // column 2, row 2.
    Ref<GridItem> GetNeighbour(const Ref<GridItem>& item, int dx, int dy) const;
    Ref<GridItem> GetNeighbourTop(const Ref<GridItem>& item) const {
        return GetNeighbour(item, 0, -1);
    }
    Ref<GridItem> GetNeighbourLeft(const Ref<GridItem>& item) const {
        return GetNeighbour(item, -1, 0);
    }
    Ref<GridItem> GetNeighbourBottom(const Ref<GridItem>& item) const {
        return GetNeighbour(item, 0, 1);
    }
    Ref<GridItem> GetNeighbourRight(const Ref<GridItem>& item) const {
        return GetNeighbour(item, 1, 0);
    }
    std::vector<Ref<GridItem>> GetNeighbours(const Ref<GridItem>& item) const;
    void PieceRotated(const Ref<GridItem>& item);
    /// The number of bulbs left dark.
    int CalculateConnectionChain();
    void Fill(const Ref<GridItem>& item);

    Ref<GridItem> startPiece;

private:
    void OnStart() override { Instance = this; }

    // The size is written out here, so it has to change together with GRID_X and GRID_Y.
    std::array<std::array<Ref<GridItem>, 5>, 5> grid;

    LUM_TYPE(LevelGrid)
};

/// The wiring puzzle: turn pieces until the plug lights all four bulbs, and the hidden message
/// glows, before 45 s are up.
class LightBulbsGameManager final : public PuzzleFrame {
public:
    enum class LightBulbsGameState {
        InitialWait,
        DoorOpening,
        Zooming,
        DisplayingInstructions,
        Starting,
        Playing,
        FinishingMessage,
        Ending,
        ZoomOut,
        DoorClose,
        EndScreen
    };

    // Narrows the frame's one shared instance to this puzzle instead of keeping a second reference
    // that could fall out of step.
    static Ref<LightBulbsGameManager> Instance() {
        return PuzzleFrame::Instance().As<LightBulbsGameManager>();
    }

    void ResetGame();
    void ShowInstructions();
    void OnInstructionsOK() override;
    void WinGame();
    void LoseGame();
    void LoadBasicLevel();
    void LoadLevelGrid(const Ref<SceneObject>& holder, const Ref<LevelGrid>& grid);
    Ref<GridItem> CreateGridItem(GridItem::Part part, const Ref<SceneObject>& holder,
                                 const Ref<LevelGrid>& grid, int column, int row,
                                 float rotation = 0);
    void SetLightSymbols();
    void UpdateSymbols(int);
    void OnConnectionsChanged(int darkBulbs);
    void PlayFlick();
    void PlayPowerUp();

    Ref<Material> FilamentOn() const { return m_FilamentOn; }
    Ref<Material> FilamentOff() const { return m_FilamentOff; }
    LightBulbsGameState GameState() const { return gameState; }
    const std::array<int, 4>& SymbolLights() const { return m_SymbolLights; }

private:
    void OnStart() override;
    void OnFrame() override;
    float Score() const override { return m_Timer; }
    std::string_view HighScoreKey() const override;
    TimerState HuntTimer() const override { return TimerState::LIGHTBULBS; }
    int MusicIndex() const override;
    void Restart() override { ResetGame(); }
    void Finish(bool won);
    // Takes the countdown by reference, so the caller's own member is what changes, not a copy.
    bool Expired(float& countdown);
    Ref<SceneObject> Board() const;

    LightBulbsGameState gameState = LightBulbsGameState::InitialWait;
    std::vector<Ref<Template>> m_PieceArray;
    Ref<Template> cornerPieceTemplate;
    Ref<Template> straightPieceTemplate;
    Ref<Template> tPieceTemplate;
    Ref<Template> plusPieceTemplate;
    Ref<Template> lightBulbPieceTemplate;
    Ref<Template> startPieceTemplate;
    float positionStepOffset = 1.1f;
    float m_StartRot = 0;
    int m_EndsProcessed = 0;
    Ref<Material> m_FilamentOn;
    Ref<Material> m_FilamentOff;
    std::vector<Ref<Renderer>> m_Symbols;
    std::vector<Ref<SceneObject>> m_SymbolsGlow;
    // Four entries to match the four bulbs, which the generator guarantees by rejecting a maze
    // with any other number of dead ends. Valid indices are 0 to 3.
    std::array<int, 4> m_Lights{};
    std::array<int, 4> m_SymbolLights{};
    Ref<AudioSource> m_PowerUpLight;
    Ref<AudioSource> m_FlickPiece;
    Ref<LightBulbLevelGenerator> m_Generator;
    Ref<SceneObject> m_MainCamera;
    Ref<ClipPlayer> m_CameraAnimation;
    Ref<Timer> m_TimerDisplay;
    bool m_Building = false;

    float m_TimeLimit = 45;
    // Also the score, since Score() returns it unchanged; whatever alters this value alters the
    // result.
    float m_Timer = 0;
    float m_AnimationSpeed = 1.5f;
    bool hideInstructions = false;
    float m_InitialWaitTimer = 1;
    float doorOpenTime = 2;
    float zoomInTime = 4;
    float zoomOutTime = 2;
    float doorCloseTime = 5;
    float doorCountdown = 0;
    float zoomInCountdown = 0;
    float zoomOutCountdown = 0;
    float doorCloseCountdown = 0;

    LUM_TYPE(LightBulbsGameManager)
};

/// Turns the piece under a tap: a press and release on the same piece, close together.
class LightBulbsTouchManager final : public Behaviour {
public:
    void CheckForTouch();
    // Picks the overload without arguments, the player's turn. Passing a flag would select the one
    // that is also used while building.
    void GridItemSelected(const Ref<GridItem>& item) { item->RotatePiece(); }

private:
    void OnFrame() override;

    Ref<SceneObject> mainCamera;
    float touchRadius = 40;
    // Remembers where a press began, as a tap is judged only on release, against both this object
    // and the location below.
    Ref<SceneObject> justPressedObject;
    Vector2 justPressedLocation;

    LUM_TYPE(LightBulbsTouchManager)
};

}
