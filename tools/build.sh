# Sourced by ./run, ./test and ./bench: installs what is missing and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$root/build
cmake_options=()
jobs=${LUMTREE_JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

install_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -v '^#' "$root/tools/packages.txt" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

configure() {
    if [[ ! -f $build_dir/build.ninja ]]; then
        cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 \
            --log-level=WARNING "${cmake_options[@]}" >/dev/null
    fi
}

# Builds the named targets, or everything.
build() {
    install_packages
    configure
    # A terminal shows progress on one line; a log gets only what went wrong.
    local quiet=()
    [[ -t 2 ]] || quiet=(--quiet)
    ninja -C "$build_dir" -j "$jobs" "${quiet[@]}" "$@" >&2
}
