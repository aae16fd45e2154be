# Tables name only the fields that a row needs, hence -Wno-missing-field-initializers.
function(parvalo_own_code target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Werror)
endfunction()

# The target of a folder below src/ or tests/: "platform/base" gives "platform_base".
function(parvalo_target_name result)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests)/" "" folder ${folder})
    string(REPLACE "/" "_" folder ${folder})
    set(${result} ${folder} PARENT_SCOPE)
endfunction()

# Makes the current folder one library.
#   USES      our own libraries and the Qt modules that its headers need
#   PRIVATE   targets that only its sources need
#   PACKAGES  pkg-config modules that only its sources need
#   MOC       it has QObject classes with signals
#   EXCEPT    sources that a part of the folder holds instead
#   PART      makes a further library of the folder, <library>_<part>, of the sources named by FILES. A part holds what
#             only some programs need, such as drawing or the desktop, so that the others need not load it.
function(parvalo_library)
    cmake_parse_arguments(ARG "MOC" "PART" "USES;PRIVATE;PACKAGES;EXCEPT;FILES" ${ARGN})
    parvalo_target_name(name)
    if(ARG_PART)
        set(name ${name}_${ARG_PART})
        set(sources ${ARG_FILES})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
        list(TRANSFORM ARG_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
        list(REMOVE_ITEM sources ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY PARVALO_LIBRARIES ${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
    parvalo_own_code(${name})
endfunction()

# Makes the current folder one test program, build/tests/bin/<library>_tests, for the library of the same path.
#   USES   further libraries
#   MAIN   test_main_core (the default), test_main_gui (fonts and painting) or test_main_widgets
#   RUNS   the tests start build/bin/parvalo
function(parvalo_tests)
    cmake_parse_arguments(ARG "RUNS" "MAIN" "USES" ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN test_main_core)
    endif()
    parvalo_target_name(name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name}_tests ${sources})
    set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    target_link_libraries(${name}_tests PRIVATE $<TARGET_NAME_IF_EXISTS:${name}> ${ARG_USES} ${ARG_MAIN} parvalo_linked)
    target_compile_options(${name}_tests PRIVATE -O0)
    if(ARG_RUNS)
        add_dependencies(${name}_tests parvalo)
    endif()
    parvalo_own_code(${name}_tests)
    set(environment)
    if(TARGET one_thread_environment)
        add_dependencies(${name}_tests one_thread_environment)
        set(environment ENVIRONMENT LD_PRELOAD=$<TARGET_FILE:one_thread_environment>)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600 ${environment})
endfunction()
