# The site's assembly (web/AssembleSite.cmake) on stand-in files (cmake -P):
# the service worker lists every file of the site, and its version follows
# the files' contents: the same files give the same version, one byte
# changed in any of them (the page, the module, a font) another one.
#   -DASSEMBLE=web/AssembleSite.cmake -DSOURCE=web -DICON=paliwex.svg
#   -DRSVG_CONVERT=rsvg-convert -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/in)
set(inputs index.html paliwex.css paliwex.js paliwex.wasm tahoma.ttf Roboto-Regular.ttf)
foreach(name IN LISTS inputs)
    file(WRITE ${WORK}/in/${name} "${name}\n")
endforeach()

function(assemble site out_version)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DSITE=${site}
                "-DPAGE_FILES=${WORK}/in/index.html|${WORK}/in/paliwex.css"
                -DMODULE=${WORK}/in/paliwex.js
                "-DFONTS=${WORK}/in/tahoma.ttf|${WORK}/in/Roboto-Regular.ttf"
                -DICON=${ICON} -DICON_SIZES=48 -DRSVG_CONVERT=${RSVG_CONVERT}
                "-DSTATIC=${SOURCE}/manifest.webmanifest|${SOURCE}/register-sw.js"
                -DWORKER=${SOURCE}/sw.js.in -P ${ASSEMBLE}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "assembling ${site} failed")
    endif()
    file(STRINGS ${site}/sw.js line REGEX "^const CACHE = ")
    string(REGEX MATCH "paliwex-[0-9a-f]+" version "${line}")
    if(NOT version)
        message(FATAL_ERROR "${site}/sw.js names no versioned cache: ${line}")
    endif()
    set(${out_version} ${version} PARENT_SCOPE)
endfunction()

assemble(${WORK}/a first)
# Every file but the worker itself is in its list, and the folder's address.
file(GLOB_RECURSE files RELATIVE ${WORK}/a ${WORK}/a/*)
list(REMOVE_ITEM files sw.js)
file(READ ${WORK}/a/sw.js worker)
foreach(entry IN LISTS files ITEMS ./)
    string(FIND "${worker}" "    '${entry}'," at)
    string(FIND "${worker}" "    '${entry}'\n" last)
    if(at EQUAL -1 AND last EQUAL -1)
        message(FATAL_ERROR "sw.js does not list ${entry}:\n${worker}")
    endif()
endforeach()
foreach(expected index.html paliwex.css paliwex.js paliwex.wasm fonts/tahoma.ttf
                 fonts/Roboto-Regular.ttf icons/paliwex.svg icons/paliwex-48.png
                 manifest.webmanifest register-sw.js)
    if(NOT expected IN_LIST files)
        message(FATAL_ERROR "the site has no ${expected}: ${files}")
    endif()
endforeach()

assemble(${WORK}/b again)
if(NOT again STREQUAL first)
    message(FATAL_ERROR "the same files gave two versions: ${first}, ${again}")
endif()

set(seen ${first})
foreach(changed IN ITEMS index.html paliwex.wasm tahoma.ttf)
    file(APPEND ${WORK}/in/${changed} "x")
    assemble(${WORK}/c version)
    if(version IN_LIST seen)
        message(FATAL_ERROR "${changed} changed and the version stayed ${version}")
    endif()
    list(APPEND seen ${version})
endforeach()
message(STATUS "site versions: ${seen}")
