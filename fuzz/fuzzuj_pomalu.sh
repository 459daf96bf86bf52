#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz/fuzzuj_pomalu.sh BUILD/fuzz/fuzz_TARGET [SECONDS]
# The slow run: inputs up to megabytes, as a planted file is, where a reader that takes
# too long or too much memory counts as a finding like a crash: 10 s for one input, 512 MB
# in all, 200 MB in one allocation (a reader must never allocate what a file claims).
set -euo pipefail
export FUZZ_VOLBY="-max_len=${FUZZ_MAX_LEN:-4194304} -rss_limit_mb=512 -malloc_limit_mb=200 -len_control=0"
exec "$(dirname "$0")/fuzzuj.sh" "$@"
