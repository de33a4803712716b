# `cpack -G DEB` (or the `package` target): paliwex_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME paliwex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PALIWEX_COMPANY_NAME}")
set(CPACK_PACKAGE_CONTACT "Paliwex developers <paliwex@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://paliwex.github.io")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-stroke fuel mixture calculator")
# One line of the extended description per line here.
set(CPACK_PACKAGE_DESCRIPTION
    "Paliwex tells how much two-stroke oil to pour into a known amount of petrol,
or how much petrol to add to a known amount of oil, for a mixture of one part
of oil to N parts of petrol. Its texts are Polish.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps. What the program needs at run time
# without linking it does not show there: the fonts its windows are laid out
# in, the handler that opens the About dialog's link, Qt's platform plugins
# and its Polish translation (of its own dialogs' texts).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-roboto-unhinted, xdg-utils, qt6-qpa-plugins, qt6-translations-l10n")

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")

include(CPack)
