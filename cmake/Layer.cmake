# Makes the static library zuph_<name> of everything under src/<name>.
function(zuph_layer name)
  cmake_parse_arguments(layer "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.hpp)
  add_library(zuph_${name} STATIC ${sources} cmake/Layer.cmake)
  set_target_properties(zuph_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(zuph_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zuph_${name} PUBLIC Boost::headers ${layer_USES} PRIVATE ${layer_PRIVATE})
endfunction()
