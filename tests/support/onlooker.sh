# shellcheck shell=bash
# Sourced by a script that handles a real window. It starts the program $1, which has an Onlooker, on a new data folder.
home=$(mktemp -d)
exec {shown}< <(exec "$1" --home "$home" --size 540x960)
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# await KIND PATH: leaves in $news the rest of the next line about an object whose path ends so.
await() {
    local kind path
    while read -r -t 120 kind path news <&"$shown"; do
        if [[ $kind == "$1" && $path == */"$2" ]]; then
            return
        fi
    done
    fail "nothing was heard of the $1 $2"
}

# expect_text PATH TEXT: the next text of that object is this one.
expect_text() {
    await text "$1"
    [[ $news == "$2" ]] || fail "expected \"$2\" on $1, but it says \"$news\""
}

# await_button PATH: leaves its place in $x and $y.
await_button() {
    await button "$1"
    read -r x y <<<"$news"
}

tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

quit_game() {
    kill -TERM "$game"
    wait "$game"
    game=
}
