#!/usr/bin/env bash
# Installs what building and testing need beyond a fresh machine, and nothing twice.
# Safe to run again: packages already present are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# The build: the compilers, the terminal (ncurses), the desktop window (SDL2, FreeType and the
# 8-point bitmap sans font of fonts-wine) and PNG for the installed icons. The tests: tmux for
# the terminal; Xvfb, x11-utils, xdotool and ImageMagick for the window (openbox, a window
# manager, for dragging one by its caption; xclip, another program on its clipboard); weston,
# XWayland and wl-clipboard for the window on a Wayland desktop (libwayland-dev: the window hands
# its pixels to the compositor itself); desktop-file-utils for its menu entry; Chromium for the
# page; nginx and Apache for the server snippets. Screen readers: ATK and its bridge to the
# accessibility bus to build; D-Bus, the accessibility bus, pyatspi and Orca for the tests.
debian_packages=(cmake ninja-build ccache g++ libgtest-dev libgmock-dev libbenchmark-dev
    libncurses-dev libsdl2-dev libx11-dev libwayland-dev libfreetype-dev fonts-wine libpng-dev
    libatk1.0-dev libatk-bridge2.0-dev
    desktop-file-utils tmux xvfb x11-utils xdotool xclip imagemagick openbox weston xwayland
    wl-clipboard chromium clang-format clang libclang-rt-dev nginx apache2
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca)
missing=()
for package in "${debian_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo_if_needed=()
    [ "$(id -u)" -eq 0 ] || sudo_if_needed=(sudo)
    "${sudo_if_needed[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_if_needed[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The real-browser check drives Debian's Chromium through playwright-core.
if [ -f tests/browser/package.json ] && [ ! -d tests/browser/node_modules/playwright-core ]; then
    (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
fi
