# Installs the Debian packages that building and testing need, when any is
# missing. Sourced by the play and test scripts. A name may list
# alternatives, "a|b": the first that the release has is taken, for packages
# that Debian and Ubuntu releases name differently.

# What building the game needs (the host asks the X window manager through
# libxcb).
drelot_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libxcb1-dev)
# What the tests add: GoogleTest, an X server with XTest and a window manager
# (openbox) for the end-to-end tests, a Wayland compositor (weston) with Qt's
# Wayland platform, and the desktop's and Debian's checkers for the installed
# tree and the package (lintian, and devscripts for hardening-check). Qt's
# Wayland platform loads Mesa's EGL and drivers where a machine has them,
# as every desktop does: installed, so that the tests take that path on
# every machine. The host's tests tell Qt's
# accessibility that a screen reader is there through Qt's private headers;
# the end-to-end tests read the game as a screen reader does, through
# AT-SPI (libatspi) on a D-Bus session and accessibility bus of their own.
drelot_test_packages=(libgtest-dev xvfb xauth libx11-dev libxtst-dev openbox weston qt6-wayland
    libgl1-mesa-dri libegl-mesa0 desktop-file-utils appstream dpkg-dev lintian devscripts man-db
    qt6-base-private-dev libatspi2.0-dev at-spi2-core dbus-daemon)

# The sanitizer build: the release's own clang (Debian 12 has 14, Debian 13
# has 19) through its default packages, with the sanitizer and fuzzer
# runtimes, and llvm for llvm-symbolizer, which names the functions in a
# sanitizer's report.
drelot_clang_packages=(clang libclang-rt-dev llvm)

# The build needs CMake 3.25 (its presets are version 6) and Qt 6.4: Debian
# 12 and Ubuntu 24.04 are the first releases that have both. Stop at once on
# an older one, before anything is installed.
drelot_check_release() {
    [ -r /etc/os-release ] || return 0
    local id version name minimum
    id=$(. /etc/os-release && echo "${ID:-}")
    version=$(. /etc/os-release && echo "${VERSION_ID:-}")
    name=$(. /etc/os-release && echo "${PRETTY_NAME:-$ID}")
    case $id in
        debian) minimum=12 ;;
        ubuntu) minimum=24.04 ;;
        *) return 0 ;;  # other systems: the CMake check after installing decides
    esac
    # A testing or unstable release has no number yet and is new enough.
    [ -z "$version" ] && return 0
    if dpkg --compare-versions "$version" lt "$minimum"; then
        echo "DreloT needs Debian 12 or later, or Ubuntu 24.04 or later (CMake 3.25 and Qt 6.4); this is $name." >&2
        exit 1
    fi
}

drelot_check_cmake() {
    local version
    version=$(cmake --version | sed -n '1s/^cmake version //p')
    if dpkg --compare-versions "$version" lt 3.25; then
        echo "DreloT needs CMake 3.25 or later (its presets are version 6); this system has $version." >&2
        exit 1
    fi
}

# The browser build and its tests: emscripten (with Node), libpng for the
# tool that writes the site's icons on the build machine, Terser for the
# site's scripts (tools/minify-js.mjs), GoogleTest's
# sources for the core's tests, and the end-to-end suite's three engines:
# Chromium, Firefox ESR, and WebKitGTK's MiniBrowser under its WebDriver on
# an X server of its own, where xdotool gives the buttons the driver cannot
# release (npm comes with some builds of Node;
# scripts/parts/web.sh adds Debian's if not).
drelot_web_packages=(emscripten libpng-dev node-terser googletest nodejs chromium firefox-esr webkit2gtk-driver xvfb xdotool)

# A release: Debian's packaging tools and lintian for the package, and git,
# which exports the commit to build (all that `scripts/release --only linux`
# needs); then mingw-w64 and NSIS for Windows, emscripten, libpng (the
# site's icons) and Terser (its scripts) for the browser, and Info-ZIP's zip
# for the archives.
drelot_release_linux_packages=(dpkg-dev lintian file git)
drelot_release_packages=("${drelot_release_linux_packages[@]}" g++-mingw-w64-x86-64-posix
    binutils-mingw-w64-x86-64 nsis emscripten libpng-dev node-terser nodejs zip)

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
    if [ ${#missing[@]} -eq 0 ]; then
        drelot_check_cmake
        return 0
    fi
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
    drelot_check_cmake
}

drelot_check_release
