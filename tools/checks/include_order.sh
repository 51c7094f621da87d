#!/usr/bin/env bash
# Includes run one way only: each folder of src/ includes from itself and the folders before it in the build's order
# of libraries (app/ comes last), and only the engine includes SDL, Box2D and curl. Run from the repository's top
# folder; prints every include that runs against this and fails when there is one.
set -euo pipefail
read -r -a layers <<<"$(sed -n 's/^set(MENDWELL_LAYERS \(.*\))$/\1/p' CMakeLists.txt) app"
faults=$(
  for i in "${!layers[@]}"; do
    later=("${layers[@]:i+1}")
    [ ${#later[@]} -gt 0 ] || continue
    grep -rnE "#include \"($(IFS='|'; echo "${later[*]}"))/" "src/${layers[i]}" || true
  done
  grep -rnE '#include <(SDL|box2d|curl)' src | grep -v '^src/engine/' || true
)
if [ -n "$faults" ]; then
  echo "includes against the order of the folders (${layers[*]}):" >&2
  echo "$faults" >&2
  exit 1
fi
echo "includes: every folder of src/ includes only itself and the folders before it"
