#!/usr/bin/env bash
# Checks that every C++ source keeps the project's clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every source keeps the project's style"
