// The page's modules as a house with one way through: the flow leads, and
// no module of web/ imports another in a circle; the panels, the address and
// the drawing ask the flow through page.js, never by importing it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const web = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');

// Each module's imports of the page's own modules.
function imports() {
  const graph = new Map();
  for (const file of fs.readdirSync(web).filter((f) => f.endsWith('.js'))) {
    const text = fs.readFileSync(path.join(web, file), 'utf8');
    const found = [...text.matchAll(/^\s*import\s[^;]*?from\s+'\.\/([\w-]+\.js)'/gms)].map((m) => m[1]);
    graph.set(file, found);
  }
  return graph;
}

test('no module of the page imports another in a circle', () => {
  const graph = imports();
  assert.ok(graph.get('flow.js').length > 3, 'the flow\'s imports are read');
  const state = new Map(); // 1: on the path, 2: done
  const visit = (file, trail) => {
    if (state.get(file) === 2) return;
    assert.notStrictEqual(state.get(file), 1, `an import circle: ${[...trail, file].join(' -> ')}`);
    state.set(file, 1);
    for (const next of graph.get(file) || []) visit(next, [...trail, file]);
    state.set(file, 2);
  };
  for (const file of graph.keys()) visit(file, []);
});

test('only the page\'s start imports the flow', () => {
  const graph = imports();
  const importers = [...graph].filter(([, found]) => found.includes('flow.js')).map(([file]) => file);
  assert.deepStrictEqual(importers, ['main.js']);
});
