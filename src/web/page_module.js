// SPDX-License-Identifier: MIT
// Put before the module emscripten writes. The WebAssembly travels inside the script and is
// compiled and instantiated while the script runs: the calculator is ready once the script
// has run, with no fetch and no promise to wait for in between.
const EMBEDDED_WASM = 'data:application/octet-stream;base64,';

// The start's parts as the browser's performance timeline shows them ("pyramide-" marks, with
// an optional detail), for the measurements; a browser without marks has nothing to show.
// Options make a mark several times dearer, so only a mark with a detail passes them.
function pyramideMark(name, detail = null) {
  if (!self.performance || !performance.mark)
    return;
  if (detail === null)
    performance.mark(`pyramide-${name}`);
  else
    performance.mark(`pyramide-${name}`, {detail});
}
pyramideMark('script');

// The browser's own base64 decoder where there is one: a script loop over the bytes takes
// longer than compiling them.
function embeddedWasm() {
  if (Uint8Array.fromBase64 && wasmBinaryFile.startsWith(EMBEDDED_WASM))
    return Uint8Array.fromBase64(wasmBinaryFile.slice(EMBEDDED_WASM.length));
  return getBinary(wasmBinaryFile);
}

// The browser's language for numbers; one the browser cannot name as a locale (a system's
// "C", say) gives its default format.
function numberFormat() {
  try {
    return new Intl.NumberFormat(navigator.language);
  } catch (error) {
    if (!(error instanceof RangeError))
      throw error;
    return new Intl.NumberFormat();
  }
}

// Only to have the data loaded: the start reads the separators, and reports what fails, itself.
function loadNumberFormat() {
  try {
    numberFormat().formatToParts(1);
  } catch (error) {
    return;
  }
  pyramideMark('number-format-loaded');
}

Module.instantiateWasm = (imports, receive) => {
  const bytes = embeddedWasm();
  pyramideMark('wasm-decoded');
  let instance = null;
  try {
    // Compiled aside while the browser loads its number format's data (the start's largest
    // part, needed soon after): the compile below then finds most of its work done, and it is
    // the one that reports a failure.
    WebAssembly.compile(bytes).catch(() => {});
    loadNumberFormat();
    const module = new WebAssembly.Module(bytes);
    pyramideMark('wasm-compiled');
    instance = new WebAssembly.Instance(module, imports);
    pyramideMark('wasm-instantiated');
  } catch (error) {
    // A browser that compiles no module this large on its main thread compiles it aside.
    WebAssembly.instantiate(bytes, imports).then((result) => receive(result.instance), abort);
    return {};
  }
  receive(instance);
  return instance.exports;
};
