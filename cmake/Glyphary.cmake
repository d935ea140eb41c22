# Project helpers shared by the folder CMakeLists.

# Fonts the tests may see: fontconfig is pointed at the generated fixtures only.
set(GLYPHARY_FIXTURE_DIR ${CMAKE_BINARY_DIR}/fixtures)
set(GLYPHARY_FONTCONFIG_FILE ${CMAKE_BINARY_DIR}/fixtures/fonts.conf)

# glyphary_add_test(NAME name SOURCES ... LIBS ... [ARGS ...])
# A QtTest executable run offscreen under ctest with the fixture fonts only.
function(glyphary_add_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;ARGS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
    target_compile_definitions(${T_NAME} PRIVATE
        GLYPHARY_FIXTURE_DIR="${GLYPHARY_FIXTURE_DIR}"
        GLYPHARY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(TARGET glyphary_fixtures)
        add_dependencies(${T_NAME} glyphary_fixtures)
    endif()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME} ${T_ARGS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${GLYPHARY_FONTCONFIG_FILE};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/xdg-config;QT_ASSUME_STDERR_HAS_CONSOLE=1;ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endfunction()

# glyphary_add_tests_in_dir(LIBS ...): one test executable per tst_*.cpp of the calling folder,
# named after the file.
function(glyphary_add_tests_in_dir)
    cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src ${sources})
        get_filename_component(name ${src} NAME_WE)
        glyphary_add_test(NAME ${name} SOURCES ${src} LIBS ${T_LIBS})
    endforeach()
endfunction()

# glyphary_add_folder_library(NAME name LIBS ...): the static library of one source folder,
# made of every .cpp (and .ui) in it.
function(glyphary_add_folder_library)
    cmake_parse_arguments(L "" "NAME" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui)
    add_library(${L_NAME} STATIC ${sources})
    target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
endfunction()
