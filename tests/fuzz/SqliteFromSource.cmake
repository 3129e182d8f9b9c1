# The fuzz build's SQLite: compiled here from the amalgamation with the fuzzer's coverage and
# sanitizers, so the store fuzzer is guided by SQLite's page, record and schema reading too,
# not only by the game's code around it. Defines SQLite::SQLite3 when SIZZLE_SQLITE_AMALGAMATION
# names a sqlite3.c that exists (scripts/fetch-sqlite-amalgamation puts one in build/sqlite);
# otherwise the system library is used as in every other build.
set(SIZZLE_SQLITE_AMALGAMATION "" CACHE FILEPATH
  "sqlite3.c to compile into the fuzz build instead of linking the system SQLite")
if(SIZZLE_SQLITE_AMALGAMATION AND EXISTS "${SIZZLE_SQLITE_AMALGAMATION}")
  get_filename_component(sizzle_sqlite_dir "${SIZZLE_SQLITE_AMALGAMATION}" DIRECTORY)
  add_library(sizzle_sqlite STATIC "${SIZZLE_SQLITE_AMALGAMATION}")
  # The system header must not be read in its place: the include folder comes first.
  target_include_directories(sizzle_sqlite BEFORE PUBLIC "${sizzle_sqlite_dir}")
  # The options of Debian's build that change what a file on disk means or how it is
  # written, so the fuzzer tries the library the game ships with. No lookaside
  # allocator: every record lives in a block of its own, which the address sanitizer watches.
  target_compile_definitions(sizzle_sqlite PRIVATE SQLITE_THREADSAFE=1 SQLITE_SECURE_DELETE
    SQLITE_OMIT_LOOKASIDE=1 SQLITE_MAX_SCHEMA_RETRY=25 SQLITE_OMIT_LOAD_EXTENSION)
  target_compile_options(sizzle_sqlite PRIVATE -O1 -w -fsanitize=fuzzer-no-link,address,undefined)
  target_link_libraries(sizzle_sqlite PUBLIC Threads::Threads m)
  add_library(SQLite::SQLite3 ALIAS sizzle_sqlite)
  set(sizzle_sqlite_source "")
  if(EXISTS "${sizzle_sqlite_dir}/SOURCE")
    file(READ "${sizzle_sqlite_dir}/SOURCE" sizzle_sqlite_source LIMIT 200)
    string(STRIP "${sizzle_sqlite_source}" sizzle_sqlite_source)
    set(sizzle_sqlite_source " (${sizzle_sqlite_source})")
  endif()
  message(STATUS "Fuzz build: SQLite compiled from ${SIZZLE_SQLITE_AMALGAMATION}${sizzle_sqlite_source}")
else()
  message(STATUS "Fuzz build: the system SQLite, which the fuzzer cannot see into "
    "(scripts/fetch-sqlite-amalgamation build/sqlite fetches its source)")
endif()
