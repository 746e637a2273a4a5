// The tiles of the letter grid and the links between them.

#include "minigames/word_puzzles/letter_grid/letter_grid_manager.h"

namespace WordPuzzles {
namespace {

/// A direction in which a cell owns its link. The opposite direction is four further on.
struct OwnedLink {
    int columnStep;
    int rowStep;
    /// Counter-clockwise degrees from the template, which points up.
    float turn;
    /// In units of the connector offset.
    float shift;
};

// Runs counter-clockwise from the right in steps of 45 degrees. The index is also the tile's
// connector slot, so the order must agree with ConnectorDirection.
constexpr std::array<OwnedLink, 4> OwnedLinks{{
    {1, 0, -90, 0},
    {1, 1, -45, 1},
    {0, 1, 0, 0},
    {-1, 1, 45, -1},
}};

}

// Columns come first in m_Letters. An index outside the board throws instead of reading past the
// end.
Ref<LetterGridLetter> LetterGridManager::GetLetter(int column, int row) const {
    return m_Letters.at(column).at(row);
}

char LetterGridManager::GetRandomCharacter() const {
    return Random::Pick(m_PossibleCharacters);
}

// Gives the tile's lower corner, not its middle. With a width of 100 and a padding of 10, column 2
// starts 220 after the offset.
Vector2 LetterGridManager::GetTilePosition(int column, int row) const {
    return {m_StartingOffsetX + column * (m_LetterWidth + m_PaddingX),
            m_StartingOffsetY + row * (m_LetterHeight + m_PaddingY)};
}

// Collects the cell's own four links, then the four that neighbours own toward it. For cell (2,
// 3), link 1 is owned by (1, 2), whose up-right link becomes slot 5 here, down-left.
LetterGridLetter::Connectors LetterGridManager::GetConnectorsOf(int column, int row) const {
    LetterGridLetter::Connectors connectors;
    for (size_t link = 0; link < OwnedLinks.size(); ++link) {
        connectors[link] = m_Connectors[column][row][link];
        const int ownerColumn = column - OwnedLinks[link].columnStep;
        const int ownerRow = row - OwnedLinks[link].rowStep;
        // Columns are checked on both sides because one step is -1. Rows never step down, so the
        // owner's row cannot pass the top. Slots without an owner stay empty, which tiles have to
        // allow for.
        if (ownerColumn >= 0 && ownerColumn < NUM_COLUMNS && ownerRow >= 0)
            connectors[link + OwnedLinks.size()] = m_Connectors[ownerColumn][ownerRow][link];
    }
    return connectors;
}

LetterGridManager::CellConnectors LetterGridManager::SpawnConnectors(int column, int row) {
    const Vector2 middle =
        GetTilePosition(column, row) + Vector2(m_LetterWidth / 2, m_LetterHeight / 2);
    CellConnectors connectors;
    for (size_t link = 0; link < OwnedLinks.size(); ++link) {
        const Ref<SceneObject> connector = Instantiate(m_ConnectorTemplate, m_LetterParent);
        const Vector2 shift(OwnedLinks[link].shift * m_ConnectorOffset, 0);
        connector->GetRect()->SetAnchoredPosition(middle + shift);
        connector->SetLocalEulerAngles({0, 0, OwnedLinks[link].turn});
        connector->SetActive(false);
        connectors[link] = connector;
    }
    return connectors;
}

// Expects empty containers, as DestroyBoard leaves them, because rows are appended to whatever is
// there.
void LetterGridManager::SpawnTemplates() {
    // All connectors come first, so that they are drawn behind the tiles.
    m_Connectors.resize(NUM_COLUMNS);
    for (int column = 0; column < NUM_COLUMNS; ++column) {
        for (int row = 0; row < NUM_ROWS; ++row)
            m_Connectors[column].push_back(SpawnConnectors(column, row));
    }
    // Tiles read the connectors of neighbouring columns on both sides, so the whole of
    // m_Connectors must be filled by now.
    m_Letters.resize(NUM_COLUMNS);
    for (int column = 0; column < NUM_COLUMNS; ++column) {
        for (int row = 0; row < NUM_ROWS; ++row)
            AddTemplateToColumn(column);
    }
    for (int made = 0; made < LETTERGRID_SCORE_POOL_COUNT; ++made) {
        m_PointTextEffects.push_back(
            Instantiate<LetterGridScoreEffect>(m_ScoreEffectTemplate, m_EffectParent));
    }
}

void LetterGridManager::DestroyBoard() {
    // The exchange empties the member first, so it never holds tiles that are already destroyed.
    for (const auto& column : std::exchange(m_Letters, {})) {
        for (const Ref<LetterGridLetter>& tile : column)
            Destroy(tile->GetObject());
    }
    for (const auto& column : std::exchange(m_Connectors, {})) {
        for (const CellConnectors& cell : column) {
            for (const Ref<SceneObject>& connector : cell)
                Destroy(connector);
        }
    }
    for (const Ref<LetterGridScoreEffect>& effect : std::exchange(m_PointTextEffects, {}))
        Destroy(effect->GetObject());
}

// Puts the tile on top of its column. The column must hold fewer than NUM_ROWS tiles, since the
// row also indexes m_Connectors.
void LetterGridManager::AddTemplateToColumn(int column) {
    const int row = int(m_Letters[column].size());
    const auto tile = Instantiate<LetterGridLetter>(m_LetterTemplate, m_LetterParent);
    tile->SetConnectors(GetConnectorsOf(column, row));
    tile->Initialise(this, GetRandomCharacter(), GetTilePosition(column, row), column, row);
    m_Letters[column].push_back(tile);
}

void LetterGridManager::RemoveSelectedLetters() {
    // All selected tiles leave before any new one is made. Two taken from a column of six leave
    // four, so the new ones start in rows 4 and 5 instead of both in row 5.
    for (const Ref<LetterGridLetter>& tile : m_SelectedLetters)
        std::erase(m_Letters[tile->GetColumnPosition()], tile);
    for (const Ref<LetterGridLetter>& tile : m_SelectedLetters)
        AddTemplateToColumn(tile->GetColumnPosition());
    ResetLetterPositionsAndIndices();
}

// Needs full columns. Connectors belong to cells, not tiles, so a tile that drops from row 4 to
// row 2 gets those of its new cell and slides down to it.
void LetterGridManager::ResetLetterPositionsAndIndices() {
    for (int column = 0; column < NUM_COLUMNS; ++column) {
        for (int row = 0; row < NUM_ROWS; ++row) {
            const Ref<LetterGridLetter> tile = m_Letters[column][row];
            tile->SetConnectors(GetConnectorsOf(column, row));
            tile->SetGoalPosition(GetTilePosition(column, row));
            tile->ResetIndices(column, row);
        }
    }
}

}
