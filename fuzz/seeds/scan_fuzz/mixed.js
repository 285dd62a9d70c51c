// header
import { zzfx } from './zzfx.js';
/* sounds */ play('https://cdn.example.com/boom.mp3');
new Audio('kick.WAV');
