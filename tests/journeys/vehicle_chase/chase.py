"""Steps through the vehicle chase as a child plays it: the title's sign, the menus, the start
message and the story, and races that dive down the slopes by holding Space."""

from lumtree import island, minigames

GAME = "Vornash.ZoboRacers.ZoboRacersGameManager"
SIGN = "Vornash.VornashTitleSign"
PORTAL = "Zobo Racers Portal"
# A buggy whose nose points down by more than this, in degrees, is on a slope worth diving down.
DOWNHILL = -4.6
# Game seconds between looks at the buggy.
STEP = 0.04
DROP = "Hud/Bottom/Controls/Drop"


def session(player):
    return player.get(GAME, "sessionData")


def knock_down_the_sign(player):
    """Taps the hanging sign until both wires tear and it falls; a new one then drops in."""
    hanging = "Title Screen/Content/Title Container/Sign"
    # A broken sign leaves the container for the screen itself.
    fallen = "Title Screen/Sign"
    player.wait_until(lambda: player.get(SIGN, "isInteractionEnabled", of=hanging),
                      "the sign to hang")
    for _ in range(12):
        if any(sign.path == fallen for sign in player.objects(component=SIGN)):
            break
        board = player.object(f"{hanging}/Board")
        player.tap((board.point[0] + 120, board.point[1]))
        player.wait(0.5)
    assert player.get(SIGN, "isBroken", of=fallen)
    player.wait_until(lambda: player.objects("Title Container/title/Board"), "a new sign", 5)
    # It drops in and settles on its wires.
    player.wait(1.5)


def start_from_title(player):
    player.wait_for_text("Catch Dr. Gribble!", timeout=30)
    player.wait_until(lambda: player.can_tap("Start!"), "the start button")
    player.tap("Start!")


def is_open(player, number):
    """Whether the race menu lets the race of that number be played; it shows a lock if not."""
    return player.get("Dudu.LevelSelectStarMenuButton", "isAvailable", of=f"Level {number - 1}")


def pick_race(player, number):
    player.wait_for_text("Pick a race")
    player.tap(str(number), under="Level Menu")
    player.tap("Play", under="Level Menu")


def pick_rider(player, name):
    player.wait_for_text("Pick your racer!")
    player.tap(name, under="Rider Menu")
    player.tap("Go!", under="Rider Menu")


def through_instructions(player):
    player.wait_for_text("How to play")
    player.tap("Screens/Instructions/Panel/Close")


def open_first_race(stage, rider, **options):
    """A guest on the Vornash island goes through the portal, the title, the race menu's first race,
    the rider choice and the instructions."""
    player = island.guest(stage, scene="VRNA_island", **options)
    minigames.enter_portal(player, PORTAL)
    start_from_title(player)
    pick_race(player, 1)
    pick_rider(player, rider)
    through_instructions(player)
    return player


def launch_first_race(player, rider):
    """From the Games button's card through the title, the first race, the rider choice and the
    instructions, to the countdown's end."""
    minigames.launch(player, "Zobo Racers")
    start_from_title(player)
    pick_race(player, 1)
    pick_rider(player, rider)
    through_instructions(player)
    start_race(player)


# The help's card before the race, which names the keys or the touch controls.
CARD = "Hud/Messages/How To Play"


def read_to_the_help(player, touch=False):
    """Goes on through the first race's story, which speaks first, until the card before the race
    can be read; it comes once the story has let go."""
    for _ in range(80):
        if _story_waits_for_a_press(player):
            player.wait(0.6)
            player.tap((640, 600)) if touch else player.key("Space")
        elif player.reads("TAP TO START" if touch else "HIT SPACE KEY TO START"):
            player.wait_until_still("the card before the race to come to rest")
            return
        player.wait(0.25)
    player.fail("the card before the race did not come")


def check_gribble_waits(player):
    """While a line of the race's story stands over the track, Dr. Gribble's words wait, where the
    story's bubble covered half of them."""
    spoken = [text.text for text in player.look().texts
              if "/Robber/Container/Speech/" in text.path and text.alpha > 0]
    assert not spoken, f"Dr. Gribble says {spoken} under the story's line"


def start_race(player, touch=False):
    """Passes the story and the controls' help; the start message flies off and the countdown
    runs."""
    read_to_the_help(player, touch)
    if touch:
        player.tap("TAP TO START")
    else:
        player.key("Space")


def chassis(player):
    """The racer's chassis, whose buggy is named for the rider; none between buggies."""
    found = [c for c in player.objects("Chassis") if c.path.endswith(" Buggy/Chassis")]
    return found[0] if found else None


def _nose(player):
    """The pitch of the racer's chassis."""
    found = chassis(player)
    if not found:
        return 0
    angle = found.rotation[2]
    return angle - 360 if angle > 180 else angle


def _along(player):
    """How far along the track the racer's chassis is; far behind the start between buggies."""
    found = chassis(player)
    return found.position[0] if found else -1e9


def _story_waits_for_a_press(player):
    return minigames.is_story_playing(player) and player.get(minigames.STORY, "isRunning") \
        and player.get(minigames.STORY, "lockCount") == 0


def race(player, dive=True, brake=False, limit=120, until=None, touch=False, key="Space",
         run=None, record=None):
    """Drives to the bank, holding `key` (or, by `touch`, the drop button) down the slopes when
    `dive`, or all the way when `brake`, and pressing on through the story's lines; ends when the
    race is over, or as soon as `until` says so. With a recorded `run`, a list of stretches
    `[from_x, to_x]` of the track, it dives exactly along those; `record` gathers the stretches
    that this drive dives along."""
    def hold(down):
        if touch:
            # At the button's point as it is now, since its group slides in as the race starts;
            # the finger then stays where it is whatever comes over the button.
            player.press(player.control(DROP).point) if down else player.release()
        else:
            player.ask("key", key, "down" if down else "up")

    def next_line():
        if touch:
            player.tap((640, 600))
        else:
            player.key("Space")

    def change(down):
        if record is not None:
            # Where the press or the release begins, before the frames that deliver it.
            at = round(_along(player), 2)
            record.append([at]) if down else record[-1].append(at)
        hold(down)
        return down

    held = False
    for _ in range(int(limit / STEP)):
        state = session(player)
        if state["isCompleted"] or until and until():
            break
        if _story_waits_for_a_press(player):
            # A line that the race stops for stands in front of all else, once its bubble is in.
            player.wait_until(lambda: player.texts(under="story/Canvas/Messages"),
                              "the line that the race waits on", 2)
            check_gribble_waits(player)
            if held:
                held = change(False)
            next_line()
            player.wait(0.25)
            continue
        if run is not None:
            x = _along(player)
            wants = state["isStarted"] and any(start <= x < end for start, end in run)
        else:
            wants = state["isStarted"] and (brake or dive and _nose(player) < DOWNHILL)
        if wants != held:
            held = change(wants)
        player.wait(STEP)
    if held:
        change(False)
    assert until or session(player)["isCompleted"], "the race did not end"


def wait_for_result(player, touch=False):
    """Reads the story at the bank, and waits for the count of the cash to end."""
    for _ in range(200):
        if player.can_tap("Play again"):
            return
        if _story_waits_for_a_press(player):
            player.tap((640, 600)) if touch else player.key("Space")
        player.wait(0.25)
    player.fail("the result did not come")


def open_options(player):
    player.tap("Hud/Top/Options")
    player.wait_for_text("Quit")
    # The menu springs up into place.
    player.wait(1)


def play_again(player, number):
    """From the result to the next race: a first pass opens the race menu on the next race."""
    player.tap("Play again")
    player.wait_until(lambda: player.sees("Pick a race") or player.sees("Pick your racer!"),
                      "a menu")
    if player.sees("Pick a race"):
        pick_race(player, number)
    player.wait_for_text("Pick your racer!")
    player.tap("Go!", under="Rider Menu")


def wait_for_the_start(player):
    player.wait_until(lambda: session(player)["isStarted"], "the buggy to set off", 30)
