# The Windows packages, made by `cpack` (or the `package` target) in the
# Windows build (cmake/mingw-w64-x86_64.cmake):
#   paliwex-<version>-win64.zip   paliwex.exe alone, at the top of the archive
#   paliwex-<version>-win64.exe   an NSIS installer in Polish: the program
#                                 in Program Files\Paliwex for all users,
#                                 the Start-menu entries "Paliwex" and
#                                 "Odinstaluj Paliwex", an uninstaller; the
#                                 PATH left alone. Its script is our own
#                                 template (cmake/NSIS.template.in), which
#                                 cpack finds on CPACK_MODULE_PATH.
# The install tree is paliwex.exe alone (cmake/Install.cmake).
set(CPACK_GENERATOR ZIP NSIS)
# The values reach CPackConfig.cmake as written here (NSIS code has quotes).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME paliwex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PALIWEX_COMPANY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-stroke fuel mixture calculator")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://${PALIWEX_MAKER_ADDRESS}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Not stripped here: a Release build links it stripped (cmake/Install.cmake).
set(CPACK_STRIP_FILES OFF)

# Folder, Start-menu folder and registry key without the version, so that a
# newer installer goes over an older one; the name users see is the program's.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Paliwex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Paliwex)
# The installer says which version it installs ("Paliwex 1.0.0.6 Setup");
# Windows' list of programs has the name, and the version apart.
set(CPACK_NSIS_PACKAGE_NAME "Paliwex ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME Paliwex)
# Program Files, not Program Files (x86) (CPack's default for win64, said
# here as it is what the tests look for).
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The program the shortcut starts, the finish page offers to run and the
# uninstall entry shows the icon of.
set(CPACK_NSIS_INSTALLED_ICON_NAME paliwex.exe)
set(CPACK_NSIS_MUI_ICON ${PALIWEX_ICON_ICO})
set(CPACK_NSIS_MUI_UNIICON ${PALIWEX_ICON_ICO})
# The pictures of the first and last pages and of the others' header, drawn
# from the program's icon (scripts/make-icons.sh).
set(CPACK_PALIWEX_SIDE_BITMAP ${PROJECT_SOURCE_DIR}/resources/icons/installer-side.bmp)
set(CPACK_PALIWEX_HEADER_BITMAP ${PROJECT_SOURCE_DIR}/resources/icons/installer-header.bmp)
set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
# A 64-bit installer (the template's Target amd64-unicode: Debian's makensis has those stubs; its
# default is a 32-bit one) for the 64-bit program: it runs wherever the
# program runs, on a Wine without its 32-bit half too (Debian's wine64 alone,
# as here), and writes to the registry's 64-bit view. It carries a version
# record of its own, whose numbers have four parts.
set(paliwex_installer_version ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
        string(APPEND paliwex_installer_version .0)
    else()
        string(APPEND paliwex_installer_version .${PROJECT_VERSION_${part}})
    endif()
endforeach()
string(JOIN "\n" CPACK_NSIS_DEFINES
    "VIProductVersion ${paliwex_installer_version}"
    "VIFileVersion ${paliwex_installer_version}"
    "VIAddVersionKey ProductName \"Paliwex\""
    "VIAddVersionKey ProductVersion \"${PROJECT_VERSION}\""
    "VIAddVersionKey FileVersion \"${PROJECT_VERSION}\""
    "VIAddVersionKey FileDescription \"Paliwex ${PROJECT_VERSION} Setup\""
    "VIAddVersionKey CompanyName \"${PALIWEX_COMPANY_NAME}\""
    "VIAddVersionKey LegalCopyright \"MIT License\"")
unset(paliwex_installer_version)

# A zip with one program in it opens to that program: Explorer's "Extract
# all" already makes a folder named after the archive, and a top folder
# inside would put the .exe a second folder down. CPack reads this file
# once for each generator.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackWindowsGenerators.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# Made by cmake/PackageWindows.cmake: what differs between cpack's generators.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
]])

include(CPack)
