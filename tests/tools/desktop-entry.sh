#!/usr/bin/env bash
# desktop-entry.sh BUILD_DIR ICONS_DIR: the desktop entry as the build
# installs it, against what it names. Its Icon= is a file installed under
# usr/share/icons/hicolor/*/apps/; the hicolor sizes installed are those the
# project ships in ICONS_DIR (hexcalc-N.png, and hexcalc.svg as scalable);
# and its StartupWMClass is the class in the running program's WM_CLASS, or
# a dock would not group the window with its launcher.
set -euo pipefail
build=$(realpath "$1") icons=$(realpath "$2")
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
entry=$(ls "$stage"/usr/share/applications/*.desktop)
value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
icon=$(value Icon) wm_class=$(value StartupWMClass)
echo "$(basename "$entry"): Icon=$icon StartupWMClass=$wm_class"

hicolor=$stage/usr/share/icons/hicolor
[ -n "$(find "$hicolor" -path '*/apps/*' -name "$icon.*" 2>/dev/null)" ] ||
    { echo "Icon=$icon names no file installed under usr/share/icons/hicolor/*/apps/"; exit 1; }
installed=$(find "$hicolor" -path "*/apps/$icon.*" | sed -E "s|^$hicolor/([^/]+)/apps/.*|\1|" | sort)
shipped=$( (cd "$icons" && ls hexcalc-*.png | sed -E 's/hexcalc-([0-9]+)\.png/\1x\1/'
            [ ! -f hexcalc.svg ] || echo scalable) | sort)
[ "$installed" = "$shipped" ] ||
    { printf 'hicolor sizes installed: %s\nshipped: %s\n' "${installed//$'\n'/ }" \
          "${shipped//$'\n'/ }"; exit 1; }
echo "hicolor sizes: ${installed//$'\n'/ }"

export HEXCALC_GEOMETRY_TOOL=$build/tools/window_geometry WM_CLASS_WANTED=$wm_class
exec timeout $((60 * ${HEXCALC_TIME_SCALE:-1})) "$scripts/lib/x.sh" bash -c '
    source "$1/lib/window.sh"
    start_program "$2"
    # WM_CLASS(STRING) = "instance", "class"; docks compare the class exactly.
    class=$(xprop -id "$window" WM_CLASS | sed -nE "s/^WM_CLASS\(STRING\) = \"[^\"]*\", \"([^\"]*)\"$/\1/p")
    [ "$class" = "$WM_CLASS_WANTED" ] ||
        { echo "the window'\''s WM_CLASS class is \"$class\", not \"$WM_CLASS_WANTED\""
          end_program; exit 1; }
    exit_by_menu "WM_CLASS class \"$WM_CLASS_WANTED\""' desktop-entry "$scripts" "$stage/usr/bin/hexcalc"
