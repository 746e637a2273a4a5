"""The recorded winning ride of each level, by its number in the level menu: the keys pressed
and let go as the bike's chassis passed each x, replayed by `ride.ride(player, RUNS[number])`;
where the rider waited for a saw or a lift, the brake's release has a fourth number, the game
seconds since the key before.

The first level was found by riding it with the throttle held and trying where to spin on the
jumps; it lands its flip without a crash and earns three stars on Easy. The others were recorded
by a rider who held the throttle, stopped short of each saw until it had risen, rode each lift
across from edge to edge, waited out the rock hopper's boulders and knocked the Vorpuffs off with
Space, and pass without a crash for two stars; where a kicker throws the bike high, a back flip
held off it earns the third.
Record a level again when its track or the bike changes."""

RUNS = {
    # The loading bay: full throttle all the way, and a back flip off the kicker ramp.
    1: [[0, "Up", "down"], [175.5, "Left", "down"], [179, "Left", "up"]],
    2: [
        [18.89, "Up", "down"], [83.78, "Space", "down"], [84.18, "Space", "up"],
        [88.23, "Space", "down"], [88.62, "Space", "up"], [92.66, "Space", "down"],
        [93.18, "Space", "up"], [97.09, "Space", "down"], [97.62, "Space", "up"],
        [101.66, "Space", "down"], [102.05, "Space", "up"], [106.09, "Space", "down"],
        [106.48, "Space", "up"], [110.53, "Space", "down"], [110.92, "Space", "up"],
        [114.96, "Space", "down"], [115.35, "Space", "up"], [119.39, "Space", "down"],
        [119.92, "Space", "up"], [122.9, "Up", "up"]
    ],
    3: [
        [18.89, "Up", "down"], [47.62, "Space", "down", 4.7], [48.15, "Space", "up"],
        [52.44, "Space", "down", 0.65], [52.84, "Space", "up"], [57.26, "Space", "down", 0.65],
        [57.65, "Space", "up"], [61.95, "Space", "down", 0.65], [62.47, "Space", "up"],
        [66.77, "Space", "down", 0.65], [67.16, "Space", "up"], [71.59, "Space", "down", 0.65],
        [71.98, "Space", "up"], [76.02, "Space", "down", 0.6], [76.41, "Space", "up"],
        [80.44, "Space", "down", 0.6], [80.83, "Space", "up"], [84.87, "Space", "down", 0.6],
        [85.26, "Space", "up"], [88.0, "Up", "up", 0.4], [88.13, "Down", "down"],
        [89.1, "Space", "down", 0.2], [89.22, "Space", "up"], [89.06, "Space", "down", 0.6],
        [89.08, "Space", "up"], [89.09, "Space", "down", 0.6], [89.09, "Space", "up"],
        [89.09, "Down", "up", 0.1], [89.09, "Up", "down"], [89.54, "Space", "down", 0.5],
        [89.65, "Space", "up"], [91.51, "Space", "down", 0.6], [91.84, "Space", "up"],
        [95.01, "Space", "down", 0.6], [95.52, "Space", "up"], [99.55, "Space", "down", 0.6],
        [99.94, "Space", "up"], [103.98, "Space", "down", 0.6], [104.37, "Space", "up"],
        [108.41, "Space", "down", 0.6], [108.8, "Space", "up"], [112.84, "Space", "down", 0.6],
        [113.23, "Space", "up"], [117.26, "Space", "down", 0.6], [117.78, "Space", "up"],
        [121.69, "Space", "down", 0.6], [122.21, "Space", "up"], [126.25, "Space", "down", 0.6],
        [126.64, "Space", "up"], [127.01, "Up", "up"]
    ],
    4: [
        [18.89, "Up", "down"], [126.0, "Up", "up"], [126.13, "Down", "down"],
        [127.1, "Down", "up", 1.75], [127.1, "Up", "down"], [164.78, "Up", "up"]
    ],
    5: [
        [18.89, "Up", "down"], [47.89, "Space", "down"], [48.28, "Space", "up"],
        [52.71, "Space", "down"], [53.1, "Space", "up"], [57.39, "Space", "down"],
        [57.91, "Space", "up"], [62.21, "Space", "down"], [62.6, "Space", "up"],
        [66.66, "Space", "down"], [67.08, "Space", "up"], [71.31, "Space", "down"],
        [71.63, "Space", "up"], [75.42, "Space", "down"], [75.74, "Space", "up"],
        [79.33, "Space", "down"], [79.73, "Space", "up"], [84.05, "Space", "down"],
        [84.6, "Space", "up"], [88.44, "Space", "down"], [88.95, "Space", "up"],
        [92.97, "Space", "down"], [93.37, "Space", "up"], [97.43, "Space", "down"],
        [97.83, "Space", "up"], [101.88, "Space", "down"], [102.27, "Space", "up"],
        [106.33, "Space", "down"], [106.72, "Space", "up"], [110.77, "Space", "down"],
        [111.3, "Space", "up"], [115.22, "Space", "down"], [115.74, "Space", "up"],
        [119.98, "Space", "down"], [120.44, "Space", "up"], [124.18, "Space", "down"],
        [124.57, "Space", "up"], [128.6, "Space", "down"], [128.99, "Space", "up"],
        [133.03, "Space", "down"], [133.42, "Space", "up"], [137.45, "Space", "down"],
        [137.97, "Space", "up"], [141.88, "Space", "down"], [142.4, "Space", "up"],
        [146.44, "Space", "down"], [146.83, "Space", "up"], [150.87, "Up", "up"]
    ],
    6: [
        [18.89, "Up", "down"], [39.98, "Up", "up"], [40.11, "Down", "down"],
        [41.07, "Down", "up", 1.75], [41.07, "Up", "down"], [74.0, "Left", "down"],
        [77.0, "Left", "up"], [136.38, "Space", "down"], [136.9, "Space", "up"],
        [140.77, "Space", "down"], [141.3, "Space", "up"], [145.35, "Space", "down"],
        [145.75, "Space", "up"], [149.78, "Space", "down"], [150.16, "Space", "up"],
        [154.23, "Space", "down"], [154.63, "Space", "up"], [158.7, "Space", "down"],
        [159.1, "Space", "up"], [163.16, "Space", "down"], [163.69, "Space", "up"],
        [167.63, "Space", "down"], [168.15, "Space", "up"], [168.92, "Up", "up"]
    ],
    7: [
        [18.89, "Up", "down"], [75.95, "Up", "up"], [76.08, "Down", "down"],
        [77.04, "Down", "up", 1.75], [77.04, "Up", "down"], [155.09, "Up", "up"],
        [155.22, "Down", "down"], [161.34, "Down", "up", 1.6], [161.37, "Up", "down"],
        [202.81, "Up", "up"]
    ],
    8: [
        [18.89, "Up", "down"], [34.0, "Left", "down"], [37.0, "Left", "up"], [164.78, "Up", "up"]
    ],
    9: [
        [18.89, "Up", "down"], [82.85, "Up", "up"], [82.98, "Down", "down"],
        [84.75, "Down", "up", 12.15], [84.75, "Up", "down"], [182.94, "Up", "up"]
    ],
    10: [
        [18.89, "Up", "down"], [121.0, "Left", "down"], [124.0, "Left", "up"], [170.9, "Up", "up"],
        [171.02, "Down", "down"], [177.4, "Down", "up", 1.6], [177.43, "Up", "down"],
        [204.96, "Up", "up"]
    ],
    11: [
        [18.89, "Up", "down"], [34.0, "Left", "down"], [37.0, "Left", "up"], [132.87, "Up", "up"],
        [132.99, "Down", "down"], [139.42, "Down", "up", 1.65], [139.45, "Up", "down"],
        [200.57, "Up", "up"], [200.71, "Down", "down"], [201.65, "Down", "up", 12.3],
        [201.65, "Up", "down"], [256.79, "Up", "up"]
    ],
}
