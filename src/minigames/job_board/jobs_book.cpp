#include "minigames/job_board/jobs_book.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/job_slots.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/time_bar.h"

LUM_DESCRIBE(Tullova::JobsBook, Engine::Behaviour,
             Fields(cashInfo, jobsList, overlayShape, currentCanvas), Watched(selectedResourceItem))

namespace Tullova {

namespace {

constexpr char OverlayFadeId[] = "overlayFade";

}

Ref<JobsBook> JobsBook::Current() {
    // A restart makes the new book while the old one still waits to go.
    if (const auto manager = BabysitterHeroesGameManager::Instance(); manager && manager->jobsBook)
        return manager->jobsBook;
    for (const Ref<JobsBook>& book : FindComponents<JobsBook>()) {
        if (!book->GetObject()->IsDoomed())
            return book;
    }
    return {};
}

void JobsBook::OnCreate() {
    if (!currentCanvas)
        currentCanvas = GetComponentInParent<Canvas>();
}

void JobsBook::SetOverlayAlpha(float value, bool isAnimated, float startDelay, float duration) {
    if (!overlayShape)
        return;
    const Ref<Dudu::MotionManager> motions = GetObject()->GetOrAddComponent<Dudu::MotionManager>();
    motions->RemoveById(OverlayFadeId);
    if (!isAnimated) {
        overlayShape->SetColor(overlayShape->GetColor().WithAlpha(value));
        return;
    }
    const auto fade = Dudu::MakeMotion<Dudu::AlphaGraphicMotion>(
        {.duration = duration, .startDelay = startDelay}, value, overlayShape);
    fade->id = OverlayFadeId;
    motions->Add(fade, false);
}

std::vector<Ref<JobItem>> JobsBook::JobItems() const {
    // A card lifted into a story or a prompt stands outside the book for a while.
    std::vector<Ref<JobItem>> jobs = FindComponents<JobItem>(Search::WithInactive);
    std::erase_if(jobs, [](const Ref<JobItem>& job) { return job->GetObject()->IsDoomed(); });
    return jobs;
}

bool JobsBook::IsAllJobsDone() const {
    return std::ranges::all_of(JobItems(), [](const Ref<JobItem>& job) {
        return job->IsStatusCompleted() || job->IsStatusExpired();
    });
}

std::vector<Ref<ResourceItem>> JobsBook::ResourceItems() const {
    return GetComponentsInChildren<ResourceItem>(Search::WithInactive);
}

std::vector<Ref<ResourceCharacterItem>> JobsBook::ResourceCharacterItems() const {
    return GetComponentsInChildren<ResourceCharacterItem>(Search::WithInactive);
}

std::vector<Ref<ResourceKidKitItem>> JobsBook::ResourceKidKitItems() const {
    return GetComponentsInChildren<ResourceKidKitItem>(Search::WithInactive);
}

}
