#pragma once

#include "minigames/dragon/fruit/grid_cell.h"

namespace Dudu {
class AudioPlayer;
}

namespace FindingFruit {

/// The board: by column, then by row, the cell in each slot, or none.
using CellMap = std::map<int, std::map<int, Ref<FindingFruitGridCell>>>;

/// The runs of one kind around a slot, the slot's own cell left out.
struct MatchResultInfo {
    Ref<FindingFruitGridCell> target;
    std::vector<Ref<FindingFruitGridCell>> upMatches;
    std::vector<Ref<FindingFruitGridCell>> downMatches;
    std::vector<Ref<FindingFruitGridCell>> leftMatches;
    std::vector<Ref<FindingFruitGridCell>> rightMatches;

    int RowMatchLength() const { return int(leftMatches.size() + rightMatches.size()); }
    int ColumnMatchLength() const { return int(upMatches.size() + downMatches.size()); }
    int MaxMatchLength() const { return std::max(RowMatchLength(), ColumnMatchLength()); }
    /// A line of three or more with the target.
    bool HasRowMatch() const { return RowMatchLength() >= 2; }
    bool HasColumnMatch() const { return ColumnMatchLength() >= 2; }
    bool HasMatches() const { return MaxMatchLength() >= 2; }
    std::vector<Ref<FindingFruitGridCell>> RowCells() const;
    std::vector<Ref<FindingFruitGridCell>> ColumnCells() const;
    /// Logs runs that hold two kinds, or a kind other than the target's.
    void Validate() const;
};

/// Two neighbours whose exchange makes a line of three.
struct SwapMatchResultInfo {
    Ref<FindingFruitGridCell> cellA;
    Ref<FindingFruitGridCell> cellB;
};

/// What the board knows of its map: the slots, the runs of a kind and the possible swaps.
namespace FindingFruitUtil {
/// A line of three.
inline constexpr int MatchLimit = 2;

bool ContainsCell(GridCoord coord, const CellMap& map);
bool IsValidCell(GridCoord coord, const CellMap& map);
bool IsValidCell(GridCoord coord, GridCoord offset, const CellMap& map);
Ref<FindingFruitGridCell> GetCell(GridCoord coord, const CellMap& map);
Ref<FindingFruitGridCell> GetCell(GridCoord coord, GridCoord offset, const CellMap& map);
/// Into the slot of its own coordinate, when that lies on the board.
void UpdateCell(Ref<FindingFruitGridCell> cell, CellMap& map);
void ClearCell(GridCoord coord, CellMap& map);
void ClearCell(const Ref<FindingFruitGridCell>& cell, CellMap& map);
bool IsCellAvailable(const Ref<FindingFruitGridCell>& cell);

/// The runs of `kind` around `coord`, leaving out `target`.
MatchResultInfo GetMatches(int kind, Ref<FindingFruitGridCell> target, GridCoord coord,
                           const CellMap& map);
MatchResultInfo GetMatches(const Ref<FindingFruitGridCell>& target, const CellMap& map);
/// The target's runs at its own slot.
bool HasMatches(const Ref<FindingFruitGridCell>& target, const CellMap& map,
                MatchResultInfo& result, int limit = MatchLimit);
/// The runs of `kind` at `coord`, the cell in that slot left out.
bool HasMatches(int kind, GridCoord coord, const CellMap& map, MatchResultInfo& result,
                int limit = MatchLimit);
/// The target as if it were moved to `coord`.
bool HasMatches(const Ref<FindingFruitGridCell>& target, GridCoord coord, const CellMap& map,
                MatchResultInfo& result, int limit = MatchLimit);
/// How many cells of the map are part of a line of three.
int GetTotalMatches(const CellMap& map);
/// The kinds, in order, that make no line of three at `coord`; off the board, all of them.
std::vector<int> GetAvailableContentsAtCoord(GridCoord coord, const std::vector<int>& kinds,
                                             const CellMap& map);
bool IsSwapTestable(const Ref<FindingFruitGridCell>& a, const Ref<FindingFruitGridCell>& b);
/// Whether the cell at `coord` can be moved to a neighbour's place to make a line; `partner`
/// is that neighbour.
bool HasSwapMatch(GridCoord coord, const CellMap& map, MatchResultInfo& result,
                  Ref<FindingFruitGridCell>& partner, int limit = MatchLimit);
std::vector<Ref<FindingFruitGridCell>> GetCellSwapMatchOptions(const CellMap& map,
                                                               int limit = MatchLimit);
std::vector<SwapMatchResultInfo> GetCellSwapMatchInfoOptions(const CellMap& map,
                                                             int limit = MatchLimit);
int GetTotalSwapMatches(const CellMap& map, int limit = MatchLimit);
/// The fruit that stand in the lines which `moving` makes in the place of `partner`, and that
/// place's fruit: all that a swap of the two shows going.
std::vector<Ref<FindingFruitGridCell>> GetLineMadeBy(const Ref<FindingFruitGridCell>& moving,
                                                     const Ref<FindingFruitGridCell>& partner,
                                                     const CellMap& map);
std::vector<Ref<FindingFruitGridCell>> GetAreaCells(GridCoord from, GridCoord size,
                                                    const CellMap& map);
std::vector<Ref<FindingFruitGridCell>> GetRowCells(int row, const CellMap& map);
std::vector<Ref<FindingFruitGridCell>> GetColumnCells(int column, const CellMap& map);
std::vector<Ref<FindingFruitGridCell>> GetContentCells(int kind, const CellMap& map);
std::vector<Ref<FindingFruitGridCell>> GetCells(const CellMap& map);
bool HasStarSpecial(const std::vector<Ref<FindingFruitGridCell>>& cells);
std::vector<Ref<FindingFruitGridCell>>
GetFlameCells(const std::vector<Ref<FindingFruitGridCell>>& cells);
/// A map with every slot of the board, all empty.
CellMap MakeEmptyMap();
}

/// The sounds of the board, by name.
namespace FruitAudioNames {
inline constexpr char FLAME_APPEAR[] = "flameAppear";
inline constexpr char FLAME_BLAST[] = "flameBlast";
inline constexpr char RAINBOW_BOMB_APPEAR[] = "rainbowBombAppear";
inline constexpr char STAR_APPEAR[] = "starAppear";
inline constexpr char STAR_ROCKET_FIRE[] = "starRocketFire";
inline constexpr char MATCH_CREATED[] = "matchCreated";
inline constexpr char MATCH_ITEM[] = "matchItem";
inline constexpr char NO_MATCH[] = "noMatch";
}

/// The board of the fruit game: 9 columns by 7 rows of cells, filled without lines of three.
/// Two neighbours are exchanged; lines are removed, the cells above fall into the gaps and new
/// fruit drop in from above. It locks itself while anything moves and tells the game of matches.
class FindingFruitGrid : public Behaviour, public Dudu::IPauseable {
public:
    Event<> onMatchCreated;
    Event<> onMatchFailed;
    /// The cells matched by one evaluation.
    Event<int> onCellsMatched;
    Event<> onCellChangeStarted;
    Event<> onCellChangeEnded;
    Ref<Template> CellTemplate;
    Ref<Template> CellBackgroundTemplate;
    Ref<Template> StarExplodeTemplate;
    Ref<Template> StarProjectileTemplate;
    Ref<Template> FlameExplodeTemplate;
    Ref<Template> FlameBlastTemplate;
    Ref<Template> RainbowAppearTemplate;
    Ref<Template> RainbowExplodeTemplate;
    Ref<Template> RainbowBlastTemplate;
    Ref<Template> RainbowLightningChargeEffect;
    std::vector<int> contentIds;
    Ref<SceneObject> backgroundTransform;
    Ref<SceneObject> contentsTransform;
    Ref<SceneObject> overlayObject;
    Ref<Dudu::AudioPlayer> audioPlayer;
    int cellCount = 0;
    bool isLocked = false;
    bool isSwapping = false;
    /// Rainbow bombs charging.
    int specialActiveCount = 0;
    bool isInteractable = true;
    /// Rainbow bombs set off since the last `Create`.
    int bombsActivated = 0;
    CellMap itemsMap;
    std::vector<Ref<FindingFruitGridCell>> itemsList;
    std::array<Ref<FindingFruitGridCell>, 2> selection;
    Vector3 originPosition;

    void Create(std::vector<int> kinds);
    void CreateRandomStar();
    void CreateRandomFlame();
    void CreateRandomBomb();
    void Clear();
    Ref<FindingFruitGridCell> AddCell(GridCoord coord);
    void RefreshCells();
    void SetCellsInteractable(bool value);
    void SetVisible(bool value);
    void SetAnimatedOut();
    /// The board slides up into place.
    void AnimateIn();
    /// The cells drop into place row by row, the bottom first.
    void AnimateIn(float startDelay, Action<> onComplete);

    bool HasSelectionAt(int index) const;
    Ref<FindingFruitGridCell> GetSelectionAt(int index) const;
    void SetSelectionAt(int index, Ref<FindingFruitGridCell> cell);
    void ClearSelectionAt(int index);
    void ClearSelection();
    /// True once both slots hold a cell.
    bool SetNextSelection(Ref<FindingFruitGridCell> cell);
    bool CanAddToSelection(GridCoord coord) const;
    int SelectionCount() const;
    bool HasSelection() const { return SelectionCount() == 2; }
    bool IsSelectionEmpty() const { return SelectionCount() == 0; }
    void SwapSelection();
    void SwapBackSelection();

    void PerformSwapForward(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell);
    void PerformSwapBack(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell,
                         Action<> onComplete = {});
    void MoveCellPositions(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell,
                           Action<> onComplete);
    void SwapCellCoords(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell);
    void RemoveCell(Ref<FindingFruitGridCell> cell, float startDelay = 0, Action<> onStarted = {});
    void DropCell(Ref<FindingFruitGridCell> cell, GridCoord targetCoord);
    void CellChangeStarted();
    void CellChangeEnded();

    bool IsShowingHelp() const;
    Ref<FindingFruitGridCell> CurrentHelpCell() const;
    void ShowHelp();
    void RemoveHelp();
    void RefreshHelp();

    /// The runs of each exchanged cell at its new place; true when either makes a line.
    bool PerformCellCheck(const Ref<FindingFruitGridCell>& fromCell,
                          const Ref<FindingFruitGridCell>& toCell, MatchResultInfo& fromMatchInfo,
                          MatchResultInfo& toMatchInfo) const;
    /// Applies the rules of lines to one evaluation: converts its target into a special fruit for
    /// a longer line or a crossing, and gives the cells to remove.
    std::vector<Ref<FindingFruitGridCell>> CheckMatchResults(const MatchResultInfo& info);
    /// A cell that has just landed.
    void CheckCell(Ref<FindingFruitGridCell> cell);
    void QueryRemoveCells(const std::vector<Ref<FindingFruitGridCell>>& cells, float startDelay);
    /// Removes one cell, with its flame or star.
    void QueryRemoveCell(Ref<FindingFruitGridCell> cell, float startDelay, Action<> onStarted = {});
    bool GetCellSwapMatch(Ref<FindingFruitGridCell>& cell) const;
    bool GetCellSwapMatchInfo(Ref<FindingFruitGridCell>& cellA,
                              Ref<FindingFruitGridCell>& cellB) const;

    void AddFlameExplodeEffect(Vector3 position);
    void AddFlameBlastEffect(Vector3 position);
    void AddStarProjectile(Vector3 start, Vector3 end);
    void AddStarExplodeEffect(Vector3 position);
    void AddRainbowBombAppearEffect(Vector3 position);
    void AddRainbowExplosionEffect(Vector3 position);
    void AddRainbowBlastEffect(Vector3 position);
    void AddLightningChargeEffect(Ref<FindingFruitGridCell> bombCell,
                                  std::vector<Ref<FindingFruitGridCell>> targetCells,
                                  Action<> onComplete);

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnSwapped(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell);
    void SwingBack(Ref<FindingFruitGridCell> fromCell, Ref<FindingFruitGridCell> toCell);
    void ActivateRainbow(Ref<FindingFruitGridCell> bomb, Ref<FindingFruitGridCell> toCell);
    void OnRemoved(GridCoord coord, int column, Ref<FindingFruitGridCell> newCell);
    void RemoveFlame(Ref<FindingFruitGridCell> cell, float startDelay, Action<> onStarted);
    void RemoveStar(Ref<FindingFruitGridCell> cell, float startDelay, Action<> onStarted);
    void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
    Ref<FindingFruitGridCell> PickRandomPlain() const;
    Ref<SceneObject> AddEffect(Ref<Template> effect, Vector3 position);

    LUM_TYPE(FindingFruitGrid)
};

}
