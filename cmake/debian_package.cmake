# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package fauvelin_<version>-<release>_<arch>.deb, which `cpack` makes from
# whatever the install rules install (tools/package.sh configures the build for it). What a
# Debian package holds beyond the install tree, cmake/debian_staging.cmake adds.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fauvelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(FAUVELIN_PACKAGE_MAINTAINER "Fauvelin maintainers <maintainers@fauvelin.example>"
    CACHE STRING "Name and address in the Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${FAUVELIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: the packages of the shared libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is the project's description; CPack indents the text below it and turns an
# empty line into " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "Fauvelin is a desktop program for teaching population biology. Students
type a prey and a predator species, their initial populations and the
rates of the Lotka-Volterra model, or load the hare and lynx sample, and
see the run twice: as an animated field on which rabbits and foxes appear
and vanish with the populations, and as a graph of both populations
against time. Logistic growth of the prey and a predation efficiency can
be switched on; the built-in help explains the model and every control.

The package also holds fauvelin-export, which runs the same model from
the command line, without a display, and writes the samples as CSV, the
plot as a PNG picture or the graph's captions.")

# For the staging script: CPack hands it every CPACK_ variable.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(CPACK_FAUVELIN_DEBIAN_DOCS ${PROJECT_SOURCE_DIR}/resources/debian/copyright
                               ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_staging.cmake)

include(CPack)
