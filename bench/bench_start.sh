#!/usr/bin/env bash
# Start-up of the window against a bare Qt window of the same size, on a
# virtual X display: RUNS interleaved runs of each, medians of the time from
# exec to the mapped window (its first expose) and to the end of its first
# paint (the programs print the wall clock at both), of the program's own
# figure from main() to the first paint, and of the whole process (which
# quits after that paint). The bare window with one label is a second
# yardstick: it pays for the font configuration, as any window with text does.
# Usage: bench/bench_start.sh [BUILD_DIR] [RUNS]   (defaults: build-rel, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
katalog="${1:-build-rel}"
runs="${2:-30}"
okno="$katalog/tools/trevana-start"
pusty="$katalog/tools/trevana-start-pusty"
[[ -x "$okno" && -x "$pusty" ]] || { echo "build $okno and $pusty first" >&2; exit 1; }

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    okno="$1" pusty="$2" runs="$3"
    raz() { # program [option] -> "exec_to_map_us exec_to_paint_us main_to_paint_ms whole_us"
        local t0 t1 wyjscie mapowanie malowanie
        t0=$(date +%s%N)
        wyjscie=$("$@")
        t1=$(date +%s%N)
        mapowanie=$(sed -n "s/^mapped at \([0-9]*\) ns$/\1/p" <<<"$wyjscie")
        malowanie=$(sed -n "s/^first paint at \([0-9]*\) ns$/\1/p" <<<"$wyjscie")
        echo "$(( (mapowanie - t0) / 1000 )) $(( (malowanie - t0) / 1000 )) $(sed -n "s/^first paint of .*: \([0-9.]*\) ms.*/\1/p" <<<"$wyjscie") $(( (t1 - t0) / 1000 ))"
    }
    for _ in 1 2 3; do "$okno" >/dev/null; "$pusty" >/dev/null; "$pusty" --label >/dev/null; done # warm-up
    t=$(mktemp -d)
    for ((i = 0; i < runs; i++)); do
        raz "$okno" >>"$t/okno"
        raz "$pusty" >>"$t/pusty"
        raz "$pusty" --label >>"$t/napis"
    done
    # median of column K of a file
    mediana() { cut -d" " -f"$2" "$1" | sort -g | awk "{a[NR]=\$1} END {print (NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}"; }
    printf "%d interleaved runs each, medians\n" "$runs"
    for k in 1 2 3 4; do
        o=$(mediana "$t/okno" $k); p=$(mediana "$t/pusty" $k)
        n=$(mediana "$t/napis" $k)
        awk -v k="$k" -v o="$o" -v p="$p" -v n="$n" "BEGIN {
            split(\"exec to mapped window:,exec to first paint:,main() to first paint:,whole process:\", nazwa, \",\")
            d = (k == 3) ? 1 : 1000 # main() to first paint is printed in ms, the rest in µs
            printf \"%-23s window %.1f ms, bare window %.1f ms (ratio %.2f), with a label %.1f ms (ratio %.2f)\n\",
                   nazwa[k], o/d, p/d, o/p, n/d, o/n
        }"
    done
    rm -rf "$t"
' _ "$okno" "$pusty" "$runs"
