// Put before the ES module's factory, at the module's top level. Under node,
// an ES module has neither require nor __dirname, which the loader (and
// web/module-pre.js) use to read fiverow.wasm from beside the module; they are
// made here from the module's own address. A browser or a worker skips this,
// and the comments keep bundlers from resolving node's module for the web.
const fiverowUnderNode = typeof process === 'object' && typeof process.versions === 'object' &&
  typeof process.versions.node === 'string';
const require = fiverowUnderNode
  ? (await import(/* webpackIgnore: true */ /* @vite-ignore */ 'node:module'))
      .createRequire(import.meta.url)
  : undefined;
const __dirname = fiverowUnderNode
  ? require('node:path').dirname(require('node:url').fileURLToPath(import.meta.url))
  : undefined;
