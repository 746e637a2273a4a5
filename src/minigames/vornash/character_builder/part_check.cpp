/*
 * Judges a finished character in two passes. The first pairs each part with its outline, settles
 * its drawing order and measures how far off it lies; the second moves the parts that scored well
 * enough onto their outlines. The scoring stands between them because it needs all the measures
 * together, and they must show where the player left the parts. `parts`, `measures`, `matched` and
 * `snaps` run in step by index.
 */
#include "minigames/vornash/character_builder/part_check.h"

#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/vornash/character_builder/parts.h"

namespace Vornash::How2Make {

namespace {

/// Where parts without an outline are drawn, one above the other.
constexpr int UnmatchedSortingOrder = 20;

Ref<TargetPart> TargetOf(const Part& part, const std::vector<Ref<TargetPart>>& targets,
                         How2MakeCharacterType characterType) {
    // Outlines are found by id alone, so a part of another character has to be turned away first.
    if (part.characterType != characterType)
        return {};
    const auto found = std::ranges::find_if(
        targets, [&](const Ref<TargetPart>& target) { return target->id == part.id; });
    return found == targets.end() ? Ref<TargetPart>() : *found;
}

}

void How2MakePartCheck::JudgeParts(const std::vector<Ref<Part>>& parts,
                                   const std::vector<Ref<TargetPart>>& targets,
                                   How2MakeCharacterType characterType,
                                   const std::vector<How2MakeResultRewardData>& rewards,
                                   How2MakeSessionData& session) {
    std::vector<PartMeasure> measures;
    std::vector<Ref<TargetPart>> matched;
    // Counts from 1, so the parts without an outline get 21, 22 and so on, each above the one
    // before.
    int unmatched = 1;
    for (const Ref<Part>& part : parts) {
        const Ref<TargetPart> target = TargetOf(*part, targets, characterType);
        PartMeasure measure{part->id};
        if (target) {
            if (const Ref<SpriteRenderer> outline =
                    target->GetComponent<SpriteRenderer>(Search::WithInactive))
                part->SetSortingOrder(outline->GetSortingLayer(), outline->GetSortingOrder());
            measure.hasTarget = true;
            measure.distance =
                Vector3::Distance(part->WorldPosition(), target->GetObject()->GetPosition());
            measure.angle = How2MakeScoring::AngleBetween(part->GetObject()->GetEulerAngles().z,
                                                          target->GetObject()->GetEulerAngles().z);
        } else if (part->sortingGroup) {
            part->SetSortingOrder(part->sortingGroup->GetSortingLayer(),
                                  UnmatchedSortingOrder + unmatched++);
        }
        part->RemoveBorder();
        measures.push_back(measure);
        // Added even when empty, to keep the indices in step.
        matched.push_back(target);
    }
    const std::vector<bool> snaps = How2MakeScoring::ScoreRound(measures, rewards, session);
    for (size_t index = 0; index < parts.size(); ++index)
        if (snaps[index]) {
            // Not tested for null: this relies on `ScoreRound` giving true only where `hasTarget`
            // was set.
            const Ref<SceneObject> target = matched[index]->GetObject();
            parts[index]->GetObject()->SetPosition(target->GetPosition());
            parts[index]->GetObject()->SetEulerAngles({0, 0, target->GetEulerAngles().z});
        }
}

}
