#!/usr/bin/env bash
# Plays the tutorial's first steps in the real window under Xvfb, as a new player taps them,
# captures the window at each step and puts `tycoon screenshot` of the same state beside it.
# Prints how many pixels differ (what animates: the pointing hand, a cycle's bar, coins) and
# fails when more than 1 % of them do. The window's pictures go into OUT_DIR as
# tutorial-<n>-<lang>.png, with a gallery section in OUT_DIR/tutorial.md.
# Usage: docs/tutorial-window.sh [TYCOON_BINARY] [OUT_DIR]   (needs Xvfb, xdotool, ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/.."

tycoon=${1:-}
out=${2:-docs/gallery}
if [[ -z $tycoon ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target tycoon >/dev/null
  tycoon=build/release/src/tycoon
fi
tycoon=$(realpath "$tycoon")
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null || { echo "tutorial-window: $tool is missing" >&2; exit 2; }
done
mkdir -p "$out"
width=540 height=960

work=$(mktemp -d)
cleanup() {
  if [[ -n ${game_pid:-} ]]; then kill "$game_pid" 2>/dev/null || true; fi
  if [[ -n ${xvfb_pid:-} ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 121 160); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x1400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 0.5
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# Where the player taps, in the reference canvas (1080 wide) of a 9:16 window.
declare -A at=(
  [start]="540 1030"   # the welcome's Start button
  [stand]="140 600"    # the fast-food stand, lifted
  [levelUp]="494 714"  # its level-up, lifted
  [menu]="120 1816"    # the menu button, lifted
)
tap() {
  read -r x y <<<"${at[$1]}"
  xdotool mousemove --window "$wid" $((x * width / 1080)) $((y * width / 1080)) click 1
}

# name | caption | what the player does first | seconds to wait | the same state by path
steps=(
  "welcome|The welcome||0|"
  "first-step|Start: the stand is lifted above the dark layer|start|2|--click main/guide/0/bubble/ok"
  "first-tap|The first tap|stand|2.5|--click main/guide/0/bubble/ok --click main/guide/1/0/tap --after 2"
  "level-up|Enough for a level-up|stand stand stand stand stand|2|@cooked --after 1.5"
  "tap-again|Levelled up: tap the stand again|levelUp|2|@cooked --click main/guide/2/levelUp"
  "menu-step|The menu button, lifted|stand|2.5|@cooked --click main/guide/2/levelUp --click main/guide/3/0/tap --after 2"
  "menu|The menu opens|menu|2|@cooked --click main/guide/2/levelUp --click main/guide/3/0/tap --click main/guide/4/menu --after 1"
)
# The stand tapped every half second until the level-up is affordable (a cycle takes one).
cooked=(--click main/guide/0/bubble/ok)
for _ in $(seq 16); do cooked+=(--click main/guide/1/0/tap); done

index=$out/tutorial.md
{
  echo "## The tutorial's first steps, as the window draws them"
  echo
  echo "Captured from the real window under Xvfb by \`docs/tutorial-window.sh\`, tapped as a new"
  echo "player would; \`tycoon screenshot\` of the same state agrees within what animates."
  echo
} >"$index"

worst=0
for lang in zh en; do
  save=$work/save-$lang.db
  TYCOON_TIMING=1 "$tycoon" --save "$save" --size "${width}x${height}" --language "$lang" >"$work/log" 2>&1 &
  game_pid=$!
  for _ in $(seq 400); do
    grep -q "first frame" "$work/log" 2>/dev/null && break
    sleep 0.02
  done
  wid=$(xdotool search --sync --pid "$game_pid" | tail -1)
  sleep 1
  n=0
  for entry in "${steps[@]}"; do
    IFS='|' read -r name caption taps wait paths <<<"$entry"
    for t in $taps; do
      tap "$t"
      sleep 1.3
    done
    sleep "$wait"
    window=$out/tutorial-$n-$lang.png
    import -window "$wid" "$window"
    read -r -a args <<<"${paths/@cooked/}"
    [[ $paths == @cooked* ]] && args=("${cooked[@]}" "${args[@]}")
    "$tycoon" screenshot "$work/shot.png" --size "${width}x${height}" --language "$lang" "${args[@]}" >/dev/null 2>&1
    differ=$(compare -fuzz 1% -metric AE "$window" "$work/shot.png" null: 2>&1 || true)
    permille=$((differ * 1000 / (width * height)))
    printf 'tutorial-window: %-2s %-10s %6d pixels differ (%d.%d %%)\n' "$lang" "$name" "$differ" \
      $((permille / 10)) $((permille % 10))
    ((permille > worst)) && worst=$permille
    [[ $lang == zh ]] && echo "$caption" >"$work/caption-$n"
    n=$((n + 1))
  done
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
done

for ((i = 0; i < n; i++)); do
  {
    cat "$work/caption-$i"
    echo
    printf '<img src="tutorial-%d-zh.png" width="270"> <img src="tutorial-%d-en.png" width="270">\n\n' "$i" "$i"
  } >>"$index"
done
if ((worst > 10)); then
  echo "tutorial-window: the window and the screenshot differ in more than 1 % of the pixels" >&2
  exit 1
fi
