#!/usr/bin/env bash
# Builds the optimised game and makes its Debian package, build/package/tavrin_VERSION_ARCH.deb;
# install it with `apt-get install ./build/package/tavrin_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
(cd build/package && cpack)
