# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Shared by scripts/run and scripts/test: installs what a fresh Debian 12
# machine lacks, then configures and builds a tree.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages that building and running the programs needs (scripts/run).
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
              libcli11-dev nlohmann-json3-dev libfmt-dev libfast-float-dev qt6-tools-dev qt6-l10n-tools
              qt6-translations-l10n)
# What only the tests need on top of those (scripts/test).
TEST_PACKAGES=(clang clang-format googletest libgtest-dev libgmock-dev fonts-dejavu-core xauth xvfb
               desktop-file-utils appstream lintian dpkg-dev libclang-rt-14-dev libbenchmark-dev
               gputils gpsim python3 man-db)

# ensure_packages [package...]: installs the run packages and the named ones.
ensure_packages() {
    local missing=() p
    for p in "${RUN_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Install them with:"
        echo "sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}

# configure_tree DIR [cmake options...]
configure_tree() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# build_tree DIR [cmake options...]: configures and builds everything.
build_tree() {
    configure_tree "$@"
    cmake --build "$1"
}

# What the browser build needs on top of the run packages: Emscripten (with
# Debian's acorn for its JavaScript optimiser), Node.js and npm for the pages'
# tools, and Debian's Chromium for their tests.
WEB_PACKAGES=(emscripten node-acorn chromium)
# A Node.js from elsewhere (nodesource's brings its own npm) is kept: Debian's
# npm would conflict with it.
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)

# build_site [cmake options...]: the engine (Emscripten, no Qt) in build-web/
# and the site in build-web/site/; -DBUILD_TESTING=ON builds the cores' tests
# for WebAssembly too. Debian's Emscripten keeps a read-only cache of headers
# only: the system libraries (libc, libc++, embind) are built on the first
# link into the user's cache (~/.cache/brevant/emscripten, as Emscripten
# keeps its own), or into EM_CACHE when it is set; they depend on nothing of
# the project, so every tree and every clone shares them. Its
# JavaScript optimiser takes Debian's acorn from NODE_PATH. The pages' tools
# (esbuild, TypeScript, Playwright) come from npm, as package-lock.json pins
# them; Playwright's own browser download is not used.
build_site() {
    local dir=$ROOT/build-web
    export EM_CACHE="${EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brevant/emscripten}" EM_FROZEN_CACHE=
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
    emcmake cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANT_GUI=OFF \
        -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$dir"
    # npm ci only when the lock file changed since the last install.
    if ! cmp -s "$ROOT/web/package-lock.json" "$ROOT/web/node_modules/.package-lock.json.installed" 2>/dev/null; then
        (cd "$ROOT/web" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$ROOT/web/package-lock.json" "$ROOT/web/node_modules/.package-lock.json.installed"
    fi
    (cd "$ROOT/web" && npx tsc --noEmit -p . && node build.mjs --engine "$dir/web" --out "$dir/site")
}
