"""The recorded winning ride of each level: the keys pressed and let go as the bike's chassis
passed each x, replayed by `ride.ride(player, RUNS[number])`. Each was found by riding the level
with the throttle held and trying where to spin on the jumps; each lands its flips without a
crash and earns three stars on Easy. Record a level again when its track or the bike changes."""

RUNS = {
    # The loading bay: full throttle all the way, and a back flip off the kicker ramp.
    1: [[0, "Up", "down"], [175.5, "Left", "down"], [179, "Left", "up"]],
}
