# The release, built twice from the commit checked out: in two folders of
# different depth, at two times, in two time zones, locales and umasks, and
# without ccache, so that neither build reuses the other's work. Every file
# of the two must be the same byte for byte. Then what the browser site's
# HOSTING.txt promises is checked in the archive.
# unzip opens the site's archive below.
drelot_install_missing "${drelot_release_packages[@]}" unzip
checks=build/release-check
rm -rf "$checks"
mkdir -p "$checks"
checks=$(realpath "$checks")
for launcher in CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER; do unset "$launcher"; done
# Both of one commit, even if another is made meanwhile.
commit=$(git rev-parse HEAD)
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 scripts/release --commit "$commit" --work "$checks/a" --dist "$checks/a-dist")
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=POSIX LANG= scripts/release --commit "$commit" \
    --work "$checks/second/folder/b" --dist "$checks/b-dist")
# Each build ran under its own umask, which the folder it made shows.
for build in a:755 second/folder/b:700; do
    mode=$(stat -c %a "$checks/${build%:*}/src")
    [ "$mode" = "${build#*:}" ] ||
        { echo "FAIL: the build in ${build%:*} made its folders $mode, not ${build#*:}: its umask was not the check's" >&2; exit 1; }
done

differ=()
names=$(cd "$checks/a-dist" && ls)
if [ "$names" != "$(cd "$checks/b-dist" && ls)" ]; then
    echo "FAIL: the two releases hold different files:" >&2
    diff <(echo "$names") <(cd "$checks/b-dist" && ls) >&2 || true
    exit 1
fi
for name in $names; do
    cmp -s "$checks/a-dist/$name" "$checks/b-dist/$name" || differ+=("$name")
done
if [ ${#differ[@]} -gt 0 ]; then
    echo "FAIL: the two builds differ in: ${differ[*]}" >&2
    exit 1
fi
(cd "$checks/a-dist" && sha256sum --quiet -c SHA256SUMS)
[ "$(wc -l <"$checks/a-dist/SHA256SUMS")" -eq 4 ] || { echo "FAIL: SHA256SUMS does not name four files" >&2; exit 1; }
echo "the two releases are the same: $names"

# The site as HOSTING.txt describes it: its own policy in the page, no
# cookie or storage anywhere in its code but the Cache Storage of its own
# worker, worker.js, which the program registers and nothing else does.
site=$checks/site
unzip -q "$checks/a-dist"/dreloT-*-web.zip -d "$site"
code=$(echo "$site"/*/site)
page=$code/index.html
grep -q '<meta http-equiv="Content-Security-Policy" content="default-src '"'none'"'; ' "$page" ||
    { echo "FAIL: index.html carries no Content-Security-Policy that denies by default" >&2; exit 1; }
# The headers that HOSTING.txt gives each server to send carry the page's
# own policy, with frame-ancestors added.
policy=$(sed -n 's/^<meta http-equiv="Content-Security-Policy" content="\([^"]*\)">$/\1/p' "$page")
snippets=$(grep -c -F "Content-Security-Policy \"$policy; frame-ancestors 'none'\"" "$site"/*/HOSTING.txt || true)
[ -n "$policy" ] && [ "$snippets" -eq 3 ] ||
    { echo "FAIL: HOSTING.txt's three servers are not all given the page's policy with frame-ancestors 'none' ($snippets)" >&2; exit 1; }
if grep -l -E 'localStorage|sessionStorage|indexedDB|document\.cookie|cookieStore' "$code"/*.js "$page"; then
    echo "FAIL: the site's code reaches for storage on the visitor's machine (files above)" >&2
    exit 1
fi
# Cache Storage only in the worker, under its one name (the worker ships
# minified: its calls have no spaces).
if grep -l -E '\bcaches\b|CacheStorage' "$code"/*.js "$page" | grep -v -x "$code/worker.js"; then
    echo "FAIL: code other than worker.js reaches for Cache Storage (files above)" >&2
    exit 1
fi
opened=$(grep -o -E 'caches\.(open|match)\([^)]*\)' "$code/worker.js" | sed -E 's/^caches\.(open\(name|match\([^,]*, ?\{ ?cacheName: ?name ?\})\)$/own/' | sort -u)
[ "$opened" = own ] ||
    { echo "FAIL: worker.js opens a cache other than its own: $opened" >&2; exit 1; }
# One worker: the program registers worker.js, and no other code touches workers.
registered=$(grep -o -h -E 'serviceWorker[a-zA-Z.]*\([^)]*\)' "$code"/*.js "$page" | tr '"' "'")
[ "$registered" = "serviceWorker.register('worker.js')" ] ||
    { echo "FAIL: the site's code does more with service workers than register worker.js: $registered" >&2; exit 1; }
echo "the site's page has its own policy, and its code stores nothing but its own files in its worker's one cache"
