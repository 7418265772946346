# New random plays, replayed on every host and engine for
# DRELOT_REPLAY_SECONDS (`scripts/test replay 600`; 600 by default): the Qt
# program at one and two device pixels a game pixel, the Windows program
# under Wine at 96 and 144 DPI, and the test page in Chromium, Firefox and
# WebKit (each at the ratios it can set), every frame compared with the
# core's. A play that differs anywhere is cut to the steps up to the first
# that differs, replayed so again, and printed as a play file to replay by
# hand. The default part replays a few fixed seeds; this one new ones.
drelot_install_missing "${drelot_test_packages[@]}" \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 "${drelot_web_packages[@]}"
command -v npm >/dev/null || drelot_install_missing npm
export NODE_PATH=/usr/share/nodejs
replay_seconds=${DRELOT_REPLAY_SECONDS:-600}
replay_steps=${DRELOT_REPLAY_STEPS:-80}

cmake --preset default
cmake --build --preset default --target play_replay play_random
cmake --preset windows
cmake --build --preset windows --target dreloT_replay
[ -f build/windows/wineprefix/.drelot-ready ] || DISPLAY= build/windows/wine-run wineboot --init >/dev/null 2>&1
cmake --preset windows-e2e
cmake --build --preset windows-e2e --target play_replay
cmake --preset web
cmake --build --preset web
(cd tests/web && npm ci --no-audit --no-fund)

replay_out=build/replay/$(date -u +%Y%m%d-%H%M%S)
mkdir -p "$replay_out"
replay_hosts=(qt@96 qt@144 wine@96 wine@144 chromium firefox webkit)

# Replays one play on one host; its output goes to LOG.
replay_on() {
    local host=$1 play=$2 log=$3 pictures=$replay_out/pictures/${host}
    mkdir -p "$pictures"
    case "$host" in
    qt@*) build/default/tests/replay/play_replay --dpi "${host#qt@}" --pictures "$pictures" "$play" ;;
    wine@*) build/windows-e2e/tests/replay/play_replay --dpi "${host#wine@}" --pictures "$pictures" "$play" ;;
    *) (cd tests/web && DRELOT_ENGINE=$host DRELOT_REPLAY=$(realpath "../../$play") \
            node --test --test-reporter=tap replay.test.mjs) ;;
    esac >"$log" 2>&1
}

replay_seed=${DRELOT_REPLAY_FIRST_SEED:-$(( $(date +%s) % 1000000 ))}
replay_first=$replay_seed
replay_plays=0
replay_step_total=0
replay_failed=()
replay_deadline=$((SECONDS + replay_seconds))
while ((SECONDS < replay_deadline)); do
    play=$replay_out/random-$replay_seed.play
    build/default/tests/plays/play_random "$replay_seed" "$replay_steps" >"$play"
    made=$(grep -cvE '^(#|seed |expect |$)' "$play" || true)
    replay_plays=$((replay_plays + 1))
    replay_step_total=$((replay_step_total + made))
    for host in "${replay_hosts[@]}"; do
        log=$replay_out/random-$replay_seed.$host.log
        replay_on "$host" "$play" "$log" && continue
        # The first step that differs, as the replayer names it.
        line=$(grep -oE 'line [0-9]+' "$log" | head -1 | cut -d' ' -f2 || true)
        echo "--- seed $replay_seed differs on $host ($log):"
        # A failure may name none of these (a browser that stopped answering).
        grep -E 'differ|line [0-9]+|picture|error' "$log" | head -8 || true
        if [ -n "$line" ]; then
            cut=$replay_out/random-$replay_seed.$host.to-line-$line.play
            head -n "$line" "$play" >"$cut"
            if replay_on "$host" "$cut" "$cut.log"; then
                echo "    its steps up to line $line pass alone: the whole play is the shortest that fails"
                cut=$play
            fi
        else
            cut=$play
        fi
        echo "    the shortest failing play ($cut):"
        sed 's/^/    | /' "$cut"
        replay_failed+=("seed $replay_seed on $host")
    done
    replay_seed=$((replay_seed + 1))
done

echo "=== replayed $replay_plays plays of $replay_steps steps (seeds $replay_first to $((replay_seed - 1)), $replay_step_total steps made) on ${replay_hosts[*]}; plays and logs in $replay_out"
if [ ${#replay_failed[@]} -gt 0 ]; then
    echo "scripts/test: replays differed: ${replay_failed[*]}" >&2
    exit 1
fi
echo "=== every frame the same as the core's"
