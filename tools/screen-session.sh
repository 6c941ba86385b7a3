# Sourced by the scripts that take pictures of the windows, from the checkout's root:
#   sample_collection DIR   makes the small collection the pictures show: five albums, one of
#                           them on two discs
#   start_xvfb WORK         starts a virtual X server of 800 x 600 on a free display, sets
#                           DISPLAY and adds its pid to the array pids; its log is WORK/xvfb.log

sample_collection() {
    local album
    for album in "Bach - Variazioni Goldberg" "Beatles - Abbey Road" "Miles Davis - Kind of Blue" \
        "Verdi - La Traviata" "Vivaldi - Le quattro stagioni"; do
        mkdir -p "$1/$album"
    done
    mkdir -p "$1/Verdi - La Traviata/CD1" "$1/Verdi - La Traviata/CD2"
}

start_xvfb() {
    # The X server picks a free display and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [[ -s "$1/display" ]] && break; sleep 0.1; done
    [[ -s "$1/display" ]] || { echo "Xvfb did not start:" >&2; cat "$1/xvfb.log" >&2; return 1; }
    export DISPLAY=":$(cat "$1/display")"
}
