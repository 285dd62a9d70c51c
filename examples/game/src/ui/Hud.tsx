// The heads-up display: score, lives and a mute button, rendered with Preact.
import { h } from 'preact';
import { useState } from 'preact/hooks';

const coinClip = new Audio('sfx/coin.ogg');
const clickSound = [.3, , 1200, , .01, .02, , , , , , , , , , , , .5];

export interface HudProps {
  score: number;
  lives: number;
  onMute(muted: boolean): void;
}

export function Hud({ score, lives, onMute }: HudProps) {
  const [muted, setMuted] = useState(false);

  function toggle() {
    setMuted(!muted);
    onMute(!muted);
  }

  return (
    <div class="hud">
      <span>★ {score}</span>
      <span>{'♥'.repeat(lives)}</span>
      <button title={muted ? '🔇 muted' : '🔊 on'} onClick={() => { zzfx(...clickSound); toggle(); }}>
        {muted ? 'Sound off' : 'Sound on'}
      </button>
    </div>
  );
}

export function celebrate(score: number): void {
  if (score > 0 && score % 100 === 0) coinClip.play();
}
