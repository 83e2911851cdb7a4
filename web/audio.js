// SPDX-License-Identifier: MIT
// SDL's Web Audio path asks the runtime for two helpers that emscripten 3.1.6 does not give it.
// Browsers keep a page's sound off until the player acts on it: autoResumeAudioContext resumes
// the context at the first touch, click or key.
function autoResumeAudioContext(context, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart', 'pointerdown'].forEach(function (type) {
    elements.forEach(function (element) {
      if (!element) return;
      element.addEventListener(type, function () {
        if (context.state === 'suspended') context.resume();
      }, { once: true, capture: true });
    });
  });
}

// dynCall calls the mixing callback, a C function, by its place in the table.
function dynCall(signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args);
}
