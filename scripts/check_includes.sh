#!/usr/bin/env bash
# Checks the direction of the includes against scripts/include_rules.txt and names every include
# that goes against it: scripts/check_includes.sh [ROOT [RULES]] (the project by default).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/..}"
rules="${2:-$here/include_rules.txt}"
[ -f "$rules" ] || { echo "no rules file: $rules" >&2; exit 2; }

broken=0
while read -r folder forbidden; do
  [[ -z "$folder" || "$folder" == \#* ]] && continue
  [ -d "$root/$folder" ] || continue
  for prefix in $forbidden; do
    pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]${prefix//./\\.}"
    while IFS= read -r hit; do
      echo "$hit: $folder must not include $prefix"
      broken=1
    done < <(cd "$root" && grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$folder" || true)
  done
done < "$rules"
if ((broken)); then exit 1; fi
echo "includes follow $(basename "$rules")"
