# Installs the Debian packages that building and testing need, when any is
# missing. Sourced by the play and test scripts.

drelot_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgtest-dev xvfb xauth libx11-dev libxtst-dev
    desktop-file-utils appstream dpkg-dev)

drelot_install_missing() {
    local missing=()
    local pkg
    for pkg in "${drelot_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
