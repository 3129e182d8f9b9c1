// Serves the browser game's folder with the types and headers the page needs: each file in the
// brotli or gzip form packed beside it at build time (web/pack.mjs) when the browser accepts
// it, and cache headers that let a phone keep the versioned files for good.
//   node web/serve.mjs FOLDER [PORT] [--host ADDRESS | --lan]
// PORT 0 or unset: 8080. The default host is 127.0.0.1 (this machine only); --lan is
// --host 0.0.0.0, every network the machine is on, and prints the addresses a phone on the
// same network opens. Prints "Sizzle is served at URL" when ready.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';

const args = process.argv.slice(2);
let host = '127.0.0.1';
const positional = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--lan') host = '0.0.0.0';
  else if (args[i] === '--host') host = args[++i] || host;
  else if (args[i].startsWith('--host=')) host = args[i].slice('--host='.length);
  else positional.push(args[i]);
}
const root = resolve(positional[0] || '.');
const port = Number(positional[1] || 8080) || 8080;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// The packed forms, best first, by the name web/pack.mjs gives them.
const encodings = [['br', '.br'], ['gzip', '.gz']];

/// The encodings the request accepts (q=0 refuses one).
function accepted(header) {
  const out = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) out.add(name);
  }
  return out;
}

/// The page and the service worker are looked at again on every start, so a new build is
/// found; the program's files are named with the build's version (?v=) by the page, so one
/// asked for by version never changes. The rest is checked with the server each time.
function cacheControl(file, query) {
  const name = file.slice(file.lastIndexOf(sep) + 1);
  if (name === 'index.html' || name === 'sw.js') return 'no-cache';
  if (query.has('v')) return 'public, max-age=31536000, immutable';
  return 'no-cache';
}

const server = createServer(async (req, res) => {
  const url = new URL(req.url, 'http://x');
  let path;
  try { path = decodeURIComponent(url.pathname); } catch { res.writeHead(400).end(); return; }
  const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
  if (file !== root && !file.startsWith(root + sep)) { res.writeHead(403).end(); return; }
  try {
    const info = await stat(file);
    if (!info.isFile()) throw new Error('not a file');
    const accepts = accepted(req.headers['accept-encoding']);
    let body = null, encoding = null;
    for (const [name, suffix] of encodings) {
      if (!accepts.has(name)) continue;
      try { body = await readFile(file + suffix); encoding = name; break; } catch { /* not packed */ }
    }
    if (!body) body = await readFile(file);
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Content-Length': body.length,
      'Cache-Control': cacheControl(file, url.searchParams),
      // Caches keep one copy per encoding.
      'Vary': 'Accept-Encoding',
      'Last-Modified': info.mtime.toUTCString(),
      // The page is isolated from other origins' windows and documents.
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const since = req.headers['if-modified-since'];
    if (since && Math.floor(info.mtimeMs / 1000) <= Math.floor(Date.parse(since) / 1000)) {
      delete headers['Content-Length'];
      res.writeHead(304, headers).end();
      return;
    }
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  } catch {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
  }
});

/// The addresses of this machine a phone on one of its networks can open.
function lanAddresses() {
  const out = [];
  for (const list of Object.values(networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) out.push(a.address);
  return out;
}

server.listen(port, host, () => {
  const bound = server.address().port;
  const shown = host === '0.0.0.0' || host === '::' ? '127.0.0.1' : host;
  console.log(`Sizzle is served at http://${shown}:${bound}/`);
  if (host === '0.0.0.0' || host === '::') {
    const lan = lanAddresses();
    if (lan.length === 0) console.log('No network but this machine\'s own: a phone cannot reach it.');
    for (const a of lan) console.log(`On a phone on the same network, open http://${a}:${bound}/`);
  }
});
