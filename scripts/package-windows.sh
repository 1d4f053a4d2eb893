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
# Text files with Windows line ends.
sed 's/$/\r/' "$GLYPHANE_ROOT/packaging/windows/README.txt" >"$staging/README.txt"
sed 's/$/\r/' "$GLYPHANE_ROOT/LICENSE" >"$staging/LICENSE.txt"

rm -f "$build/$name.zip"
(cd "$build/package" && zip -q -r -X "$build/$name.zip" "$name")

# Windows' version numbers have four parts: 0.23 is 0.23.0.0.
file_version=$version
while [[ $file_version =~ ^[0-9]+(\.[0-9]+){0,2}$ ]]; do
    file_version+=.0
done
makensis -V2 -NOCD \
    -DVERSION="$version" \
    -DFILE_VERSION="$file_version" \
    -DEXE="$exe" \
    -DREADME="$staging/README.txt" \
    -DLICENSE="$staging/LICENSE.txt" \
    -DICON="$build/app/win32/glyphane.ico" \
    -DOUTFILE="$build/$name-setup.exe" \
    "$GLYPHANE_ROOT/packaging/windows/glyphane.nsi"

bash "$GLYPHANE_ROOT/packaging/check-install.sh" zip "$build/$name.zip" "$build/check-zip" \
    "$name/glyphane.exe" "$name/README.txt" "$name/LICENSE.txt=$GLYPHANE_ROOT/LICENSE"
ls -l "$build/$name.zip" "$build/$name-setup.exe"
