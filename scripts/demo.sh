#!/usr/bin/env bash
# Installs what is missing, builds the service and shows one framed exchange.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
body='{"jsonrpc":"2.0","id":1,"method":"shutdown"}'
printf 'Content-Length: %d\r\n\r\n%s' "${#body}" "$body" | ./build/tessaly-service
echo
