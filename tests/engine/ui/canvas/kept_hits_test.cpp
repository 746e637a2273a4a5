// The canvases keep what they gathered from one hit test to the next; every kind of change in
// between must still show in the answer.

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "support/engine_test.h"

namespace {

constexpr Vector2 Centre(640, 360);
/// Inside C and the mask's window, outside D.
constexpr Vector2 Aside(680, 360);

// A hit test at the centre gives QDCBA: Q's order of 1 puts it over Main, and later siblings are
// in front of earlier ones. At Aside, 40 to the right, D is missed because it reaches only 25,
// which leaves QCBA. B is 400 wide, but P's mask cuts it to 200.
constexpr std::string_view Stack = R"(
children:
  - name: Main
    rect: fill
    components: {Canvas: {}}
    children:
      - {name: A, rect: fill, components: {Image: {}}}
      - name: P
        rect: {size: [200, 200]}
        components: {RectMask: {}}
        children:
          - {name: B, rect: {size: [400, 400]}, components: {Image: {}}}
          - {name: C, rect: {size: [100, 100]}, components: {Image: {}}}
      - {name: D, rect: {size: [50, 50]}, components: {Image: {}}}
  - {name: Q, components: {Canvas: {sortingOrder: 1}, Image: {}}}
)";

class KeptHits : public EngineTest {
public:
    // Runs after m_Scene has been spawned, since members are initialised before the constructor's
    // body. The canvases therefore have to fit a size that is set after they were made.
    KeptHits() { Screen::SetSize(1280, 720); }

    // Public, because the changes in the table are plain functions that reach the scene through a
    // reference to the fixture.
    Ref<SceneObject> Get(std::string_view name) const { return m_Scene->FindDescendant(name); }
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return Get(name)->GetComponent<T>();
    }

protected:
    /// The names of what is hit, front first.
    static std::string HitsAt(Vector2 point) {
        std::string names;
        for (const GraphicHit& hit : Canvas::HitTest(point))
            names += hit.graphic->GetName();
        return names;
    }
    /// Back first.
    static std::string Shown() {
        std::string names;
        for (const ShownGraphic& shown : Canvas::GetShownGraphics())
            names += shown.graphic->GetName();
        return names;
    }

    Ref<SceneObject> m_Scene = Spawn(Stack);
};

struct Change {
    std::string_view what;
    std::function<void(const KeptHits&)> make;
    Vector2 point;
    // The answer expected after the change, front first. It must differ from the one before, or
    // the case could pass on stale results.
    std::string_view hits;
};

}

TEST_F(KeptHits, EveryKindOfChangeBetweenTwoHitTestsShows) {
    using K = const KeptHits&;
    // Points are chosen so that the change decides the answer. At 790, 150 from the centre, B's
    // half width of 200 reaches but the mask's 100 does not, so B appears once the mask is gone.
    // At 706, 66 from the centre, C's half width of 50 falls short until a turn of 45 degrees puts
    // its corner at about 70.7.
    const Change changes[] = {
        {"a graphic is switched off", [](K k) { k.Get<Image>("C")->SetEnabled(false); }, Centre,
         "QDBA"},
        {"an object is switched off", [](K k) { k.Get("P")->SetActive(false); }, Centre, "QDA"},
        {"a graphic is added",
         [](K k) { Spawn("{name: E, rect: fill, components: {Image: {}}}", k.Get("Main")); },
         Centre, "QEDCBA"},
        {"a component is added", [](K k) { k.Get("P")->AddComponent<Image>(); }, Centre, "QDCBPA"},
        {"an object is destroyed", [](K k) { Destroy(k.Get("D")); }, Centre, "QCBA"},
        {"siblings change places", [](K k) { k.Get("D")->SetAsFirstSibling(); }, Centre, "QCBAD"},
        {"an object moves to another parent", [](K k) { k.Get("C")->SetParent(k.Get("Main")); },
         Centre, "QCDBA"},
        {"an object moves",
         [](K k) {
             // D's centre lands on Aside exactly, 640 + 40 = 680.
             k.Get("D")->SetLocalPosition(k.Get("D")->GetLocalPosition() + Vector3(40, 0, 0));
         },
         Aside, "QDCBA"},
        {"a rect moves", [](K k) { k.Get("D")->GetRect()->SetAnchoredPosition({300, 0}); }, Centre,
         "QCBA"},
        {"a rect is resized", [](K k) { k.Get("C")->GetRect()->SetSizeDelta({20, 20}); }, Aside,
         "QBA"},
        {"a mask's window shrinks", [](K k) { k.Get("P")->GetRect()->SetSizeDelta({20, 20}); },
         Aside, "QA"},
        {"a mask's padding grows", [](K k) { k.Get<RectMask>("P")->SetPadding({90, 90, 90, 90}); },
         Aside, "QA"},
        {"a mask is removed", [](K k) { Destroy(k.Get<RectMask>("P")); }, {790, 360}, "QBA"},
        {"an object is scaled away", [](K k) { k.Get("P")->SetLocalScale(Vector3::Zero); }, Centre,
         "QDA"},
        {"an object turns",
         [](K k) { k.Get("C")->SetLocalRotation(Quaternion::Euler({0, 0, 45})); },
         {706, 360},
         "QCBA"},
        {"a graphic lets the pointer through",
         [](K k) { k.Get<Image>("D")->SetTakesPointer(false); }, Centre, "QCBA"},
        {"a group lets the pointer through",
         [](K k) { k.Get("P")->AddComponent<CanvasGroup>()->SetTakesPointer(false); }, Centre,
         "QDA"},
        {"an inner canvas lets the pointer through",
         [](K k) { k.Get("P")->AddComponent<Canvas>()->SetTakesPointer(false); }, Centre, "QDA"},
        {"an inner canvas sorts by itself",
         [](K k) {
             // Order 5 lifts P's graphics over Q at 1, while D stays behind with Main, so B and C
             // leave the middle of the string for its front.
             const auto inner = k.Get("P")->AddComponent<Canvas>();
             inner->SetOverrideSorting(true);
             inner->SetSortingOrder(5);
         },
         Centre, "CBQDA"},
        {"a canvas's order changes", [](K k) { k.Get<Canvas>("Q")->SetSortingOrder(-1); }, Centre,
         "DCBAQ"},
        {"a canvas lets the pointer through",
         [](K k) { k.Get<Canvas>("Main")->SetTakesPointer(false); }, Centre, "Q"},
        {"a canvas is switched off", [](K k) { k.Get<Canvas>("Q")->SetEnabled(false); }, Centre,
         "DCBA"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The last change left its stack altered, so each case starts from a new one. The old one
        // has to be gone by then, since its canvases would answer the hit test as well.
        Destroy(m_Scene);
        RunFrames();
        m_Scene = Spawn(Stack);
        // The first test makes the canvases gather, and the second must give the same from what
        // they kept. Only then is the change made, with no frame run before the next test.
        const std::string before = HitsAt(change.point);
        ASSERT_EQ(HitsAt(change.point), before);
        change.make(*this);
        EXPECT_NE(before, change.hits);
        EXPECT_EQ(HitsAt(change.point), change.hits);
    }
}

TEST_F(KeptHits, WhatIsShownFollowsGroupsAndMasksBetweenTwoLooks) {
    EXPECT_EQ(Shown(), "ABCDQ");
    // Adding a group alters nothing by itself. At alpha 0 it hides B and C, which are under it,
    // but not D, which is P's sibling.
    const auto group = Get("P")->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    EXPECT_EQ(Shown(), "ADQ");
    group->SetAlpha(1);
    EXPECT_EQ(Shown(), "ABCDQ");
    const auto mask = Get("D")->AddComponent<Mask>();
    EXPECT_EQ(Shown(), "ABCDQ");
    // A mask can hide the graphic that it cuts by, so D drops out although its image is still
    // enabled.
    mask->SetShowsGraphic(false);
    EXPECT_EQ(Shown(), "ABCQ");
}

// Changes to what was already there when the canvases last gathered, one after another.
TEST_F(KeptHits, ChangesToWhatWasGatheredShowAtTheNextHitTest) {
    const auto group = Get("P")->AddComponent<CanvasGroup>();
    EXPECT_EQ(HitsAt(Centre), "QDCBA");
    group->SetTakesPointer(false);
    EXPECT_EQ(HitsAt(Centre), "QDA");
    group->SetTakesPointer(true);
    EXPECT_EQ(HitsAt(Centre), "QDCBA");
    group->SetEnabled(false);
    EXPECT_EQ(HitsAt(Centre), "QDCBA");

    // An inner canvas that sorts by itself, then is drawn with the one around it again, and then
    // sorts by itself once more, its objects having changed while the outer canvas held them.
    const auto inner = Get("P")->AddComponent<Canvas>();
    inner->SetOverrideSorting(true);
    inner->SetSortingOrder(5);
    EXPECT_EQ(HitsAt(Centre), "CBQDA");
    inner->SetOverrideSorting(false);
    EXPECT_EQ(HitsAt(Centre), "QDCBA");
    // C changes while Main draws P's objects, so the inner canvas must not bring back an older
    // list when it sorts by itself again.
    Get("C")->SetActive(false);
    EXPECT_EQ(HitsAt(Centre), "QDBA");
    inner->SetOverrideSorting(true);
    EXPECT_EQ(HitsAt(Centre), "BQDA");
    Get("C")->SetActive(true);
    EXPECT_EQ(HitsAt(Centre), "CBQDA");

    // An object taken from one canvas to another.
    Get("D")->SetParent(Get("Q"));
    // D now belongs to Q and is in front of it as its child. Both are over A, but under the inner
    // canvas at order 5.
    EXPECT_EQ(HitsAt(Centre), "CBDQA");
    // Only the canvas is destroyed. Q and D live on, but under no canvas, so neither can be hit.
    Destroy(Get<Canvas>("Q"));
    RunFrames();
    EXPECT_EQ(HitsAt(Centre), "CBA");
}
