# shellcheck shell=bash
# The lists are read through a nameref (hexcalc_packages), unseen by shellcheck.
# shellcheck disable=SC2034
# Sourced: the one list of the Debian packages the project uses, in named
# groups, and the function that installs a group's missing packages without
# ever prompting. Every script and CI take their packages from here.

# Building and the suite: debian/control's Build-Depends, their one list
# (read below; those under <!nocheck> are the suite's), and beside them what
# that field leaves implied (a C++ compiler, from build-essential; dpkg-dev,
# whose dpkg-buildflags gives the hardening) or what only a clone's build
# uses (git: its time stamp, the last commit's).
HEXCALC_PACKAGES_build=(g++ dpkg-dev git)
# The suite on an X server of its own: the real program clicked, its
# window's properties read (xprop); all from debian/control.
HEXCALC_PACKAGES_test=()
# The source's format.
HEXCALC_PACKAGES_format=(clang-format)
HEXCALC_PACKAGES_tidy=(clang-tidy)
# The Debian way: the package built by debhelper (dpkg-buildpackage, its
# build dependencies from debian/control through apt-get build-dep) and by
# sbuild in a clean chroot (unshare mode: uidmap, and iproute2, with which
# Debian 13's sbuild brings up the chroot's loopback), judged by lintian,
# blhc and hardening-check (devscripts); its desktop entry and AppStream
# metainfo read as installed.
HEXCALC_PACKAGES_debian_package=(dpkg-dev debhelper sbuild uidmap iproute2 lintian blhc devscripts
                                 desktop-file-utils appstream)
# Its installed-package tests (debian/tests), run by autopkgtest in a
# testbed of their own (unshare mode: uidmap).
HEXCALC_PACKAGES_autopkgtest=(autopkgtest uidmap)
# The refusal table's own inputs: zips it writes and reads back.
HEXCALC_PACKAGES_refusals=(unzip)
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
# The program as a native Wayland client, driven over AT-SPI (a compositor
# without X, a private session bus with the accessibility bus), and with a
# real screen reader (Orca speaking through speech-dispatcher with
# espeak-ng, on an X server of its own; xdotool types as the user does):
# what debian/tests/control's tests of those names depend on (read below).
HEXCALC_PACKAGES_wayland=()
HEXCALC_PACKAGES_screen_reader=()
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

# hexcalc_build_depends PROFILE: debian/control's Build-Depends of that
# build profile (none: the build's; !nocheck: the suite's), one a line,
# without versions, architectures and debhelper itself.
hexcalc_control=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/debian/control
hexcalc_build_depends() {
    sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:/{s/^[^:]*://;p;d};/^ /p}' "$hexcalc_control" |
        tr ',' '\n' | awk -v wanted="$1" '
            { profile = ""; if (match($0, /<[^>]*>/)) profile = substr($0, RSTART + 1, RLENGTH - 2)
              sub(/[ (<\[].*/, "", $1); name = $1; sub(/:native$/, "", name) }
            name != "" && name != "debhelper-compat" && profile == wanted { print name }'
}
mapfile -t -O ${#HEXCALC_PACKAGES_build[@]} HEXCALC_PACKAGES_build < <(hexcalc_build_depends '')
mapfile -t HEXCALC_PACKAGES_test < <(hexcalc_build_depends '!nocheck')

# hexcalc_test_depends TEST: what debian/tests/control's test TEST depends
# on, one a line, without the package itself.
hexcalc_test_depends() {
    awk -v test="$1" '
        /^Tests:/ { mine = ($2 == test) } /^[^ ]/ { field = $1 }
        mine && field == "Depends:" { sub(/^Depends:/, ""); print }' "${hexcalc_control%/*}/tests/control" |
        tr ',' '\n' | awk '{ sub(/[ (].*/, "", $1) } $1 != "" && $1 != "hexcalc" { print $1 }'
}
mapfile -t HEXCALC_PACKAGES_wayland < <(hexcalc_test_depends wayland)
mapfile -t HEXCALC_PACKAGES_screen_reader < <(hexcalc_test_depends screen-reader)

# hexcalc_packages GROUP...: the packages of those groups, one a line.
hexcalc_packages() {
    local group
    for group in "$@"; do
        declare -p "HEXCALC_PACKAGES_$group" >/dev/null 2>&1 ||
            { echo "no package group $group in scripts/lib/packages.sh" >&2; return 1; }
    done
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

# The command that readies a fresh testbed's package lists (autopkgtest's
# --setup-commands). The testbed is made from the base tarball for that run
# alone, so no other apt holds its locks (and DPkg::Lock::Timeout would not
# cover update's lock anyway: hexcalc_apt waits for that one itself).
HEXCALC_TESTBED_APT_UPDATE="apt-get update -q"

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
    hexcalc_packages "$@" >/dev/null || return 1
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
