#!/usr/bin/env bash
# Starts the game in a real window, then a second copy on the same data folder: that one tells the
# player in a box of its own, and once the box is closed it exits with the same words on standard
# error. With --no-box the X server has none of the core fonts that a box is drawn with and the
# second copy finds no zenity: it logs why it shows no box and tells the desktop's notifications
# instead, or, without notify-send either, says that too.
#     usage: xvfb-run second_copy_test.sh BUILD_FOLDER [--no-box]
set -euo pipefail
build=$(readlink -f "$1")
mode=${2:-}
scratch=$(mktemp -d)
trap 'kill "${first:-}" "${second:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
options=(--flow modern --data-dir "$scratch/data" --host "$scratch/host.json")
echo '{}' >"$scratch/host.json"
said='patience: Patience is already running with this data folder.'
export SDL_AUDIODRIVER=dummy

"$build/bin/patience" "${options[@]}" &
first=$!
game=$(printf '0x%x' "$(timeout 60 xdotool search --sync --onlyvisible --name '^Patience$')")

if [ "$mode" = --no-box ]; then
  box_font='-*-*-medium-r-normal--*-120-*-*-*-*-*-*'
  if [ -n "$(xlsfonts -fn "$box_font" 2>/dev/null)" ]; then
    echo "the X server has a core font for a box: start it with -fp built-ins"
    exit 1
  fi
  # The search path holds only a notify-send that writes down its arguments and then, as one may
  # that waits for a notification service, does not end until the test does: the game must not
  # wait for it.
  mkdir "$scratch/bin"
  printf '#!/bin/sh
exec </dev/null >/dev/null 2>&1
printf "[%%s]" "$@" >"%s/notice.new" && /bin/mv "%s/notice.new" "%s/notice"
while [ -d "%s" ]; do /bin/sleep 0.1; done
' "$scratch" "$scratch" "$scratch" "$scratch" >"$scratch/bin/notify-send"
  chmod +x "$scratch/bin/notify-send"
  status=0
  timeout 30 env PATH="$scratch/bin" "$build/bin/patience" "${options[@]}" 2>"$scratch/said" || status=$?
  cat "$scratch/said"
  [ "$status" = 1 ] || { echo "the second copy ended with $status"; exit 1; }
  grep -qx "$said" "$scratch/said"
  grep -q '^\[warning\] Could not show a box that says "Patience is already running with this data folder.": .' \
    "$scratch/said" || { echo "the log does not say why there was no box"; exit 1; }
  for _ in $(seq 100); do [ ! -e "$scratch/notice" ] || break; sleep 0.1; done
  [ -e "$scratch/notice" ] || { echo "the second copy sent no notification"; exit 1; }
  echo "notified: $(cat "$scratch/notice")"
  [ "$(cat "$scratch/notice")" = '[--app-name=Patience][--][Patience][Patience is already running with this data folder.]' ]

  # Without notify-send too, the log says so, and the second copy still ends with the same words.
  status=0
  timeout 30 env PATH="$scratch/none" "$build/bin/patience" "${options[@]}" 2>"$scratch/said" || status=$?
  cat "$scratch/said"
  [ "$status" = 1 ] || { echo "without notify-send the second copy ended with $status"; exit 1; }
  grep -qx "$said" "$scratch/said"
  grep -qx '\[warning\] Could not start notify-send either' "$scratch/said"
  kill -0 "$first" # the first plays on
  exit 0
fi

"$build/bin/patience" "${options[@]}" 2>"$scratch/said" &
second=$!
# Any other window of that title is the box.
box() {
  xwininfo -root -children | grep -F '"Patience"' | grep -v "$game" | grep -o '0x[0-9a-f]*' | head -n 1 || true
}
for _ in $(seq 300); do [ -z "$(box)" ] && kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
[ -n "$(box)" ] || { echo "the second copy showed no box"; cat "$scratch/said"; exit 1; }
kill -0 "$second" # it waits for the player to read the box

# As a person does: the box has the keyboard, and Return is pressed on it. Whichever box it is, one
# drawn with X core fonts or zenity's, takes a real key press; one sent to a window it may ignore.
timeout 10 xdotool windowfocus --sync "$(box)"
xdotool key Return
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$second" 2>/dev/null || { echo "the box did not close"; exit 1; }
status=0
wait "$second" || status=$?
second=
cat "$scratch/said"
[ "$status" = 1 ]
grep -qx "$said" "$scratch/said"
kill -0 "$first" # the first plays on
