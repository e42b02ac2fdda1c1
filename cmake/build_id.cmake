# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT, a header naming the commit of the source tree SOURCE that the export tool and its
# picture module are built from ("-dirty" with changes not committed; "unknown" outside git).
# The file is rewritten only when the name changes, so that an unchanged tree rebuilds nothing.
execute_process(COMMAND git -C "${SOURCE}" describe --always --dirty --abbrev=40
                OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                RESULT_VARIABLE failed)
if(failed OR id STREQUAL "")
    set(id "unknown")
endif()
set(text "#pragma once\n\n// The commit the export tool and its picture module are built from, written by\n// cmake/build_id.cmake at every build.\n#define FAUVELIN_BUILD_ID \"${id}\"\n")
set(old "")
if(EXISTS "${OUT}")
    file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUT}" "${text}")
endif()
