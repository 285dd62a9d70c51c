// Types of the ES module form of `tessaly-service/testing`.

export * from './testing.js';
