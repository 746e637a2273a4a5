"""Draws the read-aloud story videos that the local services' newsfeed serves, and their stills.

Usage: /usr/bin/python3 tools/story_videos.py [NAME ...]

Each story is a few drawn pages; its words stand on each page and light up one by one as a reader
would say them, over a soft music-box tune. The videos (640 x 360, 20 frames a second, H.264 with
AAC sound) go to content/services/files/videos/NAME.mp4 and their stills to
content/services/files/newsfeed/NAME.jpg. It needs ffmpeg and Pillow (Debian's ffmpeg and
python3-pil); the game and the build need neither, as the files it makes are kept in the repo.
"""

import math
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
FILES = ROOT / "content/services/files"
WIDTH, HEIGHT, FPS, RATE = 640, 360, 20, 22050
SCALE = 2  # pages are drawn at twice the size and shrunk, for smooth edges
LIFT = 40  # the scenes stand this much higher than written, clear of the words at the foot
WORDS_FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
TITLE_SECONDS, WORD_SECONDS, PAGE_REST = 3.0, 0.42, 1.4
INK, LIT, PAPER = (92, 74, 60), (226, 96, 42), (255, 250, 236)

_emoji_cache = {}


def emoji(symbol, size):
    if symbol not in _emoji_cache:
        font = ImageFont.truetype(EMOJI_FONT, 109)
        glyph = Image.new("RGBA", (160, 160))
        ImageDraw.Draw(glyph).text((8, 8), symbol, font=font, embedded_color=True)
        _emoji_cache[symbol] = glyph.crop(glyph.getbbox())
    glyph = _emoji_cache[symbol]
    return glyph.resize((size, size * glyph.height // glyph.width), Image.LANCZOS)


def gradient(top, bottom):
    strip = Image.new("RGB", (1, HEIGHT * SCALE))
    for y in range(HEIGHT * SCALE):
        t = y / (HEIGHT * SCALE - 1)
        strip.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return strip.resize((WIDTH * SCALE, HEIGHT * SCALE)).convert("RGBA")


def hill(draw, centre, top, width, colour):
    x = centre * SCALE
    draw.ellipse([x - width * SCALE, top * SCALE, x + width * SCALE, (top + width) * SCALE * 1.2],
                 fill=colour)


def lighthouse(image, x, base, glow):
    """A striped tower on the rock with its lamp room; `glow` 0 is a dim lamp, 1 a bright one
    that throws its beams across the sky."""
    x, base, height = x * SCALE, base * SCALE, 130 * SCALE
    if glow >= 1:
        beams = Image.new("RGBA", image.size)
        lamp_y = base - height - 14 * SCALE
        for side in (-1, 1):
            ImageDraw.Draw(beams).polygon(
                [(x, lamp_y), (x + side * WIDTH * SCALE, lamp_y - 70 * SCALE),
                 (x + side * WIDTH * SCALE, lamp_y + 50 * SCALE)], fill=(255, 240, 150, 70))
        image.alpha_composite(beams)
    draw = ImageDraw.Draw(image)
    bottom, top = 26 * SCALE, 15 * SCALE
    for band in range(5):
        y0, y1 = base - height * band / 5, base - height * (band + 1) / 5
        w0 = bottom + (top - bottom) * band / 5
        w1 = bottom + (top - bottom) * (band + 1) / 5
        draw.polygon([(x - w0, y0), (x + w0, y0), (x + w1, y1), (x - w1, y1)],
                     fill=(214, 64, 58) if band % 2 == 0 else (250, 246, 240))
    roof = base - height
    draw.rectangle([x - 20 * SCALE, roof - 3 * SCALE, x + 20 * SCALE, roof + 2 * SCALE],
                   fill=(60, 60, 70))
    lamp = (255, 230, 110) if glow >= 1 else (150, 140, 100)
    draw.rectangle([x - 11 * SCALE, roof - 24 * SCALE, x + 11 * SCALE, roof - 3 * SCALE], fill=lamp,
                   outline=(60, 60, 70), width=2 * SCALE)
    draw.polygon([(x - 15 * SCALE, roof - 24 * SCALE), (x + 15 * SCALE, roof - 24 * SCALE),
                  (x, roof - 40 * SCALE)], fill=(60, 60, 70))
    draw.rectangle([x - 5 * SCALE, base - 22 * SCALE, x + 5 * SCALE, base], fill=(90, 70, 60))


def page(scene):
    """A page's picture: a sky, hills or sea, and emoji figures as (symbol, x, y, size[, turn])."""
    image = gradient(*scene["sky"])
    draw = ImageDraw.Draw(image)
    for x, y, r, colour in scene.get("dots", []):
        draw.ellipse([(x - r) * SCALE, (y - r) * SCALE, (x + r) * SCALE, (y + r) * SCALE],
                     fill=colour)
    for x, top, width, colour in scene.get("hills", []):
        hill(draw, x, top - LIFT, width, colour)
    if "sea" in scene:
        top, colour = scene["sea"]
        top -= LIFT
        draw.rectangle([0, top * SCALE, WIDTH * SCALE, HEIGHT * SCALE], fill=colour)
        for wave_x in range(0, WIDTH, 48):
            draw.arc([wave_x * SCALE, (top + 6) * SCALE, (wave_x + 30) * SCALE, (top + 18) * SCALE],
                     200, 340, fill=(255, 255, 255, 160), width=2 * SCALE)
    if "lighthouse" in scene:
        x, base, glow = scene["lighthouse"]
        lighthouse(image, x, base - LIFT, glow)
    for figure in scene.get("figures", []):
        symbol, x, y, size = figure[:4]
        y -= LIFT
        art = emoji(symbol, size * SCALE)
        if len(figure) > 4:
            art = art.rotate(figure[4], expand=True, resample=Image.BICUBIC)
        image.alpha_composite(art, (int((x - size / 2) * SCALE), int((y - size / 2) * SCALE)))
    return image


def lines_of(words, font, width):
    lines, line = [], []
    for index, word in enumerate(words):
        trial = " ".join(words[i] for i in line + [index])
        if line and font.getlength(trial) > width:
            lines.append(line)
            line = []
        line.append(index)
    return lines + [line]


def words_panel(frame, words, lit):
    """The page's words on a paper band at its foot, those read so far in the warm colour."""
    font = ImageFont.truetype(WORDS_FONT, 27 * SCALE)
    lines = lines_of(words, font, (WIDTH - 72) * SCALE)
    line_height = 34 * SCALE
    band = len(lines) * line_height + 20 * SCALE
    top = HEIGHT * SCALE - band - 12 * SCALE
    draw = ImageDraw.Draw(frame)
    draw.rounded_rectangle([24 * SCALE, top, (WIDTH - 24) * SCALE, top + band], 14 * SCALE,
                           fill=PAPER + (235,))
    space = font.getlength(" ")
    for row, line in enumerate(lines):
        x = (WIDTH * SCALE - font.getlength(" ".join(words[i] for i in line))) / 2
        y = top + 10 * SCALE + row * line_height
        for index in line:
            draw.text((x, y), words[index], font=font, fill=LIT if index < lit else INK)
            x += font.getlength(words[index]) + space


def title_card(story):
    frame = page(story["pages"][0]["scene"])
    frame.alpha_composite(Image.new("RGBA", frame.size, PAPER + (190,)))
    draw = ImageDraw.Draw(frame)
    for text, size, y in ((story["title"], 34, 130), ("A story read aloud", 20, 190)):
        font = ImageFont.truetype(WORDS_FONT, size * SCALE)
        x = (WIDTH * SCALE - font.getlength(text)) / 2
        draw.text((x, y * SCALE), text, font=font, fill=INK, stroke_width=SCALE,
                  stroke_fill=PAPER)
    return frame


def frames(story):
    """Yields each frame as raw RGB: the title, then each page as its words are read."""
    title = title_card(story).resize((WIDTH, HEIGHT), Image.LANCZOS).convert("RGB").tobytes()
    for _ in range(int(TITLE_SECONDS * FPS)):
        yield title
    for number, sheet in enumerate(story["pages"]):
        words = sheet["words"].split()
        art = page(sheet["scene"])
        length = len(words) * WORD_SECONDS + PAGE_REST
        count = int(length * FPS)
        # The page is drawn a little wider than the frame and drifts across it, left and right in
        # turn, as a reader's eye goes.
        wide = art.resize(((WIDTH + 32) * SCALE, (HEIGHT + 18) * SCALE))
        for frame_index in range(count):
            t = frame_index / FPS
            lit = min(len(words), int(t / WORD_SECONDS) + 1)
            drift = (t / length) * 16 * SCALE * (1 if number % 2 == 0 else -1)
            frame = Image.new("RGBA", (WIDTH * SCALE, HEIGHT * SCALE))
            frame.alpha_composite(wide, (int(-16 * SCALE + drift), -9 * SCALE))
            words_panel(frame, words, lit)
            fade = min(1.0, frame_index / 6, (count - frame_index) / 6)
            if fade < 1:
                frame = Image.blend(Image.new("RGBA", frame.size, PAPER + (255,)), frame, fade)
            yield frame.resize((WIDTH, HEIGHT), Image.LANCZOS).convert("RGB").tobytes()


def tune(seconds, notes):
    """A soft music box: each note a sine with its octave that fades, over a low hum."""
    samples = [0.0] * int(seconds * RATE)
    beat = 0.6
    for step in range(int(seconds / beat)):
        frequency = 440 * 2 ** (notes[step % len(notes)] / 12)
        start = int(step * beat * RATE)
        for i in range(min(int(1.6 * RATE), len(samples) - start)):
            t = i / RATE
            envelope = math.exp(-3.2 * t) * min(1.0, t * 200)
            samples[start + i] += 0.16 * envelope * (
                math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(4 * math.pi * frequency * t))
    for i in range(len(samples)):
        t = i / RATE
        fade = min(1.0, t / 0.5, (seconds - t) / 1.0)
        samples[i] = max(-1.0, min(1.0, fade * (samples[i] + 0.03 * math.sin(2 * math.pi * 110 * t))))
    return samples


def make(name, story):
    videos, stills = FILES / "videos", FILES / "newsfeed"
    seconds = TITLE_SECONDS + sum(len(p["words"].split()) * WORD_SECONDS + PAGE_REST
                                  for p in story["pages"])
    with tempfile.TemporaryDirectory() as folder:
        sound = Path(folder) / "tune.wav"
        with wave.open(str(sound), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(b"".join(struct.pack("<h", int(s * 32767))
                                     for s in tune(seconds + 1, story["tune"])))
        encoder = subprocess.Popen(
            ["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
             f"{WIDTH}x{HEIGHT}", "-r", str(FPS), "-i", "-", "-i", str(sound), "-shortest",
             "-c:v", "libx264", "-crf", "32", "-preset", "slow", "-pix_fmt", "yuv420p", "-g", "40",
             "-c:a", "aac", "-b:a", "24k", "-ar", str(RATE), "-ac", "1", "-movflags", "+faststart",
             str(videos / f"{name}.mp4")], stdin=subprocess.PIPE)
        for frame in frames(story):
            encoder.stdin.write(frame)
        encoder.stdin.close()
        if encoder.wait() != 0:
            sys.exit(f"ffmpeg could not make {name}.mp4")
    still = page(story["pages"][0]["scene"]).resize((WIDTH, HEIGHT), Image.LANCZOS)
    still.convert("RGB").save(stills / f"{name}.jpg", quality=82)


SUNNY = ((130, 200, 245), (214, 240, 255))
DUSK = ((70, 70, 150), (240, 160, 140))
NIGHT = ((24, 30, 78), (70, 70, 140))
GRASS, MEADOW, SAND = (112, 186, 92), (150, 206, 110), (240, 214, 150)
STARS = [(x * 61 % 640, x * 37 % 200, 2 + x % 2, (255, 255, 220)) for x in range(1, 40)]

STORIES = {
    "story_snail_kite": {
        "title": "Shelly and the Kite",
        "tune": [0, 4, 7, 12, 7, 4, 5, 9, 12, 9, 7, 4],
        "pages": [
            {"words": "Shelly the snail wanted to fly, just once, just a little.",
             "scene": {"sky": SUNNY, "hills": [(150, 220, 260, GRASS), (520, 240, 240, MEADOW)],
                       "figures": [("🐌", 300, 215, 70), ("☁️", 120, 100, 80), ("☁️", 500, 84, 60)]}},
            {"words": "One windy morning a red kite landed on her shell.",
             "scene": {"sky": SUNNY, "hills": [(320, 230, 380, GRASS)],
                       "figures": [("🐌", 280, 220, 64), ("🪁", 330, 150, 80, -20),
                                   ("🍃", 500, 100, 40, 30), ("🍃", 560, 160, 32)]}},
            {"words": "Whoosh! Up she went, over the daisies and the duck pond.",
             "scene": {"sky": SUNNY, "hills": [(160, 270, 300, MEADOW), (520, 280, 280, GRASS)],
                       "figures": [("🪁", 360, 110, 90, -15), ("🐌", 390, 160, 44, 20),
                                   ("🌼", 100, 240, 36), ("🌼", 180, 250, 30), ("🦆", 520, 235, 50)]}},
            {"words": "That night she told the stars. Flying was lovely, but home was best.",
             "scene": {"sky": NIGHT, "dots": STARS, "hills": [(320, 230, 380, (60, 110, 70))],
                       "figures": [("🐌", 320, 205, 64), ("🌙", 520, 100, 70), ("⭐", 150, 90, 30)]}},
        ],
    },
    "story_sleepy_lighthouse": {
        "title": "The Sleepy Lighthouse",
        "tune": [0, 3, 7, 10, 7, 3, 5, 8, 12, 8, 5, 3],
        "pages": [
            {"words": "On a rocky island stood a lighthouse called Lumi.",
             "scene": {"sky": DUSK, "sea": (250, (60, 120, 180)),
                       "hills": [(330, 225, 110, (130, 120, 110))],
                       "lighthouse": (330, 240, 0.5),
                       "figures": [("🐦", 150, 80, 36), ("⛵", 520, 235, 50)]}},
            {"words": "Every night Lumi yawned a great big yawn, and her light went dim.",
             "scene": {"sky": NIGHT, "dots": STARS, "sea": (250, (30, 60, 110)),
                       "hills": [(330, 225, 110, (90, 86, 90))],
                       "lighthouse": (330, 240, 0),
                       "figures": [("😴", 380, 70, 40), ("🌙", 540, 90, 56)]}},
            {"words": "A little crab climbed up and sang her a wake-up song.",
             "scene": {"sky": NIGHT, "dots": STARS, "sea": (250, (30, 60, 110)),
                       "hills": [(330, 225, 110, (90, 86, 90))],
                       "lighthouse": (330, 240, 0),
                       "figures": [("🦀", 370, 140, 40), ("🎵", 410, 110, 30), ("🎶", 440, 80, 28)]}},
            {"words": "Lumi shone bright all night, and every boat came safely home.",
             "scene": {"sky": NIGHT, "dots": STARS, "sea": (250, (30, 60, 110)),
                       "hills": [(330, 225, 110, (90, 86, 90))],
                       "lighthouse": (330, 240, 1),
                       "figures": [("⛵", 120, 240, 46), ("⛵", 540, 236, 54), ("🦀", 290, 228, 30)]}},
        ],
    },
    "story_cloud_sheep": {
        "title": "The Cloud Who Was a Sheep",
        "tune": [7, 4, 0, 4, 7, 12, 9, 5, 2, 5, 9, 7],
        "pages": [
            {"words": "Fluff was a cloud who was sure she was really a sheep.",
             "scene": {"sky": SUNNY, "hills": [(200, 250, 320, GRASS), (560, 260, 260, MEADOW)],
                       "figures": [("☁️", 330, 130, 120), ("🐑", 420, 240, 56), ("🐑", 200, 250, 48)]}},
            {"words": "She floated down to the field to eat grass with the flock.",
             "scene": {"sky": SUNNY, "hills": [(320, 240, 400, GRASS)],
                       "figures": [("☁️", 320, 190, 100), ("🐑", 180, 240, 56), ("🐑", 460, 245, 52),
                                   ("🌱", 320, 260, 30)]}},
            {"words": "The grass was tickly, and the sheep all giggled.",
             "scene": {"sky": SUNNY, "hills": [(320, 240, 400, MEADOW)],
                       "figures": [("☁️", 320, 180, 100), ("😄", 320, 175, 36), ("🐑", 200, 240, 56),
                                   ("🐑", 450, 240, 56), ("🌼", 560, 265, 30)]}},
            {"words": "So Fluff went back up and rained on their grass instead. Everyone cheered.",
             "scene": {"sky": SUNNY, "hills": [(320, 250, 400, GRASS)],
                       "figures": [("🌧️", 320, 130, 110), ("🌈", 520, 130, 90), ("🐑", 220, 245, 56),
                                   ("🐑", 420, 245, 56)]}},
        ],
    },
}


def main(names):
    for name in names or STORIES:
        if name not in STORIES:
            sys.exit(f"There is no story called {name}; the stories are {', '.join(STORIES)}.")
        make(name, STORIES[name])


if __name__ == "__main__":
    main(sys.argv[1:])
