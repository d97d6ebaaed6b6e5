#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, FreeType, SDL2_ttf, SDL2_image, zlib, libzip and
# OpenSSL's libcrypto) for WebAssembly from Debian's own source packages, once, into a cache
# outside the clone. Each library is rebuilt only when its Debian version changes.
#
# Usage: scripts/web-libs.sh   (prints nothing when every library is already built)
# The cache is $TAVRIN_WEB_CACHE, by default ~/.cache/tavrin/web.
set -euo pipefail

cache=${TAVRIN_WEB_CACHE:-$HOME/.cache/tavrin/web}
prefix=$cache/prefix
sources=$cache/sources
apt_dir=$cache/apt
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Raised whenever a library's recipe below changes, so caches made by an older one are rebuilt.
RECIPE=2
mkdir -p "$prefix" "$sources" "$apt_dir"

# A private apt configuration whose only entries are deb-src copies of the machine's own Debian
# entries, so `apt-get source` works without touching the system's lists.
apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=root")
apt_ready=0
prepare_apt() {
  [ "$apt_ready" = 1 ] && return
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$apt_dir/sources.list"
  fi
  rm -f "$apt_dir/parts/"*
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*$/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >"$apt_dir/parts/$(basename "$f")"
  done
  # The lists are fetched again once a week, so a new Debian revision is picked up.
  if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -7 2>/dev/null)" ]; then
    apt-get "${apt_options[@]}" update -qq
  fi
  apt_ready=1
}

# The version apt would fetch for a source package, read from the private lists.
source_version() {
  prepare_apt
  apt-cache "${apt_options[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Unpacks the patched tree of a source package (dpkg-source applies Debian's patches); prints it.
unpack() {
  local package=$1 version=$2
  local tree=$sources/$1-${2#*:} # no epoch in a folder name
  if [ ! -d "$tree" ]; then
    local download
    download=$(mktemp -d "$sources/download.XXXXXX")
    (cd "$download" && apt-get "${apt_options[@]}" source -qq --download-only "$package=$version" >/dev/null)
    dpkg-source --no-check -x "$download"/*.dsc "$tree.partial" >/dev/null
    mv "$tree.partial" "$tree"
    rm -f "$sources"/*.orig.tar.* "$sources"/*.debian.tar.*
    rm -rf "$download"
  fi
  echo "$tree"
}

# Builds a CMake project of the tree into the prefix as a static library.
cmake_build() {
  local tree=$1
  shift
  rm -rf "$tree/web-build"
  # Configure checks that run a test program run it under Node, which needs this flag for
  # Emscripten 3.1.6's output (emcmake's default flag makes Node 20 refuse to start).
  emcmake cmake -S "$tree" -B "$tree/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$tree/web-build.log" 2>&1 ||
    { tail -30 "$tree/web-build.log"; return 1; }
  cmake --build "$tree/web-build" -j "$jobs" >>"$tree/web-build.log" 2>&1 &&
    cmake --install "$tree/web-build" >>"$tree/web-build.log" 2>&1 ||
    { tail -30 "$tree/web-build.log"; return 1; }
}

# OpenSSL's libcrypto, not Nettle as on the desktop: the module links it statically, and
# OpenSSL's licence (Apache 2.0) asks nothing of a proprietary build that links it so.
build_openssl() {
  local tree=$1
  (cd "$tree" &&
    ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
      no-sock no-afalgeng no-ui-console no-tests no-module no-legacy \
      --prefix="$prefix" --libdir=lib CC=emcc AR=emar RANLIB=emranlib \
      CFLAGS=-O2 >"$tree/web-build.log" 2>&1 &&
    make -j "$jobs" build_generated libcrypto.a >>"$tree/web-build.log" 2>&1 &&
    make install_dev >>"$tree/web-build.log" 2>&1) || { tail -30 "$tree/web-build.log"; return 1; }
}

# name: the source package; then how it is built.
library() {
  local package=$1
  shift
  local stamp_glob=$prefix/.built-$package-*
  local version
  version=$(source_version "$package")
  [ -n "$version" ] || { echo "web-libs: no Debian source for $package" >&2; return 1; }
  # The stamp names the recipe's revision too, so a changed recipe rebuilds its library.
  local stamp=$prefix/.built-$package-$version-r$RECIPE
  [ -f "$stamp" ] && return 0
  echo "web-libs: building $package $version for the web"
  local tree
  tree=$(unpack "$package" "$version")
  "$@" "$tree"
  # shellcheck disable=SC2086
  rm -f $stamp_glob
  touch "$stamp"
}

sdl2() {
  cmake_build "$1" -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
}
# Debian's zlib tree drops the files its CMake build names for Windows; its own configure works.
zlib() {
  (cd "$1" && emconfigure ./configure --static --prefix="$prefix" >"$1/web-build.log" 2>&1 &&
    emmake make -j "$jobs" libz.a >>"$1/web-build.log" 2>&1 &&
    emmake make install >>"$1/web-build.log" 2>&1) || { tail -30 "$1/web-build.log"; return 1; }
}
# FreeType without zlib would still build Debian's inflate into itself, twice defining what the
# data archive's zlib defines: it uses that zlib instead.
freetype() {
  cmake_build "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include"
}
sdl2_ttf() {
  cmake_build "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
sdl2_image() {
  cmake_build "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}
libzip() {
  cmake_build "$1" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_DOC=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

library libsdl2 sdl2
library zlib zlib
library freetype freetype
library libsdl2-ttf sdl2_ttf
library libsdl2-image sdl2_image
library libzip libzip
library openssl build_openssl
