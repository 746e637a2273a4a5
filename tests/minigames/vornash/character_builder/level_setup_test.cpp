/*
 * Lays out a level's parts in six slots and checks what lands where. The fixture holds a level
 * description that each test adjusts before calling the layout helper, which builds new slots,
 * runs the set-up and turns the result into strings that can be compared. Where a part lands is
 * left to chance, so the tests compare counts, sets or two runs with the same seed, and name no
 * slot.
 */
#include "minigames/vornash/character_builder/level_setup.h"
#include "minigames/vornash/character_builder/parts.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

using Type = How2MakeCharacterType;

/// Li'l Nubbin's three parts, and decoys of two other characters, one of which shares an id.
constexpr std::array<std::pair<const char*, const char*>, 6> Templates = {{
    {"LIL_NUBBIN", "hat"},
    {"LIL_NUBBIN", "tail"},
    {"LIL_NUBBIN", "ear"},
    {"VORNASH", "hat"},
    {"VORNASH", "cape"},
    {"NUBBIN", "boot"},
}};

// Content is registered before each test, and the level starts with three parts to place and a
// decoy total of 9, more than the slots can hold, so by default the free slots set the number of
// decoys.
class LevelSetupTest : public EngineTest {
protected:
    void SetUp() override {
        for (const auto& [type, id] : Templates)
            AddContent(fmt::format("test/{}_{}.template.yaml", type, id),
                       fmt::format("name: {0} {1}\ncomponents:\n  Vornash.How2Make.Part:\n"
                                   "    {{characterType: {0}, id: {1}, angleOffsets: [10, 30]}}\n",
                                   type, id));
        m_Level.characterType = Type::LIL_NUBBIN;
        m_Level.partsUsed = {"tail", "hat", "ear"};
        m_Level.randomPartTotal = 9;
    }

    /// Six slots that each offer every template.
    static std::vector<Ref<PartSlot>> MakeSlots() {
        // Each slot offers all six templates, so any part can go into any slot and only the
        // set-up's own rules limit the result.
        std::string list;
        for (const auto& [type, id] : Templates)
            list += fmt::format("test/{}_{}, ", type, id);
        std::vector<Ref<PartSlot>> slots;
        for (int slot = 0; slot < 6; ++slot)
            slots.push_back(Spawn(fmt::format("name: Slot {}\ncomponents:\n  Vornash.How2Make."
                                              "PartSlot: {{PartTemplates: [{}]}}\n",
                                              slot, list))
                                ->GetComponent<PartSlot>());
        return slots;
    }

    /// What each slot holds, as "type id angle", or "" for an empty slot.
    std::vector<std::string> LayOut() {
        // New slots are needed on each call because a laid-out slot has no templates left to
        // offer, as the loop below checks.
        const std::vector<Ref<PartSlot>> slots = MakeSlots();
        How2MakeLevelSetup::LayOutParts(m_Level, slots, m_Session);
        std::vector<std::string> held;
        for (const Ref<PartSlot>& slot : slots) {
            EXPECT_FALSE(slot->HasPartTemplates());
            const Ref<Part> part = slot->currentPart;
            held.push_back(part ? fmt::format("{} {} {}", EnumName(part->characterType), part->id,
                                              part->startAngle)
                                : "");
        }
        return held;
    }

    // Searches the whole scene, which still holds the slots of earlier layouts, and keeps only the
    // level's own character so that decoys don't count.
    std::vector<Ref<Part>> PlacedParts() const {
        std::vector<Ref<Part>> parts;
        for (const Ref<Part>& part : FindComponents<Part>())
            if (part->characterType == Type::LIL_NUBBIN)
                parts.push_back(part);
        return parts;
    }

    How2MakeLevelData m_Level;
    How2MakeSessionData m_Session;
};

TEST_F(LevelSetupTest, EachPartOnceAndDecoysOfOtherCharactersNeverTwiceAlike) {
    const std::vector<std::string> held = LayOut();
    std::set<std::string> kinds;
    int parts = 0, decoys = 0;
    for (const std::string& each : held) {
        if (each.empty())
            continue;
        // Cuts off the angle, so "LIL_NUBBIN hat 0" becomes "LIL_NUBBIN hat". The type stays in
        // the key because VORNASH has a hat too, and the two may appear together.
        const std::string kind = each.substr(0, each.rfind(' '));
        EXPECT_TRUE(kinds.insert(kind).second) << kind << " twice";
        (kind.starts_with("LIL_NUBBIN") ? parts : decoys) += 1;
    }
    EXPECT_EQ(parts, 3);
    EXPECT_EQ(decoys, 3) << "one of each other character's parts, in the three slots left";
    // The session keeps the ids in the level's order, tail, hat, ear, whichever slots the parts
    // went to.
    EXPECT_EQ(m_Session.partIds, m_Level.partsUsed);
    EXPECT_EQ(m_Session.partsTotal, 3);
    EXPECT_EQ(m_Session.characterType, Type::LIL_NUBBIN);
}

TEST_F(LevelSetupTest, FewerDecoysThanSlotsLeaveTheRestEmpty) {
    m_Level.randomPartTotal = 1;
    const std::vector<std::string> held = LayOut();
    // Six slots less three parts and one decoy leave two empty.
    EXPECT_EQ(std::ranges::count(held, ""), 2);
}

TEST_F(LevelSetupTest, TheAngleLimitTurnsTheFirstPartsOfTheList) {
    // Gathers the ids of the turned parts, then destroys the level's parts and runs a frame, so
    // that the next layout is not counted together with this one. An angle may have either sign,
    // but its size stays within the templates' 10 to 30.
    const auto turnedIds = [&] {
        std::set<std::string> ids;
        for (const Ref<Part>& part : PlacedParts()) {
            if (part->startAngle != 0) {
                EXPECT_GE(std::abs(part->startAngle), 10);
                EXPECT_LE(std::abs(part->startAngle), 30);
                ids.insert(part->id);
            }
            Destroy(part->GetObject());
        }
        RunFrames(1);
        return ids;
    };
    m_Level.isAnglesEnabled = true;
    m_Level.angleNumLimit = 2;
    LayOut();
    EXPECT_EQ(turnedIds(), (std::set<std::string>{"tail", "hat"}));
    // A limit of 0 means no limit: all three parts turn.
    m_Level.angleNumLimit = 0;
    LayOut();
    EXPECT_EQ(turnedIds().size(), 3u);
    m_Level.isAnglesEnabled = false;
    LayOut();
    EXPECT_TRUE(turnedIds().empty());
}

TEST_F(LevelSetupTest, ASeededLevelRepeatsAndLeavesTheGamesChanceAlone) {
    m_Level.isSeedRandomInit = true;
    // Turned parts need random angles as well as random slots, so both kinds of draw are covered
    // by the seed.
    m_Level.isAnglesEnabled = true;
    m_Level.seededRandom = 42;
    Random::Seed(7);
    const std::vector<std::string> first = LayOut();
    const float after = Random::Value();
    // Restarting the game's generator at 7 gives its first value again. It equals the one drawn
    // after the layout only if the layout left the generator where it was.
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), after) << "the draws after the set-up are those without it";
    // Another seed for the game must not change the layout, which follows the level's 42 alone.
    Random::Seed(99);
    EXPECT_EQ(LayOut(), first);
}

TEST_F(LevelSetupTest, APartThatNoSlotOffersIsAnErrorInTheLevel) {
    // A template exists for the hat but none for the wing, so one missing part is enough to fail
    // the whole layout.
    m_Level.partsUsed = {"hat", "wing"};
    EXPECT_THROW(LayOut(), std::runtime_error);
}

}
}
