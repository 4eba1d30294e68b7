# Fails when the committed compiled story differs from a fresh compile.
if(NOT EXISTS "${FRESH}")
  message(FATAL_ERROR "No fresh compile of ${SOURCE} at ${FRESH}; build the shipped_stories target first.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${COMMITTED}" "${FRESH}" RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} is out of date with ${SOURCE}: recompile it with\n"
    "  node node_modules/inkjs/bin/inkjs-compiler.js -o ${COMMITTED} ${SOURCE}")
endif()
