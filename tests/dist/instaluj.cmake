# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD=… -DSTAGE=… -P instaluj.cmake: a fresh install of the build into STAGE/usr,
# so nothing a former install left there can make a test pass.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE}/usr
                RESULT_VARIABLE vysledek)
if(NOT vysledek EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${vysledek}")
endif()
