// SPDX-License-Identifier: MIT
// Put before the dialog's module emscripten writes. Its WebAssembly travels inside the script:
// decoded from there, as emscripten's own start would fetch it from a data: address, which the
// page's content policy refuses.
Module.instantiateWasm = (imports, receive) => {
  WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then((result) => receive(result.instance), abort);
  return {};
};
