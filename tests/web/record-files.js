// The record files the web tests use: those of the repository, and those
// beside it (../shared/records) when present.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const root = path.join(__dirname, '..', '..');

function recordFiles() {
  const files = [];
  for (const dir of [path.join(root, 'tests', 'data', 'records'), path.join(root, '..', 'shared', 'records')])
    if (fs.existsSync(dir))
      for (const name of fs.readdirSync(dir).sort()) if (name.endsWith('.sgf')) files.push(path.join(dir, name));
  return files;
}

module.exports = { recordFiles };
