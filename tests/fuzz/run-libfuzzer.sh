#!/bin/sh
# Builds the save-file reader alone with clang and libFuzzer (with the address and undefined
# behaviour checks) and fuzzes it for a bounded time, starting from the corpus of real saves: a
# quick libFuzzer run inside the plain test build. `./play fuzz` builds and runs every target.
#   run-libfuzzer.sh WORK_FOLDER [SECONDS]
# Exits 77 (a skip for CTest) when clang or its fuzzer runtime is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${1:?usage: run-libfuzzer.sh WORK_FOLDER [SECONDS]}
seconds=${2:-30}
clang=${CLANGXX:-clang++}

if ! command -v "$clang" > /dev/null 2>&1; then
    echo "skipped: $clang is not installed" >&2
    exit 77
fi
mkdir -p "$work"
if ! "$clang" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$root" \
        "$here/SaveReaderFuzz.cpp" "$root/game/persistence/NrbfObject.cpp" "$root/game/persistence/NrbfList.cpp" \
        "$root/game/persistence/NrbfReader.cpp" "$root/game/persistence/NrbfWriter.cpp" -o "$work/save_reader_fuzz" 2> "$work/build.log"; then
    if grep -q "libclang_rt.fuzzer\|fuzzer.*not found\|cannot find" "$work/build.log"; then
        echo "skipped: the clang fuzzer runtime is not installed" >&2
        exit 77
    fi
    cat "$work/build.log" >&2
    exit 1
fi
exec sh "$here/run-target.sh" "$work/save_reader_fuzz" "$here/corpus/saves" "$work" "$seconds" -max_len=16384
