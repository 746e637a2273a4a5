# The outside libraries. Only the engine and the services see their headers.

find_package(PkgConfig REQUIRED)
pkg_check_modules(OUTSIDE REQUIRED
    bullet cpp-httplib epoxy fmt freetype2 imgui libavcodec libavformat libavutil libcrypto libcurl
    liblzf libsodium libswresample libswscale sdl2 SDL2_image sqlite3 stb yaml-0.1 zlib)

add_library(library_headers INTERFACE)
target_include_directories(library_headers SYSTEM INTERFACE
    ${OUTSIDE_INCLUDE_DIRS} /usr/include/recastnavigation)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE
    ${OUTSIDE_LIBRARIES} ssl box2d Recast Detour DetourCrowd DetourTileCache)
