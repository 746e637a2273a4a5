# Each folder of src/app/ is one program.

function(lumtree_program name folder link)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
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

# Start-up code that the game and the driver share.
lumtree_area(launch src/app/launch -O1)

# The meshes of the content's recipes, and the parsed nodes of every content file, made ahead of
# time. Whatever loads content finds them beside the generated content, makes a mesh whose recipe
# has none, and parses a file that has changed since, as it loads.
lumtree_program(lumtree-bake bake engine)
add_custom_target(baked_meshes
    COMMAND lumtree-bake ${CMAKE_BINARY_DIR}/generated/meshes ${CMAKE_BINARY_DIR}/generated/nodes
    COMMENT "Baking meshes")
add_dependencies(baked_meshes generated_content)

lumtree_program(lumtree game game launch)
lumtree_program(lumtree-drive drive game launch)
lumtree_program(lumtree-check content_check game)
lumtree_program(lumtree-server server services)
lumtree_program(lumtree-preview preview game)

# The walkable ground of every island, baked ahead of time by the driver, which has the whole game;
# a start reads it in place of baking ground from the same colliders.
add_custom_target(baked_navigation
    COMMAND lumtree-drive --bake-navigation ${CMAKE_BINARY_DIR}/generated/navigation
    COMMENT "Baking navigation")
add_dependencies(baked_navigation lumtree-drive)
add_dependencies(programs baked_navigation)

# The journeys of the minigame host play a game that exists only for them.
target_sources(lumtree-drive PRIVATE ${CMAKE_SOURCE_DIR}/tests/minigames/host/tiny_game.cpp)
