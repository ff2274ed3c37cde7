#!/usr/bin/env bash
# Changes the language in a real window, and back. The chooser opens again over the new deal, whose
# cards fly behind it, so the window redraws it in parts; each of those frames must still show the
# rounded corner of its first group title whole.    usage: xvfb-run window_redraw_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
options=(--flow modern --data-dir "$scratch/data" --host "$scratch/host.json" --size 640x1066)
echo '{}' >"$scratch/host.json"

# Where the lab finds a button after these taps, on a launch of its own.
button_at() {
  local button=$1 taps="" request
  shift
  for request in "$@"; do taps+="{\"do\":\"tap\",\"button\":\"$request\"}"$'\n{"do":"wait","seconds":4}\n'; done
  printf '%s\n%s\n%s\n' '{"do":"launch"}' '{"do":"wait","seconds":6}' "$taps"'{"do":"look"}' |
    "$build/bin/patience-lab" drive --data-dir "$scratch/lab" --size 640x1066 | tail -n 1 |
    grep -oP "\"name\":\"$button\",[^}]*\"at\":\[\K[0-9]+ ?,[0-9]+" | head -n 1 | tr -d ' '
  rm -rf "$scratch/lab"
}
settings=$(button_at Settings)
language=$(button_at Language Settings)
german=$(button_at German Settings Language)
ok=$(button_at OK Settings Language)
english=$(button_at English Settings Language German OK) # in the chooser that opens again

SDL_AUDIODRIVER=dummy "$build/bin/patience" "${options[@]}" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Patience$')
click() { xdotool mousemove --window "$window" "${1%,*}" "${1#*,}" click 1; }
sleep 6
click "$settings"
sleep 1.5
click "$language"
# The blue, green and red of a pixel of a window picture, as hex.
pixel() {
  local field=(0)
  read -r -a field <<<"$(od -An -tu4 --endian=big -N 80 "$1" | tr "\n" " ")"
  local header=${field[0]} line=${field[12]} colours=${field[19]}
  od -An -tx1 -j $((header + colours * 12 + $3 * line + $2 * 4)) -N 3 "$1" | tr -d ' \n'
}
# At this size the title "Current language" lies across y 225 to 265, from x 72 to 568, with
# corners of 12: a point 5 pixels in from its top right corner is on it.
title=dfecf1 # the kit's shade of paper
frames=0
# Takes frames until one shows the chooser (yes) or one no longer does (no): a loaded
# machine takes its time, and the taps must meet the chooser that opened again.
frames_until() {
  local want=$1 picture shows
  for _ in $(seq 1 600); do
    frames=$((frames + 1))
    picture="$scratch/$(printf %05d $frames).xwd"
    xwd -id "$window" -silent >"$picture"
    shows=no
    [ "$(pixel "$picture" 300 245)" = "$title" ] && shows=yes
    [ "$shows" = "$want" ] && return 0
  done
  echo "the chooser never came to show: $want"
  exit 1
}
frames_until yes
# Each time, the chooser opens again over a new deal: its frames, once the old one has gone.
for choice in "$german" "$english"; do
  sleep 0.8
  click "$choice"
  sleep 0.8
  click "$ok"
  frames_until no
  frames_until yes
  for _ in $(seq 1 150); do
    frames=$((frames + 1))
    xwd -id "$window" -silent >"$scratch/$(printf %05d $frames).xwd"
  done
done

shown=0
for picture in "$scratch"/*.xwd; do
  [ "$(pixel "$picture" 300 245)" = "$title" ] || continue
  shown=$((shown + 1))
  corner=$(pixel "$picture" 563 230)
  [ "$corner" = "$title" ] || { echo "$(basename "$picture"): the corner shows $corner"; exit 1; }
done
echo "frames with the title: $shown"
[ "$shown" -gt 200 ]
