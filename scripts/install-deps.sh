#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, and any named as
# arguments (scripts/package.sh adds its own); installs only what is missing. Without root, sudo
# installs them; with neither, the one command to run as root is printed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config openssl
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  nlohmann-json3-dev nettle-dev libssl-dev libzip-dev zipcmp zipmerge ziptool
  libcurl4-openssl-dev libcli11-dev fonts-dejavu-core libfontconfig-dev
  desktop-file-utils appstream dpkg-dev file xvfb python3
  libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy clang libclang-rt-14-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y --no-install-recommends "${missing[@]}")
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages. Run this as root (su -), then start again:" >&2
    echo "  ${install[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${install[@]}" -qq
