// SPDX-License-Identifier: MIT
// The Chinese face (most of the game's download) is not in voltrix.data: the page fetches it
// into the same place in /fonts once the first frame is drawn, so that every player's first
// frame waits only for the small package. A Chinese player's loading screen waits for it
// (voltrixFaceArriving); if it cannot be fetched, the texts fall back to the Latin face.
Module.voltrixFacesLater = [{ url: 'fonts/wqy-microhei.ttc', path: '/fonts/wqy/wqy-microhei.ttc' }];
Module.voltrixFacesPending = -1;  // not asked for yet

Module.voltrixFaceArriving = function () {
  return Module.voltrixFacesPending !== 0;
};

Module.voltrixFetchFaces = function () {
  if (Module.voltrixFacesPending !== -1) return;
  Module.voltrixFacesPending = Module.voltrixFacesLater.length;
  Module.voltrixFacesLater.forEach(function (face) {
    fetch(face.url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      var folder = face.path.slice(0, face.path.lastIndexOf('/'));
      FS.mkdirTree(folder);
      FS.writeFile(face.path, new Uint8Array(bytes));
    }).catch(function (error) {
      console.warn('voltrix: the font ' + face.url + ' did not arrive (' + error.message + '); its texts are drawn in the Latin face');
    }).finally(function () {
      Module.voltrixFacesPending--;
    });
  });
};
