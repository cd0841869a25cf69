// SVG elements for the pictures the page draws (the reasons overlay, the
// review chart).
(function (exports) {
  'use strict';
  const NS = 'http://www.w3.org/2000/svg';
  function element(name, attributes, parent) {
    const e = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
    if (parent) parent.appendChild(e);
    return e;
  }
  exports.Svg = { element };
})(typeof module !== 'undefined' ? module.exports : window);
