// Level layouts: platforms, stars and bats, in canvas pixels.

export interface Platform {
  x: number;
  y: number;
  width: number;
}

export interface Level {
  name: string;
  platforms: Platform[];
  stars: { x: number; y: number }[];
  bats: { x: number; y: number; range: number }[];
}

export const levelOne: Level = {
  name: 'Quiet Meadow',
  platforms: [
    { x: 0, y: 300, width: 480 },
    { x: 60, y: 240, width: 80 },
    { x: 200, y: 190, width: 90 },
    { x: 340, y: 140, width: 70 },
  ],
  stars: [{ x: 95, y: 215 }, { x: 240, y: 165 }, { x: 370, y: 115 }],
  bats: [{ x: 300, y: 80, range: 60 }],
};

export const levelTwo: Level = {
  name: 'Owl Ridge',
  platforms: [
    { x: 0, y: 300, width: 120 },
    { x: 160, y: 260, width: 60 },
    { x: 260, y: 210, width: 60 },
    { x: 380, y: 160, width: 100 },
  ],
  stars: [{ x: 185, y: 235 }, { x: 285, y: 185 }, { x: 420, y: 135 }, { x: 440, y: 60 }],
  bats: [{ x: 200, y: 120, range: 90 }, { x: 350, y: 60, range: 40 }],
};

export function onPlatform(level: Level, x: number, y: number): Platform | undefined {
  return level.platforms.find((p) => x >= p.x && x <= p.x + p.width && Math.abs(y - p.y) < 4);
}
