# Shared by ./play, ./test and .ci/run. Sourced with the repository root as the working directory.

# Prints the packages needed to "play", or to "test".
list_packages() {
    if [ "$1" = test ]; then cat packages.txt; else sed '/^\[test\]/,$d' packages.txt; fi | grep -E '^[a-z0-9]'
}

install_packages() {
    local wanted package missing=() as_root=()
    mapfile -t wanted < <(list_packages "$1")
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. The build needs what Debian calls: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Prints the formatted C++ files of the repository.
list_sources() {
    git ls-files '*.cpp' '*.h'
}
