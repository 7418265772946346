# The browser build: the core's tests compiled with em++ and run under
# Node, then the site in headless Chromium through puppeteer-core (pinned in
# tests/web/package-lock.json, installed from the npm registry by npm ci).
drelot_install_missing "${drelot_web_packages[@]}"
command -v npm >/dev/null || drelot_install_missing npm
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build --preset web
ctest --preset web -j2
(cd tests/web && npm ci --no-audit --no-fund && node --test)
