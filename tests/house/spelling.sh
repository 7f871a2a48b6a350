#!/bin/bash
# Checks the spelling of the sources, the tools, the tests, the docs and the README. The names and texts that the game
# fixes, and words that are right as they are, stand in spelling-allowed.txt beside this script.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
root=${1:-$(dirname "$(dirname "$here")")}
allowed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$here/spelling-allowed.txt" | grep -v '^$' | paste -sd,)
cd "$root"
codespell --ignore-words-list "$allowed" src tools tests docs README.md
