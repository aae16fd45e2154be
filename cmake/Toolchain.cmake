if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# The modules are shared libraries made of the same static libraries as the tests. Nothing of ours is meant to be
# replaced by a library loaded beside it, so the compiler may still call and inline our functions directly.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fno-semantic-interposition)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)
add_link_options(LINKER:--as-needed)

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(PARVALO_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # With the sanitizers, GCC 12 reports this falsely for std::variant.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PARVALO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Clang, which the fuzzer and clang-tidy need, refuses one inline class of qpdf 11.3 in C++20. It gets a copy of that
# header in which the class's members are only declared; nothing of ours calls them.
find_file(QPDF_JSON_HEADER qpdf/JSON.hh REQUIRED)
file(READ ${QPDF_JSON_HEADER} header)
string(REGEX REPLACE "JSON_array\\(\\) :[^}]*}" "JSON_array();" header "${header}")
string(REPLACE "~JSON_array() = default" "~JSON_array()" header "${header}")
file(WRITE ${PROJECT_BINARY_DIR}/clang-include/qpdf/JSON.hh "${header}")
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    include_directories(SYSTEM ${PROJECT_BINARY_DIR}/clang-include)
    add_compile_options(-Wno-deprecated-declarations) # It finds these in GCC 12's own library.
endif()
