#!/bin/sh
# Runs one compiler call through ccache so that every work tree shares the results.
# Usage: compiler_launcher.sh SOURCE_DIR COMPILER ARGUMENT...
#
# A precompiled header holds absolute paths, so it differs between work trees. It is built directly
# and given a checksum of its inputs, which ccache hashes in its place.
source_dir=$1
shift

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
