# The browser build: the core's tests compiled with em++ and run under
# Node, then the site's suite in three engines: Chromium and Firefox ESR
# through puppeteer-core, WebKit through WebKitWebDriver and
# selenium-webdriver (both clients pinned in tests/web/package-lock.json,
# installed from the npm registry by npm ci).
drelot_install_missing "${drelot_web_packages[@]}"
command -v npm >/dev/null || drelot_install_missing npm
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web
ctest --preset web -j2
(cd tests/web && npm ci --no-audit --no-fund)
# The three engines run side by side, each writing its own log, shown
# whole once all have ended: a suite waits on its browser far more than it
# works, so on two cores they take not much longer together than the
# slowest alone. Every engine runs to its end, even after another has
# failed, so that one run tells all.
# The random-input test runs in each for 20 s (`scripts/test monkey
# SECONDS` runs it longer, alone).
drelot_engines=(chromium firefox webkit)
drelot_engine_logs=$(mktemp -d)
drelot_engine_pids=()
for engine in "${drelot_engines[@]}"; do
    (cd tests/web && DRELOT_ENGINE=$engine DRELOT_MONKEY_SECONDS=${DRELOT_MONKEY_SECONDS:-20} node --test) \
        >"$drelot_engine_logs/$engine" 2>&1 &
    drelot_engine_pids+=($!)
done
drelot_failed_engines=()
for i in "${!drelot_engines[@]}"; do
    engine=${drelot_engines[$i]}
    wait "${drelot_engine_pids[$i]}" || drelot_failed_engines+=("$engine")
    echo "--- the browser suite in $engine"
    cat "$drelot_engine_logs/$engine"
done
rm -rf "$drelot_engine_logs"
if [ ${#drelot_failed_engines[@]} -gt 0 ]; then
    echo "the browser suite failed in: ${drelot_failed_engines[*]}" >&2
    return 1
fi
