#!/usr/bin/env bash
# Builds the optimised game with Debian's usual build flags (hardening included) and makes its
# Debian package, build/package/tavrin_VERSION_ARCH.deb, then checks it with lintian; install it
# with `apt-get install ./build/package/tavrin_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh lintian
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake --preset package -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build --preset package
rm -f build/package/tavrin_*.deb
(cd build/package && cpack)
lintian --fail-on error,warning build/package/tavrin_*.deb
