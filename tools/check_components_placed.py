"""Checks that every component class is placed in the game's content or created by its code.

A class that neither happens to is listed in LEFT_UNPLACED with the reason; the check fails on a
class that is unplaced and unlisted, and on a listed class that has since been placed, so that the
list stays true. Placed means named in a YAML file of content/ or of the build's generated content
(scenes, templates, state lists); created means added by code (AddComponent, a state machine's
SetState, a persistent singleton that makes itself on first use).

Run from anywhere: python3 tools/check_components_placed.py [BUILD_FOLDER]
"""

import collections
import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Classes that the game has and never places, and why.
LEFT_UNPLACED = {
    # The fire rescue, whose scene, rooms and templates come with its level flow.
    "Brinkwell.FireRescue.FireRescueGameStartMessage": "the fire rescue's scene, rooms and templates, being built",
    "Brinkwell.FireRescue.FireRescuePlayerHud": "the fire rescue's scene, rooms and templates, being built",
    "Brinkwell.FireRescue.DropCharacterPickupTrigger": "the fire rescue's scene, rooms and templates, being built",
    "Brinkwell.FireRescue.BombDropAreaInActiveState": "the fire rescue's scene, rooms and templates, being built",
    "Brinkwell.FireRescue.FireRescueGameState": "the fire rescue's level states, being built",
    # The platformer kit: the bases of the vulture escape's own kinds, and what the treasure hunt
    # will place.
    # Pieces of the character builder that its own scenes do not use.
    "Vornash.How2Make.How2MakeResultStatusMessage": "a result line for scenes; the game has none",
    "Vornash.How2Make.PlayerInActiveState": "the player's idle phase, which the game never enters",
    # The platformer kit, whose characters come with the vulture escape and the treasure hunt.
    "Dudu.Platformer.PlatformerSurface": "the platform runners' slippery ground, games to come",
    "Dudu.Platformer.CharacterLadder": "the treasure hunt places its own kind of it",
    "Dudu.Platformer.CharacterJetpack": "the vulture escape's talons, a game to come",
    "Dudu.Platformer.PointsKeeper": "the platform runners' points, games to come",
    "Dudu.Platformer.Health": "the platform runners' heroes and rats, games to come",
    "Dudu.Platformer.DamageOnTouch": "the platform runners' traps, talons and rats, games to come",
    "Dudu.Platformer.LevelManager": "the platform runners' levels, games to come",
    "Dudu.Platformer.CharacterLevelBounds": "the platform runners' heroes, games to come",
    "Dudu.Platformer.PlatformerCamera": "the platform runners' level cameras, games to come",
    "Dudu.Platformer.PlatformerHud": "the platform runners' screens during play, games to come",
    "Dudu.Platformer.HealthPickup": "the platform runners' antidotes and hearts, games to come",
    "Dudu.Platformer.SoundService": "the platform runners' music and sounds, games to come",
    "Dudu.Platformer.AIWalk": "the platform runners' rats, games to come",
    "Dudu.Platformer.AIFollow": "the platform runners' talons and rats, games to come",
    **{f"Dudu.Platformer.{name}": "the vulture escape places only its own kinds of it"
       for name in ("Projectile", "ProjectileWeapon", "AIShootOnSight")},
    "Brinkwell.ConstellationNavigation.ControllerInactiveState":
        "the drawing controller's state that takes no input; nothing in the game switches to it",
    # The submarine game's pieces that no part of it creates: the path line only lays a scene out.
    "Dudu.Minedive.MovementPathLine": "nothing in the submarine game creates it",
    # The laser game's clock, which no state of the game drives, and its floor line, a layout aid.
    "Dudu.MissionLaser.MissionLaserClock": "the laser game keeps no clock, so no screen shows it",
    "Dudu.MissionLaser.MovementPathLine": "sizes a floor line while a room is laid out, not in play",
    # The catching game, whose scene lands once a game plays from its portal to its result.
    "ArcadeRunners.KRVRunner.CameraFollow":
        "the endless runner's plain follow camera, which its scene leaves out for the virtual cameras",
    # Engine parts that only the games still to come use.
    "Engine.SpriteSkin": "the boned sprites of the character-builder and motorbike games to come",
    # Pieces of the games' kit that only games still to come use.
    "Dudu.BackgroundParralaxSceneItem": "the constellation and dragon race backgrounds to come",
    # The escape ride, whose scene and track parts are being built.
    "Dudu.RestoredAfterPause": "the base of the escape ride's pausing track pieces, to come",
    "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontPlayerPressInteractionArea":
        "the escape ride's HUD, being built",
    "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontPlayerPressMark": "the escape ride's HUD, being built",
    "Dudu.Gorvane.EscapeQuelmont.PlayerLevelFailedState": "a ride out of time goes on to the exit",
    "Dudu.Gorvane.EscapeQuelmont.MotorbikeInActiveState": "a bike that ignores all; never entered",
    "Dudu.Gorvane.EscapeQuelmont.MotorbikeWheelGroundContactCallback":
        "the escape ride's player, being built",
    "Dudu.Gorvane.EscapeQuelmont.CharacterInActiveState": "a rider that ignores all; never entered",
    "Dudu.Gorvane.EscapeQuelmont.VorpuffSpawner":
        "throws Vorpuffs onto a track part; the track parts being built place none yet",
    "Dudu.Gorvane.EscapeQuelmont.CharacterLegSwing":
        "the riders' selection and recovery figures, being built",
    "Dudu.Gorvane.EscapeQuelmont.CharacterArmRotator":
        "the riders' selection and recovery figures, being built",
    "Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameBehaviour":
        "the base of the escape ride's systems shutdown, being built",
    "Dudu.Vantrix.VantrixMiniGameBaseManager": "the base of the mission games' managers, to come",
    "Vornash.ZoboRacers.LevelFailedState": "the chase's race ends only at the bank, never in it",
    "Dudu.LightningLine": "the laser beams of the mission games and the fair's power line to come",
    "Dudu.Paths.SplinePathMover": "the character builder's guides, a game to come",
    "Dudu.Paths.PathSplineMovementPath":
        "the drawn paths of the carpet ride and character builder, games to come",
    "Tellmoor.MagicCarpetRide.SceneParticleEffect": "the carpet ride's rooms, whose effects are added in play",
    "Tellmoor.MagicCarpetRide.CharacterMotionTrail": "the carpet ride's rider, whose trail is the wish's ghost images",
    "Tellmoor.MagicCarpetRide.CharacterReplay": "a tool of the carpet ride's that nothing in play uses",
    "Tellmoor.MagicCarpetRide.CharacterReplayRecorder": "a tool of the carpet ride's that nothing in play uses",
    "Tellmoor.MagicCarpetRide.MagicCarpetRideGameClock": "the carpet ride, whose HUD uses its own clock widget",
    "Tellmoor.MagicCarpetRide.MagicCarpetRideMaskOverlayTransition": "the carpet ride, whose wipe is its mask transition",
    "Tellmoor.MagicCarpetRide.MagicCarpetRideCollectedScoreLabel": "the carpet ride, whose gems float the room's score label",
    "Tellmoor.MagicCarpetRide.MagicCarpetRideGemsRemainingInfo": "the carpet ride, whose HUD counts gems in its messages",
    "Tellmoor.MagicCarpetRide.MagicCarpetRideTimePenaltyInfoLabel": "the carpet ride, whose HUD uses its own clock widget",
    "RunAFair.NavMeshCutColliderUpdate": "the characters of the fair game's shops, to come",
    "RunAFair.NavMeshTransformUpdate": "the vacuum robot of the fair game's shops, to come",
    "Dudu.TrailsRotateEffect": "the fruit grid, a game to come",
    "World.CheckNorielAshcombeTrophy": "its trophy belongs to a game still to come",
    # Pieces of the games' kit that no game, here or to come, uses.
    "Dudu.FPSMonitor": "no game uses it",
    "RunAFair.NavPathRequestHandler": "a batch of ways made ready for a caller; no shop asks for one",
    "RunAFair.SphereOverlapAvoidance": "a developer's look at the free room about a thing",
    "Dudu.AnimatorSynch": "no game uses it",
    "Dudu.IK.LimbConstraint": "no game uses it",
    "Dudu.IK.LimbInverseScaleConstraint": "no game uses it",
    "Dudu.ScrollPosition": "no game uses it",
    "Dudu.AnchoredPositionToTarget": "no game uses it",
    "Dudu.AnglesToTarget": "no game uses it",
    "Dudu.CanvasGroupPulse": "no game uses it",
    "Dudu.SpriteRendererColorPulse": "no game uses it",
    "Dudu.CameraGradientBackground": "no game uses it",
    "Dudu.SafeAreaBoundsConstraint": "no game uses it",
    "Dudu.SafeAreaOffsetConstraint": "no game uses it",
    "Dudu.AlignScreenViewport": "no game uses it",
    "Dudu.DepthScreenAspectRatioFitter": "no game uses it",
    "Dudu.LoadingMessage": "no game uses it",
    "Dudu.Paths.BezierSplinePathAlignment": "no game uses it",
    "Dudu.Paths.SplineDecorator": "no game uses it",
    "Dudu.Paths.MirrorSplineSpriteController": "no game uses it",
    "Dudu.Paths.SpritePathSplineNodeControl": "no game uses it",
    "Dudu.UIShapes.UIArcBorder": "no game uses it",
    "Dudu.UIShapes.UIEditableLine": "no game uses it",
    "Dudu.UIShapes.UIRoundRectBorder": "no game uses it",
    "Dudu.UIRoundRectBorder": "no game uses it",
    "Dudu.UISegmentLine": "no game uses it",
    # Scene helpers that no scene, screen or game here has a use for.
    "Core.ComponentHook": "a designer's frame hook that no scene needs",
    "Core.DisableSceneObject": "hides things only on phones, consoles and split screens",
    "Hub.SetActiveForMobile": "swaps objects for the phone build, which the game doesn't have",
    "Hub.ViewportHack": "no screen needs its anchors turned inside out",
    "Hub.scrFollower_TransformOffset":
        "no scene follows with it, and nothing starts its boss-entrance moves",
    "Hub.NavigationBackDropScript": "no screen has its arrow sets, and nothing switches them",
    "Hub.GridLayoutScaler": "no screen is named that sizes its grid by it",
    "Hub.TextFitter": "no screen is named that sizes its text by it",
    "Hub.SetAsLastSibling": "a chat helper that no chat screen needs",
    "World.TrackLocalPlayer": "no screen marks the local player's own avatar",
    "World.MultiPointInRadius": "the map games pick their points from single circles",
    "World.ShowSpeechbubbleOnEnable": "no island shows a bubble while an object is on",
    "World.InvokeEventOnDisable": "no scene raises an event when an object turns off",
    "World.MapGame_RemoteTrigger":
        "a developer's start button that hides itself and that nothing shows",
    "World.MapGame_DEBUG_TimedTrigger": "nothing reads a trigger: the server opens enrolment",
    "World.MapGame_WorldEventTrigger": "nothing reads a trigger: the server opens enrolment",
    "World.MapGame_PlayerBasedSelector": "only the spawner's check reads it, and nothing calls that",
    "Hub.ComicCreation.ComicViewerGUIManager":
        "the newsfeed's comic view has no bars beside it to line up",
    "Hub.DisableIfGuestAccount": "the screens show and hide their guests' controls themselves",
    "Hub.FloatingScoreScript": "no scene event calls it to float a score",
    "World.MapGame_PlayerAverageSpeedTracker":
        "no map game here starts it or reads a player's speed",
    # Shared screen pieces that no screen of the game uses.
    "Ui.vyxEvent_AnyKeyTrigger": "no screen waits for any key",
    "Ui.vyxEventUI_ScreenTransition_Button":
        "the screens' buttons open and close screens through event actions",
    "Ui.vyxEventUI_ScreenTransition_ToggleButton":
        "the screens' buttons open and close screens through event actions",
    "Ui.vyxEventUI_SetCameraSpace": "every screen draws over the picture, in no camera's space",
    "Ui.OnCreateOpenUI": "no screen opens others when it is first shown",
    "Ui.vyxEventUI_SubScreenTransition_Button": "no screen has sub-screens to open",
    "Ui.vyxEventUI_AccordionBasic": "no screen has accordions",
    "Ui.vyxEventUI_AccordionGroup": "no screen has accordions",
    "Ui.TweenPosition": "the overlays open by scaling and fading; none slides in",
    "Ui.DropdownHelpBox": "no screen has a fold-out help box",
    "Ui.ToggleAll": "no screen has a group of checkboxes to set at once",
    "Ui.ExtendedButton": "no button needs press and release events",
    "Ui.FadeOnEnable": "no screen fades a piece out after showing it",
    "Ui.ProgressBar": "the game's bars fill an image; none is scaled along its length",
    "Ui.ScreenSafeSpaceScaler": "the desktop window has no safe area to keep to",
    # Nothing creates, calls or reads them.
    "Backend.WebGLLoginHelper": "the browser page's hand-over; there is no browser build",
    "Hub.TargetIslandPlayer": "nothing reads its player",
    "Hub.Play_Chat_Overlay_UIScreen": "an overlay screen with no behaviour",
    "Hub.Play_HomeIsland_UIScreen": "an overlay screen with no behaviour",
    "Hub.Play_LotteryFountain_UIScreen": "an overlay screen with no behaviour",
    "Hub.Cheat_HideUI": "destroys itself when created; hiding the interface does nothing",
    "Hub.IslandSelectionToggle": "the world map has no caller for it",
    "Ui.RoomLabel": "a label holder with no behaviour",
    "Hub.Play_LoadingScreen": "nothing opens the overlay or tells it how far loading has come",
    "Hub.NPC_Dialogue_Panel": "nothing fills it: the characters talk through the dialogue screen",
    "Hub.SkinnedMeshJointRemapper": "its one instance operation is for the scene editor",
    "Hub.Play_PlayerProfile_Clothing_Set": "no tab of the profile creates it",
    "Hub.Play_PlayerProfile_Book": "no tab of the profile creates it",
    "Minigames.VolumeSliderInitializer": "the minigames' pause screen sets its own sliders",
    "World.MapGame_ZQVU_ChickenInfluenceZone":
        "nothing reads a chicken's zones: the server steers the chickens",
    "World.MapGame_ByteTileGrid": "nothing calls the grid's conversions",
    "Hub.Play_FrozenFestivalPopup": "the seasonal popup closes itself as soon as it starts",
    "Hub.AnimationEventBase": "no kind of keyed animation event exists",
    "Hub.AnimationEventReceiver": "no kind of keyed animation event exists to receive",
    "Hub.Play_Newsfeed_FilterTagList": "nothing creates filter tags to list",
    "Hub.Play_Newsfeed_FilterTag": "nothing creates the filter chips, and they do nothing",
    "Hub.Play_Newsfeed_BrandFilter": "nothing creates the filter chips, and they do nothing",
    "Hub.Play_Newsfeed_PostTypeFilter": "nothing creates the filter chips, and they do nothing",
    "Hub.AdobeAnalyticsNewsfeedButton":
        "the newsfeed filters with dropdowns and has no tab buttons",
    "Hub.AdobeAnalyticsNewsfeedFilter":
        "the newsfeed filters with dropdowns and has no brand toggles",
    "Hub.AdobeAnalyticsInitialization": "the analytics start with the game, before any scene",
    "Hub.BookPodium": "the islands' podiums are the newer kind",
    "Hub.BookPodium_BookDisplay": "the podium's books show as book cards; this one only logs a tap",
    "Hub.BookPodium_Videos": "the podium's video tab opens the newsfeed's videos instead",
    "Hub.BookPodium_VideoDisplay": "the podium's video tab opens the newsfeed's videos instead",
    "Hub.BookPodium_VideoWindow": "the podium's video tab opens the newsfeed's videos instead",
    "Hub.Play_BookInfo_UIScreen": "the information stands show their book in the book info panel",
    "TrapsAndStones.VavavARevozsResultPassedMessage":
        "the level's end shows the shared post-game screen",
    "TrapsAndStones.VavavARevozsResultFailedMessage":
        "the level's end shows the shared post-game screen",
    "Fennick.SuperColliderDefaultButton":
        "the game's own buttons do its work; nothing creates or calls it",
    "Fennick.SuperColliderWaitTimeBar": "nothing sets its target",
    "KarvexHunt.MedalImageManager": "the spy hunt's ally records, which nothing in the hunt calls",
    "KarvexHunt.BackupsScreenManager":
        "the spy hunt's ally records, which nothing in the hunt calls",
    "KarvexHunt.FriendListObject": "the spy hunt's ally records, which nothing in the hunt calls",
    "KarvexHunt.WelcomeTextScript": "its timer drives nothing",
    "Fennick.CarApplyBrakesTrigger":
        "no level names a brake zone: the tutorial's car rolls on behind its ball, and Cable "
        "Crossing's is flung over the bridge",
    "KarvexHunt.WaitingDialogScript": "nothing in the hunt opens a dialog without a button",
    "KarvexHunt.LoginScript":
        "its panel sends no request and leads nowhere; the hunt starts signed in from the hub",
    "KarvexHunt.RegisterLink":
        "the hunt has no login panel to hold it; players register in the hub",
    "KarvexHunt.ScrollbarSizeLock": "no scroll view of the hunt hides its handle",
}

# A game's own helpers that add a behaviour to a body (its action, emotion or started behaviours)
# create it as AddComponent does.
CREATING_CALLS = (r"AddComponent|GetOrAddComponent|EnsureComponent|GetInstance|SetState|Set"
                  r"|RestartFiring|Add\w*Behaviour|SetEmotionBehaviour")
PERSISTENT_SINGLETON = "ComponentSingletonPersistent"


def open_namespaces(text):
    """The namespaces still open at the end of a stretch of code, outermost first."""
    opened = []
    for match in re.finditer(r"namespace ((?:\w+::)*\w+)\s*\{|[{}]", text):
        if match.group(1):
            opened.append(match.group(1).replace("::", "."))
        elif match.group() == "{":
            opened.append(None)
        elif opened:
            opened.pop()
    return [space for space in opened if space]


def component_classes():
    """Dotted name -> (name, header, base, base as written) of every described class, and the
    names of all classes that others derive from."""
    found, derived = {}, set()
    for header in sorted((ROOT / "src").rglob("*.h")):
        text = header.read_text(errors="ignore")
        declarations = r"(?:class|struct) (\w+)(?: final)?\s*:\s*public ([\w:<>,\s]+?)\s*\{"
        for match in re.finditer(declarations, text):
            name = match.group(1)
            base_text = match.group(2).split(",")[0]
            base = re.sub(r"<.*", "", base_text).split("::")[-1].strip()
            derived.add(base)
            if f"LUM_TYPE({name})" not in text:
                continue
            space = ".".join(open_namespaces(text[:match.start()]))
            found[f"{space}.{name}" if space else name] = (name, header, base, base_text)
    return found, derived


def bases(dotted, classes):
    """The bases of a class, nearest first, each as written and as its bare name."""
    by_name = {name: key for key, (name, _, _, _) in classes.items()}
    seen = set()
    while dotted in classes and dotted not in seen:
        seen.add(dotted)
        _, _, base, base_text = classes[dotted]
        yield base_text
        yield base
        dotted = by_name.get(base)


def content_words(build):
    words = collections.Counter()
    folders = [ROOT / "content", build / "generated" / "content"]
    for folder in folders:
        for path in folder.rglob("*.yaml"):
            words.update(re.findall(r"[A-Za-z_][\w.]*", path.read_text(errors="ignore")))
    return words


def game_folder(path):
    """The game a source belongs to, for the minigames: games may share class names."""
    parts = path.relative_to(ROOT / "src").parts
    shared = ("framework", "host")
    return parts[1] if len(parts) > 2 and parts[0] == "minigames" and parts[1] not in shared else None


def created_in_code(classes):
    """The bare names of the classes that code creates; a game's class only by its own game."""
    made = collections.defaultdict(set)
    sources = {path: path.read_text(errors="ignore") for path in (ROOT / "src").rglob("*.[ch]*")}
    calls = re.compile(rf"\b(?:{CREATING_CALLS})<(?:\w+::)*(\w+)>")
    made_on_first_use = re.compile(r"\b(\w+)::(?:Instance|Get)\(\)")
    for path, text in sources.items():
        for name in calls.findall(text) + made_on_first_use.findall(text):
            made[name].add(game_folder(path))
    created = set()
    for dotted, (name, header, _, _) in classes.items():
        game = game_folder(header)
        if name in made and (game is None or game in made[name]):
            created.add(dotted)
    for dotted, (name, header, _, _) in classes.items():
        own = sources.get(header.with_suffix(".cpp"), "") + sources[header]
        if any(PERSISTENT_SINGLETON in base for base in bases(dotted, classes)) and re.search(
                r"\bInstance\(\)", own):
            created.add(dotted)
    return created


def is_component(dotted, classes):
    return any(base in ("Component", "Behaviour") for base in bases(dotted, classes))


def is_placed(dotted, name, words, spaces_of):
    """Content writes an engine type bare and a game type with its namespace."""
    if dotted.startswith("Engine."):
        return name in words
    return dotted.split(".")[0] in spaces_of.get(name, ())


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(os.environ.get("LUMTREE_BUILD",
                                                                            ROOT / "build"))
    classes, derived = component_classes()
    words = set(content_words(build))
    spaces_of = collections.defaultdict(set)
    for word in words:
        if "." in word:
            spaces_of[word.rsplit(".", 1)[1]].add(word.split(".")[0])
    created = created_in_code(classes)
    faults = []
    for dotted, (name, header, _, _) in sorted(classes.items(), key=lambda kv: str(kv[1][1])):
        if not is_component(dotted, classes) or name in derived:
            continue
        met = is_placed(dotted, name, words, spaces_of) or dotted in created
        if not met and dotted not in LEFT_UNPLACED:
            faults.append(f"{header.relative_to(ROOT)}: {dotted} is neither placed in content nor "
                          "created by code")
        if met and dotted in LEFT_UNPLACED:
            faults.append(f"{header.relative_to(ROOT)}: {dotted} is used now; take it off "
                          "LEFT_UNPLACED")
    for dotted in sorted(set(LEFT_UNPLACED) - set(classes)):
        faults.append(f"LEFT_UNPLACED names {dotted}, which is no component class")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
