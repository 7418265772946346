// Serves a folder of static files on 127.0.0.1 at a free port: the browser
// site for `scripts/play web` and for the browser tests. Nothing but GET and
// HEAD of the files in the folder: a file is served only if its real path,
// links followed, lies inside the folder's real path.
import { createServer } from 'node:http';
import { readFile, realpath } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ico': 'image/vnd.microsoft.icon',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The headers that HOSTING.txt asks a host to send: no other site may show
// the page in a frame, a file is taken for the type it is sent as, and no
// address of the page goes with a request elsewhere. A page that carries
// its own policy in a <meta> tag gets it in the header too, where a browser
// reads it before anything of the page and where a frame's ancestors can be
// named. Strict-Transport-Security belongs to HTTPS alone, which this
// server does not serve.
const framing = "frame-ancestors 'none'";
const security = { 'X-Content-Type-Options': 'nosniff', 'Referrer-Policy': 'no-referrer' };

function policyOf(file, body) {
  const meta = extname(file) === '.html' &&
    /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(body.toString());
  return meta ? `${meta[1]}; ${framing}` : framing;
}

// Resolves to { server, url, requests }; requests lists every path asked for.
// Nothing is kept by the browser, unless `cacheable` (the page-load
// benchmark's repeat visits) lets it keep the files for an hour.
export async function serveSite(dir, { cacheable = false } = {}) {
  const root = await realpath(resolve(dir));
  const requests = [];
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      // A malformed address is the asker's fault, not a reason to stop serving.
      res.writeHead(400).end();
      return;
    }
    requests.push(path);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if ((req.method !== 'GET' && req.method !== 'HEAD') || !file.startsWith(root + sep)) {
      res.writeHead(404).end();
      return;
    }
    try {
      // A link may lead out of the folder; what it leads to is checked.
      const real = await realpath(file);
      if (!real.startsWith(root + sep)) throw new Error('outside the folder');
      const body = await readFile(real);
      res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                           'Cache-Control': cacheable ? 'max-age=3600' : 'no-store',
                           'Content-Security-Policy': policyOf(file, body), ...security });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({ server, url: `http://127.0.0.1:${server.address().port}/`, requests });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const { url } = await serveSite(process.argv[2] || '.');
  console.log(`DreloT is served at ${url} (Ctrl+C stops it)`);
}
