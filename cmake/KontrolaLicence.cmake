# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the files, when a source file of the project lacks its licence line near
# its top. Run as: cmake -DKOREN=<source folder> -P KontrolaLicence.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE _soubory RELATIVE ${KOREN}
    ${KOREN}/src/*.cpp ${KOREN}/src/*.h
    ${KOREN}/tests/*.cpp ${KOREN}/tests/*.h ${KOREN}/tests/*.py
    ${KOREN}/tools/*.cpp ${KOREN}/tools/*.h
    ${KOREN}/benchmarks/*.cpp ${KOREN}/benchmarks/*.h
    ${KOREN}/fuzz/*.cpp ${KOREN}/fuzz/*.h
    ${KOREN}/scripts/*.sh ${KOREN}/cmake/*.cmake
    ${KOREN}/CMakeLists.txt ${KOREN}/*/CMakeLists.txt)
set(_bez_licence "")
foreach(_soubor IN LISTS _soubory)
    if(_soubor MATCHES "^build")
        continue()
    endif()
    file(STRINGS ${KOREN}/${_soubor} _zacatek LIMIT_COUNT 3)
    if(NOT _zacatek MATCHES "SPDX-License-Identifier: GPL-3.0-or-later")
        list(APPEND _bez_licence ${_soubor})
    endif()
endforeach()
if(_bez_licence)
    list(JOIN _bez_licence "\n  " _seznam)
    message(FATAL_ERROR "Soubory bez řádku s licencí:\n  ${_seznam}")
endif()
