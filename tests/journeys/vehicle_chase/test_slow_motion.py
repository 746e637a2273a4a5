"""The vehicle chase's slow motion: in the town the buggy smashes through a shop, the game runs
at a twentieth of its speed under the action camera's frame, and then goes on at full speed."""

from lumtree import island, minigames

from vehicle_chase import chase

ROBBER = "Vornash.ZoboRacers.DrGribblePlayer"
SLOW = "Vornash.ZoboRacers.SlowMoGameSpeedBehaviour"
WALL = "Vornash.ZoboRacers.BreakThroughBuilding"
CAMERA = "Vornash.ZoboRacers.GameCamera"
FOLLOW = "Vornash.ZoboRacers.GameCameraFollowTargetState"


def test_a_shop_smashed_in_slow_motion_under_the_action_frame(stage):
    player = island.guest(stage, scene="VRNA_island")
    minigames.enter_portal(player, chase.PORTAL)
    chase.start_from_title(player)
    chase.pick_race(player, 1)
    chase.pick_rider(player, "Quenna")
    chase.through_instructions(player)
    chase.start_race(player)
    chase.race(player)
    chase.wait_for_result(player)
    chase.play_again(player, 2)
    chase.start_race(player)
    chase.race(player, until=lambda: bool(player.objects(component=SLOW)))
    player.wait_until(lambda: player.sees("Super slow-mo!"), "the action frame", 2)
    clock = player.get(ROBBER, "travelPassedTime")
    player.wait(1)
    crept = player.get(ROBBER, "travelPassedTime") - clock
    assert 0 < crept < 0.2, f"his clock crept {crept} s in a second"
    # The frame's REC stands clear of the road map over it, on a square screen too, and the buggy
    # stands well in from the left, clear of the frame's rim and of the wall it bursts through.
    def framed(size):
        width = int(size.split("x")[0])
        x = player.project(chase.chassis(player).position).point[0]
        assert x > 0.3 * width, f"the buggy stands {x / width:.0%} across the screen at {size}"
    player.check_layout_at_every_size(also=framed)
    chase.race(player, until=lambda: any(player.get(WALL, "isCollided", of=shop.path)
                                         for shop in player.objects(component=WALL)))
    chase.race(player, until=lambda: not player.objects(component=SLOW))
    player.wait_until(lambda: not player.objects("Action Vision"), "the frame to go", 5)
    clock = player.get(ROBBER, "travelPassedTime")
    player.wait(2)
    assert player.get(ROBBER, "travelPassedTime") - clock > 1.5, "full speed again"
    assert abs(player.get(FOLLOW, "screenOffset")["x"] - player.get(CAMERA, "screenOffset")["x"]) < 1, \
        "the camera shows the buggy where it stood before the slow motion"
    chase.race(player)
    chase.wait_for_result(player)
    assert chase.session(player)["stars"] == 3
