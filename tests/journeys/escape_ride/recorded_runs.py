"""The recorded winning ride of each level, by its number in the level menu: the keys pressed
and let go as the bike's chassis passed each x, replayed by `ride.ride(player, RUNS[number])`;
a fourth number is the game seconds since the key before, where the rider waited.

The first level was found by riding it with the throttle held and trying where to spin on the
jumps; it lands its flip without a crash and earns three stars on Easy. The others were recorded
by a rider who held the throttle, stopped short of each saw until it had risen, rode each lift
across from edge to edge and knocked the Vorpuffs off with Space, and pass without a crash.
Record a level again when its track or the bike changes."""

RUNS = {
    # The loading bay: full throttle all the way, and a back flip off the kicker ramp.
    1: [[0, "Up", "down"], [175.5, "Left", "down"], [179, "Left", "up"]],
    2: [
        [18.89, "Up", "down"], [83.78, "Space", "down", 10.35], [84.18, "Space", "up"],
        [88.23, "Space", "down", 0.6], [88.62, "Space", "up"], [92.66, "Space", "down", 0.6],
        [93.18, "Space", "up"], [97.09, "Space", "down", 0.6], [97.62, "Space", "up"],
        [101.66, "Space", "down", 0.6], [102.05, "Space", "up"], [106.09, "Space", "down", 0.6],
        [106.48, "Space", "up"], [110.53, "Space", "down", 0.6], [110.92, "Space", "up"],
        [114.96, "Space", "down", 0.6], [115.35, "Space", "up"], [119.39, "Space", "down", 0.6],
        [119.92, "Space", "up"], [122.9, "Up", "up", 0.45]
    ],
    3: [
        [18.89, "Up", "down"], [47.89, "Space", "down", 4.75], [48.28, "Space", "up"],
        [52.71, "Space", "down", 0.65], [53.1, "Space", "up"], [57.39, "Space", "down", 0.65],
        [57.91, "Space", "up"], [62.21, "Space", "down", 0.65], [62.6, "Space", "up"],
        [67.03, "Space", "down", 0.65], [67.42, "Space", "up"], [71.46, "Space", "down", 0.6],
        [71.85, "Space", "up"], [75.89, "Space", "down", 0.6], [76.28, "Space", "up"],
        [80.31, "Space", "down", 0.6], [80.7, "Space", "up"], [84.74, "Space", "down", 0.6],
        [85.26, "Space", "up"], [87.87, "Up", "up", 0.4], [88.0, "Down", "down"],
        [88.97, "Space", "down", 0.2], [89.09, "Space", "up"], [88.93, "Space", "down", 0.6],
        [88.96, "Space", "up"], [88.96, "Space", "down", 0.6], [88.96, "Space", "up"],
        [88.96, "Down", "up", 0.1], [88.96, "Up", "down"], [89.41, "Space", "down", 0.5],
        [89.56, "Space", "up"], [91.38, "Space", "down", 0.6], [91.71, "Space", "up"],
        [95.01, "Space", "down", 0.6], [95.39, "Space", "up"], [99.42, "Space", "down", 0.6],
        [99.81, "Space", "up"], [103.85, "Space", "down", 0.6], [104.24, "Space", "up"],
        [108.28, "Space", "down", 0.6], [108.67, "Space", "up"], [112.71, "Space", "down", 0.6],
        [113.23, "Space", "up"], [117.13, "Space", "down", 0.6], [117.65, "Space", "up"],
        [121.69, "Space", "down", 0.6], [122.08, "Space", "up"], [126.12, "Space", "down", 0.6],
        [126.51, "Space", "up"], [126.9, "Up", "up"]
    ],
    4: [
        [18.89, "Up", "down"], [126.0, "Up", "up", 21.35], [126.13, "Down", "down"],
        [127.1, "Down", "up", 1.75], [127.1, "Up", "down"], [164.78, "Up", "up", 6.75]
    ],
    5: [
        [18.89, "Up", "down"], [47.89, "Space", "down", 4.75], [48.28, "Space", "up"],
        [52.71, "Space", "down", 0.65], [53.1, "Space", "up"], [57.39, "Space", "down", 0.65],
        [57.91, "Space", "up"], [62.21, "Space", "down", 0.65], [62.6, "Space", "up"],
        [66.66, "Space", "down", 0.65], [67.08, "Space", "up"], [71.31, "Space", "down", 0.6],
        [71.63, "Space", "up"], [75.42, "Space", "down", 0.6], [75.74, "Space", "up"],
        [79.33, "Space", "down", 0.6], [79.73, "Space", "up"], [84.05, "Space", "down", 0.6],
        [84.6, "Space", "up"], [88.44, "Space", "down", 0.6], [88.95, "Space", "up"],
        [92.97, "Space", "down", 0.6], [93.37, "Space", "up"], [97.43, "Space", "down", 0.6],
        [97.83, "Space", "up"], [101.88, "Space", "down", 0.6], [102.27, "Space", "up"],
        [106.33, "Space", "down", 0.6], [106.72, "Space", "up"], [110.77, "Space", "down", 0.6],
        [111.3, "Space", "up"], [115.22, "Space", "down", 0.6], [115.74, "Space", "up"],
        [119.98, "Space", "down", 0.6], [120.44, "Space", "up"], [124.18, "Space", "down", 0.6],
        [124.57, "Space", "up"], [128.6, "Space", "down", 0.6], [128.99, "Space", "up"],
        [133.03, "Space", "down", 0.6], [133.42, "Space", "up"], [137.45, "Space", "down", 0.6],
        [137.97, "Space", "up"], [141.88, "Space", "down", 0.6], [142.4, "Space", "up"],
        [146.44, "Space", "down", 0.6], [146.83, "Space", "up"], [150.87, "Up", "up", 0.6]
    ],
    6: [
        [18.89, "Up", "down"], [39.98, "Up", "up", 3.4], [40.11, "Down", "down"],
        [41.07, "Down", "up", 1.75], [41.07, "Up", "down"], [136.38, "Space", "down", 16.1],
        [136.9, "Space", "up"], [140.77, "Space", "down", 0.6], [141.3, "Space", "up"],
        [145.35, "Space", "down", 0.6], [145.75, "Space", "up"], [149.78, "Space", "down", 0.6],
        [150.16, "Space", "up"], [154.23, "Space", "down", 0.6], [154.63, "Space", "up"],
        [158.7, "Space", "down", 0.6], [159.1, "Space", "up"], [163.16, "Space", "down", 0.6],
        [163.69, "Space", "up"], [167.63, "Space", "down", 0.6], [168.15, "Space", "up"],
        [168.92, "Up", "up", 0.1]
    ],
    7: [
        [18.89, "Up", "down"], [75.95, "Up", "up", 13.55], [76.08, "Down", "down"],
        [77.04, "Down", "up", 1.75], [77.04, "Up", "down"], [155.09, "Up", "up", 12.9],
        [155.22, "Down", "down"], [161.34, "Down", "up", 1.6], [161.37, "Up", "down"],
        [202.81, "Up", "up", 7.3]
    ],
    8: [
        [18.89, "Up", "down"], [164.78, "Up", "up", 24.1]
    ],
    9: [
        [18.89, "Up", "down"], [182.77, "Up", "up", 25.4]
    ],
    10: [
        [18.89, "Up", "down"], [170.9, "Up", "up", 24.0], [171.02, "Down", "down"],
        [177.4, "Down", "up", 1.6], [177.43, "Up", "down"], [204.96, "Up", "up", 5.15]
    ],
    11: [
        [18.89, "Up", "down"], [132.99, "Up", "up", 18.3], [133.11, "Down", "down"],
        [139.37, "Down", "up", 1.6], [139.4, "Up", "down"], [256.85, "Up", "up", 19.6]
    ],
}
