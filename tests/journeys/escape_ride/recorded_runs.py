"""The recorded winning ride of each level, by its number in the level menu: the keys pressed
and let go as the bike's chassis passed each x, replayed by `ride.ride(player, RUNS[number])`;
where the rider stopped on the brake to wait for a saw, a lift or the boulders, what was pressed
meanwhile and the brake's release have a fourth number, the game seconds since the key before, and
go by that alone.

The first level was found by riding it with the throttle held and trying where to spin on the
jumps; it lands its flip without a crash and earns three stars on Easy. The others were recorded
by a rider who held the throttle, stopped short of each saw until it had risen, rode each lift
across from edge to edge, waited out the rock hopper's boulders and knocked the Vorpuffs off with
Space, and pass without a crash for two stars; where a kicker throws the bike high, a back flip
held off it earns the third.
Record a level again when its track or the bike changes, by `tools/record_escape_ride.py` (see
docs/testing.md)."""

RUNS = {
    # The loading bay: full throttle all the way, and a back flip off the kicker ramp.
    1: [[0, "Up", "down"], [175.5, "Left", "down"], [179, "Left", "up"]],
    2: [
        [18.38, "Up", "down"], [83.64, "Space", "down"], [84.03, "Space", "up"],
        [86.1, "Up", "up"], [86.23, "Down", "down"], [87.37, "Space", "down", 0.3],
        [87.39, "Space", "up", 0.05], [87.19, "Space", "down", 0.6], [87.2, "Space", "up", 0.05],
        [87.19, "Space", "down", 0.6], [87.19, "Space", "up", 0.05], [87.19, "Down", "up", 0.05],
        [87.19, "Up", "down"], [87.76, "Space", "down"], [87.88, "Space", "up"],
        [89.86, "Space", "down"], [90.12, "Space", "up"], [93.5, "Space", "down"],
        [93.89, "Space", "up"], [97.92, "Space", "down"], [98.44, "Space", "up"],
        [102.35, "Space", "down"], [102.87, "Space", "up"], [106.9, "Space", "down"],
        [107.3, "Space", "up"], [111.33, "Space", "down"], [111.72, "Space", "up"],
        [115.76, "Space", "down"], [116.15, "Space", "up"], [120.19, "Space", "down"],
        [120.58, "Space", "up"]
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
        [18.38, "Up", "down"], [126.04, "Up", "up"], [126.17, "Down", "down"],
        [127.12, "Down", "up", 1.75], [127.12, "Up", "down"]
    ],
    5: [
        [18.38, "Up", "down"], [47.88, "Space", "down"], [48.28, "Space", "up"],
        [52.57, "Space", "down"], [53.1, "Space", "up"], [57.39, "Space", "down"],
        [57.78, "Space", "up"], [62.21, "Space", "down"], [62.6, "Space", "up"],
        [66.52, "Space", "down"], [67.08, "Space", "up"], [71.31, "Space", "down"],
        [71.63, "Space", "up"], [75.45, "Space", "down"], [75.76, "Space", "up"],
        [79.38, "Space", "down"], [79.78, "Space", "up"], [84.01, "Up", "up"],
        [84.14, "Down", "down"], [84.27, "Space", "down", 0.0], [84.63, "Space", "up", 0.05],
        [85.81, "Down", "up", 0.6], [85.81, "Up", "down"], [85.82, "Space", "down"],
        [85.83, "Space", "up"], [85.8, "Up", "up"], [85.79, "Down", "down"],
        [85.61, "Space", "down", 0.4], [85.61, "Space", "up", 0.05], [85.6, "Down", "up", 0.25],
        [85.6, "Up", "down"], [85.82, "Space", "down"], [85.92, "Space", "up"],
        [87.41, "Space", "down"], [87.69, "Space", "up"], [90.64, "Space", "down"],
        [90.99, "Space", "up"], [95.01, "Space", "down"], [95.4, "Space", "up"],
        [99.46, "Space", "down"], [99.86, "Space", "up"], [103.92, "Space", "down"],
        [104.32, "Space", "up"], [108.38, "Space", "down"], [108.91, "Space", "up"],
        [112.84, "Space", "down"], [113.37, "Space", "up"], [117.6, "Space", "down"],
        [117.98, "Space", "up"], [121.77, "Space", "down"], [122.17, "Space", "up"],
        [126.05, "Space", "down"], [126.43, "Space", "up"], [130.46, "Space", "down"],
        [130.85, "Space", "up"], [134.89, "Space", "down"], [135.41, "Space", "up"],
        [139.32, "Space", "down"], [139.84, "Space", "up"], [143.88, "Space", "down"],
        [144.27, "Space", "up"], [148.3, "Space", "down"], [148.69, "Space", "up"],
        [152.73, "Space", "down"], [153.07, "Space", "up"]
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
        [18.38, "Up", "down"], [75.81, "Up", "up"], [75.94, "Down", "down"],
        [76.91, "Down", "up", 1.8], [76.91, "Up", "down"], [156.83, "Up", "up"],
        [156.96, "Down", "down"], [157.92, "Down", "up", 3.7], [157.92, "Up", "down"],
        [161.62, "Up", "up"], [161.76, "Down", "down"], [166.63, "Down", "up", 1.2],
        [166.63, "Up", "down"], [208.88, "Up", "up"]
    ],
    8: [
        [18.38, "Up", "down"], [34.11, "Left", "down"], [37.05, "Left", "up"],
        [126.16, "Up", "up"], [126.31, "Down", "down"], [127.64, "Down", "up", 1.5],
        [127.64, "Up", "down"]
    ],
    9: [
        [18.89, "Up", "down"], [82.85, "Up", "up"], [82.98, "Down", "down"],
        [84.75, "Down", "up", 16], [84.75, "Up", "down"], [182.94, "Up", "up"]
    ],
    10: [
        [18.38, "Up", "down"], [121.0, "Left", "down"], [124.0, "Left", "up"],
        [172.73, "Up", "up"], [172.86, "Down", "down"], [173.83, "Down", "up", 3.75],
        [173.83, "Up", "down"], [177.68, "Up", "up"], [177.68, "Down", "down"],
        [182.21, "Down", "up", 1.15], [182.28, "Up", "down"], [210.97, "Up", "up"]
    ],
    11: [
        [18.38, "Up", "down"], [34.0, "Left", "down"], [37.0, "Left", "up"], [134.8, "Up", "up"],
        [134.94, "Down", "down"], [135.94, "Down", "up", 3.75], [135.94, "Up", "down"],
        [139.39, "Up", "up"], [139.39, "Down", "down"], [144.49, "Down", "up", 1.25],
        [144.56, "Up", "down"], [206.78, "Up", "up"], [206.9, "Down", "down"],
        [208.2, "Down", "up", 16], [208.2, "Up", "down"], [262.88, "Up", "up"]
    ],
}
