from lumtree import start


def test_a_player_who_was_banned_while_away_is_told_at_the_next_start(stage):
    stage.start_server().register("bluefox1")
    player = stage.player()
    start.sign_in(player, "bluefox1")
    player.quit()
    stage.server.operate("ban", "bluefox1", "on")
    player.start()
    player.wait_for_text("Account banned")
