"""Every room at Hard by the keys, from a first visit whose drill keeps the difficulty: the first
pass wins a gold medal and brings Morvik's word on it, once; the next rooms win gold without a
word, and the pass that saves the last room makes him tell, once, that every room on Hard is
saved. Play again leads back to a room, and won again it goes straight to its result."""

from fire_rescue import rescue

ROOMS = 4


def test_every_room_at_hard_and_a_first_gold_medal_are_each_told_once(stage):
    player = rescue.enter(stage)
    rescue.through_the_drill(player, "Hard")
    rescue.win_every_room(player, ROOMS, "Hard",
                          {1: "A gold medal!", ROOMS: "You saved every room on Hard"},
                          "Gold medal!")

    rescue.win_again(player, "Hard", "Gold medal!")
