# moonhollow_compile_ink(OUT_VAR SOURCE.ink [SOURCE.ink ...])
# Compiles each ink source with the pinned compiler into the build tree, next to
# where it sits relative to the source dir, and appends the outputs to OUT_VAR.
# Every other .ink file in the source's folder counts as a dependency (INCLUDE lines
# usually name a neighbour); list anything further away with DEPENDS_ON.
function(moonhollow_compile_ink out_var)
  cmake_parse_arguments(ARG "" "" "DEPENDS_ON" ${ARGN})
  set(outputs)
  foreach(src IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(abs ${src} ABSOLUTE)
    # Relative to the checkout, also when the runtime is built on its own (cmake -S ink).
    if(DEFINED MOONHOLLOW_ROOT)
      file(RELATIVE_PATH rel ${MOONHOLLOW_ROOT} ${abs})
    else()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${abs})
    endif()
    string(REGEX REPLACE "\\.ink$" ".json" rel_json ${rel})
    set(out ${CMAKE_BINARY_DIR}/ink/${rel_json})
    get_filename_component(out_dir ${out} DIRECTORY)
    get_filename_component(src_dir ${abs} DIRECTORY)
    file(GLOB_RECURSE neighbours CONFIGURE_DEPENDS ${src_dir}/*.ink)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${NODE_EXECUTABLE} ${INK_COMPILER} -o ${out} ${abs}
      DEPENDS ${abs} ${neighbours} ${ARG_DEPENDS_ON}
      COMMENT "Compiling ink ${rel}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set(${out_var} ${${out_var}} ${outputs} PARENT_SCOPE)
endfunction()
