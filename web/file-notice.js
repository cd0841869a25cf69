// A classic script beside the page's modules: opened as a file (file://),
// a browser runs neither the modules nor a Web Worker, so this says how to
// serve the page instead.
'use strict';
if (location.protocol === 'file:')
  document.getElementById('status').textContent = 'The engine cannot start on a page opened as a file: browsers ' +
    'run its modules and its Web Worker only on pages from a server. Serve this folder, for instance with ' +
    '"python3 -m http.server -b 127.0.0.1 -d FOLDER", and open http://127.0.0.1:8000/.';
