#!/usr/bin/env bash
# Installs the Debian packages the build needs: apt-get update once, then only what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache clang lld
    nlohmann-json3-dev libsqlite3-dev libssl-dev libbox2d-dev libcurl4-openssl-dev
    libcpp-httplib-dev libcmark-dev libfribidi-dev libmcrypt-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
