# The program is the core; the heavy families are modules, lib/parvalo/<name>.so, that it loads when their work first
# needs them. A module holds its libraries whole and finds the core's symbols in the program, so that every piece of
# state lives once. Tests and the other programs of the build link all of it directly, as before.

# What the libraries of ours need from outside this project, without our own libraries.
function(parvalo_outside_libraries result)
    get_property(ours GLOBAL PROPERTY PARVALO_LIBRARIES)
    set(pending ${ARGN})
    set(seen)
    set(found)
    while(pending)
        list(POP_FRONT pending item)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
        if(item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        if(item IN_LIST ours)
            get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
            if(more)
                list(APPEND pending ${more})
            endif()
        else()
            list(APPEND found ${item})
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Links every object of the libraries into the target, also those that nothing of its own calls.
function(parvalo_whole target)
    set(files)
    foreach(library ${ARGN})
        list(APPEND files $<TARGET_FILE:${library}>)
    endforeach()
    target_link_options(${target} PRIVATE LINKER:--whole-archive ${files} LINKER:--no-whole-archive)
    add_dependencies(${target} ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${files})
endfunction()

# The program: the core libraries, whole, whose symbols the modules use.
#   CORE     our libraries in the program
#   SOURCES  its own sources, among them the calls into the modules
function(parvalo_program name)
    cmake_parse_arguments(ARG "" "" "CORE;SOURCES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
    target_link_libraries(${name} PRIVATE ${ARG_CORE})
    parvalo_whole(${name} ${ARG_CORE})
    parvalo_own_code(${name})
endfunction()

# A module. It gives nothing but its own functions: the program's side of each call finds the module's function of the
# same name (platform/base/Modules.h).
#   SOURCES    its calls into modules that it loads itself; none for most
#   LIBRARIES  our libraries that it holds
#   MODULES    the modules that it needs loaded with it
function(parvalo_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;MODULES" ${ARGN})
    if(NOT ARG_SOURCES)
        # A library is made of sources; its own are all in the libraries that it holds.
        set(ARG_SOURCES ${PROJECT_BINARY_DIR}/lib/no-sources.cpp)
        file(WRITE ${ARG_SOURCES} "")
    endif()
    add_library(module_${name} SHARED ${ARG_SOURCES})
    set_target_properties(module_${name} PROPERTIES OUTPUT_NAME ${name} PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                          ${PROJECT_BINARY_DIR}/lib/parvalo BUILD_RPATH $ORIGIN INSTALL_RPATH $ORIGIN)
    target_include_directories(module_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    parvalo_outside_libraries(outside ${ARG_LIBRARIES})
    list(TRANSFORM ARG_MODULES PREPEND module_)
    target_link_libraries(module_${name} PRIVATE ${ARG_MODULES} ${outside})
    parvalo_whole(module_${name} ${ARG_LIBRARIES})
    # Its own functions are its own, also where the program has one of the same name that calls into the module.
    target_link_options(module_${name} PRIVATE LINKER:-Bsymbolic-functions)
    parvalo_own_code(module_${name})
    install(TARGETS module_${name} LIBRARY DESTINATION lib/parvalo)
    set_property(GLOBAL APPEND PROPERTY PARVALO_MODULES module_${name})
endfunction()
