// The decision in WebAssembly against the native build on the same positions:
// the built-in bench set, decided five times in one process by each (the
// native program reads the set five times over from a file), the mean of a
// pass kept.
//   node tests/web/speed.js   (after the native and the wasm builds)
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.join(__dirname, '..', '..');
const web = path.join(root, 'build-wasm', 'web');
const createFiverow = require(path.join(web, 'fiverow.js'));

createFiverow({ wasmBinary: fs.readFileSync(path.join(web, 'fiverow.wasm')) }).then((m) => {
  let wasm = 0, signature = '';
  for (let i = 0; i < 5; ++i) {
    const b = JSON.parse(m.bench());
    wasm += b.milliseconds / 5;
    signature = b.signature;
  }
  const set = fs.readFileSync(path.join(root, 'src', 'formats', 'BenchPositions.txt'), 'latin1');
  const file = path.join(require('node:os').tmpdir(), `fiverow-speed-${process.pid}.txt`);
  fs.writeFileSync(file, set.repeat(5));
  const out = execFileSync(path.join(root, 'build', 'fiverow'), ['--bench', file], { encoding: 'utf8' });
  fs.unlinkSync(file);
  const native = parseFloat(out.split('\n').find((l) => l.startsWith('time: ')).replace('time: ', '')) / 5;
  console.log(`200 positions: WebAssembly ${wasm.toFixed(1)} ms, native ${native.toFixed(1)} ms, ` +
    `ratio ${(wasm / native).toFixed(2)} (signature ${signature})`);
});
