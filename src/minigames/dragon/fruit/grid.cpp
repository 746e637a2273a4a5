/*
 * Runs the fruit board: it fills the cells, swaps a chosen pair, clears matches, sets off specials
 * and refills columns from above. A swap ends in `OnSwapped`; matched cells go through
 * `QueryRemoveCell`, `RemoveCell` and `OnRemoved`, and whatever falls lands in `CheckCell`, which
 * may start the next round. `itemsMap` holds the logical position and changes before a falling
 * cell has visibly moved, while `itemsList` serves loops over the cells. `CellChangeStarted` locks
 * the board, and `OnFrame` unlocks it once no swap, special, drop or removal is under way. Row
 * numbers grow downwards, so -`gridBounds.row` is the top row.
 */
#include "minigames/dragon/fruit/grid.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "hub/audio/sound_chance.h"
#include "hub/scenery/post_processors.h"
#include "minigames/dragon/fruit/grid_effects.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(FindingFruit::FindingFruitGrid, Engine::Behaviour,
             Fields(onMatchCreated, onMatchFailed, onCellChangeStarted, onCellChangeEnded,
                    CellTemplate, CellBackgroundTemplate, StarExplodeTemplate,
                    StarProjectileTemplate, FlameExplodeTemplate, FlameBlastTemplate,
                    RainbowAppearTemplate, RainbowExplodeTemplate, RainbowBlastTemplate,
                    RainbowLightningChargeEffect, backgroundTransform, contentsTransform,
                    overlayObject, audioPlayer),
             Watched(contentIds, cellCount, isLocked, isSwapping, specialActiveCount,
                     isInteractable, bombsActivated))

namespace FindingFruit {
namespace {

using namespace Dudu;
using namespace FindingFruitUtil;
using GameConstants::cellSize;
using GameConstants::gridBounds;
using Cells = std::vector<Ref<FindingFruitGridCell>>;

constexpr float AnimatedOutDrop = 12;
constexpr float AnimateInDrop = 5;
constexpr float AnimateInSeconds = 1.5f;
constexpr float CellDropHeight = 2;
constexpr float CellDropSeconds = 0.15f;
constexpr float ColumnStagger = 0.02f;
constexpr float RowStagger = 0.1f;
constexpr float SwapSeconds = 0.2f;
constexpr float MatchItemVolume = 0.3f;
// Serves twice: as the fixed wait before a flame's neighbour goes and as the width of the random
// extra. A neighbour therefore starts 0.3 to 0.6 seconds after the flame's own start delay.
constexpr float FlameAreaDelay = 0.3f;
constexpr float StarStepRight = 0.05f;
constexpr float StarStep = 0.1f;
constexpr float StarFirstDelay = 0.1f;
constexpr float StarRocketReach = 20;

bool IsPlain(const Ref<FindingFruitGridCell>& cell) {
    return !cell->IsSpecial();
}

/// Cells of a row or column that a special clears: not itself, no bombs, none already going.
Cells Reached(const Cells& cells, const Ref<FindingFruitGridCell>& special) {
    Cells reached;
    for (const Ref<FindingFruitGridCell>& cell : cells) {
        if (cell != special && !cell->IsBomb() && !cell->isRemoving)
            reached.push_back(cell);
    }
    return reached;
}

}

// Keeps the resting position before anything slides the grid; `SetAnimatedOut` and `AnimateIn`
// measure from it, so repeated slides don't add up.
void FindingFruitGrid::OnCreate() {
    originPosition = GetObject()->GetLocalPosition();
    if (!backgroundTransform)
        return;
    for (const Ref<SceneObject>& child : backgroundTransform->GetChildren())
        Destroy(child);
    int index = 0;
    for (int column = -gridBounds.column; column <= gridBounds.column; ++column) {
        for (int row = -gridBounds.row; row <= gridBounds.row; ++row, ++index) {
            // Tiles only even indices. The index runs on from column to column, and a column has 2
            // * `gridBounds.row` + 1 cells, an odd number, so neighbouring columns start on
            // opposite parity and a checkerboard results. With a bound of 1, the first column
            // tiles indices 0 and 2, the next only 4, its middle row.
            if (index % 2 != 0 || !CellBackgroundTemplate)
                continue;
            const Ref<SceneObject> tile = Instantiate(CellBackgroundTemplate, backgroundTransform);
            tile->SetLocalPosition(GetPosition({column, row}));
        }
    }
}

void FindingFruitGrid::PlaySound(std::string_view name, float volume, float pitch) {
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

// Builds a new board from the given kinds. `Clear` has to come before the cells are added, since
// it empties the map they are entered in and makes the grid interactable, a flag that `AddCell`
// copies.
void FindingFruitGrid::Create(std::vector<int> kinds) {
    contentIds = std::move(kinds);
    Clear();
    for (int column = -gridBounds.column; column <= gridBounds.column; ++column) {
        for (int row = -gridBounds.row; row <= gridBounds.row; ++row)
            AddCell({column, row});
    }
    bombsActivated = 0;
    // `AddCell` enters cells in the map but not in `itemsList`, so the list stays empty until this
    // call.
    RefreshCells();
    if (GetTotalMatches(itemsMap) > 0)
        Log::Info("Has Matches!!");
}

// Empties the board and lifts the lock. Destroyed cells linger as children for the rest of the
// frame, which is why later searches of the children leave out doomed ones.
void FindingFruitGrid::Clear() {
    itemsMap.clear();
    for (const Ref<SceneObject>& child : contentsTransform->GetChildren())
        Destroy(child);
    cellCount = 0;
    isLocked = false;
    isInteractable = true;
    itemsMap = MakeEmptyMap();
    itemsList.clear();
}

// Makes one cell with a random fruit, both for a new board and for refills. The coordinate is set
// before `UpdateCell`, which files the cell in the map, and the fruit is picked last, from the
// kinds the map allows at that place. If none is allowed, the cell gets fruit 0.
Ref<FindingFruitGridCell> FindingFruitGrid::AddCell(GridCoord coord) {
    const auto cell = Instantiate<FindingFruitGridCell>(CellTemplate, contentsTransform);
    cell->GetObject()->SetName(fmt::format("Cell {}", cellCount));
    cell->grid = this;
    cell->isInteractable = isInteractable;
    cell->SetCoordPosition(coord);
    UpdateCell(cell, itemsMap);
    const std::vector<int> kinds = GetAvailableContentsAtCoord(coord, contentIds, itemsMap);
    cell->SetFruit(kinds.empty() ? 0 : kinds[RandomUtil::GetValue(int(kinds.size()) - 1)]);
    // Counts cells made since the last `Clear`; removals don't lower it, so the number in each
    // cell's name isn't used twice on one board.
    ++cellCount;
    return cell;
}

// Returns an empty reference when every cell is special already; the three `CreateRandom` methods
// then do nothing.
Ref<FindingFruitGridCell> FindingFruitGrid::PickRandomPlain() const {
    Cells plain;
    for (const Ref<FindingFruitGridCell>& cell : itemsList) {
        if (cell && IsPlain(cell))
            plain.push_back(cell);
    }
    if (plain.empty())
        return {};
    return plain[RandomUtil::GetValue(int(plain.size()) - 1)];
}

void FindingFruitGrid::CreateRandomStar() {
    if (const Ref<FindingFruitGridCell> cell = PickRandomPlain())
        cell->AddStarEffect();
}

void FindingFruitGrid::CreateRandomFlame() {
    if (const Ref<FindingFruitGridCell> cell = PickRandomPlain())
        cell->AddFlameEffect();
}

void FindingFruitGrid::CreateRandomBomb() {
    if (const Ref<FindingFruitGridCell> cell = PickRandomPlain())
        cell->SetBomb();
}

void FindingFruitGrid::RefreshCells() {
    // Inactive cells are included because a hidden cell may still be waiting to be removed, and
    // `OnFrame` must see it to keep the board locked.
    itemsList = GetObject()->GetComponentsInChildren<FindingFruitGridCell>(Search::WithInactive);
    std::erase_if(itemsList,
                  [](const Ref<FindingFruitGridCell>& cell) { return cell->IsDoomed(); });
}

void FindingFruitGrid::SetCellsInteractable(bool value) {
    // Kept on the grid as well as on the cells, so that refills made while the board is locked
    // start out locked too.
    isInteractable = value;
    for (const Ref<FindingFruitGridCell>& cell : itemsList) {
        if (cell)
            cell->isInteractable = value;
    }
}

void FindingFruitGrid::SetVisible(bool value) {
    GetObject()->SetActive(value);
}

void FindingFruitGrid::SetAnimatedOut() {
    GetObject()->SetLocalPosition(originPosition - Vector3{0, AnimatedOutDrop, 0});
    // Drops motions still running on the grid, such as an unfinished `AnimateIn`, which would
    // otherwise pull it back into view.
    GetObject()->GetOrAddComponent<MotionManager>()->Remove(MotionTarget(GetObject()));
}

void FindingFruitGrid::AnimateIn() {
    GetObject()->SetLocalPosition(originPosition - Vector3{0, AnimateInDrop, 0});
    GetObject()->GetOrAddComponent<MotionManager>()->Add(MakeMotion<PositionMotion>(
        {AnimateInSeconds, Back::easeOut}, originPosition, GetObject(), true));
}

// Drops the cells in one by one and calls `onComplete` once, when the last has landed. With no
// cells there is no landing and so no call.
void FindingFruitGrid::AnimateIn(float startDelay, Action<> onComplete) {
    Cells cells = GetObject()->GetComponentsInChildren<FindingFruitGridCell>(Search::WithInactive);
    // Cells of the board before a `Create` stay children until the end of the frame.
    std::erase_if(cells, [](const Ref<FindingFruitGridCell>& cell) { return cell->IsDoomed(); });
    // Shared by the callbacks of all the cells, which run after this method has returned. The
    // total is taken after doomed cells are dropped; counting them would set a number that the
    // landings never reach.
    const auto landed = std::make_shared<int>(0);
    const int total = int(cells.size());
    for (const Ref<FindingFruitGridCell>& cell : cells) {
        cell->SetVisible(false);
        const Ref<SceneObject> object = cell->GetObject();
        object->SetLocalPosition(object->GetLocalPosition() + Vector3{0, CellDropHeight, 0});
        // The bottom left cell goes first, then the wave moves right and up. A cell one column to
        // the right and two rows up from it waits 0.02 + 2 * 0.1 = 0.22 seconds on top of
        // `startDelay`.
        const float delay = float(gridBounds.column + cell->coord.column) * ColumnStagger +
                            float(gridBounds.row - cell->coord.row) * RowStagger + startDelay;
        const auto move =
            cell->MoveTo(cell->coord, CellDropSeconds, delay, {this, [landed, total, onComplete] {
                                                                   if (++*landed == total)
                                                                       onComplete();
                                                               }});
        // Shown only when its own move starts; otherwise the cell would hang above its place
        // during the delay.
        move->onStart = {cell, [cell] { cell->SetVisible(true); }};
    }
}

// A cell that is being destroyed counts as no selection, so callers don't act on a reference to a
// dying cell. The index must be 0 or 1.
bool FindingFruitGrid::HasSelectionAt(int index) const {
    return selection.at(index) && !selection.at(index)->IsDoomed();
}

Ref<FindingFruitGridCell> FindingFruitGrid::GetSelectionAt(int index) const {
    return HasSelectionAt(index) ? selection.at(index) : Ref<FindingFruitGridCell>();
}

int FindingFruitGrid::SelectionCount() const {
    return int(HasSelectionAt(0)) + int(HasSelectionAt(1));
}

// Puts a cell in a slot and takes the highlight off the one it replaces. The cell must not be null
// unless the slot is empty as well; to empty a slot, use `ClearSelectionAt`.
void FindingFruitGrid::SetSelectionAt(int index, Ref<FindingFruitGridCell> cell) {
    if (selection.at(index) == cell)
        return;
    ClearSelectionAt(index);
    cell->SetSelected(true);
    selection.at(index) = cell;
}

void FindingFruitGrid::ClearSelectionAt(int index) {
    if (HasSelectionAt(index))
        selection.at(index)->SetSelected(false);
    // Emptied even if the highlight was not touched, so a reference to a doomed cell isn't kept.
    selection.at(index) = {};
}

void FindingFruitGrid::ClearSelection() {
    ClearSelectionAt(0);
    ClearSelectionAt(1);
}

// Fills the first slot if it is free, otherwise the second, replacing what was there. A true
// result means that `SwapSelection` has a pair to work on.
bool FindingFruitGrid::SetNextSelection(Ref<FindingFruitGridCell> cell) {
    SetSelectionAt(HasSelectionAt(0) ? 1 : 0, cell);
    return HasSelection();
}

// Any cell may come first; the second has to be a valid neighbour of the first.
bool FindingFruitGrid::CanAddToSelection(GridCoord coord) const {
    if (!HasSelectionAt(0))
        return true;
    return IsValidCell(coord, itemsMap) && IsAdjacent(coord, selection[0]->coord);
}

void FindingFruitGrid::SwapSelection() {
    if (!HasSelection())
        return;
    const Ref<FindingFruitGridCell> first = selection[0];
    const Ref<FindingFruitGridCell> second = selection[1];
    PerformSwapForward(first, second);
    ClearSelection();
}

// Exchanges a pair that is still selected when a cell is removed. The selection is cleared before
// the move starts, so the `RemoveCell` calls for the other cells of the same match find no pair
// and return at once.
void FindingFruitGrid::SwapBackSelection() {
    if (!HasSelection())
        return;
    Log::Info("SwapBackSelection");
    isSwapping = true;
    const Ref<FindingFruitGridCell> first = selection[0];
    const Ref<FindingFruitGridCell> second = selection[1];
    ClearSelection();
    PerformSwapBack(second, first);
}

// Moves the two cells on screen only; their coordinates stay as they were until `SwapCellCoords`.
// Both moves take the same time without delay, so a callback on the second one is enough for the
// pair.
void FindingFruitGrid::MoveCellPositions(Ref<FindingFruitGridCell> fromCell,
                                         Ref<FindingFruitGridCell> toCell, Action<> onComplete) {
    fromCell->MoveTo(toCell->coord, SwapSeconds);
    toCell->MoveTo(fromCell->coord, SwapSeconds, 0, std::move(onComplete));
}

void FindingFruitGrid::SwapCellCoords(Ref<FindingFruitGridCell> fromCell,
                                      Ref<FindingFruitGridCell> toCell) {
    // After the exchange each cell is written over the other's old entry, so no stale entry is
    // left and nothing needs clearing.
    std::swap(fromCell->coord, toCell->coord);
    UpdateCell(fromCell, itemsMap);
    UpdateCell(toCell, itemsMap);
}

void FindingFruitGrid::PerformSwapForward(Ref<FindingFruitGridCell> fromCell,
                                          Ref<FindingFruitGridCell> toCell) {
    // Holds off the unlock in `OnFrame`, as swapping cells are neither dropping nor removing and
    // the board would look settled.
    isSwapping = true;
    CellChangeStarted();
    if (fromCell->isHelpHighlighted || toCell->isHelpHighlighted)
        RemoveHelp();
    MoveCellPositions(fromCell, toCell, {this, [this, fromCell, toCell] {
                                             // Cleared in the same callback that calls
                                             // `OnSwapped`, which starts a removal, a rainbow or a
                                             // swing back. The frame check can't run in between
                                             // and unlock the board too early.
                                             isSwapping = false;
                                             SwapCellCoords(fromCell, toCell);
                                             OnSwapped(fromCell, toCell);
                                         }});
}

void FindingFruitGrid::PerformSwapBack(Ref<FindingFruitGridCell> fromCell,
                                       Ref<FindingFruitGridCell> toCell, Action<> onComplete) {
    isSwapping = true;
    CellChangeStarted();
    MoveCellPositions(toCell, fromCell, {this, [this, fromCell, toCell, onComplete] {
                                             isSwapping = false;
                                             SwapCellCoords(toCell, fromCell);
                                             onComplete();
                                         }});
}

// Returns a pair that made no match. `onMatchFailed` waits until both cells are home and their
// coordinates are restored.
void FindingFruitGrid::SwingBack(Ref<FindingFruitGridCell> fromCell,
                                 Ref<FindingFruitGridCell> toCell) {
    PlaySound(FruitAudioNames::NO_MATCH);
    PerformSwapBack(toCell, fromCell, {this, [this] { onMatchFailed(); }});
    ClearSelection();
}

// Decides what a finished swap leads to; the coordinates are already exchanged, so matches are
// looked up at the new places. Two bombs together simply swing back.
void FindingFruitGrid::OnSwapped(Ref<FindingFruitGridCell> fromCell,
                                 Ref<FindingFruitGridCell> toCell) {
    if (fromCell->IsBomb() && !toCell->IsBomb()) {
        ActivateRainbow(fromCell, toCell);
        return;
    }
    if (fromCell->IsBomb() && toCell->IsBomb()) {
        SwingBack(fromCell, toCell);
        return;
    }
    MatchResultInfo fromInfo;
    MatchResultInfo toInfo;
    // Both matches are read before either result is applied, because `CheckMatchResults` can turn
    // a target into a special and so change the board that the second lookup would see.
    const bool matched = PerformCellCheck(fromCell, toCell, fromInfo, toInfo);
    const Cells fromCells = CheckMatchResults(fromInfo);
    const Cells toCells = CheckMatchResults(toInfo);
    if (matched)
        PlaySound(FruitAudioNames::MATCH_CREATED);
    if (fromCells.empty() && toCells.empty()) {
        SwingBack(fromCell, toCell);
        return;
    }
    RemoveHelp();
    // The count leaves out a target that stays on the board as a new special, since
    // `CheckMatchResults` doesn't list it.
    onCellsMatched(int(fromCells.size() + toCells.size()));
    QueryRemoveCells(fromCells, 0);
    QueryRemoveCells(toCells, 0);
    onMatchCreated();
    ClearSelection();
}

bool FindingFruitGrid::PerformCellCheck(const Ref<FindingFruitGridCell>& fromCell,
                                        const Ref<FindingFruitGridCell>& toCell,
                                        MatchResultInfo& fromMatchInfo,
                                        MatchResultInfo& toMatchInfo) const {
    // Both calls are made before the results are joined; a direct `||` would skip the second after
    // a hit and leave its info unfilled.
    const bool fromMatches = HasMatches(fromCell, itemsMap, fromMatchInfo);
    const bool toMatches = HasMatches(toCell, itemsMap, toMatchInfo);
    return fromMatches || toMatches;
}

// Returns the cells to remove and, for a larger match, turns the target into a special that stays.
// It changes the board and plays a sound, so call it once per match. No match gives an empty list.
Cells FindingFruitGrid::CheckMatchResults(const MatchResultInfo& info) {
    if (!info.HasMatches() || !info.target)
        return {};
    Cells removed;
    if (info.HasRowMatch())
        removed = info.RowCells();
    if (info.HasColumnMatch()) {
        const Cells column = info.ColumnCells();
        removed.insert(removed.end(), column.begin(), column.end());
    }
    FindingFruitGridCell& target = *info.target;
    // The order of the tests settles overlaps. A length of 4 makes a bomb even if the other
    // direction matches too; a row of 3 with a column of 2 makes a star, not a flame; a lone row
    // of 3 makes a flame. A lone row of 2 makes nothing, and the target is removed with the rest.
    if (info.MaxMatchLength() > 3) {
        target.SetBomb();
        PlaySound(FruitAudioNames::RAINBOW_BOMB_APPEAR);
    } else if (info.HasRowMatch() && info.HasColumnMatch()) {
        target.AddStarEffect();
        PlaySound(FruitAudioNames::STAR_APPEAR);
    } else if (info.MaxMatchLength() == 3) {
        target.AddFlameEffect();
        PlaySound(FruitAudioNames::FLAME_APPEAR);
    } else {
        removed.push_back(info.target);
    }
    return removed;
}

// Clears every cell with the same content as `toCell`, once the lightning has played. The targets
// are fixed at the start, and other bombs are left out.
void FindingFruitGrid::ActivateRainbow(Ref<FindingFruitGridCell> bomb,
                                       Ref<FindingFruitGridCell> toCell) {
    RemoveHelp();
    // Keeps the board locked while the lightning plays, when no cell is dropping or removing yet.
    // It is lowered only after the removals have been asked for, so the lock passes from one to
    // the other.
    ++specialActiveCount;
    ++bombsActivated;
    Cells targets = GetContentCells(toCell->ContentId(), itemsMap);
    std::erase_if(targets, [](const Ref<FindingFruitGridCell>& cell) { return cell->IsBomb(); });
    AddLightningChargeEffect(bomb, targets,
                             {this, [this, bomb, targets] {
                                  Cells removed = targets;
                                  removed.push_back(bomb);
                                  AddRainbowBlastEffect(bomb->GetObject()->GetPosition());
                                  bomb->SetVisible(false);
                                  for (const Ref<FindingFruitGridCell>& target : targets) {
                                      target->SetVisible(false);
                                      AddRainbowExplosionEffect(target->GetObject()->GetPosition());
                                  }
                                  // The bomb counts too: with six targets, seven cells are
                                  // reported.
                                  onCellsMatched(int(removed.size()));
                                  QueryRemoveCells(removed, 0);
                                  --specialActiveCount;
                                  onMatchCreated();
                              }});
    ClearSelection();
}

void FindingFruitGrid::AddLightningChargeEffect(Ref<FindingFruitGridCell> bombCell,
                                                Cells targetCells, Action<> onComplete) {
    const auto charge =
        Instantiate<LightningChargeEffect>(RainbowLightningChargeEffect, contentsTransform);
    charge->centerCell = bombCell;
    charge->connectedCells = targetCells;
    if (overlayObject)
        overlayObject->SetActive(true);
    if (bombCell->content)
        bombCell->content->SetForegroundLayer();
    for (const Ref<FindingFruitGridCell>& target : targetCells) {
        if (target->content)
            target->content->SetForegroundLayer();
    }
    // Closes the effect before passing on the call, so the overlay is gone by the time the
    // caller's blast and removals begin.
    charge->onComplete = {this, [this, charge, onComplete] {
                              if (overlayObject)
                                  overlayObject->SetActive(false);
                              charge->Shutdown();
                              Destroy(charge->GetObject());
                              onComplete();
                          }};
    // Comes last, so that the effect starts with its cells and its callback in place.
    charge->Startup();
}

// Looks for a match around a cell that has just landed, which is how chains of matches go on
// without the player. If there is none, both events are still raised, with a count of 0. Bombs are
// skipped; they act through a swap.
void FindingFruitGrid::CheckCell(Ref<FindingFruitGridCell> cell) {
    if (cell->isRemoving || cell->IsBomb())
        return;
    MatchResultInfo info;
    HasMatches(cell, itemsMap, info);
    const Cells removed = CheckMatchResults(info);
    QueryRemoveCells(removed, 0);
    onCellsMatched(int(removed.size()));
    onMatchCreated();
}

void FindingFruitGrid::QueryRemoveCells(const Cells& cells, float startDelay) {
    for (const Ref<FindingFruitGridCell>& cell : cells)
        QueryRemoveCell(cell, startDelay);
}

// The way in for removals: it picks the flame, star or plain course. Cells already going are
// skipped, so a cell listed in two matches or caught by two blasts is removed once and brings one
// refill. Flames and stars call back here for the cells they hit, so one special can set off
// another.
void FindingFruitGrid::QueryRemoveCell(Ref<FindingFruitGridCell> cell, float startDelay,
                                       Action<> onStarted) {
    if (!cell || cell->isRemoving)
        return;
    if (cell->HasFlameEffect()) {
        RemoveFlame(cell, startDelay, std::move(onStarted));
        return;
    }
    if (cell->HasStarEffect()) {
        RemoveStar(cell, startDelay, std::move(onStarted));
        return;
    }
    PlaySound(FruitAudioNames::MATCH_ITEM, MatchItemVolume, Hub::SoundChance::Range(0.8f, 1.2f));
    RemoveCell(cell, startDelay, std::move(onStarted));
}

void FindingFruitGrid::RemoveFlame(Ref<FindingFruitGridCell> cell, float startDelay,
                                   Action<> onStarted) {
    // Read now, because the blast is shown from a callback that can run after the delay.
    const Vector3 where = cell->GetObject()->GetPosition();
    // The flame's own removal starts before its neighbours are asked. A neighbouring flame then
    // finds it already going and doesn't send the blast back, which would never end.
    RemoveCell(cell, startDelay, {this, [this, where, onStarted] {
                                      onStarted();
                                      AddFlameBlastEffect(where);
                                  }});
    for (const Ref<FindingFruitGridCell>& near :
         Reached(GetAreaCells(cell->coord, {1, 1}, itemsMap), cell)) {
        // Checked again although `Reached` filtered the list: an earlier neighbour in this loop
        // may itself be a special whose blast has since taken this cell.
        if (near->isRemoving)
            continue;
        AddFlameExplodeEffect(near->GetObject()->GetPosition());
        near->SetVisible(false);
        QueryRemoveCell(near, startDelay + FlameAreaDelay + Random::Range(0.f, FlameAreaDelay));
    }
}

// Clears the star's row and column outwards from the star. The cells are listed before any removal
// starts, so the refill that `RemoveCell` makes for the star can't be among them.
void FindingFruitGrid::RemoveStar(Ref<FindingFruitGridCell> cell, float startDelay,
                                  Action<> onStarted) {
    const GridCoord at = cell->coord;
    const Cells row = Reached(GetRowCells(at.row, itemsMap), cell);
    const Cells column = Reached(GetColumnCells(at.column, itemsMap), cell);
    Cells right, left, below, above;
    for (const Ref<FindingFruitGridCell>& each : row)
        (each->coord.column > at.column ? right : left).push_back(each);
    for (const Ref<FindingFruitGridCell>& each : column)
        (each->coord.row > at.row ? below : above).push_back(each);
    // Sorted by distance, because a cell's place in the list sets its delay in the sweep.
    const auto nearest = [at](Cells& side) {
        std::ranges::sort(side, {}, [at](const Ref<FindingFruitGridCell>& each) {
            return DistanceBetween(each->coord, at);
        });
    };
    nearest(right);
    nearest(left);
    nearest(below);
    nearest(above);
    RemoveCell(cell, startDelay, std::move(onStarted));
    const Vector3 where = cell->GetObject()->GetPosition();
    AddStarExplodeEffect(where);
    cell->SetVisible(false);
    // The rockets are only for show; the cells are removed by the sweeps below, on their own
    // timing.
    for (const Vector3 direction :
         {Vector3{0, 1, 0}, Vector3{0, -1, 0}, Vector3{-1, 0, 0}, Vector3{1, 0, 0}})
        AddStarProjectile(where, where + direction * StarRocketReach);
    // Clears one side, nearest cell first. The third cell to the right starts after 0.1 + 2 * 0.05
    // = 0.2 seconds, the third on another side after 0.1 + 2 * 0.1 = 0.3. Each cell stays visible
    // until its turn, unlike a flame's neighbours, which are hidden at once.
    const auto sweep = [this](const Cells& side, float step) {
        for (int i = 0; i < int(side.size()); ++i) {
            const Ref<FindingFruitGridCell> each = side[i];
            QueryRemoveCell(each, StarFirstDelay + step * float(i),
                            {this, [this, each] {
                                 AddStarExplodeEffect(each->GetObject()->GetPosition());
                                 each->SetVisible(false);
                             }});
        }
    };
    sweep(right, StarStepRight);
    sweep(left, StarStep);
    sweep(below, StarStep);
    sweep(above, StarStep);
}

// Starts the removal of one cell and makes its refill straight away, so each column gets back as
// many cells as it loses.
void FindingFruitGrid::RemoveCell(Ref<FindingFruitGridCell> cell, float startDelay,
                                  Action<> onStarted) {
    if (cell->isRemoving)
        return;
    if (cell->isHelpHighlighted)
        RemoveHelp();
    SwapBackSelection();
    // Before `AddCell`, so that the refill takes over the locked state and can't be picked while
    // the board is moving.
    CellChangeStarted();
    const int column = cell->coord.column;
    // Several removals in one column put their refills at the same spawn coordinate, where they
    // overwrite each other in the map. The callback holds its own reference, so none is lost.
    const Ref<FindingFruitGridCell> newCell = AddCell({column, GameConstants::spawnRow});
    const GridCoord coord = cell->coord;
    cell->Remove(startDelay, std::move(onStarted), {this, [this, cell, column, newCell] {
                                                        // Uses the coordinate at the end of the removal, not
                                                        // at the start. If rows 2 and 3 of a column are both
                                                        // going and row 3 finishes first, the other cell is
                                                        // moved to row 3 in the meantime, and that is where
                                                        // its hole will be.
                                                        OnRemoved(cell->coord, column, newCell);
                                                    }});
    (void)coord;
}

// Closes the hole by moving everything above it down one row, working upwards so that each target
// place has just been vacated. With `gridBounds.row` 2 and a hole at row 0, row -1 goes to 0, row
// -2 to -1, and the refill takes row -2.
void FindingFruitGrid::OnRemoved(GridCoord coord, int column, Ref<FindingFruitGridCell> newCell) {
    ClearCell(coord, itemsMap);
    GridCoord at = coord;
    while (true) {
        const GridCoord above{column, at.row - 1};
        if (!IsValidCell(above, itemsMap))
            break;
        const Ref<FindingFruitGridCell> falling = GetCell(above, itemsMap);
        // Takes out the old entry while the cell still has its old coordinate; `DropCell` then
        // files it one row lower.
        ClearCell(falling, itemsMap);
        DropCell(falling, {column, at.row});
        at = above;
    }
    DropCell(newCell, {column, -gridBounds.row});
    // Drops the removed cell from `itemsList` if it is doomed by now and takes in the refill, so
    // `OnFrame` watches the cells that are really there.
    RefreshCells();
}

// Gives the cell its new place in the map at once and lets the picture follow, so later lookups in
// the same column already see the new order.
void FindingFruitGrid::DropCell(Ref<FindingFruitGridCell> cell, GridCoord targetCoord) {
    if (cell->isHelpHighlighted)
        RemoveHelp();
    cell->coord = targetCoord;
    UpdateCell(cell, itemsMap);
    CellChangeStarted();
    // A cell on its way out only has its coordinate moved, which its own `OnRemoved` needs later;
    // it neither falls nor looks for matches.
    if (cell->isRemoving)
        return;
    cell->Drop(GetPosition(targetCoord), 0, {this, [this, cell] { CheckCell(cell); }});
}

// Locks the board on the first call and ignores the rest, so listeners hear one start for a whole
// chain of matches.
void FindingFruitGrid::CellChangeStarted() {
    if (isLocked)
        return;
    isLocked = true;
    SetCellsInteractable(false);
    onCellChangeStarted();
}

void FindingFruitGrid::CellChangeEnded() {
    if (!isLocked)
        return;
    isLocked = false;
    // Done before the event, so a listener that wants the board to stay closed can switch it off
    // again and have the last word.
    SetCellsInteractable(true);
    onCellChangeEnded();
}

// Looks for a settled board every frame instead of counting callbacks, so chains of any length end
// in a single unlock.
void FindingFruitGrid::OnFrame() {
    if (!isLocked || isSwapping || specialActiveCount >= 1)
        return;
    for (const Ref<FindingFruitGridCell>& cell : itemsList) {
        if (cell && (cell->isDropping || cell->isRemoving))
            return;
    }
    CellChangeEnded();
}

bool FindingFruitGrid::IsShowingHelp() const {
    return bool(CurrentHelpCell());
}

Ref<FindingFruitGridCell> FindingFruitGrid::CurrentHelpCell() const {
    for (const Ref<FindingFruitGridCell>& cell :
         GetObject()->GetComponentsInChildren<FindingFruitGridCell>(Search::WithInactive)) {
        if (cell->isHelpHighlighted)
            return cell;
    }
    return {};
}

// Highlights a cell that takes part in a possible swap. It does nothing while a hint is showing,
// which keeps the hint to one cell, or when no swap would match.
void FindingFruitGrid::ShowHelp() {
    if (IsShowingHelp())
        return;
    Ref<FindingFruitGridCell> cell;
    if (GetCellSwapMatch(cell)) {
        cell->SetHelpHighlighted(true);
        cell->Bounce();
    }
}

void FindingFruitGrid::RemoveHelp() {
    if (const Ref<FindingFruitGridCell> cell = CurrentHelpCell())
        cell->SetHelpHighlighted(false);
}

void FindingFruitGrid::RefreshHelp() {
    // Has to go first, as `ShowHelp` returns early while a cell is still highlighted.
    RemoveHelp();
    ShowHelp();
}

// Picks one of the possible swaps at random. False means the board has no swap left that makes a
// match, and `cell` is then empty.
bool FindingFruitGrid::GetCellSwapMatch(Ref<FindingFruitGridCell>& cell) const {
    const Cells options = GetCellSwapMatchOptions(itemsMap);
    if (options.empty()) {
        cell = {};
        return false;
    }
    cell = options[RandomUtil::GetValue(int(options.size()) - 1)];
    return true;
}

bool FindingFruitGrid::GetCellSwapMatchInfo(Ref<FindingFruitGridCell>& cellA,
                                            Ref<FindingFruitGridCell>& cellB) const {
    const std::vector<SwapMatchResultInfo> options = GetCellSwapMatchInfoOptions(itemsMap);
    if (options.empty()) {
        cellA = {};
        cellB = {};
        return false;
    }
    const SwapMatchResultInfo& pick = options[RandomUtil::GetValue(int(options.size()) - 1)];
    cellA = pick.cellA;
    cellB = pick.cellB;
    return true;
}

// Places an effect at a world position under the contents, so `Clear` removes it along with the
// cells. Without a template it returns an empty reference.
Ref<SceneObject> FindingFruitGrid::AddEffect(Ref<Template> effect, Vector3 position) {
    if (!effect)
        return {};
    const Ref<SceneObject> made = Instantiate(effect, contentsTransform);
    made->SetPosition(position);
    return made;
}

void FindingFruitGrid::AddFlameExplodeEffect(Vector3 position) {
    AddEffect(FlameExplodeTemplate, position);
}

void FindingFruitGrid::AddFlameBlastEffect(Vector3 position) {
    AddEffect(FlameBlastTemplate, position);
    PlaySound(FruitAudioNames::FLAME_BLAST);
}

void FindingFruitGrid::AddStarProjectile(Vector3 start, Vector3 end) {
    if (StarProjectileTemplate) {
        const auto rocket = Instantiate<StarProjectile>(StarProjectileTemplate, contentsTransform);
        // The points come in as world positions and are turned into the local space of the
        // rocket's parent.
        rocket->SetPoints(contentsTransform->InverseTransformPoint(start),
                          contentsTransform->InverseTransformPoint(end));
    }
    PlaySound(FruitAudioNames::STAR_ROCKET_FIRE);
}

void FindingFruitGrid::AddStarExplodeEffect(Vector3 position) {
    AddEffect(StarExplodeTemplate, position);
}

void FindingFruitGrid::AddRainbowBombAppearEffect(Vector3 position) {
    AddEffect(RainbowAppearTemplate, position);
}

void FindingFruitGrid::AddRainbowExplosionEffect(Vector3 position) {
    AddEffect(RainbowExplodeTemplate, position);
}

// Shows the blast and, if the main camera has a ripple, starts that from the same spot. The ripple
// works on the screen, hence the conversion; without a camera or ripple only the blast is shown.
void FindingFruitGrid::AddRainbowBlastEffect(Vector3 position) {
    AddEffect(RainbowBlastTemplate, position);
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    if (const Ref<Hub::RipplePostProcessor> ripple =
            camera->GetComponent<Hub::RipplePostProcessor>()) {
        const Vector3 screen = camera->WorldToScreenPoint(position);
        ripple->centerX = screen.x;
        ripple->centerY = screen.y;
        ripple->amount = ripple->maxAmount;
        ripple->SetEnabled(true);
    }
}

}
