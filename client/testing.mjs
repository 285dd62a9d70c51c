// The ES module form of `tessaly-service/testing`: the CommonJS entry's objects.

import testing from './testing.js';

export const { rawId, rawReplies, requestMessage, requestRaw, sendRaw } = testing;
