#!/usr/bin/env bash
# Renders the SVG sources to the PNGs that are checked in beside them (needs
# rsvg-convert, Debian package librsvg2-bin). Run after changing an SVG; the build
# takes the PNGs and needs no renderer.
set -euo pipefail
data=$(cd "$(dirname "$0")/../data" && pwd)

# The installed icon at each size a desktop asks for; the window icon takes the
# 16, 32 and 64 pixel ones.
id=example.ziqora.InfBuilder
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$data/icons/$id.svg" -o "$data/icons/$id-$size.png"
done

# The window's pictures, at their own size and at twice it for screens of twice the
# density.
for svg in "$data"/pictures/*.svg; do
  rsvg-convert "$svg" -o "${svg%.svg}.png"
  rsvg-convert --zoom 2 "$svg" -o "${svg%.svg}@2x.png"
done
