# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Prints the packages of the named groups of scripts/packages.txt.
packages_of() {
    awk -v groups=" $* " '/^#/ { next } /^\[/ { gsub(/[][]/, ""); wanted = index(groups, " " $0 " "); next } wanted' \
        scripts/packages.txt
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-} ${VERSION_ID:-}" = "debian 12" ])
}

# Installs what is missing of the named groups. On other systems it can only say what that is.
install_packages() {
    local package missing=()
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. You need the equivalents of: ${missing[*]}" >&2
        return
    fi
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset: all of it, or the targets that follow.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}

# Builds a preset and runs its tests. Further arguments go to CTest.
build_and_test() {
    local preset=$1
    shift
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
