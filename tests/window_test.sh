#!/usr/bin/env bash
# Installs the game, starts it in a real window, deals a row with the real mouse, ends it with a
# signal, and finds that move in the stored game.    usage: xvfb-run window_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1") # it is used after leaving the working folder
scratch=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
options=(--flow modern --data-dir "$scratch/data" --host "$scratch/host.json")
echo '{}' >"$scratch/host.json"

# Asks the lab about the table that a launch on the same data would show.
table() {
  printf '%s\n' '{"do":"launch"}' '{"do":"wait","seconds":6}' '{"do":"look"}' |
    "$build/bin/patience-lab" drive "${options[@]}" | tail -n 1 | grep -oP "$1"
}
stock_cards() { table '"stock":\{.*?\}\]\}' | grep -o '"card"' | wc -l; }

stock_at=$(table '"stock":\{"at":\[\K[0-9]+,[0-9]+')
[ "$(stock_cards)" = 50 ]

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
# With its assets installed the game reads those, not the source folder's; a menu needs the rest.
for file in share/patience/assets/ share/patience/assets/pages/privacy.html \
  share/patience/assets/pages/privacy.de.html \
  share/applications/patience.desktop share/metainfo/org.example.patience.metainfo.xml \
  share/icons/hicolor/scalable/apps/patience.svg; do
  [ -e "$scratch/prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
cd /
SDL_AUDIODRIVER=dummy "$scratch/prefix/bin/patience" "${options[@]}" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Patience$')

# A click does nothing until the opening deal is over, however long this machine takes for that.
for _ in $(seq 60); do
  sleep 1
  xdotool mousemove --window "$window" "${stock_at%,*}" "${stock_at#*,}" click 1
  ! grep -qs SaveSpider "$scratch"/data/preferences.db* || break
done

kill -TERM "$game"
wait "$game"
left=$(stock_cards)
echo "cards left in the stock: $left"
[ "$left" -gt 0 ] && [ "$left" -lt 50 ]
