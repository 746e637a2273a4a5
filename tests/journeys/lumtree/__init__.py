"""Plays the real game through lumtree-drive. docs/testing.md is the guide."""

from .driver import BUILD, ROOT, DriverError
from .player import JourneyFailure, Player
from .stage import Stage, play

__all__ = ["BUILD", "ROOT", "DriverError", "JourneyFailure", "Player", "Stage", "play"]
