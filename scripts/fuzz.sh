#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, address and undefined-behaviour sanitizers)
# into build-fuzz/ and runs each one: for SECONDS seconds, or without it for
# 1 000 000 executions. The committed corpus tests/fuzz/corpus/<target>/ is
# read; new inputs go to build-fuzz/korpus/<target>/. With --korpus, each
# committed corpus is then replaced by a minimal set covering both (review it
# before committing). Crashes are left as build-fuzz/nalezy/<target>/crash-*.
# With --prace N, N workers share each target's run (and its 1 000 000
# executions); their logs stay in build-fuzz/prace/<target>/.
#
#   scripts/fuzz.sh [--korpus] [--prace N] [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
korpus=0
prace=1
while [[ "${1:-}" == --* ]]; do
    case "$1" in
    --korpus) korpus=1; shift ;;
    --prace)
        [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "--prace needs a number of workers" >&2; exit 2; }
        prace=$2
        shift 2
        ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done
limit=(-runs=$(((1000000 + prace - 1) / prace)))
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then limit=(-max_total_time="$1"); shift; fi
[ "$prace" -gt 1 ] && limit+=(-jobs="$prace" -workers="$prace")
ciele=("$@")
[ ${#ciele[@]} -gt 0 ] || ciele=(ponuka databaza maska aktualizacia generator verzia cisla)

"$root/scripts/install-deps.sh" --fuzz
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DFUMORA_FUZZ=ON -DFUMORA_BUILD_TESTS=OFF -DFUMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_vsetky -j "$(nproc)"

# Leaks are left to the long run (scripts/dlhy_beh.sh): libFuzzer's check
# after every input that allocates scans the whole heap, and Qt keeps caches
# for good. The program folders go to memory, sparing the disk.
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
[ -d /dev/shm ] && export TMPDIR=/dev/shm
vysledok=0
for c in "${ciele[@]}"; do
    nove="$build/korpus/$c"
    nalezy="$build/nalezy/$c"
    zdroj="$root/tests/fuzz/corpus/$c"
    mkdir -p "$nove" "$nalezy" "$zdroj"
    echo "== $c"
    # Workers write their logs (fuzz-<n>.log) into the folder they start in.
    # Past half its RSS limit libFuzzer purges the allocator every second,
    # which under ASan costs half the CPU; the mask workers settle above 1 GB,
    # so the limit is 4 GB while a single allocation still stops at 2 GB.
    prac="$build/prace/$c"
    rm -rf "$prac" && mkdir -p "$prac"
    nalezyPred=$(ls "$nalezy" | wc -l)
    if ! (cd "$prac" && "$build/bin/${c}_fuzz" "${limit[@]}" -detect_leaks=0 -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$nalezy/" "$nove" "$zdroj") \
            2>"$build/$c.log" || [ "$(ls "$nalezy" | wc -l)" != "$nalezyPred" ]; then
        vysledok=1
        echo "   FAULT: see $build/$c.log and $nalezy/"
    fi
    if [ "$prace" -gt 1 ]; then
        echo "   executions of the $prace workers: $(grep -h '^stat::number_of_executed_units' \
            "$prac"/fuzz-*.log 2>/dev/null | awk '{ s += $2 } END { print s + 0 }')"
    fi
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|Done [0-9]+ runs' "$build/$c.log" \
        | sed 's/^/   /' || true
    if [ $korpus = 1 ]; then
        spojeny="$build/spojeny/$c"
        rm -rf "$spojeny" && mkdir -p "$spojeny"
        "$build/bin/${c}_fuzz" -merge=1 -max_len=65536 "$spojeny" "$zdroj" "$nove" \
            2>>"$build/$c.log"
        rm -f "$zdroj"/* && cp "$spojeny"/* "$zdroj"/
        echo "   corpus: $(ls "$zdroj" | wc -l) files, $(du -sh "$zdroj" | cut -f1)"
    fi
done
exit $vysledok
