#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary prefix and checks that the program, its
# desktop entry (which takes a folder) and its icon at every size land in their freedesktop places,
# and that the entry is valid.
#   bash tests/app/desktop_install_check.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: desktop_install_check.sh BUILD_DIR}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "desktop_install_check: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
[[ -x "$prefix/bin/brimsel" ]] || fail "bin/brimsel is missing"
entry="$prefix/share/applications/brimsel.desktop"
[[ -f "$entry" ]] || fail "share/applications/brimsel.desktop is missing"
for size in 16 32 48 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/brimsel.png"
    [[ -f "$icon" ]] || fail "the ${size}x${size} icon is missing"
    [[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" == 89504e470d0a1a0a ]] || fail "the ${size}x${size} icon is no PNG"
    [[ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')" == "$size $size" ]] ||
        fail "the ${size}x${size} icon is of another size"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/brimsel.svg" || fail "the scalable icon is missing"

for line in "Type=Application" "Exec=brimsel %f" "MimeType=inode/directory;" "Icon=brimsel" "Name=Brimsel" "StartupWMClass=Brimsel v1.0"; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks \"$line\""
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
echo "desktop_install_check: passed"
