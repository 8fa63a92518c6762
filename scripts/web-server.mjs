// Serves the browser build's site (build-web/site) on 127.0.0.1 as a web server would serve it:
// compressed where that helps (the code, the page, the text files packed with the pictures), the
// files named by their contents kept by the browser for good, the page and the service worker
// asked again each time. Prints "serving PORT" once listening, then one line per request
// ("GET /path 200") for whoever counts them.
//   node scripts/web-server.mjs DIR [PORT]      (PORT 0: any free port)
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const [dir, portArg = '8080'] = process.argv.slice(2);
if (!dir) {
  console.error('usage: node scripts/web-server.mjs DIR [PORT]');
  process.exit(2);
}
const root = path.resolve(dir);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.pack': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
};
// Pictures and sounds are compressed already; a pack is mostly those but its text files gain.
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.json', '.webmanifest', '.pack', '.txt']);
const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;
const gzipped = new Map();  // path -> { mtime, bytes }

function gzipOf(file, stat) {
  const kept = gzipped.get(file);
  if (kept && kept.mtime === stat.mtimeMs) return kept.bytes;
  const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 6 });
  gzipped.set(file, { mtime: stat.mtimeMs, bytes });
  return bytes;
}

const server = http.createServer((req, res) => {
  const done = (status) => console.log(`${req.method} ${req.url} ${status}`);
  let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, name);
  let stat = null;
  try {
    stat = file.startsWith(root + path.sep) ? fs.statSync(file) : null;
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile() || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(stat ? 405 : 404, { 'Content-Type': 'text/plain' });
    res.end(stat ? 'method not allowed\n' : 'not found\n');
    return done(stat ? 405 : 404);
  }
  const ext = path.extname(file);
  const headers = {
    'Content-Type': types[ext] || 'application/octet-stream',
    'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    'Last-Modified': stat.mtime.toUTCString(),
  };
  let body;
  if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    body = gzipOf(file, stat);
    headers['Content-Encoding'] = 'gzip';
    headers.Vary = 'Accept-Encoding';
  } else {
    body = fs.readFileSync(file);
  }
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
  done(200);
});
server.listen(Number(portArg), '127.0.0.1', () => console.log(`serving ${server.address().port}`));
