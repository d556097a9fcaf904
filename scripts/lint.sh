#!/usr/bin/env bash
# The house's habits, checked: clang-format on every C++ file, clang-tidy (the root
# .clang-tidy) on the game's sources, shellcheck on every script. Fails on the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format clang-tidy shellcheck

status=0
mapfile -t cxx < <(git ls-files '*.cpp' '*.h')
echo "clang-format: ${#cxx[@]} files"
if ! clang-format --dry-run --Werror "${cxx[@]}"; then
  echo "clang-format: the files above are not formatted (clang-format -i FILE)" >&2
  status=1
fi

mapfile -t scripts < <(git ls-files '*.sh' .ci/run)
echo "shellcheck: ${#scripts[@]} scripts"
shellcheck -x "${scripts[@]}" || status=1

# No source folder holds more than 25 files: a folder that grows past that is split by job.
while IFS= read -r dir; do
  count=$(find "$dir" -maxdepth 1 -type f | wc -l)
  if [ "$count" -gt 25 ]; then
    echo "folders: $dir holds $count files (at most 25)" >&2
    status=1
  fi
done < <(find src -type d)

# A configure is enough for the compilation database; the generated resource table is left out.
cmake -S . -B build/lint -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
mapfile -t sources < <(git ls-files 'src/*.cpp')
echo "clang-tidy: ${#sources[@]} sources"
jobs=$(nproc)
if ! printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p build/lint --quiet --warnings-as-errors='*' \
  2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' >&2); then
  status=1
fi
[ "$status" -eq 0 ] && echo "lint: clean"
exit "$status"
