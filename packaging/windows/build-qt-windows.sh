#!/usr/bin/env bash
# Builds Qt's base module for 64-bit Windows (MinGW-w64) from Debian's own
# source package, at exactly the host's Qt version, and installs it into
# FOLDER/NAME: NAME holds that version and a hash of this script and the
# toolchain file, so that a change to either builds anew. Does nothing when
# that folder holds a complete build; unpacks FOLDER/NAME.tar when only that
# is there (a copy handed in from another system's cache); packs NAME.tar
# after building, for such copies. Needs no root: FOLDER is any folder the
# user may write, and the Windows preset finds the result through
# HEXCALC_QT_WINDOWS (docs/windows.md).
#
#   build-qt-windows.sh FOLDER       prints the prefix (FOLDER/NAME) last
#   build-qt-windows.sh --name       prints NAME
#   build-qt-windows.sh --work-folder  prints the folder it builds in
#
# Installs the Windows group of scripts/lib/packages.sh first, as root or
# through sudo, or says what to install. Leaves the host's apt configuration
# alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64-x86_64.cmake
# One fixed folder, not a random one: Qt's DLLs keep its path, and the same
# path on every machine gives the same DLLs.
work=/var/tmp/hexcalc-qt-windows

case ${1:-} in
    --work-folder) echo "$work"; exit 0 ;;
    --name) ;;
    '' | -*) echo "usage: $0 FOLDER | --name | --work-folder" >&2; exit 2 ;;
    # A build installs what it needs, as ./test.sh does (or says what to run).
    *) source "$here/../../scripts/lib/packages.sh"; hexcalc_ensure_packages windows ;;
esac
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
    { echo "qt6-base-dev is not installed: the host's Qt gives the version to build" >&2; exit 1; }
script_hash=$(cat "$here/build-qt-windows.sh" "$toolchain" | sha256sum | cut -c1-12)
name=qt-${version}-mingw64-$script_hash
[ "$1" != --name ] || { echo "$name"; exit 0; }
mkdir -p "$1"
cache=$(realpath "$1")
prefix=$cache/$name
stamp=$prefix/.hexcalc-complete

step_start=$SECONDS
step() {
    printf '== qt-windows: %s (%d s so far)\n' "$1" $((SECONDS - step_start))
}

if [ ! -f "$stamp" ] && [ -f "$prefix.tar" ]; then
    step "unpacking $prefix.tar"
    rm -rf --one-file-system "$prefix"
    tar -C "$cache" -xf "$prefix.tar"
fi
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    step "reusing the build in $prefix"
    echo "$prefix"
    exit 0
fi

# A failed build leaves its folder there for a look.
rm -rf --one-file-system "$work"
mkdir -p "$work"
trap '[ $? -ne 0 ] || rm -rf --one-file-system "$work"' EXIT

# A private apt state that knows the source packages of the host's own
# archive: the same URIs, suites and keys, with deb-src instead of deb.
step "source index"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$work/apt/sources.list.d/$(basename "$f")"
done
{ grep -hE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    sed 's/^deb /deb-src /' >"$work/apt/sources.list"
apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
             -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists"
             -o "Dir::Cache=$work/apt/cache"
             -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
mkdir -p "$work/apt/cache/archives/partial"
apt-get "${apt_private[@]}" -q update >"$work/apt-update.log" 2>&1 ||
    { cat "$work/apt-update.log" >&2; exit 1; }

step "fetch qt6-base $version"
cd "$work"
if ! apt-get "${apt_private[@]}" -q --download-only source "qt6-base=$version" >apt-source.log 2>&1; then
    cat apt-source.log >&2
    echo "The archive no longer has the source of qt6-base $version, the host's Qt." >&2
    echo "Upgrade the host's qt6-base-dev to the archive's version and run this again." >&2
    exit 1
fi
dpkg-source --no-check -x qt6-base_*.dsc src >/dev/null
# The time the linker writes into each DLL: the source package's own date.
SOURCE_DATE_EPOCH=$(cd src && dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH

# Flags: a static release build, runtime included, of what the calculator
# and its tests link
# (Core, Gui, Widgets, Test; the platforms, the windowsvista style, the ico
# image reader) and nothing else; the Direct2D feature stays, as the windows
# platform of Qt 6.4 does not link without it, but not the Direct2D
# platform, which nothing uses (a tenth of the build's time). Debian's source
# drops 3rdparty/wintab (hence no tablet events) and sqlite (hence no SQL);
# the third-party libraries Windows lacks are built in.
step "configure"
# The source and build folders' paths (in __FILE__ and the debug info) as
# the source package names them, not where this build ran.
prefix_maps="-ffile-prefix-map=$work/src=qt6-base-$version -ffile-prefix-map=$work/build=qt6-base-$version/build"
mkdir build
cd build
../src/configure -prefix "$prefix" -release -static -static-runtime -optimize-size \
    -xplatform win32-g++ \
    -no-opengl -no-feature-vulkan -no-feature-direct2d1_1 -no-dbus -no-icu -no-pkg-config \
    -no-feature-tabletevent -no-feature-sql -no-openssl \
    -no-feature-network -no-feature-concurrent -no-feature-xml -no-feature-printsupport \
    -no-gif -no-libjpeg \
    -no-feature-graphicsview -no-feature-filedialog -no-feature-fontdialog \
    -no-feature-colordialog -no-feature-wizard -no-feature-mdiarea \
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-textodfwriter \
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter \
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-style-stylesheet \
    -no-feature-movie -no-feature-pdf -no-feature-undocommand -no-feature-undostack \
    -no-feature-undogroup -no-feature-undoview \
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm \
    -qt-zlib -qt-libpng -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion \
    -nomake examples -nomake tests \
    -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_C_FLAGS="$prefix_maps" -DCMAKE_CXX_FLAGS="$prefix_maps" >"$work/configure.log" 2>&1 ||
    { tail -50 "$work/configure.log" >&2; exit 1; }

step "build"
cmake --build . --parallel >"$work/build.log" 2>&1 || { tail -50 "$work/build.log" >&2; exit 1; }

step "install"
rm -rf --one-file-system "$prefix"
cmake --install . >"$work/install.log" 2>&1 || { tail -50 "$work/install.log" >&2; exit 1; }
# What the shipped licence entry names: the exact source and how it was built.
mkdir -p "$prefix/hexcalc-build"
cp "$work"/qt6-base_*.dsc "$prefix/hexcalc-build/"
cp "$here/build-qt-windows.sh" "$toolchain" "$prefix/hexcalc-build/"
cp -r "$work/src/LICENSES" "$prefix/hexcalc-build/LICENSES"
cp "$work/src/debian/copyright" "$prefix/hexcalc-build/debian-copyright"
# Qt is linked into the program: the exact source it was built from goes
# with each release, so that a user can relink against a Qt of their own
# (the .dsc and the tarballs it names, checked against it).
mkdir -p "$prefix/source"
cp "$work"/qt6-base_*.dsc "$prefix/source/"
sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\2/p' "$work"/qt6-base_*.dsc |
    while read -r file; do cp "$work/$file" "$prefix/source/"; done
(cd "$prefix/source" && sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' \
    qt6-base_*.dsc | sha256sum --quiet -c -) ||
    { echo "the source of qt6-base does not match its .dsc" >&2; exit 1; }
echo "$version" >"$stamp"
# Older builds (another version or another script) are stale.
find "$cache" -maxdepth 1 -name 'qt-*-mingw64-*' ! -name "$(basename "$prefix")" \
    ! -name "$(basename "$prefix").tar" -exec rm -rf --one-file-system {} +
tar -C "$cache" -cf "$prefix.tar.partial" "$(basename "$prefix")"
mv "$prefix.tar.partial" "$prefix.tar"
step "done"
echo "$prefix"
