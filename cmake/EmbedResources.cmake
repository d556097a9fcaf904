# Compiles every file under resources/ into the binary, keyed by its path without extension.
function(tycoon_embed_resources RESOURCE_DIR OUTPUT)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${RESOURCE_DIR} ${RESOURCE_DIR}/*.txt)
  set(inputs)
  foreach(f IN LISTS files)
    list(APPEND inputs ${RESOURCE_DIR}/${f})
  endforeach()
  add_custom_command(
    OUTPUT ${OUTPUT}
    COMMAND ${CMAKE_COMMAND} -DRESOURCE_DIR=${RESOURCE_DIR} -DOUTPUT=${OUTPUT}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenerateResources.cmake
    DEPENDS ${inputs} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenerateResources.cmake
    COMMENT "Embedding text resources"
    VERBATIM)
endfunction()
