# Helpers shared by the layer libraries, the tests and the benchmarks.

# Build cost: the libraries and the tests each share one precompiled header of the heavy headers
# that nearly all their files include, and compile their sources in unity batches (set
# QUIMBLY_UNITY_BUILD off to compile file by file). Sources in one batch share a translation
# unit, so file-local names must not clash across files.
set(QUIMBLY_LIBRARY_PRECOMPILED_HEADERS <algorithm> <functional> <map> <memory> <optional> <string>
    <string_view> <vector> <nlohmann/json.hpp>)
set(QUIMBLY_TEST_PRECOMPILED_HEADERS ${QUIMBLY_LIBRARY_PRECOMPILED_HEADERS} <gmock/gmock.h>
    <gtest/gtest.h>)

# quimbly_build_cost(<target> LIBRARY|TEST <files per unity batch, 0 for none>
#                    [COMPILE_OPTIONS <options>...])
# A kind's precompiled header is built by a target of its own that compiles nothing else, and
# every target of the kind with the same compile options reuses it: reusing it from a real
# target would hold every other target's compiles back until that one is built and linked.
function(quimbly_build_cost target kind batch)
    cmake_parse_arguments(ARG "" "" "COMPILE_OPTIONS" ${ARGN})
    string(MAKE_C_IDENTIFIER "${ARG_COMPILE_OPTIONS}" variant)
    string(TOLOWER "quimbly_${kind}${variant}_pch" owner)
    if(NOT TARGET ${owner})
        set(stub "${PROJECT_BINARY_DIR}/${owner}.cpp")
        if(NOT EXISTS "${stub}")
            file(WRITE "${stub}" "// Compiles only the precompiled header.\n")
        endif()
        add_library(${owner} OBJECT "${stub}")
        target_link_libraries(${owner} PRIVATE nlohmann_json::nlohmann_json)
        if(kind STREQUAL "TEST")
            target_link_libraries(${owner} PRIVATE GTest::gmock GTest::gtest)
        endif()
        target_precompile_headers(${owner} PRIVATE ${QUIMBLY_${kind}_PRECOMPILED_HEADERS})
        target_compile_options(${owner} PRIVATE ${ARG_COMPILE_OPTIONS})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${owner})
    target_compile_options(${target} PRIVATE ${ARG_COMPILE_OPTIONS})
    if(NOT QUIMBLY_UNITY_BUILD OR batch EQUAL 0)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # A batch includes its sources, so g++ takes their file-local types for a header's.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# quimbly_layer_library(<target> <folder> [HOT_PATH] [EXCLUDE <subfolder>] [UNITY_BATCH <files>]
#                       [DEPENDS <targets>...])
# Builds every source file under <folder> (but those under EXCLUDE) into one static library,
# <target>_code: one library per layer. <target> is what the layers above link: it takes the
# whole archive, because components register themselves by name from files nothing else
# references. A layer without sources yet is only an interface target. A HOT_PATH layer (its
# code runs every frame) also takes QUIMBLY_HOT_PATH_COMPILE_OPTIONS.
function(quimbly_layer_library target folder)
    cmake_parse_arguments(ARG "HOT_PATH" "EXCLUDE;UNITY_BATCH" "DEPENDS" ${ARGN})
    if(NOT ARG_UNITY_BATCH)
        set(ARG_UNITY_BATCH 16)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${folder}/${ARG_EXCLUDE}/")
    endif()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    if(sources)
        add_library(${target}_code STATIC ${sources})
        target_include_directories(${target}_code PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target}_code PUBLIC ${ARG_DEPENDS})
        set(options "")
        if(ARG_HOT_PATH)
            set(options ${QUIMBLY_HOT_PATH_COMPILE_OPTIONS})
        endif()
        quimbly_build_cost(${target}_code LIBRARY ${ARG_UNITY_BATCH} COMPILE_OPTIONS ${options})
        target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_code>")
    endif()
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
endfunction()

# quimbly_unit_test(<target> <folder> [DEPENDS <targets>...])
# One GoogleTest executable per layer, made of every test source under <folder>; CTest runs its
# cases in groups by suite (cmake/AddGoogleTestGroups.cmake).
function(quimbly_unit_test target folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} quimbly_test_support GTest::gmock GTest::gtest
        GTest::gtest_main)
    quimbly_build_cost(${target} TEST 8)
    # The tests read the assembled assets folder (cmake/QuimblyAssets.cmake).
    quimbly_reads_assets(${target})
    set(groups "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" -D "EXECUTABLE=$<TARGET_FILE:${target}>" -D "OUTPUT=${groups}"
            -D GROUP_SIZE=25 -D "ENVIRONMENT=QUIMBLY_ASSETS=${QUIMBLY_BUILT_ASSETS}" -D TIMEOUT=120
            -P "${PROJECT_SOURCE_DIR}/cmake/AddGoogleTestGroups.cmake"
        BYPRODUCTS "${groups}" VERBATIM)
    # Before the first build there is no list yet: CTest then reports the executable not built.
    set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    file(WRITE "${include}" "if(EXISTS [==[${groups}]==])\n  include([==[${groups}]==])\n"
        "else()\n  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()
