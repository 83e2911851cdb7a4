// SPDX-License-Identifier: MIT
// The player's data folder, /data, lives in the browser's IndexedDB: loaded before the game
// starts, stored again by the game whenever a file in it changed (engine/platform/web/
// StoredFolder). One store at a time; a change made while one is on its way is stored after it.
// If the stored data cannot be read, nothing is written back for the whole visit, so what was
// stored is never replaced by a fresh start.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('voltrix-data');
  FS.syncfs(true, function (error) {
    if (error) {
      Module.voltrixStorage.off = true;
      console.warn('storage: the stored data cannot be read (' + error + '); this visit is not kept');
    }
    removeRunDependency('voltrix-data');
  });
});

Module.voltrixStorage = {
  off: false,
  busy: false,
  again: false,
  stores: 0,
  store: function () {
    var storage = Module.voltrixStorage;
    if (storage.off) return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) console.warn('storage: cannot store the data (' + error + '); trying again at the next change');
      else storage.stores++;
      if (storage.again) {
        storage.again = false;
        storage.store();
      }
    });
  },
};
