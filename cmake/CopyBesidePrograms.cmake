# velmorix_copy_beside_programs(TARGET SUBFOLDER FILES...): a target that copies the files
# into the programs' folder (into SUBFOLDER of it when not empty), for the build tree.
function(velmorix_copy_beside_programs target subfolder)
  set(destination ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  if(subfolder)
    set(destination ${destination}/${subfolder})
  endif()
  set(copies)
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    add_custom_command(
      OUTPUT ${destination}/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${destination}/${name}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND copies ${destination}/${name})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()
