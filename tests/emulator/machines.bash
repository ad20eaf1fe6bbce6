# Emulated machines with AVX-512, which run the AVX-512 build where the processor lacks it. Sourced by
# scripts/emulate, from the top of the project. Each machine boots Debian's kernel from a CD of its own, runs the
# jobs of its list with tests/emulator/init.c, writes what they print to its serial port and powers off.
# Everything lies in build/emulate.

emulate=build/emulate
source tests/emulator/bochs.bash

# The processors that a machine can have: Bochs's model of each, and whether it has VBMI. Cannon Lake stands for
# the processors with AVX-512 and VBMI (Ice Lake and later, Zen 4 and Zen 5), Skylake-X for those without it
# (Skylake and Cascade Lake servers and workstations).
declare -A processor_model=([cannon-lake]=corei3_cnl [skylake-x]=corei7_skylake_x)
declare -A processor_vbmi=([cannon-lake]=vbmi [skylake-x]=no-vbmi)
declare -A processor_name=([cannon-lake]="Cannon Lake" [skylake-x]="Skylake-X")

# emulation_plan [CPUINFO]
# Prints the processors that CI emulates on a host whose flags CPUINFO gives, as /proc/cpuinfo does (this host's by
# default): one for each path of the AVX-512 build that the host cannot take itself. A line a processor: the name
# that EMULATE_PROCESSOR takes, then why.
emulation_plan() {
    local cpuinfo=${1:-/proc/cpuinfo} flag missing=()
    [[ -r $cpuinfo ]] || {
        echo "There is no file $cpuinfo to read a processor's flags from." >&2
        return 2
    }
    has_flags "$cpuinfo" || {
        echo "$cpuinfo has no line of flags, as /proc/cpuinfo has." >&2
        return 2
    }
    local with="so the path with VBMI runs only emulated" without="so the path without VBMI runs only emulated"
    if ! has_avx512 "$cpuinfo"; then
        for flag in "${avx512_flags[@]}"; do has_flags "$cpuinfo" "$flag" || missing+=("$flag"); done
        echo "cannon-lake  the host lacks ${missing[*]}, $with"
        echo "skylake-x    the host lacks ${missing[*]}, $without"
    elif has_flags "$cpuinfo" avx512vbmi; then
        echo "skylake-x    the host has AVX-512 and VBMI, $without"
    else
        echo "cannon-lake  the host has AVX-512 but not VBMI, $with"
    fi
}

# The packages that the machines need, with what shows each is there.
machine_packages=(bochsbios=/usr/share/bochs/BIOS-bochs-latest vgabios=/usr/share/vgabios/vgabios.bin
    grub-pc-bin=/usr/lib/grub/i386-pc/cdboot.img grub-common=grub-mkrescue xorriso=xorriso mtools=mformat
    cpio=cpio)

# build_processor_check FOLDER PROGRAM
# Builds PROGRAM from tests/emulator/processor.c against the core library of the build in FOLDER.
build_processor_check() {
    cc -O2 -Wall -Wextra -Werror -Isrc/core -o "$2" tests/emulator/processor.c -L"$1" -lzmvcore \
        -Wl,-rpath,"$PWD/$1"
}

# Sets `kernel` to the image of Debian's current kernel for amd64, taken from its package once.
fetch_kernel() {
    local package
    package=$(apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-/ { print $2; exit }')
    if [[ -z $package ]]; then
        echo "Reading Debian's list of packages, to find its kernel"
        if ((EUID == 0)); then apt-get -qq update; else sudo apt-get -qq update; fi
        package=$(apt-cache depends linux-image-amd64 | awk '/Depends: linux-image-/ { print $2; exit }')
    fi
    kernel=$PWD/$emulate/kernel/$package
    [[ -f $kernel ]] && return 0
    echo "Taking the kernel from Debian's $package"
    mkdir -p "$emulate/kernel"
    rm -f "$emulate/kernel"/*.deb
    # As root, apt warns that it downloads without its sandbox user.
    (cd "$emulate/kernel" && apt-get -qq download "$package" 2>&1) | { grep -v unsandboxed || true; }
    dpkg-deb --fsys-tarfile "$emulate/kernel/${package}"_*.deb |
        tar -xO --wildcards './boot/vmlinuz-*' >"$kernel.part"
    mv "$kernel.part" "$kernel"
    rm -f "$emulate/kernel/${package}"_*.deb
}

# Compiles the machines' first process.
build_init() {
    mkdir -p "$emulate"
    cc -O2 -static -Wall -Wextra -Werror -o "$emulate/init" tests/emulator/init.c
}

# add_to_root ROOT FILE...
# Copies each file, and the shared libraries and loader that it needs, to the same path under ROOT.
add_to_root() {
    local root=$1 file
    shift
    for file; do
        cp --parents -L "$file" "$root"
        # A static program has no libraries, and ldd fails on it.
        { ldd "$file" 2>/dev/null || true; } |
            awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' |
            while read -r library; do
                [[ -f $root$library ]] || cp --parents -L "$library" "$root"
            done
    done
}

# make_machine FOLDER PROCESSOR [FILE...]
# Makes a CD that boots the jobs of FOLDER/jobs, with the programs that they start and the files named, for a
# machine with one of the processors above. Fails if a job's program is not there to take.
make_machine() {
    local folder=$1 model=${processor_model[$2]} root=$1/root
    rm -rf "$root" "$folder/cd" "$folder/serial" "$folder/bochs.log" "$folder/problem"
    mkdir -p "$root" "$folder/cd/boot/grub"
    cp "$emulate/init" "$root/init"
    cp "$folder/jobs" "$root/jobs"
    # The program is the first absolute path of a job's line.
    local programs
    mapfile -t programs < <(awk '{ for (i = 2; i <= NF; ++i) if ($i ~ /^\//) { print $i; break } }' \
        "$folder/jobs" | sort -u)
    local program
    for program in "${programs[@]}"; do
        [[ -x $program ]] || {
            echo "${folder##*/} has a job whose program $program is not there: was it built?" >&2
            return 1
        }
    done
    add_to_root "$root" "${programs[@]}" "${@:3}"
    (cd "$root" && find . | cpio -o -H newc -R +0:+0 --quiet) >"$folder/cd/boot/initrd"
    cp "$kernel" "$folder/cd/boot/vmlinuz"
    cp tests/emulator/grub.cfg "$folder/cd/boot/grub/"
    grub-mkrescue -o "$folder/cd.iso" "$folder/cd" >"$folder/grub-mkrescue.log" 2>&1
    sed -e "s|: MEGS$|: 1024|; s|=BIOS$|=$bochs_bios|; s|=VGA_BIOS$|=$bochs_vga_bios|; s|=MODEL,|=$model,|" \
        -e "s|=ISO,|=$PWD/$folder/cd.iso,|; s|=SERIAL$|=$PWD/$folder/serial|; s|: LOG$|: $PWD/$folder/bochs.log|" \
        tests/emulator/machine.bochsrc >"$folder/bochsrc"
}

# run_machine FOLDER SECONDS
# Boots the machine and waits until it powers off, or stops it when it panics, starts again or runs out of time.
# The machine has no screen, so nothing that it writes waits on a reader; a Bochs with a debugger reads its
# commands from a file that tells it to go on. FOLDER/times gets the host's seconds since the start at which each
# line of the runner's came.
run_machine() {
    local folder=$1 limit=$2 command=("$bochs" -q -f "$PWD/$1/bochsrc")
    if [[ $("$bochs" --help 2>&1) == *" -rc "* ]]; then
        echo continue >"$emulate/continue"
        command+=(-rc "$PWD/$emulate/continue")
    fi
    : >"$folder/serial"
    : >"$folder/times"
    "${command[@]}" </dev/null >"$folder/bochs.out" 2>&1 &
    local pid=$! started=$SECONDS problem='' seen=0
    while kill -0 "$pid" 2>/dev/null; do
        sleep 2
        note_times "$folder" "$started"
        if grep -q 'Kernel panic' "$folder/serial"; then
            problem="its kernel panicked"
        elif (($(grep -c '^==== machine up' "$folder/serial") > 1)); then
            problem="it started again"
        elif ((SECONDS - started > limit)); then
            problem="it ran out of its $limit s"
        fi
        if [[ -n $problem ]]; then
            kill "$pid" 2>/dev/null || true
            echo "$problem" >"$folder/problem"
            break
        fi
    done
    wait "$pid" 2>/dev/null || true
    note_times "$folder" "$started"
    # The guest's terminal ends each line with a carriage return as well.
    sed -i 's/\r$//' "$folder/serial"
    echo "$((SECONDS - started)) ==== machine off" >>"$folder/times"
}

# note_times FOLDER STARTED
# Adds to FOLDER/times, with the seconds since STARTED, the runner's lines that have come whole since the last
# call; `seen` counts those already noted. A line that the machine is still writing waits for the next call.
note_times() {
    local snapshot=$1/serial.seen lines
    cp "$1/serial" "$snapshot"
    mapfile -t lines < <(grep -a '^==== ' "$snapshot" || true)
    # $(...) drops a last newline, so it is empty only when the last line has ended.
    if [[ -n $(tail -c 1 "$snapshot") && $(tail -n 1 "$snapshot") == '==== '* ]]; then
        unset 'lines[-1]'
    fi
    for (( ; seen < ${#lines[@]}; ++seen)); do
        echo "$((SECONDS - $2)) ${lines[seen]%$'\r'}" >>"$1/times"
    done
    rm -f "$snapshot"
}
