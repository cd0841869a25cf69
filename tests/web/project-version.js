// The project's version, from the one file that holds it (VERSION, which the
// build reads too).
const fs = require('fs');
const path = require('path');

module.exports = fs.readFileSync(path.join(__dirname, '..', '..', 'VERSION'), 'utf8').split('\n')[0].trim();
