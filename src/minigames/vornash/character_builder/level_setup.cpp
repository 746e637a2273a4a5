/*
 * Fills the machine's slots for one level: the parts the character needs go in first, then decoys
 * in some of the slots left over, and the rest are emptied. SetupLevelContents drives this,
 * swapping the machine's contents before it asks for the slots and reading the session's part
 * count after LayOutParts has written it. The slots carry the state between steps: placing a part
 * strips its template from the other candidates, so no later step can pick it again.
 */
#include "minigames/vornash/character_builder/level_setup.h"

#include "engine/base/random.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/vornash/character_builder/character_menu.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/scene_environment.h"
#include "minigames/vornash/character_builder/score_screens.h"

namespace Vornash::How2Make {

namespace {

using Slots = std::vector<Ref<PartSlot>>;

/// Every used part in a slot of its own; returns the slots taken.
Slots PlaceUsedParts(const How2MakeLevelData& level, Slots& characterSlots) {
    const How2MakeCharacterType character = level.characterType;
    Slots used;
    int turned = 0;
    for (const std::string& id : level.partsUsed) {
        // First fit in the shuffled order, so the shuffle in LayOutParts decides which slot a part
        // gets. An id listed twice throws, as its template has left the free slots by then.
        const auto slot = std::ranges::find_if(characterSlots, [&](const Ref<PartSlot>& each) {
            return each->ContainsTemplateForId(character, id);
        });
        if (slot == characterSlots.end())
            throw std::runtime_error(fmt::format("No slot of the machine offers the part {} of {}",
                                                 id, EnumName(character)));
        // A copy of the reference, needed because the erase below invalidates the iterator while
        // the slot is still to be returned.
        const Ref<PartSlot> taken = *slot;
        const Ref<Part> part = taken->InititatePartTemplate(character, id);
        // An angleNumLimit of 0 means no limit. With a limit of 2 and five ids, the first two in
        // partsUsed get a start angle and the other three do not.
        const bool turns =
            level.isAnglesEnabled && (level.angleNumLimit == 0 || turned < level.angleNumLimit);
        if (turns) {
            part->startAngle =
                Dudu::RandomUtil::GetRangeDirection(part->angleOffsets.min, part->angleOffsets.max);
            ++turned;
        }
        taken->ClearPartTemplates();
        used.push_back(taken);
        characterSlots.erase(slot);
        for (const Ref<PartSlot>& other : characterSlots)
            other->RemovePartTemplate(character, id);
    }
    return used;
}

void PlaceDecoys(const How2MakeLevelData& level, const Slots& allSlots, const Slots& used) {
    Slots decoySlots;
    for (const Ref<PartSlot>& slot : allSlots)
        if (std::ranges::find(used, slot) == used.end() && slot->HasPartTemplates())
            decoySlots.push_back(slot);
    Dudu::RandomUtil::Shuffle(decoySlots);
    // A negative total counts as 0 instead of wrapping to a huge size_t. With a total of 3 and
    // five candidate slots, indices 0 to 2 may get a decoy, and the loop still visits 3 and 4 to
    // empty them.
    const size_t chosen = std::min(size_t(std::max(level.randomPartTotal, 0)), decoySlots.size());
    for (size_t index = 0; index < decoySlots.size(); ++index) {
        const Ref<PartSlot>& slot = decoySlots[index];
        // Earlier decoys may have taken every template a chosen slot had: it stays empty.
        if (index < chosen && slot->HasPartTemplates()) {
            const Ref<Part> decoy = slot->InititateRandomPartTemplate();
            for (const Ref<PartSlot>& other : decoySlots)
                other->RemovePartTemplate(decoy->characterType, decoy->id);
        }
        slot->ClearPartTemplates();
    }
}

}

void How2MakeLevelSetup::LayOutParts(const How2MakeLevelData& level, const Slots& slots,
                                     How2MakeSessionData& session) {
    // A seed of its own gives the level the same layout each time; the game's draws carry on
    // afterwards as if it had never been seeded.
    struct ChanceKeeper {
        std::optional<RandomGenerator> saved;
        // As a destructor this also runs when PlaceUsedParts throws and the exception is caught
        // further up, so the seed does not leak into later draws.
        ~ChanceKeeper() {
            if (saved)
                Random::SetState(*saved);
        }
    } chance;
    if (level.isSeedRandomInit) {
        chance.saved = Random::GetState();
        Dudu::RandomUtil::SetInitStateSeed(level.seededRandom);
    }
    Slots characterSlots;
    for (const Ref<PartSlot>& slot : slots)
        if (slot->ContainsPartTemplate(level.characterType))
            characterSlots.push_back(slot);
    Dudu::RandomUtil::Shuffle(characterSlots);
    const Slots used = PlaceUsedParts(level, characterSlots);
    // The character's leftover templates go before decoys are drawn: a decoy of that character
    // would pass for a needed part in the machine's ValidParts.
    for (const Ref<PartSlot>& slot : characterSlots)
        slot->RemovePartTemplate(level.characterType);
    PlaceDecoys(level, slots, used);
    for (const Ref<PartSlot>& slot : slots)
        slot->FitCurrentPart();

    // Written last, so a throw above leaves the session as it was. Decoys are not in the count.
    session.partIds = level.partsUsed;
    session.partsTotal = int(level.partsUsed.size());
    session.characterType = level.characterType;
}

void How2MakeLevelSetup::SetupLevelContents(const How2MakeLevelData& level) {
    // Each level draws its chance afresh, whatever was played before it.
    Random::Reseed("Character Builder");
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const Ref<SceneEnvironment> environment = manager->currentScene;
    manager->SetHudButtonsActive(true);
    manager->SetOptionsMenuActive(level.IsContentMode(LevelContentMode::Default));
    if (const Ref<How2MakeCharacterMenu> menu = environment->characterMenu) {
        menu->startButton->AnimateOut(0);
        menu->SetInActive();
    }
    const Ref<DadidazozMachine> machine = environment->machine;
    machine->SetContent(level.characterType);
    LayOutParts(level, machine->CurrentPartSlots(), manager->sessionData);
    if (machine->progressBar)
        machine->progressBar->SetItems(manager->sessionData.partsTotal);
    machine->SetProgressVisible(false);
    machine->SetPartsContainerVisible(false);
}

}
