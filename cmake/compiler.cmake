# Flags shared by every target, chosen so that two work trees hit the same compiler cache.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/tools/compiler_launcher.sh ${CMAKE_SOURCE_DIR})
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

add_compile_options(
    -pthread -ffp-contract=off -fcolor-diagnostics
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-invalid-offsetof
    -fdebug-compilation-dir=. -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
    "SHELL:-Xclang -fno-pch-timestamp")
# The code that runs once at start lies together, so that a start does not bring in a page of every
# file's code only for its types and settings to be registered.
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed LINKER:-z,keep-text-section-prefix)
include_directories(src)

if(LUMTREE_FUZZ)
    set(LUMTREE_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# An error's trace in the game takes its names from the symbol table, which needs no debug
# information; the sanitizers' reports give each call's file and line, from the line tables.
if(LUMTREE_SANITIZE)
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Builds `header` once, for the targets that name `name` in REUSE_FROM.
function(lumtree_precompiled_header name header optimisation)
    add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake)
    target_compile_options(${name} PRIVATE ${optimisation})
    target_precompile_headers(${name} PRIVATE <${header}>)
endfunction()

lumtree_precompiled_header(precompiled precompiled.h -O1)
lumtree_precompiled_header(precompiled_engine precompiled_engine.h -O1)
lumtree_precompiled_header(precompiled_tests precompiled_tests.h -O0)
lumtree_precompiled_header(precompiled_game_tests precompiled_game_tests.h -O0)
