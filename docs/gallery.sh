#!/usr/bin/env bash
# Renders every screen of the game in Chinese and English with `tycoon screenshot`, the
# tutorial's first steps as the real window draws them (docs/tutorial-window.sh), and the
# main screen in other shapes (tall and short phones, a tablet, a wide and a short window),
# into docs/gallery/, with an index page (docs/gallery/README.md).
# Usage: docs/gallery.sh [TYCOON_BINARY]   (default: builds and uses the Release binary)
set -euo pipefail
cd "$(dirname "$0")/.."

tycoon=${1:-}
if [[ -z $tycoon ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release --target tycoon >/dev/null
  tycoon=build/release/src/tycoon
fi
out=docs/gallery
mkdir -p "$out"
rm -f "$out"/*.png

# A game some hours in: five businesses of each map running, two with managers, a few
# boosters' worth of dia and gold, every feature introduced, the day's gift already seen.
state=(
  --set PlayerMoney0=48250000000000 --set PlayerMoney1=913000000
  --set-int business0=75 --set-int business1=52 --set-int business2=40 --set-int business3=27 --set-int business4=10
  --set-int business0id0=1 --set-int business1id0=1
  --set-int business10=60 --set-int business11=35 --set-int business12=20 --set-int business13=8
  --set-int business10id0=1
  --set-int PlayerDia=260 --set-int PlayerGold=34 --set-int PlayerMoneyBox=3
  --set-int SignPanelPopPointer=0
)
for step in $(seq 0 20); do state+=(--set-int "GuideStepSituation$step=1"); done
for flag in Task Double UFO Rocket TurnTable Gold Angel Theme Achievement; do
  state+=(--set-int "${flag}ButtonUnlock=1")
done
# Away for three hours before the picture's moment (the screenshot clock reads 2026-03-01 12:00).
away=(--set-int GatherNameStrnowyear=2026 --set-int GatherNameStrnowmonth=3 --set-int GatherNameStrnowday=1
  --set-int GatherNameStrnowhour=9 --set-int GatherNameStrnowminute=0 --set-int GatherNameStrnowsecond=0)

# name | caption | arguments after the state
screens=(
  "main|The modern city|"
  "main-ancient|Ancient life|--theme 1"
  "tap|A tapped cycle pays: the pop-up and the coins on their way|--set-int business0id0=0 --click main/list/0/business/0/tap --after 1.08"
  "unlock|A business unlocked|--set-int business1=0 --set-int business1id0=0 --click main/list/0/business/1/unlock --after 0.12"
  "milestone|A milestone reached|--set-int business0=24 --click main/list/0/business/0/levelUp --after 0.3"
  "gold-buff|The gold buff offers|--click main/boostBar/goldBuff"
  "menu|The menu|--click main/bottom/menu"
  "managers|Managers|--click main/bottom/manager"
  "upgrades|Upgrades|--click main/bottom/upgrade"
  "angels|Angel investors|--set-int ReviveTimes0=1 --click main/bottom/angel"
  "maps|Switching maps|--click main/bottom/theme"
  "tasks|Tasks|--click main/bottom/task"
  "gift|The seven-day gift|--click main/side/gift"
  "wheel|The prize wheel|--click main/side/turntable"
  "time-tools|Time tools|--click main/side/timeTools"
  "rocket|The rocket|--click main/boostBar/rocket"
  "double|Double profit|--click main/boostBar/double"
  "money-box|Money boxes, when none are left|--set-int PlayerMoneyBox=0 --click main/counters/moneyBoxChip"
  "boost|Profit boosts|--click main/bottom/menu --click main/menu/card/boost"
  "exchange|The gold exchange|--click main/bottom/menu --click main/menu/card/exchange"
  "achievements|Achievements|--click main/bottom/menu --click main/menu/card/achievement"
  "career|Career|--click main/bottom/menu --click main/menu/card/career"
  "rate|The rate prompt|--click main/bottom/menu --click main/menu/card/rate"
  "settings|Settings|--click main/bottom/menu --click main/menu/card/settings"
  "settings-stats|Statistics|--set-int StatPlayedSeconds=12345 --set-int StatTaps=842 --set StatCashEarned0=48250000000000 --set StatCashEarned1=913000000 --set StatBestIncome=2150000 --set-int StatManagersBought=3 --set-int StatUpgradesBought=5 --set-int StatVideosWatched=4 --set-int StatLongestAbsence=10800 --click main/bottom/menu --click main/menu/card/settings --click settings/stats"
  "settings-export|The save as a code|--click main/bottom/menu --click main/menu/card/settings --click settings/export"
  "settings-import|Importing a save code: what it holds, before it replaces the save|--click main/bottom/menu --click main/menu/card/settings --click settings/export --click settings/code/card/ok --click settings/import"
  "settings-import-refused|Import with no save code on the clipboard: refused, the save untouched|--click main/bottom/menu --click main/menu/card/settings --click settings/import"
  "notation-scientific|Scientific notation|--set-int SettingNotation=1"
  "notation-engineering|Engineering notation|--set-int SettingNotation=2 --click main/bottom/upgrade"
  "offline|Offline earnings|@away"
  "tutorial|The tutorial's first step|@fresh"
)
shapes=(720x1280 600x800 1080x2340 1280x720 1246x430)

index=$out/README.md
{
  echo "# Gallery"
  echo
  echo "Every screen in Chinese and English at 540×960, made by \`docs/gallery.sh\` with"
  echo "\`tycoon screenshot\`; the main screen also in the other shapes of phones and tablets and in a wide and a short window."
  echo
} >"$index"

# Renders one picture; false (and no picture) when a control on the way is not there.
render() {
  local file=$1
  shift
  local log
  if ! log=$("$tycoon" screenshot "$out/$file" "$@" 2>&1); then
    echo "$log" >&2
    return 1
  fi
  if grep -q "warning: --click" <<<"$log"; then
    rm -f "$out/$file"
    return 1
  fi
}

for entry in "${screens[@]}"; do
  IFS='|' read -r name caption args <<<"$entry"
  base=("${state[@]}")
  case $args in
    @away) base+=("${away[@]}" --set-int business1id0=1) args= ;;
    @fresh) base=() args= ;;
  esac
  read -r -a extra <<<"$args"
  shown=()
  for lang in zh en; do
    if render "$name-$lang.png" --language "$lang" "${base[@]}" "${extra[@]}"; then shown+=("$name-$lang.png"); fi
  done
  if ((${#shown[@]} == 0)); then
    echo "gallery: $name is not in this build, left out" >&2
    continue
  fi
  {
    echo "## $caption"
    echo
    for f in "${shown[@]}"; do printf '<img src="%s" width="270"> ' "$f"; done
    echo
    echo
  } >>"$index"
done

# The tutorial's first steps as the real window draws them, where a display server can be run.
if docs/tutorial-window.sh "$tycoon" "$out" >&2; then
  cat "$out/tutorial.md" >>"$index"
else
  echo "gallery: the tutorial's window pictures are left out (docs/tutorial-window.sh failed)" >&2
  rm -f "$out"/tutorial-[0-9]*-*.png
fi
rm -f "$out/tutorial.md"

{
  echo "## The main screen in other shapes"
  echo
} >>"$index"
for size in "${shapes[@]}"; do
  printf '%s\n\n' "$size" >>"$index"
  for lang in zh en; do
    file="main-$size-$lang.png"
    render "$file" --size "$size" --language "$lang" "${state[@]}"
    # Windows wider than tall are shown at twice the width, so their text reads as in the others.
    width=270
    ((${size%x*} > ${size#*x})) && width=540
    printf '<img src="%s" width="%s"> ' "$file" "$width" >>"$index"
  done
  printf '\n\n' >>"$index"
done
echo "gallery: $(find "$out" -maxdepth 1 -name '*.png' | wc -l) pictures in $out"
