# One object library for each folder of src/. Objects, not archives: types register themselves.

# A folder's sources, and the test binaries' files, are compiled a few at a time, as one unit that
# includes them in their own order, which keeps the order in which their types and tests register.
# The units name the files by relative paths, so that every work tree's units are alike to the
# compiler cache. Names that a file keeps to itself must differ from its neighbours' in the folder,
# and a `using namespace` at the top of a file reaches the neighbours after it. A source with
# definitions of its own is compiled alone. -DLUMTREE_UNITY=OFF compiles each file alone, and
# -DLUMTREE_UNITY_SIZE=1000 each folder as one unit, where the names of all its files meet.
option(LUMTREE_UNITY "Compile each folder's files a few to a unit" ON)
set(LUMTREE_UNITY_SIZE 8 CACHE STRING "The most files of a folder in one unit")

function(lumtree_units name out)
    if(NOT LUMTREE_UNITY)
        set(${out} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(units "")
    set(unit "")
    set(unit_folder "")
    set(count 0)
    foreach(source ${ARGN} "")
        get_filename_component(folder "${source}" DIRECTORY)
        set(alone FALSE)
        if(NOT source STREQUAL "")
            get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
            if(definitions)
                set(alone TRUE)
            endif()
        endif()
        if(count GREATER 0 AND (NOT folder STREQUAL unit_folder OR count EQUAL LUMTREE_UNITY_SIZE
                                OR source STREQUAL "" OR alone))
            # A folder's files can come in two runs, around those of a folder inside it.
            file(RELATIVE_PATH place ${CMAKE_SOURCE_DIR} ${unit_folder})
            string(REGEX REPLACE "^src/" "" place "${place}")
            string(MAKE_C_IDENTIFIER "${place}" key)
            if(NOT DEFINED units_in_${key})
                set(units_in_${key} 0)
            endif()
            set(path ${CMAKE_BINARY_DIR}/units/${place}/unit_${units_in_${key}}.cpp)
            math(EXPR units_in_${key} "${units_in_${key}} + 1")
            if(count EQUAL 1)
                list(APPEND units ${unit_source})
            else()
                # Written only when it changes, so that a new configure rebuilds nothing.
                file(CONFIGURE OUTPUT ${path} CONTENT "${unit}" @ONLY)
                list(APPEND units ${path})
            endif()
            set(unit "")
            set(count 0)
        endif()
        if(source STREQUAL "")
            break()
        elseif(alone)
            list(APPEND units ${source})
            continue()
        endif()
        file(RELATIVE_PATH included ${CMAKE_SOURCE_DIR}/src ${source})
        string(APPEND unit "#include \"${included}\"\n")
        set(unit_folder ${folder})
        set(unit_source ${source})
        math(EXPR count "${count} + 1")
    endforeach()
    set(${out} ${units} PARENT_SCOPE)
endfunction()

# Each folder of src/app/ is one program.
function(lumtree_program name folder link)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    lumtree_units(${name} sources ${sources})
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE -O1)
    target_precompile_headers(${name} REUSE_FROM precompiled_engine)
    target_link_libraries(${name} PRIVATE ${LINK_${link}} ${ARGN})
    add_dependencies(programs ${name})
    if(NOT name STREQUAL lumtree-bake)
        add_dependencies(${name} baked_meshes)
    endif()
endfunction()

add_custom_target(programs)

# lumtree_area(name folder optimisation [precompiled header's target])
function(lumtree_area name folder optimisation)
    set(header precompiled_engine)
    if(ARGC GREATER 3)
        set(header ${ARGV3})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    lumtree_units(${name} sources ${sources})
    add_library(${name} OBJECT ${sources} ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
    target_compile_options(${name} PRIVATE ${optimisation})
    target_precompile_headers(${name} REUSE_FROM ${header})
endfunction()

# Ground that the build baked ahead of time names the code that baked it, so that a program built
# since from changed code, as `./run` builds the game alone, bakes its ground in place of reading
# ground that its own code would not bake. A change to these files configures the build again.
set(nav_baking_code "")
foreach(file navigation/nav_baker.cpp navigation/nav_baker.h navigation/nav_geometry.h
             navigation/nav_mesh.cpp navigation/nav_mesh.h base/packed_bytes.h)
    set(path ${CMAKE_SOURCE_DIR}/src/engine/${file})
    file(MD5 ${path} digest)
    string(APPEND nav_baking_code ${digest})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
endforeach()
string(MD5 nav_baking_code "${nav_baking_code}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/engine/navigation/nav_mesh.cpp PROPERTIES
                            COMPILE_DEFINITIONS LUMTREE_NAV_BAKING_CODE="${nav_baking_code}")

lumtree_area(engine src/engine -O2)
lumtree_area(services src/services -O2 precompiled)
target_link_libraries(engine PRIVATE library_headers)
target_link_libraries(services PRIVATE library_headers)

# The baking program needs only the engine. Made before the game's folders, it is linked as soon as
# the engine is compiled, beside the game's sources, as the build starts what is ready in the order
# that it was made.
set(LINK_engine engine libraries)
lumtree_program(lumtree-bake bake engine)

set(GAME_AREAS engine services)
foreach(area core ui backend network world avatar hub)
    lumtree_area(${area} src/${area} -O1)
    list(APPEND GAME_AREAS ${area})
endforeach()
lumtree_area(minigames src/minigames -O1)
list(APPEND GAME_AREAS minigames)

# The services take only the values and the wire code from the client, so they link it as an archive.
add_library(client_archive STATIC
    $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:core> $<TARGET_OBJECTS:network>)

# What a program or a test binary links, by how much of the house it needs.
set(LINK_services services client_archive libraries)
set(LINK_game ${GAME_AREAS} libraries)

# The content that tools/generators/ writes. Whatever links the game finds it beside the programs.
add_custom_target(generated_content
    COMMAND /usr/bin/python3 -B ${CMAKE_SOURCE_DIR}/tools/generate_content.py
            ${CMAKE_BINARY_DIR}/generated/content
    COMMENT "Generating content")
add_dependencies(libraries generated_content)
