# Installs the Debian packages that building and testing need, when any is
# missing. Sourced by the play and test scripts. A name may list
# alternatives, "a|b": the first that the release has is taken, for packages
# that Debian and Ubuntu releases name differently.

drelot_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgtest-dev xvfb xauth libx11-dev libxtst-dev
    desktop-file-utils appstream dpkg-dev)

# The browser build and its tests: emscripten (with Node), GoogleTest's
# sources for the core's tests, and Chromium for the end-to-end suite (npm
# comes with some builds of Node; scripts/parts/web.sh adds Debian's if not).
drelot_web_packages=(emscripten googletest nodejs chromium)

drelot_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

drelot_install_missing() {
    local missing=()
    local entry alt found
    for entry in "${drelot_packages[@]}" "$@"; do
        found=
        for alt in ${entry//|/ }; do
            drelot_installed "$alt" && found=1
        done
        [ -z "$found" ] && missing+=("$entry")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    local chosen=()
    for entry in "${missing[@]}"; do
        found=${entry%%|*}
        for alt in ${entry//|/ }; do
            if apt-cache show "$alt" >/dev/null 2>&1; then
                found=$alt
                break
            fi
        done
        chosen+=("$found")
    done
    echo "Installing missing packages: ${chosen[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${chosen[@]}"
}
