# Sourced: the one list of the Debian packages the project uses, in named
# groups, and the function that installs a group's missing packages without
# ever prompting. Every script and CI take their packages from here.

# Building: CPack's Debian package reads the program's library dependencies
# with dpkg-shlibdeps (dpkg-dev), which needs file; python3 rewrites what
# cpack leaves machine-dependent in a package (packaging/release).
HEXCALC_PACKAGES_build=(cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev file python3)
# The tests on an X server of their own: the real program clicked, its
# window's properties read (xprop).
HEXCALC_PACKAGES_test=(xvfb xauth xdotool x11-utils)
# CI's checks beyond the suite: format, the package checks (those of the
# .deb itself: lintian and hardening-check in devscripts; git for the check
# that a new commit re-stamps the build); and clang-tidy.
HEXCALC_PACKAGES_ci=(clang-format desktop-file-utils appstream binutils-mingw-w64-x86-64)
HEXCALC_PACKAGES_deb_checks=(lintian devscripts git)
HEXCALC_PACKAGES_tidy=(clang-tidy)
# The Windows build: Qt from Debian's source (dpkg-dev, the host's Qt tools),
# MinGW-w64, Wine, the installer, and what the smoke test reads back with.
HEXCALC_PACKAGES_windows=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
                          g++-mingw-w64-x86-64-posix wine wine64 nsis xvfb xauth xdotool xclip
                          python3 unzip)
# The 64-bit ARM build: Debian's cross compilers and the arm64 libraries
# (multiarch: dpkg --add-architecture arm64) beside the host's Qt tools.
HEXCALC_PACKAGES_arm64=(crossbuild-essential-arm64 qt6-base-dev:arm64 libgl-dev:arm64
                        libx11-dev:arm64 qt6-base-dev-tools)
# Running arm64 programs here: user-mode qemu, through CMake's emulator
# setting (the host's binfmt is left alone).
HEXCALC_PACKAGES_qemu=(qemu-user-static)
# Rebuilding a release to compare it: the second builder's locale, what
# shows a difference, and Debian's own rebuild tester with its clock changer.
HEXCALC_PACKAGES_rebuild=(locales diffoscope-minimal reprotest faketime)
# The benchmarks: a private session bus, AT-SPI, and Xlib for their own programs.
HEXCALC_PACKAGES_bench=(xvfb xauth dbus-daemon at-spi2-core libx11-dev libxdamage-dev libxtst-dev)
# The README's screenshots.
HEXCALC_PACKAGES_screenshots=(xvfb xauth xdotool imagemagick)
# The CI host: it only bootstraps the fresh systems that run every stage.
HEXCALC_PACKAGES_host=(debootstrap)
# Inside a fresh system, for the checks themselves: a user with sudo.
HEXCALC_PACKAGES_harness=(sudo)

# hexcalc_packages GROUP...: the packages of those groups, one a line.
hexcalc_packages() {
    local group
    for group in "$@"; do
        local -n list="HEXCALC_PACKAGES_$group"
        printf '%s\n' "${list[@]}"
        unset -n list
    done | awk '!seen[$0]++'
}

# hexcalc_install_groups [--no-install-recommends] GROUP...: as root, the
# groups' packages, with apt-get's long output shown only when it fails.
hexcalc_install_groups() {
    local options=() packages log
    [ "${1:-}" != --no-install-recommends ] || { options=("$1"); shift; }
    mapfile -t packages < <(hexcalc_packages "$@")
    log=$(mktemp)
    if ! { apt-get update -q && apt-get install -y -q "${options[@]}" "${packages[@]}"; } \
        >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        return 1
    fi
    echo "installed or already there: ${packages[*]}"
    rm -f "$log"
}

hexcalc_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$package"
    done
}

# hexcalc_ensure_packages GROUP...: installs those of the groups' packages
# that are not installed yet: as root, through sudo -n, or else prints the
# command to run and stops.
hexcalc_ensure_packages() {
    local packages missing
    mapfile -t packages < <(hexcalc_packages "$@")
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "Not a Debian-based system: make sure these are installed: ${packages[*]}" >&2
        return 0
    fi
    mapfile -t missing < <(hexcalc_missing_packages "${packages[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0

    local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them with:  sudo sh -c '$install'" >&2
            echo "or, without sudo:   su -c '$install'" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}
