"""A catcher for Grimbo's Catch: it watches what falls and runs under the treat that lands first by
the arrow keys, as a quick child would, and keeps out from under Grimbo's tricks."""

GAME = "ArcadeRunners.HauntedHouse.GameController"
CATCHER = "ArcadeRunners.HauntedHouse.PlayerCharacterScript"
ITEM = "ArcadeRunners.HauntedHouse.DropItemScript"
TRICKS = ("drabbock", "lawn_gnome", "glorp")
# Metres: the floor's height, where the catcher's reach begins, and how near under counts.
FLOOR = 0
REACH = FLOOR + 2.2
NEAR = 0.35
STEP = 0.08


class Catcher:
    def __init__(self, player):
        self.player = player
        self.held = None

    def look(self):
        player = self.player
        catcher = player.objects(component=CATCHER)
        self.x = catcher[0].position[0] if catcher else 0
        self.reversed = bool(catcher) and player.get(CATCHER, "reverseDirection")
        self.items = []
        for item in player.objects(component=ITEM):
            x, y, _ = item.position
            if y > REACH - 0.4:
                self.items.append((item.path.split("/")[-2], x, y))

    def goal(self):
        """Where to stand: under the lowest treat that can still be reached, else the middle."""
        treats = [(y, x) for name, x, y in self.items if name not in TRICKS]
        for y, x in sorted(treats):
            seconds = max(0.0, (y - REACH) / 7 + 0.3)
            if abs(x - self.x) <= 7 * seconds + 0.6:
                return x
        return 0.0

    def steer(self):
        goal = self.goal()
        for name, x, y in self.items:
            # A trick about to land where the catcher stands is worth a step aside.
            if name in TRICKS and y < REACH + 2.5 and abs(x - goal) < 1.1:
                goal = x + (1.6 if goal >= x else -1.6)
        if abs(goal - self.x) < NEAR:
            return None
        way = "Right" if goal > self.x else "Left"
        if self.reversed:
            way = "Left" if way == "Right" else "Right"
        return way

    def hold(self, key):
        if key == self.held:
            return
        if self.held:
            self.player.ask("key", self.held, "up")
        if key:
            self.player.ask("key", key, "down")
        self.held = key

    def play(self, seconds):
        """Catches until the game ends or the time is up; gives the seconds played."""
        player = self.player
        waited = 0
        while waited < seconds and player.get(GAME, "GameIsRunning"):
            if player.sees("How to play"):
                self.hold(None)
                while player.sees("How to play"):
                    player.tap("Next Page")
                    player.wait(0.4)
            self.look()
            self.hold(self.steer())
            player.wait(STEP)
            waited += STEP
        self.hold(None)
        return waited
