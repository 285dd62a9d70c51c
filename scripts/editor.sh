#!/usr/bin/env bash
# Starts a real VS Code (code-server, installed by scripts/setup.sh into
# build/editor/vscode) with the extension's .vsix installed, on 127.0.0.1, and prints
# the address to open in a browser as its last line. Ctrl-C stops it.
#
#   bash scripts/editor.sh [FOLDER] [--port N] [--background]
#     FOLDER        the folder to open (default examples/game)
#     --port N      the port to listen on (default 8080)
#     --background  leave the server running; prints its pid on the line before the address
#     --without-extension  the same editor with an empty extensions folder (the benchmark's baseline)
#     -- ARGS...    further code-server arguments
#
#   TESSALY_VSIX        install this .vsix instead of building the project's own
#   TESSALY_EDITOR_DIR  the editor's private state: extensions, settings, XDG folders
#                       (default build/editor/run); the tests give each run its own
# The server runs in its own process group: `kill -- -PID` stops it with its children.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repo"

folder="examples/game"
port=8080
background=0
with_extension=1
extra=()
while (($#)); do
  case "$1" in
    --) shift; extra=("$@"); break ;;
    --port) [[ $# -ge 2 && "$2" =~ ^[0-9]+$ ]] || { echo "editor: --port needs a number" >&2; exit 2; }
            port="$2"; shift 2 ;;
    --background) background=1; shift ;;
    --without-extension) with_extension=0; shift ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    -*) echo "editor: unknown option $1" >&2; exit 2 ;;
    *) folder="$1"; shift ;;
  esac
done
[[ -d "$folder" ]] || { echo "editor: $folder is not a folder" >&2; exit 2; }
folder="$(cd "$folder" && pwd)"

code_server="$repo/build/editor/vscode/node_modules/.bin/code-server"
[[ -x "$code_server" ]] || scripts/install-editor.sh >&2
state="${TESSALY_EDITOR_DIR:-$repo/build/editor/run}"
mkdir -p "$state"
state="$(cd "$state" && pwd)"

# The .vsix: the one given, or the project's own, rebuilt when the extension, the
# client or the service binary changed since the last one.
vsix="${TESSALY_VSIX:-}"
if ((with_extension)) && [[ -z "$vsix" ]]; then
  stamp="$repo/build/editor/vsix-path"
  vsix="$(cat "$stamp" 2>/dev/null || true)"
  if [[ -z "$vsix" || ! -f "$vsix" || -n "$(find extension client report src -newer "$vsix" -type f -not -path '*/node_modules/*' -print -quit 2>/dev/null)" ]]; then
    echo "editor: building the .vsix" >&2
    if [[ -f extension/scripts/package-vsix.sh ]]; then
      BUILD_DIR=build scripts/build.sh >&2
      vsix="$(bash extension/scripts/package-vsix.sh linux-x64 build/tessaly-service dist | tail -n 1)"
    else
      vsix="$(scripts/package.sh | grep '\.vsix$' | tail -n 1 || true)"
    fi
    [[ -n "$vsix" && -f "$vsix" ]] || { echo "editor: no .vsix was built (is extension/ on this branch?)" >&2; exit 1; }
    echo "$vsix" > "$stamp"
  fi
fi
((with_extension)) && vsix="$(cd "$(dirname "$vsix")" && pwd)/$(basename "$vsix")"

# A private VS Code: its own extensions, user data and XDG folders, nothing from $HOME.
export XDG_CONFIG_HOME="$state/xdg/config" XDG_DATA_HOME="$state/xdg/data" XDG_CACHE_HOME="$state/xdg/cache"
mkdir -p "$state/extensions" "$state/data/User" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
cat > "$state/data/User/settings.json" <<'JSON'
{
  "workbench.startupEditor": "none",
  "security.workspace.trust.enabled": false,
  "telemetry.telemetryLevel": "off",
  "extensions.autoCheckUpdates": false,
  "extensions.autoUpdate": false,
  "update.mode": "none",
  "workbench.tips.enabled": false,
  "workbench.enableExperiments": false,
  "typescript.disableAutomaticTypeAcquisition": true,
  "git.enabled": false
}
JSON

# Installing takes seconds; skipped when this very .vsix is already installed.
extensions="$state/extensions"
if ((!with_extension)); then
  extensions="$state/extensions-none"
  mkdir -p "$extensions"
elif sum="$(sha256sum "$vsix" | cut -d' ' -f1)"; [[ "$(cat "$state/installed-vsix" 2>/dev/null)" != "$sum" ]]; then
  "$code_server" --extensions-dir "$state/extensions" --user-data-dir "$state/data" \
    --install-extension "$vsix" --force >&2
  echo "$sum" > "$state/installed-vsix"
fi

log="$state/server-$port.log"
setsid nice -n 5 "$code_server" --auth none --bind-addr "127.0.0.1:$port" \
  --disable-telemetry --disable-update-check --disable-workspace-trust \
  --disable-getting-started-override \
  --extensions-dir "$extensions" --user-data-dir "$state/data" "${extra[@]}" "$folder" > "$log" 2>&1 &
pid=$!
stop() { kill -- "-$pid" 2>/dev/null || true; }
trap 'stop; exit 1' INT TERM
trap '[[ $background == 1 ]] || stop' EXIT

# Ready when /healthz answers; a server that exits first fails with its log.
until curl -fs -o /dev/null "http://127.0.0.1:$port/healthz"; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "editor: code-server exited before it answered; its log:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.2
done

url="$(node -e 'const [p, f] = process.argv.slice(1); console.log(`http://127.0.0.1:${p}/?folder=${encodeURIComponent(f)}`)' "$port" "$folder")"
if ((background)); then
  echo "$pid"
  echo "$url"
  exit 0
fi
echo "editor: serving $folder; the log is $log; Ctrl-C stops it" >&2
echo "$url"
wait "$pid" || true
