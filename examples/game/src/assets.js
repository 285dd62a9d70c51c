// Recorded clips, fetched and decoded before the first level so that the
// first play has no delay. Generated ZzFX sounds need no loading.

const clips = new Map();

// Shown on the title screen; the loader below fetches it later.
export const menuTrack = 'music/title.mp3';

async function loadClip(audioContext, url) {
  const response = await fetch(url);
  clips.set(url, await audioContext.decodeAudioData(await response.arrayBuffer()));
}

async function loadAll(audioContext, urls) {
  await Promise.all(urls.map((url) => loadClip(audioContext, url)));
}

export async function preload(audioContext) {
  await loadAll(audioContext, ['sfx/thunder.wav', 'sfx/wind.ogg', menuTrack]);
  await loadClip(audioContext, `music/ending.flac`);
}

export function playClip(audioContext, url, volume = 1) {
  const gain = new GainNode(audioContext, { gain: volume });
  const source = new AudioBufferSourceNode(audioContext, { buffer: clips.get(url) });
  source.connect(gain).connect(audioContext.destination);
  source.start();
}

export function playOwl(audioContext) {
  // Streamed from the CDN, not preloaded.
  const owl = new Audio('https://cdn.example.com/moonlit/owl-hoot.mp3');
  owl.volume = .4;
  return owl.play();
}
