# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack once it has installed the package's files into its staging folder, before it
# makes the .deb: adds the copyright file and the changelog to /usr/share/doc/fauvelin,
# compresses the changelog and the manual pages, as Debian keeps them, strips the compiler's
# notes from the programs, and gives every file and folder the time SOURCE_DATE_EPOCH and the
# permissions Debian's own tools give them, so that the same sources make the same package.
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

# As dh_strip leaves them: without the compiler's notes of .comment and .note.
file(GLOB_RECURSE programs LIST_DIRECTORIES false ${root}/bin/* ${root}/lib/*.so)
foreach(program IN LISTS programs)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${program}
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Folders 0755, files 0644 or, where executable, 0755, whatever the umask; every time the
# source's date.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: tools/package.sh sets it")
endif()
execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -type d -exec chmod 0755 {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -type f -exec chmod u+rw,go+r,go-w {} +
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
    COMMAND_ERROR_IS_FATAL ANY)
