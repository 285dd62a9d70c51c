#!/usr/bin/env bash
# Checks that dependencies in src/ only run downhill: every file belongs to a
# module, its #include "..." lines name only its own module or modules below
# it in the order below (README, "Module order"), and a module's internal
# header (<module>_internal.h) is included by that module alone. Prints each
# violation and fails if there is any.
# It also checks that the JavaScript packages import each other by name.
#   scripts/check-layering.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Bottom first. Modules on one line share a level and may not include each other.
levels=(
  "text work_counts"
  platform
  diagnostic
  framing
  json
  hash
  glob
  position
  id
  model
  fsutil
  scan
  db
  parse
  modules
  handlers
  rpc
  loop
  main
)

declare -A level_of
for ((i = 0; i < ${#levels[@]}; i++)); do
  for module in ${levels[i]}; do level_of[$module]=$i; done
done

# The module a file belongs to: its name without the extension, or the module its
# name starts with followed by "_" (parse_internal.h -> parse, scan_level.h -> scan).
# The longest such module wins, so work_counts.h is work_counts, not a module "work".
module_of() {
  local stem=${1##*/}
  stem=${stem%.*}
  local best=""
  for module in "${!level_of[@]}"; do
    if [[ $stem == "$module" || $stem == "$module"_* ]] && ((${#module} > ${#best})); then
      best=$module
    fi
  done
  printf '%s' "$best"
}

failures=0
for file in src/*.h src/*.cpp; do
  module=$(module_of "$file")
  if [[ -z $module ]]; then
    echo "layering: $file belongs to no module in scripts/check-layering.sh"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    target=$(module_of "$included")
    if [[ -z $target ]]; then
      echo "layering: $file includes \"$included\", which belongs to no module"
      failures=$((failures + 1))
    elif [[ $target != "$module" ]] && ((level_of[$target] >= level_of[$module])); then
      echo "layering: $file ($module) includes \"$included\" ($target), which is not below it"
      failures=$((failures + 1))
    elif [[ $target != "$module" && $included == *_internal.h ]]; then
      echo "layering: $file ($module) includes \"$included\", internal to $target"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done

# The JavaScript packages of the workspace (client, report, extension) reach
# each other only by package name, as a user's code would, so each one uses
# only what another one exports: no relative import leaves its own folder.
for package in client report extension; do
  while IFS=: read -r file line imported; do
    target=$(realpath -m --relative-to=. "$(dirname "$file")/${imported//\'/}")
    [[ $target == "$package"/* ]] && continue
    echo "layering: $file:$line imports $imported, outside $package/: import the package by its name"
    failures=$((failures + 1))
  done < <(grep -rnoE --include='*.js' --include='*.mjs' --exclude-dir=node_modules --exclude-dir=dist \
    "(from |require\(|import\()'(\.\./)+[^']*'" "$package" | sed -E "s/:(from |require\(|import\()/:/" || true)
done

if ((failures)); then
  echo "layering: $failures violation(s)"
  exit 1
fi
