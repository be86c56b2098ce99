#!/usr/bin/env bash
# Renders the scalable icon to the PNG sizes that are checked in beside it
# (needs rsvg-convert, Debian package librsvg2-bin). Run after changing the SVG.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)
id=example.ziqora.InfBuilder
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/$id.svg" -o "$icons/$id-$size.png"
done
