# The random-input tests alone, one for each host, each running for
# DRELOT_MONKEY_SECONDS (`scripts/test monkey 600`; 60 by default): the Qt
# program of the asan build, the Windows program under Wine, and the browser
# build in Chromium, Firefox and WebKit. The asan and windows parts run the
# same tests for 60 s among their others, the web part for 20 s in each
# engine. All run even when one fails.
drelot_install_missing "${drelot_test_packages[@]}" "${drelot_clang_packages[@]}" \
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64 "${drelot_web_packages[@]}"
command -v npm >/dev/null || drelot_install_missing npm
export NODE_PATH=/usr/share/nodejs
export DRELOT_MONKEY_SECONDS=${DRELOT_MONKEY_SECONDS:-60}
monkey_failed=()
cmake --preset asan
cmake --build --preset asan --target dreloT e2e_tests
ctest --preset asan -L monkey --no-tests=error || monkey_failed+=(asan)
cmake --preset windows
cmake --build --preset windows --target dreloT
# The build's Wine prefix, made once here (it takes a while) rather than by
# the test's first start of the game.
[ -f build/windows/wineprefix/.drelot-ready ] || DISPLAY= build/windows/wine-run wineboot --init >/dev/null 2>&1
cmake --preset windows-e2e
cmake --build --preset windows-e2e
ctest --preset windows-e2e -L monkey --no-tests=error || monkey_failed+=(windows)
cmake --preset web
cmake --build --preset web --target dreloT_site picture_reader
(cd tests/web && npm ci --no-audit --no-fund) || monkey_failed+=(web)
for engine in chromium firefox webkit; do
    (cd tests/web && DRELOT_ENGINE=$engine node --test monkey.test.mjs) || monkey_failed+=("web in $engine")
done
if [ ${#monkey_failed[@]} -gt 0 ]; then
    echo "scripts/test: the random-input tests failed for: ${monkey_failed[*]}" >&2
    exit 1
fi
