# shellcheck shell=bash
# What ./play, ./check and .ci/run share. Source it with $root set to the top of the source tree.

# install_missing_packages [PACKAGE...]: those named, or else those of tools/packages.txt
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the counterparts of ${*:-tools/packages.txt} yourself." >&2
        return
    fi
    local missing=() as_root=() package wanted=("$@")
    ((${#wanted[@]})) || mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/tools/packages.txt")
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() (
    cd "$root" || exit
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
)

# run_tests PRESET [CTEST OPTIONS]: the content check, the tests and the scenarios.
run_tests() (
    cd "$root" || exit
    unset DISPLAY WAYLAND_DISPLAY
    ctest --preset "$1" --parallel "$(nproc)" "${@:2}"
)
