/*
 * Answers questions about the board from a map of columns, rows and cells: which runs of one kind
 * meet at a slot, which swaps would make a line, and which cells share a row, column, area or
 * kind. GetMatches is the core. It walks outwards from a coordinate in four directions, and the
 * match and swap searches compare its longest run with a limit. Kind and coordinate are passed
 * separately, so a swap is tried out without moving a cell. Only UpdateCell and ClearCell change a
 * map they are given; the other functions just read it.
 */
#include "minigames/dragon/fruit/grid.h"

namespace FindingFruit {
namespace {

using GameConstants::gridBounds;
using Cells = std::vector<Ref<FindingFruitGridCell>>;

// Rows grow downwards, so up is the smaller row.
constexpr GridCoord Up{0, -1};
constexpr GridCoord Down{0, 1};
constexpr GridCoord Left{-1, 0};
constexpr GridCoord Right{1, 0};

GridCoord Add(GridCoord a, GridCoord b) {
    return a.Offset(b);
}

/// One run: the cells of `kind` met step by step from `coord` towards `direction`.
Cells Run(int kind, GridCoord coord, GridCoord direction, const CellMap& map,
          const Ref<FindingFruitGridCell>& ignored) {
    // The starting slot is never part of the run. With kinds 2, 2, 2, 5 in columns 0 to 3, a run
    // of kind 2 from column 0 to the right holds columns 1 and 2.
    Cells run;
    GridCoord at = coord;
    while (true) {
        const GridCoord next = Add(at, direction);
        // The board's edge and an empty slot both end the run, so the cell fetched below is never
        // null.
        if (!FindingFruitUtil::IsValidCell(next, map))
            break;
        at = next;
        const Ref<FindingFruitGridCell> cell = FindingFruitUtil::GetCell(at, map);
        // The ignored cell is the one imagined to stand at the start. It would have left its old
        // slot, so it must not count towards its own line.
        if (cell == ignored || cell->ContentId() != kind)
            break;
        run.push_back(cell);
    }
    return run;
}

// Returns an empty string for a run of fewer than two kinds, which the caller reads as no error.
// For kinds 1, 1, 3 it names 1 and 3; a third kind is not named.
std::string KindsOf(const Cells& run, std::string_view separator) {
    std::vector<int> kinds;
    for (const Ref<FindingFruitGridCell>& cell : run) {
        if (std::ranges::find(kinds, cell->ContentId()) == kinds.end())
            kinds.push_back(cell->ContentId());
    }
    return kinds.size() < 2 ? std::string() : fmt::format("{}{}{}", kinds[0], separator, kinds[1]);
}

}

// Left cells come first, nearest to the centre first, then the right ones. The cell in the centre
// is not included.
Cells MatchResultInfo::RowCells() const {
    Cells cells = leftMatches;
    cells.insert(cells.end(), rightMatches.begin(), rightMatches.end());
    return cells;
}

Cells MatchResultInfo::ColumnCells() const {
    Cells cells = upMatches;
    cells.insert(cells.end(), downMatches.begin(), downMatches.end());
    return cells;
}

// Only logs what is inconsistent and changes nothing. Kinds are read from the cells now, so a cell
// whose content changed after the search shows up here.
void MatchResultInfo::Validate() const {
    const std::pair<const Cells*, std::string_view> runs[] = {
        {&upMatches, ","}, {&downMatches, ", "}, {&leftMatches, ", "}, {&rightMatches, ", "}};
    for (const auto& [run, separator] : runs) {
        if (const std::string kinds = KindsOf(*run, separator); !kinds.empty())
            Log::Error("Multiple types in match! : {}", kinds);
        // The front cell is enough, since a mixed run has been reported just above.
        if (!run->empty() && target && run->front()->ContentId() != target->ContentId())
            Log::Error("Target and matches to do match!");
    }
}

CellMap FindingFruitUtil::MakeEmptyMap() {
    CellMap map;
    // Coordinates are centred on zero, so a bound of 3 gives the seven columns from -3 to 3. Each
    // slot exists from the start but holds no cell.
    for (int column = -gridBounds.column; column <= gridBounds.column; ++column) {
        for (int row = -gridBounds.row; row <= gridBounds.row; ++row)
            map[column][row] = {};
    }
    return map;
}

bool FindingFruitUtil::ContainsCell(GridCoord coord, const CellMap& map) {
    return bool(GetCell(coord, map));
}

bool FindingFruitUtil::IsValidCell(GridCoord coord, const CellMap& map) {
    return WithinBounds(coord) && ContainsCell(coord, map);
}

bool FindingFruitUtil::IsValidCell(GridCoord coord, GridCoord offset, const CellMap& map) {
    return IsValidCell(Add(coord, offset), map);
}

// Looks up with find, as the map is const and a query must not add slots. A missing column, a
// missing row and an empty slot all come back as null.
Ref<FindingFruitGridCell> FindingFruitUtil::GetCell(GridCoord coord, const CellMap& map) {
    const auto column = map.find(coord.column);
    if (column == map.end())
        return {};
    const auto slot = column->second.find(coord.row);
    return slot == column->second.end() ? Ref<FindingFruitGridCell>() : slot->second;
}

Ref<FindingFruitGridCell> FindingFruitUtil::GetCell(GridCoord coord, GridCoord offset,
                                                    const CellMap& map) {
    return GetCell(Add(coord, offset), map);
}

// Files the cell under its present coord and leaves its former slot alone. Unless another cell is
// written there, the former slot has to be cleared before coord changes, or the cell is found
// twice.
void FindingFruitUtil::UpdateCell(Ref<FindingFruitGridCell> cell, CellMap& map) {
    if (WithinBounds(cell->coord))
        map[cell->coord.column][cell->coord.row] = cell;
}

void FindingFruitUtil::ClearCell(GridCoord coord, CellMap& map) {
    if (const Ref<FindingFruitGridCell> cell = GetCell(coord, map))
        ClearCell(cell, map);
}

// Empties whatever stands at the cell's coord without checking that it is this cell, so call it
// before another cell is written there.
void FindingFruitUtil::ClearCell(const Ref<FindingFruitGridCell>& cell, CellMap& map) {
    if (WithinBounds(cell->coord))
        map[cell->coord.column][cell->coord.row] = {};
}

bool FindingFruitUtil::IsCellAvailable(const Ref<FindingFruitGridCell>& cell) {
    return cell && cell->HasContent() && cell->isAvailable;
}

MatchResultInfo FindingFruitUtil::GetMatches(int kind, Ref<FindingFruitGridCell> target,
                                             GridCoord coord, const CellMap& map) {
    MatchResultInfo result;
    // A slot without a cell gives a result with no target and no runs.
    if (!IsValidCell(coord, map))
        return result;
    // The kind may differ from what stands at the coordinate, and the target may stand elsewhere.
    // This is how a swap or a new fruit is tried out.
    result.target = target;
    result.upMatches = Run(kind, coord, Up, map, target);
    result.downMatches = Run(kind, coord, Down, map, target);
    result.leftMatches = Run(kind, coord, Left, map, target);
    result.rightMatches = Run(kind, coord, Right, map, target);
    return result;
}

MatchResultInfo FindingFruitUtil::GetMatches(const Ref<FindingFruitGridCell>& target,
                                             const CellMap& map) {
    return GetMatches(target->ContentId(), target, target->coord, map);
}

bool FindingFruitUtil::HasMatches(const Ref<FindingFruitGridCell>& target, const CellMap& map,
                                  MatchResultInfo& result, int limit) {
    // The result is filled in even when the answer is false.
    result = GetMatches(target, map);
    return result.MaxMatchLength() >= limit;
}

bool FindingFruitUtil::HasMatches(int kind, GridCoord coord, const CellMap& map,
                                  MatchResultInfo& result, int limit) {
    result = GetMatches(kind, GetCell(coord, map), coord, map);
    return result.MaxMatchLength() >= limit;
}

bool FindingFruitUtil::HasMatches(const Ref<FindingFruitGridCell>& target, GridCoord coord,
                                  const CellMap& map, MatchResultInfo& result, int limit) {
    result = GetMatches(target->ContentId(), target, coord, map);
    return result.MaxMatchLength() >= limit;
}

int FindingFruitUtil::GetTotalMatches(const CellMap& map) {
    int total = 0;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        MatchResultInfo result;
        // Counts matched cells, not lines, so a single line adds to the total once for each of its
        // cells that matches.
        total += HasMatches(cell, map, result) ? 1 : 0;
    }
    return total;
}

std::vector<int> FindingFruitUtil::GetAvailableContentsAtCoord(GridCoord coord,
                                                               const std::vector<int>& kinds,
                                                               const CellMap& map) {
    if (!WithinBounds(coord))
        return kinds;
    std::vector<int> available;
    for (const int kind : kinds) {
        MatchResultInfo result;
        // GetMatches finds no runs around an empty slot, so the cell has to be in the map already
        // for its neighbours to rule out a kind.
        if (!HasMatches(kind, coord, map, result))
            available.push_back(kind);
    }
    return available;
}

bool FindingFruitUtil::IsSwapTestable(const Ref<FindingFruitGridCell>& a,
                                      const Ref<FindingFruitGridCell>& b) {
    // Swapping equal kinds would change nothing. The kinds are read before the null test in
    // IsCellAvailable, so both cells must exist.
    return a->ContentId() != b->ContentId() && IsCellAvailable(a) && IsCellAvailable(b);
}

bool FindingFruitUtil::HasSwapMatch(GridCoord coord, const CellMap& map, MatchResultInfo& result,
                                    Ref<FindingFruitGridCell>& partner, int limit) {
    if (!IsValidCell(coord, map))
        return false;
    const Ref<FindingFruitGridCell> cell = GetCell(coord, map);
    // The first direction that makes a line wins, in this order, even if a later one would make a
    // longer line.
    for (const GridCoord direction : {Left, Right, Up, Down}) {
        const GridCoord next = Add(coord, direction);
        if (!IsValidCell(next, map))
            continue;
        const Ref<FindingFruitGridCell> neighbour = GetCell(next, map);
        if (!IsSwapTestable(cell, neighbour))
            continue;
        // Tests only the line made by the cell itself, not the one its neighbour would make. With
        // kinds 2, 5, 2, 2 in columns 0 to 3, the cell in column 0 tried at column 1 finds columns
        // 2 and 3 on its right, while the run to the left stops at the cell's own old slot.
        MatchResultInfo moved = GetMatches(cell->ContentId(), cell, next, map);
        if (moved.MaxMatchLength() >= limit) {
            // Written only on success, so a failed search leaves both of the caller's variables
            // untouched.
            result = std::move(moved);
            partner = neighbour;
            return true;
        }
    }
    return false;
}

Cells FindingFruitUtil::GetCellSwapMatchOptions(const CellMap& map, int limit) {
    Cells options;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        MatchResultInfo result;
        Ref<FindingFruitGridCell> partner;
        // A cell is listed once at most, however many of its directions would make a line.
        if (HasSwapMatch(cell->coord, map, result, partner, limit))
            options.push_back(cell);
    }
    return options;
}

std::vector<SwapMatchResultInfo> FindingFruitUtil::GetCellSwapMatchInfoOptions(const CellMap& map,
                                                                               int limit) {
    std::vector<SwapMatchResultInfo> options;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        MatchResultInfo result;
        Ref<FindingFruitGridCell> partner;
        // A swap that makes a line for both of its cells can be listed twice, once from each side.
        if (HasSwapMatch(cell->coord, map, result, partner, limit))
            options.push_back({cell, partner});
    }
    return options;
}

int FindingFruitUtil::GetTotalSwapMatches(const CellMap& map, int limit) {
    return int(GetCellSwapMatchOptions(map, limit).size());
}

Cells FindingFruitUtil::GetLineMadeBy(const Ref<FindingFruitGridCell>& moving,
                                      const Ref<FindingFruitGridCell>& partner,
                                      const CellMap& map) {
    if (!moving || !partner)
        return {};
    const MatchResultInfo made = GetMatches(moving->ContentId(), moving, partner->coord, map);
    // The partner stands for the slot the moving cell will take. For kinds 2, 5, 2, 2 with the
    // first cell moving right, the line is columns 1, 2 and 3. If no line is made, the partner
    // alone is returned.
    Cells line{partner};
    // Cells on an axis that makes no match are left out, even if some of them are of the same
    // kind.
    for (const Cells& run : {made.HasRowMatch() ? made.RowCells() : Cells(),
                             made.HasColumnMatch() ? made.ColumnCells() : Cells()})
        line.insert(line.end(), run.begin(), run.end());
    return line;
}

Cells FindingFruitUtil::GetAreaCells(GridCoord from, GridCoord size, const CellMap& map) {
    Cells cells;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        // The size is a reach to either side and not a width: 1 by 1 takes up to nine cells around
        // the centre, fewer at the edge.
        if (std::abs(cell->coord.column - from.column) <= size.column &&
            std::abs(cell->coord.row - from.row) <= size.row)
            cells.push_back(cell);
    }
    return cells;
}

Cells FindingFruitUtil::GetRowCells(int row, const CellMap& map) {
    Cells cells;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        if (cell->coord.row == row)
            cells.push_back(cell);
    }
    return cells;
}

Cells FindingFruitUtil::GetColumnCells(int column, const CellMap& map) {
    Cells cells;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        if (cell->coord.column == column)
            cells.push_back(cell);
    }
    return cells;
}

Cells FindingFruitUtil::GetContentCells(int kind, const CellMap& map) {
    Cells cells;
    for (const Ref<FindingFruitGridCell>& cell : GetCells(map)) {
        // A cell without content has a ContentId of 0, so asking for kind 0 returns such cells
        // too.
        if (cell->ContentId() == kind)
            cells.push_back(cell);
    }
    return cells;
}

// Skips empty slots, so callers need no null test. The list is a copy, which lets a caller change
// the map while going through it.
Cells FindingFruitUtil::GetCells(const CellMap& map) {
    Cells cells;
    for (const auto& [column, rows] : map) {
        for (const auto& [row, cell] : rows) {
            if (cell)
                cells.push_back(cell);
        }
    }
    return cells;
}

bool FindingFruitUtil::HasStarSpecial(const Cells& cells) {
    return std::ranges::any_of(
        cells, [](const Ref<FindingFruitGridCell>& cell) { return cell->HasStarEffect(); });
}

Cells FindingFruitUtil::GetFlameCells(const Cells& cells) {
    Cells flames;
    for (const Ref<FindingFruitGridCell>& cell : cells) {
        if (cell->HasFlameEffect())
            flames.push_back(cell);
    }
    return flames;
}

}
