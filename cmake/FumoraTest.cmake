find_package(GTest REQUIRED)
include(GoogleTest)

# fumora_add_test(NAME [GUI] source... [LIBS lib...])
# GUI tests run under a QApplication and link the widgets; the others under a
# QGuiApplication. Both use the offscreen platform.
function(fumora_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
    if(ARG_GUI)
        add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/tests/support/main_gui.cpp)
        target_link_libraries(${name} PRIVATE fumora_gui)
    else()
        add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${CMAKE_SOURCE_DIR}/tests/support/main_core.cpp)
    endif()
    target_link_libraries(${name} PRIVATE fumora_core fumora_testsupport GTest::gtest GTest::gmock ${ARG_LIBS})
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_MODE PRE_TEST)
endfunction()
