// Background music. The night theme is a ZzFXM song (instruments, patterns,
// sequence, tempo) rendered with zzfxM and played with zzfxP, both globals.
// The boss fight streams a recorded track instead.

const instruments = [
  [.5, 0, 400, , , , 1],          // soft lead
  [2, 0, 80, , .05, .2, 2, 3],     // bass
];

export const nightTheme = [
  instruments,
  [[
    [0, -1, 13, , 15, , 17, , 20, , 17, , 15],
    [1, 1, 1, , , 1, 1, , , 1, , 1, ],
  ]],
  [0, 0, 0],
  110,
];

let themeNode;

export function startMusic() {
  themeNode = zzfxP(...zzfxM(...nightTheme));
  themeNode.loop = true;
}

export function stopMusic() {
  themeNode?.stop();
  themeNode = undefined;
}

export function playFanfare() {
  // Four bars, inline: short enough not to deserve a name.
  zzfxP(...zzfxM([[.8, 0, 523, , .1, .3, 1]], [[[0, -1, 13, 17, 20, 25]]], [0], 140));
}

export async function startBossMusic(audioContext) {
  const response = await fetch('music/boss-fight.ogg');
  const buffer = await audioContext.decodeAudioData(await response.arrayBuffer());
  const source = new AudioBufferSourceNode(audioContext, { buffer, loop: true });
  source.connect(audioContext.destination);
  source.start();
  return source;
}
