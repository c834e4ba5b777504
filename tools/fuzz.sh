#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz
# and runs them side by side, each for a bounded time. Usage:
# tools/fuzz.sh [SECONDS] (default 60). Findings (crash-*, leak-*, timeout-*)
# are written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
sekundy="${1:-60}"
bud=build-fuzz
# No build type: its flags (RelWithDebInfo's -O2 -DNDEBUG) would come after
# these and override them; assertions stay on.
flagi="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cele=(fuzz_plik fuzz_liczby fuzz_cli)
cmake -S . -B "$bud" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
    -DTREVANA_FUZZ=ON -DTREVANA_GUI=OFF -DTREVANA_BENCH=OFF -DTREVANA_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$flagi" >/dev/null
cmake --build "$bud" -j"$(nproc)" --target "${cele[@]}"
mkdir -p "$bud/findings"

# Seeds: the sample data files (text and XML) and a few numbers.
korpus_plik="$bud/korpus_plik"
korpus_liczby="$bud/korpus_liczby"
korpus_cli="$bud/korpus_cli"
mkdir -p "$korpus_plik" "$korpus_liczby" "$korpus_cli"
cp examples/*.txt examples/*.xml "$korpus_plik"/
cp examples/*.txt examples/*.xml "$korpus_cli"/
for n in "0" "1,5" "-0,25" "3,14" "1e-3" " 2,5E+2 " "0,125" "42,125" "abc" "1.5" "TRUE"; do
    printf '%s' "$n" >"$korpus_liczby/$(printf '%s' "$n" | md5sum | cut -c1-16)"
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The file targets (the reader alone, and the whole command-line path) read
# inputs up to the size limit of an XML data file (Maks_Rozmiar_Xml, 64 KiB)
# with a dictionary of the format's names.
declare -A procesy
for cel in "${cele[@]}"; do
    korpus="$bud/korpus_${cel#fuzz_}"
    case "$cel" in
    fuzz_plik | fuzz_cli) opcje=(-max_len=65536 -dict=fuzz/plik.dict) ;;
    *) opcje=(-max_len=4096) ;;
    esac
    echo "== $cel: $sekundy s"
    "$bud/fuzz/$cel" -max_total_time="$sekundy" "${opcje[@]}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$bud/findings/$cel-" "$korpus" \
        >"$bud/findings/$cel.log" 2>&1 &
    procesy[$cel]=$!
done
wynik=0
for cel in "${cele[@]}"; do
    status=0
    wait "${procesy[$cel]}" || status=$?
    dziennik="$bud/findings/$cel.log"
    echo "-- $cel"
    grep -E '^(stat::|Done|SUMMARY|==[0-9]+==ERROR)|deadly' "$dziennik" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$dziennik" >&2
        echo "$cel: a finding (exit $status), see $bud/findings/" >&2
        wynik=1
    fi
done
exit $wynik
