#!/usr/bin/env bash
# `cmake --install` puts both programs, the window module and a manual page for each program
# under the prefix, and the installed program runs from there and finds its module. Neither
# program links a library of the desktop: those are the module's alone.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

status=0
for file in bin/navisift bin/navisift-page lib/navisift/navisift-window.so lib/navisift/navisift-screen-reader.so \
    share/man/man1/navisift.1 share/man/man1/navisift-page.1; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file"
        status=1
    fi
done
for program in navisift navisift-page; do
    if [ ! -x "$prefix/bin/$program" ]; then
        echo "not executable: bin/$program"
        status=1
    fi
done
version=$("$prefix/bin/navisift" --version)
if [ "$version" != "navisift V1.0B7" ]; then
    echo "installed navisift --version said: $version"
    status=1
fi
# The module is found from the installed program: what fails is the display, not the loading.
refusal=$(DISPLAY=:29999 "$prefix/bin/navisift" --window </dev/null 2>&1 >/dev/null || true)
case "$refusal" in
    *"cannot open the display"*) ;;
    *)
        echo "installed navisift --window on a display out of reach said: $refusal"
        status=1
        ;;
esac
for program in navisift navisift-page; do
    desktop=$(readelf -d "$prefix/bin/$program" | grep NEEDED |
        grep -Ei 'sdl|x11|xcb|freetype|pulse|wayland|atk|glib' || true)
    if [ -n "$desktop" ]; then
        echo "bin/$program links a library of the desktop: $desktop"
        status=1
    fi
done
exit $status
