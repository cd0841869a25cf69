// SVG elements for the pictures the page draws (the reasons overlay, the
// review chart).
const NS = 'http://www.w3.org/2000/svg';
function element(name, attributes, parent) {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  if (parent) parent.appendChild(e);
  return e;
}
export const Svg = { element };
