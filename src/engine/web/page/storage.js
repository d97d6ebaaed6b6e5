// Runs inside the game's module before main: fills the player's folder (/save, kept in the
// browser's IndexedDB) from storage and writes the downloaded data and script into the game's
// file system. Module.tavrinStorage.copyOut() is what the game calls after each change of a file.
Module.tavrinStorage = {
  usable: false,
  copying: false,
  again: false,
  copyOut() {
    const store = Module.tavrinStorage;
    if (!store.usable) return;
    if (store.copying) {
      store.again = true;
      return;
    }
    store.copying = true;
    FS.syncfs(false, (error) => {
      store.copying = false;
      if (error) {
        store.usable = false;
        console.warn('tavrin: the browser refused to keep the progress:', error);
        return;
      }
      if (store.again) {
        store.again = false;
        store.copyOut();
      }
    });
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency('tavrin-files');
  const storage = new Promise((resolve) => {
    try {
      FS.mkdir('/save');
      FS.mount(IDBFS, {}, '/save');
      FS.syncfs(true, (error) => {
        if (error) console.warn('tavrin: no persistent storage:', error);
        resolve(!error);
      });
    } catch (error) {
      console.warn('tavrin: no persistent storage:', error);
      resolve(false);
    }
  });
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  Promise.all([Module.tavrinFiles, storage]).then(([files, usable]) => {
    Module.tavrinStorage.usable = usable;
    FS.writeFile('/tavrin-data.zip', files.data);
    if (files.script) {
      const folder = files.script.name.split('/').slice(0, -1).join('/');
      if (folder) FS.mkdirTree('/' + folder);
      FS.writeFile('/' + files.script.name, files.script.bytes);
    }
    removeRunDependency('tavrin-files');
  });
});
