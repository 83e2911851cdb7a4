// SPDX-License-Identifier: MIT
// The browser's WebGL as the game draws through it.
// SDL's renderer asks whether a render target's framebuffer is complete each time it draws into
// it, and the blurred backdrop switches targets three times a frame. In Chromium that question
// waits for the GPU process to finish everything sent before it: at the main menu in software
// GL, 42 ms of a frame whose other work takes 1.5 ms. A framebuffer found complete with a
// texture stays complete until an image is specified again or something is deleted, so the
// answer is kept until one of those happens.
(function () {
  var FRAMEBUFFER = 0x8d40, COLOR_ATTACHMENT0 = 0x8ce0, FRAMEBUFFER_COMPLETE = 0x8cd5;
  var bound = new WeakMap(); // a context's framebuffer bound to FRAMEBUFFER
  var colour = new WeakMap(); // a framebuffer's colour texture, when that is all it has
  var complete = new WeakMap(); // a framebuffer's textures it was found complete with

  function forget() {
    complete = new WeakMap();
  }

  function keepAnswers(Context) {
    if (typeof Context === 'undefined') return;
    var proto = Context.prototype;
    var bind = proto.bindFramebuffer, attach = proto.framebufferTexture2D, check = proto.checkFramebufferStatus;
    var attachRenderbuffer = proto.framebufferRenderbuffer;
    proto.bindFramebuffer = function (target, framebuffer) {
      bound.set(this, target === FRAMEBUFFER ? framebuffer : null);
      return bind.apply(this, arguments);
    };
    proto.framebufferTexture2D = function (target, attachment, textarget, texture) {
      var framebuffer = target === FRAMEBUFFER && bound.get(this);
      if (framebuffer) colour.set(framebuffer, attachment === COLOR_ATTACHMENT0 ? texture : null);
      return attach.apply(this, arguments);
    };
    proto.framebufferRenderbuffer = function (target) {
      var framebuffer = target === FRAMEBUFFER && bound.get(this);
      if (framebuffer) colour.set(framebuffer, null);
      return attachRenderbuffer.apply(this, arguments);
    };
    proto.checkFramebufferStatus = function (target) {
      var framebuffer = target === FRAMEBUFFER && bound.get(this);
      var texture = framebuffer && colour.get(framebuffer);
      var known = texture && complete.get(framebuffer);
      if (known && known.has(texture)) return FRAMEBUFFER_COMPLETE;
      var status = check.apply(this, arguments);
      if (texture && status === FRAMEBUFFER_COMPLETE) {
        if (!known) complete.set(framebuffer, (known = new WeakSet()));
        known.add(texture);
      }
      return status;
    };
    ['texImage2D', 'texStorage2D', 'copyTexImage2D', 'deleteTexture', 'deleteFramebuffer', 'deleteRenderbuffer',
     'renderbufferStorage'].forEach(function (name) {
      var call = proto[name];
      if (!call) return;
      proto[name] = function () {
        forget();
        return call.apply(this, arguments);
      };
    });
  }

  keepAnswers(window.WebGLRenderingContext);
  keepAnswers(window.WebGL2RenderingContext);
})();

// Software GL (SwiftShader, llvmpipe: a browser without a GPU it can use) fills every pixel on
// the CPU, and at a phone's two or three device pixels per CSS pixel it falls behind: in headless
// Chromium on a busy 15-core machine, 37 of 817 play frames took over 50 ms at two, 1 of 1,184 at
// one. There the canvas gets one pixel per CSS pixel (SDL sizes it again on the resize event).
Module.voltrixFitSoftwareGL = function (context) {
  var info = context && context.getExtension('WEBGL_debug_renderer_info');
  var renderer = info ? String(context.getParameter(info.UNMASKED_RENDERER_WEBGL)) : '';
  if (!/SwiftShader|llvmpipe|softpipe|software/i.test(renderer) || window.devicePixelRatio === 1) return;
  Object.defineProperty(window, 'devicePixelRatio', { configurable: true, get: function () { return 1; } });
  window.dispatchEvent(new Event('resize'));
  console.log('voltrix: software GL (' + renderer + '): the canvas has one pixel per CSS pixel');
};
