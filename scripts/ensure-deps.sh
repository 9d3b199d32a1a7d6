# Sourced by run.sh, test.sh and .ci/run: the Debian packages the build needs,
# installed without ever prompting when some are missing.

# dpkg-dev and file: CPack's Debian package reads the program's library
# dependencies with dpkg-shlibdeps, which needs both.
HEXCALC_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev dpkg-dev file)
# The tests start the real program on an X server of its own and click it.
HEXCALC_TEST_PACKAGES=(xvfb xauth xdotool)

hexcalc_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            printf '%s\n' "$package"
    done
}

# hexcalc_ensure_packages PACKAGE...: installs those not installed yet.
hexcalc_ensure_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1; then
        echo "Not a Debian-based system: make sure these are installed: $*" >&2
        return 0
    fi
    local missing
    mapfile -t missing < <(hexcalc_missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0

    local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if sudo -n true 2>/dev/null; then
            sudo=(sudo -n)
        else
            echo "Missing build dependencies: ${missing[*]}" >&2
            echo "Install them with:  sudo sh -c '$install'" >&2
            echo "or, without sudo:   su -c '$install'" >&2
            exit 1
        fi
    fi
    echo "Installing build dependencies: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}
