// Keeps this release's own files, and nothing else, so that the game starts
// without a network. The build writes in the release (a hash of the files)
// and their names; tools/site-worker.mjs says how.
var release = '@RELEASE@';
var files = ['@FILES@'];
var base = registration.scope;
// One cache for one release of one copy of the site: another site on the
// same origin keeps its own caches.
var prefix = 'DreloT ' + base + ' ';
var name = prefix + release;
var urls = files.map(function (f) { return new URL(f, base).href; });

function hex(buffer) {
  return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
    return (b + 256).toString(16).slice(1);
  }).join('');
}

// A file as the host gives it, read whole at once: a body left unread
// would hold a connection that the next file waits for.
function take(url) {
  return fetch(url, { cache: 'no-cache' }).then(function (answer) {
    if (!answer.ok) throw new Error(url + ': ' + answer.status);
    return answer.arrayBuffer().then(function (body) { return { body: body, headers: answer.headers }; });
  });
}

// The release's hash of the files: the first 16 hex digits of the SHA-256
// of their SHA-256s, in the order of the list.
function releaseOf(got) {
  return Promise.all(got.map(function (f) { return crypto.subtle.digest('SHA-256', f.body); }))
    .then(function (sums) {
      var all = new Uint8Array(32 * sums.length);
      sums.forEach(function (s, i) { all.set(new Uint8Array(s), 32 * i); });
      return crypto.subtle.digest('SHA-256', all);
    }).then(function (sum) { return hex(sum).slice(0, 16); });
}

// Whether a cache holds every file of the list.
function whole(cache) {
  return Promise.all(urls.map(function (u) { return cache.match(u); })).then(function (kept) {
    return kept.every(Boolean);
  });
}

// Where the engine routes a request by itself (static routes), a GET of
// one of the release's files, at its own address with no query, comes
// straight from the release's cache, without this worker started: a start
// from the kept files is then as fast as from the browser's own cache. A
// file missing there comes from the network. Everything else, and every
// request in an engine without routes, goes to the fetch handler below.
// Routes only speed a start up: an engine that refuses them still installs.
function route(e) {
  if (!e.addRoutes || typeof URLPattern !== 'function') return null;
  var rules = urls.map(function (u) {
    var at = new URL(u);
    var pattern = {
      protocol: at.protocol.slice(0, -1),
      hostname: at.hostname,
      port: at.port,
      // The folder's path as it stands: none of the pattern's own syntax.
      pathname: at.pathname.replace(/[\\:*?+(){}]/g, '\\$&'),
      search: '',
    };
    return { condition: { urlPattern: pattern, requestMethod: 'GET' }, source: { cacheName: name } };
  });
  try {
    return e.addRoutes(rules).catch(function () {});
  } catch (error) {
    return null;
  }
}

// The whole set of one release or nothing: a host half-way through an
// update gives files whose hash is not this release's, and the worker is
// not installed (the next visit tries again). A cache of this release that
// is whole already (a new worker for the same files) stays as it is.
addEventListener('install', function (e) {
  var routed = route(e);
  if (routed) e.waitUntil(routed);
  e.waitUntil(caches.open(name).then(whole).then(function (done) {
    if (done) return null;
    return Promise.all(urls.map(take)).then(function (got) {
      return releaseOf(got).then(function (sum) {
        if (sum !== release) throw new Error('the files on the host are not those of release ' + release);
        return caches.open(name);
      }).then(function (cache) {
        return Promise.all(got.map(function (f, i) {
          return cache.put(urls[i], new Response(f.body, { headers: f.headers }));
        }));
      });
    }).catch(function (error) {
      return caches.delete(name).then(function () { throw error; });
    });
  }));
});

// This release takes over once no page runs the last one; its files go.
addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf(prefix) === 0 && n !== name; })
      .map(function (n) { return caches.delete(n); }));
  }));
});

// Only a GET of one of the release's files is answered, from the cache;
// everything else goes to the network untouched. The page is the folder's
// address or its index.html, with any query.
addEventListener('fetch', function (e) {
  var url = new URL(e.request.url);
  url.search = '';
  url.hash = '';
  var at = urls.indexOf(url.href === new URL('index.html', base).href ? base : url.href);
  if (e.request.method !== 'GET' || at < 0) return;
  e.respondWith(caches.match(urls[at], { cacheName: name }).then(function (kept) {
    return kept || fetch(e.request);
  }));
});
