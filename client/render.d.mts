// Types of the ES module form of `tessaly-service/render`.

export * from './render.js';
