# What the scripts share. Source this file; it sets ROOT to the top of the project.

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the equivalents of scripts/packages.txt." >&2
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET: installs what a build needs and sets up build/PRESET.
configure() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' "$ROOT/scripts/packages.txt")
    install_packages "${packages[@]}"
    [[ -f $ROOT/build/$1/build.ninja ]] || cmake -S "$ROOT" --preset "$1" >&2
}

# prepare PRESET [TARGET...]: brings the targets, by default all, up to date in build/PRESET.
prepare() {
    configure "$1"
    ninja -C "$ROOT/build/$1" "${@:2}" >&2
}

# The game syncs its save at every change, so games played by program keep theirs in memory where they can.
save_in_memory() {
    [[ ! -w /dev/shm ]] || export TMPDIR=/dev/shm
}
