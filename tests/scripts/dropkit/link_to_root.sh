#!/bin/sh
# Runs link_to_root.zs on a drive whose folder art holds a photograph and a
# link to /.
#   link_to_root.sh <zhost> <plug-in folder> <script> <examples folder> <drive folder>
zhost=$1 plugins=$2 script=$3 examples=$4 drive=$5
rm -rf "$drive"
mkdir -p "$drive/art" "$drive/zentrax/settings" || exit 1
cp "$examples/chessboard/left01.jpg" "$drive/art/photo.jpg" || exit 1
ln -s / "$drive/art/everything" || exit 1
printf '[UI]\nUse Thumbnails=1\n[Object Directories]\nCount=1\nDIR_0=C:\\art\n' >"$drive/zentrax/settings/dropkit.ini"
ZT_DRIVE_C="$drive" exec "$zhost" --plugins "$plugins" --script "$script"
