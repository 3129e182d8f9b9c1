# The streamer's voice lines, spoken by espeak-ng at build time into <build>/assets/voices.
# Without espeak-ng the game falls back to its synthesised voice sounds.
set(SIZZLE_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
find_program(ESPEAK_NG espeak-ng)
file(STRINGS "${CMAKE_SOURCE_DIR}/game/Art/voice-lines.txt" voice_lines)
set(voice_files)
if(ESPEAK_NG)
  foreach(line ${voice_lines})
    string(FIND "${line}" "|" bar)
    string(SUBSTRING "${line}" 0 ${bar} clip)
    math(EXPR start "${bar} + 1")
    string(SUBSTRING "${line}" ${start} -1 text)
    set(out "${SIZZLE_ASSET_DIR}/voices/${clip}.wav")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${SIZZLE_ASSET_DIR}/voices"
      COMMAND ${ESPEAK_NG} -v en-us+f3 -s 155 -p 60 -w "${out}" "${text}"
      DEPENDS "${CMAKE_SOURCE_DIR}/game/Art/voice-lines.txt"
      COMMENT "Speaking ${clip}" VERBATIM)
    list(APPEND voice_files "${out}")
  endforeach()
else()
  message(STATUS "espeak-ng not found: voice lines use the synthesised fallback")
endif()
add_custom_target(sizzle_voices ALL DEPENDS ${voice_files})
