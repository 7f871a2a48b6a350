#!/bin/bash
# The game's own executable: it answers --help and --version, and what it cannot do ends it with one clear line.
set -u
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The graphics driver is unloaded before the leak check, which then cannot tell its leftovers from ours.
export ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0

fail() {
    echo "$1" >&2
    status=1
}

# refuses WORD ARGUMENTS...: the one line must contain WORD.
refuses() {
    local word=$1 said
    shift
    said=$(timeout 60 "$game" "$@" 2>&1) && fail "$*: succeeded"
    [[ $said == kelpwood:*"$word"* && $said != *$'\n'* ]] || fail "$*: said: $said"
}

[[ $("$game" --help) == Usage:* ]] || fail "--help prints no usage"
[[ $("$game" --version) == Kelpwood\ [0-9]* ]] || fail "--version prints no version"
refuses --colour --colour
refuses --data-dir --data-dir
refuses tall --data-dir "$folder" --window tall
refuses display --data-dir "$folder"
touch "$folder/file"
SDL_VIDEODRIVER=offscreen refuses "$folder/file" --data-dir "$folder/file/save"
SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES="$folder/none" refuses OpenGL --data-dir "$folder"
exit $status
