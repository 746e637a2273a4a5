/*
 * Connects the hub's stories to game code: each resolver's Startup fills a table from event ids to
 * handlers, and the story's events then reach those handlers. In the intro, answers are tallied
 * per family branch until the story asks for the result, which is shown in a message while the
 * story is locked. In the clue missions, an event brings up a clue's photo, which stays until the
 * story reaches an exit node. All three resolvers share the handling of one character's speaking
 * side.
 */
#include "minigames/missions/hub/story_resolvers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/story_messages_list.h"
#include "minigames/missions/hub/award_messages.h"
#include "minigames/missions/hub/clue_hunt_menu.h"
#include "minigames/missions/hub/scene_loader.h"

LUM_DESCRIBE(Decisions::Story::Vantrix::Intro::IntroStoryEventResolver,
             Decisions::Story::StoryEventResolver,
             Fields(FamilyBranchSelectedMessageTemplate, onFamilyBranchSelected))
LUM_DESCRIBE(Decisions::Story::Vantrix::Tutorial::TutorialStoryResolver,
             Decisions::Story::StoryEventResolver)
LUM_DESCRIBE(Decisions::Story::Vantrix::Missions::ClueMissionsStoryResolver,
             Decisions::Story::StoryEventResolver, Fields(MissionDetailsInfoTemplate, appData))

namespace Decisions::Story::Vantrix {

using namespace Dudu::Vantrix;

// Reacts to a single alignment id; events with other ids leave the speaking sides as they are.
void SetQuellanAlignment(StoryManager& story, const StoryNodeEventData& eventData) {
    if (eventData.id == CharacterSpeakAlignmentId::MR_QUELLAN_LEFT)
        story.SetCharacterSpeakingSide(int(StoryCharacterType::MR__QUELLAN), false,
                                       StoryCharacterSpeakSide::LEFT);
}

// Hidden overlays are searched for as well, so that none can be shown again later. The whole
// object is destroyed, not just the component.
void RemoveLessonOverlays() {
    for (const auto& message : FindComponents<Dudu::TutorialMessage>(Search::WithInactive))
        Destroy(message->GetObject());
    for (const auto& arrow : FindComponents<Dudu::TutorialUIArrow>(Search::WithInactive))
        Destroy(arrow->GetObject());
}

namespace Intro {

namespace {

/// Where a tie goes: the two in the middle come twice as often as the ends.
constexpr std::array TieBranches = {FamilyBranchType::DRAVOSKA, FamilyBranchType::PELLION,
                                    FamilyBranchType::SELWIC, FamilyBranchType::BRUNDT};

}

void IntroStoryEventResolver::OnCreate() {
    for (const Ref<SceneObject>& root : Scenes::GetActive()->GetRoots()) {
        if (!root->IsActive())
            continue;
        for (const Ref<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
            // Nested canvases and those not in overlay mode are passed over. Only canvases changed
            // here enter m_SceneCanvases, so OnDestroy can set each one back to overlay without
            // touching the others.
            if (!canvas->IsRootCanvas() || canvas->GetMode() != CanvasMode::Overlay)
                continue;
            canvas->SetMode(CanvasMode::Camera);
            canvas->SetCamera(Camera::Main());
            m_SceneCanvases.push_back(canvas);
        }
    }
}

void IntroStoryEventResolver::OnDestroy() {
    for (const Ref<Canvas>& canvas : m_SceneCanvases) {
        // A canvas may have been destroyed before the story ends, so each reference is tested
        // first.
        if (canvas)
            canvas->SetMode(CanvasMode::Overlay);
    }
}

void IntroStoryEventResolver::Startup() {
    using Self = IntroStoryEventResolver;
    // A fresh start must not count answers from an earlier run.
    selectedOptions.clear();
    eventItems = {
        {EventId::DETERMINE_BRANCH_TYPE, {this, &Self::DetermineBranchType}},
        {EventId::BRUNDT_CHOICE_SELECTED,
         {this, [this] { AddFamilySelected(FamilyBranchType::BRUNDT); }}},
        {EventId::SELWIC_CHOICE_SELECTED,
         {this, [this] { AddFamilySelected(FamilyBranchType::SELWIC); }}},
        {EventId::DRAV_CHOICE_SELECTED,
         {this, [this] { AddFamilySelected(FamilyBranchType::DRAVOSKA); }}},
        {EventId::PELLION_CHOICE_SELECTED,
         {this, [this] { AddFamilySelected(FamilyBranchType::PELLION); }}},
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              SetQuellanAlignment(*storyManager, eventData);
          }}},
    };
}

// The first answer for a branch adds an entry with 1, later ones raise it. BRUNDT, SELWIC, BRUNDT
// gives BRUNDT 2 and SELWIC 1.
void IntroStoryEventResolver::AddFamilySelected(FamilyBranchType branch) {
    for (auto& [each, count] : selectedOptions) {
        if (each == branch) {
            ++count;
            return;
        }
    }
    selectedOptions.emplace_back(branch, 1);
}

FamilyBranchType IntroStoryEventResolver::ChooseBranch() const {
    if (selectedOptions.empty()) {
        // The story asked before any answer: chance decides, as in a tie.
        return Dudu::RandomUtil::GetValue(TieBranches);
    }
    const auto top = std::ranges::max_element(
        selectedOptions, [](const auto& a, const auto& b) { return a.second < b.second; });
    // Counts how many branches share the highest tally. With BRUNDT 2 and SELWIC 1 the count is 1
    // and BRUNDT wins; with 2 and 2 it is 2, and the draw is made from TieBranches as a whole, not
    // just between those two.
    const long tied = std::ranges::count_if(
        selectedOptions, [&](const auto& each) { return each.second == top->second; });
    return tied > 1 ? Dudu::RandomUtil::GetValue(TieBranches) : top->first;
}

// These numbers are what the story's BRANCH_TYPE condition receives, so changing one changes which
// lines the story's conditions select. DRAVOSKA has no case of its own and gets 0.
int IntroStoryEventResolver::ConditionValueOf(FamilyBranchType branch) {
    switch (branch) {
    case FamilyBranchType::SELWIC:
        return 2;
    case FamilyBranchType::PELLION:
        return 1;
    case FamilyBranchType::BRUNDT:
        return 3;
    default:
        return 0;
    }
}

void IntroStoryEventResolver::DetermineBranchType(const StoryNodeEventData&) {
    const FamilyBranchType branch = ChooseBranch();
    // The condition is set before the story can go on, so the dialogue after the message can
    // already depend on the branch.
    storyManager->AddCondition(ConditionId::BRANCH_TYPE, ConditionValueOf(branch));
    const auto message = Instantiate<ClueFamilyBranchSelectedMessage>(
        FamilyBranchSelectedMessageTemplate, storyManager->canvasTransform);
    message->SetData(branch);
    message->AnimateIn();
    // The story stays locked and its message list hidden until the player closes the message;
    // OnBranchMessageClosed undoes both.
    storyManager->SetIsLocked(true);
    storyManager->messagesList->SetVisible(false);
    message->onClosed = {this, &IntroStoryEventResolver::OnBranchMessageClosed};
    // The hub's menu manager listens to this while the intro plays and saves the branch in the
    // player's record.
    onFamilyBranchSelected(branch);
}

void IntroStoryEventResolver::OnBranchMessageClosed() {
    storyManager->messagesList->SetVisible(true);
    storyManager->UnlockAndPlayNextDialogue();
}

}

namespace Tutorial {

void TutorialStoryResolver::Startup() {
    eventItems = {
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              SetQuellanAlignment(*storyManager, eventData);
          }}},
    };
}

}

namespace Missions {

// Borrows the path filler to put the number where {0} stands in the node name.
std::string StoryNodeName::ClueIntroStart(int num) {
    return ResourcePathNames::Format(CLUE_INTRO_START, std::to_string(num));
}

void ClueMissionsStoryResolver::Startup() {
    eventItems = {
        {EventId::SHOW_PHOTO, {this, &ClueMissionsStoryResolver::ShowPhoto}},
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              SetQuellanAlignment(*storyManager, eventData);
          }}},
    };
}

void ClueMissionsStoryResolver::ShowPhoto(const StoryNodeEventData& eventData) {
    // The event's id names the clue, whose record supplies the location, the number and the
    // picture. A clue with num 7 is titled "CLUE #7".
    const VantrixInfoData& clue = appData->GetClueInfo(eventData.id);
    clueDetailsInfo = Instantiate<ClueMissionDetailsInfo>(MissionDetailsInfoTemplate,
                                                          storyManager->canvasTransform);
    clueDetailsInfo->SetLocationText(LocationOf(clue));
    clueDetailsInfo->SetNumText(fmt::format("CLUE #{}", clue.num));
    clueDetailsInfo->LoadImage(ResourcePathNames::Format(
        ResourcePathNames::LOCATION_IMAGE_FILE_PATH, clue.countryFileName));
    clueDetailsInfo->AnimateIn();
    // The photo is not tied to the node that showed it: it stays up through the following nodes,
    // and this listener waits for the last one.
    storyManager->onSceneNodeChanged.Add(this, &ClueMissionsStoryResolver::HidePhotoAtTheEnd);
}

// Runs on each node change and does nothing until an exit node is current. It then detaches itself
// before sending the photo away, so that later changes do not animate it out again.
void ClueMissionsStoryResolver::HidePhotoAtTheEnd() {
    if (!storyManager->currentNode || !storyManager->currentNode->IsExit())
        return;
    storyManager->onSceneNodeChanged.Remove(this, &ClueMissionsStoryResolver::HidePhotoAtTheEnd);
    if (clueDetailsInfo)
        clueDetailsInfo->AnimateOut();
}

}

}
