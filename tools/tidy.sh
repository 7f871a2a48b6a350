#!/bin/bash
# Runs clang-tidy with the project's .clang-tidy over every source file of src/ and fails on any warning.
# tools/tidy.sh BUILD_FOLDER [FILE...]: the build folder's compile_commands.json says how each file is compiled.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(readlink -f "${1:?the build folder}")
shift
# clang cannot read g++'s precompiled header, so the files include its source instead, and it does not know some of
# g++'s warning options.
tidy=$build/tidy
mkdir -p "$tidy"
cp "$build/CMakeFiles/game.dir/cmake_pch.hxx" "$tidy/game_pch.h"
sed -e 's# -Winvalid-pch##g' -e "s#-include [^ ]*/game\.dir/cmake_pch\.hxx#-include $tidy/game_pch.h#" \
    "$build/compile_commands.json" >"$tidy/compile_commands.json"

cd "$root"
if (($# == 0)); then mapfile -t files < <(find src -name '*.cpp' | sort); else files=("$@"); fi
log=$tidy/findings.txt
status=0
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 4 clang-tidy-16 -p "$tidy" --quiet --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 ||
    status=$?
grep -E '(warning|error):' "$log" | sort -u || true
echo "clang-tidy: ${#files[@]} files, $(grep -cE '(warning|error):' "$log" || true) findings"
exit "$status"
