# Helpers shared by the layer libraries, the tests and the benchmarks.

# quimbly_layer_library(<target> <folder> [EXCLUDE <subfolder>] [DEPENDS <targets>...])
# Builds every source file under <folder> (but those under EXCLUDE) into one static library,
# <target>_code: one library per layer. <target> is what the layers above link: it takes the
# whole archive, because components register themselves by name from files nothing else
# references. A layer without sources yet is only an interface target.
function(quimbly_layer_library target folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DEPENDS" ${ARGN})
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
        target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_code>")
    endif()
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
endfunction()

# quimbly_unit_test(<target> <folder> [DEPENDS <targets>...])
# One GoogleTest executable per layer, made of every test source under <folder>.
function(quimbly_unit_test target folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} quimbly_test_support GTest::gmock GTest::gtest
        GTest::gtest_main)
    # The tests read the assembled assets folder (cmake/QuimblyAssets.cmake).
    add_dependencies(${target} quimbly_assets)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QUIMBLY_ASSETS=${QUIMBLY_BUILT_ASSETS}" TIMEOUT 120)
endfunction()
