# The libraries of the WebAssembly build. SDL2, SDL2_ttf, freetype and Box2D come from
# SIZZLE_WEB_PREFIX (built there by scripts/web-deps); SQLite is compiled from its
# amalgamation in SIZZLE_SQLITE_DIR; spdlog, fmt and nlohmann-json are Debian's headers, used
# header-only. Tests, benchmarks and the desktop app are not part of this build.
set(SIZZLE_WEB_PREFIX "" CACHE PATH "Where scripts/web-deps installed the WebAssembly libraries")
set(SIZZLE_SQLITE_DIR "" CACHE PATH "Folder holding SQLite's sqlite3.c and sqlite3.h")
list(APPEND CMAKE_PREFIX_PATH "${SIZZLE_WEB_PREFIX}")
list(APPEND CMAKE_FIND_ROOT_PATH "${SIZZLE_WEB_PREFIX}")

# Only from there: the toolchain's own folder has an SDL2 that would fetch a port.
set(web_only PATHS "${SIZZLE_WEB_PREFIX}" NO_DEFAULT_PATH)
find_package(SDL2 REQUIRED CONFIG ${web_only})
find_package(Freetype REQUIRED)
find_package(SDL2_ttf REQUIRED CONFIG ${web_only})
find_package(box2d REQUIRED CONFIG ${web_only})
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
endif()

# Only the header folders the game names, so no other system header shadows the toolchain's.
set(web_headers "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir spdlog fmt nlohmann stb)
  file(MAKE_DIRECTORY "${web_headers}")
  if(NOT EXISTS "${web_headers}/${dir}")
    file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
  endif()
endforeach()

add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog SYSTEM INTERFACE "${web_headers}")
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_headers}")

add_library(sizzle_sqlite STATIC "${SIZZLE_SQLITE_DIR}/sqlite3.c")
target_include_directories(sizzle_sqlite SYSTEM PUBLIC "${SIZZLE_SQLITE_DIR}")
target_compile_definitions(sizzle_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS sizzle_sqlite)

add_library(Threads::Threads INTERFACE IMPORTED)

# Exceptions as the desktop has them (the JSON reader and the store rely on them); the
# canvas kernels' SSE2 code runs on the browser's 128-bit SIMD. USE_SDL=0 keeps the
# toolchain's own SDL 1 headers and library out: SDL2 is the one built from source.
# A routine hands over to the next one as a tail call (WebAssembly's tail-call feature). The
# toolchain's clang warns that its coroutine header is the experimental one; that is the one
# its libc++ has.
add_compile_options(-fexceptions -msimd128 -msse2 -mtail-call -sUSE_SDL=0 -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -msimd128 -mtail-call -sUSE_SDL=0)
