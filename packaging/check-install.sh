#!/usr/bin/env bash
# Checks what the program installs.
#   check-install.sh tree BUILD_DIR OUT_DIR FILE...     install into OUT_DIR as DESTDIR under /usr
#   check-install.sh deb BUILD_DIR OUT_DIR VERSION FILE...   build the Debian package into OUT_DIR
#   check-install.sh mime BUILD_DIR MIME_DIR     the installed file type, read into a MIME database
#   check-install.sh zip ZIP OUT_DIR FILE...     unpack the Windows zip into OUT_DIR
# FILE is a path below the /usr prefix (in the zip: below its top) that must
# be there; FILE=SOURCE also says that it holds the text of SOURCE (line ends
# aside).
set -euo pipefail

kind=$1 build=$2 out=$3
shift 3
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Width and height of a PNG file, read from its header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

# Checks the files below the folder TOP, named there as SHOWN: present, the
# program executable, each PNG icon of the size its folder names, and a file
# given with its SOURCE holding that text.
check_files() {
    local top=$1 shown=$2 entry file source path
    shift 2
    for entry in "$@"; do
        file=${entry%%=*}
        source=${entry#"$file"}
        source=${source#=}
        path=$top/$file
        if [[ ! -f $path ]]; then
            fail "missing $shown$file"
            continue
        fi
        if [[ -n $source ]] && ! tr -d '\r' <"$path" | cmp -s - "$source"; then
            fail "$shown$file does not hold the text of $source"
        fi
        case $file in
            bin/*) [[ -x $path ]] || fail "$shown$file is not executable" ;;
            */apps/*.png)
                local want=${file#share/icons/hicolor/}
                want=${want%%/*}
                [[ $(png_size "$path") == "$want" ]] || fail "$shown$file is $(png_size "$path"), not $want"
                ;;
        esac
    done
}

# Builds a MIME database from the installed definitions, in a copy, and
# checks that *.gly is a frameset there and that the desktop entry opens it.
check_file_type() {
    local mime=$1 type=application/x-glyphane-frameset database
    database=$(mktemp -d)
    cp -r "$mime/packages" "$database/"
    update-mime-database "$database" || fail "update-mime-database refused $mime/packages"
    grep -q ":$type:\*\.gly$" "$database/globs2" || fail "*.gly is not $type in the MIME database"
    rm -rf "$database"
    grep -q "^MimeType=.*$type;" "$mime/../applications/"*.desktop ||
        fail "the desktop entry does not open $type"
}

if [[ $kind == mime ]]; then
    check_file_type "$out"
    ((failures == 0)) && echo "the frameset file type is installed"
    exit $((failures > 0))
fi

rm -rf "$out"
mkdir -p "$out"
case $kind in
    tree)
        DESTDIR=$out cmake --install "$build" --prefix /usr >"$out.log"
        check_files "$out/usr" /usr/ "$@"
        ;;
    deb)
        version=$1
        shift
        deb=glyphane_${version}_$(dpkg --print-architecture).deb
        cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" || {
            cat "$out.log" >&2
            exit 1
        }
        [[ -f $out/$deb ]] || fail "cpack made no $deb: $(ls "$out")"
        dpkg-deb -x "$out/$deb" "$out/root"
        check_files "$out/root/usr" /usr/ "$@"
        depends=$(dpkg-deb -f "$out/$deb" Depends)
        echo "Depends: $depends"
        for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
            [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed"
        done
        ;;
    zip)
        unzip -q "$build" -d "$out"
        check_files "$out" "$(basename "$build"): " "$@"
        ;;
    *)
        echo "unknown check: $kind" >&2
        exit 2
        ;;
esac

if ((failures)); then
    exit 1
fi
echo "all $# files in place"
