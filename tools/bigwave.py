#!/usr/bin/env python3
"""Plays a late level of the teleporter in the real window, as a player would, and keeps screenshots of its largest
wave. It starts the game on a copy of a save, answers the screens of the start (offline income, level-up, check-in),
drives the rover off the teleporter's pad and back on, taps "Fight!" on the level that the teleporter shows, and
fights: it steers away from everything that is not the floor, the mecha, its drones and bullets, gems or numbers,
the more the closer and the heavier the crowd on a side, picks up the gems that no enemy stands by, keeps off the boss's
beam and the fence of its arena and to the arena's middle, picks weapon and life cards first, and takes the relive by
the test ad. It uses nothing but taps and drags of the mouse (xdotool) and what it sees on the screen (ImageMagick's
import), looking several times a second.

  tools/bigwave.py --save DIR [--shots DIR] [--display | --xvfb N] [--game FILE] [--wave FROM TO]

  --save DIR    the save to play from; it is copied first, and the copy is played (a fight costs mecha lives)
  --shots DIR   where the screenshots go (default: build/shots/bigwave), in place of those of an earlier run
  --display     play in the X display of $DISPLAY instead of a virtual one of its own
  --xvfb N      start the virtual display as :N (default: the first free one from :99)
  --game FILE   the game to play (default: build/kelpwood)
  --wave FROM TO  the seconds of the fight between which it keeps a screenshot every two seconds (default: 266 306,
                around level 15's largest wave, which comes from 270 s to 300 s)

It needs python3, Xvfb (unless --display), xdotool and ImageMagick. It keeps start.png, teleporter.png, a shot every
ten seconds of the fight (fight-MMSS.png, by its own count of the fight's seconds, which stops while a screen is over
the fight and may trail the game's clock by a few seconds), those of the wave (wave-MMSS.png), the relive offer and the last screen (end.png), and beside them the
game's log (game.log), what it sent to the stand-in analytics (analytics.jsonl), and how often, second by second of
the fight, the picture changed around the mecha (frames.txt: its frame rate, up to some hundred a second). It exits
with 0 when the fight was won, 1 when it was lost, and 2 when anything else stood in the way, with a line that says
why.
"""

import argparse
import ctypes
import math
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time

W, H = 540, 960  # the window; the places below are its pixels, from 0,0 at the top left

# The colours of the game's kit, as they are drawn.
GREEN = (117, 216, 71)  # a green button: Collect, Claim, OK, Fight!, Continue
RED = (240, 75, 79)  # a round close button
PANEL = (38, 60, 120)  # the body of a screen's panel
AD = (255, 200, 50)  # the band of a test ad, and the "Watch ad" buttons
CARD = (58, 85, 156)  # an ability card
PAUSE = (60, 150, 240)  # the fight's pause button
LIFE = (110, 213, 68)  # the fill of the mecha's life bar

# The fight's screen: the mecha stays near the middle, the stick is held from below it.
MIDDLE = (270, 480)
STICK = (270, 760)
STICK_REACH = 60  # pixels of drag for full speed
HUD_BOTTOM = 175  # the bars and the abilities' row above it
MECHA_SPEED = 175  # pixels a second (4 units a second, 43.6 pixels a unit)
ENEMY_SPEED = 110  # pixels a second, that of the swarm
CAMERA_LAG = 0.15  # seconds: the camera trails the mecha by about so much of its way

ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))


def say(*words):
    print("%6.1fs  %s" % (time.monotonic() - STARTED, " ".join(str(w) for w in words)), file=sys.stderr, flush=True)


STARTED = time.monotonic()


class Stop(Exception):
    pass


# --- Eyes -----------------------------------------------------------------------------------------------------------


def groups(cells):
    """The groups of cells (i, j) of a grid that touch side by side, each a list, taken from a dict of them, which it
    empties: the group of its last cell first."""
    while cells:
        start, _ = cells.popitem()
        group, todo = [start], [start]
        while todo:
            i, j = todo.pop()
            for n in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
                if n in cells:
                    del cells[n]
                    group.append(n)
                    todo.append(n)
        yield group


class Look:
    """One screenshot of the window, as bytes of red, green and blue."""

    def __init__(self, data):
        self.data = data

    def pixel(self, x, y):
        i = (y * W + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def rows(self, step, top=0, bottom=H, left=0, right=W):
        """(y, reds, greens, blues) of every step-th pixel of every step-th row."""
        for y in range(top, bottom, step):
            row = self.data[(y * W + left) * 3:(y * W + right) * 3]
            yield y, row[0::3 * step], row[1::3 * step], row[2::3 * step]

    def patches(self, colour, fuzz, step=3, top=0, bottom=H):
        """The patches of that colour (within fuzz, a distance in RGB), largest first, as dicts of their middle, width,
        height and area in pixels, seen on a grid of that step."""
        cr, cg, cb = colour
        limit = fuzz * fuzz
        mask = {}
        for y, rs, gs, bs in self.rows(step, top, bottom):
            j = (y - top) // step
            for i, (r, g, b) in enumerate(zip(rs, gs, bs)):
                if (r - cr) ** 2 + (g - cg) ** 2 + (b - cb) ** 2 <= limit:
                    mask[(i, j)] = True
        found = []
        for cells in groups(mask):
            xs = [c[0] for c in cells]
            ys = [c[1] for c in cells]
            x0, x1, y0, y1 = min(xs) * step, (max(xs) + 1) * step, top + min(ys) * step, top + (max(ys) + 1) * step
            found.append({"x": (x0 + x1) // 2, "y": (y0 + y1) // 2, "w": x1 - x0, "h": y1 - y0,
                          "area": len(cells) * step * step})
        found.sort(key=lambda p: -p["area"])
        return found

    def patch(self, colour, fuzz, w, h, where=lambda p: True, step=3, bottom=H):
        """The middle (x, y) of the largest patch of that colour above bottom whose size is in the ranges w and h."""
        for p in self.patches(colour, fuzz, step, bottom=bottom):
            if w[0] <= p["w"] <= w[1] and h[0] <= p["h"] <= h[1] and where(p):
                return p["x"], p["y"]
        return None


class Screen:
    def __init__(self, work):
        self.work = work
        self.ox = self.oy = 0
        self.last = None

    def look(self):
        grab = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (W, H, self.ox, self.oy),
                               "+repage", "-depth", "8", "rgb:-"], capture_output=True)
        if len(grab.stdout) != W * H * 3:
            raise Stop("the screen could not be read: " + grab.stderr.decode(errors="replace").strip())
        self.last = Look(grab.stdout)
        return self.last

    def keep(self, path):
        """A screenshot of the whole display, as the players' screenshots are taken."""
        subprocess.run(["import", "-window", "root", path], check=False)


class XImage(ctypes.Structure):
    """The head of Xlib's image, as far as it is read here."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


def count_frames(display, box, clock, path):
    """Counts, second by second, how often the picture changes in that box ("x y width height" of the display) around
    the mecha, whose legs, bullets and drones move in every frame: the game's frame rate, as far as a few hundred
    looks a second can tell. Writes "fight-seconds frames" lines to that file. Meant for a process of its own."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetSubImage.restype = ctypes.POINTER(XImage)
    xlib.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.POINTER(XImage), ctypes.c_int,
                                  ctypes.c_int]
    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        return
    root = xlib.XDefaultRootWindow(connection)
    x, y, w, h = box
    all_planes, z_pixmap = 0xFFFFFFFF, 2
    image = xlib.XGetImage(connection, root, x, y, w, h, all_planes, z_pixmap)
    size = image.contents.bytes_per_line * h
    before = None
    changes = 0
    second = time.monotonic() + 1
    with open(path, "w") as out:
        while True:
            xlib.XGetSubImage(connection, root, x, y, w, h, all_planes, z_pixmap, image, 0, 0)
            now = ctypes.string_at(image.contents.data, size)
            if now != before:
                changes += 1
                before = now
            if time.monotonic() >= second:
                out.write("%.0f %d\n" % (clock.value, changes))
                out.flush()
                changes = 0
                second += 1
            time.sleep(0.002)


# --- Fingers --------------------------------------------------------------------------------------------------------


class Finger:
    def __init__(self, screen):
        self.screen = screen
        self.down = False

    def xdo(self, *words):
        subprocess.run(["xdotool"] + [str(w) for w in words], check=False)

    def at(self, x, y):
        return self.screen.ox + int(x), self.screen.oy + int(y)

    def tap(self, place):
        self.lift()
        x, y = self.at(*place)
        self.xdo("mousemove", x, y, "sleep", 0.08, "mousedown", 1, "sleep", 0.12, "mouseup", 1)

    def hold(self, direction):
        """Holds the stick towards that direction (a unit vector, y down) at full speed, or at rest for zero."""
        if not self.down:
            x, y = self.at(*STICK)
            self.xdo("mousemove", x, y, "sleep", 0.03, "mousedown", 1, "sleep", 0.03, "mousemove", x + 4, y)
            self.down = True
        x, y = self.at(STICK[0] + direction[0] * STICK_REACH, STICK[1] + direction[1] * STICK_REACH)
        self.xdo("mousemove", x, y)

    def drive(self, dx, dy, seconds):
        """A push of the stick at the home base."""
        self.lift()
        x, y = self.at(*STICK)
        self.xdo("mousemove", x, y, "sleep", 0.05, "mousedown", 1, "sleep", 0.05, "mousemove", x + dx // 2,
                 y + dy // 2, "sleep", 0.03, "mousemove", x + dx, y + dy, "sleep", seconds, "mouseup", 1)

    def lift(self):
        if self.down:
            self.xdo("mouseup", 1)
            self.down = False


# --- What is seen ---------------------------------------------------------------------------------------------------


def panel(look):
    for p in look.patches(PANEL, 10, step=6):
        if 390 <= p["w"] <= 520 and p["h"] >= 280:
            return p
    return None


def green_button(look, w=(90, 300), h=(20, 90)):
    return look.patch(GREEN, 40, w, h)


def close_button(look):
    return look.patch(RED, 40, (30, 75), (25, 70), lambda p: p["x"] > 400 and p["y"] < 140)


def home_free(look):
    """The home base with no screen over it: its level badge at the top left is bright."""
    return math.dist(look.pixel(25, 37), (37, 108, 207)) < 40


def ad_up(look):
    return look.patch(AD, 28, (240, 320), (50, 90)) is not None


def in_fight(look):
    """Seen in the top strip alone, as it is asked at every look: a patch cut by its edge would be too tall."""
    return look.patch(PAUSE, 35, (36, 64), (26, 50), lambda p: p["x"] > 440 and p["y"] < 90, bottom=120) is not None


def cards(look):
    found = [p for p in look.patches(CARD, 22, step=4) if 380 <= p["w"] <= 520 and 96 <= p["h"] <= 170]
    return sorted(found, key=lambda p: p["y"])


def revive_button(look):
    return look.patch(AD, 35, (140, 230), (40, 75), lambda p: 540 < p["y"] < 700 and p["x"] < 270)


def ribbon(look, y):
    """'gold' or 'red' for the colour of a ribbon across the window at that height, if one is there: seen at its two
    ends, clear of the title on it."""
    gold = red = 0
    places = [x for x in range(140, 400, 4) if x < 200 or x >= 340]
    for row in range(y - 8, y + 9, 4):
        for x in places:
            r, g, b = look.pixel(x, row)
            if r > 235 and 150 < g < 225 and b < 110:
                gold += 1
            elif r > 215 and g < 115 and b < 115:
                red += 1
    enough = 0.7 * 5 * len(places)
    return "gold" if gold >= enough else "red" if red >= enough else None


def result(look):
    """'won' or 'lost' while a result screen is up: a gold or a red ribbon over its panel, and Continue."""
    if look.patch(GREEN, 40, (160, 240), (40, 80), lambda p: p["y"] > 680 and p["x"] > 270) is None:
        return None
    return {"gold": "won", "red": "lost", None: None}[ribbon(look, 275)]


def life(look):
    """The share of the mecha's life bar that is full."""
    full = sum(1 for x in range(44, 340, 4) if math.dist(look.pixel(x, 28), LIFE) < 45)
    return full / len(range(44, 340, 4))


def boss_up(look):
    """Whether the boss's red life bar has taken the place of the fight's clock."""
    return any(math.dist(look.pixel(x, 96), (244, 91, 90)) < 40 for x in (60, 100))


def card_appeal(look, card):
    """A super form first, then more life, which carries the mecha through the boss's coming, then a weapon; passives
    last. The card's back tells the kind: orange for a super form, blue for a weapon, green for the rest; a red heart
    on it is more life."""
    reds = blues = greens = oranges = 0
    for y in range(card["y"] - 36, card["y"] + 36, 3):
        for x in range(48, 112, 3):
            r, g, b = look.pixel(x, y)
            if r > 180 and 40 < g < 140 and b < 110 and r - g > 90:
                reds += 1
            if math.dist((r, g, b), (28, 82, 176)) < 40:
                blues += 1
            elif math.dist((r, g, b), (37, 132, 44)) < 40:
                greens += 1
            elif math.dist((r, g, b), (194, 102, 18)) < 45:
                oranges += 1
    if oranges > 40:
        return 100, "super"
    if greens > 40 and reds > 25:
        return 70, "life"
    if blues > 40:
        return 60, "weapon"
    return 10, "passive"


# --- The fight's eyes and steering ------------------------------------------------------------------------------------

CELL = 16  # pixels of the danger grid
SAMPLE = 4  # pixels between the samples of a cell


def survey(look, mecha):
    """Dangers as (x, y, weight) of the cells where something is seen that is neither floor nor the mecha's own, the
    cells of the boss arena's fence as walls and those of the boss's beam, in the same form, and gems as (x, y)."""
    mx, my = mecha
    per_cell = (CELL // SAMPLE) ** 2
    danger = {}
    green = {}
    wall = {}
    beam = {}
    for y, rs, gs, bs in look.rows(SAMPLE, HUD_BOTTOM, H):
        cj = (y - HUD_BOTTOM) // CELL
        dy2 = (y - my) ** 2
        for i, (r, g, b) in enumerate(zip(rs, gs, bs)):
            hi = r if r > g else g
            if b > hi:
                hi = b
            lo = r if r < g else g
            if b < lo:
                lo = b
            if hi < 110:
                continue  # the floor, its cracks and rocks
            x = i * SAMPLE
            if (x - mx) ** 2 + dy2 < 46 * 46:
                continue  # the mecha
            if b == hi and 140 <= b <= 190 and 80 <= r <= 125 and 95 <= g <= 140 and b - r >= 40:
                key = (x // CELL, cj)
                wall[key] = wall.get(key, 0) + 1  # the slate bolts of the fence
                continue
            if hi - lo < 70:
                continue  # grey: the numbers, the stick
            if b == hi and g - r >= 25:
                continue  # blue and cyan: the mecha's bullets, drones, lightning and shield
            key = (x // CELL, cj)
            if g == hi and g - r >= 40 and g - b >= 60:
                green[key] = green.get(key, 0) + 1
            elif r > 220 and g < 45 and b < 80:
                beam[key] = beam.get(key, 0) + 1  # the boss's beam, and the red shots
            else:
                danger[key] = danger.get(key, 0) + 1
    # Green in small patches is gems; in wide ones, a poison pool.
    gems = []
    for group in groups(dict.fromkeys(reversed(green))):
        if len(group) <= 3:
            gx = sum(c[0] for c in group) / len(group)
            gy = sum(c[1] for c in group) / len(group)
            gems.append(((gx + 0.5) * CELL, HUD_BOTTOM + (gy + 0.5) * CELL))
        else:
            for c in group:
                danger[c] = danger.get(c, 0) + green[c]
    threats = [((i + 0.5) * CELL, HUD_BOTTOM + (j + 0.5) * CELL, n / per_cell)
               for (i, j), n in danger.items() if n >= 2]
    walls = [((i + 0.5) * CELL, HUD_BOTTOM + (j + 0.5) * CELL, n / per_cell) for (i, j), n in wall.items() if n >= 5]
    beams = [((i + 0.5) * CELL, HUD_BOTTOM + (j + 0.5) * CELL, n / per_cell) for (i, j), n in beam.items() if n >= 2]
    return threats, walls, beams, gems


DIRECTIONS = [(math.cos(a * math.pi / 12), math.sin(a * math.pi / 12)) for a in range(24)]
FORESIGHT = ((0.25, 1.0), (0.55, 0.8), (0.9, 0.6))  # seconds ahead, and how much each counts
REACH = 120  # pixels within which a threat is feared
TOUCH = 48  # pixels within which it is about to touch
WALL_REACH = 190  # pixels within which the fence is shunned: along it the mecha is cornered
BEAM_REACH = 70  # pixels within which the boss's beam and the red shots are shunned


def choose(threats, walls, beams, gems, mecha, heading, off_middle=None):
    """The best unit direction to hold the stick, or (0, 0) to stand. off_middle is how far, in pixels, the mecha is
    believed to be from the middle of the boss arena, once it has closed."""
    mx, my = mecha
    # The crowd: where the weight of what is seen lies, the nearer the more.
    cx = cy = 0.0
    for x, y, w in threats:
        d = math.hypot(x - mx, y - my) or 1
        k = w / d / (1 + d / 220)
        cx += (x - mx) * k
        cy += (y - my) * k
    crowd = math.hypot(cx, cy)
    crowd_dir = (cx / crowd, cy / crowd) if crowd > 0 else (0, 0)
    crowd_pull = min(crowd / 4, 1.5)

    near = [(x, y, w) for x, y, w in threats if math.hypot(x - mx, y - my) < 420]
    goal = None
    best_gem = None
    for gx, gy in gems:
        d = math.hypot(gx - mx, gy - my)
        if d > 260 or d < 8:
            continue
        if any(math.hypot(gx - x, gy - y) < 70 for x, y, _ in near):
            continue  # an enemy stands by it
        if best_gem is None or d < best_gem[0]:
            best_gem = (d, gx, gy)
    if best_gem:
        d, gx, gy = best_gem
        goal = ((gx - mx) / d, (gy - my) / d)

    beams = [(x, y, w) for x, y, w in beams if math.hypot(x - mx, y - my) < 300]
    walls = [(x, y, w) for x, y, w in walls if math.hypot(x - mx, y - my) < 420]
    # Inside the boss arena: away from the fence that is seen, towards the open middle.
    inward = (0, 0)
    if walls:
        wx = sum(x for x, _, _ in walls) / len(walls) - mx
        wy = sum(y for _, y, _ in walls) / len(walls) - my
        d = math.hypot(wx, wy) or 1
        inward = (-wx / d, -wy / d)
    back = (0, 0)  # towards the arena's middle, the harder the further
    if off_middle:
        d = math.hypot(*off_middle) or 1
        back = (-off_middle[0] / d * min(d / 250, 1.2), -off_middle[1] / d * min(d / 250, 1.2))

    def danger_at(px, py, seconds):
        total = 0.0
        for x, y, w in walls:
            gap = math.hypot(px - x, py - y)
            if gap < WALL_REACH:
                total += 3 * w * (1 - gap / WALL_REACH) ** 2
        for x, y, w in beams:
            gap = math.hypot(px - x, py - y)
            if gap < BEAM_REACH:
                total += 4 * w * (1 - gap / BEAM_REACH) ** 2
        for x, y, w in near:
            dx, dy = mx - x, my - y
            d = math.hypot(dx, dy) or 1
            step = min(ENEMY_SPEED * seconds, d)
            ex, ey = x + dx / d * step, y + dy / d * step
            gap = math.hypot(px - ex, py - ey)
            if gap < REACH:
                total += w * (1 - gap / REACH) ** 2
                if gap < TOUCH:
                    total += 4 * w * (1 - gap / TOUCH)
        return total

    best, best_score = (0, 0), None
    for u in [(0, 0)] + DIRECTIONS:
        score = 0.0
        for seconds, worth in FORESIGHT:
            score -= worth * danger_at(mx + u[0] * MECHA_SPEED * seconds, my + u[1] * MECHA_SPEED * seconds, seconds)
        score -= 1.2 * crowd_pull * (u[0] * crowd_dir[0] + u[1] * crowd_dir[1])
        score += 0.8 * (u[0] * inward[0] + u[1] * inward[1])
        score += 1.0 * (u[0] * back[0] + u[1] * back[1])
        if goal:
            score += 1.0 * (u[0] * goal[0] + u[1] * goal[1])
        score += 0.35 * (u[0] * heading[0] + u[1] * heading[1])
        score -= 0.25 * abs(u[0])  # the view is narrow: what comes from the side is seen late
        if u == (0, 0):
            score -= 0.8  # standing lets the swarm close in
        if best_score is None or score > best_score:
            best, best_score = u, score
    return best


# --- The run --------------------------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
                                     usage=argparse.SUPPRESS)
    parser.add_argument("--save", required=True)
    parser.add_argument("--shots", default=os.path.join(ROOT, "build", "shots", "bigwave"))
    parser.add_argument("--display", action="store_true")
    parser.add_argument("--xvfb")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "kelpwood"))
    parser.add_argument("--wave", nargs=2, type=float, default=(266, 306))
    args = parser.parse_args()

    for tool in ["xdotool", "import"] + ([] if args.display else ["Xvfb"]):
        if not shutil.which(tool):
            print("bigwave needs %s (Debian: xdotool, imagemagick, xvfb)." % tool, file=sys.stderr)
            return 2
    if not os.access(args.game, os.X_OK):
        print("bigwave: there is no game at %s: build it first." % args.game, file=sys.stderr)
        return 2

    work = tempfile.mkdtemp(prefix="bigwave.")
    save = os.path.join(work, "save")
    shutil.copytree(args.save, save)
    if os.path.exists(os.path.join(save, "lock")):
        os.remove(os.path.join(save, "lock"))
    os.makedirs(args.shots, exist_ok=True)
    for name in os.listdir(args.shots):
        if name.endswith(".png") or name in ("game.log", "analytics.jsonl", "frames.txt"):
            os.remove(os.path.join(args.shots, name))

    children = []
    try:
        if not args.display:
            number = args.xvfb.lstrip(":") if args.xvfb else None
            if number is None:
                number = 99
                while os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
                    number += 1
            xvfb = subprocess.Popen(["Xvfb", ":%s" % number, "-screen", "0", "%dx%dx24" % (W, H), "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            children.append(xvfb)
            os.environ["DISPLAY"] = ":%s" % number
            for _ in range(50):
                if subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0:
                    break
                time.sleep(0.1)
        say("display", os.environ.get("DISPLAY"), "save copied to", save)
        log = open(os.path.join(args.shots, "game.log"), "w")
        game = subprocess.Popen([args.game, "--window", "%dx%d" % (W, H), "--data-dir", save], stdout=log,
                                stderr=subprocess.STDOUT)
        children.append(game)
        screen = Screen(work)
        finger = Finger(screen)
        window = None
        for _ in range(300):
            if game.poll() is not None:
                raise Stop("the game ended at its start")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                window = found[0]
                break
            time.sleep(0.2)
        if not window:
            raise Stop("the game's window did not appear")
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                  text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split())
        screen.ox, screen.oy = int(values["X"]), int(values["Y"])
        if (int(values["WIDTH"]), int(values["HEIGHT"])) != (W, H):
            raise Stop("the window is %sx%s, not %dx%d" % (values["WIDTH"], values["HEIGHT"], W, H))

        to_the_fight(screen, finger, args.shots)
        return fight(screen, finger, args.shots, args.wave)
    except Stop as why:
        say("FAILED:", why)
        try:
            screen.keep(os.path.join(args.shots, "end.png"))
        except Exception:
            pass
        return 2
    finally:
        subprocess.run(["xdotool", "mouseup", "1"], capture_output=True)
        for child in reversed(children):
            child.terminate()
            try:
                child.wait(5)
            except subprocess.TimeoutExpired:
                child.kill()
        # What the game reported as it went, its frame rate among it: its log is quiet once it has loaded.
        if os.path.exists(os.path.join(save, "analytics.jsonl")):
            shutil.copy(os.path.join(save, "analytics.jsonl"), args.shots)
        shutil.rmtree(work, ignore_errors=True)


def to_the_fight(screen, finger, shots):
    """From the start of the game to the tap on "Fight!"."""
    say("waiting for the home base")
    kept_start = False
    drives = 0
    quiet = 0
    deadline = time.monotonic() + 180
    while time.monotonic() < deadline:
        look = screen.look()
        if ad_up(look):
            button = close_button(look)
            if button:
                say("closing a test ad")
                finger.tap(button)
            time.sleep(1)
            continue
        box = panel(look)
        fight_button = look.patch(GREEN, 40, (200, 320), (55, 100), lambda p: p["y"] > 760)
        if fight_button and close_button(look) and box is None:
            time.sleep(0.8)  # until it has finished opening
            screen.keep(os.path.join(shots, "teleporter.png"))
            say("the teleporter: Fight!")
            finger.tap(fight_button)
            return
        if box:
            quiet = 0
            if not kept_start:
                screen.keep(os.path.join(shots, "start.png"))
                kept_start = True
            time.sleep(0.6)  # until it has finished opening
            look = screen.look()
            button = green_button(look)
            if button:
                say("confirming a screen at", button)
                finger.tap(button)
            elif close_button(look):
                say("closing a screen")
                finger.tap(close_button(look))
            time.sleep(1.2)
            continue
        quiet = quiet + 1 if home_free(look) else 0
        if quiet < 4:
            time.sleep(0.5)
            continue
        # The map is free, and the rover stands on the teleporter's pad: off it and back on.
        drives += 1
        if drives > 5:
            raise Stop("the teleporter does not open")
        say("driving off the teleporter's pad and back on")
        finger.drive(0, 50, 0.45 + 0.15 * drives)
        time.sleep(0.5)
        finger.drive(0, -50, 0.6 + 0.15 * drives)
        time.sleep(1.5)
        quiet = 0
    raise Stop("no way to the teleporter in three minutes")


def fight(screen, finger, shots, wave):
    say("fighting")
    shared_clock = multiprocessing.Value("d", 0.0, lock=False)
    box = (screen.ox + MIDDLE[0] - 60, screen.oy + MIDDLE[1] - 60, 120, 120)
    counter = multiprocessing.get_context("fork").Process(
        target=count_frames, daemon=True,
        args=(os.environ["DISPLAY"], box, shared_clock, os.path.join(shots, "frames.txt")))
    counter.start()
    deadline = time.monotonic() + 60
    while not in_fight(screen.look()):
        if time.monotonic() > deadline:
            raise Stop("the fight did not start")
        time.sleep(0.3)
    clock = 0.0  # the fight's seconds, by the time that the stage was seen running
    last = time.monotonic()
    heading = (0, 0)
    next_shot = 0.0
    next_wave_shot = wave[0]
    looks = 0
    out = 0
    revived = False
    report = 0.0
    life_left = 1.0  # as last seen in the fight
    # The way the mecha has gone, in pixels, by the stick; the boss arena closes around where it stands.
    travelled = [0.0, 0.0]
    arena = None
    while True:
        look = screen.look()
        looks += 1
        now = time.monotonic()
        if in_fight(look):
            out = 0
            step = min(now - last, 0.5)
            clock += step
            last = now
            shared_clock.value = clock
            travelled[0] += heading[0] * MECHA_SPEED * step
            travelled[1] += heading[1] * MECHA_SPEED * step
            lag = MECHA_SPEED * CAMERA_LAG
            mecha = (MIDDLE[0] + heading[0] * lag, MIDDLE[1] + heading[1] * lag)
            life_left = life(look)
            threats, walls, beams, gems = survey(look, mecha)
            if arena is None and boss_up(look):
                arena = tuple(travelled)
                say("the boss is here at %d s: keeping to the middle of its arena" % clock)
            off_middle = (travelled[0] - arena[0], travelled[1] - arena[1]) if arena else None
            heading = choose(threats, walls, beams, gems, mecha, heading, off_middle)
            finger.hold(heading)
            if clock >= next_shot:
                screen.keep(os.path.join(shots, "fight-%02d%02d.png" % divmod(int(clock), 60)))
                next_shot += 10
            if wave[0] <= clock <= wave[1] and clock >= next_wave_shot:
                screen.keep(os.path.join(shots, "wave-%02d%02d.png" % divmod(int(clock), 60)))
                next_wave_shot = clock + 2
            if clock >= report:
                say("%3d s  life %3d%%  %4d danger cells, %3d gems, heading %+.2f %+.2f, %d looks" % (
                    clock, life_left * 100, len(threats), len(gems), heading[0], heading[1], looks))
                report += 5
            continue
        last = now
        finger.lift()
        heading = (0, 0)
        shown = cards(look)
        if len(shown) >= 2:
            time.sleep(0.6)  # until it has finished opening
            look = screen.look()
            shown = cards(look)
            if len(shown) < 2:
                continue
            appeal = [card_appeal(look, card) for card in shown]
            best = max(range(len(shown)), key=lambda k: appeal[k][0])
            say("cards:", ", ".join(a[1] for a in appeal), "-> the", appeal[best][1])
            finger.tap((shown[best]["x"], shown[best]["y"]))
            time.sleep(0.8)
            continue
        button = revive_button(look)
        if button and ribbon(look, 205) == "red":
            say("the relive offer at %d s: watching the ad" % clock)
            screen.keep(os.path.join(shots, "relive-%02d%02d.png" % divmod(int(clock), 60)))
            time.sleep(0.6)
            finger.tap(button)
            revived = True
            time.sleep(1.5)
            continue
        if ad_up(look):
            button = close_button(look)
            if button:
                say("closing the test ad")
                time.sleep(0.5)
                finger.tap(button)
            time.sleep(0.7)
            continue
        outcome = result(look)
        if outcome:
            time.sleep(1.5)
            screen.keep(os.path.join(shots, "end.png"))
            say("the fight is %s, at about %d s of fight%s" % (outcome, clock, ", after a relive" if revived else ""))
            return 0 if outcome == "won" else 1
        out += 1
        if out > 120:
            raise Stop("neither the fight nor a screen that it knows, for a minute")
        time.sleep(0.5)


if __name__ == "__main__":
    sys.exit(main())
