# shellcheck shell=bash
# The lists are read through a nameref (hexcalc_packages), unseen by shellcheck.
# shellcheck disable=SC2034
# Sourced: the one list of the Debian packages the project uses, in named
# groups, and the function that installs a group's missing packages without
# ever prompting. Every script and CI take their packages from here.

# Building: CPack's Debian package reads the program's library dependencies
# with dpkg-shlibdeps (dpkg-dev), which needs file; python3 rewrites what
# cpack leaves machine-dependent in a package (packaging/release); git gives
# a clone's build its time stamp (the last commit's).
HEXCALC_PACKAGES_build=(cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev file python3 git)
# The tests on an X server of their own: the real program clicked, its
# window's properties read (xprop).
HEXCALC_PACKAGES_test=(xvfb xauth xdotool x11-utils)
# CI's checks beyond the suite: format, the package checks (those of the
# .deb itself: lintian and hardening-check in devscripts; git for the check
# that a new commit re-stamps the build; unzip for the zip check's own
# refusals); and clang-tidy.
HEXCALC_PACKAGES_ci=(clang-format desktop-file-utils appstream unzip)
HEXCALC_PACKAGES_deb_checks=(lintian devscripts git)
HEXCALC_PACKAGES_tidy=(clang-tidy)
# The Debian way: the package built by debhelper (dpkg-buildpackage, its
# build dependencies from debian/control through apt-get build-dep) and by
# sbuild in a clean chroot (unshare mode: uidmap), judged by lintian, blhc
# and hardening-check (devscripts), its installed-package tests run by
# autopkgtest.
HEXCALC_PACKAGES_debian_package=(dpkg-dev debhelper sbuild uidmap lintian blhc devscripts autopkgtest)
# The shell's linter.
HEXCALC_PACKAGES_shellcheck=(shellcheck)
# The Windows build: Qt from Debian's source (dpkg-dev, the host's Qt tools),
# MinGW-w64, Wine, the setup program (nsis), the MSI (wixl; msitools to set
# its codes and read it back; faketime to date it), Authenticode signing
# (osslsigncode; openssl for the check's own test certificate), and what
# the smoke test reads back with.
HEXCALC_PACKAGES_windows=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools
                          g++-mingw-w64-x86-64-posix wine wine64 nsis wixl msitools faketime
                          osslsigncode openssl xvfb xauth xdotool xclip python3 unzip icoutils)
# The 64-bit ARM build: Debian's cross compilers and the arm64 libraries
# (multiarch: dpkg --add-architecture arm64) beside the host's Qt tools.
HEXCALC_PACKAGES_arm64=(crossbuild-essential-arm64 qt6-base-dev:arm64 libgl-dev:arm64
                        libx11-dev:arm64 qt6-base-dev-tools)
# Running arm64 programs here: user-mode qemu, through CMake's emulator
# setting (the host's binfmt is left alone).
HEXCALC_PACKAGES_qemu=(qemu-user-static)
# Rebuilding a release to compare it: the second builder's locale, what
# shows a difference, and Debian's own rebuild tester with its clock changer
# and its file-order changer.
HEXCALC_PACKAGES_rebuild=(locales diffoscope-minimal reprotest faketime disorderfs)
# Debian's tester of a package's installation, upgrade and removal; the
# older version's repository index (dpkg-scanpackages).
HEXCALC_PACKAGES_piuparts=(piuparts dpkg-dev)
# The benchmarks: a private session bus, AT-SPI, and Xlib for their own programs.
HEXCALC_PACKAGES_bench=(xvfb xauth dbus-daemon at-spi2-core libx11-dev libxdamage-dev libxtst-dev)
# The icon's renderings and the Windows icon (scripts/make-icons.sh).
HEXCALC_PACKAGES_icons=(librsvg2-bin icoutils)
# The installed program as a native Wayland client, driven over AT-SPI:
# a compositor without X, a private session bus with the accessibility bus.
HEXCALC_PACKAGES_wayland=(weston dbus-daemon at-spi2-core python3-pyatspi)
# A real screen reader: Orca speaking through speech-dispatcher with
# espeak-ng, on an X server of its own with a private session bus and the
# accessibility bus; xdotool types as the user does.
HEXCALC_PACKAGES_screen_reader=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
                                at-spi2-core dbus-daemon python3-pyatspi xvfb xauth xdotool)
# The Wayland picture of the build's own program: Qt's Wayland platform
# (the package brings it as a recommendation).
HEXCALC_PACKAGES_wayland_picture=(qt6-wayland)
# The README's screenshots.
HEXCALC_PACKAGES_screenshots=(xvfb xauth xdotool imagemagick)
# The CI host: it only bootstraps the fresh systems that run every stage
# (mmdebstrap) and runs them (bwrap, systemd-nspawn).
HEXCALC_PACKAGES_host=(mmdebstrap bubblewrap systemd-container)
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

# The groups the README's quick start needs (./run.sh and ./test.sh): a user
# who must install by hand gets one command for both.
HEXCALC_QUICK_START_GROUPS=(build test)
# How long apt waits for a lock another apt holds (a software updater, say)
# before it gives up, in seconds.
HEXCALC_APT_LOCK_WAIT=900

# hexcalc_apt [SUDO...] -- ARG...: apt-get ARG... (through SUDO when given),
# never prompting, waiting for the dpkg lock (DPkg::Lock::Timeout) and, for
# update, which that option does not cover, for the package lists' lock.
hexcalc_apt() {
    local sudo=()
    while [ "$1" != -- ]; do sudo+=("$1"); shift; done
    shift
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive
               apt-get -o "DPkg::Lock::Timeout=$HEXCALC_APT_LOCK_WAIT" "$@")
    [ "$1" = update ] || { "${apt[@]}"; return; }
    local waited=0 output status
    while true; do
        output=$("${apt[@]}" 2>&1)
        status=$?
        printf '%s\n' "$output"
        [ $status -ne 0 ] && grep -q 'Could not get lock' <<<"$output" &&
            [ $waited -lt "$HEXCALC_APT_LOCK_WAIT" ] || return $status
        echo "waiting for another apt to finish"
        sleep 5
        waited=$((waited + 5))
    done
}

# hexcalc_apt_install [SUDO...] -- [--no-install-recommends] PACKAGE...: the
# packages installed, in one line of output; apt's own only when it fails.
hexcalc_apt_install() {
    local sudo=()
    while [ "$1" != -- ]; do sudo+=("$1"); shift; done
    shift
    local log status=0 names=("$@")
    [ "${names[0]:-}" != --no-install-recommends ] || names=("${names[@]:1}")
    log=$(mktemp)
    echo "Installing with apt-get: ${names[*]}"
    { hexcalc_apt "${sudo[@]}" -- update -q && hexcalc_apt "${sudo[@]}" -- install -y -q "$@"; } \
        >"$log" 2>&1 || status=$?
    [ $status -eq 0 ] || cat "$log"
    rm -f "$log"
    return $status
}

hexcalc_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$package"
    done
}

# hexcalc_install_advice PACKAGE...: what a user without sudo rights is told
# to run, as root, to install the packages: with su, and first with sudo
# where sudo is installed.
hexcalc_install_advice() {
    local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y"
    install+=" --no-install-recommends"
    install+=" -o DPkg::Lock::Timeout=$HEXCALC_APT_LOCK_WAIT $*"
    if command -v sudo >/dev/null 2>&1; then
        echo "Install them with:  sudo sh -c '$install'"
        echo "or, without sudo:   su -c '$install'"
    else
        echo "Install them with:  su -c '$install'"
    fi
}

# hexcalc_ensure_packages [--no-install-recommends] GROUP...: the one way
# the project installs packages. Installs those of the groups' packages
# that are not installed yet: as root, through sudo -n, or else prints the
# command to run (for the quick start's groups too, so that one command
# serves both of its scripts) and stops.
hexcalc_ensure_packages() {
    local options=() packages missing
    [ "${1:-}" != --no-install-recommends ] || { options=("$1"); shift; }
    mapfile -t packages < <(hexcalc_packages "$@")
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "Not a Debian-based system: make sure these are installed: ${packages[*]}" >&2
        return 0
    fi
    mapfile -t missing < <(hexcalc_missing_packages "${packages[@]}")
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            local wanted all
            mapfile -t wanted < <(hexcalc_packages "${HEXCALC_QUICK_START_GROUPS[@]}" "$@")
            mapfile -t all < <(hexcalc_missing_packages "${wanted[@]}")
            echo "Missing packages: ${missing[*]}" >&2
            [ "${all[*]}" = "${missing[*]}" ] ||
                echo "(the command below adds what the rest of the quick start needs)" >&2
            hexcalc_install_advice "${all[@]}" >&2
            exit 1
        fi
    fi
    hexcalc_apt_install "${sudo[@]}" -- "${options[@]}" "${missing[@]}"
}
