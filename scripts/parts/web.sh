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
# Every engine runs, even after one has failed, so that one run tells all.
# The suite includes the replays of plays (replay.test.mjs) on the test page
# the build makes beside the site, against the core's frames from the Node
# build of play_oracle: about a minute in each engine.
# The random-input test runs in each for 20 s: a minute in all, as before in
# one (`scripts/test monkey SECONDS` runs it longer, alone).
drelot_failed_engines=()
for engine in chromium firefox webkit; do
    echo "--- the browser suite in $engine"
    (cd tests/web && DRELOT_ENGINE=$engine DRELOT_MONKEY_SECONDS=${DRELOT_MONKEY_SECONDS:-20} node --test) ||
        drelot_failed_engines+=("$engine")
done
if [ ${#drelot_failed_engines[@]} -gt 0 ]; then
    echo "the browser suite failed in: ${drelot_failed_engines[*]}" >&2
    return 1
fi
