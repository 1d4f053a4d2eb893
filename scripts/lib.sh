# shellcheck shell=bash disable=SC2034  # its variables are used by the scripts that source it
# Shared by the scripts in this folder (sourced, not run): the Debian packages
# the project needs, the builds, and the program on a virtual display.

GLYPHANE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Building, testing and packaging.
BUILD_PACKAGES=(
    cmake make g++
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgif-dev  # giflib: the tests read GIF back
    libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev libstb-dev fonts-dejavu-core  # the game's data packs, its glyph picture, the stand-in face
    zip unzip  # the tests write packs with zip and read them back with unzip
    fonts-liberation fonts-quattrocento
    librsvg2-bin desktop-file-utils appstream shared-mime-info dpkg-dev file
)
# Showing the window without a display and saving a screenshot of it.
DISPLAY_PACKAGES=(xvfb x11-utils imagemagick)
# Cross-building for Windows, running its tests under Wine, and its installer.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix googletest wine wine64 nsis zip unzip xvfb
    x11-utils librsvg2-bin imagemagick libz-mingw-w64-dev libstb-dev fonts-dejavu-core)

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "error: installing packages needs root or sudo: $*" >&2
        return 1
    fi
}

# Installs those of the given Debian packages that are not installed yet;
# a machine that has them all needs no network.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} == 0)) && return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset (extra arguments go to the build, e.g. --target).
build_preset() {
    local preset=$1
    shift
    (
        cd "$GLYPHANE_ROOT" || exit
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" --parallel "$(nproc)" "$@"
    )
}

RELEASE_BINARY=$GLYPHANE_ROOT/build/release/glyphane

# The demo folder: its gly.cfg names a game folder holding an empty
# sp_pak2.pk3, so the program starts without a game installed. Prints its path.
# A zip file without entries: its end record alone.
empty_pack() {
    printf 'PK\005\006\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
}

demo_folder() {
    local demo=$GLYPHANE_ROOT/demo
    mkdir -p "$demo/game"
    # The game file, as an empty data pack: the Game View finds no glyphs in
    # it and draws the stand-in face.
    [[ -s $demo/game/sp_pak2.pk3 ]] || empty_pack >"$demo/game/sp_pak2.pk3"
    # Rewritten each time so that it follows the repository when moved.
    printf '%s\r\n' "$demo/game/" >"$demo/gly.cfg"
    echo "$demo"
}

# Starts Xvfb on a free display number and exports DISPLAY; sets XVFB_PID.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    XVFB_PID=$!
    local tries
    for ((tries = 0; tries < 100; ++tries)); do
        [[ -s $number_file ]] && break
        sleep 0.1
    done
    if [[ ! -s $number_file ]]; then
        echo "error: Xvfb did not start" >&2
        rm -f "$number_file"
        return 1
    fi
    DISPLAY=:$(head -n1 "$number_file")
    export DISPLAY
    unset WAYLAND_DISPLAY
    rm -f "$number_file"
    trap stop_virtual_display EXIT
}

stop_virtual_display() {
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}

# Prints the id of the program's main window once it is shown, or nothing
# when it is not shown within the given number of seconds.
wait_for_main_window() {
    local seconds=$1 tries id
    for ((tries = 0; tries < seconds * 10; ++tries)); do
        for id in $(xwininfo -root -tree 2>/dev/null | awk '/"Glyphane v/ {print $1}'); do
            if xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
}

# Starts the program from FOLDER (with any further arguments given) on a
# virtual display, waits for its window,
# saves a PNG of it to OUTPUT, and stops the program and the display.
screenshot_on_virtual_display() {
    local folder=$1 output=$2
    shift 2
    mkdir -p "$(dirname "$output")"
    start_virtual_display
    (cd "$folder" && exec "$RELEASE_BINARY" "$@") &
    local program=$!
    local window
    window=$(wait_for_main_window 30)
    if [[ -n $window ]]; then
        sleep 1  # let the window paint
        # A caller's before_screenshot WINDOW may work the window first.
        if declare -F before_screenshot >/dev/null; then
            before_screenshot "$window"
            sleep 1
        fi
        import -window "$window" "png:$output"
    else
        echo "warning: the main window did not show within 30 s; saving the whole screen" >&2
        import -window root "png:$output"
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    stop_virtual_display
}
