# The programs of src/app/, one for each folder. The baking program is made in cmake/areas.cmake.

# Start-up code that the game and the driver share.
lumtree_area(launch src/app/launch -O1)

# The meshes of the content's recipes, and the parsed nodes of every content file, made ahead of
# time. Whatever loads content finds them beside the generated content, makes a mesh whose recipe
# has none, and parses a file that has changed since, as it loads. The baking program bakes them
# as soon as it is linked, while the game's sources compile; a build bakes again what content has
# changed since, which takes a moment when nothing has.
set(bake_command
    lumtree-bake ${CMAKE_BINARY_DIR}/generated/meshes ${CMAKE_BINARY_DIR}/generated/nodes)
add_dependencies(lumtree-bake generated_content)
add_custom_command(TARGET lumtree-bake POST_BUILD COMMAND ${bake_command})
add_custom_target(baked_meshes COMMAND ${bake_command} COMMENT "Baking meshes")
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
