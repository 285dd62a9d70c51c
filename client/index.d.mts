// Types of the ES module entry, which re-exports the CommonJS one.

export * from './index.js';
