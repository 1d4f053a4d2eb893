#!/bin/sh
# Maps drive Q: of the Wine prefix PREFIX to a prepared tree TREE that holds
# the game's data file in Games/RTCW/Main, for the first-start test.
set -eu
prefix=$1 tree=$2
rm -rf "$tree"
mkdir -p "$tree/Games/RTCW/Main" "$tree/Other" "$prefix/dosdevices"
printf 'pk3' >"$tree/Games/RTCW/Main/sp_pak2.pk3"
ln -sfn "$tree" "$prefix/dosdevices/q:"
