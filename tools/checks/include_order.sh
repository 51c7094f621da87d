#!/usr/bin/env bash
# Includes run one way only: each folder of src/ includes from itself and the folders before it in the build's order
# of libraries (app/ comes last), and only the engine includes SDL, Box2D and curl. Inside scene/ the same holds for
# its folders in the order below, the controller last, and every folder of scene/ has its place in that order. Run
# from the repository's top folder; prints every include that runs against this and fails when there is one.
set -euo pipefail
read -r -a layers <<<"$(sed -n 's/^set(MENDWELL_LAYERS \(.*\))$/\1/p' CMakeLists.txt) app"
scene_layers=(townmap screens play controller)

# Every include in src/<prefix><folder> of a folder that comes later in the given order.
against_order() {
  local prefix=$1
  shift
  local order=("$@") i later
  for i in "${!order[@]}"; do
    later=("${order[@]:i+1}")
    [ ${#later[@]} -gt 0 ] || continue
    grep -rnE "#include \"${prefix}($(IFS='|'; echo "${later[*]}"))/" "src/${prefix}${order[i]}" || true
  done
}

faults=$(
  against_order "" "${layers[@]}"
  against_order scene/ "${scene_layers[@]}"
  for folder in src/scene/*/; do
    name=$(basename "$folder")
    [[ " ${scene_layers[*]} " == *" $name "* ]] || echo "$folder: a folder of scene/ with no place in its order"
  done
  grep -rnE '#include <(SDL|box2d|curl)' src | grep -v '^src/engine/' || true
)
if [ -n "$faults" ]; then
  echo "includes against the order of the folders (${layers[*]}; in scene/: ${scene_layers[*]}):" >&2
  echo "$faults" >&2
  exit 1
fi
echo "includes: every folder of src/, and of scene/, includes only itself and the folders before it"
