#!/usr/bin/env bash
# Takes the user guide's pictures of the real editor and writes them into
# docs/guide/images/. The editor runs under its own Xvfb display at
# 1400x900, with a fresh settings folder and home, and is driven with xdotool.
#
# Usage: docs/guide/make-screenshots.sh [shot...]
#   shots: first-start                                          (before any document)
#          main-window toolbar file-menu size-box palettes     (the window)
#          typing-dialog typed-words show-changeables selection-handles
#          guide-lines export-quality                           (the page)
#   With no shot named, every shot is taken. Then rebuild the guide:
#   cmake --build build --target help_pdf
# Environment: BUILD_DIR (default build), SHOT_DISPLAY (default 21).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
images="$root/docs/guide/images"
build="${BUILD_DIR:-$root/build}"
display=":${SHOT_DISPLAY:-21}"
all_shots=(first-start main-window toolbar file-menu size-box palettes
           typing-dialog typed-words show-changeables selection-handles guide-lines export-quality)
shots=("$@")
((${#shots[@]})) || shots=("${all_shots[@]}")

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install -y --no-install-recommends xvfb xdotool imagemagick" >&2; exit 1; }
done
cmake --build "$build" -j 4 --target varselind glyph_metafiles

work=$(mktemp -d)
xvfb_pid=""
editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "Xvfb did not start on $display" >&2; exit 1; }

# A known settings file: the default look, the page as large as the window.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Varselind"
cat >"$XDG_CONFIG_HOME/Varselind/Varselind.ini" <<'INI'
[Workspace]
ApplicationLook=210
INI
unset QT_QPA_PLATFORM

# Waits until a visible window whose title matches appears; prints its id.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window named '$1' appeared" >&2; exit 1; }
  echo "$id"
}

settle() { sleep "${1:-0.6}"; }

# press WINDOW KEY...: gives the window the keyboard focus (there is no window
# manager to do it), then presses the keys.
press() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  shift
  xdotool key "$@"
}

# shot NAME [GEOMETRY]: the screen, or the part WxH+X+Y of it.
shot() {
  local crop=()
  [ -n "${2:-}" ] && crop=(-crop "$2" +repage)
  import -window root "${crop[@]}" "$images/$1.png"
  echo "took $1"
}

wanted() { local s; for s in "${shots[@]}"; do [ "$s" = "$1" ] && return 0; done; return 1; }

start_editor() {
  (cd "$build" && exec ./app/varselind) >"$work/editor.log" 2>&1 &
  editor_pid=$!
  main=$(wait_window "^Varselind")
  xdotool windowmove "$main" 0 0 windowsize "$main" 1400 900
  settle 1
}

# A new document through the File menu: its first item.
new_document() {
  press "$main" alt+f; settle
  xdotool key Return
  settle 1
}

# Places of the window's parts at 1400x900 with the default look and layout.
toolbar_area="1400x62+0+0"
palette_area="1400x76+0+824"
size_box_at="296 40"
file_menu_area="190x250+0+0"
size_list_area="66x226+250+2"
page_point="900 300"         # where text is typed: its right end
word_point="860 290"         # on the typed word
quality_button_at="899 40"

mkdir -p "$images"
start_editor
# The settings are fresh, so this is a first start: no document yet.
wanted first-start && shot first-start
new_document

wanted main-window && shot main-window
wanted toolbar && shot toolbar "$toolbar_area"
wanted palettes && shot palettes "$palette_area"
if wanted file-menu; then
  press "$main" alt+f; settle
  shot file-menu "$file_menu_area"
  xdotool key Escape; settle
fi
if wanted size-box; then
  read -r x y <<<"$size_box_at"
  # The list opens with the chosen entry over the box: show it from the top.
  xdotool mousemove "$x" "$y" click 1; settle
  xdotool key Home Return; settle
  xdotool click 1; settle
  shot size-box "$size_list_area"
  xdotool key End Up Return; settle
fi

# The page: typing and editing.
read -r px py <<<"$page_point"
read -r wx wy <<<"$word_point"
if wanted typing-dialog || wanted typed-words || wanted show-changeables || wanted selection-handles || wanted guide-lines; then
  xdotool mousemove "$px" "$py" click 3
  dialog=$(wait_window "متن خود")
  press "$dialog" Tab
  xdotool type --delay 150 "سلام دنیا"
  press "$dialog" Return
  xdotool type --delay 150 "خوشنویسی"
  settle
  wanted typing-dialog && shot typing-dialog
  press "$dialog" shift+Tab space
  settle 1
  wanted typed-words && shot typed-words
  if wanted show-changeables; then
    press "$main" alt+x; settle
    shot show-changeables
    press "$main" alt+x; settle
  fi
  if wanted selection-handles; then
    # A band from the empty page around both typed lines selects them.
    xdotool mousemove $((wx - 260)) $((wy - 110)) mousedown 1; settle
    xdotool mousemove $((wx - 100)) $((wy + 20)); settle
    xdotool mousemove $((wx + 60)) $((wy + 160)) mouseup 1; settle
    press "$main" ctrl+t; settle
    shot selection-handles
    press "$main" ctrl+d; settle
  fi
  if wanted guide-lines; then
    xdotool keydown alt mousemove 400 "$py" click 1 keyup alt; settle
    xdotool keydown alt mousemove 400 $((py + 120)) click 1 keyup alt; settle
    shot guide-lines
  fi
fi
if wanted export-quality; then
  read -r x y <<<"$quality_button_at"
  xdotool mousemove "$x" "$y" click 1
  quality=$(wait_window "تنظیم کیفیت")
  settle
  shot export-quality
  press "$quality" Escape
fi
