// ZzFX findings rendered in the extension host, with a small memory of which
// calls can be played. Lenses ask for every call of a document on every
// analysis; the answer depends only on the source text the renderer reads
// (the argument list, and the variable's initializer), so that text is the key.

import { ZzfxRenderError, renderZzfx } from '../../client/render.js';
import { lineStarts, textOfRange } from '../../client/lib/source-text.js';

/** How many answers are remembered; the oldest goes first. */
const REMEMBERED = 2000;

/** The source text that decides how `finding` renders. */
export function renderKey(finding, text, starts) {
  const p = finding.payload ?? {};
  const args = p.argRange ? textOfRange(text, p.argRange, starts) : '';
  const definition = p.varRef?.defRange ? textOfRange(text, p.varRef.defRange, starts) : '';
  return `${args}\u0000${p.varRef?.name ?? ''}\u0000${definition}`;
}

export class SoundChecker {
  /** @param {(message: string) => void} [logError] told of a renderer failure that is not a ZzfxRenderError */
  constructor(logError = () => {}) {
    this.answers = new Map();
    this.logError = logError;
  }

  /**
   * Whether each "zzfx.call" finding of `text` can be played: a map from the
   * finding's id to undefined (playable) or the renderer's reason.
   */
  async reasons(findings, text) {
    const starts = lineStarts(text);
    const out = new Map();
    for (const finding of findings) {
      if (finding.kind !== 'zzfx.call') continue;
      const key = renderKey(finding, text, starts);
      let answer = this.answers.get(key);
      if (answer === undefined) {
        answer = await this.check(finding, text);
        this.answers.set(key, answer);
        if (this.answers.size > REMEMBERED) this.answers.delete(this.answers.keys().next().value);
      }
      out.set(finding.id, answer.reason);
    }
    return out;
  }

  async check(finding, text) {
    try {
      await renderZzfx(finding, text);
      return { reason: undefined };
    } catch (error) {
      if (!(error instanceof ZzfxRenderError)) this.logError(`rendering failed: ${error?.stack ?? error}`);
      return { reason: error?.message ?? String(error) };
    }
  }
}

/** Renders `finding` of `text`: the sound, or the reason it cannot be played. */
export async function render(finding, text) {
  try {
    return { sound: await renderZzfx(finding, text) };
  } catch (error) {
    return { reason: error?.message ?? String(error) };
  }
}
