#!/usr/bin/env bash
# `cmake --install` gives the desktop what it looks for: a valid menu entry that starts navisift
# without a terminal, and the icon at 16, 32 and 48 pixels in the hicolor theme.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
entry=$prefix/share/applications/navisift.desktop
if [ ! -s "$entry" ]; then
    echo "not installed: share/applications/navisift.desktop"
    exit 1
fi
if ! desktop-file-validate "$entry"; then
    echo "desktop-file-validate refuses navisift.desktop"
    status=1
fi
for line in Type=Application Exec=navisift Icon=navisift Terminal=false \
    'Categories=Development;WebDevelopment;'; do
    if ! grep -qxF "$line" "$entry"; then
        echo "navisift.desktop lacks the line $line"
        status=1
    fi
done

for side in 16 32 48; do
    icon=$prefix/share/icons/hicolor/${side}x${side}/apps/navisift.png
    if [ ! -s "$icon" ]; then
        echo "not installed: share/icons/hicolor/${side}x${side}/apps/navisift.png"
        status=1
        continue
    fi
    # ImageMagick decodes it whole: a PNG of the right size, with its transparent corners.
    size=$(identify -format '%m %wx%h %A' "$icon")
    case $size in
        "PNG ${side}x${side} "[BT]*) ;;
        *)
            echo "${side}x${side} icon reads as: $size (want PNG ${side}x${side} with alpha)"
            status=1
            ;;
    esac
done
exit $status
