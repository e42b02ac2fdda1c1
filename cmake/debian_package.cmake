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
# No Homepage field: the project has no web site yet (project() names no HOMEPAGE_URL).
# Depends: the packages of the shared libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis is the project's description; CPack indents the text below it and turns an
# empty line into " .".
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "Fauvelin is a desktop program for teaching population biology with the
Lotka-Volterra model of one prey and one predator species. Students type
the species, their initial populations and the rates, or load the hare
and lynx sample, and see the run as an animated field on which rabbits
and foxes appear and vanish with the populations, and as a graph of both
populations against time or of predators against prey in the phase
plane. Logistic growth of the prey and a predation efficiency can be
switched on; an accurate solution can be drawn under the Euler curves,
and a stochastic run of whole animals shows chance in small populations.
Runs can be kept side by side, printed, and saved as PNG, SVG or CSV.

A teacher saves a parameter set with a title and a note for the class as
a lesson file, which opens from a file manager; example lessons come with
the package. The program speaks German where the system does and English
otherwise, works from the keyboard alone and with a screen reader, and
its built-in help explains the model and every control.

The package also holds fauvelin-export, which runs the same model from
the command line, without a display, and writes the samples as CSV, the
plot against time or the phase plane as a PNG or SVG picture, or the
graph's captions.")

# For the staging script: CPack hands it every CPACK_ variable.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(CPACK_FAUVELIN_DEBIAN_DOCS ${PROJECT_SOURCE_DIR}/resources/debian/copyright
                               ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian_staging.cmake)

include(CPack)
