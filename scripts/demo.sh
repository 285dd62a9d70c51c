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

show() {  # prefix, raw framed text
  local text=${2//$'\r\n'/\\r\\n$'\n'}
  printf '%s\n' "$text" | sed "s/^/$1 /"
}

exchange() {  # request body
  local request header line length=0 body
  request=$(printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1")
  show '-->' "$request"
  printf '%s' "$request" >&"${SERVICE[1]}"
  header=""
  while IFS= read -r line <&"${SERVICE[0]}"; do
    header+="$line"$'\n'
    line=${line%$'\r'}
    [[ -z $line ]] && break
    [[ $line == Content-Length:* ]] && length=${line#Content-Length: }
  done
  IFS= read -r -N "$length" body <&"${SERVICE[0]}"
  show '<--' "$header$body"
  echo
}

exchange '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"workspaceRoot":"file:///demo","storageUri":"'"$storage"'"}}'
exchange '{"jsonrpc":"2.0","id":2,"method":"no/such/method"}'
exchange '{"jsonrpc":"2.0","id":3,"method":"shutdown"}'
status=0
wait "$service_pid" || status=$?
echo "service exited with status $status"
