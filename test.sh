#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite with
# warnings as errors, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the core alone with Qt disabled, and the fuzz
# targets for a bounded time. Every tree compiles through ccache (its cache
# lives outside the clone, under the home folder), so a run in another clone
# on the same machine compiles only what changed. A fresh clone builds every
# tree from nothing; a later run keeps a tree that an earlier run of this
# script made with the same options and builds what changed in it, and
# `./test.sh --od-nowa` (from scratch) removes the trees first.
set -euo pipefail
cd "$(dirname "$0")"
od_nowa=0
case "${1:-}" in
"") ;;
--od-nowa) od_nowa=1 ;;
*)
    echo "usage: ./test.sh [--od-nowa]" >&2
    exit 2
    ;;
esac
tools/setup.sh
jobs="$(nproc)"

# Each phase says how long it took, in wall time and in the CPU time of the
# processes it ran (user + system).
poczatek_fazy=0
cpu_fazy=0
plik_czasow=$(mktemp)
trap 'rm -f "$plik_czasow"' EXIT
cpu_dzieci() { # the CPU time of the finished children, in hundredths of a second, into cpu
    local u s
    times >"$plik_czasow" # in this shell: a subshell would not know the children
    read -r u s < <(tail -n 1 "$plik_czasow")
    cpu=$(($(sekundy "$u") + $(sekundy "$s")))
}
sekundy() { # "1m2.345s" -> hundredths of a second
    local m=${1%%m*} r=${1#*m}
    r=${r%s}
    echo $((10#$m * 6000 + 10#${r%.*} * 100 + 10#${r#*.} / 10))
}
faza() {
    local teraz cpu
    teraz=$(date +%s)
    cpu_dzieci
    if ((poczatek_fazy > 0)); then
        echo "   ($((teraz - poczatek_fazy)) s, CPU $(((cpu - cpu_fazy) / 100)) s)"
    fi
    poczatek_fazy=$teraz
    cpu_fazy=$cpu
    [[ $# -gt 0 ]] && echo "== $*"
    return 0
}

faza "source formatting (clang-format)"
git ls-files '*.cpp' '*.hpp' | xargs clang-format --dry-run --Werror

# A build tree: configure with the given options, build, run the suite. A
# tree that this script made with other options, or by hand, is made again
# from nothing. The sanitizer and core-only passes run each GoogleTest program
# as one ctest entry (TREVANA_TEST_NA_PROGRAM): one process instead of one
# per case.
przebieg() {
    local katalog=$1
    shift
    local opcje="-DCMAKE_BUILD_TYPE=Debug -DTREVANA_WERROR=ON $*"
    if ((od_nowa)) || [[ "$(cat "$katalog/opcje-test.sh" 2>/dev/null)" != "$opcje" ]]; then
        rm -rf "$katalog"
    fi
    cmake -S . -B "$katalog" -DCMAKE_BUILD_TYPE=Debug -DTREVANA_WERROR=ON "$@" >/dev/null
    printf '%s' "$opcje" >"$katalog/opcje-test.sh"
    rm -rf "$katalog/gtest" # the cases' reports of the last run
    cmake --build "$katalog" -j"$jobs"
    # A program run whole writes its cases' report for the closing line.
    local raporty=""
    if grep -q '^TREVANA_TEST_NA_PROGRAM:BOOL=ON$' "$katalog/CMakeCache.txt"; then
        raporty="xml:$PWD/$katalog/gtest/"
    fi
    (cd "$katalog" && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        GTEST_OUTPUT="$raporty" ctest --output-on-failure -j"$jobs") | tee "$katalog/ctest.log"
}

faza "build and test (warnings are errors)"
przebieg build-test

# clang's sanitizers (and its warnings beside gcc's); clang also compiles in
# about half the time.
faza "the same suite under ASan and UBSan (clang)"
przebieg build-asan -DCMAKE_CXX_COMPILER=clang++ -DTREVANA_SANITIZE=ON -DTREVANA_BENCH=OFF -DTREVANA_TOOLS=OFF \
    -DTREVANA_PAKIET_TESTY=OFF -DTREVANA_TEST_NA_PROGRAM=ON

faza "the core alone, Qt disabled"
przebieg build-rdzen -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DTREVANA_BENCH=OFF \
    -DTREVANA_TEST_NA_PROGRAM=ON

faza "fuzz targets (bounded time, side by side)"
if ((od_nowa)); then rm -rf build-fuzz; fi
tools/fuzz.sh
faza

# One closing line for the three runs of the suite, counted by cases: a
# GoogleTest program that ran as one ctest entry counts its cases (from its
# XML report), every other entry counts one.
passed=0
for katalog in build-test build-asan build-rdzen; do
    log="$katalog/ctest.log"
    n=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log")
    [[ -n "$n" ]] || { echo "no passing summary in $log" >&2; exit 1; }
    if grep -q '^TREVANA_TEST_NA_PROGRAM:BOOL=ON$' "$katalog/CMakeCache.txt"; then
        for raport in "$katalog"/gtest/*.xml; do
            przypadki=$(sed -n 's/^<testsuites tests="\([0-9]*\)".*/\1/p' "$raport")
            niepowodzenia=$(sed -n 's/^<testsuites tests="[0-9]*" failures="\([0-9]*\)".*/\1/p' "$raport")
            [[ -n "$przypadki" && "$niepowodzenia" == 0 ]] || {
                echo "no passing summary in $raport" >&2
                exit 1
            }
            n=$((n - 1 + przypadki))
        done
    fi
    passed=$((passed + n))
done
echo "tests: $passed passed, 0 failed"
