#!/usr/bin/env bash
# Installs the game from a finished build into a scratch home folder, starts it from another
# folder, and uninstalls it again: install puts exactly what its manifest lists, the launcher finds
# the installed content, uninstall leaves the home as it was, and the player's saves are never
# touched.
#
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$scratch/home
unset XDG_DATA_HOME
player=$HOME/.local/share/herobase
mkdir -p "$player" "$HOME/.local/bin"
echo '{"level": 3}' >"$player/prefs.json"
echo 'old save' >"$player/inventory.dat"
# Someone else's program on the path stays where it is.
echo '#!/bin/sh' >"$HOME/.local/bin/other-tool"
listing() { (cd "$HOME" && find . | LC_ALL=C sort); }
player_sums() { (cd "$player" && find . -type f -exec md5sum {} + | LC_ALL=C sort); }
before=$(listing)
player_before=$(player_sums)

play() { "$source_dir/play" "$@"; }
play install --build-dir "$build_dir" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "install failed"; }

launcher=$HOME/.local/bin/herobase
entry=$HOME/.local/share/applications/herobase.desktop
icon=$HOME/.local/share/icons/hicolor/128x128/apps/herobase.png
manifest=$HOME/.local/lib/herobase/installed-files.txt
[[ -x $launcher ]] || fail "no launcher at $launcher"
[[ -f $entry ]] || fail "no menu entry at $entry"
desktop-file-validate "$entry" || fail "the menu entry does not validate"
grep -qx "Exec=\"$launcher\"" "$entry" || fail "the menu entry does not start the launcher"
[[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is not a PNG"
[[ -f $HOME/.local/lib/herobase/data/database.json ]] || fail "the game's content is not installed"

# The manifest names every file and folder that install added, and nothing else.
added=$(comm -13 <(echo "$before") <(listing) | sed "s|^\./|$HOME/|")
listed=$(sed 's|/$||' "$manifest" | LC_ALL=C sort)
[[ $added == "$listed" ]] || { diff <(echo "$added") <(echo "$listed") >&2 || true; fail "the manifest differs from what install added"; }

# Started from another folder, the installed game finds its content and runs.
mkdir -p "$scratch/elsewhere"
(cd "$scratch/elsewhere" && "$launcher" --headless --seconds 5 --data-dir "$scratch/run") >"$scratch/run.log" 2>&1 \
    || { cat "$scratch/run.log"; fail "the installed game did not run"; }
grep -q "scene Game loaded" "$scratch/run.log" || fail "the installed game did not load its scene"
# It reads the installed copy, not the source tree: without the installed database it cannot start.
mv "$HOME/.local/lib/herobase/data/database.json" "$scratch/database.json"
if (cd "$scratch/elsewhere" && "$launcher" --headless --seconds 1 --data-dir "$scratch/run") >"$scratch/broken.log" 2>&1; then
    fail "the game started without its installed database: the launcher does not point it at the install"
fi
mv "$scratch/database.json" "$HOME/.local/lib/herobase/data/database.json"

# Installing again replaces the install; the manifest still lists it exactly.
play install --build-dir "$build_dir" >"$scratch/again.log" 2>&1 || { cat "$scratch/again.log"; fail "a second install failed"; }
[[ $(sed 's|/$||' "$manifest" | LC_ALL=C sort) == "$listed" ]] || fail "a second install changed the manifest"

play uninstall >"$scratch/uninstall.log" 2>&1 || { cat "$scratch/uninstall.log"; fail "uninstall failed"; }
after=$(listing)
[[ $after == "$before" ]] || { diff <(echo "$before") <(echo "$after") >&2 || true; fail "uninstall did not leave the home as it was"; }
[[ $(player_sums) == "$player_before" ]] || fail "the player's data folder changed"
if play uninstall >/dev/null 2>&1; then fail "uninstall with nothing installed succeeded"; fi
echo "install and uninstall: ok"
