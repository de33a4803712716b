# Writes the site (cmake -P): the page's files, the module, the fonts, the
# icons drawn from the scalable one, the manifest, and the service worker
# with the list of every file and a version made from their contents.
#   SITE        the site's folder, made afresh
#   PAGE_FILES  the page's files (index.html, paliwex.css, ...)
#   MODULE      paliwex.js (paliwex.wasm beside it)
#   FONTS       the font files, into fonts/
#   ICON        the scalable icon; RSVG_CONVERT draws it at ICON_SIZES
#   STATIC      files of the site's own (manifest, register-sw.js)
#   WORKER      sw.js's template
foreach(var SITE PAGE_FILES MODULE FONTS ICON ICON_SIZES RSVG_CONVERT STATIC WORKER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "AssembleSite: ${var} is not set")
    endif()
endforeach()
foreach(var PAGE_FILES FONTS ICON_SIZES STATIC)
    string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/fonts ${SITE}/icons)

get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
file(COPY ${PAGE_FILES} ${STATIC} ${MODULE} ${module_dir}/${module_name}.wasm DESTINATION ${SITE})
file(COPY ${FONTS} DESTINATION ${SITE}/fonts)
file(COPY ${ICON} DESTINATION ${SITE}/icons)
get_filename_component(icon_name ${ICON} NAME_WE)
foreach(size IN LISTS ICON_SIZES)
    execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${ICON}
                            -o ${SITE}/icons/${icon_name}-${size}.png
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "AssembleSite: ${RSVG_CONVERT} could not draw ${ICON} at ${size}")
    endif()
endforeach()

# Every file, by its address relative to the site; the folder's own address
# ("./") stands for index.html, which a server gives for it.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(digests "")
set(entries "    './',\n")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND entries "    '${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 PALIWEX_SITE_VERSION)
string(REGEX REPLACE ",\n$" "" PALIWEX_SITE_FILES "${entries}")
configure_file(${WORKER} ${SITE}/sw.js @ONLY)
