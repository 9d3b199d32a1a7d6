# shellcheck shell=bash
# Sourced: Wine for the Windows build, with a prefix of the build's own in
# which nothing is downloaded (no Mono, no Gecko).
#   wine_environment BUILD_DIR [QT_PREFIX]
#       exports the prefix and Wine's settings; with QT_PREFIX also the
#       WINEPATH that finds Qt's and the MinGW runtime's DLLs
#   wine_new_prefix     a fresh prefix, booted (wine_boot)
#   wine_boot           boots the prefix, as Windows 10: a new Wine 8 prefix
#                       says Windows 7, which the program and its
#                       installers do not support
#   start_wineserver    (re)starts the server: anew for each X server, as
#                       Wine's desktop process stays on the display it met
#   stop_wineserver
#   wine_set_dpi DPI    the system DPI programs started from now on get

wine_defaults() {
    export WINEDEBUG=${WINEDEBUG:--all}
    # No Mono or Gecko prompts, and no menu entries, .desktop files or icons
    # written into the home folder of whoever runs the checks; added to what
    # the caller overrides, once.
    case ${WINEDLLOVERRIDES:-} in
        *winemenubuilder*) ;;
        *) export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}mscoree,mshtml=;winemenubuilder.exe=d" ;;
    esac
}

wine_environment() {
    wine_defaults
    export WINEPREFIX=$1/wineprefix
    if [ -n "${2:-}" ]; then
        # Qt's DLLs, and the MinGW runtime's where the build found them.
        local dir
        WINEPATH="Z:$2/bin"
        while read -r dir; do WINEPATH+=";Z:$dir"; done <"$1/windows/runtime-dirs.txt"
        export WINEPATH
    fi
}

start_wineserver() {
    wineserver -k 2>/dev/null || true
    # A persistent server, so that the programs of a suite all meet the same
    # one rather than one that is ending. It needs its prefix folder; it
    # returns once it listens, having detached itself, with its output away
    # from the callers' pipes, or whatever reads those waits for it to end.
    mkdir -p "$WINEPREFIX"
    wineserver -p >/dev/null 2>&1
    [ ! -f "$WINEPREFIX/system.reg" ] || wineboot >/dev/null 2>&1 || true
}
stop_wineserver() {
    wineserver -k 2>/dev/null || true
}

wine_boot() {
    wineboot -i >/dev/null 2>&1
    winecfg -v win10 >/dev/null 2>&1
}

wine_new_prefix() {
    rm -rf --one-file-system "$WINEPREFIX"
    start_wineserver
    wine_boot
}

wine_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null 2>&1
}
