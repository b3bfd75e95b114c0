#!/usr/bin/env bash
# Installs the npm generators into BUILD/bench-peers and runs the comparison.
# Usage: bench/peers/run.sh BUILD [ROUNDS] [CORES]
# CORES: the two cores every process is pinned to (taskset list), 0,1 by default.
set -euo pipefail
build="$1"
rounds="${2:-10}"
cores="${3:-0,1}"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v npm >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm
fi
dir="$build/bench-peers"
mkdir -p "$dir"
cp "$here/package.json" "$dir/package.json"
(cd "$dir" && npm install --no-audit --no-fund --loglevel=error)
node "$here/compare.mjs" "$build/bench/lumarro-peer-runner" "$dir" "$build/bench-peers.json" "$rounds" "$cores"
