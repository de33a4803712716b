if(PALIWEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # GCC's flow analysis misfires on instrumented optimised code (in <regex>,
    # for one); the sanitizers themselves report what is really uninitialised.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
endif()
# A fuzz build is a build directory of its own, instrumented whole: every
# library, program and test gets the sanitizers and the coverage the fuzzers
# steer by, so a library added later is fuzzed instrumented without a word
# here. Only the fuzz targets link libFuzzer itself (fuzz/).
if(PALIWEX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "PALIWEX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
