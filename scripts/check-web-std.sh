#!/usr/bin/env bash
# The browser build's standard library (the libc++ of Debian's emscripten) has no std::ranges
# algorithms or views, so a use in the game's sources breaks only the browser build, which the
# desktop suite does not compile. Fails on any, so the desktop check catches it first.
set -euo pipefail
cd "$(dirname "$0")/.."
if found=$(grep -rnE 'std::(ranges|views)::|#include <ranges>' src); then
    echo "std::ranges is missing from the browser build's standard library; use the iterator algorithms:" >&2
    echo "$found" >&2
    exit 1
fi
