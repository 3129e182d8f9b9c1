// Lays out the browser game's folder after the program is linked: the page, its service
// worker, manifest and pictures from web/, stamped with the build's version (a hash of the
// program's files) and the files' sizes, then every file packed beside itself as brotli (.br)
// and gzip (.gz) for web/serve.mjs to send to a browser that accepts them. Prints each file's
// bytes as they are and packed.
//   node web/pack.mjs SOURCE_DIR OUT_DIR
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [source, out] = process.argv.slice(2);
if (!source || !out) {
  console.error('usage: node web/pack.mjs SOURCE_DIR OUT_DIR');
  process.exit(2);
}

// The version changes with anything the service worker keeps, the page included.
const program = ['sizzle.js', 'sizzle.wasm', 'sizzle.data'];
const page = ['index.html', 'sw.js', 'manifest.webmanifest', 'splash.png', 'icon-192.png', 'icon-512.png'];
const hash = createHash('sha256');
for (const name of program) hash.update(readFileSync(join(out, name)));
for (const name of page) hash.update(readFileSync(join(source, name)));
const version = hash.digest('hex').slice(0, 12);
const bytes = (name) => statSync(join(out, name)).size;

// Stamped as they are copied.
const stamps = {
  '@VERSION@': version,
  '@WASM_BYTES@': String(bytes('sizzle.wasm')),
  '@DATA_BYTES@': String(bytes('sizzle.data')),
};
for (const name of page.slice(0, 3)) {
  let text = readFileSync(join(source, name), 'utf8');
  for (const [mark, value] of Object.entries(stamps)) text = text.split(mark).join(value);
  writeFileSync(join(out, name), text);
}
for (const name of page.slice(3)) writeFileSync(join(out, name), readFileSync(join(source, name)));

// Pictures are packed already; everything else the page fetches is packed both ways, and a
// packed form that is no smaller is left out (the server then sends the file as it is).
const packable = /\.(html|js|wasm|data|webmanifest|json)$/;
for (const name of readdirSync(out)) if (/\.(br|gz)$/.test(name)) rmSync(join(out, name));
const rows = [];
let total = { raw: 0, gz: 0, br: 0 };
for (const name of readdirSync(out).sort()) {
  const path = join(out, name);
  if (!statSync(path).isFile() || !/\.(png|html|js|wasm|data|webmanifest|json)$/.test(name)) continue;
  const raw = readFileSync(path);
  let gz = raw.length, br = raw.length;
  if (packable.test(name)) {
    const g = gzipSync(raw, { level: 9 });
    const b = brotliCompressSync(raw, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
        [constants.BROTLI_PARAM_SIZE_HINT]: raw.length,
      },
    });
    if (g.length < raw.length) { writeFileSync(path + '.gz', g); gz = g.length; }
    if (b.length < raw.length) { writeFileSync(path + '.br', b); br = b.length; }
  }
  rows.push(`web: ${name.padEnd(22)} ${String(raw.length).padStart(9)} bytes, gzip ${String(gz).padStart(9)}, brotli ${String(br).padStart(9)}`);
  total.raw += raw.length; total.gz += gz; total.br += br;
}
console.log(rows.join('\n'));
console.log(`web: version ${version}; all files ${total.raw} bytes, gzip ${total.gz}, brotli ${total.br}`);
