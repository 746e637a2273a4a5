"""A rider for the endless runner: it reads the track ahead and flies round, over or under what is
there by the arrow keys, as a careful child would."""

RUNNER = "ArcadeRunners.KRVRunner.KRVPlayerController"
MANAGER = "ArcadeRunners.KRVRunnerManager"
OBSTACLE = "ArcadeRunners.KRVRunner.Obstacle"
SEGMENT = "ArcadeRunners.KRVRunner.TrackSegment"
LANE = 4

# What the obstacles ask of the rider, by name.
OVER = {"Thorn Bush", "Boulder", "Fallen Log", "Giant Snail"}
UNDER = {"Vines", "Stalactites"}
# The lanes that each layout closes, as the pieces are named.
CLOSED = {"Left": [-1], "Right": [1]}
STEP = 0.05


def lane_of(x):
    return max(-1, min(1, round(x / LANE)))


class Rider:
    def __init__(self, player):
        self.player = player
        # A lane change locks the next one for half a second.
        self.lane_lock = 0

    def look(self):
        player = self.player
        self.z = player.object("Runner").position[2]
        self.lane = lane_of(player.object("Runner/Holder").position[0])
        self.speed = player.get(RUNNER, "m_CurrSpeed")
        self.obstacles = [(o.name, o.position[0], o.position[2]) for o in player.objects(component=OBSTACLE)
                          if o.position[2] > self.z - 1]
        self.walls = []
        for segment in player.objects(component=SEGMENT):
            layout = segment.name.split(" ")[-1]
            for lane in CLOSED.get(layout, []):
                self.walls.append((lane, segment.position[2] - 8, segment.position[2] + 8))

    def wall(self, lane):
        """How far ahead the lane is walled off."""
        return min((max(0, start - self.z) for closed, start, end in self.walls
                    if closed == lane and end > self.z - 1), default=999)

    def danger(self, lane):
        """How far ahead the first thing in the lane is: any obstacle, or a wall."""
        near = [z - self.z for name, x, z in self.obstacles
                if (lane_of(x) == lane or name == "Fallen Log") and z - self.z > -1.5]
        return min(near + [self.wall(lane)])

    def hurdle(self):
        """The nearest thing in the rider's lane to go over or under, and how far it is."""
        ahead = [(z - self.z, name) for name, x, z in self.obstacles
                 if (name in OVER or name in UNDER) and (lane_of(x) == self.lane or name == "Fallen Log")
                 and z - self.z > 0]
        return min(ahead) if ahead else None

    def steer(self):
        if self.lane_lock > 0:
            return self.leap()
        horizon = self.speed * 1.6 + 4
        if self.wall(self.lane) < horizon:
            # A wall is no hurdle: any open lane beside is better.
            choices = [(self.danger(lane), lane) for lane in (self.lane - 1, self.lane + 1)
                       if -1 <= lane <= 1 and self.wall(lane) > horizon and self.danger(lane) > 3]
            if choices:
                room, lane = max(choices)
                return "Left" if lane < self.lane else "Right"
        here = self.danger(self.lane)
        if here < horizon:
            choices = [(self.danger(lane), lane) for lane in (self.lane - 1, self.lane + 1) if -1 <= lane <= 1]
            choices = [(room, lane) for room, lane in choices
                       if room > here + 4 and room > 6 and self.wall(lane) > horizon]
            if choices:
                room, lane = max(choices)
                return "Left" if lane < self.lane else "Right"
        return self.leap()

    def leap(self):
        """Up or Down for the hurdle just ahead, if it is time."""
        hurdle = self.hurdle()
        if hurdle:
            distance, name = hurdle
            if distance < self.speed * 0.32 + 1.5:
                return "Up" if name in OVER else "Down"
        return None

    def ride(self, seconds):
        """Rides until the run is over or the time is up; gives the score."""
        player = self.player
        waited = 0
        while waited < seconds and not player.get(RUNNER, "m_isDead"):
            self.look()
            move = self.steer()
            if move:
                player.key(move)
                if move in ("Left", "Right"):
                    self.lane_lock = 0.55
            player.wait(STEP)
            waited += STEP
            self.lane_lock -= STEP
        return waited
