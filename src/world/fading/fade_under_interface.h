#pragma once

#include "engine/engine.h"

#include <span>

namespace Engine {
class Camera;
class CanvasGroup;
class Graphic;
class Text;
struct ShownGraphic;
}

namespace World {

/// Fades a name that stands in the world, such as a portal's, or an icon that floats over a prop,
/// while a piece of the interface drawn in front of it lies over any of it on the screen, and
/// brings it back once it is clear: a child reads the whole name or none of it, never the end that
/// peeks out beside a button. A name also fades while a part of it stands past the screen's edge,
/// as the camera turns, and comes back once the whole of it is in sight; and a name that slides
/// into sight, as a portal's, or a player's name drawn over the world, while the name of a portal
/// nearer the camera, or the plate that that stands on, lies over its letters. Faded, it takes no
/// taps.
/// What comes into sight under the interface does not show first. What covers most of the screen
/// and all of the name, as a popup's backdrop does, puts it behind with the whole world and fades
/// nothing; over a part of it only, such a panel fades it as any piece does. A toast fades none: it
/// finds a place beside them instead (`FindShownRooms`), and where it stays over one, the name is
/// seen to be covered. A name that slides into sight, as a portal's, first moves along its line,
/// inside its own box or as far as its whole width beyond it, its near end at the box's end, until
/// all its letters stand a little within the screen's left and right edges, so that a portal at the
/// end of a row wider than the screen keeps its name while the middle of its picture shows, though
/// seen at a slant by the screen's edge less than half of its board may show then; only a quarter
/// of its width beyond it, its plate with it, where it would meet the box of another such name, as
/// the board of the portal beside it, or that name where it has slid or risen to, with its plate,
/// unless that leaves it short of the screen: then, where it knows how far its board reaches above
/// it, it stands over its board, clear of the other's, rising a little more where the other's
/// stands higher on the screen, and slides as far along there. Where it has a plate of its own, it
/// stands on that wherever its letters leave its box, risen or slid beyond it, as nothing of its
/// board is behind them there, and the plate stands whole in sight with them, its rim reaching as
/// far beyond the letters' farthest place, or, where nothing else leaves it room, over the end of
/// the board beside; where no place leaves it whole in sight, its rim is narrower beside the
/// screen's edge. Only then is it judged by the edge. Where the screen changes its size, each name
/// shows or goes at once, as the rest of the screen is laid out afresh. Where a piece of the
/// interface lies over its letters, such a name slides on, as far as it may, to stand beside the
/// piece, whole and clear of every piece and the other boards, or, where no place beside it leaves
/// it so, to stand over its board clear of it, rather than fade; not while a popup's backdrop is
/// up, behind which the world keeps still.
class FadeUnderInterface : public Behaviour {
public:
    /// A piece of the interface that the names are measured against.
    struct Piece;

    /// Whether the interface lies over the name now, whatever its fade has come to.
    bool IsUnderInterface() const;
    /// Whether it is faded away or on its way out or back: less than wholly shown.
    bool IsFaded() const;
    /// Fades it, as the interface lying over it would but four times as fast, while what places it
    /// holds it so, as a player's name still on its way past another's; let go, it comes back.
    void HoldFaded(bool isHeld) { m_IsHeld = isHeld; }
    /// Where on the screen its letters stand now, with the room round them that the interface
    /// keeps clear of, however faded it is; none while none of them shows.
    std::optional<Rect> FindShownRoom() const;
    /// How many pixels above `foot` a thing of its own, `width` pixels wide across it, may reach
    /// before a piece of the interface drawn in front of it lies over the room it keeps clear, as
    /// an icon floating below a row of buttons; 0 where a piece lies at its foot already, and none
    /// where no piece stands over that part of the screen.
    std::optional<float> FindHeadroom(Vector2 foot, float width) const;
    /// Where on the screen the names stand that `interface`, the interface shown now, leaves in
    /// sight, each with the room round it that the interface keeps clear: what a toast must keep
    /// off. A name that a toast alone lies over counts, as it does not fade under it; one that a
    /// backdrop hides whole, with nothing of it showing through, does not.
    static std::vector<Rect> FindShownRooms(std::span<const ShownGraphic> interface);
    /// Where on the screen the icons that float over props stand now, as those over portals, each
    /// with the room round it that the interface keeps clear, however faded they are, while their
    /// screen shows: what a landmark's label keeps off, rather than hide a way into a game.
    static std::vector<Rect> FindIconRooms();
    /// The same of the names that slide into sight, as the portals' on their boards.
    static std::vector<Rect> FindBoardNameRooms();
    /// Leaves out of `things`, where things in the world stand on the screen, those that a
    /// backdrop of `interface` that nothing shows through hides whole, as it would such a name.
    static void LeaveOutBlottedOut(std::vector<Rect>& things,
                                   std::span<const ShownGraphic> interface);
    /// Where the letters stand in the text's own rect; none where it holds none.
    static std::optional<Rect> FindLetters(const Ref<Text>& text);
    /// Where on the screen its plate stands now, round its letters, while it shows; none while it
    /// does not, as while the name stands on its board.
    std::optional<Rect> FindShownPlate() const;
    /// Takes `follower`, a piece of the interface that floats over it and stands clear above it
    /// wherever it goes, as the icon over a portal does over the portal's name, slid or risen: the
    /// name makes no room for it and does not fade under it, where it stands yet where the name
    /// stood a frame before, as where the name rises to stand over its board.
    void SetFollower(Ref<SceneObject> follower);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Whether one of the pieces lies over that part of the screen, where its letters stand, or
    /// over the margin kept clear round them: where it stood clear in the frame before, over more
    /// than the rim of that margin.
    bool IsUnder(const Rect& name, std::span<const Piece> pieces) const;
    /// The room round a part of it that must be clear: its margin, less the rim that a piece may
    /// graze where it stood clear in the frame before.
    Rect GetHeldRoom(const Rect& name) const;
    /// Whether the piece is drawn by its follower.
    bool IsFollowedBy(const Piece& piece) const;
    /// Whether the piece is drawn by an icon that gives way to what is read over icons.
    static bool GivesWay(const Piece& piece);
    /// Whether, as an icon that gives way, its `shown` parts lie over what is read over icons,
    /// where that shows on the screen now.
    bool LiesOverWhatIsReadOverIcons(std::span<const Rect> shown) const;
    /// Where on the screen all that is read over icons draws, of each that shows any of its
    /// words, in this frame: measured once a frame, for the first icon that asks.
    static std::span<const Rect> FindWhatIsReadOverIcons();
    /// Whether the screen's edge or one of the pieces hides any of it, where it stands on the
    /// screen.
    bool IsHidden(std::span<const Rect> shown, std::span<const Piece> pieces) const;
    /// Whether, as a name that slides into sight or one that fades behind such names, another
    /// name that slides into sight nearer the camera, as the portal's before its own, lies over
    /// its letters where they stand on the screen, with the plate that it stands on: of the two,
    /// the farther is read whole or not at all.
    bool IsUnderANearerName(std::span<const Rect> shown) const;
    /// Whether a backdrop that nothing shows through lies in front of all of it, where it stands
    /// on the screen: it is behind with the rest of the world, and not seen at all.
    bool IsBlottedOut(std::span<const Rect> shown, std::span<const Piece> pieces) const;
    Rect GetRoom(const Rect& name) const;
    /// Where on the screen those switched on that `counts` stand now, as `FindIconRooms` has it.
    static std::vector<Rect> FindRoomsOf(bool (*counts)(const FadeUnderInterface&));
    /// Whether words are among what it is read by, whose letters the screen's edge may cut.
    bool IsReadByWords() const;
    /// Where the letters of each of its words that show, and each picture that it is read by,
    /// stand on the screen; what its graphics draw when it has no words. None while nothing shows.
    std::vector<Rect> FindScreenRects() const;
    Rect FindDrawnRect() const;
    /// Moves the name from its own place along its line, no further than its letters stay inside
    /// its box or stand as far as their whole width beyond it, toward where they stand inside the
    /// screen's left and right edges and clear of the `pieces` of the interface; where no place
    /// leaves it so, it stands in its own and fades there.
    void SlideIntoSight(std::span<const Piece> pieces);
    /// How far along its line, and how far over its place, the name stands best in sight clear of
    /// the boards of the others and their names, given where its `letters` stand in its rect and
    /// the `room` of its box: with its plate round its letters where they stand on it, or, where
    /// `mindsItsPlate` is false, its letters alone; brought within the screen's edges with its
    /// plate where it `showsItsPlate`, and else its letters alone.
    std::pair<float, float> PlaceBesideTheBoards(const Rect& letters, const Rect& room,
                                                 bool mindsItsPlate, bool showsItsPlate) const;
    /// Where over its board, how far along its line and how far over its place, the name stands
    /// best in sight clear of the boards of the others and their names, and of the `pieces` of
    /// the interface where there are any, as `PlaceBesideTheBoards` has it; none where no height
    /// that it may rise to leaves it so.
    std::optional<std::pair<float, float>> RiseOverTheBoard(const Rect& letters, const Rect& room,
                                                            bool mindsItsPlate, bool showsItsPlate,
                                                            std::span<const Piece> pieces) const;
    /// How much further beyond its box than its letters alone, as a share of their width, the
    /// name may go where it `showsItsPlate`, so that the plate stands whole beside the screen's
    /// edge.
    float GetPlateReach(const Rect& letters, bool showsItsPlate) const;
    /// Where along its line the name stands best, slid and risen so far already, given where its
    /// `letters` stand in its rect and the `room` of its box: where `pieces` of the interface lie
    /// over it there, the place beside one of them nearest to where it stands now, as far as it
    /// may slide, where it stands whole in sight, as far off the screen's edge as a name slid into
    /// sight there, clear of all of them and of the boards of the others; else where it stands.
    float SlideClearOf(const Rect& letters, const Rect& room, float slide, float lift,
                       std::span<const Piece> pieces) const;
    /// How far along its line, in its rect's units, the name stands best from its own place, given
    /// where its `letters` stand in its rect and the `room` of its box, as it stands now, how far
    /// beyond the box they may go, as a share of their width, and how far over its place it stands:
    /// where it `showsItsPlate`, with the plate round the letters within the screen's edges too.
    float FindSlide(const Rect& letters, const Rect& room, float reach, float lift,
                    bool showsItsPlate) const;
    /// Where its letters would stand on the screen, slid and risen so far from its own place.
    Rect FindShownLetters(const Rect& letters, float slide, float lift) const;
    /// Whether its letters, slid and risen so far, stand whole within the screen; `withItsPlate`,
    /// with its plate round them where they would stand on it.
    bool StandsInSight(const Rect& letters, float slide, float lift,
                       bool withItsPlate = false) const;
    /// Whether its letters, slid and risen so far, with its plate where they would stand on it,
    /// would meet on the screen the board of another name that slides into sight, as that of the
    /// portal beside its own, or that name where it stands now, with its plate; its letters alone
    /// are judged against the board where it `mindsItsPlate` not.
    bool MeetsAnotherBox(const Rect& letters, float slide, float lift,
                         bool mindsItsPlate = true) const;
    /// Whether its letters stand off its box, risen over it or slid beyond an end of it: now, or
    /// as its `letters` would, slid and risen so far from its own place.
    bool IsOffItsBoard() const;
    bool IsOffItsBoard(const Rect& letters, float slide, float lift) const;
    /// How far its plate, where it has one, reaches beyond its letters, in its rect's units.
    float GetPlateRim() const;
    /// Where on the screen its letters would stand, slid and risen so far from its own place, with
    /// the plate round them, where it is drawn, where they would stand on it.
    Rect FindStandingRoom(const Rect& letters, float slide, float lift) const;
    /// Shows its plate, stretched across its letters, or hides it.
    void ShowPlate(bool isShown);
    /// Stretches its plate across `plate`, in its rect's units.
    void PlacePlate(const Rect& plate);
    /// Whether its plate is seen from the front, upright, as it stands now.
    bool IsUpright() const;

    /// Where the others that slide into sight keep their names off, on the screen: its board,
    /// round its box as it stands of itself, whatever its own name has slid or risen, and its name
    /// where it stands now, with its plate, where it has letters. Each of them asks many times a
    /// frame, so they are kept with all that they follow from, and measured afresh once any of it
    /// differs.
    struct Seen {
        struct From {
            int frame = -1;
            float slide = 0, lift = 0, plateRim = 0;
            uint32_t poseStamp = 0;
            Rect box;
            std::optional<Rect> letters;
            Ref<Camera> camera;
            uint32_t cameraPoseStamp = 0;
            Rect cameraPixels;
            bool isOrthographic = false;
            float cameraSize = 0;

            bool operator==(const From&) const = default;
        };
        From from;
        Rect board;
        std::optional<Rect> standing;
    };
    /// Only for one that slides into sight and has a box.
    const Seen& GetSeen() const;

    /// Seconds of a whole fade, out or in.
    float m_FadeSeconds = 0.25f;
    /// Pixels around the letters that the interface keeps clear of too.
    float m_Margin = 4;
    /// Whether it moves into sight at the screen's left and right edges, rather than fading there.
    bool m_SlidesIntoSight = false;
    /// How far the board that it stands on, with what adorns it, reaches beyond its box at either
    /// end, in its rect's units: another name that slides into sight keeps off all of that.
    float m_BoardBeyondBox = 0;
    /// How far that board and what adorns it reaches above its box: where the name cannot slide far
    /// enough along its board without running onto the board beside it, it stands over its own,
    /// clear of this much, and slides along there. None keeps it on its board.
    float m_BoardAboveBox = 0;
    /// What it stands on while it is shown with its letters out of its box, risen over its board
    /// or slid beyond an end of it, stretched across its letters and `m_PlateRim` beyond them on
    /// every side, in its rect's units; optional. It stands as far behind the letters as it is
    /// placed, and is measured on the screen there.
    Ref<SceneObject> m_Plate;
    float m_PlateRim = 0;
    /// Whether it is read over the icons that float over props, as what a player says over its
    /// head: such an icon that lies over any of what it draws gives way and fades, and it does not
    /// fade under the icon.
    bool m_IsReadOverIcons = false;
    /// Whether, as an icon floating over a prop, it gives way to what is read over icons: it fades
    /// while it lies over any of that, as under a piece of the interface, rather than hide it.
    bool m_GivesWay = false;
    /// Whether it fades while the screen's edge cuts it, though no words are among what it is read
    /// by, as an icon that slides into sight over its prop and goes as its prop does.
    bool m_FadesAtTheEdge = false;
    /// Whether, as a player's name drawn over all that stands before it in the world, it fades
    /// while the name of a board nearer the camera that slides into sight, as a portal's, or the
    /// plate that that stands on, lies over its letters: behind the board it is not seen, and
    /// over the board's name both would read as one.
    bool m_FadesBehindBoardNames = false;
    /// The words under it that it is read by, as a bubble's, whose tail and rim may lie under a
    /// button while every letter is clear, with the pictures that are read as they are, as a
    /// badge's: where those that show stand is what the interface must leave in sight, and all of
    /// it fades with them. By default its own text, or else all that it draws.
    std::vector<Ref<Graphic>> m_Words;
    /// Where it stands of itself, in its parent, and how far along its line it has slid from there.
    Vector3 m_Home;
    float m_Slide = 0;
    /// How far over its own place it has risen, in its rect's units, to stand over its board.
    float m_Lift = 0;

    Ref<CanvasGroup> m_Group;
    Ref<SceneObject> m_Follower;
    /// Nothing of it was drawn in the last frame.
    bool m_WasHidden = true;
    /// It stood clear of the interface, drawn, in the last frame, and is not held faded.
    bool m_StoodClear = false;
    bool m_IsHeld = false;
    /// The screen's size in the last frame.
    Vector2 m_ScreenSize;
    mutable std::optional<Seen> m_Seen;

    /// Of those switched on, when it was switched on, counted from the first.
    uint64_t m_EnabledAs = 0;

    /// Those switched on, in the order that they were, and of them those that slide into sight,
    /// which every name that fades behind them looks through in every frame.
    static inline std::vector<Ref<FadeUnderInterface>> s_Enabled, s_Boards;
    static inline uint64_t s_LastEnabled = 0;

    LUM_TYPE(FadeUnderInterface)
};

}
