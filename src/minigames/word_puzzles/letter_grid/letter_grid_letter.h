/*
 * Describes one tile to the rest of the grid: its letter, its cell, where it is now and where it
 * is sliding to, and the links around it. The manager judges whether two tiles touch from the
 * column and row kept here, not from screen positions, so a tile may still be sliding while its
 * cell is already the new one.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer/pointer_event.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}

namespace WordPuzzles {

using namespace Lumtree;

class LetterGridManager;

/// One tile of the letter grid. It joins the traced word when the pointer presses or enters it.
class LetterGridLetter : public Behaviour, public PressHandler, public HoverHandler {
public:
    // Runs anticlockwise from the right in steps of 45 degrees, so the opposite of a direction is
    // four places on, modulo 8: TopRight is 1 and BottomLeft is 5.
    enum class ConnectorDirection {
        Right,
        TopRight,
        Top,
        TopLeft,
        Left,
        BottomLeft,
        Bottom,
        BottomRight,
    };

    /// By direction. A link between two tiles is one object, which both refer to.
    using Connectors = std::array<Ref<SceneObject>, 8>;

    static bool AlmostEquals(Vector2 a, Vector2 b, float limit);

    void Initialise(Ref<LetterGridManager> manager, char letter, Vector2 position, int column,
                    int row);
    // Must follow each change of cell, or distant tiles would count as neighbours.
    void ResetIndices(int column, int row);

    char GetLetter() const { return m_Letter; }
    int GetColumnPosition() const { return m_ColumnPosition; }
    int GetRowPosition() const { return m_RowPosition; }
    // The place on screen now, which differs from the goal during a slide. Score effects start
    // from here.
    Vector2 GetPosition() const { return GetRect()->GetAnchoredPosition(); }
    Vector2 GetGoalPosition() const { return m_GoalPosition; }
    /// Starts the slide there.
    void SetGoalPosition(Vector2 goal);

    bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool selected);
    void HighlightLetter(bool on);

    Ref<SceneObject> GetConnector(ConnectorDirection direction) const;
    void SetConnectors(const Connectors& connectors) { m_Connectors = connectors; }
    void HighlightDirection(ConnectorDirection direction);
    void ClearDirectionHighlights();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;

private:
    void OnFrame() override;
    void ShowLetter(bool isPaused);

    Ref<Image> m_Image;
    Ref<Sprite> m_NormalSprite;
    Ref<Sprite> m_HighlightedSprite;
    /// Canvas units a second.
    float m_MoveSpeed = 250;

    Ref<LetterGridManager> m_Manager;
    Ref<Text> m_DisplayText;
    Connectors m_Connectors;
    char m_Letter = ' ';
    int m_ColumnPosition = 0;
    int m_RowPosition = 0;
    bool m_isSelected = false;
    bool m_isMoving = false;
    Vector2 m_GoalPosition;

    LUM_TYPE(LetterGridLetter)
};

}
