# zuph.node: src/napi over all the layers. Node.js supplies the Node-API functions when it loads it.
file(GLOB_RECURSE addon_sources CONFIGURE_DEPENDS src/napi/*.cpp)
add_library(zuph_addon MODULE ${addon_sources})
set_target_properties(zuph_addon PROPERTIES OUTPUT_NAME zuph PREFIX "" SUFFIX .node)

set(NODE_API_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/node_modules/node-api-headers/include
    CACHE PATH "The folder that holds js_native_api.h")
target_include_directories(zuph_addon SYSTEM PRIVATE ${NODE_API_INCLUDE_DIR})
target_compile_definitions(zuph_addon PRIVATE NAPI_VERSION=8)
target_link_libraries(zuph_addon PRIVATE zuph_optimiser zuph_actions fmt::fmt-header-only)

# `now`: a missing symbol fails the loading, where a lazy look-up would kill the process mid-call.
# `nodelete`: the last worker thread to end must not unload the addon and strand its caches.
target_link_options(zuph_addon PRIVATE
  LINKER:--version-script=${PROJECT_SOURCE_DIR}/src/napi/exports.map LINKER:-z,now,-z,nodelete)
