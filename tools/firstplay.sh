#!/bin/bash
# Plays the first minutes of a new game in the real window, as a new player would: the briefing, the buildings that the
# goal line asks for, and the first burrow fight, which it must win. It uses nothing but taps and drags of the mouse
# (xdotool) and what it sees on the screen (ImageMagick), on a fresh save, and keeps a screenshot of each step.
#
#   tools/firstplay.sh [--shots DIR] [--display | --xvfb N] [--game FILE] [--until-ad] [--install]
#
#   --shots DIR  where the screenshots go (default: build/shots/firstplay), in place of those of an earlier run
#   --display    play in the X display of $DISPLAY instead of a virtual one of its own
#   --xvfb N     start the virtual display as :N (default: the first free one from :99)
#   --game FILE  the game to play (default: build/kelpwood)
#   --until-ad   then plays on, driving back and forth in the first area, until the first automatic ad has come and gone
#                (after eight minutes online), or fifteen minutes have passed
#   --install    install the Debian packages that it needs (xvfb, xdotool, imagemagick) if any is missing
#
# It exits with 0 when the fight was won and the player is home again, and with 1, a line that says why and a last
# screenshot, when anything stood in the way. Everything it waits for, it waits for by its look, so a slow machine makes
# it slower, not wrong.
set -euo pipefail
# The window is 540x960: the places below are its pixels, from 0,0 at the top left, or places on the map (docs/map.md).
root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)

shots=$root/build/shots/firstplay
game=$root/build/kelpwood
own_display=1
display_number=
install=0
until_ad=0
while (($#)); do
    case $1 in
    --shots) shots=$2 && shift ;;
    --display) own_display=0 ;;
    --xvfb) display_number=${2#:} && shift ;;
    --game) game=$2 && shift ;;
    --install) install=1 ;;
    --until-ad) until_ad=1 ;;
    -h | --help) sed -n '2,/^set /{/^set /d;s/^# \{0,1\}//;p}' "$0" && exit 0 ;;
    *) echo "firstplay: unknown option $1 (try --help)" >&2 && exit 2 ;;
    esac
    shift
done

# --- What it needs ------------------------------------------------------------------------------------------------

needed_packages() {
    local missing=()
    ((own_display)) && ! command -v Xvfb >/dev/null && missing+=(xvfb)
    command -v xdotool >/dev/null || missing+=(xdotool)
    for tool in import convert compare; do
        command -v $tool >/dev/null || { missing+=(imagemagick) && break; }
    done
    echo "${missing[@]}"
}
lacking=$(needed_packages)
if [[ -n $lacking && $install == 1 ]]; then
    # shellcheck source=tools/setup.sh
    source "$root/tools/setup.sh"
    read -r -a packages <<<"$lacking"
    install_missing_packages "${packages[@]}"
    lacking=$(needed_packages)
fi
if [[ -n $lacking ]]; then
    echo "firstplay needs the Debian packages xvfb, xdotool and imagemagick; missing: $lacking." >&2
    echo "Install them (tools/firstplay.sh --install does it) and try again." >&2
    exit 1
fi
if [[ ! -x $game ]]; then
    echo "firstplay: there is no game at $game: build it first (./play or cmake --build --preset default)." >&2
    exit 1
fi
if ((!own_display)) && [[ -z ${DISPLAY:-} ]]; then
    echo "firstplay: --display needs \$DISPLAY." >&2
    exit 1
fi

# --- The run's own folder, display and game -------------------------------------------------------------------------

work=$(mktemp -d "${TMPDIR:-/tmp}/firstplay.XXXXXX")
save=$work/save
game_pid="" second_pid="" xvfb_pid="" window=""
ox=0 oy=0 # where the window is on the display
finish() {
    local pid
    xdotool mouseup 1 2>/dev/null || true
    for pid in $second_pid $game_pid $xvfb_pid; do
        if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
}
trap finish EXIT
mkdir -p "$shots" "$save"
rm -f "$shots"/[0-9][0-9]-*.png

started=$SECONDS
say() { printf '%4ds  %s\n' $((SECONDS - started)) "$*" >&2; }
kept=()
# keep NAME: the last look, kept as NN-NAME.png
keep() {
    local file
    file=$(printf '%s/%02d-%s.png' "$shots" $((${#kept[@]} + 1)) "$1")
    cp "$work/look.png" "$file"
    kept+=("$file")
}
fail() {
    say "FAILED: $*"
    if look 2>/dev/null; then keep failed; fi
    printf '%s\n' "${kept[@]}"
    exit 1
}

if ((own_display)); then
    if [[ -z $display_number ]]; then
        display_number=99
        while [[ -e /tmp/.X$display_number-lock || -e /tmp/.X11-unix/X$display_number ]]; do
            display_number=$((display_number + 1))
        done
    fi
    Xvfb ":$display_number" -screen 0 540x960x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$display_number
    for ((i = 0; i < 50; i++)); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb did not start on :$display_number: $(tail -1 "$work/xvfb.log")"
fi
say "display $DISPLAY, save in $save"

"$game" --window 540x960 --data-dir "$save" >"$work/game.log" 2>&1 &
game_pid=$!
for ((i = 0; i < 300; i++)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at its start: $(tail -3 "$work/game.log")"
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1) || true
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || fail "the game's window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")"
ox=$X oy=$Y
((WIDTH == 540 && HEIGHT == 960)) || fail "the window is ${WIDTH}x$HEIGHT, not 540x960"

# --- Eyes and fingers ---------------------------------------------------------------------------------------------

# look: a screenshot of the window into look.png
look() { import -window root -crop "540x960+$ox+$oy" +repage "$work/look.png"; }
tap() {
    xdotool mousemove $((ox + $1)) $((oy + $2)) sleep 0.08 mousedown 1 sleep 0.12 mouseup 1
}
# tap_at "X Y": a tap at a place that was seen
tap_at() {
    local x y
    read -r x y <<<"$1"
    tap "$x" "$y"
}
press() { xdotool mousemove $((ox + $1)) $((oy + $2)) sleep 0.05 mousedown 1; }
move() { xdotool mousemove $((ox + $1)) $((oy + $2)); }
lift() { xdotool mouseup 1; }

# patches COLOUR FUZZ MIN_AREA: "x y area width height" of each patch of that colour on the last look, largest first
patches() {
    convert "$work/look.png" -alpha off -fuzz "$2" -fill black +opaque "$1" -fill white -opaque "$1" -fuzz 0 \
        -define connected-components:verbose=true -define connected-components:area-threshold="$3" \
        -connected-components 8 null: |
        awk '$NF == "srgb(255,255,255)" { split($2, box, /[x+]/); split($3, middle, ",")
             printf "%d %d %d %d %d\n", middle[1], middle[2], $4, box[1], box[2] }'
}
# patch COLOUR FUZZ W1 W2 H1 H2 [AWK CONDITION]: "x y" of the first patch of that size
patch() {
    patches "$1" "$2" 300 | awk -v w1="$3" -v w2="$4" -v h1="$5" -v h2="$6" \
        "\$4 >= w1 && \$4 <= w2 && \$5 >= h1 && \$5 <= h2 ${7:+&& ($7)} { print \$1, \$2; exit }"
}

# The colours of the game's kit and of the map, as they are drawn.
readonly GREEN='rgb(117,216,71)'  # a green button: OK, Claim, Fight, Continue
readonly RED='rgb(240,75,79)'     # a round close button
readonly PANEL='rgb(38,60,120)'   # the body of a screen's panel
readonly AD='rgb(255,200,50)'     # the band of a test ad
readonly GOLD='rgb(255,178,49)'   # the ribbon of the win screen and of the ability choice
readonly CARD='rgb(58,85,156)'    # an ability card
readonly PAUSE='rgb(60,150,240)'  # the fight's pause button
readonly BUILD='rgb(50,145,252)'  # a pad that builds
readonly STUDY='rgb(68,185,52)'   # a pad that researches or upgrades
readonly ENTRY='rgb(235,60,70)'   # the marker before a burrow
readonly SWORDS='rgb(243,85,86)'  # the red ribbon over the question whether to fight
readonly ROVER='rgb(240,125,45)'  # the rover's paint, in light and shade
readonly SWARM='rgb(243,133,51)'  # the first enemies
readonly GEM='rgb(110,220,90)'    # the gems they drop

ad_up() { [[ -n $(patch "$AD" 8% 250 310 55 85) ]]; }
# panel: "left top right bottom" of the open screen's panel, if one is open (the ad notice's, the lowest, is 284 high)
panel() {
    patches "$PANEL" 3% 5000 |
        awk '$4 >= 400 && $4 <= 470 && $5 >= 250 { print $1 - $4/2, $2 - $5/2, $1 + $4/2, $2 + $5/2; exit }'
}
green_button() { patch "$GREEN" 12% 140 260 40 70; }
# close_button "LEFT TOP RIGHT BOTTOM": the round red button at the top right of that panel
close_button() {
    local box
    read -r -a box <<<"$1"
    patch "$RED" 12% 35 70 25 65 "\$1 > ${box[2]} - 70 && \$1 < ${box[2]} + 30 && \$2 > ${box[1]} - 80 && \$2 < ${box[1]} + 45"
}
won() {
    [[ -n $(patch "$GOLD" 10% 250 320 20 45 '$2 > 230 && $2 < 340') && -n $(patch "$GREEN" 12% 170 230 45 70 '$2 > 680') ]]
}
cards() { patches "$CARD" 5% 2000 | awk '$4 >= 400 && $4 <= 520 && $5 >= 100 && $5 <= 160 { print $1, $2 }'; }
in_fight() { [[ -n $(patch "$PAUSE" 10% 38 60 28 45 '$1 > 440 && $2 < 90') ]]; }

# --- Screens ------------------------------------------------------------------------------------------------------

ads=0 interruptions=0 confirmed=0 reward_due=0
# clear_screens [NAME...]: answers the screens that stand in the way until the map is free: it sits through a test ad
# and closes it, closes an offer by its close button, and confirms anything else by its green button. The screens that
# it confirms, but for an ad's reward, are counted in confirmed and kept under these names in turn; the first three ads
# are kept as ad.
clear_screens() {
    local names=("$@") box button tries
    for ((tries = 0; tries < 60; tries++)); do
        look
        if ad_up; then
            button=$(patch "$RED" 12% 35 70 25 65 '$1 > 400 && $2 < 120')
            if [[ -n $button ]]; then
                ads=$((ads + 1))
                say "a test ad is up: closing it"
                ((ads > 3)) || keep ad
                tap_at "$button"
                reward_due=1
            fi
            sleep 1
            continue
        fi
        box=$(panel)
        [[ -n $box ]] || return 0
        sleep 0.6 # until it has finished opening
        look
        button=$(close_button "$box")
        if [[ -n $button ]]; then
            say "closing a screen"
            keep closed-screen
            tap_at "$button"
        elif button=$(green_button) && [[ -n $button ]]; then
            if ((reward_due)); then
                say "claiming the ad's reward"
                reward_due=0
            else
                say "confirming ${names[0]:-a screen}"
                keep "${names[0]:-screen}"
                names=("${names[@]:1}")
                confirmed=$((confirmed + 1))
            fi
            tap_at "$button"
        fi
        sleep 1.2
    done
    fail "a screen does not go away"
}

# wait_until SECONDS TEST...: looks until the test holds for what is seen, or that long has passed
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until look && "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.25
    done
}
screen_up() { [[ -n $(panel) ]] || ad_up; }
ok_up() { [[ -n $(green_button) ]]; }
not() { ! "$@"; }
wait_for_screen() { wait_until "$1" screen_up; }

# --- The map ------------------------------------------------------------------------------------------------------

# The map camera looks down at 50 degrees from 52 units, with a field of view of 30 degrees, and keeps the rover within
# 0.4 of the middle of the window. Places on the map are x to the right and z away from the viewer, in map units.
# ground X Y: the map offset "x z" from the camera's focus to what is seen at X,Y
ground() {
    awk -v sx="$1" -v sy="$2" 'BEGIN { k = 0.267949 / 480; nx = (sx - 270) * k; ny = (480 - sy) * k
        s = 0.766044; c = 0.642788; t = 39.8343 / (s - c * ny)
        printf "%.3f %.3f\n", nx * t, -33.4251 + (c + s * ny) * t }'
}
# on_screen DX DZ: where the map offset DX,DZ from the focus is seen
on_screen() {
    awk -v x="$1" -v z="$2" 'BEGIN { s = 0.766044; c = 0.642788; dy = -39.8343; dz = z + 33.4251
        depth = -dy * s + dz * c; up = dy * c + dz * s; k = 480 / 0.267949
        printf "%d %d\n", 270 + x / depth * k, 480 - up / depth * k }'
}

# Where the rover is believed to be: it starts at 0,-5, and every pad seen in its known place corrects it.
rx=0 rz=-5

# seen_at X Z: where that place of the map is seen, by where the rover is believed to be
seen_at() { on_screen "$(awk -v a="$1" -v b="$rx" 'BEGIN { print a - b }')" "$(awk -v a="$2" -v b="$rz" 'BEGIN { print a - b }')"; }

# see_pad X Z COLOUR: "x y" of the pad of that place, if it is seen whole, clear of the rover and of the display
see_pad() {
    local expected
    expected=$(seen_at "$1" "$2")
    patches "$3" 8% 600 | awk -v e="$expected" '
        BEGIN { split(e, p, " ") }
        { l = $1 - $4/2; r = $1 + $4/2; t = $2 - $5/2; b = $2 + $5/2
          if (l < 3 || r > 537 || t < 75 || b > 800) next      # the window edges, the wallet bars, the goal line
          if (l < 95 && t < 300) next                           # the menu buttons at the left
          if (sqrt(($1 - 270)^2 + ($2 - 470)^2) < 60) next      # under the rover
          d = sqrt(($1 - p[1])^2 + ($2 - p[2])^2)
          if (d < 60 && (best == "" || d < bd)) { best = $1 " " $2; bd = d } }
        END { if (best != "") print best }'
}
# pad_remains X Z COLOUR: whether the pad of that place is still there, under the rover or not
pad_remains() {
    local expected
    expected=$(seen_at "$1" "$2")
    [[ -n $(patches "$3" 8% 250 | awk -v e="$expected" 'BEGIN { split(e, p, " ") }
        $4 >= 48 && $4 <= 95 && $5 >= 32 && $5 <= 65 && sqrt(($1 - p[1])^2 + ($2 - p[2])^2) < 60 { print; exit }') ]]
}
# locate PAD...: corrects the rover's place from the first of these pads ("x z colour") that is seen
locate() {
    local pad x z colour seen offset
    for pad in "$@"; do
        read -r x z colour <<<"$pad"
        seen=$(see_pad "$x" "$z" "$colour")
        [[ -n $seen ]] || continue
        read -r -a offset <<<"$(ground "${seen% *}" "${seen#* }")"
        rx=$(awk -v a="$x" -v b="${offset[0]}" 'BEGIN { print a - b }')
        rz=$(awk -v a="$z" -v b="${offset[1]}" 'BEGIN { print a - b }')
        return 0
    done
    return 1
}

# settle: until no screen is open and the camera rests on the rover: after a construction it first shows the next pad,
# and the stick does nothing while it does.
settle() {
    local still=0 near tries
    for ((tries = 0; tries < 80; tries++)); do
        clear_screens
        convert "$work/look.png" -crop 240x240+150+350 +repage "$work/before.png"
        sleep 0.4
        look
        near=$(patches "$ROVER" 15% 30 |
            awk 'sqrt(($1 - 268)^2 + ($2 - 472)^2) < 65 { paint += $3 } END { if (paint >= 120) print paint }')
        # The number of pixels that changed around the rover; compare says 1 when any did.
        if { convert "$work/look.png" -crop 240x240+150+350 +repage - |
            compare -metric AE -fuzz 8% "$work/before.png" - null: 2>&1 || true; } | awk '{ exit !($1 + 0 < 8000) }'; then
            still=$((still + 1))
        else
            still=0
        fi
        if [[ -n $near && $still -ge 1 && -z $(panel) ]] && ! ad_up; then return 0; fi
        ((still < 12)) || return 0 # the rover may be hard to see behind its load
    done
    fail "the camera does not come back to the rover"
}

# drive_to X Z PAD...: drives the rover there in short pushes of the stick, a player's glance between them; the pads
# named ("x z colour") correct its place whenever they are seen. Stops within 0.4. A screen that opens on the way is
# answered, or with stop_at_screen=1 ends the drive.
drive_to() {
    local tx=$1 tz=$2 go plan dist ux uz speed seconds push
    shift 2
    for ((push = 0; push < 40; push++)); do
        look
        if ad_up || [[ -n $(panel) ]]; then
            [[ ${stop_at_screen:-0} == 1 ]] && return 0
            ((interruptions++ < 3)) && keep screen-over-the-drive
            settle
            continue
        fi
        locate "$@" || true
        plan=$(awk -v tx="$tx" -v tz="$tz" -v x="$rx" -v z="$rz" 'BEGIN {
            dx = tx - x; dz = tz - z; d = sqrt(dx * dx + dz * dz); m = d > 2.5 ? 1 : 0.5; l = d > 5 ? 5 : d
            if (d > 0) printf "%.3f %.4f %.4f %.2f %.3f\n", d, dx / d, dz / d, m, l / (5 * m); else print "0 0 0 0 0" }')
        read -r dist ux uz speed seconds <<<"$plan"
        awk -v d="$dist" 'BEGIN { exit !(d < 0.4) }' && return 0
        # The stick: a press, and a drag of 50 pixels (100 units of the canvas) for full speed, 5 units a second.
        go=$(awk -v ux="$ux" -v uz="$uz" -v m="$speed" 'BEGIN {
            printf "%d %d %d %d", 270 + ux * m * 25, 700 - uz * m * 25, 270 + ux * m * 50, 700 - uz * m * 50 }')
        read -r -a go <<<"$go"
        press 270 700
        xdotool sleep 0.04 mousemove $((ox + go[0])) $((oy + go[1])) sleep 0.03 mousemove $((ox + go[2])) $((oy + go[3])) \
            sleep "$seconds" mouseup 1
        read -r rx rz <<<"$(awk -v x="$rx" -v z="$rz" -v ux="$ux" -v uz="$uz" -v v="$speed" -v t="$seconds" \
            'BEGIN { printf "%.3f %.3f\n", x + ux * v * 5 * t, z + uz * v * 5 * t }')"
        sleep 0.4
    done
    fail "the rover did not reach $tx,$tz"
}

# route X Z PAD...: as drive_to, round the Command Hub and the Crystal Well by the road between them
route() {
    local via
    via=$(awk -v x="$rx" -v z="$rz" -v tx="$1" -v tz="$2" 'BEGIN {
        split("-4.8 3 2.1 -1.2 3 4.8 3 1.9 1.4 3", o, " ")
        for (i = 1; i <= 10; i += 5) {
            dx = tx - x; dz = tz - z; l = dx * dx + dz * dz
            t = l > 0 ? ((o[i] - x) * dx + (o[i + 1] - z) * dz) / l : 0; t = t < 0 ? 0 : t > 1 ? 1 : t
            px = x + t * dx - o[i]; pz = z + t * dz - o[i + 1]
            if (sqrt(px * px + pz * pz) < o[i + 2] + 0.9) { print o[i + 3], o[i + 4]; exit } } }')
    [[ -z $via ]] || drive_to "${via% *}" "${via#* }" "${@:3}"
    drive_to "$@"
}

# stand SECONDS: the rover stands still on a pad, unloading or loading
stand() { sleep "$1"; }

# The well's pad that holds its crystal, the research lab's pad, the first solar panel's pad, the first burrow's entry.
readonly WELL_OUTPUT=(3.2 -0.6) LAB=(-3.6 8.4) PANEL0=(3.2 7.4) BURROW=(0 13)

# fetch_crystal SECONDS: from the well's pad and back, waiting there as long
fetched=0
fetch_crystal() {
    route "${WELL_OUTPUT[@]}" "${LAB[*]} $BUILD" "${LAB[*]} $STUDY" "${PANEL0[*]} $BUILD"
    look
    ((fetched++)) || keep loading-at-the-well
    stand "$1"
}

# --- The run ------------------------------------------------------------------------------------------------------

say "waiting for the briefing"
wait_for_screen 60 || fail "no briefing appeared"
keep briefing-first-look

# A second copy on the same save must refuse to start, and say so.
"$game" --window 540x960 --data-dir "$save" >"$work/second.log" 2>&1 &
second_pid=$!
for ((i = 0; i < 20; i++)); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.25; done
look
keep second-copy
if kill -0 "$second_pid" 2>/dev/null; then
    say "the second copy is still there after 5 s (a message window?): ending it"
    # The desktop's message window is a child process of its own, which would stay on the screen without its parent.
    for child in $(pgrep -P "$second_pid"); do kill "$child" 2>/dev/null || true; done
    kill "$second_pid" 2>/dev/null || true
fi
wait "$second_pid" 2>/dev/null || true
second_pid=
say "the second copy said: $(grep -v '^ALSA\|^Info' "$work/second.log" | head -2 | tr '\n' ' ')"

wait_until 60 ok_up || fail "the briefing has no OK"
clear_screens briefing
wait_for_screen 30 || fail "the home base did not open"
clear_screens command-hub-step
settle
keep home

say "loading the free crystal"
drive_to 3.2 -4 "-3.6 -0.6 $BUILD"
stand 2.5
look
keep crystal-loaded

# build NAME X Z COLOUR [--fetch SECONDS] [--then STEP] [--onto]: stands on that pad until it has what it asks for;
# between tries it fetches crystal from the well, waiting there as long. With --then, the guide's next step tells that
# it has, which it confirms; else the pad's going, seen from beside. --onto first drives off and back onto a pad that
# appeared under the standing rover, which takes nothing from a rover that does not drive onto it.
build() {
    local name=$1 x=$2 z=$3 colour=$4 fetch=0 next="" onto=0 trip steps beside
    shift 4
    while (($#)); do
        case $1 in
        --fetch) fetch=$2 && shift ;;
        --then) next=$2 && shift ;;
        --onto) onto=1 ;;
        esac
        shift
    done
    say "$name"
    beside=$(awk -v x="$x" 'BEGIN { print x + 2.2 }')
    for ((trip = 0; trip < 6; trip++)); do
        if ((trip > 0 || onto)); then route "$beside" "$z" "$x $z $colour"; fi
        route "$x" "$z" "$x $z $colour"
        stand 2.5
        look
        keep "${name// /-}"
        steps=$confirmed
        if [[ -n $next ]] && wait_for_screen 15; then clear_screens "$next"; fi
        settle
        if [[ -n $next ]]; then
            ((confirmed == steps)) || return 0
        else
            route "$beside" "$z" "$x $z $colour"
            look
            pad_remains "$x" "$z" "$colour" || return 0
        fi
        ((fetch > 0)) || fail "the rover has too little crystal for $name"
        fetch_crystal "$fetch"
    done
    fail "could not finish $name"
}
build "the Command Hub" -3.6 -0.6 "$BUILD" --then crystal-well-step
build "the Crystal Well" 6 -0.6 "$BUILD" --then research-lab-step
fetch_crystal 20
build "the Research Lab" "${LAB[@]}" "$BUILD" --fetch 15 --then research-step
build "the research of solar panels" "${LAB[@]}" "$STUDY" --fetch 12 --onto
build "a solar panel" "${PANEL0[@]}" "$BUILD" --fetch 10 --then burrow-briefing

say "driving to the burrow"
drive_to 0.3 7.4 "${BURROW[*]} $ENTRY"
stop_at_screen=1 drive_to "${BURROW[@]}" "${BURROW[*]} $ENTRY"
for ((i = 0; ; i++)); do
    ((i < 40)) || fail "the burrow did not ask to fight"
    look
    if ad_up; then
        clear_screens
        continue
    fi
    box=$(panel)
    if [[ -n $box && -n $(patch "$SWORDS" 10% 250 320 25 50 '$2 < 330') ]]; then
        sleep 0.6
        look
        fight=$(green_button)
        [[ -n $fight ]] && break
    fi
    sleep 0.5
    # A stray screen was closed over it: the burrow asks again after another touch.
    if ((i % 10 == 9)); then
        drive_to 0 11.5 "${BURROW[*]} $ENTRY"
        stop_at_screen=1 drive_to "${BURROW[@]}" "${BURROW[*]} $ENTRY"
    fi
done
keep into-the-burrow
tap_at "$fight"

say "fighting"
wait_until 60 in_fight || fail "the fight did not start"
keep fight-start

# The mecha keeps to the middle of the window. It steers away from the swarm, the closer the harder, and towards the
# nearest gem that no enemy stands by; with neither in sight it circles.
steer() {
    {
        patches "$SWARM" 12% 30 | awk '$2 > 125 { print "swarm", $1, $2 }'
        patches "$GEM" 15% 15 | awk '$2 > 125 && $4 <= 24 && $5 <= 24 && $3 <= 200 { print "gem", $1, $2 }'
    } | awk -v turn="$1" '
        $1 == "swarm" { n++; sx[n] = $2; sy[n] = $3 }
        $1 == "gem" { m++; gx[m] = $2; gy[m] = $3 }
        END {
            for (i = 1; i <= n; i++) {
                dx = sx[i] - 270; dy = sy[i] - 480; d = sqrt(dx * dx + dy * dy); if (d < 1) d = 1
                if (d < 320) { w = (200 / d)^2; x -= dx / d * w; y -= dy / d * w }
            }
            nearest = 1e9
            for (j = 1; j <= m; j++) {
                guarded = 0
                for (i = 1; i <= n; i++) if ((sx[i] - gx[j])^2 + (sy[i] - gy[j])^2 < 90^2) guarded = 1
                dx = gx[j] - 270; dy = gy[j] - 480; d = sqrt(dx * dx + dy * dy); if (d < 1) d = 1
                if (!guarded && d < nearest) { nearest = d; ux = dx / d; uy = dy / d }
            }
            if (nearest < 1e9) { x += ux; y += uy } else { x += cos(turn * 0.7) * 0.6; y += sin(turn * 0.7) * 0.6 }
            l = sqrt(x * x + y * y); if (l < 1e-6) { x = 1; y = 0; l = 1 }
            printf "%d %d\n", 270 + x / l * 60, 760 + y / l * 60 }'
}
# pick CARD...: the first card whose icon is blue, a weapon's, or else the first
pick() {
    local card
    for card in "$@"; do
        convert "$work/look.png" -format "%[pixel:p{58,${card#* }}]" info: | grep -q "srgb(3[0-9],1[01][0-9],2[01][0-9])" &&
            echo "$card" && return 0
    done
    echo "$1"
}
held=0 choices=0 lost=0 mid=0
fight_started=$SECONDS
for ((k = 0; ; k++)); do
    ((SECONDS - fight_started < 300)) || fail "the fight lasts over five minutes"
    look
    if won; then
        ((held)) && lift
        break
    fi
    mapfile -t choice < <(cards)
    if ((${#choice[@]} >= 2)); then
        if ((choices++ == 0)); then
            keep ability-choice
            if ((held)); then
                # It opened under a steering finger: a drag onto a card, then the lift, must pick nothing.
                read -r -a card <<<"${choice[-1]}"
                xdotool mousemove $((ox + 200)) $((oy + card[1] + 20)) sleep 0.3 mousemove $((ox + 330)) $((oy + card[1])) sleep 0.3
                lift
                held=0
                sleep 0.8
                look
                mapfile -t after < <(cards)
                if ((${#after[@]} == ${#choice[@]})); then
                    say "the ability choice opened under a drag: the drag and the lift picked nothing"
                else
                    say "the ability choice opened under a drag: the drag picked a card"
                    keep drag-picked-a-card
                    continue
                fi
            fi
        fi
        ((held)) && { lift && held=0; }
        sleep 0.6 # until it has finished opening
        tap_at "$(pick "${choice[@]}")"
        sleep 1
        continue
    fi
    if in_fight; then
        lost=0
        read -r -a to <<<"$(steer "$k")"
        ((held)) || { press 270 760 && move 275 760 && held=1; }
        move "${to[0]}" "${to[1]}"
        if ((!mid && SECONDS - fight_started > 40)); then
            keep fight
            mid=1
        fi
        continue
    fi
    # Neither the fight nor a choice: a screen that is not the win, such as the one of a lost fight.
    ((held)) && { lift && held=0; }
    ((lost++ < 20)) || fail "the fight ended without a win"
    sleep 0.5
done
keep victory
say "the fight is won"
continue_button=$(patch "$GREEN" 12% 170 230 45 70 '$2 > 680')
for ((i = 0; i < 3; i++)); do
    tap_at "$continue_button"
    wait_until 10 not won && break
done
won && fail "the win screen does not go"

say "going home"
wait_for_screen 60 || fail "no guide step at home after the fight"
clear_screens new-ground
if wait_for_screen 5; then clear_screens level-up; fi
settle
keep home-after-the-fight

# cruise X Z SECONDS: holds the stick towards there at a third of full speed, as a player does who looks around, and
# looks as it goes; says whether a screen opened under the finger.
cruise() {
    local heading held_for=0 t0
    heading=$(awk -v tx="$1" -v tz="$2" -v x="$rx" -v z="$rz" 'BEGIN {
        dx = tx - x; dz = tz - z; d = sqrt(dx * dx + dz * dz); if (d < 0.01) d = 1
        printf "%d %d %.3f %.3f", 270 + dx / d * 17, 700 - dz / d * 17, dx / d, dz / d }')
    read -r -a heading <<<"$heading"
    look
    if ad_up || [[ -n $(panel) ]]; then
        settle
        return 0
    fi
    t0=$(date +%s%N)
    press 270 700
    xdotool sleep 0.04 mousemove $((ox + (270 + heading[0]) / 2)) $((oy + (700 + heading[1]) / 2)) sleep 0.03 \
        mousemove $((ox + heading[0])) $((oy + heading[1]))
    while ((held_for < $3 * 1000)); do
        look
        if ad_up || [[ -n $(panel) ]]; then
            say "a screen opened under the steering finger, $((held_for / 1000)) s into the drag"
            keep screen-under-the-finger
            break
        fi
        held_for=$((($(date +%s%N) - t0) / 1000000))
    done
    lift
    read -r rx rz <<<"$(awk -v x="$rx" -v z="$rz" -v ux="${heading[2]}" -v uz="${heading[3]}" -v t="$held_for" \
        'BEGIN { printf "%.3f %.3f\n", x + ux * 1.7 * t / 1000, z + uz * 1.7 * t / 1000 }')"
}

if ((until_ad)); then
    say "playing on until the first automatic ad"
    # Panel 1's pad stands beside the first one's place: only the lab's pads tell where the rover is.
    for ((trip = 0; ads == 0; trip++)); do
        ((SECONDS - started < 900)) || fail "no automatic ad came in fifteen minutes"
        cruise "${LAB[@]}" 5
        cruise "${WELL_OUTPUT[@]}" 5
        # Now and then it stops on the well's pad, where the lab's pads tell where it is.
        ((trip % 3 < 2)) || route "${WELL_OUTPUT[@]}" "${LAB[*]} $STUDY" "${LAB[*]} $BUILD"
    done
    settle
    keep after-the-ad
fi

say "done in $((SECONDS - started)) s, with $ads test ads on the way"
printf '%s\n' "${kept[@]}"
