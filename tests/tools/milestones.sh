#!/bin/bash
# How the autoplayer's first fifty minutes of seed 1 go, fight by fight, against the record beside this script. A
# change meant only to make the game faster or tidier must leave them as they stand. A change of the game's rules,
# content or pace writes them anew, knowingly: tests/tools/milestones.sh build/kelpwood-dev tests/tools/milestones.txt --write
set -u
developer=$1 record=$2
played=$("$developer" autoplay --until end --seed 1 --minutes 50) || exit 1
if [ "${3:-}" = --write ]; then
    printf '%s\n' "$played" > "$record"
    exit 0
fi
if ! diff <(printf '%s\n' "$played") "$record"; then
    echo "the autoplayer's first fifty minutes went otherwise than recorded (above: < as played, > as recorded)" >&2
    exit 1
fi
