# SPDX-License-Identifier: GPL-3.0-or-later
# The core may use QtCore and nothing else of Qt. Its sources are compiled against an
# include folder that holds QtCore alone, so `#include <QWidget>` or
# `#include <QtGui/QColor>` in a core file fails to compile instead of linking later.

get_target_property(_qt_include_slozky Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(_jen_qtcore ${CMAKE_BINARY_DIR}/jen-qtcore)
set(_qtcore_slozka "")
set(_mkspecs_slozka "")
foreach(_slozka IN LISTS _qt_include_slozky)
    if(_slozka MATCHES "/QtCore$")
        set(_qtcore_slozka ${_slozka})
    elseif(_slozka MATCHES "/mkspecs/")
        set(_mkspecs_slozka ${_slozka})
    endif()
endforeach()
if(NOT _qtcore_slozka)
    message(FATAL_ERROR "Nenalezena složka hlaviček QtCore")
endif()
file(MAKE_DIRECTORY ${_jen_qtcore})
file(CREATE_LINK ${_qtcore_slozka} ${_jen_qtcore}/QtCore SYMBOLIC)

# tukal_jen_qtcore(TARGET): TARGET links QtCore, but compiles with QtCore's headers only.
# Whoever links TARGET gets QtCore's usual usage requirements.
function(tukal_jen_qtcore cil)
    target_link_libraries(${cil} PRIVATE $<LINK_ONLY:Qt6::Core> INTERFACE Qt6::Core)
    target_include_directories(${cil} SYSTEM PRIVATE ${_qtcore_slozka} ${_jen_qtcore} ${_mkspecs_slozka})
    target_compile_definitions(${cil} PRIVATE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_DEFINITIONS>)
    target_compile_options(${cil} PRIVATE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
    target_compile_features(${cil} PRIVATE cxx_std_20)
    set_target_properties(${cil} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
endfunction()

# tukal_hlavicky_samostatne(TARGET ROOT HEADERS...): one translation unit per header that
# includes it and nothing else, compiled as part of the build.
function(tukal_hlavicky_samostatne cil koren)
    set(_jednotky "")
    foreach(_hlavicka IN LISTS ARGN)
        file(RELATIVE_PATH _relativni ${koren} ${_hlavicka})
        string(MAKE_C_IDENTIFIER ${_relativni} _jmeno)
        set(_jednotka ${CMAKE_CURRENT_BINARY_DIR}/samostatne/${_jmeno}.cpp)
        file(CONFIGURE OUTPUT ${_jednotka} CONTENT "#include \"${_relativni}\"\n")
        list(APPEND _jednotky ${_jednotka})
    endforeach()
    add_library(${cil} OBJECT ${_jednotky})
    target_include_directories(${cil} PRIVATE ${koren})
    tukal_jen_qtcore(${cil})
endfunction()
