// The page around the game. It lets one tab play at a time, downloads the game's data with its
// progress (saying so, with a retry, when the download fails), then starts the game with the
// choices of the page's address: ?script=NAME plays the script NAME fetched from beside the page,
// seed=N and lang=en|fr stand for the desktop's --seed and --lang.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const french = /^fr/i.test(params.get('lang') || navigator.language || '');
  const TEXTS = french ? {
    loading: 'Chargement…',
    failed: 'Les données du jeu n’ont pas pu être téléchargées.',
    retry: 'Réessayer',
    elsewhere: 'Tavrin est déjà ouvert dans un autre onglet. Fermez-le pour jouer ici.',
    stopped: 'Le jeu s’est arrêté. Rechargez la page pour reprendre.',
  } : {
    loading: 'Loading…',
    failed: 'The game’s data could not be downloaded.',
    retry: 'Try again',
    elsewhere: 'Tavrin is already open in another tab. Close it to play here.',
    stopped: 'The game stopped. Reload the page to go on.',
  };
  document.documentElement.lang = french ? 'fr' : 'en';
  const overlay = document.getElementById('overlay');
  const message = document.getElementById('message');
  const bar = document.getElementById('bar');
  const fill = document.getElementById('fill');
  const retry = document.getElementById('retry');
  retry.textContent = TEXTS.retry;

  function show(text, progress, onRetry) {
    overlay.hidden = false;
    message.textContent = text;
    bar.hidden = progress === null;
    if (progress !== null) fill.style.width = Math.round(Math.min(1, progress) * 100) + '%';
    retry.hidden = !onRetry;
    retry.onclick = onRetry || null;
  }

  // The body of a download, reporting the share received so far.
  async function download(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      received += value.length;
      onProgress(received / total);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
    return bytes;
  }

  // A script name from the address: a relative path beside the page, nothing that climbs out.
  function scriptName() {
    const name = params.get('script');
    if (name === null) return null;
    if (!/^[A-Za-z0-9_][A-Za-z0-9_.\/-]*$/.test(name) || name.split('/').includes('..')) {
      throw new Error('script=' + name + ': not a file name beside the page');
    }
    return name;
  }

  // Resolves once the data (and the script, when one is asked for) are downloaded; a failed
  // download waits for the player's retry.
  function fetchFiles(script) {
    return new Promise((resolve) => {
      const attempt = async () => {
        show(TEXTS.loading, 0, null);
        try {
          const data = await download('tavrin-data.zip', (share) => show(TEXTS.loading, share, null));
          const scriptBytes = script === null ? null : await download(script, () => {});
          resolve({ data, script: script === null ? null : { name: script, bytes: scriptBytes } });
        } catch (error) {
          console.warn('tavrin: download failed:', error.message);
          show(TEXTS.failed, null, attempt);
        }
      };
      attempt();
    });
  }

  function start() {
    let script = null;
    try {
      script = scriptName();
    } catch (error) {
      document.title = 'tavrin: script failed: ' + error.message;
      console.error(document.title);
      return;
    }
    const args = ['--data-dir', '/tavrin-data.zip', '--save-dir', '/save'];
    const seed = params.get('seed');
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    const lang = params.get('lang');
    if (lang === 'en' || lang === 'fr') args.push('--lang', lang);
    if (script !== null) args.push('--script', script);

    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: args,
      tavrinFiles: fetchFiles(script),
      // The game's own loading screen takes over from the first frame.
      onRuntimeInitialized: () => { overlay.hidden = true; },
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onAbort: () => show(TEXTS.stopped, null, null),
    };
    const game = document.createElement('script');
    game.src = 'tavrin.js';
    game.onerror = () => show(TEXTS.failed, null, () => location.reload());
    document.body.appendChild(game);
    document.getElementById('canvas').focus();
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('tavrin: no offline copy:', error.message);
    });
  }

  // One tab plays; a second one says where the game is, so two never write the same save.
  if (navigator.locks) {
    navigator.locks.request('tavrin-game', { ifAvailable: true }, (lock) => {
      if (!lock) {
        show(TEXTS.elsewhere, null, null);
        return undefined;
      }
      start();
      return new Promise(() => {});  // held for the life of the page
    });
  } else {
    start();
  }
})();
