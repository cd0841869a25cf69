// Put before fiverow.js's own code inside the module factory. Under node, the
// module's loader would fetch the binary by its file path, which node's fetch
// cannot read ("Failed to parse URL"): node is handed the binary from the file
// beside fiverow.js instead, or where the caller's locateFile puts it. A
// caller's own wasmBinary is kept.
if (typeof process === 'object' && typeof process.versions === 'object' &&
    typeof process.versions.node === 'string' && typeof require === 'function' &&
    !Module['wasmBinary'] && !Module['instantiateWasm']) {
  const nodePath = require('path');
  const file = Module['locateFile'] ? Module['locateFile']('fiverow.wasm', __dirname + nodePath.sep)
                                    : nodePath.join(__dirname, 'fiverow.wasm');
  Module['wasmBinary'] = require('fs').readFileSync(file);
}
