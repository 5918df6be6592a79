// SPDX-License-Identifier: MIT
// The page's boundary to the calculator: texts across it as UTF-8 bytes with their length, and
// calls that wait for the error dialog's answer or are refused while it is up. The first of
// the page's parts appended to the module emscripten writes, sharing its scope (ccall, HEAPU8,
// _malloc); the parts after it find it as PyramideBoundary.
'use strict';

var PyramideBoundary = (() => {
  const byId = (id) => document.getElementById(id);
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // The controls by their places in tab order, as the calculator numbers them.
  const FIELDS = ['e_hoehe', 'e_kante'];
  const TAB_ORDER = ['e_hoehe', 'e_kante', 'b_berechnen', 'BitBtn1', 't_ausgabe'];

  let reportAnswered = null; // while a report waits for the dialog: settles with the answer

  // --- texts across the boundary: UTF-8 bytes with their length, NUL and all ---

  // The module's memory had no room for the texts of a call.
  class OutOfMemory extends Error {}

  // The calls into a module: `module` gives its ccall, _malloc and _free, and its memory's
  // bytes as they are now (a grown memory comes with a new view). The page's module and the
  // dialog's both wait on the page's error dialog.
  function callsInto(module) {
    function textAt(pointer, size) {
      return decoder.decode(module.bytes().subarray(pointer, pointer + size));
    }

    // Calls `name` with numbers and resolves to its answer once the error dialog, if the call
    // reported an error that escaped it, has been answered.
    async function call(name, ...args) {
      const answer = module.ccall(name, 'number', args.map(() => 'number'), args);
      if (reportAnswered)
        await reportAnswered;
      return answer;
    }

    // Calls `name` with each text as a (pointer, length) pair in the module's memory, then the
    // `numbers`; rejects with OutOfMemory, calling nothing, when the texts find no room.
    async function callWithTexts(name, texts, ...numbers) {
      const encoded = texts.map((text) => encoder.encode(text));
      const pointers = [];
      try {
        for (const bytes of encoded) {
          const pointer = module.malloc(Math.max(bytes.length, 1));
          if (!pointer)
            throw new OutOfMemory(`no room for ${bytes.length} bytes`);
          pointers.push(pointer);
          // Read after malloc: a grown memory comes with a new view.
          module.bytes().set(bytes, pointer);
        }
        const args = [];
        pointers.forEach((pointer, i) => args.push(pointer, encoded[i].length));
        return await call(name, ...args, ...numbers);
      } finally {
        pointers.forEach((pointer) => module.free(pointer));
      }
    }

    return {textAt, call, callWithTexts};
  }

  const own = callsInto({ccall: (...args) => ccall(...args), malloc: (size) => _malloc(size),
                         free: (pointer) => _free(pointer), bytes: () => HEAPU8});
  const textAt = own.textAt;
  const call = own.call;
  const callWithTexts = own.callWithTexts;

  // The error dialog's answer, while one is awaited: calls wait for it, and none is made
  // before it has come. Set to null as the dialog closes.
  function awaitReport(answered) {
    reportAnswered = answered;
  }

  const pendingReport = () => reportAnswered;

  const canCall = () => !reportAnswered && !byId('window').hidden;

  // Resolves to the calculator's answer, or 0 while it cannot be called.
  function callIfFree(name, ...args) {
    return canCall() ? call(name, ...args) : Promise.resolve(0);
  }

  // The rules' answers that an event handler needs before it returns, to keep the browser's
  // own action or not; these calls never wait for the dialog. 0 while nothing may be called.
  function ask(name, ...args) {
    return canCall() ? ccall(name, 'number', args.map(() => 'number'), args) : 0;
  }

  return {FIELDS, TAB_ORDER, textAt, OutOfMemory, call, callWithTexts, callsInto, awaitReport, pendingReport,
          canCall, callIfFree, ask};
})();
