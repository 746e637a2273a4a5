/*
 * Checks how content files become templates, data assets and scenes, and how long what was read
 * stays alive. The fixture writes small YAML files before each test; a test then adds its own,
 * loads by address and looks at the objects, the error log or the trace that probes leave. Loads
 * and unloads that are asked for finish as frames run, so tests call RunFrames before they look at
 * the result, while LoadNow needs no frame. A Ref does not keep its asset alive: it turns false
 * once the asset is gone, which is how the later tests see what was let go.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/catalogue.h"
#include "engine/content/holding.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene_priority.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Testing {

// A plain asset whose dish can lead to a template that refers back to the recipe, which lets tests
// build rings of references and chains of use.
class Recipe : public DataAsset {
public:
    int eggs = 0;
    int cups = 0;
    Ref<Template> dish;
    // Not among the described fields below; OnEnable sets it, so it tells whether the hook ran.
    bool isEnabled = false;

private:
    void OnEnable() override { isEnabled = true; }

    LUM_TYPE(Recipe)
};

/// Read from its file when it is first asked about.
class Menu : public DataAsset {
public:
    // Reads the file on the first call, so a test must look at the unread state before calling
    // this. After a damaged file the pages stay 0.
    int GetPages() const {
        ReadIfUnread();
        return pages;
    }
    // Does not cause a read, unlike GetPages, so a test can ask whether the menu was enabled
    // without changing the answer.
    bool IsEnabled() const { return isEnabled; }

private:
    void OnEnable() override { isEnabled = true; }

    int pages = 0;
    // The main menu's file names itself here, so the reference must resolve while that same file
    // is being read.
    Ref<Menu> next;
    bool isEnabled = false;

    LUM_TYPE(Menu)
};

}

// The names in Fields are those that the files below set by key. Menu is also marked to be read
// when used; Recipe is not, and so is complete as soon as it is loaded.
LUM_DESCRIBE(Testing::Recipe, Engine::DataAsset, Fields(eggs, cups, dish))
LUM_DESCRIBE(Testing::Menu, Engine::DataAsset, Fields(pages, next))
LUM_ASSET_READ_WHEN_USED(Testing::Menu)

namespace {

using Testing::Recipe;

// Gives each test a bell template and two scenes. Their names and addresses, such as t/bell, One
// and Two, are used throughout, so a change to these texts alters the numbers and traces that many
// tests expect.
class Content : public EngineTest {
protected:
    Content() {
        // The input `rings` stands for the count of the Clapper's probe, so whoever uses the
        // template can set it without knowing its inside. `$Clapper` and `./Clapper` both lead to
        // the child. Ringing the bell hands the number to the Clapper's SetCount and then notes
        // "rung" on the bell's own probe.
        AddContent("t/bell.template.yaml", R"(
name: Bell
inputs: {rings: Clapper/Testing.Probe.count}
components:
  Testing.Probe:
    other: $Clapper
    items: [{label: inner, place: ./Clapper}]
    OnRung: [$Clapper->SetCount, .->Note(rung)]
children:
  - {name: Clapper, components: {Testing.Probe: {count: 2}}}
  - {name: Rope})");
        // A refers to B, which comes after it in the file, so references can be resolved only once
        // the objects exist.
        AddContent("t/one.scene.yaml",
                   "name: One\nobjects: [{name: A, components: {Testing.Probe: {other: /B}}},"
                   " {name: B, components: {Testing.Probe: }}]");
        AddContent("t/two.scene.yaml",
                   "name: Two\nobjects: [{name: C, components: {Testing.Probe: }}]");
    }
};

TEST_F(Content, AClonePointsIntoItselfAndKeepsOuterReferences) {
    const Ref<Probe> first = Instantiate<Probe>(Assets::Load<Template>("t/bell"));
    const Ref<SceneObject> outside = SceneObject::Create("Outside");
    first->count = 9;
    // The list now has one place inside the bell, from the template, and one outside it. The clone
    // must redirect the first to its own Clapper and leave the second as it is.
    first->items.push_back({"outer", outside});

    const Ref<Probe> second = Instantiate(first);
    EXPECT_EQ(second->count, 9);
    EXPECT_EQ(second->other->GetObject()->GetParent(), second->GetObject());
    EXPECT_EQ(second->items[0].place, second->other->GetObject());
    EXPECT_EQ(second->items[1].place, outside);

    // Drops what creating and cloning have traced, so that the last check sees the ringing alone.
    Probe::TakeTrace();
    second->OnRung.Add(second, [] { FAIL(); });
    // Takes away what code added, such as the handler that would fail the test, but not the calls
    // written in the template.
    second->OnRung.RemoveAll();
    second->OnRung(5);
    EXPECT_EQ(second->other->count, 5);
    // The template's count of 2 is still there, so the clone's ringing reached its own Clapper and
    // not that of the bell it was cloned from.
    EXPECT_EQ(first->other->count, 2);
    EXPECT_EQ(Probe::TakeTrace(), "Bell.rung");
}

TEST_F(Content, ATemplateStartsFromAnotherAndReachesInsideIt) {
    // Big sets an input, removes a child and names the existing Clapper again, which changes that
    // child instead of adding a second. Small reaches inside by path with `set`. The last entry is
    // made twice by `copies`, once with just a position and once with a name and a change of its
    // own.
    const Ref<SceneObject> tower = Spawn(R"(
name: Tower
layer: UI
children:
  - {name: Big, from: t/bell, rings: 12, remove: Rope, children: [{name: Clapper, scale: 2}]}
  - {name: Small, from: t/bell, set: {Testing.Probe.mood: [Merry, Wild], Rope.active: false}}
  - {from: t/bell, copies: [[1, 0, 0], {name: Last, set: {Rope: [{name: Knot}]}}]})");
    // Three entries, of which the last counts twice: 1 + 1 + 2.
    ASSERT_EQ(tower->GetChildCount(), 4);
    const Ref<Probe> big = tower->FindChild("Big")->GetComponent<Probe>();
    EXPECT_EQ(big->other->count, 12);
    EXPECT_EQ(big->other->GetObject()->GetLocalScale(), Vector3(2, 2, 2));
    // Rope was removed and the two Clappers are one, which leaves a single child.
    EXPECT_EQ(big->GetObject()->GetChildCount(), 1);
    // The two moods in the list are combined as flags into one number.
    EXPECT_EQ(int(tower->FindChild("Small")->GetComponent<Probe>()->mood), 6);
    EXPECT_FALSE(tower->FindChild("Small/Rope")->IsActive());
    EXPECT_EQ(tower->FindChild("Bell")->GetPosition(), Vector3(1, 0, 0));
    // Knot is added inside a Rope that comes from the bell template, and still takes the layer
    // that only the Tower names.
    EXPECT_EQ(tower->FindChild("Last/Rope/Knot")->GetLayer(), Layers::FromName("UI"));
}

TEST_F(Content, EachFaultIsReportedWithItsLine) {
    // Each text holds one fault, paired with a part of the message that it must bring.
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Probe: }", "is it Testing.Probe?"},
        {"components: {Testing.Probe: {cuont: 1}}", "no field 'cuont'"},
        {"components: {Testing.Probe: {count: 1.5}}", "whole number"},
        {"components: {Testing.Probe: {mood: Glum}}", "not one of Calm"},
        {"components: {Testing.Probe: {other: ./Nobody}}", "no 'Nobody'"},
        {"components: {Testing.Probe: {source: t/nothing}}", "no Template 't/nothing'"},
        {"components: {Testing.Probe: {OnRung: .->Vanish}}", "method 'Vanish'"},
        {"children: [{from: t/bell, ring: 1}]", "unknown key 'ring'"},
        {"children: [~]", "a child is a map"},
        {"children: [{from: t/bell, set: {Rope/Testing.Probe.count: 1}}]", "'Rope' has no"},
        {"layer: Nowhere", "unknown layer"},
    };
    for (const auto& [line, fault] : cases) {
        Spawn(fmt::format("name: Faulty\n{}", line));
        // ElementsAre with one matcher also demands that there is exactly one error, so a fault
        // may not set off others. Taking the errors empties the log for the next case.
        EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(AllOf(HasSubstr("text:2: "), HasSubstr(fault))))
            << line;
    }
}

TEST_F(Content, ATemplateCannotContainItself) {
    AddContent("t/loop.template.yaml", "children: [{from: t/loop}]");
    // The child asks for the template that is being built. That must end in a single error at the
    // line of the child rather than in endless nesting.
    Assets::Load<Template>("t/loop")->GetRoot();
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("content/t/loop.template.yaml:1")));
}

TEST_F(Content, DataAssetsAreSharedAndMayReferBackAndForth) {
    AddContent("t/food/plain.asset.yaml", "class: Testing.Recipe\neggs: 2\ncups: 1");
    // The cake starts from the plain recipe and overrides only the cups: eggs 2 is taken over,
    // cups 1 becomes 3. Its dish has the same address, t/cake, as the recipe itself; the type
    // asked for tells the two apart.
    AddContent("t/cake.asset.yaml", "class: Testing.Recipe\naddress: Best Cake\nlabels: [t/food]\n"
                                    "from: t/food/plain\ncups: 3\ndish: t/cake");
    AddContent("t/cake.template.yaml", "components: {Testing.Probe: {data: Best Cake}}");

    const Ref<Recipe> cake = Assets::Load<Recipe>("Best Cake");
    EXPECT_TRUE(cake->isEnabled);
    EXPECT_EQ(std::pair(cake->eggs, cake->cups), std::pair(2, 3));
    // The ring closes on the same object: the recipe's dish holds a probe whose data is that
    // recipe, not a second reading of it.
    EXPECT_EQ(cake->dish->GetComponent<Probe>()->data, cake);
    // One is found by its folder, the other by its label `t/food`, though its file lies elsewhere.
    EXPECT_EQ(Assets::LoadAll<Recipe>("t/food").size(), 2u);

    const Load<Recipe> again = Assets::LoadLater<Recipe>("t/cake");
    // The address exists but belongs to a template, so asking for a recipe there must fail.
    const Load<Recipe> missing = Assets::LoadLater<Recipe>("t/bell");
    // Even for an asset that is already loaded, the load is not done within the call that asks for
    // it.
    EXPECT_FALSE(again.IsDone());
    RunFrames();
    EXPECT_EQ(again.GetResult(), cake);
    EXPECT_GT(again.GetSize(), 0);
    EXPECT_EQ(missing.GetStatus(), Operation::Status::Failed);
}

TEST_F(Content, AnAssetThatWaitsIsReadWhenFirstUsedAndALoadReadsItAtOnce) {
    AddContent("t/menus/main.asset.yaml", "class: Testing.Menu\npages: 3\nnext: t/menus/main");
    AddContent("t/menus/other.asset.yaml", "class: Testing.Menu\npages: 5");
    AddContent("t/menus/torn.asset.yaml", "class: Testing.Menu\npages: [");
    AddContent("t/menus/button.asset.yaml",
               "class: Testing.Recipe\ndish: {components: {Testing.Probe: {data: t/menus/main}}}");
    AddContent("t/menus/torn_button.template.yaml",
               "components: {Testing.Probe: {data: t/menus/torn}}");
    // Looks at the catalogue's entry and not at the asset, since asking the asset for its pages
    // would itself read the file.
    const auto isParsed = [](std::string_view address) {
        return Catalogue::Find(Testing::Menu::StaticType(), address)->source.has_value();
    };

    const Ref<Recipe> button = Assets::Load<Recipe>("t/menus/button");
    const Ref<Testing::Menu> main = button->dish->GetComponent<Probe>()->data.As<Testing::Menu>();
    ASSERT_TRUE(main);
    // The name is known without a read; the check after this one confirms that the file is still
    // unparsed.
    EXPECT_EQ(main->GetName(), "main");
    EXPECT_FALSE(isParsed("t/menus/main"));
    EXPECT_FALSE(main->IsEnabled());
    // This call reads the file. The checks of the unread state must stand before it, and the check
    // that the menu is enabled after it.
    EXPECT_EQ(main->GetPages(), 3);
    EXPECT_TRUE(main->IsEnabled());
    // The read filled in the object that the reference had already handed out, so a load gives
    // that one and no second menu.
    EXPECT_EQ(Assets::Load<Testing::Menu>("t/menus/main"), main);

    // Anything but a reference reads the file at once.
    const Ref<Testing::Menu> other = Assets::Load<Testing::Menu>("t/menus/other");
    EXPECT_TRUE(isParsed("t/menus/other"));
    EXPECT_TRUE(other->IsEnabled());

    // A damaged file is reported when its asset is first used, which stays blank.
    const Ref<Testing::Menu> torn = Assets::Load<Template>("t/menus/torn_button")
                                        ->GetComponent<Probe>()
                                        ->data.As<Testing::Menu>();
    ASSERT_TRUE(torn);
    // The reference to the damaged file has logged nothing so far; the error comes with the next
    // call.
    EXPECT_TRUE(m_Log.TakeErrors().empty());
    EXPECT_EQ(torn->GetPages(), 0);
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(HasSubstr("torn.asset.yaml")));
    // A load does not pass off the blank asset as a good one, although references to it exist.
    const Load<Testing::Menu> later = Assets::LoadLater<Testing::Menu>("t/menus/torn");
    RunFrames();
    EXPECT_EQ(later.GetStatus(), Operation::Status::Failed);
}

TEST_F(Content, AnUnloadedAssetIsReadAgainWhenNextAsked) {
    AddContent("t/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
    const Ref<Sprite> first = Assets::Load<Sprite>("t/dot");
    Assets::Unload(first);
    RunFrames();
    // The test still holds this Ref, yet the asset is gone: unloading does not wait for holders.
    EXPECT_FALSE(first);
    const Ref<Sprite> second = Assets::Load<Sprite>("t/dot");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetSize(), Vector2(4, 2));
    // The second reading is shared from then on, like the first was.
    EXPECT_EQ(Assets::Load<Sprite>("t/dot"), second);
}

TEST_F(Content, LoadingADamagedFileFails) {
    AddContent("t/torn.png", "no picture");
    const Load<Asset> torn = Assets::LoadLater<Asset>("t/torn");
    RunFrames();
    // The file is found but cannot be decoded; the load carries the reason, and the log has it
    // once.
    EXPECT_THAT(torn.GetError(), testing::HasSubstr("no readable"));
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

TEST_F(Content, ASceneLoadReportsBetweenTheHooksAndSparesKeptObjects) {
    Scenes::LoadNow("One");
    EXPECT_EQ(FindObject("A")->GetComponent<Probe>()->other->GetObject(), FindObject("B"));
    Scenes::Keep(FindObject("B"));
    // A disabled probe leaves no entry per frame, so B, which outlives the scene, does not mix
    // into the trace below.
    FindObject("B")->GetComponent<Probe>()->SetEnabled(false);
    Probe::TakeTrace();

    const Tracked tracing;
    Scenes::OnOpening.Add(&tracing, [](const std::string& name, SceneMode) {
        Probe::Trace.push_back("opening " + name);
    });
    Scenes::OnLoaded.Add([] { Probe::Trace.push_back("loaded"); });
    Scenes::Load("Two").WhenDone([] { Probe::Trace.push_back("done"); });
    // Asking for a scene does nothing yet; the old scene is closed and the new one opened as
    // frames run.
    EXPECT_EQ(Probe::TakeTrace(), "");
    RunFrames();
    // The old objects go before the opening is reported. The new ones are created and enabled
    // before OnLoaded, but start only after it, and the load is done before their first frame. B
    // is missing because it was kept.
    EXPECT_EQ(Probe::TakeTrace(),
              "A.disable A.destroy opening Two C.create C.enable loaded C.start "
              "done C.frame");
    EXPECT_EQ(Scenes::GetActive()->GetName(), "Two");
    EXPECT_TRUE(FindObject("B"));
}

TEST_F(Content, ARootLiftedFromAnAdditiveSceneSurvivesItsUnload) {
    Scenes::LoadNow("Two");
    const SceneLoad load = Scenes::Load("One", SceneMode::Additive);
    // A held load stays unfinished however many frames run; two are run here to show it, and
    // letting go lets it complete.
    load.SetHeld(true);
    RunFrames(2);
    EXPECT_FALSE(load.IsDone());
    load.SetHeld(false);
    RunFrames();
    // Root 0 is A, the first object in the file. Under C it belongs to the other scene's tree, so
    // the unload takes B but not A.
    load.GetResult()->GetRoots()[0]->SetParent(FindObject("C"));
    Scenes::Unload("One");
    RunFrames();
    EXPECT_TRUE(FindObject("C/A"));
    EXPECT_FALSE(FindObject("B"));
}

TEST_F(Content, WhatOnlyAClosedSceneUsedGoesAndWhatStaysIsNotReadAgain) {
    AddContent("t/held/cup.template.yaml", "components: {Testing.Probe: {data: t/held/tea}}");
    AddContent("t/held/tea.asset.yaml", "class: Testing.Recipe\ncups: 2");
    AddContent("t/held/plate.template.yaml", "components: {Testing.Probe: }");
    AddContent("t/held/lone.template.yaml", "components: {Testing.Probe: }");
    AddContent(
        "t/held/hall.scene.yaml",
        "name: Hall\nobjects: [{name: H, components: {Testing.Probe: {source: t/held/plate}}}]");
    AddContent("t/held/saucer.template.yaml", "components: {Testing.Probe: }");
    // K uses the cup, and through a recipe written in place also the plate that Hall uses; L uses
    // the saucer. What is shared, what is Kitchen's own and what is written in its file can so be
    // told apart when it closes.
    AddContent("t/held/kitchen.scene.yaml",
               "name: Kitchen\nobjects: [{name: K, components: {Testing.Probe: {source: t/held/cup,"
               " data: {class: Testing.Recipe, dish: t/held/plate}}}},"
               " {name: L, components: {Testing.Probe: {source: t/held/saucer}}}]");
    // What this test holds beyond what the tests before it left.
    const auto counted = [before = Detail::CountContentAssets()] {
        std::map<std::string, int> changed;
        for (const auto& [type, count] : Detail::CountContentAssets())
            changed[type] += count;
        for (const auto& [type, count] : before)
            changed[type] -= count;
        // Types whose count came out even are dropped, or a leftover zero would make two otherwise
        // equal maps differ.
        std::erase_if(changed, [](const auto& change) { return change.second == 0; });
        return changed;
    };
    const auto probe = [](const char* name) { return FindObject(name)->GetComponent<Probe>(); };

    Scenes::LoadNow("Hall");
    const Ref<Template> plate = probe("H")->source;
    // The measure for later: what is loaded while Hall alone is open.
    const auto hall = counted();
    Scenes::LoadNow("Kitchen");
    EXPECT_EQ(probe("K")->data.As<Recipe>()->dish, plate) << "the plate that both scenes use";
    const Ref<Template> cup = probe("K")->source;
    // The Refs from here on are only watchers. What should outlast Kitchen is held by other means:
    // by a direct load from code, by an asset made in code, or by a kept object.
    const Ref<SceneObject> cupTree = cup->GetRoot();
    const Ref<DataAsset> inPlace = probe("K")->data;
    const Ref<Template> lone = Assets::Load<Template>("t/held/lone");
    const Ref<Recipe> made = CreateAsset<Recipe>();
    // Only this recipe will still use the saucer once L is gone.
    made->dish = probe("L")->source;
    // The kept object is a copy of the cup's tree, so it uses the tea but not the template it was
    // made from.
    const Ref<SceneObject> kept = Instantiate(cup);
    Scenes::Keep(kept);
    const Ref<DataAsset> tea = kept->GetComponent<Probe>()->data;

    Scenes::LoadNow("Hall");
    EXPECT_FALSE(cup);
    EXPECT_FALSE(cupTree) << "a template's tree goes with it";
    EXPECT_FALSE(inPlace) << "what was written in the closed scene's file goes with it";
    EXPECT_TRUE(lone) << "what code asks for by itself lasts";
    EXPECT_EQ(probe("H")->source, plate) << "what the open scene uses is kept, not read again";
    EXPECT_TRUE(tea) << "what a kept object refers to stays";
    EXPECT_TRUE(made->dish) << "what an asset made in code refers to stays: the saucer";
    // Lasting adds the lone template to Hall's own content. Held adds what is in use for the
    // moment: the saucer as a template and the tea as a recipe. The recipe made in code is not
    // counted, as it comes from no file.
    auto lasting = hall;
    lasting["Template"] += 1;
    auto held = lasting;
    held["Template"] += 1;
    held["Testing.Recipe"] += 1;
    EXPECT_EQ(counted(), held) << "the lone template, the saucer and the tea";

    // With these two gone, nothing outside Kitchen uses the saucer or the tea. Kitchen is then
    // opened beside Hall and unloaded, which must let go of both.
    Destroy(made);
    Destroy(kept);
    RunFrames();
    Scenes::Load("Kitchen", SceneMode::Additive);
    RunFrames();
    EXPECT_TRUE(FindObject("K"));
    Scenes::Unload("Kitchen");
    RunFrames();
    EXPECT_FALSE(tea);
    EXPECT_EQ(counted(), lasting) << "an additive scene unloaded leaves nothing of its own";
    const Ref<Template> again = Assets::Load<Template>("t/held/cup");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponent<Probe>()->data.As<Recipe>()->cups, 2) << "read again";
}

TEST_F(Content, OnlyWhatCodeWroteInTextIsWrittenInText) {
    AddContent("t/text/meal.asset.yaml",
               "class: Testing.Recipe\ndish: {name: Soup, components: {Testing.Probe: }}");
    const Ref<Template> bowl =
        Template::Parse("name: Bowl\ncomponents: {Testing.Probe: {source: {name: Lid}}}");
    const Ref<Template> lid = bowl->GetComponent<Probe>()->source;
    const Ref<Recipe> meal = Assets::Load<Recipe>("t/text/meal");
    ASSERT_TRUE(lid && meal && meal->dish);
    // Being written in text passes down to what is written in place inside it, while an asset in a
    // content file does not count even when it has no file of its own.
    EXPECT_TRUE(Detail::IsWrittenInText(*bowl));
    EXPECT_TRUE(Detail::IsWrittenInText(*lid)) << "written in place in the text";
    EXPECT_FALSE(Detail::IsWrittenInText(*meal->dish)) << "written in place in a content file";
    EXPECT_FALSE(Detail::IsWrittenInText(*Assets::Load<Template>("t/bell")));
}

TEST_F(Content, WhatCodeMadeOrPlaysOnceFromAClosedScenesContentStaysWhileItIsUsed) {
    // Both show the island, whose mesh the build made ahead, with the pond's water its own.
    constexpr const char* Island =
        "{name: I, components: {MeshRenderer: {mesh: world/nature/sample_island}}}";
    AddContent("t/held/glaze.material.yaml", "texture: \"emoji:🍩\"");
    // The text goes through fmt, so doubled braces become the YAML's single ones and the lone pair
    // takes the island.
    AddContent("t/held/shelf.scene.yaml",
               fmt::format("name: Shelf\nobjects: [{}, {{name: S, components: {{SpriteRenderer: "
                           "{{sprite: \"emoji:🍵\"}}, MeshRenderer: {{mesh: {{box: 1}}, material: "
                           "t/held/glaze}}, AudioSource: {{clip: {{voices: {{instrument: sine, "
                           "notes: A4}}}}}}}}}}]",
                           Island));
    AddContent("t/held/porch.scene.yaml", fmt::format("name: Porch\nobjects: [{}]", Island));
    Scenes::LoadNow("Shelf");
    const Ref<SceneObject> shelf = FindObject("S");
    const Ref<Material> glaze = shelf->GetComponent<MeshRenderer>()->GetSharedMaterial(0);
    const Ref<Texture> cup = shelf->GetComponent<SpriteRenderer>()->GetSprite()->GetTexture();
    const Ref<Texture> doughnut = glaze->GetTexture();
    const Ref<AudioClip> chime = shelf->GetComponent<AudioSource>()->GetClip();
    const Ref<Mesh> island = FindObject("I")->GetComponent<MeshRenderer>()->GetMesh();
    std::vector<Ref<Material>> water;
    // Not every part of the mesh has a material of its own; those without give an empty Ref and
    // are skipped. The check below makes sure that at least one was found, or the later one would
    // pass on an empty list.
    for (int slot = 0; slot < island->GetSubMeshCount(); ++slot) {
        if (const Ref<Material> own = island->GetOwnMaterial(slot))
            water.push_back(own);
    }
    ASSERT_TRUE(cup && doughnut && chime && !water.empty());
    // Made or played in code from what the scene read, by what the scene's file does not know.
    const Ref<Sprite> cutOut = Sprite::Create(cup, Rect(0, 0, 8, 8));
    // The copy is a new material that uses the doughnut picture, so the picture must outlast the
    // glaze's scene.
    const Ref<Material> tinted = glaze->Copy();
    const Ref<AudioSource> speaker = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    Scenes::Keep(speaker->GetObject());
    // The speaker has no clip set; just the sound in progress ties it to the chime.
    speaker->PlayOnce(chime);

    Scenes::LoadNow("Porch");
    RunFrames();
    EXPECT_TRUE(cup) << "a sprite cut in code holds its picture";
    EXPECT_TRUE(doughnut) << "a material copied in code holds its picture";
    EXPECT_TRUE(chime) << "a sound played once plays out";
    EXPECT_EQ(cutOut->GetTexture(), cup);
    EXPECT_EQ(tinted->GetTexture(), doughnut);
    EXPECT_TRUE(speaker->IsPlaying());
    // Both scenes show the island, so the same mesh object is carried over from one to the other.
    EXPECT_EQ(FindObject("I")->GetComponent<MeshRenderer>()->GetMesh(), island);
    EXPECT_TRUE(std::ranges::all_of(water, [](const Ref<Material>& own) { return bool(own); }))
        << "a mesh made ahead holds its own materials";

    // Ends the uses one by one: the sprite, the material, and, by running on, the sound. Shelf is
    // then opened again and closed, as content is let go when a scene closes.
    Destroy(cutOut);
    Destroy(tinted);
    RunFor(2);
    EXPECT_FALSE(speaker->IsPlaying());
    Scenes::LoadNow("Shelf");
    // The renderer's own copy, which goes with it.
    const Ref<Texture> again =
        FindObject("S")->GetComponent<MeshRenderer>()->GetMaterial(0)->GetTexture();
    Scenes::LoadNow("Porch");
    // The same Refs as before are looked at, so this shows that the earlier checks held because of
    // the uses and not because nothing is ever let go.
    EXPECT_FALSE(cup) << "once nothing uses them, they go with the next scene that closes";
    EXPECT_FALSE(doughnut);
    EXPECT_FALSE(chime);
    EXPECT_FALSE(again) << "a copy made for what closed with the scene holds nothing";
}

TEST_F(Content, LoadsAskedForTogetherOpenByTheirPriorityThenInTheirOrder) {
    Scenes::LoadNow("One");
    std::vector<std::string> opened;
    Scenes::OnOpening.Add(
        Forever, [&opened](const std::string& name, SceneMode) { opened.push_back(name); });
    Scenes::Load("Two", SceneMode::Single);
    // The higher priority puts this load before the one asked for first; the other two keep their
    // order.
    LoadSceneWithPriority("One", SceneMode::Additive, 100);
    Scenes::Load("Two", SceneMode::Additive);
    RunFrames();
    EXPECT_THAT(opened, ElementsAre("One", "Two", "Two"));
    // One opens beside the first One, the single Two then closes both, and the last Two joins it:
    // two scenes. In the order asked for there would be three.
    EXPECT_EQ(Scenes::GetLoaded().size(), 2u) << "the single load came after the additive one";
    // The handler is added for good and refers to a local list, so it must go before the test
    // returns.
    Scenes::OnOpening.RemoveAll();
}

TEST_F(Content, AMissingSceneFailsTheLoadAndChangesNothing) {
    Scenes::LoadNow("One");
    const SceneLoad load = Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_THAT(load.GetError(), HasSubstr("Nowhere"));
    // The open scene is closed only for a scene that exists, so a wrong name leaves it untouched.
    EXPECT_TRUE(FindObject("A"));
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
}

}

// Looks at what the catalogue knows of a file before any asset is loaded from it. The texts vary
// the quoting, comments, spacing and list forms that the head of a file may have.
TEST_F(Content, TheHeadOfAFileGivesItsAddressLabelsAndClassHoweverTheyAreWritten) {
    struct Head {
        const char* file;
        const char* text;
        const char* address;
        std::vector<std::string> labels;
        // Scenes have no class, so the scene's case replaces this with an empty text.
        const char* className = "Testing.Recipe";
    };
    // A comment and trailing spaces are not part of a value, and a single label needs no brackets.
    // Inside quotes a # or a comma is plain text, `\t` becomes a tab and a doubled single quote
    // becomes one. For a scene, the name serves as the other address.
    const Head heads[] = {
        {"t/h/plain.asset.yaml",
         "class: Testing.Recipe\naddress: Plain Words 2\nlabels: [t/x, big tree]",
         "Plain Words 2",
         {"t/x", "big tree"}},
        {"t/h/quoted.asset.yaml",
         "class: \"Testing.Recipe\"\naddress: 'Quoted: yes'\nlabels: [\"q\", r]",
         "Quoted: yes",
         {"q", "r"}},
        {"t/h/spaced.asset.yaml",
         "class: Testing.Recipe  # a comment\naddress: Spaced Out   \nlabels: one",
         "Spaced Out",
         {"one"}},
        {"t/h/escaped.asset.yaml",
         "class: Testing.Recipe\naddress: \"Tab\\tthen # no comment\"\nlabels: ['it''s', \"a, b\"]",
         "Tab\tthen # no comment",
         {"it's", "a, b"}},
        {"t/h/none.asset.yaml",
         "class: Testing.Recipe\nlabels: [ ]\naddress: 🍎 Apple",
         "🍎 Apple",
         {}},
        {"t/h/scene.scene.yaml",
         "name: Some/Scene-Name_3\nobjects: []",
         "Some/Scene-Name_3",
         {},
         ""},
    };
    for (const Head& head : heads)
        AddContent(head.file, head.text);
    for (const Head& head : heads) {
        // Matched by its end, as the file name in the entry may have a folder in front.
        const auto entry = std::ranges::find_if(
            Catalogue::Entries(), [&](auto& entry) { return entry.fileName.ends_with(head.file); });
        ASSERT_NE(entry, Catalogue::Entries().end()) << head.file;
        EXPECT_EQ(entry->otherAddress, head.address) << head.file;
        EXPECT_EQ(entry->labels, head.labels) << head.file;
        EXPECT_EQ(entry->className, head.className) << head.file;
    }
    // The other address finds the asset, but the asset itself gives the address that comes from
    // its path.
    EXPECT_EQ(Assets::Load<Recipe>("Quoted: yes")->GetAddress(), "t/h/quoted");
}

TEST_F(Content, WhatIsWrittenAfterTheListingIsFoundAndWhatWasReadBeforeStays) {
    AddContent("t/late/tea.asset.yaml", "class: Testing.Recipe\ncups: 2");
    const Ref<Recipe> before = Assets::Load<Recipe>("t/late/tea");
    // Writes the same file again after it has been read. The next load must see the new text,
    // while the recipe already handed out keeps its 2 cups.
    AddContent("t/late/tea.asset.yaml", "class: Testing.Recipe\ncups: 5");
    AddContent("t/late/milk.asset.yaml", "class: Testing.Recipe\ncups: 1");
    const Ref<Recipe> after = Assets::Load<Recipe>("t/late/tea");
    EXPECT_EQ(after->cups, 5);
    EXPECT_EQ(before->cups, 2);
    // Tea and milk: the older reading of the tea does not appear as a third.
    EXPECT_EQ(Assets::LoadAll<Recipe>("t/late").size(), 2u);
}

TEST_F(Content, WhatCodeAskedForAndThenDestroyedIsNoLongerCounted) {
    AddContent("t/gone/tea.asset.yaml", "class: Testing.Recipe\ncups: 2");
    const std::map<std::string, int> before = Detail::CountContentAssets(true);
    const Ref<Recipe> tea = Assets::Load<Recipe>("t/gone/tea");
    // Guards the last check, which would pass without meaning if the load were not counted at all.
    EXPECT_NE(Detail::CountContentAssets(true), before);
    // Destroys at once, with no frame in between, so the count must be right again straight away.
    DestroyNow(tea);
    EXPECT_EQ(Detail::CountContentAssets(true), before);
}
