# What the scripts share. Sourcing this moves to the top of the project.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# need PACKAGE=PROOF...
# Installs the Debian packages that are missing, as root or with sudo. Without either, or on another system, it
# names them and stops, together with those that scripts/demo and scripts/test need besides, so that one request
# to an administrator covers both. PROOF is a command or a header that shows the package is there.
need() {
    local missing=()
    missing_of missing "$@"
    ((${#missing[@]} > 0)) || return 0
    if ! command -v apt-get >/dev/null || { ((EUID != 0)) && ! command -v sudo >/dev/null; }; then
        local all=()
        missing_of all "$@" "${toolchain[@]}" "$googletest" pkg-config=pkg-config libpng-dev=png.h
        if ! command -v apt-get >/dev/null; then
            echo "Please install what Debian calls: ${all[*]}" >&2
        else
            echo "These Debian packages are missing: ${missing[*]}. Installing them needs root or sudo." >&2
            echo "As root, this installs them and any others that scripts/demo and scripts/test need:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${all[*]}" >&2
        fi
        exit 1
    fi
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    echo "Installing the missing packages: ${missing[*]}"
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# missing_of ARRAY PACKAGE=PROOF...: sets ARRAY to the packages that are not there, each once, in order.
missing_of() {
    local -n into=$1
    local entry package
    into=()
    for entry in "${@:2}"; do
        package=${entry%%=*}
        [[ " ${into[*]} " != *" $package "* ]] || continue
        is_present "$package" "${entry#*=}" || into+=("$package")
    done
}

is_present() {
    if command -v dpkg-query >/dev/null; then
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]
    elif [[ $2 == *.h ]]; then
        c++ -E -x c++ - <<<"#include <$2>" >/dev/null 2>&1
    else
        command -v "$2" >/dev/null
    fi
}

toolchain=(g++=c++ cmake=cmake ninja-build=ninja)
clang_toolchain=(clang=clang++ libclang-rt-dev=clang++ llvm=llvm-symbolizer)
googletest=libgtest-dev=gtest/gtest.h

# has_flags CPUINFO FLAG...: whether the first processor that CPUINFO describes, as /proc/cpuinfo does, has every
# FLAG.
has_flags() {
    local flags flag
    flags=$(grep -m 1 '^flags[[:space:]]*:' "$1") || return 1
    for flag in "${@:2}"; do
        [[ " ${flags#*:} " == *[[:space:]]"$flag"[[:space:]]* ]] || return 1
    done
}

avx512_flags=(avx512f avx512cd avx512bw avx512dq avx512vl)

# has_avx512 [CPUINFO]: whether the processor, this one's unless CPUINFO names another's flags, can run the
# AVX-512 build.
has_avx512() {
    has_flags "${1:-/proc/cpuinfo}" "${avx512_flags[@]}"
}

# Sets `preset` to the build that this processor can run.
choose_preset() {
    preset=release
    if ! has_avx512; then
        echo "This processor lacks AVX-512, so this is the portable build: the same results, far more slowly."
        preset=portable
    fi
}

# build PRESET TARGET [CMAKE_OPTION...]
build() {
    cmake --preset "$1" --log-level=NOTICE "${@:3}" >/dev/null
    cmake --build "build/$1" --target "$2"
}

# build_and_test PRESET [CTEST_OPTION...]
build_and_test() {
    need "${toolchain[@]}" "$googletest" pkg-config=pkg-config
    build "$1" all -DBUILD_TESTING=ON
    local status=0
    ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}" || status=$?
    say_why_skipped "build/$1"
    return "$status"
}

# say_why_skipped FOLDER
# ctest names the tests that did not run, but not why: this prints, for each that skipped itself, the reason in
# the output that ctest kept, GoogleTest's message where there is one and the output's last line otherwise.
say_why_skipped() {
    local folder=$1/Testing/Temporary
    [[ -s $folder/LastTestsDisabled.log && -f $folder/LastTest.log ]] || return 0
    awk -v top="$PWD/" '
        FNR == NR { sub(/^[0-9]+:/, ""); skipped[$0] = 1; next }
        /^[0-9]+\/[0-9]+ Test: / {
            sub(/^[0-9]+\/[0-9]+ Test: /, "")
            name = $0
            reason = last = where = ""
            next
        }
        $0 == "Command: \"\"" { reason = "disabled"; next }
        $0 == "Output:" { output = -1; next }
        output == -1 { output = 1; next }
        $0 == "<end of output>" {
            output = gtest = 0
            if (!(name in skipped)) next
            if (!shown++) print "\nWhy tests were skipped:"
            if (reason == "") reason = last == "" ? "no reason given" : last
            printf "    %s: %s%s\n", name, reason, where == "" ? "" : " (" where ")"
            next
        }
        output == 1 {
            if (/^\[  SKIPPED \]/) {
                gtest = 0
            } else if (gtest) {
                reason = reason (reason == "" ? "" : " ") $0
            } else if (/: Skipped$/) {
                gtest = 1
                where = substr($0, 1, length($0) - length(": Skipped"))
                if (index(where, top) == 1) where = substr(where, length(top) + 1)
            }
            if ($0 != "") last = $0
        }
    ' "$folder/LastTestsDisabled.log" "$folder/LastTest.log"
}
