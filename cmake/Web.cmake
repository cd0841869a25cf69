# The WebAssembly build (Emscripten): fiverow.js and fiverow.wasm, and the
# page that plays against them, all in build-wasm/web/.
set(web ${CMAKE_BINARY_DIR}/web)
# The module's link, the same for the site's script and the package's ES module.
function(fiverow_module target)
    add_executable(${target} src/wasm/WebModule.cpp)
    target_link_libraries(${target} PRIVATE fiverow_wasm)
    target_link_options(${target} PRIVATE --bind -sMODULARIZE=1 -sEXPORT_NAME=createFiverow
        -sENVIRONMENT=web,worker,node -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 ${ARGN}
        --pre-js ${PROJECT_SOURCE_DIR}/web/module-pre.js
        --post-js ${PROJECT_SOURCE_DIR}/web/module-post.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        ${PROJECT_SOURCE_DIR}/web/module-pre.js ${PROJECT_SOURCE_DIR}/web/module-post.js)
endfunction()

fiverow_module(fiverow_web)
set_target_properties(fiverow_web PROPERTIES OUTPUT_NAME fiverow SUFFIX .js
    RUNTIME_OUTPUT_DIRECTORY ${web})

# The same module as an ES module, for the npm package: fiverow.mjs and its
# fiverow.wasm in build-wasm/npm/, loaded by node, a browser or a worker.
set(node_globals ${PROJECT_SOURCE_DIR}/packaging/npm/node-globals.js)
fiverow_module(fiverow_npm -sEXPORT_ES6=1 --extern-pre-js ${node_globals})
set_target_properties(fiverow_npm PROPERTIES OUTPUT_NAME fiverow SUFFIX .mjs
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/npm)
set_property(TARGET fiverow_npm APPEND PROPERTY LINK_DEPENDS ${node_globals})
# The package's own files beside it, for npm pack (scripts/release).
configure_file(packaging/npm/package.json.in ${CMAKE_BINARY_DIR}/npm/package.json @ONLY)
configure_file(packaging/npm/README.md ${CMAKE_BINARY_DIR}/npm/README.md @ONLY)
configure_file(packaging/npm/fiverow.d.ts ${CMAKE_BINARY_DIR}/npm/fiverow.d.ts COPYONLY)
configure_file(LICENSE ${CMAKE_BINARY_DIR}/npm/LICENSE COPYONLY)

# The page: copied as it is. web/site.json lists every file of the site
# but the service worker, which reads it to keep them all offline; the
# module's two files are the build's own.
file(READ ${PROJECT_SOURCE_DIR}/web/site.json site_json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/site.json)
string(JSON site_count LENGTH "${site_json}")
math(EXPR site_last "${site_count} - 1")
set(page sw.js)
foreach(i RANGE ${site_last})
    string(JSON file GET "${site_json}" ${i})
    if(file STREQUAL "fiverow.js" OR file STREQUAL "fiverow.wasm")
        continue()
    endif()
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/web/${file})
        message(FATAL_ERROR "web/site.json lists ${file}, which web/ does not hold")
    endif()
    list(APPEND page ${file})
endforeach()
foreach(file IN LISTS page)
    configure_file(web/${file} ${web}/${file} COPYONLY)
endforeach()
# The licence travels with the site (its service worker need not keep it).
configure_file(LICENSE ${web}/LICENSE COPYONLY)
# A file of an earlier build that the site no longer has goes.
file(GLOB built RELATIVE ${web} ${web}/*)
foreach(file IN LISTS built)
    if(NOT file IN_LIST page AND NOT file MATCHES "^(fiverow\\.(js|wasm)|LICENSE)$")
        file(REMOVE ${web}/${file})
    endif()
endforeach()

# The module's tests under node: every conformance position, and the bench.
if(FIVEROW_TESTS)
    enable_testing()
    find_program(NODE node REQUIRED)
    add_test(NAME web.module COMMAND ${NODE} --test ${PROJECT_SOURCE_DIR}/tests/web/module.test.js)
    set_tests_properties(web.module PROPERTIES ENVIRONMENT
        "FIVEROW_WEB=${web};FIVEROW_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endif()
