'use strict';
// The package's test entry, `tessaly-service/testing`: raw messages and their
// replies, for tests of the service itself. Extensions have no use for it.

module.exports = require('./lib/testing.js');
