#!/usr/bin/env bash
# Installs the Debian packages that the named groups need, when any is missing:
#   bash tools/install-deps.sh core [more groups...]
# Each group is a list in tools/packages/GROUP.txt, one package a line.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

missing=()
for group in "$@"; do
    while read -r package; do
        [[ -z "$package" || "$package" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done < "$here/packages/$group.txt"
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [[ $(id -u) -ne 0 ]]; then sudo=sudo; else sudo=; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
