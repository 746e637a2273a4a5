/*
 * Answers each query by putting it to the mesh of every running surface and keeping the answer
 * nearest to the point asked about. Path and slide queries first pick one mesh by where `from`
 * finds ground, then run wholly on it, so a path never crosses from one surface's mesh to
 * another's. Changes flow the other way: boxes and cuts are gathered once, and every surface is
 * handed the same set.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"

namespace Engine {

namespace {

struct Found {
    const NavMesh* mesh = nullptr;
    std::optional<Vector3> point;
};

/// Asks every mesh, and takes the answer that is nearest to `point`.
template <class Question>
Found AskAll(Vector3 point, Question ask) {
    Found best;
    for (const Ref<NavSurface>& surface : NavSurface::GetAll()) {
        const NavMesh* mesh = surface->GetMesh();
        const std::optional<Vector3> answer = mesh ? ask(*mesh) : std::nullopt;
        // Only a strictly nearer answer replaces the best, so a tie goes to the surface listed
        // first: of answers 2, 1 and 1 m away, the second is kept.
        if (answer && (!best.point ||
                       Vector3::Distance(*answer, point) < Vector3::Distance(*best.point, point)))
            best = {mesh, answer};
    }
    return best;
}

Found Stand(Vector3 point) {
    return AskAll(point, [&](const NavMesh& mesh) { return mesh.FindFooting(point); });
}

}

std::optional<Vector3> Navigation::FindNearest(Vector3 point, float radius, std::string_view area) {
    return AskAll(point, [&](const NavMesh& mesh) { return mesh.FindNearest(point, radius, area); })
        .point;
}

std::optional<Vector3> Navigation::FindFooting(Vector3 point) {
    return Stand(point).point;
}

std::optional<NavPath> Navigation::FindPath(Vector3 from, Vector3 to) {
    const NavMesh* mesh = Stand(from).mesh;
    return mesh ? mesh->FindPath(from, to) : std::nullopt;
}

std::optional<NavPath> Navigation::FindPath(Vector3 from, Vector3 to, float reach) {
    const NavMesh* mesh =
        AskAll(from, [&](const NavMesh& mesh) { return mesh.FindNearest(from, reach); }).mesh;
    return mesh ? mesh->FindPath(from, to, reach) : std::nullopt;
}

void Navigation::ApplyChanges() {
    const bool exactly = NavCut::TakeUpdateNow();
    if (NavSurface::GetAll().empty())
        return;
    NavChanges changes;
    for (const NavBox* box : NavBox::GetAll())
        changes.boxes.push_back(box->Describe());
    for (const NavCut* cut : NavCut::GetAll())
        changes.cuts.push_back(cut->Describe());
    for (const Ref<NavSurface>& surface : NavSurface::GetAll())
        surface->Reshape(changes, exactly);
}

Vector3 Navigation::Slide(Vector3 from, Vector3 to) {
    const NavMesh* mesh = Stand(from).mesh;
    // With no footing at `from` there is no edge to slide along, so the position comes back
    // unchanged.
    return mesh ? mesh->Slide(from, to) : from;
}

}
