#!/bin/sh
# Runs one compiler call through ccache so that every work tree shares the results.
# Usage: compiler_launcher.sh SOURCE_DIR COMPILER ARGUMENT...
#
# A precompiled header holds absolute paths, so it differs between work trees. It is built directly
# and given a checksum of its inputs, which ccache hashes in its place.
source_dir=$1
shift

# The compiler's heap lies on large pages, grows in big steps and is not given back before the
# compiler exits: a unit takes a third of the page faults and some eight per cent less processor
# time, to the same output. Where the system gives no large pages, the heap still grows in big
# steps and is kept; a C library other than glibc ignores the setting. The compilers alone take it:
# what is built, and the programs built with or without sanitizers, run without it. Settings of the
# same name already in GLIBC_TUNABLES come after these, and win.
export GLIBC_TUNABLES="glibc.malloc.hugetlb=1:glibc.malloc.top_pad=268435456:\
glibc.malloc.trim_threshold=4294967295${GLIBC_TUNABLES:+:$GLIBC_TUNABLES}"

case " $* " in
*" -emit-pch "*)
    "$@" || exit
    for argument; do
        case $previous in
        -o) output=$argument ;;
        -MF) dependencies=$argument ;;
        esac
        previous=$argument
    done
    sed 's/^[^ ]*: //; s/\\$//' "$dependencies" | xargs cat | sha256sum >"$output.sum"
    ;;
*)
    export CCACHE_BASEDIR="$source_dir" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    exec ccache "$@"
    ;;
esac
