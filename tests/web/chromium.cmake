# Test programs compiled to WebAssembly that need a browser (the GUI tests
# on the web backend) run in headless Chromium through run-in-chromium.mjs,
# which ctest puts in front of them as it puts an emulator.
set(PALIWEX_NODE_MODULES ${CMAKE_BINARY_DIR}/tests/web/node_modules)
set(PALIWEX_CHROMIUM_RUNNER
    ${CMAKE_COMMAND} -E env PALIWEX_NODE_MODULES=${PALIWEX_NODE_MODULES}
    PALIWEX_RUNNER_ASSETS=${PROJECT_BINARY_DIR}/site
    ${PALIWEX_NODE} ${CMAKE_CURRENT_LIST_DIR}/run-in-chromium.mjs)

# A program run in Chromium. The page keeps a run time alive after main
# returns unless it exits with main (EXIT_RUNTIME), and only then does the
# runner hear the exit code (Module.onExit).
function(paliwex_chromium_program target)
    target_link_options(${target} PRIVATE -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${PALIWEX_CHROMIUM_RUNNER}")
    add_dependencies(${target} paliwex_web_driver)
endfunction()
