// A picture of a sound: the envelope of its samples as one SVG path.

/** Width and height of the picture's coordinate space; the page scales it. */
export const WAVE_WIDTH = 480;
export const WAVE_HEIGHT = 64;

/**
 * The outline of `samples` as an SVG path in a WAVE_WIDTH x WAVE_HEIGHT box:
 * for each of `columns` slices the highest and the lowest sample, scaled so
 * that the loudest sample reaches the edge. Also returns that peak (0 to 1,
 * full scale 1), so the page can say how loud the sound is.
 * @param {ArrayLike<number>} samples
 * @returns {{ path: string, peak: number }}
 */
export function waveformPath(samples, columns = 240) {
  let peak = 0;
  for (let i = 0; i < samples.length; i++) {
    const magnitude = Math.abs(samples[i]);
    if (magnitude > peak) peak = magnitude; // NaN never passes
  }
  const count = Math.max(1, Math.min(columns, samples.length));
  const scale = peak > 0 ? 1 / Math.min(1, peak) : 0;
  const middle = WAVE_HEIGHT / 2;
  const top = [];
  const bottom = [];
  for (let c = 0; c < count; c++) {
    const from = Math.floor((c * samples.length) / count);
    const to = Math.max(from + 1, Math.floor(((c + 1) * samples.length) / count));
    let high = 0;
    let low = 0;
    for (let i = from; i < to && i < samples.length; i++) {
      const v = Math.max(-1, Math.min(1, samples[i] * scale)) || 0;
      if (v > high) high = v;
      if (v < low) low = v;
    }
    const x = ((c + 0.5) * WAVE_WIDTH) / count;
    // At least a hairline, so silence still shows as a line.
    top.push(`${x.toFixed(1)},${(middle - Math.max(high * middle, 0.5)).toFixed(1)}`);
    bottom.push(`${x.toFixed(1)},${(middle - Math.min(low * middle, -0.5)).toFixed(1)}`);
  }
  return { path: `M0,${middle}L${top.join('L')}L${WAVE_WIDTH},${middle}L${bottom.reverse().join('L')}Z`, peak: Math.min(1, peak) };
}
