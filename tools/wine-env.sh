# Sourced by the scripts that run Windows programs under Wine, from the checkout's root:
#   source tools/wine-env.sh SCRATCH
# sets up a Wine of their own in SCRATCH/prefix (64-bit, quiet, no Mono or Gecko install
# dialogs, the Windows-1252 code page), names the 64-bit loader and server as $wine and
# $wineserver, and gives boot_wine and winpath.
export WINEPREFIX="$1/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine picks the Windows locale, and so the ANSI code page (1252), from these.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The 64-bit loader itself, as Debian's "wine" script asks for the 32-bit one first.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Starts the prefix's server, which stays for every program run after it, and makes the prefix.
# A server started without a display never shows a window afterwards: set DISPLAY first where
# windows are to be seen.
boot_wine() {
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p
    "$wine" wineboot --init >/dev/null 2>&1
}

# The Windows name of a Unix path (Wine's drive Z: is the Unix root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }
