#!/usr/bin/env bash
# Installs what is missing, builds the service, then plays a short scripted client:
# each framed request is printed as sent and each framed answer as received
# (\r\n shown literally so the framing is visible).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C  # lengths below are byte counts
scripts/setup.sh
BUILD_DIR=build scripts/build.sh >/dev/null

storage=$(mktemp -d)
trap 'rm -rf "$storage"' EXIT

coproc SERVICE { ./build/tessaly-service; }
service_pid=$SERVICE_PID
# Own copies of the pipe ends: bash drops SERVICE[] as soon as the service exits.
exec {to_service}>&"${SERVICE[1]}" {from_service}<&"${SERVICE[0]}"

show() {  # prefix, raw framed text
  local text=${2//$'\r\n'/\\r\\n$'\n'}
  printf '%s\n' "$text" | sed "s/^/$1 /"
}

exchange() {  # request body
  local request header line length=0 body
  request=$(printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1")
  show '-->' "$request"
  printf '%s' "$request" >&"$to_service"
  header=""
  while IFS= read -r line <&"$from_service"; do
    header+="$line"$'\n'
    line=${line%$'\r'}
    [[ -z $line ]] && break
    [[ $line == Content-Length:* ]] && length=${line#Content-Length: }
  done
  IFS= read -r -N "$length" body <&"$from_service"
  show '<--' "$header$body"
  echo
}

exchange '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":"file:///demo","storageUri":"'"$storage"'"}}'
exchange '{"jsonrpc":"2.0","id":2,"method":"no/such/method"}'
exchange '{"jsonrpc":"2.0","id":3,"method":"document/parse","params":{"uri":"file:///demo/game.js","text":"zzfx(...[1,.05,220]);\n"}}'
exchange '{"jsonrpc":"2.0","id":4,"method":"shutdown"}'
status=0
wait "$service_pid" || status=$?
echo "service exited with status $status"
