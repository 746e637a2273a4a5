# One object library for each folder of src/. Objects, not archives: types register themselves.

function(lumtree_area name folder optimisation)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    add_library(${name} OBJECT ${sources} ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
    target_compile_options(${name} PRIVATE ${optimisation})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

lumtree_area(engine src/engine -O2)
lumtree_area(services src/services -O2)
target_link_libraries(engine PRIVATE library_headers)
target_link_libraries(services PRIVATE library_headers)

set(GAME_AREAS engine services)
foreach(area core ui backend network world avatar hub minigames)
    lumtree_area(${area} src/${area} -O1)
    list(APPEND GAME_AREAS ${area})
endforeach()

# The services take only the values and the wire code from the client, so they link it as an archive.
add_library(client_archive STATIC
    $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:core> $<TARGET_OBJECTS:network>)

# What a program or a test binary links, by how much of the house it needs.
set(LINK_engine engine libraries)
set(LINK_services services client_archive libraries)
set(LINK_game ${GAME_AREAS} libraries)

# The content that tools/generators/ writes. Whatever links the game finds it beside the programs.
add_custom_target(generated_content
    COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tools/generate_content.py
            ${CMAKE_BINARY_DIR}/generated/content
    COMMENT "Generating content")
add_dependencies(libraries generated_content)
