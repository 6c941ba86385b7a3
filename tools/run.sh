#!/usr/bin/env bash
# Installs what is missing, builds brimsel-index, makes a small sample collection in a
# temporary folder, builds its ALBUMS.INF and prints it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh core
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBRIMSEL_BENCH=OFF
cmake --build build/release --target brimsel-index

sample="$(mktemp -d)"
trap 'rm -rf "$sample"' EXIT
mkdir -p "$sample/Musica/Verdi - Aida"/{CD1,CD2,CD3} \
         "$sample/Musica/Paolo Conte - Azzurro" \
         "$sample/Musica/Mina - Studio Uno"/{cd1,Cd2} \
         "$sample/Musica/Èlite Jazz Band/CD1" \
         "$sample/Musica/.cache"
echo "Raccolta di esempio in $sample/Musica"
build/release/cli/brimsel-index --title "Classici italiani" "$sample/Musica"
build/release/cli/brimsel-index --list "$sample/Musica/ALBUMS.INF"
