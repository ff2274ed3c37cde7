#!/usr/bin/env bash
# Starts the game in a real window, then a second copy on the same data folder: that one tells the
# player in a box of its own, and once the box is closed it exits with the same words on standard
# error.    usage: xvfb-run second_copy_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill "${first:-}" "${second:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
options=(--flow modern --data-dir "$scratch/data" --host "$scratch/host.json")
echo '{}' >"$scratch/host.json"
export SDL_AUDIODRIVER=dummy

"$build/bin/patience" "${options[@]}" &
first=$!
game=$(printf '0x%x' "$(timeout 60 xdotool search --sync --onlyvisible --name '^Patience$')")

"$build/bin/patience" "${options[@]}" 2>"$scratch/said" &
second=$!
# Any other window of that title is the box.
box() {
  xwininfo -root -children | grep -F '"Patience"' | grep -v "$game" | grep -o '0x[0-9a-f]*' || true
}
for _ in $(seq 300); do [ -z "$(box)" ] || break; sleep 0.1; done
[ -n "$(box)" ] || { echo "the second copy showed no box"; exit 1; }
kill -0 "$second" # it waits for the player to read the box

xdotool key --window "$(box)" Return
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$second" || status=$?
second=
cat "$scratch/said"
[ "$status" = 1 ]
grep -qx 'patience: Patience is already running with this data folder.' "$scratch/said"
kill -0 "$first" # the first plays on
