#!/bin/bash
# Runs clang-tidy with the project's .clang-tidy over every source file of src/ and fails on any finding.
# tools/tidy.sh BUILD_FOLDER [FILE...]: the build folder's compile_commands.json says how each file is compiled.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
build=$(readlink -f "${1:?the build folder}")
shift
# clang cannot read g++'s precompiled header, so clang makes its own from the same source, with the flags of the files
# that use it, which takes about a seventh off each file's time. It does not know some of g++'s warning options.
tidy=$build/tidy
mkdir -p "$tidy"
cp "$build/CMakeFiles/game.dir/cmake_pch.hxx" "$tidy/game_pch.h"
python3 - "$build/compile_commands.json" "$tidy" <<'EOF'
import json, re, shlex, subprocess, sys
commands, tidy = json.load(open(sys.argv[1])), sys.argv[2]
header = re.compile(r"-include \S*/game\.dir/cmake_pch\.hxx")
flags = None
for entry in commands:
    entry["command"] = entry["command"].replace(" -Winvalid-pch", "")
    if header.search(entry["command"]):
        if flags is None:
            flags = shlex.split(header.split(entry["command"])[0])[1:]
        entry["command"] = header.sub(f"-include-pch {tidy}/game_pch.pch", entry["command"])
json.dump(commands, open(f"{tidy}/compile_commands.json", "w"), indent=1)
subprocess.run(["clang++-16", *flags, "-Wno-unknown-warning-option", "-Wno-pragma-system-header-outside-header",
                "-x", "c++-header", f"{tidy}/game_pch.h", "-o", f"{tidy}/game_pch.pch"], check=True)
EOF

cd "$root"
if (($# == 0)); then mapfile -t files < <(find src -name '*.cpp' | sort); else files=("$@"); fi
log=$tidy/findings.txt
status=0
# One file to a run, so that no core waits at the end on a run of several.
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy-16 -p "$tidy" --quiet --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 ||
    status=$?
grep -E '(warning|error):' "$log" | sort -u || true
echo "clang-tidy: ${#files[@]} files, $(grep -cE '(warning|error):' "$log" || true) findings"
exit "$status"
