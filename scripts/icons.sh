#!/usr/bin/env bash
# Renders the program's icon from its SVG into the hicolor sizes kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" sk.korvant.Skladovka.svg \
    -o "hicolor/${size}x${size}/apps/sk.korvant.Skladovka.png"
done
