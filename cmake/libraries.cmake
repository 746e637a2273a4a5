# The outside libraries. Only the engine and the services see their headers.

find_package(PkgConfig REQUIRED)
pkg_check_modules(OUTSIDE REQUIRED
    bullet cpp-httplib epoxy fmt freetype2 imgui libcrypto libcurl liblzf libsodium sdl2 SDL2_image
    sqlite3 stb yaml-0.1 zlib)
# Not linked: the media files open them when the first sound or video is decoded, as they and what
# they need are nearly half of the libraries that a start would load.
pkg_check_modules(MEDIA REQUIRED libavcodec libavformat libavutil libswresample libswscale)

add_library(library_headers INTERFACE)
target_include_directories(library_headers SYSTEM INTERFACE
    ${OUTSIDE_INCLUDE_DIRS} ${MEDIA_INCLUDE_DIRS} /usr/include/recastnavigation)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE
    ${OUTSIDE_LIBRARIES} ssl box2d Recast Detour DetourCrowd DetourTileCache)
