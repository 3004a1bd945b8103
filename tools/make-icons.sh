#!/usr/bin/env bash
# Renders the hicolor PNG sizes of the icon from data/icons/pruhovka.svg (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pruhovka.svg -o "pruhovka-$size.png"
done
