#!/bin/bash
# Installs the game as the README says, with the prefix ~/.local of a scratch home, and plays the installed game from /
# on that home: its data lie under the prefix and apart from the save, removing the save folder starts afresh, and the
# game reads nothing of the checkout that it was built from, though the checkout is there.
set -u
build=$1 checkout=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_DIRS
export SDL_VIDEODRIVER=offscreen
# The graphics driver is unloaded before the leak check, which then cannot tell its leftovers from ours.
export ASAN_OPTIONS=detect_leaks=0
game=$HOME/.local/bin/kelpwood data=$HOME/.local/share/games/kelpwood save=$HOME/.local/share/kelpwood
status=0

fail() {
    echo "$1" >&2
    status=1
}

# play NAME: starts the installed game from /, and once its save is there lets it run a few seconds of its launch
# before asking it to quit, as a desktop does when the session ends. What it said goes to NAME.log, and the files
# that it looked at to NAME.trace where strace is installed. Returns the game's status.
play() {
    local log=$scratch/$1 tracer=()
    command -v strace >/dev/null && tracer=(strace -f -qq --seccomp-bpf -e trace=%file -o "$log.trace")
    # shellcheck disable=SC2016 # $$ is the game's own number, once sh has become the game
    (cd / && exec "${tracer[@]}" sh -c 'echo $$ >"$0"; exec "$1" --window 540x960' "$log.pid" "$game") 2>"$log.log" &
    local runner=$! waited
    for ((waited = 0; waited < 600; waited++)); do
        [[ -e $save/save.db ]] || ! kill -0 $runner 2>/dev/null && break
        sleep 0.1
    done
    if kill -0 $runner 2>/dev/null; then
        sleep 5
        kill -TERM "$(cat "$log.pid")"
    fi
    local result=0
    wait $runner || result=$?
    ((result == 0)) || { echo "the game ended with status $result:" && tail -n 5 "$log.log"; } >&2
    return $result
}

# no_checkout_in NAME: the game opened nothing of the checkout, and did read its installed data.
no_checkout_in() {
    [[ -f $scratch/$1.trace ]] || return 0
    if grep -F "\"$checkout/" "$scratch/$1.trace" >"$scratch/$1.seen"; then
        fail "the installed game looked into the checkout:"
        head -n 5 "$scratch/$1.seen" >&2
    fi
    grep -qF "\"$data/" "$scratch/$1.trace" || fail "the installed game read nothing of $data"
}

cmake --install "$build" --prefix "$HOME/.local" >/dev/null || exit 1
[[ -x $game && -d $data/settings ]] || fail "the install has no bin/kelpwood or no data in share/games/kelpwood"
command -v strace >/dev/null || echo "without strace the files that the game opens go unchecked"

play first || fail "the installed game did not play"
[[ -f $save/save.db ]] || fail "no save in $save"
[[ -e $save/settings ]] && fail "the save folder holds the game's data"
no_checkout_in first

rm -rf "$save"
play afresh || fail "the installed game did not play again without its save folder"
[[ -f $save/save.db ]] || fail "no new save in $save"
diff -r "$checkout/data" "$data" >/dev/null || fail "the installed data differ from the checkout's data/"
no_checkout_in afresh

# Without its data the installed game stops, rather than falling back on the checkout's.
mv "$data" "$scratch/data"
said=$(cd / && timeout 10 "$game" 2>&1) && fail "without its data the installed game started"
[[ $said == "kelpwood: cannot find the game's data in $data" ]] || fail "without its data the game said: $said"
exit $status
