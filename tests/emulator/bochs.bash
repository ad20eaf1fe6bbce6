# The instruction-set emulator that runs the AVX-512 build where the processor lacks AVX-512: Debian's source
# package of Bochs, with the mends in tests/emulator/bochs/ applied in order. Sourced; `build_bochs` does the work.

declare -F need >/dev/null || source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/building.bash"

# Bookworm's own Bochs source cannot be had whole from the archive, so this takes the next release's, which also
# mends the masked byte broadcast and the layout of XSAVEC's image.
bochs_suite=trixie
bochs_upstream=3.0

# Only what the emulated machine needs: a 64-bit processor with AVX-512, a CD-ROM and the serial port, with the
# debugger so that the machine starts as Debian's binary does. No plugins, so no libltdl; no display but the one
# that draws nothing, so no X11 or curses, and no screen that waits to be read.
bochs_configure=(
    --with-nogui --disable-plugins --disable-docbook --disable-readline
    --enable-x86-64 --enable-cpu-level=6 --enable-fpu --enable-avx --enable-evex --enable-protection-keys
    --enable-all-optimizations --enable-a20-pin --enable-pci --enable-cdrom --enable-memtype
    --enable-debugger --enable-disasm
)

# The first archive that apt's own sources name for the host's release; where they name none, says what to set
# and fails.
debian_archive() {
    local release uri=
    release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
    if [[ -n $release ]]; then
        uri=$(awk -v release="$release" '
            /^URIs:/ { uris = $2 }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == release && uris != "") { print uris; exit } }
            /^$/ { uris = "" }' /etc/apt/sources.list.d/*.sources 2>/dev/null)
        [[ -n $uri ]] || uri=$(sed -E 's/\[[^]]*\]//' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v release="$release" '$1 == "deb" && $3 == release { print $2; exit }')
    fi
    if [[ -z $uri ]]; then
        echo "Bochs's source comes from the Debian archive that apt's sources name for this release," \
            "${release:-which /etc/os-release does not name}, and they name none. Give apt a 'deb' line for it in" \
            "/etc/apt/sources.list, or a stanza with its URIs and Suites in /etc/apt/sources.list.d/debian.sources." >&2
        return 1
    fi
    echo "$uri"
}

# build_bochs
# Builds the mended emulator once in build/emulate/bochs, and sets `bochs` to its binary, `bochs_bios` and
# `bochs_vga_bios` to the BIOS images from Debian's bochsbios and vgabios. A change of the mends or of the options
# rebuilds it from a fresh copy of the source.
build_bochs() {
    need dpkg-dev=dpkg-source g++=c++ make=make xz-utils=xz \
        bochsbios=/usr/share/bochs/BIOS-bochs-latest vgabios=/usr/share/vgabios/vgabios.bin
    bochs_bios=/usr/share/bochs/BIOS-bochs-latest
    bochs_vga_bios=/usr/share/vgabios/vgabios.bin

    local top folder patch stamp
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    folder=$top/build/emulate/bochs
    bochs=$folder/source/bochs
    stamp=$( (
        echo "$bochs_suite $bochs_upstream ${bochs_configure[*]}"
        cat "$top"/tests/emulator/bochs/*.patch
    ) | sha256sum)
    stamp=${stamp%% *}
    if [[ -x $bochs && $(cat "$folder/stamp" 2>/dev/null) == "$stamp" ]]; then
        return 0
    fi

    echo "Building Bochs $bochs_upstream from Debian's source package, with the mends of tests/emulator/bochs/"
    local archive apt=$folder/apt
    archive=$(debian_archive) || return 1
    rm -rf "$folder/source" "$folder/stamp"
    mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$folder/package"
    cat >"$apt/parts/debian.sources" <<EOF
Types: deb-src
URIs: $archive
Suites: $bochs_suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    local options=(-qq -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
        -o APT::Sandbox::User="$(id -un)")
    local version
    version=$(cd "$folder/package" && apt-get "${options[@]}" update &&
        apt-cache "${options[@]}" showsrc bochs | awk '/^Version:/ { print $2; exit }') || return 1
    if [[ $version != "$bochs_upstream"+* ]]; then
        echo "Debian's $bochs_suite has Bochs ${version:-nowhere}, not $bochs_upstream: the mends are for $bochs_upstream." >&2
        return 1
    fi
    (cd "$folder/package" && apt-get "${options[@]}" source --download-only "bochs=$version") || return 1
    dpkg-source -x "$folder/package/bochs_${version#*:}.dsc" "$folder/source" >"$folder/unpack.log" 2>&1 || return 1
    for patch in "$top"/tests/emulator/bochs/*.patch; do
        patch --directory="$folder/source" --strip=1 --forward --quiet <"$patch" || {
            echo "$patch does not apply to Bochs $version" >&2
            return 1
        }
    done
    (
        cd "$folder/source" || exit
        ./configure --quiet "${bochs_configure[@]}" >"$folder/configure.log" 2>&1 || {
            tail -20 "$folder/configure.log"
            exit 1
        }
        make -j "${BOCHS_JOBS:-$(nproc)}" >"$folder/make.log" 2>&1 || {
            grep -m 20 -E 'error|Error' "$folder/make.log"
            exit 1
        }
    ) || return 1
    echo "$stamp" >"$folder/stamp"
}
