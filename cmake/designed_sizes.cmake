# SPDX-License-Identifier: GPL-3.0-or-later
# fvl_designed_sizes(OUT layout...): writes the header OUT with the client size each layout
# file designs for its window (the geometry of its top widget), so that the program fits the
# design to the screen without building the windows to read them. Each layout becomes
# kDesigned<class> in namespace design, a QSize; CMake runs again when a layout changes.
function(fvl_designed_sizes out)
    set(text "// Generated from the layout files: the client size each designs for its window.\n")
    string(APPEND text "#pragma once\n\n#include <QSize>\n\nnamespace design {\n\n")
    foreach(layout ${ARGN})
        file(READ "${layout}" ui)
        if(NOT ui MATCHES "<class>([A-Za-z0-9_]+)</class>")
            message(FATAL_ERROR "${layout}: no class")
        endif()
        set(class "${CMAKE_MATCH_1}")
        if(NOT ui MATCHES "<widget class=\"[A-Za-z]+\" name=\"${class}\">[^<]*(<property name=\"designPosition\"[^\n]*\n)?[^<]*<property name=\"geometry\"><rect><x>[0-9]+</x><y>[0-9]+</y><width>([0-9]+)</width><height>([0-9]+)</height>")
            message(FATAL_ERROR "${layout}: no geometry of ${class}")
        endif()
        string(APPEND text "inline constexpr QSize kDesigned${class}(${CMAKE_MATCH_2}, ${CMAKE_MATCH_3});\n")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${layout}")
    endforeach()
    string(APPEND text "\n} // namespace design\n")
    file(CONFIGURE OUTPUT "${out}" CONTENT "${text}" @ONLY)
endfunction()
