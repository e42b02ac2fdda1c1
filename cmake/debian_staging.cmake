# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has installed the package's files into its staging folder, before it
# makes the .deb: adds the copyright file and the changelog to /usr/share/doc/fauvelin, and
# compresses the changelog and the manual pages, as Debian keeps them.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${root}/bin)
    message(FATAL_ERROR "no staged install tree in ${root}")
endif()

# gzip -9n: the best compression, and no name or time stamp, so the same files give the same
# package.
function(fvl_compress file)
    execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(COPY ${CPACK_FAUVELIN_DEBIAN_DOCS} DESTINATION ${doc}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
fvl_compress(${doc}/changelog.Debian)

file(GLOB_RECURSE pages LIST_DIRECTORIES false ${root}/share/man/*)
list(FILTER pages EXCLUDE REGEX "\\.gz$")
foreach(page IN LISTS pages)
    fvl_compress(${page})
endforeach()
