# Where Paliwex goes when installed, and what the executable carries on Windows.
include(GNUInstallDirs)

set(PALIWEX_APP_ID io.github.paliwex.Paliwex)
set(PALIWEX_COMPANY_NAME "Paliwex" CACHE STRING "Company name in the executable's version record")
# The record's product text stayed at the first release while the numbers moved on.
set(PALIWEX_PRODUCT_VERSION_TEXT "1.0.0.0")
set(PALIWEX_ICON_ICO ${PROJECT_SOURCE_DIR}/resources/icons/paliwex.ico)

# Configured on every platform: the tests compile it to check the record.
set(PALIWEX_VERSION_RC ${PROJECT_BINARY_DIR}/resources/paliwex.rc)
configure_file(${PROJECT_SOURCE_DIR}/resources/paliwex.rc.in ${PALIWEX_VERSION_RC} @ONLY)

if(TARGET paliwex)
    if(WIN32)
        target_sources(paliwex PRIVATE ${PALIWEX_VERSION_RC})
        # The same bytes from every build of the same sources: no link time
        # in the header. A Release build is stripped as it links (the static
        # run time's symbols are most of an unstripped .exe), so that the
        # zip and the installer ship the very file built: a strip of their
        # own would stamp each copy with the time it ran.
        target_link_options(paliwex PRIVATE -Wl,--no-insert-timestamp
                            $<$<CONFIG:Release,MinSizeRel>:-s>)
    endif()
    # On Windows the program's folder (Program Files\Paliwex) holds the
    # .exe itself, as Windows programs are laid out.
    if(WIN32)
        install(TARGETS paliwex RUNTIME DESTINATION .)
    else()
        install(TARGETS paliwex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endif()

if(UNIX AND NOT APPLE)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${PALIWEX_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/${PALIWEX_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/paliwex RENAME copyright)
    # The manual page and the package's changelog, compressed as Debian
    # installs them: gzip -9, without the name and time that would make each
    # build's bytes differ.
    set(paliwex_compressed)
    foreach(doc paliwex.1 debian/changelog)
        get_filename_component(name ${doc} NAME)
        set(gz ${PROJECT_BINARY_DIR}/resources/${name}.gz)
        add_custom_command(OUTPUT ${gz}
            COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/resources/${doc} ${gz}
            DEPENDS ${PROJECT_SOURCE_DIR}/resources/${doc}
            COMMENT "Compressing ${doc}" VERBATIM)
        list(APPEND paliwex_compressed ${gz})
    endforeach()
    add_custom_target(paliwex_compressed_docs ALL DEPENDS ${paliwex_compressed})
    install(FILES ${PROJECT_BINARY_DIR}/resources/paliwex.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    # A native package's changelog (its version has no Debian revision).
    install(FILES ${PROJECT_BINARY_DIR}/resources/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/paliwex)
    include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
elseif(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackageWindows.cmake)
endif()
