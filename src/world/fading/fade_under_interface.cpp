#include "world/fading/fade_under_interface.h"

#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/screens/toast.h"

LUM_DESCRIBE(World::FadeUnderInterface, Engine::Behaviour,
             Fields(m_FadeSeconds, m_Margin, m_SlidesIntoSight, m_BoardBeyondBox, m_BoardAboveBox,
                    m_Plate, m_PlateRim, m_IsReadOverIcons, m_GivesWay, m_FadesBehindBoardNames,
                    m_FadesAtTheEdge, m_Words),
             Watched(m_Group))

namespace World {

/// A piece of the interface: where it stands on the screen, the canvas that gives it its place in
/// the order of drawing, whether it spreads over most of the screen, as a backdrop, and whether
/// nothing behind it shows through.
struct FadeUnderInterface::Piece {
    Ref<Canvas> canvas;
    Ref<Graphic> graphic;
    Rect rect;
    bool isVeil = false;
    bool isOpaque = false;
};

namespace {

using Piece = FadeUnderInterface::Piece;

/// Fainter than this, a piece of the interface lets what is behind it be read; at least this
/// strong, nothing behind it shows through.
constexpr float Hiding = 0.3f, Opaque = 0.9f;

/// What of the interface hides what lies behind it: opaque enough, and drawn, as a box, a
/// picture or letters are; an empty area that only takes taps hides nothing.
bool Hides(const ShownGraphic& shown) {
    if (shown.alpha < Hiding)
        return false;
    const Ref<Graphic>& graphic = shown.graphic;
    if (const Ref<Text> text = graphic.As<Text>())
        return !Strings::IsBlank(text->GetPlainText());
    if (const Ref<Image> image = graphic.As<Image>())
        return image->GetSprite() || !image->GetStyle().hollow;
    return bool(graphic.As<RawImage>());
}

/// A popup's backdrop or a fade: it spreads over most of the screen.
bool IsVeil(const Rect& rect) {
    const Vector2 half = Screen::GetSize() / 2;
    return rect.width >= half.x && rect.height >= half.y;
}

/// What of the interface hides the names, but for the toasts.
std::vector<Piece> Gather(std::span<const ShownGraphic> interface) {
    std::vector<Piece> pieces;
    Ref<Canvas> canvas;
    bool isToast = false;
    for (const ShownGraphic& shown : interface) {
        if (!Hides(shown))
            continue;
        if (shown.canvas != canvas) {
            canvas = shown.canvas;
            isToast = Ui::Toast::IsOn(*canvas);
        }
        if (!isToast)
            pieces.push_back({shown.canvas, shown.graphic, shown.screenRect,
                              IsVeil(shown.screenRect), shown.alpha >= Opaque});
    }
    return pieces;
}

/// Where the interface stands on the screen in this frame, looked at once for every name, and
/// gathered afresh only where a piece of it has moved or changed since it was last gathered. The
/// look settles the frame's layouts. Where `isSettled`, as the names take their places once the
/// frame's pieces have moved, it is looked at again after one earlier in the frame, as for an icon
/// that measures its headroom as it follows its prop and then moves: a name risen clear of where
/// that icon stood would lie under it where it stands now.
std::span<const Piece> GetInterface(bool isSettled = false) {
    static int looked = -1;
    static bool wasSettled = false;
    static std::vector<Piece> pieces;
    // What the world's canvases show is left out before it is measured: there are a name and a
    // bubble over every player.
    static Canvas::ShownInterface interface;
    if (looked == Time::FrameCount() && (wasSettled || !isSettled))
        return pieces;
    looked = Time::FrameCount();
    wasSettled = isSettled;
    if (!interface.IsCurrent())
        pieces = Gather(interface.Survey());
    return pieces;
}

/// Whether a piece on that canvas is drawn in front of what stands on `own`, as the screen's
/// canvases are drawn: all of the interface is in front of the world.
bool IsInFront(const Canvas& piece, const Ref<Canvas>& own) {
    if (!own || own->GetMode() == CanvasMode::World)
        return true;
    return piece.IsDrawnOver(*own);
}

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

/// Pixels of the letters' box, or of the plate round them, that may stand past the screen's edge:
/// the room beside a letter, not a letter, and a plate's rounded corner, not its rim.
constexpr float PastTheEdge = 0.5f;
/// Pixels by which a name brought beside the screen's edge or a piece of the interface may miss
/// the place that it is brought to, and how far it stands from a piece beside it.
constexpr float EdgeSlack = 1;
/// Of the margin round its letters, how much a piece of the interface may lie over where a name
/// stood clear in the frame before: it keeps its place and stays while a piece grazes the rim of
/// its room, and one that fades comes back only once all the room is clear, so that a name that
/// the camera's least move brings to a button's rim, and back, does not flicker.
constexpr float GrazedRim = 0.5f;
/// How much more than it measures past the screen's edge a plate's rim is made narrower by, as
/// seen at a slant the measure falls a little short.
constexpr float TrimSlack = 1.05f;
/// Of the letters' width, how much of a name that slides into sight may stand beyond its box, its
/// near end at the box's end, over the end of its board, as far as where another such name's box
/// stands on the screen and beyond it, and how little a slide may differ from the one before and
/// leave it where it stands.
constexpr float BeyondTheBox = 1.f, BeyondIntoAnother = 0.25f, StillSlide = 0.001f;
/// Of the letters' height, how far over its board, and what adorns it, a name that stands there
/// keeps clear of it, and the rim of the plate that it stands on there, where that reaches lower.
constexpr float OverTheBoard = 0.1f, PlateOverTheBoard = 0.f;
/// Of the height of a name's letters, how far another's may reach into them, as at the foot of a
/// line, where none but tails stand, and leave them to be read.
constexpr float LettersBrush = 0.2f;
/// Of a name's distance from the camera, how much nearer or farther another's stands that is as
/// near as it, as two boards side by side.
constexpr float NearlyLevel = 0.02f;

/// Whether a part of the letters stands past the screen's edge, where the rest would be read as
/// the whole name, as "agging Buddies" for "Tagging Buddies".
bool IsCutByScreenEdge(const Rect& name) {
    const Vector2 lost = name.Size() - name.Intersection({{}, Screen::GetSize()}).Size();
    return HasArea(name) && (lost.x > PastTheEdge || lost.y > PastTheEdge);
}

/// Whether the letters stand at least `pixels` inside the screen's left and right edges: a name
/// slid up to the edge itself reads as cut by it.
bool KeepsOffTheEdge(const Rect& name, float pixels) {
    return name.x >= pixels && name.XMax() <= Screen::GetSize().x - pixels;
}

/// Whether a backdrop lies over all of what the screen shows of the name, and so puts it behind
/// with the rest of the world; one that leaves a part of it out is a piece like any other.
bool IsBehindVeil(const Piece& piece, const Rect& name) {
    const Rect shown = name.Intersection({{}, Screen::GetSize()});
    const Vector2 left = shown.Size() - piece.rect.Intersection(shown).Size();
    return piece.isVeil && left.x <= 1 && left.y <= 1;
}

}

void FadeUnderInterface::OnCreate() {
    m_Group = GetComponent<CanvasGroup>();
    if (!m_Group)
        m_Group = GetObject()->AddComponent<CanvasGroup>();
}

void FadeUnderInterface::OnEnable() {
    s_Enabled.push_back(this);
    m_EnabledAs = ++s_LastEnabled;
    if (m_SlidesIntoSight)
        s_Boards.push_back(this);
    m_Home = GetObject()->GetLocalPosition();
    m_Slide = m_Lift = 0;
}

void FadeUnderInterface::OnDisable() {
    std::erase(s_Enabled, Ref<FadeUnderInterface>(this));
    std::erase(s_Boards, Ref<FadeUnderInterface>(this));
    const bool moved = m_Slide != 0 || m_Lift != 0;
    m_Slide = m_Lift = 0;
    m_IsHeld = false;
    m_StoodClear = false;
    if (moved)
        GetObject()->SetLocalPosition(m_Home);
    ShowPlate(false);
    if (!m_Group)
        return;
    m_Group->SetAlpha(1);
    m_Group->SetTakesPointer(true);
    m_WasHidden = true;
}

void FadeUnderInterface::OnLateFrame() {
    if (!m_Group)
        return;
    // The name is measured on the screen as the interface is, once the frame's layouts are settled.
    const std::span<const Piece> pieces = GetInterface(true);
    if (m_SlidesIntoSight)
        SlideIntoSight(pieces);
    const std::vector<Rect> shown = FindScreenRects();
    const bool hides = m_IsHeld || IsHidden(shown, pieces) || IsUnderANearerName(shown) ||
                       LiesOverWhatIsReadOverIcons(shown);
    m_StoodClear = !hides && !shown.empty();
    // Off its board, it has nothing behind it but what the world shows there, as a bright sky;
    // the plate goes as it begins to fade. Where no place leaves room for the plate whole in
    // sight, its rim is narrower beside the screen's edge.
    if (m_Plate)
        ShowPlate(!hides && !shown.empty() && IsOffItsBoard());
    // What comes into sight under the interface does not flash up first; and where the screen
    // has changed its size, the whole of it is laid out afresh at once: a name that no longer
    // fits goes with the old screen, rather than fade there cut by the new one's edge.
    const bool isNew = std::exchange(m_WasHidden, shown.empty());
    const bool isResized = std::exchange(m_ScreenSize, Screen::GetSize()) != Screen::GetSize();
    // Held faded, it goes in a quarter of the time: meanwhile it is read with what it passes.
    const float seconds = m_IsHeld ? m_FadeSeconds / 4 : m_FadeSeconds;
    const float step = seconds > 0 && !isNew && !isResized ? Time::Delta() / seconds : 1.f;
    const float alpha = Math::MoveTowards(m_Group->GetAlpha(), hides ? 0.f : 1.f, step);
    if (alpha != m_Group->GetAlpha())
        m_Group->SetAlpha(alpha);
    // What fades away under the interface takes no tap beside it either.
    if (m_Group->TakesPointer() == hides)
        m_Group->SetTakesPointer(!hides);
}

bool FadeUnderInterface::IsUnderInterface() const {
    const std::span<const Piece> pieces = GetInterface();
    return std::ranges::any_of(FindScreenRects(),
                               [&](const Rect& shown) { return IsUnder(shown, pieces); });
}

bool FadeUnderInterface::IsFaded() const {
    return m_Group && m_Group->GetAlpha() < 1;
}

std::optional<Rect> FadeUnderInterface::FindShownRoom() const {
    std::optional<Rect> room;
    for (const Rect& shown : FindScreenRects())
        room = room ? Rect::FromMinMax(Vector2::Min(room->Min(), GetRoom(shown).Min()),
                                       Vector2::Max(room->Max(), GetRoom(shown).Max()))
                    : GetRoom(shown);
    return room;
}

std::optional<float> FadeUnderInterface::FindHeadroom(Vector2 foot, float width) const {
    const Ref<Canvas> own = GetComponentInParent<Canvas>();
    std::optional<float> headroom;
    for (const Piece& piece : GetInterface()) {
        // Where it stands is looked at first: the order of drawing takes much longer to find.
        const Rect& rect = piece.rect;
        if (rect.XMax() < foot.x - width / 2 - m_Margin || rect.x > foot.x + width / 2 + m_Margin ||
            rect.YMax() < foot.y - m_Margin)
            continue;
        // Behind a backdrop the world keeps still, as it is.
        if (piece.isVeil || !IsInFront(*piece.canvas, own))
            continue;
        const float room = std::max(0.f, rect.y - m_Margin - foot.y);
        headroom = headroom ? std::min(*headroom, room) : room;
    }
    return headroom;
}

std::vector<Rect> FadeUnderInterface::FindShownRooms(std::span<const ShownGraphic> interface) {
    const std::vector<Piece> pieces = Gather(interface);
    std::vector<Rect> rooms;
    for (const Ref<FadeUnderInterface>& fade : s_Enabled) {
        // Faded by what is over it, it would come back with that gone; hidden by its own screen,
        // it would not.
        if (!fade || !fade->m_Group ||
            CanvasGroup::GetEffectOn(fade->GetObject()->GetParent()).alpha < Hiding)
            continue;
        const std::vector<Rect> shown = fade->FindScreenRects();
        if (shown.empty() || fade->IsHidden(shown, pieces) || fade->IsBlottedOut(shown, pieces))
            continue;
        for (const Rect& each : shown)
            rooms.push_back(fade->GetRoom(each));
    }
    return rooms;
}

std::vector<Rect> FadeUnderInterface::FindIconRooms() {
    return FindRoomsOf([](const FadeUnderInterface& fade) { return fade.m_GivesWay; });
}

std::vector<Rect> FadeUnderInterface::FindBoardNameRooms() {
    return FindRoomsOf([](const FadeUnderInterface& fade) { return fade.m_SlidesIntoSight; });
}

std::vector<Rect> FadeUnderInterface::FindRoomsOf(bool (*counts)(const FadeUnderInterface&)) {
    std::vector<Rect> rooms;
    for (const Ref<FadeUnderInterface>& fade : s_Enabled) {
        // Faded under what lies over it, it would come back with that gone; hidden with its own
        // screen, it would not.
        if (!fade || !counts(*fade) || !fade->m_Group ||
            CanvasGroup::GetEffectOn(fade->GetObject()->GetParent()).alpha < Hiding)
            continue;
        for (const Rect& shown : fade->FindScreenRects())
            rooms.push_back(fade->GetRoom(shown));
    }
    return rooms;
}

void FadeUnderInterface::LeaveOutBlottedOut(std::vector<Rect>& things,
                                            std::span<const ShownGraphic> interface) {
    if (things.empty())
        return;
    // All of the interface stands in front of the world.
    const std::vector<Piece> pieces = Gather(interface);
    std::erase_if(things, [&](const Rect& thing) {
        return std::ranges::any_of(pieces, [&](const Piece& piece) {
            return piece.isOpaque && IsBehindVeil(piece, thing);
        });
    });
}

bool FadeUnderInterface::IsHidden(std::span<const Rect> shown,
                                  std::span<const Piece> pieces) const {
    const bool edge = m_FadesAtTheEdge || IsReadByWords();
    return std::ranges::any_of(shown, [&](const Rect& each) {
        return IsUnder(each, pieces) || (edge && IsCutByScreenEdge(each));
    });
}

bool FadeUnderInterface::IsUnderANearerName(std::span<const Rect> shown) const {
    const Ref<Camera> camera =
        m_SlidesIntoSight || m_FadesBehindBoardNames ? Camera::Main() : nullptr;
    if (!camera || shown.empty())
        return false;
    // How far each board stands from the camera is looked at before where its name stands on the
    // screen, which takes much longer to find: most boards stand behind the players' names.
    std::optional<Camera::Projection> projection;
    float depth = 0;
    for (const Ref<FadeUnderInterface>& other : s_Boards) {
        if (!other || other == this || !other->m_SlidesIntoSight || !other->m_Group ||
            other->m_Group->GetAlpha() <= 0 || !other->GetObject()->GetRect())
            continue;
        if (!projection) {
            projection.emplace(*camera);
            depth = projection->ToScreen(GetObject()->GetPosition()).z;
        }
        const float level = NearlyLevel * std::abs(depth);
        const float theirDepth = projection->ToScreen(other->GetObject()->GetPosition()).z;
        // Of two nearly level, the one that came first stands before the other whichever the
        // camera's least move brings nearer, so that one of them is read and neither flickers.
        const bool isNearer = theirDepth < depth - level ||
                              (other->m_EnabledAs < m_EnabledAs && theirDepth <= depth + level);
        if (theirDepth <= 0 || !isNearer)
            continue;
        const std::optional<Rect>& theirs = other->GetSeen().standing;
        if (theirs && std::ranges::any_of(shown, [&](const Rect& mine) {
                const Rect both = mine.Intersection(*theirs);
                return both.width > 0 && both.height > LettersBrush * mine.height;
            }))
            return true;
    }
    return false;
}

bool FadeUnderInterface::IsBlottedOut(std::span<const Rect> shown,
                                      std::span<const Piece> pieces) const {
    const Ref<Canvas> own = GetComponentInParent<Canvas>();
    return std::ranges::all_of(shown, [&](const Rect& each) {
        return std::ranges::any_of(pieces, [&](const Piece& piece) {
            return piece.isOpaque && IsBehindVeil(piece, each) && IsInFront(*piece.canvas, own);
        });
    });
}

Rect FadeUnderInterface::GetRoom(const Rect& name) const {
    return {name.Min() - Vector2(m_Margin, m_Margin),
            name.Size() + Vector2(2 * m_Margin, 2 * m_Margin)};
}

Rect FadeUnderInterface::GetHeldRoom(const Rect& name) const {
    const float grazed = m_StoodClear ? GrazedRim * m_Margin : 0.f;
    return {name.Min() - Vector2(m_Margin - grazed, m_Margin - grazed),
            name.Size() + 2 * Vector2(m_Margin - grazed, m_Margin - grazed)};
}

bool FadeUnderInterface::IsUnder(const Rect& name, std::span<const Piece> pieces) const {
    if (!HasArea(name))
        return false;
    const Rect room = GetHeldRoom(name);
    // Its own canvas is looked for only once a piece lies over it.
    std::optional<Ref<Canvas>> own;
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        if (!piece.rect.Overlaps(room) || IsBehindVeil(piece, name) || IsFollowedBy(piece) ||
            (m_IsReadOverIcons && GivesWay(piece)))
            return false;
        if (!own)
            own = GetComponentInParent<Canvas>();
        return IsInFront(*piece.canvas, *own);
    });
}

void FadeUnderInterface::SetFollower(Ref<SceneObject> follower) {
    m_Follower = std::move(follower);
}

bool FadeUnderInterface::IsFollowedBy(const Piece& piece) const {
    return m_Follower && piece.graphic && piece.graphic->GetObject()->IsUnder(m_Follower);
}

bool FadeUnderInterface::GivesWay(const Piece& piece) {
    return piece.graphic && std::ranges::any_of(s_Enabled, [&](const auto& icon) {
               return icon && icon->m_GivesWay &&
                      piece.graphic->GetObject()->IsUnder(icon->GetObject());
           });
}

std::span<const Rect> FadeUnderInterface::FindWhatIsReadOverIcons() {
    static int measured = -1;
    static std::vector<Rect> rects;
    if (measured == Time::FrameCount())
        return rects;
    measured = Time::FrameCount();
    rects.clear();
    for (const Ref<FadeUnderInterface>& over : s_Enabled) {
        // Over a player who says and shows nothing, nothing of it stands anywhere.
        if (!over || !over->m_IsReadOverIcons || over->FindScreenRects().empty())
            continue;
        // All that it draws that shows, as a bubble's rim and tail beside its words: an icon over
        // them would hide a part of what is said, and whose it is.
        for (const Ref<Graphic>& graphic : over->GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsRunning() ||
                CanvasGroup::GetEffectOn(graphic->GetObject()).alpha < Hiding)
                continue;
            if (const Rect drawn =
                    ScreenPoints::GetScreenRect(graphic->GetObject(), graphic->GetLocalRect());
                HasArea(drawn))
                rects.push_back(drawn);
        }
    }
    return rects;
}

bool FadeUnderInterface::LiesOverWhatIsReadOverIcons(std::span<const Rect> shown) const {
    if (!m_GivesWay || shown.empty())
        return false;
    const std::span<const Rect> over = FindWhatIsReadOverIcons();
    // As under the interface, a bubble that grazes the rim of its room does not make it flicker.
    return std::ranges::any_of(shown, [&](const Rect& mine) {
        const Rect room = GetHeldRoom(mine);
        return std::ranges::any_of(over, [&](const Rect& drawn) { return room.Overlaps(drawn); });
    });
}

bool FadeUnderInterface::IsReadByWords() const {
    return GetComponent<Text>() || std::ranges::any_of(m_Words, [](const Ref<Graphic>& words) {
               return bool(words.As<Text>());
           });
}

std::vector<Rect> FadeUnderInterface::FindScreenRects() const {
    std::vector<Rect> rects;
    if (m_Words.empty() && !GetComponent<Text>()) {
        if (const Rect drawn = FindDrawnRect(); HasArea(drawn))
            rects.push_back(drawn);
        return rects;
    }
    const std::vector<Ref<Graphic>> read =
        m_Words.empty() ? std::vector<Ref<Graphic>>{GetComponent<Text>()} : m_Words;
    for (const Ref<Graphic>& words : read) {
        // Words that do not show, as those of a bubble that has closed, stand nowhere.
        if (!words || !words->IsRunning())
            continue;
        const Ref<Text> text = words.As<Text>();
        const std::optional<Rect> letters = text ? FindLetters(text) : words->GetLocalRect();
        if (const Rect shown =
                letters ? ScreenPoints::GetScreenRect(words->GetObject(), *letters) : Rect();
            HasArea(shown))
            rects.push_back(shown);
    }
    return rects;
}

std::optional<Rect> FadeUnderInterface::FindLetters(const Ref<Text>& text) {
    if (!text)
        return std::nullopt;
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const TextLine& line : text->GetLayout().lines) {
        if (line.box.width <= 0)
            continue;
        min = Vector2::Min(min, line.box.Min());
        max = Vector2::Max(max, line.box.Max());
    }
    if (min.x > max.x)
        return std::nullopt;
    return Rect::FromMinMax(min, max);
}

void FadeUnderInterface::SlideIntoSight(std::span<const Piece> pieces) {
    const Ref<SceneObject> object = GetObject();
    const std::optional<Rect> letters = FindLetters(GetComponent<Text>());
    const Ref<RectTransform> box = object->GetRect();
    float slide = 0, lift = 0;
    if (letters && box) {
        const Rect room = box->GetLocalRect();
        // Behind a popup's backdrop the world keeps still: a name beside a button stays there,
        // and so does one risen over its board, where it would come down slid as far; but where
        // the screen changes under the backdrop, as it turns or is made smaller, and its place
        // stands past the edge, it takes its place on the new screen, as though no button were
        // there, rather than fade off its board.
        const bool veiled = std::ranges::any_of(pieces, &Piece::isVeil);
        const bool keepsStill = veiled &&
                                !IsCutByScreenEdge(FindStandingRoom(*letters, m_Slide, m_Lift)) &&
                                !IsCutByScreenEdge(FindShownLetters(*letters, m_Slide, m_Lift));
        const auto place = [&](bool mindsItsPlate, bool showsItsPlate) {
            if (keepsStill)
                return std::pair(m_Slide, m_Lift);
            const auto [along, over] =
                PlaceBesideTheBoards(*letters, room, mindsItsPlate, showsItsPlate);
            if (veiled)
                return std::pair(along, over);
            const float clear = SlideClearOf(*letters, room, along, over, pieces);
            // Where a piece lies over it, on its board or risen over it already, and no place
            // beside the piece leaves it clear there, it stands over its board, as high as it
            // may rise, clear of the piece, where that leaves room.
            if (m_BoardAboveBox > 0 && IsUnder(FindShownLetters(*letters, clear, over), pieces))
                if (const auto risen =
                        RiseOverTheBoard(*letters, room, mindsItsPlate, showsItsPlate, pieces))
                    return *risen;
            return std::pair(clear, over);
        };
        // Moved off its own place, it keeps a little off the screen's edge: one slid as far as
        // it may go that stops at the edge itself reads as cut by it.
        const auto fits = [&](float along, float over) {
            const Rect shown = FindShownLetters(*letters, along, over);
            return HasArea(shown) && !IsCutByScreenEdge(shown) && !IsUnder(shown, pieces) &&
                   ((along == 0 && over == 0) || KeepsOffTheEdge(shown, EdgeSlack));
        };
        // Its plate stands within the screen too where the row leaves room for that. Where it
        // leaves no room for the plate's rim beside the board beside it, as the screen's edge,
        // that board and the interface may squeeze it, the plate keeps within the screen with its
        // rim over the end of that board and its letters clear of it, and where that fails too,
        // its letters alone keep off the screen's edge, and then off the board: a rim over the
        // tip of a star is better than a broken plate, and that better than no name. Where its
        // letters stand nearer the screen's edge than the rim of its plate reaches, the rim is
        // narrower there (`ShowPlate`), and so does not keep them from standing on it.
        const auto standsWhole = [&] {
            const Rect plate =
                FindStandingRoom(*letters, slide, lift).Intersection({{}, Screen::GetSize()});
            return HasArea(plate) && !IsUnder(plate, pieces) && fits(slide, lift);
        };
        std::tie(slide, lift) = place(true, true);
        if (!standsWhole())
            std::tie(slide, lift) = place(false, true);
        if (!standsWhole()) {
            std::tie(slide, lift) = place(true, false);
            if (!fits(slide, lift))
                std::tie(slide, lift) = place(false, false);
        }
        // Where no place leaves it in sight, it fades in its own, rather than keep the others off
        // a place that it does not take, under the interface or past the screen's edge.
        if (!fits(slide, lift))
            slide = lift = 0;
    }
    // What the measure gives back for where the name stands already, to a hair, leaves it there.
    const float still = letters ? letters->width * StillSlide : 0.f;
    if (std::abs(slide - m_Slide) <= still && std::abs(lift - m_Lift) <= still)
        return;
    m_Slide = slide;
    m_Lift = lift;
    object->SetLocalPosition(m_Home + object->GetLocalRotation() *
                                          Vector3(slide * object->GetLocalScale().x,
                                                  lift * object->GetLocalScale().y, 0));
}

std::pair<float, float> FadeUnderInterface::PlaceBesideTheBoards(const Rect& letters,
                                                                 const Rect& room,
                                                                 bool mindsItsPlate,
                                                                 bool showsItsPlate) const {
    const float slide = FindSlide(
        letters, room, BeyondTheBox + GetPlateReach(letters, showsItsPlate), 0, showsItsPlate);
    // Far out of its box, the name would run over the board of the portal beside it: it goes no
    // more than a little beyond its own, or, where that leaves it short of the screen, or the
    // plate that it shows there past the screen's edge, it stands over its board, clear of the
    // other's, and goes as far along as it needs there.
    if (!MeetsAnotherBox(letters, slide, 0, mindsItsPlate))
        return {slide, 0.f};
    // Its plate's rim, where it stands on its plate, goes no further than that.
    const float plateRim = mindsItsPlate ? GetPlateRim() : 0.f;
    const float rim = std::min(plateRim / letters.width, BeyondIntoAnother);
    const float near = FindSlide(letters, room, BeyondIntoAnother - rim, 0, showsItsPlate);
    if (m_BoardAboveBox <= 0 || StandsInSight(letters, near, 0, showsItsPlate))
        return {near, 0.f};
    return RiseOverTheBoard(letters, room, mindsItsPlate, showsItsPlate, {})
        .value_or(std::pair(near, 0.f));
}

std::optional<std::pair<float, float>>
FadeUnderInterface::RiseOverTheBoard(const Rect& letters, const Rect& room, bool mindsItsPlate,
                                     bool showsItsPlate, std::span<const Piece> pieces) const {
    const float plateRim = mindsItsPlate ? GetPlateRim() : 0.f;
    const float rim = std::min(plateRim / letters.width, BeyondIntoAnother);
    // On its plate there, the plate's rim keeps just clear of the boards.
    const float clear =
        std::max(OverTheBoard * letters.height, plateRim + PlateOverTheBoard * letters.height);
    const float over = room.YMax() + m_BoardAboveBox + clear - letters.y;
    // The board beside it, nearer the camera, may stand higher on the screen than its own: it
    // rises as much as half its letters' height again, or their height, to clear that. Up there,
    // on its plate alone, it may go as much further along as the plate's rim reaches beyond the
    // letters, which it keeps off the screen's edge where the rim runs past it, and as far again
    // where it shows its plate.
    const float reach = BeyondTheBox + rim + GetPlateReach(letters, showsItsPlate);
    for (const float rise : {0.f, 0.5f, 1.f}) {
        const float high = over + rise * letters.height;
        float along = FindSlide(letters, room, reach, high, showsItsPlate);
        if (!pieces.empty())
            along = SlideClearOf(letters, room, along, high, pieces);
        const bool isClear =
            pieces.empty() ||
            (!IsUnder(FindShownLetters(letters, along, high), pieces) &&
             !(showsItsPlate && IsUnder(FindStandingRoom(letters, along, high), pieces)));
        if (isClear && StandsInSight(letters, along, high, showsItsPlate) &&
            !MeetsAnotherBox(letters, along, high, mindsItsPlate))
            return std::pair(along, high);
    }
    return std::nullopt;
}

float FadeUnderInterface::GetPlateReach(const Rect& letters, bool showsItsPlate) const {
    // So that where its letters alone would stand at the screen's edge, the plate round them
    // stands whole beside it: the plate's rim, and the margin that keeps it off the edge.
    const Rect shown = FindShownLetters(letters, m_Slide, m_Lift);
    return showsItsPlate && shown.width > 0 ? GetPlateRim() / letters.width + m_Margin / shown.width
                                            : 0.f;
}

float FadeUnderInterface::SlideClearOf(const Rect& letters, const Rect& room, float slide,
                                       float lift, std::span<const Piece> pieces) const {
    const Rect shown = FindShownLetters(letters, slide, lift);
    if (!HasArea(shown) || !IsUnder(shown, pieces))
        return slide;
    const float beyond = BeyondTheBox * letters.width;
    const float leftmost = room.x - letters.x - beyond;
    const float rightmost = room.XMax() - letters.XMax() + beyond;
    // Where the name would stand clear of it, and whole in sight, beside each piece that lies
    // over it, to its left or to its right: the nearest such place to where it stands that no
    // other piece lies over either, nor the board of another name.
    const Rect around = GetRoom(shown);
    std::optional<float> best;
    for (const Piece& piece : pieces) {
        if (!piece.rect.Overlaps(around))
            continue;
        for (const bool toTheLeft : {true, false}) {
            float next = slide;
            // Seen at a slant, the letters do not move across the screen evenly with the steps
            // along their line: a few steps, each measured afresh, bring them beside the piece.
            for (int step = 0; step < 3; ++step) {
                const Rect at = GetRoom(FindShownLetters(letters, next, lift));
                const float pixels = toTheLeft ? piece.rect.x - at.XMax() - EdgeSlack
                                               : piece.rect.XMax() - at.x + EdgeSlack;
                if (toTheLeft ? pixels >= 0 : pixels <= 0)
                    break;
                Rect further = letters;
                further.x += next - m_Slide + letters.width;
                further.y += lift - m_Lift;
                const float across =
                    ScreenPoints::GetScreenRect(GetObject(), further).x - (at.x + m_Margin);
                if (std::abs(across) < 1)
                    break;
                next += pixels / across * letters.width;
            }
            // Beside the screen's edge, it keeps as far off it as a name slid into sight there.
            const Rect moved = FindShownLetters(letters, next, lift);
            if (next < leftmost || next > rightmost || !StandsInSight(letters, next, lift) ||
                !KeepsOffTheEdge(moved, m_Margin - EdgeSlack) || IsUnder(moved, pieces) ||
                MeetsAnotherBox(letters, next, lift))
                continue;
            // The nearest to where it stands now: beside a button, it keeps to its side while the
            // camera moves a little, rather than leap across the button and back.
            if (!best || std::abs(next - m_Slide) < std::abs(*best - m_Slide))
                best = next;
        }
    }
    return best.value_or(slide);
}

bool FadeUnderInterface::IsOffItsBoard() const {
    const std::optional<Rect> letters = FindLetters(GetComponent<Text>());
    return letters ? IsOffItsBoard(*letters, m_Slide, m_Lift) : m_Lift > 0;
}

bool FadeUnderInterface::IsOffItsBoard(const Rect& letters, float slide, float lift) const {
    const Ref<RectTransform> box = GetObject()->GetRect();
    if (lift > 0)
        return true;
    if (!box || slide == 0)
        return false;
    // Sliding moves the whole box, with the letters in it, from where it stands of itself.
    const Rect room = box->GetLocalRect();
    return letters.x + slide < room.x || letters.XMax() + slide > room.XMax();
}

float FadeUnderInterface::GetPlateRim() const {
    return m_Plate ? m_PlateRim : 0.f;
}

Rect FadeUnderInterface::FindStandingRoom(const Rect& letters, float slide, float lift) const {
    if (!m_Plate || !IsOffItsBoard(letters, slide, lift))
        return FindShownLetters(letters, slide, lift);
    const Rect plate = {letters.Min() - Vector2(m_PlateRim, m_PlateRim),
                        letters.Size() + Vector2(2 * m_PlateRim, 2 * m_PlateRim)};
    // It is measured where it is drawn, as far behind the letters as it stands: seen at a slant,
    // or near the screen's edge, that is not quite where the letters' plane would show it.
    const Vector3 at = m_Plate->GetLocalPosition(), size = m_Plate->GetLocalScale();
    if (size.x == 0 || size.y == 0)
        return FindShownLetters(plate, slide, lift);
    const Vector2 min = plate.Min() + Vector2(slide - m_Slide, lift - m_Lift) - at.XY();
    return ScreenPoints::GetScreenRect(
        m_Plate, {{min.x / size.x, min.y / size.y}, {plate.width / size.x, plate.height / size.y}});
}

std::optional<Rect> FadeUnderInterface::FindShownPlate() const {
    if (!m_Plate || !m_Plate->IsActive())
        return std::nullopt;
    // It shows only where the letters stand off their board, round them there, its rim
    // narrower beside the screen's edge.
    return ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, -0.5f}, {1, 1}});
}

void FadeUnderInterface::ShowPlate(bool isShown) {
    if (!m_Plate)
        return;
    const std::optional<Rect> letters =
        isShown ? FindLetters(GetComponent<Text>()) : std::optional<Rect>();
    bool shows = bool(letters);
    if (letters) {
        Rect plate = {letters->Min() - Vector2(m_PlateRim, m_PlateRim),
                      letters->Size() + Vector2(2 * m_PlateRim, 2 * m_PlateRim)};
        // Beside the screen's edge, where the letters stand nearer it than the plate's rim
        // reaches, the rim is as much narrower on that side: the plate ends within the screen,
        // round its letters, rather than run past its edge or go, as it would come and go with
        // the camera's least move. A few measures bring it in, seen at a slant.
        for (int step = 0; step < 3; ++step) {
            PlacePlate(plate);
            const Rect seen = ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, -0.5f}, {1, 1}});
            const Vector2 screen = Screen::GetSize();
            const Vector2 low = Vector2::Max(-seen.Min(), Vector2()),
                          high = Vector2::Max(seen.Max() - screen, Vector2());
            if (std::max({low.x, low.y, high.x, high.y}) <= PastTheEdge / 2 || !HasArea(seen) ||
                !IsUpright())
                break;
            // A hair more than the measure, for the slant.
            const auto trim = [&](Vector2 pixels) {
                return Vector2(pixels.x * plate.width / seen.width,
                               pixels.y * plate.height / seen.height) *
                       TrimSlack;
            };
            const Vector2 min = Vector2::Min(plate.Min() + trim(low), letters->Min());
            const Vector2 max = Vector2::Max(plate.Max() - trim(high), letters->Max());
            plate = Rect::FromMinMax(min, max);
        }
        // Seen from behind, or where its letters stand at the edge, it does not show broken.
        shows = !IsCutByScreenEdge(ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, -0.5f}, {1, 1}}));
    }
    if (m_Plate->IsActiveSelf() != shows)
        m_Plate->SetActive(shows);
}

void FadeUnderInterface::PlacePlate(const Rect& plate) {
    const Vector3 at(plate.Center().x, plate.Center().y, m_Plate->GetLocalPosition().z);
    const Vector3 size(plate.width, plate.height, m_Plate->GetLocalScale().z);
    if (m_Plate->GetLocalPosition() != at)
        m_Plate->SetLocalPosition(at);
    if (m_Plate->GetLocalScale() != size)
        m_Plate->SetLocalScale(size);
}

bool FadeUnderInterface::IsUpright() const {
    // Seen from behind, its line runs the other way across the screen, and its rims with it.
    const Rect left = ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, -0.5f}, {0.5f, 1}});
    const Rect right = ScreenPoints::GetScreenRect(m_Plate, {{0, -0.5f}, {0.5f, 1}});
    const Rect foot = ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, -0.5f}, {1, 0.5f}});
    const Rect top = ScreenPoints::GetScreenRect(m_Plate, {{-0.5f, 0}, {1, 0.5f}});
    return left.Center().x < right.Center().x && foot.Center().y < top.Center().y;
}

Rect FadeUnderInterface::FindShownLetters(const Rect& letters, float slide, float lift) const {
    Rect at = letters;
    at.x += slide - m_Slide;
    at.y += lift - m_Lift;
    return ScreenPoints::GetScreenRect(GetObject(), at);
}

bool FadeUnderInterface::StandsInSight(const Rect& letters, float slide, float lift,
                                       bool withItsPlate) const {
    const Rect shown = withItsPlate ? FindStandingRoom(letters, slide, lift)
                                    : FindShownLetters(letters, slide, lift);
    return HasArea(shown) && !IsCutByScreenEdge(shown);
}

bool FadeUnderInterface::MeetsAnotherBox(const Rect& letters, float slide, float lift,
                                         bool mindsItsPlate) const {
    const Rect standing = FindStandingRoom(letters, slide, lift);
    const Rect shown = mindsItsPlate ? standing : FindShownLetters(letters, slide, lift);
    if (!HasArea(shown))
        return false;
    for (const Ref<FadeUnderInterface>& other : s_Boards) {
        if (!other || other == this || !other->m_SlidesIntoSight || !other->GetObject()->GetRect())
            continue;
        const Seen& seen = other->GetSeen();
        if (HasArea(seen.board) && seen.board.Overlaps(shown))
            return true;
        if (seen.standing && HasArea(*seen.standing) && seen.standing->Overlaps(standing))
            return true;
    }
    return false;
}

const FadeUnderInterface::Seen& FadeUnderInterface::GetSeen() const {
    const Ref<SceneObject> object = GetObject();
    const Ref<Camera> camera = ScreenPoints::GetCameraOf(object);
    Seen::From from{.frame = Time::FrameCount(),
                    .slide = m_Slide,
                    .lift = m_Lift,
                    .plateRim = GetPlateRim(),
                    .poseStamp = object->GetPoseStamp(),
                    .box = object->GetRect()->GetLocalRect(),
                    .letters = FindLetters(GetComponent<Text>()),
                    .camera = camera};
    if (camera) {
        from.cameraPoseStamp = camera->GetObject()->GetPoseStamp();
        from.cameraPixels = camera->GetPixelRect();
        from.isOrthographic = camera->IsOrthographic();
        from.cameraSize = from.isOrthographic ? camera->GetSize() : camera->GetFieldOfView();
    }
    if (m_Seen && m_Seen->from == from)
        return *m_Seen;
    Rect board = from.box;
    board.x -= m_Slide + m_BoardBeyondBox;
    board.y -= m_Lift;
    board.width += 2 * m_BoardBeyondBox;
    board.height += m_BoardAboveBox;
    m_Seen = Seen{.from = from, .board = ScreenPoints::GetScreenRect(object, board)};
    // Slid or risen off the board, its name stands with its plate.
    if (from.letters)
        m_Seen->standing = FindStandingRoom(*from.letters, m_Slide, m_Lift);
    return *m_Seen;
}

float FadeUnderInterface::FindSlide(const Rect& letters, const Rect& room, float reach, float lift,
                                    bool showsItsPlate) const {
    const Ref<SceneObject> object = GetObject();
    // The letters keep to their own box, as a portal's to its board, or stand beyond the end of it
    // that is in sight, where the board shows too little of itself for them.
    const float beyond = reach * letters.width;
    const float leftmost = room.x - letters.x - beyond;
    const float rightmost = room.XMax() - letters.XMax() + beyond;
    const float width = float(Screen::GetSize().x);
    float slide = 0;
    // Seen at a slant, the letters do not move across the screen evenly with the steps along
    // their line: a few steps, each measured afresh, bring them in.
    for (int step = 0; step < 4; ++step) {
        // Where the letters would stand slid so far, measured in the rect of the name as it
        // stands now: a step along its line moves them as far within it; and, where it
        // `showsItsPlate`, the plate round them where they stand off their board.
        Rect at = letters;
        at.x += slide - m_Slide;
        at.y += lift - m_Lift;
        const Rect shown = showsItsPlate ? FindStandingRoom(letters, slide, lift)
                                         : ScreenPoints::GetScreenRect(object, at);
        // Behind the camera, they stand nowhere on the screen; wholly past its edge, they may
        // still come into sight, where they may go so far beyond their box.
        if (!HasArea(shown))
            return step == 0 ? 0.f : slide;
        const bool isPast = shown.XMax() <= 0 || shown.x >= width;
        const float pixels = shown.x < 0            ? m_Margin - shown.x
                             : shown.XMax() > width ? width - m_Margin - shown.XMax()
                                                    : 0.f;
        if (std::abs(pixels) <= EdgeSlack)
            break;
        // How far across the screen, and which way, the letters go for their width along their
        // line: seen from behind, the line runs the other way.
        Rect further = at;
        further.x += letters.width;
        const float across = ScreenPoints::GetScreenRect(object, further).x -
                             ScreenPoints::GetScreenRect(object, at).x;
        if (std::abs(across) < 1)
            break;
        const float next = std::clamp(slide + pixels / across * letters.width, leftmost, rightmost);
        // Wholly past the edge, where it may not go far enough to come within it, it stays.
        if (isPast &&
            std::abs((next - slide) / letters.width * across) < std::abs(pixels) - m_Margin)
            return step == 0 ? 0.f : slide;
        if (next == slide)
            break;
        slide = next;
    }
    return slide;
}

// A bubble over a player shows only some of the badges under it at a time.
Rect FadeUnderInterface::FindDrawnRect() const {
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsRunning())
            continue;
        const Rect drawn =
            ScreenPoints::GetScreenRect(graphic->GetObject(), graphic->GetLocalRect());
        if (drawn.width <= 0 || drawn.height <= 0)
            continue;
        min = Vector2::Min(min, drawn.Min());
        max = Vector2::Max(max, drawn.Max());
    }
    return min.x > max.x ? Rect() : Rect::FromMinMax(min, max);
}

}
