#!/usr/bin/env bash
# Builds the game for the browser into build/web/, a static folder any plain web server can serve
# (index.html, the game's .js and .wasm, its data archive, a web app manifest, icons and a
# service worker). Installs what is missing and rebuilds only what changed.
#
# Usage: scripts/web.sh [--serve [PORT]]   (--serve: then serves the folder on 127.0.0.1)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
port=8080
if [ "${1:-}" = "--serve" ]; then
  serve=1
  if [ -n "${2:-}" ]; then port=$2; fi
elif [ $# -gt 0 ]; then
  echo "usage: scripts/web.sh [--serve [PORT]]" >&2
  exit 2
fi

# The desktop's packages (its tools make the data archive and the icons), Emscripten, Chromium
# for the browser tests, and Node.js with npm unless the machine has its own.
web_packages=(emscripten chromium)
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
bash scripts/install-deps.sh "${web_packages[@]}"
# Emscripten's JavaScript tools load Debian's Node modules (acorn), which a Node.js from
# elsewhere does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
bash scripts/web-libs.sh
prefix=${TAVRIN_WEB_CACHE:-$HOME/.cache/tavrin/web}/prefix

# The data archive and the icons are made by the desktop's own tools.
cmake --preset release >/dev/null
cmake --build --preset release --target tavrin_data_archive iconpng

build=build/web-build
if [ ! -f "$build/build.ninja" ]; then
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DOPENSSL_ROOT_DIR="$prefix" \
    -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target tavrin

out=build/web
page=src/engine/web/page
mkdir -p "$out"
copy() { cmp -s "$1" "$2" || cp "$1" "$2"; }
copy "$build/tavrin.js" "$out/tavrin.js"
copy "$build/tavrin.wasm" "$out/tavrin.wasm"
copy build/release/tavrin-data.zip "$out/tavrin-data.zip"
for f in index.html page.js page.css manifest.webmanifest; do copy "$page/$f" "$out/$f"; done
for size in 192 512; do
  if [ ! -f "$out/icon-$size.png" ] || [ packaging/tavrin.svg -nt "$out/icon-$size.png" ]; then
    build/release/tools/iconpng/iconpng packaging/tavrin.svg "$size" "$out/icon-$size.png"
  fi
done
cp packaging/tavrin.svg "$out/icon.svg"

# The service worker names this build by the hash of its files, so a new build replaces the
# cached one at the next visit.
files=(index.html page.js page.css manifest.webmanifest tavrin.js tavrin.wasm tavrin-data.zip
       icon-192.png icon-512.png icon.svg)
version=$(cd "$out" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list=$(printf "'./%s', " "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|'./', ${list%, }|" "$page/sw.js.in" >"$out/sw.js.new"
copy "$out/sw.js.new" "$out/sw.js"
rm -f "$out/sw.js.new"
echo "web build: $out/ ($(du -sh "$out" | cut -f1))"

if [ "$serve" = 1 ]; then
  echo "Serving $out/ at http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
