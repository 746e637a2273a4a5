// The race's course: built from track parts laid end to end, copied onto its own end once a lap,
// and ranked by how far right each racer has flown.

#include "minigames/dragon/race/game_camera.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/scenery/parallax_layer.h"
#include "minigames/framework/tracks/ground_surface.h"

namespace DragonRacing {
namespace {

/// How far in from each end of a track its two markers stand.
constexpr float TrackMarkerInset = 110;
/// How far behind the camera the background stands.
constexpr float BackgroundDepth = 60;

}

// Fills the part's name into the level's path pattern and keeps only what follows the last slash
// or backslash, so a path ending in "parts/Bend" gives "Bend". Without a separator the search
// returns npos, which plus one wraps to 0, and the whole path is kept.
std::string DragonRacingGameManager::PartAddress(const std::string& name) const {
    const std::string path =
        Dudu::PathNames::SCENES_PATH + fmt::format(fmt::runtime(levelData.sceneFilePath), name);
    return path.substr(path.find_last_of("/\\") + 1);
}

// Only one course is built at a time, so a load still under way is stopped before a new track is
// made. The new track stays inactive until FinishCourse has given it its lap number and markers.
void DragonRacingGameManager::LoadTrack(Action<> onLoadComplete) {
    StopAllTrackLoading();
    const Ref<SceneObject> track = Instantiate(TrackTemplate, environmentTransform);
    track->SetName("Track");
    track->SetActive(false);
    // Raised before the routine starts, because the routine lowers it itself when it ends; set
    // afterwards, it could stay up after a load that had already finished.
    m_IsLoadingTrack = true;
    m_TrackLoad =
        StartRoutine(BuildCourse(levelData.startEndSceneName, track, std::move(onLoadComplete)));
}

// A stopped routine never reaches its own lines that lower the flag, so it is lowered here.
void DragonRacingGameManager::StopAllTrackLoading() {
    m_TrackLoad.Stop();
    m_IsLoadingTrack = false;
}

// Loads the parts one after another, since each is placed where the one before it ended. The list
// holds only the start at first and grows once that is in place.
Routine DragonRacingGameManager::BuildCourse(std::string startPart, Ref<SceneObject> track,
                                             Action<> onLoadComplete) {
    std::vector<std::string> names{std::move(startPart)};
    // Counted by index, because the insert below can move the vector's storage and would
    // invalidate an iterator.
    for (size_t index = 0; index < names.size(); ++index) {
        const auto loaded = std::make_shared<Dudu::LevelSceneLoad>();
        co_await Dudu::LoadLevelRoot(PartAddress(names[index]), SceneObjectName::TRACK_PART, track,
                                     "The race's track part", loaded);
        // A part that does not load ends the build: the track stays inactive, and neither
        // onLoadComplete nor onMapLoaded is called.
        if (!loaded->root) {
            m_IsLoadingTrack = false;
            co_return;
        }
        PlacePart(track, loaded->root);
        // The other parts are drawn once the start is in place, as the level asks.
        if (index == 0) {
            const std::vector<std::string> parts = DragonRacingUtils::MakeTrackPartList(levelData);
            if (parts.empty())
                throw std::invalid_argument(
                    fmt::format("The race's level {} has no parts after its start", levelData.id));
            names.insert(names.end(), parts.begin(), parts.end());
        }
    }
    m_IsLoadingTrack = false;
    // The course is complete before anyone is told, so both callbacks find currentTrack, the lap
    // triggers and the background set.
    FinishCourse(track);
    if (onLoadComplete)
        onLoadComplete();
    onMapLoaded();
}

// The track's end marker serves as a cursor: the part goes where it stands, then it moves to the
// part's own end. With the marker at x 0 and a part 300 long, the next part starts at 300. A part
// without an end location leaves the marker where it was.
void DragonRacingGameManager::PlacePart(const Ref<SceneObject>& track,
                                        const Ref<SceneObject>& part) {
    const Ref<Track> course = track->GetComponent<Track>();
    part->SetParent(track);
    // The part is moved before its end location is read below, because that location moves along
    // with it.
    part->SetPosition(course->end->GetPosition());
    part->SetLocalScale(Vector3::One);
    if (const Ref<Dudu::TrackPart> info = part->GetComponent<Dudu::TrackPart>();
        info && info->endLocation)
        course->end->SetPosition(info->endLocation->GetPosition());
    part->SetActive(true);
}

// Registers the built track as the first lap, adds its markers, and has LoopTrack lay the second
// behind it, so that a further stretch is there before the race begins.
void DragonRacingGameManager::FinishCourse(const Ref<SceneObject>& track) {
    currentTrack = track->GetComponent<Track>();
    currentTracks.push_back(currentTrack);
    const Ref<LapTrigger> trigger = track->GetComponentInChildren<LapTrigger>(Search::WithInactive);
    if (!trigger)
        throw std::invalid_argument(
            fmt::format("The race's level {} has no lap trigger on its course", levelData.id));
    // Laps count from 1, and the number comes from the triggers registered so far, so the trigger
    // must be numbered before it is added to the list.
    trigger->lapNum = int(trackLapTriggers.size()) + 1;
    // In a race of one lap the trigger keeps the isFinal it was loaded with.
    if (levelData.lapTotal > 1)
        trigger->isFinal = trigger->lapNum == levelData.lapTotal;
    trackLapTriggers.push_back(trigger);
    trackEndPosition = currentTrack->end->GetPosition();

    // Both markers become children of the track before LoopTrack copies it, so the copy brings its
    // own pair.
    const Ref<SceneObject> unload = Instantiate(UnloadLastTrackTemplate, track);
    unload->SetName(UnloadLastTrackTemplate->GetName());
    unload->SetLocalPosition({TrackMarkerInset, 0, 0});
    const Ref<SceneObject> load = Instantiate(LoadNextTrackTemplate, track);
    load->SetName(LoadNextTrackTemplate->GetName());
    load->SetLocalPosition(trackEndPosition - Vector3(TrackMarkerInset, 0, 0));

    // LoopTrack does not activate its copy, so the track is switched on before it is copied.
    track->SetActive(true);
    LoopTrack();
    AddSceneBackground();
}

// Copies the newest track onto its end and makes the copy the newest. If the first track runs from
// x 0 to 900, the copy starts at 900 and trackEndPosition becomes 1800, where the next copy will
// go.
void DragonRacingGameManager::LoopTrack() {
    const Ref<SceneObject> newest = currentTrack->GetObject();
    const Ref<SceneObject> copy = Instantiate(newest, environmentTransform);
    copy->SetName(newest->GetName());
    copy->SetPosition(trackEndPosition);
    copy->SetRotation(currentTrack->end->GetRotation());
    currentTrack = copy->GetComponent<Track>();
    // Read only after the copy has been moved and turned, since its end marker moves with it.
    trackEndPosition = currentTrack->end->GetPosition();

    const Ref<LapTrigger> trigger = copy->GetComponentInChildren<LapTrigger>(Search::WithInactive);
    // The copied trigger carries the state of the lap it came from, so its switch, number and
    // final mark are all set afresh. With three laps the third trigger is final, and a fourth
    // would not be.
    trigger->isEnabled = true;
    trigger->lapNum = int(trackLapTriggers.size()) + 1;
    trigger->isFinal = trigger->lapNum == levelData.lapTotal;
    currentTracks.push_back(currentTrack);
    trackLapTriggers.push_back(trigger);
}

// Drops the oldest track but keeps its lap trigger, which stays in trackLapTriggers:
// GetNextLapTrigger still looks it up there, and new laps are numbered by that list's size.
void DragonRacingGameManager::RemoveLastTrack() {
    if (currentTracks.empty())
        return;
    const Ref<Track> oldest = currentTracks.front();
    if (const Ref<LapTrigger> trigger =
            oldest->GetComponentInChildren<LapTrigger>(Search::WithInactive)) {
        // Moved out before the track is destroyed, or it would go with its parent.
        trigger->GetObject()->SetParent(environmentTransform);
        trigger->SetVisible(false);
    }
    Destroy(oldest->GetObject());
    currentTracks.erase(currentTracks.begin());
}

// Throws both for a trigger that is not on the course and for the newest one, which has no
// successor until LoopTrack adds it.
Ref<LapTrigger> DragonRacingGameManager::GetNextLapTrigger(const Ref<LapTrigger>& trigger) const {
    const auto found = std::ranges::find(trackLapTriggers, trigger);
    if (found == trackLapTriggers.end() || found + 1 == trackLapTriggers.end())
        throw std::out_of_range("The race's course has no lap trigger after this one");
    return *(found + 1);
}

bool DragonRacingGameManager::IsLastLapTrigger(const Ref<LapTrigger>& trigger) const {
    // The empty check comes first because back() on an empty vector is undefined.
    return !trackLapTriggers.empty() && trackLapTriggers.back() == trigger;
}

// Emptying the trigger list also restarts the lap numbers at 1 for the next course.
void DragonRacingGameManager::ClearAllTracks() {
    for (const Ref<Track>& track : currentTracks)
        if (track)
            Destroy(track->GetObject());
    currentTracks.clear();
    trackLapTriggers.clear();
    currentTrack = {};
}

// Destroys everything under the environment, including lap triggers that RemoveLastTrack moved
// there. The lists of tracks and triggers are left to ClearAllTracks.
void DragonRacingGameManager::ClearEnvironment() {
    for (const Ref<SceneObject>& child : environmentTransform->GetChildren())
        Destroy(child);
    sceneBackgroundObject = {};
}

void DragonRacingGameManager::AddSceneBackground() {
    const Ref<Template> background =
        DragonRacingTemplateManager::Instance()->GetBackgroundTemplate(levelData.trackType);
    sceneBackgroundObject = Instantiate(background, environmentTransform);
    const Vector3 camera = gameCamera->GetObject()->GetPosition();
    sceneBackgroundObject->SetPosition(camera + Vector3(0, 0, BackgroundDepth));
    InvalidateBackground();
}

void DragonRacingGameManager::InvalidateBackground() const {
    if (!sceneBackgroundObject)
        return;
    for (const auto& layer :
         sceneBackgroundObject->GetComponentsInChildren<Dudu::BackgroundParralaxLayer>())
        layer->Invalidate();
}

Ref<SceneObject> DragonRacingGameManager::StartPositionTransform(int num) const {
    for (const Ref<PlayerStartPosition>& start : playerStartPositions)
        if (start && start->num == num)
            return start->GetObject();
    throw std::out_of_range(fmt::format("The race has no start for place {}", num));
}

// Finished racers keep their places and take up the first ones; the rest are ranked behind them by
// x. With two finished and two flying at x 310 and 290, those get places 3 and 4. Returns whether
// any SetPosition reported a change.
bool DragonRacingGameManager::UpdatePlayerPositions() {
    std::vector<Ref<Player>> flying;
    int finished = 0;
    for (const Ref<Player>& racer : players) {
        if (!racer)
            continue;
        if (racer->isRaceComplete)
            ++finished;
        else
            flying.push_back(racer);
    }
    // The stable sort keeps racers at the same x in the order of players, so a tie does not make
    // their places flicker.
    std::ranges::stable_sort(flying, std::greater{}, [](const Ref<Player>& racer) {
        return racer->character->WorldPosition().x;
    });
    bool changed = false;
    // The |= evaluates its right side even once changed is true, so each flying racer gets its
    // place.
    for (int index = 0; index < int(flying.size()); ++index)
        changed |= flying[index]->SetPosition(finished + index + 1);
    return changed;
}

// Finds the racer who completed the given lap in the given place and returns that racer's
// RaceTime, not the time of that lap. Without such a racer the result is 0.
float DragonRacingGameManager::GetRaceTime(int lapNum, int position) const {
    for (const Ref<Player>& racer : players)
        if (racer && racer->HasCompletedLap(lapNum) &&
            racer->GetLapInfo(lapNum).position == position)
            return racer->RaceTime();
    return 0;
}

}
