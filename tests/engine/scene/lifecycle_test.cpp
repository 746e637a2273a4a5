#include "engine/scene/probe.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LifeOfObjects : public EngineTest {
protected:
    /// A with the child B, a probe on each, past their first frame.
    Ref<SceneObject> SpawnPair() {
        const Ref<SceneObject> root = Spawn(Pair);
        RunFrames();
        Probe::TakeTrace();
        return root;
    }

    static constexpr auto Pair = R"(
name: A
components: {Testing.Probe: {other: ./B}}
children: [{name: B, position: [1, 0, 0], components: {Testing.Probe: }}])";
};

/// Runs every frame from the first, as it has no start hook, and writes its object's name.
class Ticker : public Behaviour {
public:
    static inline std::map<std::string, std::function<void()>> Scripts;

private:
    void OnFrame() override {
        Probe::Trace.push_back(GetName());
        if (const auto script = Scripts.find(GetName()); script != Scripts.end())
            script->second();
    }

    LUM_TYPE(Ticker)
};

/// Writes its object's name and a mark. Its frame hook lies in a class template that the type
/// table does not know, where the walk of its class cannot name it and calls it as any virtual.
template <class Self>
class Chiming : public Behaviour {
    void OnFrame() override { Probe::Trace.push_back(GetName() + "~"); }
};

class Chime : public Chiming<Chime> {
    LUM_TYPE(Chime)
};

/// Takes its frame hook from the ticker, whose own it is.
class Tocker : public Ticker {
    LUM_TYPE(Tocker)
};

/// Writes its object's name and a mark in place of the ticker's hook, and throws at "A1".
class Tacker : public Ticker {
    void OnFrame() override {
        Probe::Trace.push_back(GetName() + "!");
        if (GetName() == "A1")
            throw std::runtime_error("broken");
    }

    LUM_TYPE(Tacker)
};

// More than the walk asks for ahead, so that the end of the list is reached both ways.
TEST_F(LifeOfObjects, AFrameCallsThoseRunningAtItsStartAsTheyStandWhenTheirTurnComes) {
    std::vector<Ref<SceneObject>> tickers;
    for (int i = 0; i < 12; ++i) {
        tickers.push_back(SceneObject::Create(fmt::format("T{}", i)));
        tickers.back()->AddComponent<Ticker>();
    }
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "T0 T1 T2 T3 T4 T5 T6 T7 T8 T9 T10 T11");

    // The list grows and moves while it is walked; those that joined wait for the next frame.
    Ticker::Scripts["T2"] = [&] {
        tickers[9]->GetComponent<Ticker>()->SetEnabled(false);
        Destroy(tickers[10]);
        tickers[11]->SetActive(false);
        tickers[11]->SetActive(true);
        for (int i = 0; i < 100; ++i)
            SceneObject::Create("N")->AddComponent<Ticker>();
    };
    RunFrames();
    Ticker::Scripts.clear();
    EXPECT_EQ(Probe::TakeTrace(), "T0 T1 T2 T3 T4 T5 T6 T7 T8");

    tickers[9]->GetComponent<Ticker>()->SetEnabled(true);
    RunFrames();
    std::vector<std::string> expected = {"T0", "T1", "T2", "T3", "T4",
                                         "T5", "T6", "T7", "T8", "T11"};
    expected.insert(expected.end(), 100, "N");
    expected.push_back("T9");
    EXPECT_EQ(Probe::TakeTrace(), fmt::to_string(fmt::join(expected, " ")));
}

// Objects made in the order given, each with the component its name's letter stands for: a Ticker
// (T), a Chime (C), a Tocker (K) or a Tacker (A).
std::map<std::string, Ref<SceneObject>> JoinInOrder(std::initializer_list<const char*> names) {
    std::map<std::string, Ref<SceneObject>> objects;
    for (const std::string name : names) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        switch (name[0]) {
        case 'T':
            object->AddComponent<Ticker>();
            break;
        case 'C':
            object->AddComponent<Chime>();
            break;
        case 'K':
            object->AddComponent<Tocker>();
            break;
        default:
            object->AddComponent<Tacker>();
            break;
        }
        objects[name] = object;
    }
    return objects;
}

// Each class walks the run of its own that stand together in the list.
TEST_F(LifeOfObjects, AFrameCallsComponentsOfSeveralClassesInTheOrderInWhichTheyJoined) {
    auto objects = JoinInOrder({"T0", "T1", "C0", "T2", "C1", "C2", "T3", "C3", "T4"});
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "T0 T1 C0~ T2 C1~ C2~ T3 C3~ T4");

    // A gap ends a run, and a component that joins again joins at the end.
    Ticker::Scripts["T1"] = [&] {
        objects["C1"]->GetComponent<Chime>()->SetEnabled(false);
        Destroy(objects["T3"]);
        objects["T0"]->SetActive(false);
        objects["T0"]->SetActive(true);
    };
    RunFrames();
    Ticker::Scripts.clear();
    EXPECT_EQ(Probe::TakeTrace(), "T0 T1 C0~ T2 C2~ C3~ T4");
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "T1 C0~ T2 C2~ C3~ T4 T0");
}

// A derived class runs its own hook, or the one it inherits, in its own walk.
TEST_F(LifeOfObjects, AFrameCallsEachComponentsOwnHookWhereItsClassInheritsOrOverridesIt) {
    auto objects = JoinInOrder({"T0", "K0", "A0", "A1", "A2", "K1", "K2", "T1", "A3"});
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "T0 K0 A0! A1! A2! K1 K2 T1 A3!");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("broken")));

    // Within a run: the next one destroyed, one of the class added, one disabling itself.
    Ticker::Scripts["K1"] = [&] {
        Destroy(objects["K2"]);
        objects["T1"]->GetComponent<Ticker>()->SetEnabled(false);
        SceneObject::Create("K3")->AddComponent<Tocker>();
    };
    Ticker::Scripts["K0"] = [&] { objects["K0"]->SetActive(false); };
    RunFrames();
    Ticker::Scripts.clear();
    EXPECT_EQ(Probe::TakeTrace(), "T0 K0 A0! A1! A2! K1 A3!");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "T0 A0! A1! A2! K1 A3! K3");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(LifeOfObjects, CreateAndEnableRunInsideTheCallAndStartLater) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    Probe::Scripts["A.create"] = [&](Probe& probe) {
        EXPECT_EQ(probe.GetObject()->GetParent(), parent);
    };
    Spawn(Pair, parent);
    EXPECT_EQ(Probe::TakeTrace(), "A.create A.enable B.create B.enable");
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.start B.start A.frame B.frame");
}

TEST_F(LifeOfObjects, CreateWaitsForTheObjectButNotForTheEnabledFlag) {
    const auto object =
        Spawn("{name: A, active: false, components: {Testing.Probe: {enabled: false}}}");
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "");
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.create");
    object->GetComponent<Probe>()->SetEnabled(true);
    RunFrames();
    object->SetActive(false);
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.enable A.start A.frame A.disable A.enable A.frame");
}

TEST_F(LifeOfObjects, AComponentMayDeactivateOrDestroyItsObjectWhileBeingCreated) {
    Probe::Scripts["A.create"] = [](Probe& probe) { probe.GetObject()->SetActive(false); };
    Spawn(Pair);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.create");

    Probe::Scripts["A.create"] = [](Probe& probe) { Destroy(probe.GetObject()); };
    Spawn(Pair);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.create A.destroy");

    Probe::Scripts["A.create"] = [](Probe& probe) { DestroyNow(probe.GetObject()); };
    EXPECT_FALSE(Spawn(Pair));
    EXPECT_EQ(Probe::TakeTrace(), "A.create A.destroy");
}

TEST_F(LifeOfObjects, ADoomedTreeGetsNothingMoreAndIsGoneAtTheEndOfTheFrame) {
    const Ref<SceneObject> root = SpawnPair();
    const Ref<Probe> child = root->GetComponent<Probe>()->other;
    Probe::Scripts["A.frame"] = [&](Probe&) {
        Destroy(root);
        EXPECT_TRUE(child);
        EXPECT_FALSE(child->GetObject()->SendMessage("Note", "message"));
        EXPECT_EQ(FindComponents<Probe>().size(), 2u);
        EXPECT_EQ(FindComponents<Probe>(Search::SkipDoomed).size(), 0u);
    };
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.frame A.disable A.destroy B.disable B.destroy");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), std::logic_error);
}

TEST_F(LifeOfObjects, AChildDetachedInTheDestroyHookLivesOn) {
    const Ref<SceneObject> root = SpawnPair();
    Probe::Scripts["A.destroy"] = [](Probe& probe) { probe.other->GetObject()->SetParent({}); };
    Destroy(root);
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "A.disable A.destroy B.frame");
}

TEST_F(LifeOfObjects, AChildThatLeavesInItsOwnLastHooksStillGoes) {
    const Ref<SceneObject> root = SpawnPair();
    const Ref<SceneObject> child = root->GetChild(0);
    Probe::Scripts["B.disable"] = [](Probe& probe) { probe.GetObject()->SetParent({}); };
    Destroy(root);
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "A.disable A.destroy B.disable B.destroy");
    EXPECT_FALSE(child);
}

// The tests of one process start and shut the game down in turn, and each shut down must end
// the run that it follows: its objects hear of it, and so does whatever they start on the way.
TEST_F(LifeOfObjects, AStartAfterAShutDownEndsWithAShutDownOfItsOwn) {
    Application::Start();
    Application::RequestQuit();
    Application::ShutDown();
    Application::Start();
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_FALSE(Application::IsQuitRequested());
    Spawn<Probe>();
    Application::ShutDown();
    EXPECT_THAT(Probe::TakeTrace(), HasSubstr("Test.destroy"));
}

int WiringRuns = 0;
int BuildingRuns = 0;
LUM_START_UP(Setup, [] { ++WiringRuns; })
LUM_AT_EVERY_START(BeforeFirstScene, [] { ++BuildingRuns; })

// What a start-up hook wires lasts the process, and what one builds goes with the scenes, which
// each test of a process destroys at its end: the next test's start must build it again.
TEST_F(LifeOfObjects, OnlyTheHooksThatBuildRunAgainAtALaterStart) {
    const int wired = WiringRuns, built = BuildingRuns;
    Application::Start();
    Application::ShutDown();
    Application::Start();
    EXPECT_EQ(WiringRuns, wired == 0 ? 1 : wired);
    EXPECT_EQ(BuildingRuns, built + 2);
    Application::ShutDown();
}

TEST_F(LifeOfObjects, DelayedDestructionFollowsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("Spark");
    Destroy(object, 1);
    Time::SetScale(0.5f);
    RunFor(1.9);
    EXPECT_TRUE(object);
    RunFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(LifeOfObjects, ADestroyedObjectKeepsItsIdentityWhenItsSlotIsUsedAgain) {
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const std::unordered_set<Ref<SceneObject>> holders{old};
    DestroyNow(old);
    const Ref<SceneObject> heir = SceneObject::Create("Heir");
    ASSERT_EQ(heir.GetObjectId().slot, old.GetObjectId().slot);
    EXPECT_TRUE(old == nullptr);
    EXPECT_TRUE(holders.contains(old));
    EXPECT_FALSE(holders.contains(heir));
}

// A component reaches its own object without the table of living things, so the object itself
// must tell that it is gone: in the hook that destroyed it or an ancestor, through a variable, and
// through a copy kept until another object has taken its place in the table, and likely its memory.
TEST_F(LifeOfObjects, AComponentsOwnObjectReadsAsGoneOnceDestroyed) {
    SpawnPair();
    Ref<SceneObject> kept;
    std::optional<OwnObject> copied;
    Probe::Scripts["A.frame"] = [&](Probe& probe) {
        Probe& child = *probe.other;
        const auto named = probe.GetObject();
        kept = probe.GetObject();
        copied.emplace(probe.GetObject());
        DestroyNow(probe.GetObject());
        for (const Probe* dead : {&probe, &child}) {
            SCOPED_TRACE(dead->GetName());
            EXPECT_FALSE(dead->GetObject());
            EXPECT_THROW(dead->GetObject()->GetName(), std::logic_error);
            EXPECT_THROW(*dead->GetObject(), std::logic_error);
        }
        EXPECT_FALSE(named);
        EXPECT_THROW(named->GetName(), std::logic_error);
        EXPECT_TRUE(probe.GetObject() == kept);
    };
    RunFrames();
    Probe::Scripts.clear();
    const Ref<SceneObject> heir = SceneObject::Create("Heir");
    ASSERT_EQ(heir.GetObjectId().slot, kept.GetObjectId().slot);
    EXPECT_FALSE(kept);
    EXPECT_THROW(std::move(*copied)->GetName(), std::logic_error);
    EXPECT_EQ(heir->GetName(), "Heir");
}

TEST_F(LifeOfObjects, AnExceptionEndsOnlyItsOwnHook) {
    SpawnPair();
    Probe::Scripts["A.frame"] = [](Probe& probe) { probe.items.at(3).label = "x"; };
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "A.frame B.frame");
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("Exception")));
}

TEST_F(LifeOfObjects, MessagesReachDisabledComponentsAndAncestors) {
    const Ref<Probe> parent = SpawnPair()->GetComponent<Probe>();
    parent->SetEnabled(false);
    EXPECT_TRUE(parent->other->GetObject()->SendMessageUpwards("SetCount", 7.0f));
    EXPECT_EQ(parent->count, 7);
    EXPECT_EQ(parent->other->count, 7);
    EXPECT_FALSE(parent->GetObject()->SendMessage("NobodyHasThis"));
}

TEST_F(LifeOfObjects, SearchesFindInterfacesPathsAndTags) {
    const Ref<SceneObject> root = SpawnPair();
    const Ref<SceneObject> child = root->GetChild(0);
    child->SetTag("Marked");
    EXPECT_EQ(FindObject("A/B"), child);
    EXPECT_FALSE(FindObject("/B"));
    EXPECT_EQ(FindObjectWithTag("Marked"), child);
    EXPECT_EQ(child->GetComponent<Testing::IGreeter>().Get(), child->GetComponent<Probe>().Get());

    child->SetActive(false);
    EXPECT_FALSE(FindObjectWithTag("Marked"));
    EXPECT_EQ(root->GetComponentsInChildren<Testing::IGreeter>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Behaviour>(Search::WithInactive).size(), 2u);
}

TEST_F(LifeOfObjects, PosesFollowTheParentAndSurviveReparenting) {
    const Ref<SceneObject> root = SpawnPair();
    const Ref<SceneObject> child = root->GetChild(0);
    EXPECT_EQ(child->GetPosition(), Vector3(1, 0, 0));
    root->SetLocalEulerAngles({0, 90, 0});
    root->SetLocalScale({2, 2, 2});
    EXPECT_EQ(child->GetPosition(), Vector3(0, 0, -2));
    EXPECT_EQ(child->GetForward(), Vector3::Right);

    child->SetParent({});
    EXPECT_EQ(child->GetLocalPosition(), Vector3(0, 0, -2));
    EXPECT_EQ(child->GetLocalScale(), Vector3(2, 2, 2));
    root->SetParent(child);
    EXPECT_THROW(child->SetParent(root), std::logic_error);
}

TEST_F(LifeOfObjects, RectanglesFollowTheirParentAndTheirObject) {
    const Ref<SceneObject> panel = Spawn(R"(
rect: {size: [400, 200]}
children:
  - {name: Bar, rect: {anchor: top-row, height: 40, margin: [10, 5]}}
  - {name: Cover})");
    const Ref<RectTransform> bar = panel->FindChild("Bar")->GetRect();
    EXPECT_EQ(bar->GetWorldCorners()[0], Vector3(-190, 55, 0));
    EXPECT_EQ(bar->GetWorldCorners()[2], Vector3(190, 95, 0));

    panel->GetRect()->SetSize({600, 100});
    EXPECT_EQ(bar->GetSize(), Vector2(580, 40));
    EXPECT_EQ(panel->FindChild("Cover")->GetRect()->GetSize(), Vector2(600, 100));

    bar->GetObject()->SetPosition({0, 0, 0});
    EXPECT_EQ(bar->GetAnchoredPosition(), Vector2(0, -50));
}

}

LUM_DESCRIBE(Ticker, Engine::Behaviour)
LUM_DESCRIBE(Chime, Engine::Behaviour)
LUM_DESCRIBE(Tocker, Ticker)
LUM_DESCRIBE(Tacker, Ticker)
