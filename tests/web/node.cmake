# Test programs compiled to WebAssembly run in node, each as ctest's emulator
# runs a cross-built program. Node 18 and later would fetch the .wasm beside
# the script as a URL, which a file path is not; --no-experimental-fetch has
# the script read it from the file. The run time exits with main
# (EXIT_RUNTIME): static destructors run and the streams are flushed, as in a
# native program; the heap grows as the large cases need.
find_program(PALIWEX_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PALIWEX_NODE} --no-experimental-fetch)

function(paliwex_node_test target)
    target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                        -sENVIRONMENT=node)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
endfunction()
