#!/usr/bin/env bash
# Makes the Windows packages from the windows preset (cross-built here):
#   build/windows/glyphane-<version>-windows-x64.zip        the .exe, README.txt, the licence
#   build/windows/glyphane-<version>-windows-x64-setup.exe  the installer (NSIS)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}"
build_preset windows --target glyphane

build=$GLYPHANE_ROOT/build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=glyphane-$version-windows-x64
exe=$build/app/win32/glyphane.exe
staging=$build/package/$name

rm -rf "$build/package"
mkdir -p "$staging"
cp "$exe" "$staging/glyphane.exe"
sed 's/$/\r/' "$GLYPHANE_ROOT/packaging/windows/README.txt" >"$staging/README.txt"
licence=""
for candidate in LICENSE LICENSE.txt COPYING; do
    if [[ -f $GLYPHANE_ROOT/$candidate ]]; then
        licence=$GLYPHANE_ROOT/$candidate
        sed 's/$/\r/' "$licence" >"$staging/LICENSE.txt"
        break
    fi
done
[[ -n $licence ]] || echo "warning: the repository has no LICENSE file; the zip holds none" >&2

rm -f "$build/$name.zip"
(cd "$build/package" && zip -q -r -X "$build/$name.zip" "$name")

makensis -V2 -NOCD \
    -DVERSION="$version" \
    -DEXE="$exe" \
    -DREADME="$staging/README.txt" \
    -DICON="$build/app/win32/glyphane.ico" \
    -DOUTFILE="$build/$name-setup.exe" \
    "$GLYPHANE_ROOT/packaging/windows/glyphane.nsi"

ls -l "$build/$name.zip" "$build/$name-setup.exe"
