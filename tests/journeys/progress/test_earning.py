"""Trophies, daily goals, levels and leaderboards, and the reports that they leave."""

import json
import re

from lumtree import island, minigames, shopping, start

GOALS_BUTTON = "Goals"


def reports(player):
    lines = next(player.data.rglob("analytics.jsonl")).read_text().splitlines()
    return [report for report in map(json.loads, lines) if report["kind"] == "action"]


def variables(report):
    """A report's event and the eVars that say where it happened, by number."""
    return {key[3:]: value for key, value in report["data"].items()
            if key.startswith("cx.event") or "cx.eVar172" <= key <= "cx.eVar176"}


def goals(player):
    player.tap(GOALS_BUTTON)
    player.wait_for_text("Resets in")
    player.wait(0.5)
    return {text for text in player.texts() if text.startswith("Goal ")}


def play_contest(player):
    minigames.enter_portal(player, "Contest Portal")


def test_a_trophy_waits_for_the_end_of_the_game_and_is_paid_once(stage, content):
    player = island.member(stage, content=content)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    player.wait(2)
    assert not player.sees("Golden Start")
    minigames.quit_by_pause(player)

    # The game's prize comes first; the trophy waits behind it, where the banner would lie over
    # the HUD that its window only dims.
    player.wait_for_text("Cow Top")
    player.check_layout()
    player.wait(2)
    assert not player.sees("Golden Start")
    minigames.wait_for_trophy(player, "Golden Start")
    assert player.sees("777") and player.sees("33")
    player.check_layout_at_every_size()
    player.wait_for_no_text("Golden Start", timeout=8)
    names = [report["name"] for report in reports(player)]
    for name in ("App Launch Attempt", "main island enter", "Game Launch", "Gold Medal Earned",
                 "Trophy Earned - Name"):
        assert name in names

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Win gold")
    minigames.quit_by_pause(player)
    assert "Trophy Earned - Name" not in [report["name"] for report in reports(player)]


def test_a_trophy_that_comes_with_a_question_waits_unseen_until_it_is_answered(stage, content):
    player = island.guest(stage, content=content)
    # The step before the portal earns a trophy as the portal asks whether to play.
    island.use(player, "Step Portal")
    player.wait_for("Yes")
    for _ in range(2):
        assert not player.sees("Brave Step"), "the question's veil would dim it"
        player.wait(4)
    player.check_layout_at_every_size()

    player.tap("No")
    player.wait_for_text("Brave Step", timeout=2)
    assert player.reads("Brave Step")
    player.check_layout_at_every_size()
    player.wait(4)
    assert player.sees("Brave Step"), "its seconds run only while it shows"
    player.wait_for_no_text("Brave Step", timeout=5)


def test_enough_experience_brings_a_level_and_a_prize(stage, content):
    player = island.member(stage, content=content)
    minigames.enter_portal(player, "Tiny Portal")
    for _ in range(3):
        player.tap("Win gold")
    minigames.quit_by_pause(player)
    for _ in range(5):
        player.wait(3)
        # The banner stays clear of the HUD too, which the card's veil only dims.
        player.check_layout_at_every_size()
        if player.sees("Level Up!"):
            break
        player.tap("Collect")
    assert player.text_of("Star/Level") == "2"
    assert player.objects("Level Prize")
    # The trophy won in the game waits behind the rewards for a place where it hides nothing.
    minigames.wait_for_trophy(player, "Golden Start")
    player.check_layout_at_every_size()


def test_a_goal_is_filled_collected_saved_and_replaced_the_next_day(stage, content):
    player = island.guest(stage, content=content)
    today = goals(player)
    assert len(today) == 3
    assert re.fullmatch(r"Resets in \d+ hours?, \d+ minutes?", player.text_of("Timer/Label"))
    assert not player.control("42").enabled
    player.check_layout()
    player.tap("Daily Goals (OPEN)/Close")
    player.wait_for_no_text("Resets in")

    island.walk_to(player, (8, 0, 0))
    goals(player)
    player.tap("42")
    player.wait_for_text("Hooray!")
    player.tap("Collect", under="Rewards (OPEN)")
    player.wait_for_text("Done!")

    player.restart(scene="MAIN_island")
    island.wait_until_free(player)
    assert goals(player) == today
    assert player.sees("Done!")

    player.quit()
    stage.skip(days=1)
    player.start(scene="MAIN_island")
    island.wait_until_free(player)
    tomorrow = goals(player)
    assert len(tomorrow) == 3 and not tomorrow & today


def test_a_better_score_climbs_the_leaderboard(stage, content):
    rival = island.member(stage, "redfox2", content=content)
    play_contest(rival)
    rival.tap("Win silver")
    rival.wait_for_text("redfox2")
    rival.quit()

    player = island.member(stage, content=content)
    play_contest(player)
    player.tap("Win gold")
    player.wait_for_text("You came")
    assert (player.text_of("Placement/Place"), player.text_of("Placement/Suffix")) == ("1", "st")
    assert player.sees("redfox2") and player.sees("GOLD")
    player.check_layout()

    player.tap("Replay")
    player.tap("Win silver")
    player.wait_for_text("redfox2")
    assert player.text_of("Stats/Score") == "200"
    assert player.sees("300") and not player.sees("You came")
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)


# Pixels by which a medal may sink into its step, or stand clear of it, and still rest on it.
RESTING = 3


def podium_faults(player, size):
    """What of the podium that a board without rows shows stands out of its well, and the medals
    that float over their steps or sink into them."""
    well = player.object("Failure").rect
    faults = [f"{piece.path} out of the well at {size}" for piece in player.objects("Podium/Icon")
              + [player.object(f"Podium/{medal} Medal") for medal in ("Gold", "Silver", "Bronze")]
              if piece.rect[1] < well[1] or piece.rect[1] + piece.rect[3] > well[1] + well[3]]
    for medal, step in (("Gold", "First"), ("Silver", "Second"), ("Bronze", "Third")):
        top = sum(player.object(f"Podium/{step}").rect[1::2])
        if abs(player.object(f"Podium/{medal} Medal").rect[1] - top) > RESTING:
            faults.append(f"the {medal.lower()} medal off its step at {size}")
    return faults


# A member whose board comes back without a row is told so where the rows would stand, not left a
# blank half of the window.
def test_a_board_that_no_one_is_on_says_so_in_its_place(stage, gateway, content):
    token = stage.server.register("bluefox1", start.PASSWORD)
    player = island.member(stage, register=False, server=gateway.url, content=content)
    play_contest(player)
    player.tap("Win gold")
    player.wait_for_text("You came")
    # The score leaves the board, while the game still counts it as this player's best.
    board = gateway.seen(r"POST /api/v1/leaderboard/")[-1].split(" ")[-1]
    assert stage.server.request("DELETE", board, token=token)[0] == 200

    player.tap("Replay")
    player.tap("Win silver")
    player.wait_for_text("No scores on this board yet. Yours can be the first!")
    assert not player.sees("Retry") and not player.sees("You came")
    faults = []
    player.check_layout_at_every_size(also=lambda size: faults.extend(podium_faults(player, size)))
    assert not faults
    player.tap("Quit", under="Leaderboard (OPEN)")
    minigames.wait_until_back(player)


def test_a_guest_is_told_that_the_leaderboard_needs_an_account(stage, content):
    player = island.guest(stage, content=content)
    play_contest(player)
    player.tap("Win silver")
    player.wait_for_text("Make an account to put your score")
    faults = []
    player.check_layout_at_every_size(also=lambda size: faults.extend(podium_faults(player, size)))
    assert not faults


def test_walking_through_a_zone_is_reported(stage, content):
    player = island.guest(stage, content=content)
    island.walk_to(player, (8, 0, 0))
    island.walk_to(player, (2, 0, 0))
    zones = [(report["name"], report["data"]["cx.eVar174"])
             for report in reports(player) if report["name"].endswith("Zone")]
    assert zones == [("Enter Zone", "main island:beach"), ("Leave Zone", "main island:beach")]


def test_a_launch_is_reported_when_tried_and_when_the_splash_opens(player):
    def launches():
        found = list(player.data.rglob("analytics.jsonl"))
        return [(report["name"], variables(report)) for report in reports(player)
                if report["name"].startswith("App Launch")] if found else []

    player.wait_until(lambda: len(launches()) == 2, "both launch reports")
    assert launches() == [(name, {"event113": "App Launch", "eVar172": "app launch"})
                          for name in ("App Launch Attempt", "App Launch Success")]


def test_the_menu_buttons_report_the_menus_they_open(stage):
    player = island.guest(stage)
    for button, menu, screen in (("Games", "games menu", "Game Launcher"), ("Map", "world map", None)):
        player.tap(button, under="Menu Area")
        player.wait_until(lambda: any(report["name"] == f"{menu} launch" for report in reports(player)),
                          f"the {menu} report")
        if screen:
            player.tap("Back", under=screen)
    opened = [variables(report) for report in reports(player) if report["name"].endswith(" launch")]
    assert opened == [{"event289": "Menu Launch", "eVar172": "ui:" + menu}
                      for menu in ("games menu", "world map")]


def test_launch_island_games_and_purchases_are_reported_by_their_exact_names(stage, content):
    customer = shopping.Customer(stage, 50, content=content)
    player = customer.player
    minigames.enter_portal(player, "Tiny Portal")
    player.tap("Medal")
    player.tap("Replay")
    player.wait_for_text("Started")
    player.tap("Win gold")
    minigames.quit_by_pause(player)
    minigames.collect_rewards(player)
    player.wait_for_no_text("Golden Start", timeout=10)
    player.tap("Shop")
    player.wait_for_text("Please select an item.")
    player.tap("Superstar Hoodie")
    player.tap("Buy")
    player.wait_for_text("Would you like to equip Superstar Hoodie?")
    player.tap("No")

    sent = reports(player)
    found = {report["name"]: variables(report) for report in sent}
    assert found["App Launch Attempt"] == {"event113": "App Launch", "eVar172": "app launch"}
    assert found["main island enter"] == {"event230": "Enter Island", "eVar173": "main island"}
    game = {"eVar173": "main island", "eVar175": "main island:minigame",
            "eVar176": "main island:minigame:word scramble"}
    for name, event in (("Game Launch", "event237"), ("Game Start", "event44"),
                        ("Game Complete", "event45"), ("Gold Medal Earned", "event278"),
                        ("Game Quit", "event238")):
        assert found[name] == {event: name} | game, name
    everyone = sent[-1]["data"]
    assert (everyone["cx.eVar170"], everyone["cx.eVar171"]) == ("Lumtree", "Platform - Mobile App")
    assert everyone["cx.eVar179"].isdigit() and everyone["cx.eVar179"] != "0"

    bought = [(report["name"], variables(report)) for report in sent
              if report["name"].startswith("Item Purchased")]
    assert [name for name, _ in bought] == [
        "Item Purchased - Unique ID", "Item Purchased - Tokens Spent", "Item Purchased - Item Rarity",
        "Item Purchased - Brand Name", "Item Purchased - Category", "Item Purchased - Type"]
    details = [data.pop("eVar176") for _, data in bought]
    assert all(data == {"event236": "Item Purchased", "eVar173": "main island",
                        "eVar175": "main island:store"} for _, data in bought)
    assert details == ["main island:store:item:" + fact for fact in
                       ("Superstar Hoodie", "50", "Common", "BRA_LMTR", "SLO_Top", "TYP_Outfit")]
