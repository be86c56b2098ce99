#!/usr/bin/env bash
# Renders the SVG sources to the PNGs that are checked in beside them (needs
# rsvg-convert, Debian package librsvg2-bin). Run after changing an SVG; the build
# takes the PNGs and needs no renderer. The build's target render_icons runs it with
# the application id that CMakeLists.txt sets; run alone, it reads the id from there.
#   scripts/render_icons.sh [APP_ID]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$root/data
id=${1:-$(sed -n 's/^set(ZIQ_APP_ID "\(.*\)")$/\1/p' "$root/CMakeLists.txt")}
[ -n "$id" ] || { echo "render_icons.sh: no application id in $root/CMakeLists.txt" >&2; exit 2; }

# The installed icon at each size a desktop asks for; the window icon takes the
# 16, 32 and 64 pixel ones.
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$data/icons/$id.svg" -o "$data/icons/$id-$size.png"
done

# The window's pictures, at their own size and at twice it for screens of twice the
# density.
for svg in "$data"/pictures/*.svg; do
  rsvg-convert "$svg" -o "${svg%.svg}.png"
  rsvg-convert --zoom 2 "$svg" -o "${svg%.svg}@2x.png"
done
