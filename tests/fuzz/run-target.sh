#!/bin/sh
# Runs one fuzz target built with libFuzzer for a bounded time, starting from its seed corpus.
# New inputs go to the work folder's own corpus, never into the source tree, and a crash leaves
# its reproducer in WORK_FOLDER/crashes/ (run the target on that file to see it again).
#   run-target.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS [LIBFUZZER OPTIONS...]
# Exits 0 when nothing was found, 1 on a crash (libFuzzer's own code for one, 77, would read as
# "skipped" to CTest), 70 on an input that runs too long (30 s: a hang, not a slow machine).
set -eu
target=${1:?usage: run-target.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS [OPTIONS...]}
seeds=${2:?usage: run-target.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS [OPTIONS...]}
work=${3:?usage: run-target.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS [OPTIONS...]}
seconds=${4:?usage: run-target.sh TARGET SEED_CORPUS WORK_FOLDER SECONDS [OPTIONS...]}
shift 4
mkdir -p "$work/corpus" "$work/crashes"
cp "$seeds"/* "$work/corpus/"
exec "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -error_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$work/crashes/" "$@" "$work/corpus"
