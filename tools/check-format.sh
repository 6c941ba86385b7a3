#!/usr/bin/env bash
# Fails, naming each file and line, when a C++ source of the tree is not laid out as
# .clang-format says. `clang-format -i FILE` fixes one.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
