#!/usr/bin/env bash
# Installs what is missing, builds the window program brimsel and starts it inside a small
# sample collection, build/release/sample/Musica (its folder dialog opens there). Without a
# display it says what to do instead, and shows the same work with the command line
# brimsel-index. The sample is made afresh at each run and stays afterwards, for a second look.
set -euo pipefail
cd "$(dirname "$0")/.."
# The core group holds scdoc, which the manual pages are written with, the gui group Qt: the
# window and the manual pages are asked for by name, so that a build folder configured before
# either was installed builds them now, and "cmake --install" after this script installs them.
bash tools/install-deps.sh core gui
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF \
    -DBRIMSEL_GUI=ON -DBRIMSEL_MAN=ON
# Everything the install rules name (the manual pages, the icons) as well as the two programs,
# so that "cmake --install build/release" afterwards finds all it installs.
cmake --build build/release
root="$PWD"

sample="$root/build/release/sample"
rm -rf "$sample"
mkdir -p "$sample/Musica/Verdi - Aida"/{CD1,CD2,CD3} \
         "$sample/Musica/Paolo Conte - Azzurro" \
         "$sample/Musica/Mina - Studio Uno"/{cd1,Cd2} \
         "$sample/Musica/Èlite Jazz Band/CD1" \
         "$sample/Musica/.cache"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<'TEXT'
No display here: brimsel is a window and needs a desktop to show on.
  - On a Linux desktop, run this command from a terminal there.
  - Over SSH, connect with "ssh -X" (X forwarding) and run it again.
  - With no screen at all, "xvfb-run -a build/release/app/brimsel" starts it on a virtual
    one that nobody sees; "bash tools/screenshots.sh" photographs its windows into docs/.
The command line needs no display; here it builds the sample collection's index:
TEXT
    echo "Raccolta di esempio in $sample/Musica (resta lì dopo l'uscita)"
    build/release/cli/brimsel-index --title "Classici italiani" "$sample/Musica"
    build/release/cli/brimsel-index --list "$sample/Musica/ALBUMS.INF"
    exit 0
fi

echo "Raccolta di esempio in $sample/Musica (resta lì dopo la chiusura di brimsel)"
cd "$sample/Musica"
"$root/build/release/app/brimsel"
