#!/bin/sh
# Makes mainicon.ico, the Windows program's icon resource, from the pixel picture mainicon.xpm:
# the 32 x 32 picture itself, and 16, 48 and 64 pixels by point sampling, so that every size the
# desktop asks for stays crisp. The 16 pixels are sampled from the picture without its blank
# margin: halving the 32 pixels takes every other column and row, which keeps the border on one
# side and drops it on the other, while 30 to 16 takes both the first and the last. Needs
# ImageMagick; run it again when the picture changes.
set -eu
cd "$(dirname "$0")"
convert mainicon.xpm \
    \( -clone 0 -shave 1x1 -filter point -resize 16x16 \) \
    \( -clone 0 -filter point -resize 48x48 \) \
    \( -clone 0 -filter point -resize 64x64 \) \
    mainicon.ico
